// The music list window's row drag, the row mover's moves and the play button's hover
// pictures.
#include "foundation/ProgramState.h"
#include "music/UMuzik_List.h"
#include "music/tasi.h"

#include <utility>

void Tfrm_muzik_list::ListBox1MouseDown(Qt::MouseButton button, const QPoint& at)
{
    const int count = ListBox1->Count();
    if (count == 0)
        return;
    if (ListBox1->selectedItems().size() > 1 && satir_tasi)
        satir_tasi->show();
    // Only the left button drags a row: the right one opens the pop-up, which takes its
    // release.
    if (button != Qt::LeftButton)
        return;
    RowDragging = true;
    const int row = ListBox1->RowAt(at);
    RowDragIndex = quint16(row < 0 ? count - 1 : row);
}

void Tfrm_muzik_list::ListBox1MouseMove(Qt::MouseButtons buttons, const QPoint& at)
{
    if (PlayButtonLit && !MusicPlaying)
        SetPlayButtonGlyph(SP1, QStringLiteral("N"));
    // A drag whose release went elsewhere (a pop-up, a box) ends with the first move
    // without the left button.
    if (!(buttons & Qt::LeftButton))
        RowDragging = false;
    if (ListBox1->Count() == 0 || ListBox1->currentRow() < 0 || !RowDragging)
        return;
    const int t = ListBox1->RowAt(at);
    const int from = RowDragIndex;
    if (t < 0 || t == from || from >= ListBox1->Count() || from >= ListBox2->Count())
        return;
    ListBox2->insertItem(t, ListBox2->takeItem(from));
    ListBox1->insertItem(t, ListBox1->takeItem(from));
    if (from < int(TrackStates.size()) && t < int(TrackStates.size())) {
        const ParDur state = TrackStates[size_t(from)];
        TrackStates.erase(TrackStates.begin() + from);
        TrackStates.insert(TrackStates.begin() + t, state);
    }
    for (int i = std::min(from, t); i <= std::max(from, t); ++i)
        ListBox1->setItemText(i, MusicRowText(i + 1, ListBox2->Item(i)));
    RowDragIndex = quint16(t);
}

void Tfrm_muzik_list::ListBox1MouseUp()
{
    if (ListBox1->Count() == 0)
        return;
    if (QListWidgetItem* item = ListBox1->item(RowDragIndex))
        item->setSelected(true);
    RowDragging = false;
}

void Tfrm_muzik_list::SP1MouseMove()
{
    if (!PlayButtonLit)
        SetPlayButtonGlyph(SP1, QStringLiteral("A"));
}

void Tfrm_muzik_list::Sp2MouseMove()
{
    if (PlayButtonLit && !MusicPlaying)
        SetPlayButtonGlyph(SP1, QStringLiteral("N"));
}

void Tfrm_muzik_list::SwapWithPrevious(int i, bool selectUpper)
{
    if (i < 1 || i >= ListBox1->Count() || i >= ListBox2->Count())
        return;
    const QString path = ListBox2->Item(i);
    ListBox2->setItemText(i, ListBox2->Item(i - 1));
    ListBox2->setItemText(i - 1, path);
    if (i < int(TrackStates.size()))
        std::swap(TrackStates[size_t(i)], TrackStates[size_t(i - 1)]);
    ListBox1->setItemText(i - 1, MusicRowText(i, ListBox2->Item(i - 1)));
    ListBox1->setItemText(i, MusicRowText(i + 1, ListBox2->Item(i)));
    ListBox1->item(i - 1)->setSelected(selectUpper);
    ListBox1->item(i)->setSelected(!selectUpper);
}

void Tfrm_muzik_list::MoveSelectedUp()
{
    for (int i = 1; i < ListBox1->Count(); ++i)
        if (ListBox1->item(i)->isSelected())
            SwapWithPrevious(i, true);
}

void Tfrm_muzik_list::MoveSelectedDown()
{
    for (int i = ListBox1->Count() - 1; i >= 1; --i)
        if (ListBox1->item(i - 1)->isSelected())
            SwapWithPrevious(i, false);
}
