/*
 * Reads and checks the clock times in lesson cells and supplies the texts of the grid's headers
 * and of the lesson list. Validation and reading share ReadLessonClock, so a change to the
 * accepted format belongs there and reaches both.
 */
#include "timetable/Timetable.h"
#include "foundation/ProgramState.h"
#include "foundation/Procedureler.h"
#include "platform/Errors.h"
#include "timetable/UZtablosu.h"

namespace {
const char* const DayHeaders[] = {"  Pazartesi", "  Salı",       "  Çarşamba", "  Perşembe",
                                  "  Cuma",      "  Cumartesi", "  Pazar"};

bool TwoDigits(const QString& text, int pos, int& value)
{
    if (pos + 2 > text.size())
        return false;
    const QChar a = text.at(pos), b = text.at(pos + 1);
    // Compared with the characters 0 to 9 themselves, so digits of other scripts are refused and
    // the subtraction below stays within 0..9.
    if (a < QLatin1Char('0') || a > QLatin1Char('9') || b < QLatin1Char('0') || b > QLatin1Char('9'))
        return false;
    value = (a.unicode() - '0') * 10 + (b.unicode() - '0');
    return true;
}
} // namespace

int ReadLessonClock(const QString& text, int pos, int seconds)
{
    int hour = 0, minute = 0;
    if (!TwoDigits(text, pos, hour) || !TwoDigits(text, pos + 3, minute) || hour > 23 || minute > 59)
        throw ConvertError(QStringLiteral("'%1' geçerli bir saat değil").arg(text.mid(pos, 5)));
    // In "08:00-08:40" position 6 gives hour 8 and minute 40, which is 31200000. The latest time,
    // 23:59, gives 86340000 and fits an int easily.
    return (hour * 3600 + minute * 60 + seconds) * 1000;
}

bool IsValidLessonTimeRange(const QString& cell)
{
    if (cell.isEmpty())
        return true;
    // The cell is not trimmed: a valid time with a space around it has 12 characters and fails.
    if (cell.size() != 11)
        return false;
    try {
        ReadLessonClock(cell, 0);
        ReadLessonClock(cell, 6);
    } catch (const ConvertError&) {
        return false;
    }
    return true;
}

QString TimetableHeaderText(int col, int row)
{
    if (row == 0 && col == 0)
        return QStringLiteral("  GÜNLER");
    if (row == 0 && col >= 1 && col <= LessonSlots)
        return QStringLiteral("    ") + QString::number(col) + QStringLiteral(".Ders");
    if (col == 0 && row >= 1 && row <= 7)
        return QString::fromUtf8(DayHeaders[row - 1]);
    return QString();
}

void InitTimetableHeaders()
{
    if (!frm_ztablo)
        return;
    StringGrid* grid = frm_ztablo->ZamanTablosu;
    grid->setCell(0, 0, TimetableHeaderText(0, 0));
    for (int c = 1; c <= LessonSlots; ++c)
        grid->setCell(c, 0, TimetableHeaderText(c, 0));
    for (int d = 1; d <= 7; ++d)
        grid->setCell(0, d, TimetableHeaderText(0, d));
}

QString TodayRowOfCell(const QString& cell)
{
    return IsValidLessonTimeRange(cell) ? cell : QString();
}

QString LessonListLine(int c, const QString& cell)
{
    const QString text = TrimText(cell).left(11);
    if (text.isEmpty())
        return QString();
    // Character 5, the separator, is left out: column 3 with "08:00-08:40" gives "  3.  Ders:
    // 08:00  -  08:40". The cell is cut to 11 characters but not validated.
    const QString times = text.left(5) + QStringLiteral("  -  ") + text.mid(6);
    if (c < 10)
        return QStringLiteral("  ") + QString::number(c) + QStringLiteral(".  Ders: ") + times;
    return QStringLiteral(" ") + QString::number(c) + QStringLiteral(". Ders: ") + times;
}
