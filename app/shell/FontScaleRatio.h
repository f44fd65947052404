#pragma once

#include <QObject>
#include <QString>

class QWidget;

// The system's text scaling: the width of 'Q' in "Courier New" at 1000 points over 800
// (1.0 at 96 dots per inch, 1.5 at 150 %). One instance per process.
class FontScaleRatio : public QObject {
    Q_OBJECT
public:
    static FontScaleRatio* instance();

    double value() const { return _value; }
    // Fonts differ between machines: tests set the value they need.
    void setValue(double value) { _value = value; }

    // Measures the scale with the fonts of this machine.
    static double measure();

    // size / scale rounded half away from zero; size unchanged when scale is not above 0.
    static int roundedPointSize(int size, double scale);
    // size / scale truncated toward zero (the About dialog's rule).
    static int truncatedPointSize(int size, double scale);

    // Sets on widget a font of family at size / scale (rounded) points.
    void applyFont(const QString& family, int size, QWidget* widget) const;

private:
    FontScaleRatio();
    double _value;
};
