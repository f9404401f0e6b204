#include "foundation/Procedureler.h"
#include "platform/Clock.h"
#include "platform/Errors.h"

#include <QDate>
#include <QLocale>

namespace {
// Trim as the toolkit does: blanks and control characters at both ends.
QString TrimBlanks(const QString& s)
{
    int start = 0, end = s.size();
    while (start < end && s.at(start).unicode() <= 0x20)
        ++start;
    while (end > start && s.at(end - 1).unicode() <= 0x20)
        --end;
    return s.mid(start, end - start);
}

const char16_t UpperFrom[] = u"içşıöğü";
const char16_t UpperTo[] = u"İÇŞIÖĞÜ";
const char16_t LowerFrom[] = u"ÇĞIİÖŞÜ";
const char16_t LowerTo[] = u"çğıiöşü";

QChar ToUpperTurkish(QChar c)
{
    for (int i = 0; UpperFrom[i]; ++i)
        if (c.unicode() == UpperFrom[i])
            return QChar(UpperTo[i]);
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return QChar(c.unicode() - 'a' + 'A');
    return c;
}

QChar ToLowerTurkish(QChar c)
{
    for (int i = 0; LowerFrom[i]; ++i)
        if (c.unicode() == LowerFrom[i])
            return QChar(LowerTo[i]);
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        return QChar(c.unicode() - 'A' + 'a');
    return c;
}

const char* const WeekdayNamesSundayFirst[] = {"Pazar", "Pazartesi", "salı", "Çarşamba",
                                               "Perşembe", "Cuma", "Cumartesi"};
const char* const WeekdayNamesByNumber[] = {"Pazartesi", "Salı", "Çarşamba", "Perşembe",
                                            "Cuma", "Cumartesi", "Pazar"};

QString TwoDigits(qint64 v)
{
    return v < 10 ? QStringLiteral("0") + QString::number(v) : QString::number(v);
}
} // namespace

QString TurkishCase(const QString& s, const QString& mode)
{
    QString text = TrimBlanks(s);
    const QChar letter = mode.isEmpty() ? QChar() : ToUpperTurkish(mode.at(0));
    if (letter == QLatin1Char('B')) {
        for (QChar& c : text)
            c = ToUpperTurkish(c);
    } else if (letter == QLatin1Char('K') || letter == QLatin1Char('I')) {
        for (QChar& c : text)
            c = ToLowerTurkish(c);
        if (letter == QLatin1Char('I') && !text.isEmpty())
            text[0] = ToUpperTurkish(text.at(0));
    }
    return text;
}

QString CapitalizeWords(const QString& s)
{
    const int n = TrimBlanks(s).size();
    if (n <= 3)
        return s;
    QString result = s;
    auto upper = [&result](int index) { // 0-based
        if (index < result.size())
            result[index] = ToUpperTurkish(result.at(index));
    };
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
    if (!field.isEmpty())
        fields << field;
    return fields;
}

void SplitPathName(const QString& path, QString& dir, QString& name)
{
    const int n = qMin(int(TrimBlanks(path).size()), int(path.size()));
    for (int i = n - 1; i >= 0; --i) {
        const QChar c = path.at(i);
        if (c == QLatin1Char('\\') || c == QLatin1Char('/')) {
            name = path.mid(i + 1, n - i - 1);
            dir = TrimBlanks(path.left(i + 1));
            return;
        }
    }
}

QString GetShortExtension(const QString& path)
{
    const QString p = TrimBlanks(path);
    if (p.size() < 4)
        return QString();
    for (int i = p.size() - 1; i >= p.size() - 5 && i >= 0; --i)
        if (p.at(i) == QLatin1Char('.'))
            return p.mid(i + 1);
    return QString();
}

int StrToInt(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

int TimeTextToSeconds(const QString& text)
{
    if (text.size() < 8)
        throw ConvertError(QStringLiteral("'%1' is not a valid time").arg(text));
    return StrToInt(text.mid(0, 2)) * 3600 + StrToInt(text.mid(3, 2)) * 60 + StrToInt(text.mid(6, 2));
}

QString SecondsToTimeText(int seconds)
{
    if (seconds < 0)
        return QStringLiteral("00:00:00");
    return TwoDigits(seconds / 3600) + QLatin1Char(':') + TwoDigits((seconds % 3600) / 60) + QLatin1Char(':')
        + TwoDigits(seconds % 60);
}

QString MillisecondsToTimeText(qint64 milliseconds)
{
    const qint64 t = milliseconds / 1000;
    return TwoDigits(t / 3600) + QLatin1Char(':') + TwoDigits((t % 3600) / 60) + QLatin1Char(':') + TwoDigits(t % 60);
}

QString DateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

void WeekdayOfDateText(int& dayNo, const QString& dateText, QString& dayName)
{
    const QString text = TrimBlanks(dateText);
    QDate date = QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
    if (!date.isValid())
        date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        date = QLocale::system().toDate(text, QLocale::ShortFormat);
    if (!date.isValid())
        throw ConvertError(QStringLiteral("'%1' is not a valid date").arg(dateText));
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
    WeekdayOfDateText(dayNo, DateText(Clock::Today()), name);
    return dayNo;
}
