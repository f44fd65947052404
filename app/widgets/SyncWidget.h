#pragma once

#include <QWidget>

// The Sync area: a plain widget that reports every press as a click.
class SyncWidget : public QWidget {
    Q_OBJECT
public:
    explicit SyncWidget(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    // A plain widget subclass paints its style sheet's background only when asked to.
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
