/*
 * Draws its style-sheet background with the style's PE_Widget primitive, and emits clicked on
 * every mouse press after the base handling.
 */
#include "SyncWidget.h"

#include <QPainter>
#include <QStyleOption>

SyncWidget::SyncWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
}

void SyncWidget::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    // Emitted on press, not release.
    emit clicked();
}

void SyncWidget::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
