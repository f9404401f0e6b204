/*
 * Turns the settings into numbered text lines and back, and parses times of day.
 * BuildSettingsLines walks the line numbers section by section through AddLines, which takes a
 * constant text from FixedLineText or else asks the section's lambda for the value.
 * ParseSettingsLines goes the other way, fetching lines by number through LineReader, whose
 * ConvertError ends the whole parse. Both sides derive line numbers from the same offsets, so a
 * line moved in one has to move in the other and in the fixed texts.
 */
#include "foundation/SettingsFile.h"
#include "foundation/Procedureler.h"
#include "platform/Controls.h"
#include "platform/Errors.h"

#include <map>

// ---- The line layout ------------------------------------------------------------------------

namespace {
// Keys are line numbers. An entry here wins over any value for that line, because AddLines asks
// for the fixed text first.
const std::map<int, const char*> HeaderAndFixedTexts = {
    {0, "0.  M E L O D İ   A Y A R LA R I  "},
    {1, "1. [ 3:OGRZİLİ, 4:OGRT, 5:CİKİS, 6: TOPLANMA 7: IST MAR, 8: SAYGI DUR, 9: ANDIMIZ, 10: ALARM, 11: OGR ANONSU ]"},
    {2, "2. [12: OGRT ANONSU, 13: KİTAP ANONSU, 14: BİL. KAP. SAATİ ]"},
    {6, "TOPLANMA ZİLİ VARDI. İPTAL EDİLDİ..."},
    {9, "ANDIMIZ VARDI. İPTAL EDİLDİ..."},
    {20, "20. <------ M E L O D İ L E R İ N  Ç A L M A  S Ü R E L E R İ ------>"},
    {21, "21.[ 23:OGRZİLİ, 24:OGRT, 25:CİKİS, 26: TOPLANMA 27: SAYGI DUR, 28: ANDIMIZ, 29: ALARM, 30: OGR ANONSU"},
    {22, "22.[ 31: OGRT ANONSU, 32: KİTAP ANONSU, 33: BİL. KAP. SAATİ"},
    {40, "40. <------ M E L O D İ L E R İ N   S E S   Ş İ D D E T L E R İ  ------>"},
    {41, "41.[ 43: OGRZİLİ, 44:OGRT, 45:CİKİS, 46: TOPLANMA 47: IST MAR, 48: SAYGI DUR, 49: ANDIMIZ, 50: ALARM, 51: OGR ANONSU"},
    {42, "42.[ 52: OGRT ANONSU, 53: KİTAP ANONSU, 54: BİL. KAP. SAATİ"},
    {60, "60. <------ M E L O D İ L E R İ N   O N A Y   K U T U L A R I  ------>"},
    {61, "61. [ 63:OGRZİLİ, 64:İST MAR, 65:OGRT ANONSU, 66: OGR ANONSU, 67: KİTAP OKU ANONSU, 68: BİL. KAPAT"},
    {62, "62. [ 69: BİL OTO KAPAT, 70: BİL. CUMARTESİ KAP., 71: BİL.PAZAR.KAP,72: KİTAP OKUMA SAATLERİ LİSTESİ"},
    {77, "77. G E N E L    A Y A R L A R"},
    {78, "78. ---------------------------------------------------------"},
    {79, "79. [ 80:ÇIKIŞ ZİLİNDEN KAÇ SANİYE SONRA MÜZİK YAYINI BAŞLAYACAK. 81:COM1 E DEĞER GÖNDER ]"},
    {83, "83.[ 84: MÜZİK ÇALINACAK TENEFFÜS LİSTESİ ]"},
    {88, "88.G E N E L  A Y A R L A R  O N A Y  K U T U L A R I:"},
    {89, "89.[91:ZGOREV DEV DIŞI, 92 ZİL DEV DIŞI, 93: OTO.ÇALIŞ 94:TENFF.MÜZİK CAL, 95:SESSİZ]"},
    {90, "90.[96-LPT_KONT, 97:SES SİFİLRLA, 98:COM1_KONT, 99:COM2_KONT, 100:ZİL BİLDİRİMLERİ]"},
    {104, "104.[ Z A M A N L A N M I Ş   G Ö R E V L E R   L İ S T E S İ ]"},
    {105, "105.[ 106-156 KADAR ZAMANLANMIŞ GÖREVLER LİSTESİ ]"},
    {160, "160.[ 161: ÖĞTRENCİ ÖĞTR ZİLİNDEN NR KADAR ÖNCE CAL. ]"},
    {162, "162. Z A M A N    T A B L OS U "},
    {163, "163. [ 164-170 ZAMAN TABLOSU. PAZARTESİ,SALI,ÇARŞAMBA... ]"},
    {176, "176. M Ü Z İ K   L İ S T E S İ   A Y A R L A R I  Y Ü K L E N İ Y O R "},
    {177, "177. [ 178 MÜZİK SES SEVİYESİ, 179: MÜZİĞİ SIRALI ÇAL, 180: MÜZİĞİ KARIŞIK ÇAL ]"},
    {186, "186. M Ü Z İ K   L İ S T E S İ "},
};

const QChar Sep(0x00A7);    // "§"

// The line of each bell kind's path; its play time is 20 lines and its volume 40 lines on.
const int MelodyFileLine[BellKinds] = {3, 4, 5, 7, 8, 10, 11, 12, 13};

// Lines that carry no setting but are written all the same, since dropping one would shift every
// line after it.
bool IsFillerLine(int n)
{
    return (n >= 15 && n <= 19) || (n >= 34 && n <= 39) || (n >= 54 && n <= 59)
        || (n >= 73 && n <= 76) || (n >= 85 && n <= 87) || n == 103
        || (n >= 157 && n <= 159) || (n >= 171 && n <= 175) || (n >= 181 && n <= 185);
}

// The text of a header, filler or fixed line; a null text for a value line.
QString FixedLineText(int n)
{
    const auto it = HeaderAndFixedTexts.find(n);
    if (it != HeaderAndFixedTexts.end())
        return QString::fromUtf8(it->second);
    if (n == 26 || n == 29 || n == 46 || n == 49)
        return QStringLiteral("10");
    if (IsFillerLine(n))
        return QString::number(n) + (n >= 157 && n <= 159 ? QStringLiteral(".SATIR") : QStringLiteral("."));
    // Null, not merely empty: AddLines tells a value line from a fixed one by isNull().
    return QString();
}

QString YesNo(bool on)
{
    return on ? QStringLiteral("E") : QStringLiteral("H");
}

// Writes exactly count cells, each followed by the separator, the last one included. Missing cells
// come out empty and surplus ones are dropped: "a" and "b" with a count of 4 give "a§b§§§".
QString Row(const QStringList& cells, int count)
{
    QString s;
    for (int i = 0; i < count; ++i) {
        if (i < cells.size())
            s += cells.at(i);
        s += Sep;
    }
    return s;
}

// An entry without a value is written as "H", so after a save and a load it is unticked and no
// longer "unchanged".
QString FlagRow(const std::vector<FlagEntry>& flags)
{
    QString s;
    for (const FlagEntry& f : flags) {
        s += YesNo(f.value_or(false));
        s += Sep;
    }
    return s;
}

// Appends lines first..last: the fixed texts, and value(n) for the value lines.
template <typename F>
void AddLines(QStringList& out, int first, int last, F value)
{
    for (int n = first; n <= last; ++n) {
        const QString fixed = FixedLineText(n);
        out << (fixed.isNull() ? value(n) : fixed);
    }
}

// Reads lines by number, the way the reader takes them: a line the file does not have
// fails the load.
class LineReader {
public:
    explicit LineReader(const QStringList& l) : lines(l) {}
    const QString& text(int n) const
    {
        // List access by at() does not raise on a bad index, so the range is tested first and a
        // short file ends in ConvertError.
        if (n < 0 || n >= lines.size())
            throw ConvertError(QStringLiteral("Liste sırası sınırların dışında (%1)").arg(n));
        return lines.at(n);
    }
    // Just a capital "E" means yes; other text reads as no and does not fail the load.
    bool yes(int n) const { return text(n) == QLatin1String("E"); }
    int number(int n) const { return StrToInt(text(n)); }
    // A spin edit's number: a whole number, however large (the window brings it into the
    // spin's range); a text that is no number fails the load.
    int spinNumber(int n) const
    {
        const auto v = SpinEdit::ReadValue(text(n), 0, 0);
        if (!v)
            throw ConvertError(QStringLiteral("'%1' geçerli bir tam sayı değil").arg(text(n)));
        return *v;
    }
    // A flag list of `items` entries: extra entries are passed over unless they are "E"
    // or "H", which fail the load.
    std::vector<FlagEntry> flags(int n, int items) const
    {
        // The result has at most `items` entries and may have fewer when the line is short. With
        // 14 items, "X" in third place gives an entry without a value, an empty 15th entry is
        // ignored, and "E" as the 15th throws.
        std::vector<FlagEntry> result;
        const QStringList entries = SplitByChar(text(n), Sep);
        for (int i = 0; i < entries.size(); ++i) {
            const QString& e = entries.at(i);
            const bool known = e == QLatin1String("E") || e == QLatin1String("H");
            if (i >= items) {
                if (known)
                    throw ConvertError(QStringLiteral("Liste sırası sınırların dışında (%1)").arg(i));
                continue;
            }
            result.push_back(known ? FlagEntry(e == QLatin1String("E")) : FlagEntry());
        }
        return result;
    }
    QStringList fields(int n) const { return SplitByChar(text(n), Sep); }
    int count() const { return lines.size(); }
private:
    // A reference, not a copy: the list has to outlive the reader.
    const QStringList& lines;
};
} // namespace

