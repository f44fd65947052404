#pragma once

#include <QLabel>

// A label whose text scrolls sideways, marquee style, when it is wider than the label.
class RollingLable : public QLabel {
    Q_OBJECT
public:
    explicit RollingLable(QWidget* parent = nullptr);

    void setText(const QString& text);

    int offset() const { return m_offset; }
    bool isScrolling() const { return m_timerId != -1; }

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateScrolling();

    int m_offset = 0;
    int m_timerId = -1;
};
