/*
 * Shows the favourites' warnings as non-modal HintDialogs that delete themselves, and supplies
 * their texts translated under the "MainDialog" context; showOnce limits some kinds to one showing
 * per run.
 */
#include "FavouriteHints.h"

#include <QCoreApplication>
#include <QWidget>
#include <set>

#include "HintDialog.h"
#include "centerOn.h"

namespace FavouriteHints {

void show(QWidget* window, const QString& text, int kind, int narrowBy)
{
    auto* hint = new HintDialog();
    // The dialog is deleted when closed, so nothing holds it after show.
    hint->setAttribute(Qt::WA_DeleteOnClose);
    hint->setHint(text, kind);
    // A narrowBy of 0 or less keeps the size setHint gave the dialog.
    if (narrowBy > 0)
        hint->resize(hint->width() - narrowBy, hint->height());
    // Without a window the dialog keeps the position it opens at.
    if (window)
        centerOn(hint, window);
    hint->show();
}

bool showOnce(Once which, QWidget* window, const QString& text)
{
    // The set lives for the whole process. insert fails for a kind already present, so a second
    // call with that kind shows nothing and returns false.
    static std::set<Once> shown;
    if (!shown.insert(which).second)
        return false;
    // Once-hints always use kind 2 and are 40 pixels narrower.
    show(window, text, 2, 40);
    return true;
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
    return QCoreApplication::translate("MainDialog", "Excute %1 failed").arg(name);
}

QString listFullText(int limit)
{
    return QCoreApplication::translate("MainDialog", "The list holds at most %1 favourites. Remove one first.")
        .arg(limit);
}

QString serialPortText(const QString& reason)
{
    // The 10 seconds matches SerialLink's default period.
    return QCoreApplication::translate("MainDialog", "The serial port to the display cannot be used (%1). "
                                                     "It is tried again every 10 seconds.")
        .arg(reason);
}

QString recordsUnreadableText(const QString& path)
{
    return QCoreApplication::translate("MainDialog", "The favourites file %1 cannot be read. "
                                                     "It is kept as it is and not saved over until the next start.")
        .arg(path);
}

QString recordsNotSavedText(const QString& reason)
{
    return QCoreApplication::translate("MainDialog", "The favourites could not be saved (%1).").arg(reason);
}

} // namespace FavouriteHints
