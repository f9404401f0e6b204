/*
 * Passes mouse events and file drops of a list on as signals. The drag handlers and the drop
 * handler all ask LocalDroppedPaths, so a drag is accepted exactly when it holds at least one
 * local file, and a drop then hands over only the local ones.
 */
#include "platform/DropListBox.h"

#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

DropListBox::DropListBox(QWidget* parent) : ListBox(parent)
{
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // Rows cannot be dragged out of the list.
    setDragDropMode(QAbstractItemView::DropOnly);
}

int DropListBox::RowAt(const QPoint& at) const
{
    const QModelIndex index = indexAt(at);
    return index.isValid() ? index.row() : -1;
}

void DropListBox::mousePressEvent(QMouseEvent* event)
{
    ListBox::mousePressEvent(event);
    // The position is in viewport coordinates, which RowAt takes as they are.
    emit MouseDown(event->button(), event->position().toPoint());
}

void DropListBox::mouseMoveEvent(QMouseEvent* event)
{
    ListBox::mouseMoveEvent(event);
    emit MouseMove(event->buttons(), event->position().toPoint());
}

void DropListBox::mouseReleaseEvent(QMouseEvent* event)
{
    ListBox::mouseReleaseEvent(event);
    emit MouseUp(event->button(), event->position().toPoint());
}

QStringList LocalDroppedPaths(const QMimeData* data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    return paths;
}

void DropListBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (LocalDroppedPaths(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void DropListBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (LocalDroppedPaths(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void DropListBox::dropEvent(QDropEvent* event)
{
    // The base handler is not called: the list adds no rows itself, and what happens to the paths
    // is up to the receivers of FilesDropped.
    const QStringList paths = LocalDroppedPaths(event->mimeData());
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit FilesDropped(paths);
}
