/*
 * Feeds the serial link's bytes to the global host finder, dropping them while g_hostFinderNew is
 * null.
 */
#include "SerialMacIntake.h"

#include "AssistantHostFinder.h"

void feedSerialBytes(AssistantHostFinder& finder, const QByteArray& bytes)
{
    finder.handleSerialBytes(bytes);
}

SerialLink::BytesHandler hostFinderFeed()
{
    return [](const QByteArray& bytes) {
        if (g_hostFinderNew)
            feedSerialBytes(*g_hostFinderNew, bytes);
    };
}
