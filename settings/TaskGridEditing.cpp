/*
 * Holds the task grid's rules apart from its widgets: functions take texts or a CellReader and
 * return results, keeping no state. TimeEditorKey handles typing, StoredTime and StoredNumber turn
 * editor values into cell texts, and the row checks read those cells back, with an empty time
 * meaning that the row has no task.
 */
#include "settings/TaskGridEditing.h"
#include "foundation/Procedureler.h"
#include "timetable/Timetable.h"

namespace TaskGrid {

namespace {
constexpr QChar Colon = QLatin1Char(':');
constexpr int ScheduledRows = 50;
enum Column { TimeCol = 1, DayCol = 2, MelodyCol = 4, DurationCol = 5, LevelCol = 6 };
} // namespace

// In "12:34", Backspace at caret 4 gives "12:04" with the caret at 2, and the digit 3 at caret 1
// gives "13:34" with the caret at 3.
TimeKeyResult TimeEditorKey(const QString& text, int caret, QChar key)
{
    TimeKeyResult r{text, qBound(0, caret, int(text.size())), false};
    QString& t = r.text;
    int& p = r.caret;
    if (key == BackspaceKey) {
        if (p == 0)
            return r;
        if (t.at(p - 1) == Colon)
            --p;
        if (p == 0)
            return r;
        t[p - 1] = QLatin1Char('0');
        --p;
        if (p > 0 && t.at(p - 1) == Colon)
            --p;
        return r;
    }
    if (key < QLatin1Char('0') || key > QLatin1Char('9'))
        return r;
    const int d = key.unicode() - '0';
    if ((p == 0 && d > 2) || (p == 1 && !t.isEmpty() && t.at(0) == QLatin1Char('2') && d >= 4)
        || (p == 3 && d > 5)) {
        r.beep = true;
        return r;
    }
    if (p < t.size() && t.at(p) == Colon)
        ++p;
    // The digit itself is dropped here; the caret returns to the start for the next key.
    if (p >= t.size()) {   // typing at the end would make the text grow
        p = 0;
        return r;
    }
    t[p] = key;
    ++p;
    if (p < t.size() && t.at(p) == Colon)
        ++p;
    return r;
}

QString StoredTime(const QString& editorText)
{
    return editorText == QLatin1String("00:00") ? QString() : editorText;
}

QString StoredNumber(int value)
{
    return value == 0 ? QString() : QString::number(value);
}

bool IsValidEditorTime(const QString& text)
{
    const QString t = TrimText(text);
    // A part the text is too short for counts as 0, so "7" passes as 0 hours and 0 minutes.
    const int hours = t.size() >= 2 ? StrToInt(t.mid(0, 2)) : 0;
    const int minutes = t.size() >= 5 ? StrToInt(t.mid(3, 2)) : 0;
    return hours >= 0 && hours <= 23 && minutes >= 0 && minutes <= 59;
}

QList<int> IncompleteTaskRows(const CellReader& cell)
{
    QList<int> rows;
    for (int r = 1; r <= ScheduledRows; ++r) {
        if (TrimText(cell(TimeCol, r)).isEmpty())
            continue;
        // One empty cell is enough; the break keeps a row from being listed twice.
        for (int c : {DayCol, MelodyCol, DurationCol, LevelCol})
            if (TrimText(cell(c, r)).isEmpty()) {
                rows << r;
                break;
            }
    }
    return rows;
}

QList<int> BadTaskTimeRows(const CellReader& cell)
{
    QList<int> rows;
    for (int r = 1; r <= ScheduledRows; ++r) {
        const QString t = TrimText(cell(TimeCol, r));
        // The lesson check expects a range, so a fixed valid end is added: "08:30" is tested as
        // "08:30-00:00".
        if (!t.isEmpty() && !IsValidLessonTimeRange(t + QStringLiteral("-00:00")))
            rows << r;
    }
    return rows;
}

QString IncompleteRowText(int row)
{
    return QString::number(row)
           + QStringLiteral(". satırda boş bırakılmaması gereken bir alanı boş bıraktığınız için hata oluşabilir. "
                            "Lütfen bu alanı uygun şekilde doldurunuz.");
}

QString IncompleteRowCaption()
{
    return QStringLiteral("Bir alanı boş bıraktınız...");
}

QString BadTimeText(int row, const QString& time)
{
    return QStringLiteral("Zaman tablosunda ") + QString::number(row) + QStringLiteral(". satırda hatalı bir saat")
           + QStringLiteral(" \"") + time
           + QStringLiteral("\" girişi yaptınız. Hatalı saati girişini düzelttikten sonra pencereyi kapatın...")
           + QStringLiteral("\r\r") + QStringLiteral("Saat formatı: [ ss:dd ], ")
           + QStringLiteral(" Örn :  12:05 gibi olmalı.");
}

} // namespace TaskGrid
