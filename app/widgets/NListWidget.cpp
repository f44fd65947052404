/*
 * Shows favourites as a static icon grid that items can only be dragged out of. A double-clicked
 * item's path is opened through m_opener in the background, and the outcome is reported
 * afterwards.
 */
#include "NListWidget.h"

#include <QDebug>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>

#include "BackgroundOpen.h"
#include "shell.h"

NListWidget::NListWidget(QWidget* parent)
    : QListWidget(parent)
    , m_opener([](const QString& path) { return platform::open(path.toStdString()); })
{
    setAcceptDrops(false);
    setResizeMode(QListView::Adjust);
    setViewMode(QListView::IconMode);
    setMovement(QListView::Static);
    setSpacing(25);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDropIndicatorShown(true);
    setAutoScroll(true);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QListWidget::itemDoubleClicked, this, &NListWidget::itemDoubleClickedSlot);
}

void NListWidget::itemDoubleClickedSlot(QListWidgetItem* item)
{
    if (!item)
        return;
    // The item's tool tip holds the path to open.
    const QString path = item->toolTip();
    openInBackground(this, m_opener, {path}, [this, path](const QVector<bool>& opened) {
        // Only the first result counts, since one path was passed, and an empty result is treated
        // as failure. openingFinished is emitted on both outcomes.
        if (!opened.isEmpty() && opened.front()) {
            qDebug().noquote() << QFileInfo(path).baseName() + "====>Execution successed.";
        } else {
            QMessageBox::information(this, QString::fromUtf8("执行程序"), QString::fromUtf8("程序运行失败"),
                                     QMessageBox::Ok);
        }
        emit openingFinished(path);
    });
}

void NListWidget::dragEnterEvent(QDragEnterEvent*) {}

void NListWidget::dragMoveEvent(QDragMoveEvent*) {}

void NListWidget::dropEvent(QDropEvent*) {}
