/*
 * A clickable area drawn by its style sheet on a see-through background; it emits clicked on every
 * mouse press.
 */
#include "SyncWidget.h"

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
    emit clicked();
}
