#pragma once

#include <QMainWindow>
#include <cstdint>
#include <map>

#include "SimEvent.h"

class DisplayEngine;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// The display's screen: the launcher with the PC's favourites, an Info panel, a Sleep button
// and a log of every frame on the three channels.
class SimWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit SimWindow(DisplayEngine& engine, QWidget* parent = nullptr);

private:
    QWidget* buildLauncher();
    QWidget* buildInfoPanel();
    QWidget* buildFrameLog();
    void refreshLauncher();
    void onItemTapped(QListWidgetItem* item);
    void onSleepClicked();
    void onLinkChanged(bool connected);
    void onEvent(const SimEvent& event);
    void onInfoAnswered(quint16 requestCode, const QString& answer);
    void onFrame(const QString& channel, bool fromPc, const QByteArray& frame, const QString& codeName);

    DisplayEngine& _engine;
    QListWidget* _launcher = nullptr;
    QTableWidget* _info = nullptr;
    QPlainTextEdit* _frames = nullptr;
    QPlainTextEdit* _events = nullptr;
    QLabel* _status = nullptr;
    QPushButton* _askAll = nullptr;
    QPushButton* _sleep = nullptr;
    std::map<std::uint16_t, int> _infoRows;
};
