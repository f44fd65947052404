/*
 * Centres by halves in integer pixels: a 101-wide widget over a 200-wide one at x 0 gets left 50.
 */
#include "centerOn.h"

#include <QWidget>

void centerOn(QWidget* widget, const QWidget* over)
{
    const int left = over->x() + over->width() / 2 - widget->width() / 2;
    const int top = over->y() + over->height() / 2 - widget->height() / 2;
    widget->setGeometry(left, top, widget->width(), widget->height());
}
