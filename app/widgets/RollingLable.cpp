/*
 * Draws the label's text itself. While the text is wider than the label, it moves the text left
 * one pixel every 20 ms and draws it twice back to back so the loop wraps.
 */
#include "RollingLable.h"

#include <QPainter>
#include <QTimerEvent>

RollingLable::RollingLable(QWidget* parent)
    : QLabel(parent)
{
}

// This hides QLabel::setText rather than overriding it, so calls through a QLabel pointer skip the
// scrolling update.
void RollingLable::setText(const QString& text)
{
    QLabel::setText(text);
    updateScrolling();
}

void RollingLable::updateScrolling()
{
    const int textWidth = fontMetrics().horizontalAdvance(text());
    m_offset = 0;
    if (textWidth > width()) {
        if (m_timerId == -1)
            m_timerId = startTimer(20, Qt::CoarseTimer);
    } else if (m_timerId != -1) {
        killTimer(m_timerId);
        m_timerId = -1;
    }
    update();
}

void RollingLable::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId) {
        QLabel::timerEvent(event);
        return;
    }
    if (!isVisible())
        return;
    const QFontMetrics metrics = fontMetrics();
    // With a 120-pixel text the offset runs from 1 to 120, then the 121st tick resets it to 0: one
    // loop about every 2.4 seconds.
    if (++m_offset > metrics.horizontalAdvance(text()))
        m_offset = 0;
    update();
}

void RollingLable::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Paints through the style sheet's colour, so the marquee keeps the label's look.
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    QRect area = rect().adjusted(0, 0, -2, -2);
    area.setLeft(area.left() - m_offset);
    QString shown = text();
    if (m_timerId != -1)
        shown += text();
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, shown);
}

void RollingLable::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    updateScrolling();
}
