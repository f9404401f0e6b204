#pragma once
// A label painted by hand on its canvas, as the toolkit's label canvas: rectangles with the
// current brush (and a black pen), and text on a background of the current brush.
// The canvas keeps what was drawn until it is drawn over.
#include <QColor>
#include <QImage>
#include <QLabel>

class PaintedLabel : public QLabel {
    Q_OBJECT
public:
    PaintedLabel(int width, int height, QWidget* parent = nullptr);

    QColor BrushColor = Qt::white;
    // The rectangle from (x1, y1) to (x2, y2), the right and bottom edges excluded.
    void Rectangle(int x1, int y1, int x2, int y2);
    void TextOut(int x, int y, const QString& text);
    const QImage& Canvas() const { return canvas; }
    int Tag = 0;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage canvas;
};