QStringList BuildSettingsLines(const SettingsValues& v)
{
    QStringList out;
    if (const auto& m = v.melody) {
        AddLines(out, 0, 19, [&](int n) {
            if (n == 14)
                return m->shutdownTimeText;
            for (int k = 0; k < BellKinds; ++k)
                if (MelodyFileLine[k] == n)
                    return m->melodyFile[k];
            return QString();
        });
        AddLines(out, 20, 76, [&](int n) {
            for (int k = 0; k < BellKinds; ++k) {
                if (MelodyFileLine[k] + 20 == n)
                    return m->durationText[k];
                if (MelodyFileLine[k] + 40 == n)
                    return QString::number(m->volume[k]);
            }
            if (n >= 63 && n <= 71)
                return YesNo(m->boxes[n - 63]);
            if (n == 72)
                return FlagRow(m->readingHours);
            // A line number that is neither fixed nor handled above would come out empty, yet
            // still keep its place in the count.
            return QString();
        });
    }
    if (const auto& g = v.general) {
        AddLines(out, 77, 159, [&](int n) {
            if (n == 80)
                return QString::number(g->musicDelayMs);
            if (n == 81)
                return g->com1Digit;
            if (n == 82)
                return YesNo(g->infoScreen);
            if (n == 84)
                return FlagRow(g->breaks);
            if (n >= 91 && n <= 101)
                return YesNo(g->boxes[n - 91]);
            if (n == 102)
                return g->usbPortName;
            if (n >= 106 && n <= 156)
                return Row(g->taskRows[n - 105], TaskCells);
            return QString();
        });
    }
    if (const auto& t = v.timetable) {
        AddLines(out, 160, 175, [&](int n) {
            if (n == 161)
                return t->leadText;
            if (n >= 164 && n <= 170)
                return Row(t->days[n - 163], TimetableCells);
            return QString();
        });
    }
    if (const auto& mu = v.music) {
        AddLines(out, 176, 186, [&](int n) {
            if (n == 178)
                return QString::number(mu->volume);
            if (n == 179)
                return YesNo(mu->sequential);
            if (n == 180)
                return YesNo(mu->shuffled);
            return QString();
        });
        if (mu->paths)
            out << *mu->paths;
    }
    return out;
}

