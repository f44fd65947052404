#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QWidget>

class QTimer;

// The check mark of a finished upload, drawn dot by dot; raises the hub's close signal once at its end.
class UploadsucWidget : public QWidget {
    Q_OBJECT
public:
    explicit UploadsucWidget(QWidget* parent = nullptr);

    int counter() const { return m_counter; }

public slots:
    void updateWidget();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_counter = 0;
    QColor m_color{56, 166, 223};
    QPoint m_start{6, 23};
    QPoint m_corner{26, 43};
    QPoint m_end{66, 3};
    QList<QPoint> m_dots;
    QTimer* m_timer = nullptr;
};
