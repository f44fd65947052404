/*
 * Press stores the cursor's offset from the window; move places the window at the cursor minus
 * that offset.
 */
#include "WindowDragger.h"

#include <QWidget>

void WindowDragger::press(const QWidget* window, const QPoint& globalMousePos)
{
    m_windowPos = window->pos();
    m_mousePos = globalMousePos;
    m_offset = m_mousePos - m_windowPos;
}

void WindowDragger::move(QWidget* window, const QPoint& globalMousePos) const
{
    window->move(globalMousePos - m_offset);
}