SettingsValues ParseSettingsLines(const QStringList& lines, const SettingsSections& sections)
{
    // In the reader's order, so that the first failure is the one the reader would meet.
    const LineReader in(lines);
    SettingsValues v;
    if (sections.melody) {
        MelodySection m;
        for (int k = 0; k < BellKinds; ++k)
            m.melodyFile[k] = in.text(MelodyFileLine[k]);
        m.shutdownTimeText = in.text(14);
        // Kept as the text of the parsed number, not as the line's own text.
        for (int k = 0; k < BellKinds; ++k)
            m.durationText[k] = QString::number(in.spinNumber(MelodyFileLine[k] + 20));
        for (int k = 0; k < BellKinds; ++k)
            m.volume[k] = in.number(MelodyFileLine[k] + 40);
        for (int i = 0; i < 9; ++i)
            m.boxes[i] = in.yes(63 + i);
        m.readingHours = in.flags(72, ReadingHourItems);
        v.melody = m;
    }
    if (sections.general) {
        GeneralSection g;
        g.musicDelayMs = in.spinNumber(80);
        g.com1Digit = QString::number(in.spinNumber(81));
        g.infoScreen = in.yes(82);
        g.breaks = in.flags(84, BreakMusicItems);
        for (int i = 0; i < 11; ++i)
            g.boxes[i] = in.yes(91 + i);
        g.usbPortName = in.text(102);
        for (int r = 1; r <= TaskRows; ++r)
            g.taskRows[r] = in.fields(105 + r);
        v.general = g;
    }
    if (sections.timetable) {
        TimetableSection t;
        t.leadText = in.text(161);
        // The same line is taken twice: leadText keeps it as it stands, while this call makes a
        // text that is no number fail the load.
        t.leadSec = in.spinNumber(161);
        for (int d = 1; d <= TimetableDays; ++d)
            t.days[d] = in.fields(163 + d);
        v.timetable = t;
    }
    if (sections.music) {
        MusicSection mu;
        mu.volume = in.number(178);
        mu.sequential = in.yes(179);
        mu.shuffled = in.yes(180);
        if (in.count() > 186)
            mu.paths = lines.mid(SettingsFixedLines);
        v.music = mu;
    }
    return v;
}

// The default SettingsSections asks for all four sections. The parsed values are dropped, as only
// the exception matters.
void CheckSettingsFileText(const TextFileContent& content)
{
    ParseSettingsLines(content.lines, SettingsSections());
}

// "8:05" gives (8 * 3600 + 5 * 60) * 1000 = 29100000; seconds left out count as 0. The largest
// result, for "23:59:59", is 86399000 and fits an int. "24:00" and "8" are refused.
std::optional<int> ParseTimeOfDay(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;
    int values[3] = {0, 0, 0};
    const int limits[3] = {23, 59, 59};
    for (int i = 0; i < parts.size(); ++i) {
        const QString& p = parts.at(i);
        if (p.isEmpty() || p.size() > 2)
            return std::nullopt;
        // Digits are checked one by one because toInt() would also take a sign, as in "+5".
        for (QChar c : p)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        values[i] = p.toInt();
        if (values[i] > limits[i])
            return std::nullopt;
    }
    return (values[0] * 3600 + values[1] * 60 + values[2]) * 1000;
}
