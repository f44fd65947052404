#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

// Hands the program's standard input to the event loop as it arrives; at its end, nothing more.
class StdinReader : public QObject {
    Q_OBJECT
public:
    explicit StdinReader(QObject* parent = nullptr);
    ~StdinReader() override;

signals:
    void bytesRead(const QByteArray& bytes);

private:
    struct Impl;
    std::shared_ptr<Impl> _impl;
};
