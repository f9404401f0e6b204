/*
 * Holds the timetable window's rules as functions over plain values, without touching a widget.
 * Typing overwrites a text of fixed length, so TypeIntoLessonTime checks a digit by its position
 * and moves the caret over the separators. What typing lets through is settled by
 * CheckLessonTimeOnLeave before a text is stored. The clear functions share one numbering of
 * scopes, which must stay the same in all of them.
 */
#include "timetable/TimetableEditing.h"

namespace {
bool IsSeparator(QChar c)
{
    return c == QLatin1Char(':') || c == QLatin1Char('-');
}

// The digit at 1-based position q may be typed there.
bool DigitFits(const QString& text, int q, QChar digit)
{
    const int d = digit.unicode() - '0';
    switch (q) {
    case 1:
    case 7:
        return d <= 2;
    case 2:
    case 8:
        // Index q - 2 is the hour's tens digit, just before the one typed; after a 2 the digits 4
        // to 9 are refused. The reverse is not tested: typing 2 over the 1 of 19 gives 29, which
        // is refused on leaving the editor.
        return !(q - 2 < text.size() && text.at(q - 2) == QLatin1Char('2') && d >= 4);
    case 4:
    case 10:
        return d <= 5;
    default:
        return true;
    }
}

// A two-digit field at 0-based pos; -1 when it is not two digits.
int FieldValue(const QString& text, int pos)
{
    int value = 0;
    for (QChar c : text.mid(pos, 2)) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    // The loop also passes over a text that ends early, so the length is checked here: one digit
    // or none gives -1.
    return text.mid(pos, 2).size() == 2 ? value : -1;
}
} // namespace

TimeKeyResult TypeIntoLessonTime(const QString& text, int caret, QChar key)
{
    TimeKeyResult r{text, qBound(0, caret, int(text.size())), false};
    int& p = r.caret;
    if (key == QLatin1Char('\b')) {
        // Backspace writes a 0 instead of removing a character, which keeps the separators in
        // place. In "08:15-08:40" with the caret at 3 it steps over the ":", turns the 8 into 0
        // and leaves "00:15-08:40" with the caret at 1.
        if (p > 0 && IsSeparator(r.text.at(p - 1)))
            --p;
        if (p > 0) {
            r.text[p - 1] = QLatin1Char('0');
            --p;
            if (p > 0 && IsSeparator(r.text.at(p - 1)))
                --p;
        }
        return r;
    }
    if (key < QLatin1Char('0') || key > QLatin1Char('9'))
        return r;
    if (!DigitFits(r.text, p + 1, key)) {
        r.refused = true;
        return r;
    }
    // Checked first, stepped over after: a digit typed just before a separator lands in
    // the next field untested (leaving the editor tests it).
    if (p < r.text.size() && IsSeparator(r.text.at(p)))
        ++p;
    // Past the last character the digit is dropped and the caret returns to the start, so the next
    // digit begins the time again.
    if (p >= r.text.size()) {
        r.text = text;
        p = 0;
        return r;
    }
    r.text[p] = key;
    ++p;
    if (p < r.text.size() && IsSeparator(r.text.at(p)))
        ++p;
    return r;
}

QString InvalidDigitMessage()
{
    return QStringLiteral("Geçersiz saat veya dakika girdiniz... Lütfen [ss:dd-ss:dd] formatına göre giriş "
                          "yapınız...\r\rss:saat bilgisi 00 dan 23 e kadar sayılardan oluşur\rdd:dakika bilgisi "
                          "00 dan 59 kadar sayılardan oluşur.");
}

EditorLeave CheckLessonTimeOnLeave(const QString& text)
{
    if (text.trimmed().isEmpty())
        return EditorLeave::Nothing;
    // The whole text is one lesson, as a cell holds it; nothing before, between or after.
    if (text.size() != 11 || text.at(2) != QLatin1Char(':') || text.at(5) != QLatin1Char('-')
        || text.at(8) != QLatin1Char(':'))
        return EditorLeave::Refuse;
    for (int start : {0, 6}) {
        const int hour = FieldValue(text, start);
        const int minute = FieldValue(text, start + 3);
        if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
            return EditorLeave::Refuse;
    }
    return EditorLeave::Store;
}

