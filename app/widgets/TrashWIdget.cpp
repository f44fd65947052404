/*
 * Styles the delete area in three looks and turns drags and clicks on it into signals. A drag that
 * enters while the list has a current item opens the lid and starts a one-second timer that logs
 * once. A drop emits the selected current item's text for deletion, and leaving the area or a
 * shrinking list sets the look back. setListWidget and setLabels are needed first, or the list
 * steps and label restyling are skipped.
 */
#include "TrashWIdget.h"

#include <QPainter>
#include <QStyleOption>

#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include "Logging.h"

namespace {
// Idle and Active differ in area colour, while the icon has a third picture for Open.
const char* const idleArea = "background-color:#3c3c3c;border-radius:10px;";
const char* const activeArea = "background-color:#0097a7;border-radius:10px;";
const char* const idleText = "background-color:transparent;font-size:22px;color:#717171;font - style:normal;"
                             "font - stretch:normal;font - family:NotoSans;";
const char* const activeText = "background-color:transparent;font-size:22px;color:#ffffff;font - style:normal;"
                               "font - stretch:normal;font - family:NotoSans;";
const char* const idleIcon = "border-image:url(:/Resource/imageM40/disable-delete_1.png);";
const char* const activeIcon = "border-image:url(:/Resource/imageM40/delete_1.png);";
const char* const openIcon = "border-image:url(:/Resource/imageM40/delete-open_1.png);";
} // namespace

TrashWIdget::TrashWIdget(QWidget* parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_StyledBackground);
    // The timer is started on each qualifying drag enter and stopped by its first timeout, so it
    // fires at most once per start.
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &TrashWIdget::slot_timeout);
}

void TrashWIdget::setLabels(QLabel* icon, QLabel* text)
{
    m_icon = icon;
    m_text = text;
}

void TrashWIdget::setLook(Look look)
{
    m_look = look;
    const bool idle = look == Look::Idle;
    setStyleSheet(idle ? idleArea : activeArea);
    if (m_text)
        m_text->setStyleSheet(idle ? idleText : activeText);
    if (m_icon)
        m_icon->setStyleSheet(idle ? idleIcon : look == Look::Active ? activeIcon : openIcon);
}

void TrashWIdget::slot_timeout()
{
    m_timer->stop();
    // The flag is cleared on each drag enter, which keeps the log to one line per drag.
    if (!m_timeoutReported) {
        m_timeoutReported = true;
        qDebug() << "solt_timeout:";
    }
}

void TrashWIdget::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    emit signal_mousepressevent();
}

void TrashWIdget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    emit signal_mousereleaseevent();
}

void TrashWIdget::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
}

void TrashWIdget::dragEnterEvent(QDragEnterEvent* event)
{
    qDebug() << "dialog drag enter";
    logPrintf("TrashWIdget::dragEnterEvent", 6, "drag enter");
    // Any drag is accepted so a drop can arrive, but only one with a current list item changes the
    // look.
    event->acceptProposedAction();
    if (m_list && m_list->currentItem()) {
        m_itemDragged = true;
        m_timeoutReported = false;
        setLook(Look::Open);
        m_timer->start();
        qDebug() << "taimer start:";
        logPrintf("TrashWIdget::dragEnterEvent", 6, "taimer start");
    }
}

void TrashWIdget::dropEvent(QDropEvent* event)
{
    const int countBefore = m_list ? m_list->count() : 0;
    qDebug() << "APP_COUNT:" << countBefore;
    logPrintf("TrashWIdget::dropEvent", 6, "APP COUNT (%d):", countBefore);
    event->acceptProposedAction();
    QListWidgetItem* current = m_list ? m_list->currentItem() : nullptr;
    if (current && current->isSelected())
        emit signal_deleteAppFromVectorM40(current->text());
    // The count is read again right after the emit, so only a slot run directly by it can lower
    // the count. With 5 items before and 4 after, the look returns to Idle; otherwise it stays.
    if (m_itemDragged && m_list && m_list->count() < countBefore)
        setLook(Look::Idle);
    m_itemDragged = false;
}

void TrashWIdget::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void TrashWIdget::dragLeaveEvent(QDragLeaveEvent* event)
{
    QWidget::dragLeaveEvent(event);
    // The lid closes again when the dragged favourite is taken elsewhere.
    if (m_itemDragged && m_look == Look::Open)
        setLook(m_list && !m_list->selectedItems().isEmpty() ? Look::Active : Look::Idle);
    // Cleared even when the look did not change, so a later drop does not count this drag.
    m_itemDragged = false;
}
