#include "timetable/TimetableBackup.h"
#include "foundation/Procedureler.h"
#include "timetable/Timetable.h"
#include "platform/Errors.h"

namespace {
constexpr int Days = 7;
constexpr int Cells = 41;
constexpr int OldRows = 8;
constexpr int OldColumns = 25;
constexpr int MaxOldHeaderLength = 40;

// A cell of the older layout: a lesson cell is blank or a lesson's times; a header cell
// (row 0, column 0) a short line of text.
bool LooksLikeOldCell(int col, int row, const QString& text)
{
    if (col == 0 || row == 0)
        return text.size() <= MaxOldHeaderLength && IsStorableCellText(text);
    const QString t = TrimText(text);
    return t.isEmpty() || IsValidLessonTimeRange(t);
}

FileError Damaged(const QString& why)
{
    return FileError(QStringLiteral("Eksik bir zaman tablosu dosyası: %1").arg(why));
}
} // namespace

QStringList TimetableBackupLines(const TimetableTexts& grid)
{
    QStringList lines;
    for (int d = 1; d <= Days; ++d) {
        QString line;
        for (int c = 1; c <= Cells; ++c)
            line += grid[d][c] + TimetableCellEnd;
        lines << line;
    }
    return lines;
}

TimetableTexts TimetableFromBackupLines(const QStringList& lines, const TimetableTexts& grid)
{
    TimetableTexts result = grid;
    if (!lines.isEmpty() && lines.first().contains(TimetableCellEnd)) {
        if (lines.size() < Days)
            throw Damaged(QStringLiteral("7 gün satırından %1 tanesi var").arg(lines.size()));
        for (int d = 1; d <= Days; ++d) {
            const QStringList parts = SplitByChar(lines.at(d - 1), TimetableCellEnd);
            if (parts.size() < Cells)
                throw Damaged(QStringLiteral("%1. satırda 41 hücreden %2 tanesi var").arg(d).arg(parts.size()));
            for (int c = 1; c <= Cells; ++c)
                result[d][c] = parts.at(c - 1);
        }
        return result;
    }
    if (lines.size() < OldRows * OldColumns)
        throw Damaged(QStringLiteral("200 satırdan %1 tanesi var").arg(lines.size()));
    // Any text file of 200 lines would fit that layout: only one whose cells are a
    // timetable's is taken.
    for (int k = 0; k < OldRows * OldColumns; ++k)
        if (!LooksLikeOldCell(k % OldColumns, k / OldColumns, lines.at(k)))
            throw Damaged(QStringLiteral("%1. satır bir zaman tablosu hücresi değil").arg(k + 1));
    for (int k = 0; k < OldRows * OldColumns; ++k)
        result[k / OldColumns][k % OldColumns] = lines.at(k);
    return result;
}
