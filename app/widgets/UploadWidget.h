#pragma once

#include <QDialog>
#include <QPointF>

class QTimer;
class UploadsucWidget;

// Circular progress shown after favourites were sent: the ring fills, a check mark is
// drawn, and the dialog closes a second after the check mark is complete.
class UploadWidget : public QDialog {
    Q_OBJECT
public:
    explicit UploadWidget(QWidget* parent = nullptr);

    double value() const { return _value; }
    bool isClosing() const { return _closing; }
    UploadsucWidget* checkMark() const { return _checkMark; }

    // 0 at start, 1 once any progress dialog closed after its animation; never reset.
    static int uploadStatus();

public slots:
    void closeTimer2Event();
    void slot_closeUpload();

private slots:
    void updateWidget();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double _maximum = 100;
    double _value = 0;
    double _startAngle = 90;
    QPointF _centre;
    double _outerRadius = 0;
    double _ringRadius = 0;
    double _innerRadius = 0;
    QTimer* _animationTimer;
    QTimer* _closeTimer;
    bool _closing = false;
    UploadsucWidget* _checkMark;
};
