/*
 * Keeps the full text apart from what QLabel shows. setFullText stores it and makes it the tool
 * tip, and each resize or font change elides it again to the current contents width.
 */
#include "ElidingLabel.h"

#include <QEvent>
#include <QFontMetrics>

ElidingLabel::ElidingLabel(QWidget* parent)
    : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidingLabel::setFullText(const QString& text)
{
    m_fullText = text;
    setToolTip(text);
    refresh();
}

// Width 0 in both hints lets layouts shrink the label to any width, while the height stays
// QLabel's.
QSize ElidingLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

QSize ElidingLabel::sizeHint() const
{
    return {0, QLabel::sizeHint().height()};
}

void ElidingLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    refresh();
}

void ElidingLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        refresh();
}

void ElidingLabel::refresh()
{
    const int room = contentsRect().width() - qMax(0, indent());
    const QString shown = fontMetrics().elidedText(m_fullText, Qt::ElideRight, qMax(0, room));
    if (shown != text())
        QLabel::setText(shown);
}
