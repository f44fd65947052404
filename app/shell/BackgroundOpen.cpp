/*
 * Runs the opener over each target on a new QThread and delivers the collected results to done
 * through a connection to the receiver, so done runs on the receiver's thread.
 */
#include "BackgroundOpen.h"

#include <QDebug>
#include <QThread>
#include <exception>
#include <memory>

void openInBackground(QObject* receiver, std::function<bool(const QString& target)> opener, QStringList targets,
                      std::function<void(const QVector<bool>& opened)> done)
{
    // The results vector is shared so the worker can fill it and the finished handler can read it
    // after the thread ends. Each target appends exactly one entry.
    auto results = std::make_shared<QVector<bool>>();
    QThread* worker = QThread::create([opener = std::move(opener), targets = std::move(targets), results] {
        for (const QString& target : targets) {
            bool opened = false;
            try {
                // An empty target, a missing opener or an exception all count as not opened.
                opened = !target.isEmpty() && opener && opener(target);
            } catch (const std::exception& e) {
                qWarning() << "opening" << target << "failed:" << e.what();
            } catch (...) {
                qWarning() << "opening" << target << "failed";
            }
            results->append(opened);
        }
    });
    QObject::connect(worker, &QThread::finished, receiver, [results, done = std::move(done)] { done(*results); });
    // The thread deletes itself once it has finished.
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}
