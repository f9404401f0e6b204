#pragma once
// Computations of the task grid's editing: the time editor's overwrite mask, the texts
// the editors store, and the row checks of the window's save and close.
#include <QChar>
#include <QList>
#include <QString>
#include <functional>

namespace TaskGrid {

// Backspace as the time editor receives it.
inline constexpr QChar BackspaceKey = QChar(8);

struct TimeKeyResult {
    QString text;
    int caret = 0;      // 0 = before the first character
    bool beep = false;  // the key was refused
};

// One character typed into the time editor ("hh:mm", overwritten in place) with the caret
// at caret: digits overwrite and step over the colon, Backspace writes "0" backwards, an
// hour above 23 or a minute's tens above 5 is refused with a beep, anything else is ignored.
TimeKeyResult TimeEditorKey(const QString& text, int caret, QChar key);

// The text a time editor stores into its cell: "00:00" means no task.
QString StoredTime(const QString& editorText);
// The text a duration or level editor stores: 0 means an empty cell.
QString StoredNumber(int value);

// The time editor's check on leaving: hours are characters 1-2 and minutes 4-5 of the
// trimmed text (0 where the text is too short). Raises ConvertError when they are no numbers.
bool IsValidEditorTime(const QString& text);

// Cell (column, row) of the task grid.
using CellReader = std::function<QString(int col, int row)>;
// Rows 1..50 with a time but an empty day, melody, duration or level.
QList<int> IncompleteTaskRows(const CellReader& cell);
// Rows 1..50 with a time that is not exactly "hh:mm" on the 24-hour clock.
QList<int> BadTaskTimeRows(const CellReader& cell);

// The warning of "Kaydet ve Kapat" for an incomplete row, its caption, and the close
// query's text for a bad time.
QString IncompleteRowText(int row);
QString IncompleteRowCaption();
QString BadTimeText(int row, const QString& time);

} // namespace TaskGrid
