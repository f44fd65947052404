#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QTimer;

// The Delete area: removes the selected favourites on a click, or the favourite dragged onto it.
class TrashWIdget : public QWidget {
    Q_OBJECT
public:
    enum class Look { Idle, Active, Open };

    explicit TrashWIdget(QWidget* parent = nullptr);

    // The list whose current item a drop removes, and the labels the looks restyle.
    void setListWidget(QListWidget* list) { m_list = list; }
    void setLabels(QLabel* icon, QLabel* text);

    void setLook(Look look);
    Look look() const { return m_look; }

signals:
    void signal_deleteAppFromVectorM40(QString appName);
    void signal_mousepressevent();
    void signal_mousereleaseevent();

public slots:
    void slot_timeout();

protected:
    // A plain widget subclass paints its style sheet's background only when asked to.
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;

private:
    QListWidget* m_list = nullptr;
    QLabel* m_icon = nullptr;
    QLabel* m_text = nullptr;
    QTimer* m_timer = nullptr;
    Look m_look = Look::Idle;
    bool m_itemDragged = false;
    bool m_timeoutReported = false;
};
