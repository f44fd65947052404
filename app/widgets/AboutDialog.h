/*
 * Declares the About dialog with press and move handlers, a WindowDragger member, and slots for
 * its close and OK buttons.
 */
#pragma once

#include <QDialog>

#include "WindowDragger.h"

// The About box: program picture, name and version.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void on_closeButton_clicked();
    void on_okButton_clicked();

private:
    WindowDragger m_dragger;
};
