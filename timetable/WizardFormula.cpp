/*
 * Turns a formula such as "08:00+40+10+40" into lesson times and list lines, and supplies the
 * wizard's readiness check, history, ready-made formulas and demo steps. The functions keep no
 * state between calls and hand back new values. WizardFormulaReady looks only at the shape of the
 * text; numbers are converted in BuildWizardTimeList, which expects a closing "+" and reports bad
 * input in its result.
 */
#include "timetable/WizardFormula.h"
#include "foundation/Procedureler.h"
#include "platform/Errors.h"

namespace {
constexpr qint64 SecondsPerDay = 24 * 3600;
}

QString WizardLessonLine(int n, const QString& start, const QString& end, const QString& breakPart)
{
    QString line = QStringLiteral(" Ders") + QString::number(n) + QLatin1Char(',');
    if (n <= 9)
        line += QLatin1Char(' ');   // keeps " Gir.: [ " in one column
    line += QStringLiteral(" Gir.: [ ") + start + QStringLiteral(" ] - Çık.: [ ") + end + QStringLiteral(" ] -  ");
    if (!breakPart.isEmpty())
        line += breakPart + QStringLiteral(" dk. Ara");
    return line;
}

WizardTimeList BuildWizardTimeList(const QString& formula)
{
    // "08:00+40+10+40+" gives 08:00-08:40 and 08:50-09:30: odd parts are lessons, even parts
    // breaks.
    WizardTimeList r;
    QStringList parts = formula.split(QLatin1Char('+'));
    // With a closing "+" this drops an empty string; without one the last length would be lost.
    parts.removeLast();             // the text after the last "+"
    try {
        qint64 t = TimeTextToSeconds(parts.value(0) + QStringLiteral(":00"));
        int n = 0;
        for (int i = 1; i < parts.size(); ++i) {
            const qint64 s = t;
            const int minutes = StrToInt(parts.at(i));
            if (minutes < 0)   // a lesson would end before it starts
                throw ConvertError(QStringLiteral("'%1' is not a valid length").arg(parts.at(i)));
            // Widened before multiplying, so a huge length cannot overflow int.
            t = s + qint64(minutes) * 60;
            if (i % 2 == 0)
                continue;           // a break only moves the time on
            // Tested before n grows, so n stays within 41. Breaks skip this test, hence the check
            // of s: a break may have passed midnight. 23:30 with 29 minutes is kept, with 30 it
            // stops.
            if (s >= SecondsPerDay || t >= SecondsPerDay || n == WizardLessonLimit) {
                r.stop = WizardTimeList::TimeLimit;
                return r;
            }
            ++n;
            const QString start = SecondsToTimeText(int(s)).left(5);
            const QString end = SecondsToTimeText(int(t)).left(5);
            r.times[n] = start + QLatin1Char('-') + end;
            // The break goes in as raw text; if it is no number, the next pass stops with BadInput
            // and this line stays. After the last lesson value() yields an empty string, so no
            // break is shown.
            r.lines << WizardLessonLine(n, start, end, parts.value(i + 1));
        }
    } catch (const ConvertError& e) {
        r.stop = WizardTimeList::BadInput;
        r.error = e.message();
    }
    return r;
}

bool WizardFormulaReady(const QString& trimmed)
{
    // "08:00" is too short and "8:00+40" has its "+" at index 4, so both are refused; "08:00+4"
    // passes.
    if (trimmed.size() <= 5 || trimmed.endsWith(QLatin1Char('+')))
        return false;
    const int plus = trimmed.indexOf(QLatin1Char('+'));
    return plus < 0 || plus >= 5;
}

QStringList WizardHistoryAfterTransfer(const QStringList& items, const QString& formula)
{
    QStringList result = items;
    const QString key = TurkishCase(formula, QStringLiteral("B"));
    bool present = false;
    // Both sides go through the same case conversion. A formula already present keeps its place
    // instead of moving to the front.
    for (const QString& item : items)
        present = present || TurkishCase(item, QStringLiteral("B")) == key;
    // An empty formula is not remembered: it would only add an empty line to the list.
    if (!present && !formula.isEmpty())
        result.prepend(formula);
    while (result.size() > 10)
        result.removeLast();
    return result;
}

QStringList WizardBuiltInFormulas()
{
    // None ends with "+", so each needs one appended before BuildWizardTimeList.
    return {QStringLiteral("08:00+40+10+40+15+40+10+40+10+40+10+40"),
            QStringLiteral("08:30+40+10+40+15+40+10+40+10+40+10+40"),
            QStringLiteral("08:00+40+10+40+15+40+10+40+10+40+60+40+10+40+15+40+10+40")};
}

WizardDemoStep WizardDemo(int step)
{
    // The sample formula: eight lessons of 40 minutes from 08:00 with a lunch break.
    static const char* const parts[16][2] = {
        {"08:00", "1.Dersin başlangıç 08:00"},
        {"+40", "1.Dersin süresi=40 dakika"},
        {"+10", "1.Teneffüs süresi=10 dakika"},
        {"+40", "2.Dersin süresi=40 dakika"},
        {"+15", "2.Teneffüs süresi=15 dakika"},
        {"+40", "3.Dersin süresi=40 dakika"},
        {"+10", "3.Teneffüs süresi=10 dakika"},
        {"+40", "4.Dersin süresi=40 dakika"},
        {"+10", "4.Teneffüs süresi=10 dakika"},
        {"+40", "5.Dersin süresi=40 dakika"},
        {"+55", "Öğle arası 55 dakika. teneffüs gibi düşünülebilir."},
        {"+40", "6.Dersin süresi=40 dakika"},
        {"+10", "6.Teneffüs süresi=10 dakika"},
        {"+40", "7.Dersin süresi=40 dakika"},
        {"+10", "7.Teneffüs süresi=10 dakika"},
        {"+40", "8.Dersin süresi=40 dakika"},
    };
    WizardDemoStep d;
    // Steps 0 to 15 together build a formula ending at 15:20, again without the closing "+".
    if (step >= 0 && step < 16) {
        d.formula = QString::fromUtf8(parts[step][0]);
        d.notes << QString::fromUtf8(parts[step][1]);
        d.clearDays = step == 0;
        return d;
    }
    switch (step) {
    case 16: d.notes << QStringLiteral("Günleri seçiyoruz."); d.days << 1; break;
    case 17: d.notes << QStringLiteral("Günleri Seçiyoruz.."); d.days << 2; break;
    case 18:
        d.notes << QStringLiteral("Günleri Seçiyoruz...") << QStringLiteral("Günleri Seçiyoruz....");
        d.days << 3 << 4;
        break;
    case 19:
        d.notes << QStringLiteral("Aktar butonuna tıklayarak zaman listesini zaman tablosuna aktarabiliriz.");
        d.days << 5;
        break;
    // Steps outside 0 to 19 return an empty step.
    default: break;
    }
    return d;
}
