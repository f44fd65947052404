/*
 * Measures the desktop's text scaling once per process and divides design point sizes by it, so
 * text laid out for 96 dots per inch keeps its size. instance() builds the single object under a
 * mutex. applyFont and the static helpers then use the measured value, or the one a test set.
 */
#include "FontScaleRatio.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>
#include <cmath>
#include <mutex>

FontScaleRatio::FontScaleRatio()
    : _value(measure())
{
}

FontScaleRatio* FontScaleRatio::instance()
{
    static std::mutex lock;
    static FontScaleRatio* single = nullptr;
    std::lock_guard guard(lock);
    if (!single)
        single = new FontScaleRatio;
    return single;
}

double FontScaleRatio::measure()
{
    QFont font("Courier New");
    font.setPointSize(1000);
    return QFontMetrics(font).horizontalAdvance(QLatin1Char('Q')) / 800.0;
}

int FontScaleRatio::roundedPointSize(int size, double scale)
{
    // For example, size 14 at scale 1.3 gives 10.77, which rounds to 11, while truncatedPointSize
    // gives 10.
    return scale > 0 ? int(std::lround(size / scale)) : size;
}

int FontScaleRatio::truncatedPointSize(int size, double scale)
{
    return scale > 0 ? int(size / scale) : size;
}

void FontScaleRatio::applyFont(const QString& family, int size, QWidget* widget) const
{
    if (!widget)
        return;
    QFont font(tr("%1").arg(family));
    if (_value > 0)
        font.setPointSize(roundedPointSize(size, _value));
    widget->setFont(font);
}
