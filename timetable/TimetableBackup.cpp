#include "timetable/TimetableBackup.h"
#include "foundation/Procedureler.h"
#include "platform/Errors.h"

namespace {
constexpr int Days = 7;
constexpr int Cells = 41;
constexpr int OldRows = 8;
constexpr int OldColumns = 25;

FileError Damaged(const QString& why)
{
    return FileError(QStringLiteral("Not a complete timetable file: %1").arg(why));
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
            throw Damaged(QStringLiteral("%1 of 7 day lines").arg(lines.size()));
        for (int d = 1; d <= Days; ++d) {
            const QStringList parts = SplitByChar(lines.at(d - 1), TimetableCellEnd);
            if (parts.size() < Cells)
                throw Damaged(QStringLiteral("line %1 holds %2 of 41 cells").arg(d).arg(parts.size()));
            for (int c = 1; c <= Cells; ++c)
                result[d][c] = parts.at(c - 1);
        }
        return result;
    }
    if (lines.size() < OldRows * OldColumns)
        throw Damaged(QStringLiteral("%1 of 200 lines").arg(lines.size()));
    for (int k = 0; k < OldRows * OldColumns; ++k)
        result[k / OldColumns][k % OldColumns] = lines.at(k);
    return result;
}
