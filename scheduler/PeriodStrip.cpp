#include "scheduler/PeriodStrip.h"

#include <QFontMetrics>
#include <QPainter>

namespace Strip {
namespace {
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
const QColor Yellow(255, 255, 0);
const QColor White(255, 255, 255);
const QColor Navy(0, 0, 128);

// The original canvas draws a shape inside its bounding rectangle, right and bottom edges
// excluded; a one-pixel pen in QPainter draws on the edge pixels of the rectangle it is
// given, so it is given one pixel less.
void Shape(QPainter& p, const QRect& r, const QColor& brush, const QColor& pen, bool ellipse)
{
    p.setBrush(brush);
    p.setPen(QPen(pen, 0));
    const QRect inner(r.left(), r.top(), r.width() - 1, r.height() - 1);
    if (ellipse)
        p.drawEllipse(inner);
    else
        p.drawRect(inner);
}
} // namespace

QRect OuterDisc(int slot)
{
    const int o = SlotStep * (slot - 1);
    return QRect(QPoint(o + 2, 6), QPoint(o + 32 - 1, 35 - 1));
}

QRect CentreDisc(int slot)
{
    const int o = SlotStep * (slot - 1);
    return QRect(QPoint(o + 11, 15), QPoint(o + 23 - 1, 27 - 1));
}

QRect BreakMarker(int slot)
{
    const int o = SlotStep * (slot - 1);
    return QRect(QPoint(o + 19, 10), QPoint(o + 48 - 1, 40 - 1));
}

void Paint(Canvas& canvas, quint8 lessonNo, quint8 breakNo, quint8 count)
{
    if (canvas.image.isNull()) {
        canvas.image = QImage(Width, Height, QImage::Format_RGB32);
        canvas.image.fill(Qt::white);
    }
    QPainter p(&canvas.image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);

    // The bands take the pen the canvas holds.
    Shape(p, QRect(QPoint(1, 0), QPoint(900 - 1, 38 - 1)), Blue, canvas.pen, false);
    Shape(p, QRect(QPoint(1, 20), QPoint(900 - 1, 60 - 1)), Red, canvas.pen, false);

    QFont font(QStringLiteral("MS Sans Serif"));
    font.setBold(true);
    font.setPixelSize(15);   // 11 points on a 96-dpi screen
    font.setStyleStrategy(QFont::NoAntialias);   // the canvas's plain pixels
    p.setFont(font);
    const QFontMetrics metrics(font);
    for (int i = 1; i <= count; ++i) {
        const int o = SlotStep * (i - 1);
        if (breakNo > 0 && breakNo == i)
            Shape(p, BreakMarker(i), Blue, Red, true);
        Shape(p, OuterDisc(i), Yellow, Navy, true);
        Shape(p, CentreDisc(i), White, Blue, true);
        canvas.pen = Red;
        const QString text = QString::number(i);
        const int width = metrics.horizontalAdvance(text);
        const QRect cell(o + 17 - width / 2, 37, width, metrics.height());
        p.fillRect(cell, Red);
        p.setPen(Blue);
        p.drawText(cell.left(), cell.top() + metrics.ascent(), text);
    }
    if (breakNo == 0 && lessonNo > 0) {
        Shape(p, OuterDisc(lessonNo), White, Blue, true);
        Shape(p, CentreDisc(lessonNo), Yellow, Blue, true);
        canvas.pen = Red;
    }
}

LineLook LessonLineLook(int index, bool selectedOnly, int runningLesson)
{
    LineLook look;
    if (selectedOnly) {
        look.ownBackground = true;
        look.background = QColor(250, 200, 150);
    }
    look.family = QStringLiteral("Century Schoolbook");
    look.colour = Navy;
    if (index == runningLesson - 1) {
        look.family = QStringLiteral("Arial Rounded MT Bold");
        look.pointSize = 9;
        look.colour = Blue;
    }
    return look;
}
} // namespace Strip
