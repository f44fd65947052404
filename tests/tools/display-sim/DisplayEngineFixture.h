#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <memory>

#include "DisplayEngine.h"

namespace display_sim_test {

constexpr int kTimeoutMs = 10000;
inline const QByteArray kMac = QByteArray::fromHex("001122334455");

// The engine on loopback with a free UDP port; its event lines are collected, frames left out.
class DisplayEngineTest : public testing::Test {
protected:
    // The serial line is a pty, where the system has them; the network tests need none.
    virtual bool withPty() const { return false; }

    void SetUp() override
    {
        EngineOptions options;
        options.mac = kMac;
        options.udpPort = 0;
        options.serial = withPty();
        engine = std::make_unique<DisplayEngine>(options);
        QObject::connect(engine.get(), &DisplayEngine::event, [this](const SimEvent& e) {
            if (e.kind != SimEvent::Frame)
                lines << e.line;
        });
        ASSERT_TRUE(engine->start()) << engine->errorString().toStdString();
    }

    bool waitForLine(const QString& start)
    {
        return QTest::qWaitFor([&] {
            return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(start); });
        }, kTimeoutMs);
    }

    std::unique_ptr<DisplayEngine> engine;
    QStringList lines;
};
} // namespace display_sim_test
