/*
 * Draws a check mark that grows dot by dot: the constructor turns both strokes into one dot per x,
 * a 2 ms timer raises m_counter, and each paint shows only the dots left of m_start.x() plus the
 * counter.
 */
#include "UploadsucWidget.h"

#include <QPainter>
#include <QTimer>

#include "PUBComClass.h"

namespace {
constexpr int lastTick = 60;
}

UploadsucWidget::UploadsucWidget(QWidget* parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    setFixedSize(100, 65);
    // Integer slopes; the default points give exactly 1 here and -1 below, so 20 plus 40 dots, 60
    // in all, the same as lastTick.
    const int downSlope = (m_corner.y() - m_start.y()) / (m_corner.x() - m_start.x());
    for (int x = m_start.x(); x < m_corner.x(); ++x)
        m_dots.append(QPoint(x, static_cast<int>(m_start.y() + double(x - m_start.x()) * downSlope)));
    const int upSlope = (m_end.y() - m_corner.y()) / (m_end.x() - m_corner.x());
    for (int x = m_corner.x(); x < m_end.x(); ++x)
        m_dots.append(QPoint(x, static_cast<int>(m_corner.y() + double(x - m_corner.x()) * upSlope)));

    connect(m_timer, &QTimer::timeout, this, &UploadsucWidget::updateWidget);
    m_timer->start(2);
}

void UploadsucWidget::updateWidget()
{
    // isActive keeps the close signal to a single emission.
    if (m_counter++ >= lastTick && m_timer->isActive()) {
        m_timer->stop();
        emit g_pubCom.signalcloseUpload();
    }
    update();
}

void UploadsucWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    for (const QPoint& dot : m_dots) {
        if (dot.x() >= m_start.x() + m_counter)
            break;
        painter.drawEllipse(QPointF(dot), 4, 4);
    }
}
