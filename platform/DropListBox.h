#pragma once
// A list box that reports its mouse events after its own handling (the selection is then
// already made) and accepts local files and folders dragged onto it from the desktop.
#include "platform/Controls.h"

#include <QPoint>
#include <QStringList>

class DropListBox : public ListBox {
    Q_OBJECT
public:
    explicit DropListBox(QWidget* parent = nullptr);
    // The row at a point of the viewport, -1 when there is none.
    int RowAt(const QPoint& at) const;

signals:
    void MouseDown(Qt::MouseButton button, QPoint at);
    void MouseMove(Qt::MouseButtons buttons, QPoint at);
    void MouseUp(Qt::MouseButton button, QPoint at);
    // The local paths of one drop, in the order the source gave them.
    void FilesDropped(const QStringList& paths);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The local file paths of dropped data (addresses of other schemes left out).
QStringList LocalDroppedPaths(const class QMimeData* data);
