#pragma once
// Timetable backup files (".Ztb"): seven lines, one per weekday (1 = Monday .. 7 = Sunday),
// each the 41 lesson cells of that day, every cell followed by "§". An older layout holds
// one grid cell a line: 200 lines for rows 0..7 and columns 0..24, headers included.
// Plain code over the grid's texts; the timetable window reads and sets its grid.
#include <QString>
#include <QStringList>
#include <array>

// The timetable grid's texts, [row][column]: rows 0..7 (0 the header), columns 0..41.
using TimetableTexts = std::array<std::array<QString, 42>, 8>;

constexpr QChar TimetableCellEnd = QChar(0x00A7);  // "§"

// The seven lines of a backup of the grid (header cells are not stored).
QStringList TimetableBackupLines(const TimetableTexts& grid);

// The grid after loading a backup's lines: the current layout when the first line holds
// "§", else the older one. Cells the file does not cover keep their texts. A file too short
// for its layout (fewer than 7 lines, a line of fewer than 41 cells, fewer than 200 lines),
// or in the older layout a lesson cell that is neither blank nor a lesson's times or a header
// cell that is no short line of text, raises FileError and nothing is taken from it.
TimetableTexts TimetableFromBackupLines(const QStringList& lines, const TimetableTexts& grid);
