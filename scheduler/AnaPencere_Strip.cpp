// The main window's lesson strip and its lesson list.
#include "scheduler/AnaPencere.h"
#include "foundation/ProgramState.h"
#include "timetable/LessonTiming.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace {
// Hands the painting of each line of the lesson list to the main window's handler, with the
// canvas prepared as the original toolkit prepares it for an owner-drawn list.
class LessonLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QWidget* list = option.widget;
        const QPalette& palette = list->palette();
        const bool selected = option.state & QStyle::State_Selected;
        painter->save();
        painter->setFont(list->font());
        painter->setBrush(selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::Button));
        painter->setPen(selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::ButtonText));
        frm_ana->zaman_DrawItem(*painter, index.row(), option.rect, option.state);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 18);
    }
};
// The strip's picture: disabled, so that mouse actions reach the window beneath it, yet
// drawn in its own colours (a disabled label would grey its picture).
class StripPicture : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, pixmap());
    }
};
} // namespace

QLabel* Tfrm_ana::NewStripPicture()
{
    return new StripPicture(client);
}

void Tfrm_ana::SetUpStripAndList()
{
    Image3->setEnabled(false);
    Image3->setToolTip(QStringLiteral("Burayı çift tıklayarak programın arka planda çalışmasını sağlayabilirsiniz."));

    Ders_List->setItemDelegate(new LessonLineDelegate(Ders_List));
    Ders_List->setUniformItemSizes(true);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(12);
    Ders_List->setFont(font);
    Ders_List->setCursor(Qt::PointingHandCursor);
    QPalette palette = Ders_List->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    Ders_List->setPalette(palette);
    connect(Ders_List, &QListWidget::clicked, this, [this] { Ders_ListClick(); });
}

void Tfrm_ana::zaman_DrawItem(QPainter& canvas, int index, const QRect& rect, QStyle::State state)
{
    const bool selectedOnly = (state & QStyle::State_Selected) && !(state & QStyle::State_HasFocus);
    const Strip::LineLook look = Strip::LessonLineLook(index, selectedOnly, DersNoGöster());
    const QBrush brush = look.ownBackground ? QBrush(look.background) : canvas.brush();
    const int offset = Strip::LessonLineTextOffset(QFontMetrics(font()).height());
    canvas.fillRect(rect, brush);
    QFont lineFont = canvas.font();
    lineFont.setFamily(look.family);
    if (look.pointSize > 0)
        lineFont.setPointSize(look.pointSize);
    canvas.setFont(lineFont);
    canvas.setPen(look.colour);
    const QFontMetrics metrics(lineFont);
    canvas.drawText(rect.left() + 2, rect.top() + offset + metrics.ascent(), Ders_List->item(index)->text());
}

void Tfrm_ana::Ders_ListClick()
{
    Edit1->setFocus();
}

void DrawPeriodStrip(int lessonNo, int breakNo, int count)
{
    if (!frm_ana)
        return;
    Strip::Canvas& canvas = frm_ana->StripCanvas;
    Strip::Paint(canvas, quint8(lessonNo), quint8(breakNo), quint8(count));
    frm_ana->Image3->setPixmap(QPixmap::fromImage(canvas.image));
    StripLessonNo = quint8(lessonNo);
}