QString InvalidLessonTimeMessage()
{
    return QStringLiteral("Derse giriş yada çıkış saatinin yanlış girdiniz.. Lütfen derse giriş-çıkış saatini "
                          "[GS:GD-ÇS:ÇD] formatında giriniz...\r\rÖr: 08:00-08:40 gibi.\r\rGS: Derse giriş "
                          "saati, GD: Derse giriş dakikası\rÇS: Dersten çıkış saati, ÇD: Dersten çıkış dakikası");
}

QString CellTextOfEditor(const QString& text)
{
    return text == QLatin1String(EmptyLessonTime) ? QString() : text;
}

std::vector<int> ClearScopeRows(int scope)
{
    switch (scope) {
    case 0: return {1, 2, 3, 4, 5, 6, 7};
    case 8: return {1, 2, 3, 4, 5};
    case 9: return {6, 7};
    default: return scope >= 1 && scope <= 7 ? std::vector<int>{scope} : std::vector<int>{};
    }
}

QString ClearScopeQuestion(int scope)
{
    // Indexed by the scope, so the order must match ClearScopeRows: 0 all, 1 to 7 the days, 8 the
    // weekdays, 9 the weekend.
    static const char* const names[] = {
        "ZTablosunun  << = = =   T A M A M I N I   = = = >  ",
        "ZTablosunun  << = = =   P A Z A R T E S İ   G Ü N Ü N Ü    = = = >  ",
        "ZTablosunun  << = = =   S A L I   G Ü N Ü N Ü    = = = >  ",
        "ZTablosunun  << = = =   Ç A R Ş A M B A   G Ü N Ü N Ü    = = = >  ",
        "ZTablosunun  << = = =   P E R Ş E M B E   G Ü N Ü N Ü    = = = >  ",
        "ZTablosunun  << = = =   C U M A   G Ü N Ü N Ü    = = = >  ",
        "ZTablosunun  << = = =   C U M A R T E S İ    G Ü N Ü N Ü    = = = >  ",
        "ZTablosunun  << = = =   P A Z A R   G Ü N Ü N Ü    = = = >  ",
        "ZTablosunun  << = = =   H A F T A   İ Ç İ N  İ   = = = >  ",
        "ZTablosunun  << = = =   H A F T A   S O N U N U   = = = >  ",
    };
    const QString name = scope >= 0 && scope <= 9 ? QString::fromUtf8(names[scope]) : QString();
    return name + QStringLiteral("  temizlemek istediğinizden emin misiniz?");
}

bool ClearResetsEditor(int scope, int notedRow)
{
    // With the editor over row 6, the scopes 0, 6 and 9 reset it.
    return scope == 0 || (scope == 9 && notedRow > 5) || (scope == 8 && notedRow < 6) || scope == notedRow;
}

int FittingStudentLead(int leadSec, int studentBellSec, int studentAnnouncementSec)
{
    const int m = studentBellSec + studentAnnouncementSec;
    // With 20 s and 30 s the sum is 50: a lead of 55 stays, 54 becomes 60. The corrected lead
    // meets the rule itself, so a second call returns it unchanged.
    return leadSec < m + 5 ? m + 10 : leadSec;
}

QString StudentLeadWarning(int durationsSec)
{
    return QStringLiteral("Öğrenci zili ile Öğretmen zili arasındaki süre ") + QString::number(durationsSec)
        + QStringLiteral(" saniyeden daha küçük olamaz. Daha düşük bir değer seçerseniz öğrenci zili ile öğrenci "
                         "anonsunu çalacak süre kalmayacaktır.");
}
