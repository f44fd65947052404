/*
 * Shows short hint dialogs over the main window and supplies the translated texts they carry, all
 * looked up in the "MainDialog" translation context.
 */
#include "FavouriteHints.h"

#include <QCoreApplication>
#include <QWidget>

#include "HintDialog.h"
#include "centerOn.h"

namespace FavouriteHints {

// Each call makes a new dialog that deletes itself when closed. narrowBy shrinks only the width,
// and a null window skips the centring.
void show(QWidget* window, const QString& text, int kind, int narrowBy)
{
    auto* hint = new HintDialog();
    hint->setAttribute(Qt::WA_DeleteOnClose);
    hint->setHint(text, kind);
    if (narrowBy > 0)
        hint->resize(hint->width() - narrowBy, hint->height());
    if (window)
        centerOn(hint, window);
    hint->show();
}

QString duplicateText()
{
    return QCoreApplication::translate("MainDialog", "The item is already in the list .");
}

QString unsupportedText()
{
    return QCoreApplication::translate("MainDialog", "Format not supported. You can add .exe and file folder only .");
}

QString nameTooLongText()
{
    return QCoreApplication::translate("MainDialog", "File name is too long,can not drag!");
}

QString notConnectedText()
{
    return QCoreApplication::translate("MainDialog", "Network connecting,Please wait a minute.");
}

QString emptyCommandText()
{
    return QCoreApplication::translate("MainDialog", "Receive empty commands from smart system . ");
}

QString openFailedText(const QString& name)
{
    // The %1 is filled with name after translation, so every translation must keep that
    // placeholder.
    return QCoreApplication::translate("MainDialog", "Excute %1 failed").arg(name);
}

} // namespace FavouriteHints
