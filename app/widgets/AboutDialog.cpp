#include "AboutDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "AppVersion.h"
#include "FontScaleRatio.h"

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("AboutDialog");
    // The 400 by 230 size matches the 40-pixel title strip plus the 190-pixel body.
    resize(400, 230);
    setMinimumSize(400, 200);
    setFont(QFont("Microsoft YaHei UI"));
    setWindowIcon(QIcon(":/Resource/images/logo.png"));
    setStyleSheet("QDialog#AboutDialog{border-radius:10px;}");
    // With a translucent background only the two styled widgets paint, so their corner radii
    // become the dialog's rounded corners.
    setAttribute(Qt::WA_TranslucentBackground);

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout");
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* titleWidget = new QWidget(this);
    titleWidget->setObjectName("titleWidget");
    titleWidget->setFixedHeight(40);
    // WA_StyledBackground lets a plain QWidget paint the style sheet's background and radii.
    titleWidget->setAttribute(Qt::WA_StyledBackground);
    titleWidget->setStyleSheet("QWidget#titleWidget{background-color:#ffffff;"
                               "border-top-left-radius:10px;border-top-right-radius:10px;}");
    auto* titleRow = new QHBoxLayout(titleWidget);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addStretch(1);
    auto* closeButton = new QPushButton(titleWidget);
    // This object name ties the button to on_closeButton_clicked through connectSlotsByName;
    // renaming it loses the connection.
    closeButton->setObjectName("closeButton");
    closeButton->setFixedSize(40, 40);
    closeButton->setFocusPolicy(Qt::NoFocus);
    // An icon, not a style-sheet image, so high-density screens get the sharp variant.
    closeButton->setIcon(QIcon(":/Resource/imageM40/aboutclose.png"));
    closeButton->setIconSize(QSize(16, 16));
    closeButton->setStyleSheet("QPushButton{border:none;border-top-right-radius:10px;}"
                               "QPushButton:hover{background-color:#e81123;}");
    titleRow->addWidget(closeButton);
    outer->addWidget(titleWidget);

    auto* body = new QWidget(this);
    body->setObjectName("widget");
    body->setFixedHeight(190);
    body->setAttribute(Qt::WA_StyledBackground);
    body->setStyleSheet("QWidget#widget{background-color:#ffffff;"
                        "border-bottom-left-radius:10px;border-bottom-right-radius:10px;}");
    auto* bodyRow = new QHBoxLayout(body);
    bodyRow->setContentsMargins(30, 0, 10, 35);
    bodyRow->setSpacing(24);
    auto* picture = new QWidget(body);
    picture->setObjectName("widget_2");
    picture->setFixedSize(130, 130);
    picture->setAttribute(Qt::WA_StyledBackground);
    // border-image stretches the picture over the whole 130 by 130 square.
    picture->setStyleSheet("QWidget#widget_2{border-image:url(:/Resource/imageM40/corvane-app.png);}");
    bodyRow->addWidget(picture, 0, Qt::AlignVCenter);

    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    auto* titleLabel = new QLabel(tr("Corvane Assistant"), body);
    titleLabel->setObjectName("titleLabel");
    titleLabel->setStyleSheet("font-size:16px;color:#292929;font - style:normal; font - stretch:normal; "
                              "font - family:NotoSans;");
    auto* versionLabel = new QLabel(body);
    versionLabel->setObjectName("versionLabel");
    versionLabel->setMinimumSize(150, 28);
    versionLabel->setMaximumHeight(30);
    QString version = QString::fromLatin1(appVersion());
    // The label shows the version text without its last two characters.
    version.chop(2);
    versionLabel->setText(tr("Version ") + version);
    versionLabel->setStyleSheet("font-size:11px;color:#292929;font - style:normal; font - stretch:normal; "
                                "font - family:NotoSans;");
    auto* footer = new QLabel(tr("Copyright (C) Corvane. All rights reserved."), body);
    footer->setObjectName("label_2");
    footer->setStyleSheet("font-size:9px;color:#808080;font - style:normal; font - stretch:normal; "
                          "font - family:NotoSans;");
    auto* okButton = new QPushButton(tr("OK"), body);
    // As with closeButton, the name okButton is what connects on_okButton_clicked.
    okButton->setObjectName("okButton");
    okButton->setFixedSize(180, 30);
    okButton->setStyleSheet("QPushButton{border:1px solid #969696;border-radius:4px;color:#292929;"
                            "border-image:url(:/Resource/imageM40/ok.png);}"
                            "QPushButton:hover{border-color:#0078d6;color:#0078d6;}"
                            "QPushButton:pressed{border-color:#0078d6;background-color:#0078d6;}");
    column->addStretch(1);
    column->addWidget(titleLabel);
    column->addWidget(versionLabel);
    column->addWidget(footer);
    column->addSpacing(10);
    column->addWidget(okButton);
    column->addStretch(1);
    bodyRow->addLayout(column, 1);
    outer->addWidget(body);

    // Unlike the other dialogs, these sizes are truncated, not rounded.
    FontScaleRatio* ratio = FontScaleRatio::instance();
    ratio->applyFont("Helvetica", 12, titleLabel);
    // At scale 1.3, for example, 14 points give 10.77, truncated to 10 where rounding would give
    // 11; the title's 12 points round to 9.
    const QFont smallFont("Helvetica", FontScaleRatio::truncatedPointSize(14, ratio->value()));
    versionLabel->setFont(smallFont);
    footer->setFont(smallFont);
    okButton->setFont(smallFont);

    // These flags replace any set earlier, leaving the dialog frameless, a tool window and above
    // other windows.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Must run after every child exists with its object name, or the on_..._clicked slots stay
    // unconnected.
    QMetaObject::connectSlotsByName(this);
}

void AboutDialog::mousePressEvent(QMouseEvent* event)
{
    // The dragger receives the global position of the press and of each later move; the dialog
    // handles no release.
    m_dragger.press(this, event->globalPos());
}

void AboutDialog::mouseMoveEvent(QMouseEvent* event)
{
    m_dragger.move(this, event->globalPos());
}

void AboutDialog::on_closeButton_clicked()
{
    close();
}

void AboutDialog::on_okButton_clicked()
{
    close();
}
