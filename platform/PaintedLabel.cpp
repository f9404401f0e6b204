/*
 * Drawing calls change an off-screen image and schedule a repaint; paintEvent then copies that
 * image to the widget, so the picture outlives each repaint.
 */
#include "platform/PaintedLabel.h"

#include <QPainter>

PaintedLabel::PaintedLabel(int width, int height, QWidget* parent)
    : QLabel(parent), canvas(width, height, QImage::Format_RGB32)
{
    resize(width, height);
    canvas.fill(palette().color(QPalette::Light));
}

void PaintedLabel::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    QPainter p(&canvas);
    p.setPen(Qt::black);
    p.setBrush(BrushColor);
    // The one-pixel pen makes the outline one pixel larger than the size given, hence the minus
    // one: x1 = 0 and x2 = 10 give width 9, covering pixels 0 to 9.
    p.drawRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    update();
}

void PaintedLabel::TextOut(int x, int y, const QString& text)
{
    QPainter p(&canvas);
    p.setFont(font());
    const QRect box = p.fontMetrics().boundingRect(text);
    p.fillRect(QRect(x, y, box.width() + 1, p.fontMetrics().height()), BrushColor);
    p.setPen(Qt::black);
    p.drawText(x, y + p.fontMetrics().ascent(), text);
    update();
}

void PaintedLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, canvas);
}
