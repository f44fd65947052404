#pragma once

#include <QPoint>

class QWidget;

// Moves a frameless window with the mouse: the offset taken at the press is kept during the moves.
class WindowDragger {
public:
    void press(const QWidget* window, const QPoint& globalMousePos);
    void move(QWidget* window, const QPoint& globalMousePos) const;

private:
    QPoint m_windowPos;
    QPoint m_mousePos;
    QPoint m_offset;
};
