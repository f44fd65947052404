#pragma once

#include <QDialog>

#include "WindowDragger.h"

class QLabel;
class QPushButton;

// The small always-on-top message box used for every failure the user sees.
class HintDialog : public QDialog {
    Q_OBJECT
public:
    // Kinds: 0 info, 1 question, 2 error; any other value shows the warning picture under the program's name.
    enum Kind { Info = 0, Question = 1, Warning = 2 };

    explicit HintDialog(QWidget* parent = nullptr);

    // Sets picture, title and text, then widens the box to fit the text.
    void setHint(const QString& text, int kind);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void on_okButton_clicked();
    void on_closeButton_clicked();
    void on_cancelButton_clicked();

private:
    QLabel* m_iconLabel = nullptr;
    QLabel* m_textLabel = nullptr;
    QLabel* m_titleLabel = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    WindowDragger m_dragger;
};
