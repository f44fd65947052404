#pragma once

#include <QString>

class QWidget;

// The warning hints of the favourites, shown without blocking and centred on the window.
namespace FavouriteHints {

// A HintDialog of the given kind, narrowBy pixels narrower than its text made it.
void show(QWidget* window, const QString& text, int kind, int narrowBy = 0);

// The faults the user is told about once per run: the log has the details of every later one.
enum class Once { SerialPort, RecordsUnreadable, RecordsNotSaved };
// Shows the hint unless one of this kind was shown before in this run; true when shown.
bool showOnce(Once which, QWidget* window, const QString& text);

QString duplicateText();       // "The item is already in the list ."
QString unsupportedText();     // "Format not supported. ..."
QString nameTooLongText();     // "File name is too long,can not drag!"
QString notConnectedText();    // "Network connecting,Please wait a minute."
QString emptyCommandText();    // "Receive empty commands from smart system . "
QString openFailedText(const QString& name); // "Excute %1 failed"
QString listFullText(int limit);
QString serialPortText(const QString& reason);
QString recordsUnreadableText(const QString& path);
QString recordsNotSavedText(const QString& reason);

} // namespace FavouriteHints
