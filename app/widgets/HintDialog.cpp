/*
 * Builds a frameless, always-on-top tool dialog from three stacked rows: a title bar with logo,
 * title and close button, a content row with a picture label and a word-wrapped message, and a
 * grey button row where only OK is visible. setHint picks the picture and window title from the
 * kind, sets the message and widens the dialog to fit the text. Press and move events go to
 * m_dragger with global positions, and each button slot only closes the dialog.
 */
#include "HintDialog.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "FontScaleRatio.h"

namespace {
// Style sheets for m_iconLabel; border-image stretches the picture over the fixed 50-pixel-wide
// label.
const char* const infoStyle = "border-image: url(:Resource/images/info.png);";
const char* const questionStyle = "border-image: url(:Resource/images/question.png);";
const char* const warningStyle = "border-image: url(:Resource/images/warning.png);";
} // namespace

HintDialog::HintDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName("HintDialog");
    resize(507, 154);
    setMinimumHeight(140);
    setFont(QFont("Microsoft YaHei UI", 10));
    setWindowIcon(QIcon(":/Resource/images/logo.png"));
    setStyleSheet("background-color: rgb(255, 255, 255);");

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName("verticalLayout");
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* titleWidget = new QWidget(this);
    titleWidget->setObjectName("titleWidget");
    titleWidget->setMinimumHeight(35);
    titleWidget->setMaximumHeight(40);
    auto* titleRow = new QHBoxLayout(titleWidget);
    titleRow->setContentsMargins(12, 0, 0, 0);
    titleRow->setSpacing(8);
    auto* logo = new QLabel(titleWidget);
    logo->setObjectName("label");
    logo->setFixedSize(15, 15);
    logo->setStyleSheet("image: url(:/Resource/images/logo.png);");
    m_titleLabel = new QLabel(titleWidget);
    m_titleLabel->setObjectName("titleLabel");
    auto* closeButton = new QPushButton(titleWidget);
    // This object name is what connectSlotsByName matches to on_closeButton_clicked, so renaming
    // it unbinds the slot.
    closeButton->setObjectName("closeButton");
    closeButton->setFixedSize(40, 30);
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setFlat(true);
    // An icon, not a style-sheet image, so high-density screens get the sharp variant.
    closeButton->setIcon(QIcon(":/Resource/icons/close.png"));
    closeButton->setIconSize(QSize(16, 16));
    closeButton->setStyleSheet("QPushButton{border:none;}QPushButton:hover{background-color:rgb(232, 17, 35);}");
    titleRow->addWidget(logo);
    titleRow->addWidget(m_titleLabel, 1);
    titleRow->addWidget(closeButton, 0, Qt::AlignTop);
    outer->addWidget(titleWidget);

    auto* content = new QWidget(this);
    content->setObjectName("contentWidget");
    auto* contentRow = new QHBoxLayout(content);
    // A value of -1 keeps the style's default top and right margins.
    contentRow->setContentsMargins(12, -1, -1, 12);
    m_iconLabel = new QLabel(content);
    m_iconLabel->setObjectName("iconLabel");
    m_iconLabel->setFixedWidth(50);
    m_iconLabel->setMinimumHeight(40);
    m_iconLabel->setMaximumHeight(50);
    m_textLabel = new QLabel(content);
    m_textLabel->setObjectName("textLabel");
    m_textLabel->setWordWrap(true);
    contentRow->addWidget(m_iconLabel);
    contentRow->addWidget(m_textLabel, 1);
    outer->addWidget(content, 1);

    auto* bottom = new QWidget(this);
    bottom->setObjectName("widget");
    bottom->setMinimumHeight(40);
    bottom->setMaximumHeight(45);
    bottom->setStyleSheet("background-color: rgb(239, 239, 239);");
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(12, 0, 12, 0);
    // The stretch pushes the fixed-size buttons to the right edge.
    bottomRow->addStretch(1);
    m_cancelButton = new QPushButton(bottom);
    m_cancelButton->setObjectName("cancelButton");
    m_cancelButton->setFixedSize(80, 30);
    m_okButton = new QPushButton(bottom);
    m_okButton->setObjectName("okButton");
    m_okButton->setFixedSize(80, 30);
    const QString buttonStyle = "QPushButton{background-color:#ffffff;border:1px solid #adadad;border-radius:2px;}"
                                "QPushButton:hover{border-color:#0078d6;background-color:#e5f1fb;}"
                                "QPushButton:pressed{background-color:#cce4f7;}";
    m_okButton->setStyleSheet(buttonStyle);
    m_cancelButton->setStyleSheet(buttonStyle);
    bottomRow->addWidget(m_cancelButton);
    bottomRow->addWidget(m_okButton);
    outer->addWidget(bottom);

    // Fonts: the title through the scaling helper, the message and OK at 14 points scaled and rounded.
    FontScaleRatio* ratio = FontScaleRatio::instance();
    ratio->applyFont("Helvetica", 12, m_titleLabel);
    const QFont messageFont("Helvetica", FontScaleRatio::roundedPointSize(14, ratio->value()));
    m_textLabel->setFont(messageFont);
    m_okButton->setFont(messageFont);
    m_cancelButton->setFont(messageFont);

    // Quit stays hidden, so the dialog shows OK alone.
    m_cancelButton->hide();
    m_titleLabel->setText(tr("Corvane assistant"));
    m_okButton->setText(tr("OK"));
    m_cancelButton->setText(tr("Quit"));
    // The info picture is shown until setHint chooses one.
    m_iconLabel->setStyleSheet(infoStyle);
    // With no system frame, the title row's close button and the press and move handlers below
    // take the frame's place.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

    // Runs after every named child exists, and binds the three on_..._clicked slots to those
    // buttons' clicked signals.
    QMetaObject::connectSlotsByName(this);
}

void HintDialog::setHint(const QString& text, int kind)
{
    // Any kind other than 0, 1 or 2 falls to default: the same picture as Warning, but titled with
    // the program's name instead of Error.
    switch (kind) {
    case Info:
        m_iconLabel->setStyleSheet(infoStyle);
        setWindowTitle("Prompt");
        break;
    case Question:
        m_iconLabel->setStyleSheet(questionStyle);
        setWindowTitle(QString());
        break;
    case Warning:
        m_iconLabel->setStyleSheet(warningStyle);
        setWindowTitle("Error");
        break;
    default:
        m_iconLabel->setStyleSheet(warningStyle);
        setWindowTitle("Corvane assistant");
        break;
    }
    // The leading space sets the message a little away from the picture.
    m_textLabel->setText(" " + text);

    // The width is measured at 16 points scaled, larger than the 14 the label shows, which leaves
    // slack. For example, a 300-pixel advance gives a 400-pixel-wide dialog at its current height.
    QFont measureFont = m_textLabel->font();
    measureFont.setPointSize(FontScaleRatio::roundedPointSize(16, FontScaleRatio::instance()->value()));
    resize(QFontMetrics(measureFont).horizontalAdvance(text) + 100, height());
}

void HintDialog::mousePressEvent(QMouseEvent* event)
{
    // Passes the screen position, which stays meaningful while the window itself moves.
    m_dragger.press(this, event->globalPos());
}

void HintDialog::mouseMoveEvent(QMouseEvent* event)
{
    m_dragger.move(this, event->globalPos());
}

// OK, close and Quit all end the same way, by closing the dialog.
void HintDialog::on_okButton_clicked()
{
    close();
}

void HintDialog::on_closeButton_clicked()
{
    close();
}

void HintDialog::on_cancelButton_clicked()
{
    close();
}
