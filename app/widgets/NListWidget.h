#pragma once

#include <QListWidget>
#include <functional>

// The favourites list: icon view, multi-selection, items dragged out to the trash; file drags pass
// on to the main window.
class NListWidget : public QListWidget {
    Q_OBJECT
public:
    // Opens a path the way the desktop would; true when it was opened. Runs off the GUI thread.
    using Opener = std::function<bool(const QString& path)>;

    explicit NListWidget(QWidget* parent = nullptr);

    // Tests replace the opener so nothing real is started.
    void setOpener(Opener opener) { m_opener = std::move(opener); }

signals:
    // A double-clicked favourite was opened, or its failure shown.
    void openingFinished(const QString& path);

public slots:
    void itemDoubleClickedSlot(QListWidgetItem* item);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Opener m_opener;
};
