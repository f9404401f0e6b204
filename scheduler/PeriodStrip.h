#pragma once
// The lesson strip: a row of numbered discs, one per lesson slot, with the running lesson
// or break marked; and the look of the lines of the lesson list.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

namespace Strip {
inline constexpr int Width = 504;
inline constexpr int Height = 65;
inline constexpr int SlotStep = 31;   // horizontal offset between two slots

// The picture and the pen that its canvas holds between two drawings: black before the
// first drawing, red after it.
struct Canvas {
    QImage image;
    QColor pen = Qt::black;
};

// Paints the strip for the running lesson (its one-byte form: 255 and 254 mean none), the
// running break (0 = none) and the number of slots. Creates the picture on first use.
void Paint(Canvas& canvas, quint8 lessonNo, quint8 breakNo, quint8 count);

// Shapes of slot i (1-based), as rectangles with left and top included, right and bottom
// excluded.
QRect OuterDisc(int slot);
QRect CentreDisc(int slot);
QRect BreakMarker(int slot);

// The look of one line of the lesson list.
struct LineLook {
    bool ownBackground = false;   // the line's own background instead of the toolkit's
    QColor background;
    QString family;
    int pointSize = 0;            // 0: the list's size
    QColor colour;
};
// selectedOnly: the line is selected and has no other drawing mark (focus, ...);
// runningLesson: the number of the running lesson (DersNoGöster).
LineLook LessonLineLook(int index, bool selectedOnly, int runningLesson);
// Vertical offset of a line's text in a line of 18 pixels for a font of the given height.
inline int LessonLineTextOffset(int letterHeight) { return (18 - letterHeight) / 2; }
} // namespace Strip
