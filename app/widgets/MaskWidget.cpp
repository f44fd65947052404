/*
 * Provides one lazily created, semi-transparent black overlay. An application-wide event filter
 * shows and hides it alongside any widget whose object name is in m_dialogNames. Each time it
 * appears it takes the main widget's geometry, so setMainWidget and setDialogNames are needed
 * before the dialogs appear.
 */
#include "MaskWidget.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <mutex>

MaskWidget* MaskWidget::instance()
{
    static std::mutex lock;
    static MaskWidget* mask = nullptr;
    // The lock makes concurrent first calls create a single mask; it has no parent and is not
    // deleted here.
    std::lock_guard guard(lock);
    if (!mask)
        mask = new MaskWidget;
    return mask;
}

MaskWidget::MaskWidget()
{
    setObjectName("MaskWidget");
    setWindowOpacity(0.3);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QColor(0, 0, 0, 255));
    setPalette(palette);
    setAutoFillBackground(true);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    // Filtering the whole application is how the Show and Hide events of the named dialogs reach
    // this object.
    qApp->installEventFilter(this);
}

void MaskWidget::setMainWidget(QWidget* mainWidget)
{
    m_mainWidget = mainWidget;
}

void MaskWidget::setDialogNames(QStringList dialogNames)
{
    if (m_dialogNames != dialogNames)
        m_dialogNames = dialogNames;
}

void MaskWidget::setBgColor(QColor bgColor)
{
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::Window, bgColor);
    setPalette(palette);
}

void MaskWidget::setOpacity(double opacity)
{
    setWindowOpacity(opacity);
}

bool MaskWidget::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The check watched != this stops the mask reacting to its own Show and Hide; the event is
    // never consumed.
    if ((type == QEvent::Show || type == QEvent::Hide) && watched != this && !m_dialogNames.isEmpty()
        && m_dialogNames.contains(watched->objectName())) {
        if (type == QEvent::Show)
            show();
        else
            hide();
    }
    return QWidget::eventFilter(watched, event);
}

void MaskWidget::mousePressEvent(QMouseEvent*)
{
    qDebug() << "void __cdecl MaskWidget::mousePressEvent(class QMouseEvent *)";
}

void MaskWidget::showEvent(QShowEvent* event)
{
    if (m_mainWidget)
        setGeometry(m_mainWidget->geometry());
    QWidget::showEvent(event);
}
