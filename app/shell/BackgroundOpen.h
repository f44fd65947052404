#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QObject;

// Opening a target waits for the opener's verdict, which may take seconds: this runs the opener
// on each target in turn on a thread of its own and hands the results, in target order, to done
// on receiver's thread. Nothing is handed over once receiver is gone.
void openInBackground(QObject* receiver, std::function<bool(const QString& target)> opener, QStringList targets,
                      std::function<void(const QVector<bool>& opened)> done);
