#pragma once

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QWidget>

// Dims the main window while one of the named dialogs is visible.
class MaskWidget : public QWidget {
    Q_OBJECT
public:
    static MaskWidget* instance();

public slots:
    void setMainWidget(QWidget* mainWidget);
    void setDialogNames(QStringList dialogNames);
    void setBgColor(QColor bgColor);
    void setOpacity(double opacity);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    MaskWidget();
    QStringList m_dialogNames;
    // Guarded: the mask outlives the window.
    QPointer<QWidget> m_mainWidget;
};
