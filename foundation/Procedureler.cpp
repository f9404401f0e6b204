/*
 * Works on short texts: trimming, Turkish letter case, splitting of fields and paths, numbers,
 * times, weekdays, and what a text file line or cell can hold. Nothing here keeps state between
 * calls; results come back as return values or through reference parameters. TrimText prepares
 * input for several of the others, and StrToInt does the strict reading behind the time fields, so
 * its ConvertError reaches the callers of TimeTextToSeconds. TodayWeekdayNo writes today's date as
 * text and reads it back through WeekdayOfDateText.
 */
#include "foundation/Procedureler.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Errors.h"

#include <QDate>
#include <QLocale>
#include <limits>

QString TrimText(const QString& s)
{
    // Every code unit up to U+0020 goes, which takes in tabs and line breaks, while a no-break
    // space (U+00A0) stays. For a text of blanks alone start reaches end, and the result is empty.
    int start = 0, end = s.size();
    while (start < end && s.at(start).unicode() <= 0x20)
        ++start;
    while (end > start && s.at(end - 1).unicode() <= 0x20)
        --end;
    return s.mid(start, end - start);
}

namespace {

// Upper and lower tables are paired by index, so a letter added to one needs its partner at the
// same place in the other. The terminating zero ends the loops that walk them.
const char16_t UpperFrom[] = u"içşıöğü";
const char16_t UpperTo[] = u"İÇŞIÖĞÜ";
const char16_t LowerFrom[] = u"ÇĞIİÖŞÜ";
const char16_t LowerTo[] = u"çğıiöşü";

QChar ToUpperTurkish(QChar c)
{
    // The table has to be asked before the a to z range, because "i" is in both: the table gives
    // "İ", the range would give "I".
    for (int i = 0; UpperFrom[i]; ++i)
        if (c.unicode() == UpperFrom[i])
            return QChar(UpperTo[i]);
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return QChar(c.unicode() - 'a' + 'A');
    return c;
}

QChar ToLowerTurkish(QChar c)
{
    // As in ToUpperTurkish the table comes first, so that "I" becomes "ı" and not "i".
    for (int i = 0; LowerFrom[i]; ++i)
        if (c.unicode() == LowerFrom[i])
            return QChar(LowerTo[i]);
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        return QChar(c.unicode() - 'A' + 'a');
    return c;
}

// Indexed with dayNo % 7, so Sunday (7) lands on entry 0 and Monday (1) on entry 1.
const char* const WeekdayNamesSundayFirst[] = {"Pazar", "Pazartesi", "salı", "Çarşamba",
                                               "Perşembe", "Cuma", "Cumartesi"};
const char* const WeekdayNamesByNumber[] = {"Pazartesi", "Salı", "Çarşamba", "Perşembe",
                                            "Cuma", "Cumartesi", "Pazar"};

// 0..15 for a decimal or hex digit (ASCII only), else -1.
int DigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Meant for values from 0 up; a wider number keeps all its digits, so 100 hours gives "100".
QString TwoDigits(qint64 v)
{
    return v < 10 ? QStringLiteral("0") + QString::number(v) : QString::number(v);
}
} // namespace

QString TurkishCase(const QString& s, const QString& mode)
{
    QString text = TrimText(s);
    // Only a to z count as lower-case mode letters: "i" is mode "I", never "İ".
    QChar letter = mode.isEmpty() ? QChar() : mode.at(0);
    if (letter >= QLatin1Char('a') && letter <= QLatin1Char('z'))
        letter = QChar(letter.unicode() - 'a' + 'A');
    if (letter == QLatin1Char('B')) {
        for (QChar& c : text)
            c = ToUpperTurkish(c);
    } else if (letter == QLatin1Char('K') || letter == QLatin1Char('I')) {
        // The whole text is lowered first and then the first letter raised, and the dotted and
        // dotless pairs survive this: "ISPARTA" becomes "ısparta", then "Isparta", and "izmir"
        // becomes "İzmir".
        for (QChar& c : text)
            c = ToLowerTurkish(c);
        if (letter == QLatin1Char('I') && !text.isEmpty())
            text[0] = ToUpperTurkish(text.at(0));
    }
    return text;
}

