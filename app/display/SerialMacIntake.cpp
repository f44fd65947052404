#include "SerialMacIntake.h"

#include <QDebug>
#include <mutex>

#include "AssistantHostFinder.h"
#include "CommandCode.h"

void feedSerialBytes(AssistantHostFinder& finder, const QByteArray& bytes)
{
    // The serial line has a reader of its own; one pass at a time keeps its frames whole.
    std::lock_guard lock(finder.readerLock());
    CommandReader& reader = finder.reader();
    reader.putBytes(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    while (reader.pendingCount() != 0) {
        const CommandCellPtr cell = reader.takeCell();
        if (!cell)
            break;
        if (cell->code() != QueryMacReply)
            continue;
        if (finder.storeMac(cell->data()) == 0) {
            finder.setFoundHost(true);
            qDebug().noquote() << "(V60E4) Found mac :" + finder.macText();
        }
    }
}

SerialLink::BytesHandler hostFinderFeed()
{
    return [](const QByteArray& bytes) {
        if (g_hostFinderNew)
            feedSerialBytes(*g_hostFinderNew, bytes);
    };
}
