/*
 * Animates a round 150-pixel progress dialog. A 5 ms timer adds 10 to _value up to 100, and each
 * paint draws a grey disc, a blue pie for progress, a dark disc over its middle so only a ring
 * shows, then the percentage, or the check mark once full. signalcloseUpload from g_pubCom arms a
 * one-second timer whose handler sets the shared status to 1 and closes.
 */
#include "UploadWidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPainter>
#include <QRadialGradient>
#include <QTimer>
#include <cmath>

#include "FontScaleRatio.h"
#include "Logging.h"
#include "PUBComClass.h"
#include "UploadsucWidget.h"

namespace {
// Shared by every UploadWidget and only ever set to 1.
int g_uploadStatus = 0;


} // namespace

int UploadWidget::uploadStatus()
{
    return g_uploadStatus;
}

UploadWidget::UploadWidget(QWidget* parent)
    : QDialog(parent)
    , _animationTimer(new QTimer(this))
    , _closeTimer(new QTimer(this))
    , _checkMark(new UploadsucWidget(this))
{
    setObjectName("UploadWidget");
    resize(150, 150);
    setStyleSheet("background-color: rgb(255, 255, 255);\nborder-style:solid;\nborder-radius:75px;");
    _checkMark->setObjectName("widget");
    _checkMark->setGeometry(40, 50, 100, 65);
    setWindowTitle(QCoreApplication::translate("UploadWidget", "Upload"));

    const QRectF area(0, 0, 150, 150);
    // For the 150 by 150 area, the outer radius is 73, the ring 66, the inner 61, and the centre
    // (74, 74).
    _outerRadius = std::min(area.width(), area.height()) / 2 - 2;
    _ringRadius = _outerRadius - 7;
    _innerRadius = _outerRadius - 12;
    _centre = QPointF(std::floor(area.width() / 2 - 1), std::floor(area.height() / 2 - 1));
    // Ten ticks of 10 reach 100, so the ring fills in about 50 ms.
    _animationTimer->setInterval(5);
    connect(_animationTimer, &QTimer::timeout, this, &UploadWidget::updateWidget);
    _animationTimer->start();
    connect(_closeTimer, &QTimer::timeout, this, &UploadWidget::closeTimer2Event);

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_TranslucentBackground);
    _checkMark->hide();
    connect(&g_pubCom, SIGNAL(signalcloseUpload()), this, SLOT(slot_closeUpload()));
}

void UploadWidget::updateWidget()
{
    if (_value < _maximum)
        _value += 10;
    update();
}

void UploadWidget::slot_closeUpload()
{
    // _closing makes repeated close signals keep the first timer rather than restart it.
    if (!_closing)
        _closeTimer->start(1000);
    _closing = true;
}

void UploadWidget::closeTimer2Event()
{
    logPrintf("UploadWidget::closeTimer2Event", 6, "Send file success to close.");
    qDebug() << "uploading moudle:Send file success to close.";
    // Handles pending events for at most 1 ms before closing.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    g_uploadStatus = 1;
    qDebug() << "uploading moudle: upload status-> " << g_uploadStatus;
    _closeTimer->stop();
    _animationTimer->stop();
    close();
}

void UploadWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    painter.setBrush(Qt::gray);
    painter.drawEllipse(_centre, _outerRadius, _outerRadius);

    // With _maximum 100 this is 3.6 degrees per unit. At _value 50 the span below is -3.6 × 50.1 ×
    // 16, truncated to -2885 sixteenths.
    const double anglePerUnit = 360 / _maximum;
    QRadialGradient ring(_centre, _ringRadius, _centre);
    ring.setColorAt(1, QColor("#38a6df"));
    painter.setBrush(ring);
    // The pie reaches 1.1 times the ring radius, about 72.6, so a band stays visible after the
    // disc of radius 66 covers its middle.
    const double half = 1.1 * _ringRadius;
    const QRectF pieRect(_centre.x() - half, _centre.y() - half, 2 * half, 2 * half);
    // Clockwise from twelve o'clock: negative span in Qt's counter-clockwise sixteenths.
    painter.drawPie(pieRect, int(_startAngle * 16), int(-anglePerUnit * (_value + 0.1) * 16));

    QRadialGradient inner(_centre, _innerRadius, _centre);
    inner.setColorAt(1, QColor("#2a2929"));
    painter.setBrush(inner);
    painter.drawEllipse(_centre, _ringRadius, _ringRadius);

    if (_value < _maximum) {
        const double ratio = FontScaleRatio::instance()->value();
        QFont font("Helvetica");
        font.setWeight(75);
        font.setPixelSize(FontScaleRatio::roundedPointSize(ratio >= 2.5 ? 48 : 36, ratio));
        painter.setFont(font);
        painter.setPen(Qt::white);
        const QString text = QCoreApplication::translate("UploadWidget", "%1")
                                 .arg(int(_value / _maximum * 100))
            + QCoreApplication::translate("UploadWidget", "%");
        // For a 150-pixel dialog the text box spans x 29 to 124 and y 36.5 to 74, the upper middle
        // of the disc.
        const QRectF textRect(QPointF(_centre.x() - width() / 3.0 + 5, _centre.y() - height() / 4.0),
                              QPointF(_centre.x() + width() / 3.0, _centre.y()));
        painter.drawText(textRect, Qt::AlignCenter, text);
    } else {
        _checkMark->setVisible(true);
    }
}
