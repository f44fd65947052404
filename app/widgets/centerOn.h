#pragma once

class QWidget;

// Places widget, keeping its size, so that its centre is the centre of over.
void centerOn(QWidget* widget, const QWidget* over);