QString CapitalizeWords(const QString& s)
{
    const int n = TrimText(s).size();
    // The length is taken without outer blanks, and a text of up to three characters comes back as
    // it was: "a.b" stays "a.b".
    if (n <= 3)
        return s;
    QString result = s;
    // The check on size matters when the text ends in a dot and a blank, where the index points
    // past the last character.
    auto upper = [&result](int index) { // 0-based
        if (index < result.size())
            result[index] = ToUpperTurkish(result.at(index));
    };
    // Here i counts from 1, so i - 1 is the current character and i the one after it. In "ali
    // veli" the blank is at index 3; at i = 5 it is the character before, and index 4 becomes "V".
    for (int i = 2; i <= n && i <= result.size(); ++i) {
        const QChar before = result.at(i - 2);
        const QChar here = result.at(i - 1);
        if (before == QLatin1Char('.') && here == QLatin1Char(' '))
            upper(i);           // the character after the blank
        else if (before == QLatin1Char('.') || before == QLatin1Char(' '))
            upper(i - 1);
    }
    return result;
}

QStringList SplitByChar(const QString& s, QChar separator)
{
    QStringList fields;
    QString field;
    for (QChar c : s) {
        if (c == separator) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // Only a last field with text in it is added: "a;;b;" split at ";" gives "a", "" and "b", and
    // an empty text gives an empty list.
    if (!field.isEmpty())
        fields << field;
    return fields;
}

QString WithTrailingSlash(const QString& folder)
{
    // An empty folder becomes "/", the root.
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

void SplitPathName(const QString& path, QString& dir, QString& name)
{
    const int n = qMin(int(TrimText(path).size()), int(path.size()));
    // Searching from the end finds the last separator: "/a/b.txt" gives dir "/a/" and name
    // "b.txt".
    for (int i = n - 1; i >= 0; --i) {
        const QChar c = path.at(i);
        if (c == QLatin1Char('\\') || c == QLatin1Char('/')) {
            name = path.mid(i + 1, n - i - 1);
            dir = TrimText(path.left(i + 1));
            return;
        }
    }
}

QString GetShortExtension(const QString& path)
{
    const QString p = TrimText(path);
    if (p.size() < 4)
        return QString();
    // At most five places are looked at, and the nearest dot to the end wins: "a.jpeg" gives
    // "jpeg", while "a.longer" gives an empty text. The test for i >= 0 covers a text of four
    // characters.
    for (int i = p.size() - 1; i >= p.size() - 5 && i >= 0; --i)
        if (p.at(i) == QLatin1Char('.'))
            return p.mid(i + 1);
    return QString();
}

int StrToInt(const QString& text)
{
    // As the toolkit reads a number: leading blanks, a sign, decimal digits or a hex number
    // after "$" or "0x"; nothing may follow (a trailing blank is an error too).
    const auto fail = [&text]() -> int {
        // The lambda never returns; its int result type just lets the checks below be written as
        // "return fail()".
        throw ConvertError(QStringLiteral("'%1' geçerli bir tam sayı değil").arg(text));
    };
    int i = 0;
    const int n = text.size();
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-')))
        negative = text.at(i++) == QLatin1Char('-');
    int base = 10;
    if (i < n && text.at(i) == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text.at(i) == QLatin1Char('0')
               && (text.at(i + 1) == QLatin1Char('x') || text.at(i + 1) == QLatin1Char('X'))) {
        base = 16;
        i += 2;
    }
    // Catches an empty text, a lone sign, and a prefix without digits such as "$" or "0x".
    if (i >= n)
        return fail();
    qint64 value = 0;
    for (; i < n; ++i) {
        const int digit = DigitValue(text.at(i));
        if (digit < 0 || digit >= base)
            return fail();
        value = value * base + digit;
        // Testing after each digit keeps the 64-bit value from overflowing on long input. The
        // limit is one above the largest int, so that "-2147483648" can still pass; the check
        // after the sign is applied rejects the same number without a minus.
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return fail();
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return fail();
    return int(value);
}

// Fields are taken by position and the characters between them are not looked at: "01:02:03" gives
// 3600 + 120 + 3 = 3723. "1:02:03" fails, as its first field is "1:", and so does an empty text.
int TimeTextToSeconds(const QString& text)
{
    // A shorter text reads shorter fields, as copying past the end of a text does.
    return StrToInt(text.mid(0, 2)) * 3600 + StrToInt(text.mid(3, 2)) * 60 + StrToInt(text.mid(6, 2));
}

QString SecondsToTimeText(int seconds)
{
    if (seconds < 0)
        return QStringLiteral("00:00:00");
    // 3723 gives "01:02:03"; hours do not wrap at 24, so 90000 gives "25:00:00".
    return TwoDigits(seconds / 3600) + QLatin1Char(':') + TwoDigits((seconds % 3600) / 60) + QLatin1Char(':')
        + TwoDigits(seconds % 60);
}

QString MillisecondsToTimeText(qint64 milliseconds)
{
    if (milliseconds < 0)
        return QStringLiteral("00:00:00");
    // Whole seconds only: 59999 ms gives "00:00:59".
    const qint64 t = milliseconds / 1000;
    return TwoDigits(t / 3600) + QLatin1Char(':') + TwoDigits((t % 3600) / 60) + QLatin1Char(':') + TwoDigits(t % 60);
}

QString DateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

void WeekdayOfDateText(int& dayNo, const QString& dateText, QString& dayName)
{
    const QString text = TrimText(dateText);
    // The short date format day.month.year, with or without leading zeros.
    QDate date = QDate::fromString(text, QStringLiteral("d.M.yyyy"));
    // Each further format is tried only when the one before failed, so the system's own short
    // format decides last. The fixed formats read the same under every locale.
    if (!date.isValid())
        date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        date = QLocale::system().toDate(text, QLocale::ShortFormat);
    if (!date.isValid())
        throw ConvertError(QStringLiteral("'%1' geçerli bir tarih değil").arg(dateText));
    // Both results are written after the last check, so a failed call leaves the caller's
    // variables as they were.
    dayNo = date.dayOfWeek(); // 1 = Monday .. 7 = Sunday
    dayName = QString::fromUtf8(WeekdayNamesSundayFirst[dayNo % 7]);
}

void DayNameOfNumber(int number, QString& name)
{
    if (number >= 1 && number <= 7)
        name = QString::fromUtf8(WeekdayNamesByNumber[number - 1]);
}

int TodayWeekdayNo()
{
    int dayNo = 0;
    QString name;
    // DateText writes day.month.year, which the first format tried there reads, so the system
    // locale plays no part. The name is not needed and is dropped.
    WeekdayOfDateText(dayNo, DateText(Clock::Today()), name);
    return dayNo;
}

QString StorableLineText(const QString& text)
{
    return WithoutControlCharacters(text);
}

QString StorableCellText(const QString& text)
{
    QString s = StorableLineText(text);
    s.remove(RowCellEnd);
    return s;
}

// Comparing lengths is enough as long as the filter only removes characters.
bool IsStorableLineText(const QString& text)
{
    return StorableLineText(text).size() == text.size();
}

bool IsStorableCellText(const QString& text)
{
    // For "a§b" the filtered text has 2 characters against 3, so the answer is false.
    return StorableCellText(text).size() == text.size();
}

QString UnstorableNameText(const QString& path)
{
    // The path is shown in its filtered form, so a line break inside the name cannot break up the
    // message.
    return StorableLineText(path)
           + QStringLiteral("\r\rBu dosya adı kaydedilemez: bir dosya adında satır sonu gibi görünmeyen "
                            "karakterler ve § bulunamaz.");
}

QString UnstorableNameCaption()
{
    return QStringLiteral("Uyarı");
}
