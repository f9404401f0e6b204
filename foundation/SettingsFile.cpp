#include "foundation/SettingsFile.h"
#include "foundation/ProgramStartup.h"
#include "foundation/ProgramState.h"
#include "foundation/Procedureler.h"
#include "music/UMuzik_List.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "scheduler/AnaPencere.h"
#include "settings/UGenelAyarlar.h"
#include "sound/UMelodiler.h"
#include "sound/port.h"
#include "timetable/LessonTiming.h"
#include "timetable/Timetable.h"
#include "timetable/UZtablosu.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <map>

// ---- Windows-1254 ---------------------------------------------------------------------------

namespace {
// Bytes 0x80..0x9F; 0 marks the unassigned bytes, which map to the control character of
// the same value both ways.
const char16_t Cp1254High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0, 0x0178,
};

char16_t Cp1254ToUnicode(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F)
        return Cp1254High[b - 0x80] ? Cp1254High[b - 0x80] : char16_t(b);
    switch (b) {
    case 0xD0: return 0x011E;   // Ğ
    case 0xDD: return 0x0130;   // İ
    case 0xDE: return 0x015E;   // Ş
    case 0xF0: return 0x011F;   // ğ
    case 0xFD: return 0x0131;   // ı
    case 0xFE: return 0x015F;   // ş
    default: return char16_t(b);
    }
}

// The byte of a character, or -1 when Windows-1254 has none.
int UnicodeToCp1254(char16_t c)
{
    static const std::map<char16_t, unsigned char> table = [] {
        std::map<char16_t, unsigned char> t;
        for (int b = 0; b < 256; ++b)
            t[Cp1254ToUnicode(static_cast<unsigned char>(b))] = static_cast<unsigned char>(b);
        return t;
    }();
    if (c < 0x80)
        return c;
    const auto it = table.find(c);
    return it == table.end() ? -1 : it->second;
}
} // namespace

QString FromWindows1254(const QByteArray& bytes)
{
    QString s;
    s.reserve(bytes.size());
    for (char b : bytes)
        s.append(QChar(Cp1254ToUnicode(static_cast<unsigned char>(b))));
    return s;
}

bool FitsWindows1254(const QString& text)
{
    for (QChar c : text)
        if (UnicodeToCp1254(c.unicode()) < 0)
            return false;
    return true;
}

QByteArray ToWindows1254(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const int b = UnicodeToCp1254(c.unicode());
        bytes.append(b < 0 ? '?' : char(b));
    }
    return bytes;
}

TextFileContent DecodeTextFile(const QByteArray& bytes)
{
    TextFileContent content;
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        content.encoding = TextEncoding::Utf8Bom;
        text = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        content.encoding = TextEncoding::Utf16LE;
        QStringDecoder decode(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
        text = decode(bytes.mid(2));
    } else if (bytes.startsWith("\xFE\xFF")) {
        content.encoding = TextEncoding::Utf16BE;
        QStringDecoder decode(QStringConverter::Utf16BE, QStringConverter::Flag::Stateless);
        text = decode(bytes.mid(2));
    } else {
        text = FromWindows1254(bytes);
    }
    QString line;
    bool pending = false;   // a line has begun since the last line end
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            content.lines << line;
            line.clear();
            pending = false;
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            line += c;
            pending = true;
        }
    }
    if (pending)
        content.lines << line;
    return content;
}

QByteArray EncodeTextFile(const QStringList& lines, TextEncoding encoding)
{
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    if (encoding == TextEncoding::Ansi && !FitsWindows1254(text))
        encoding = TextEncoding::Utf8Bom;
    switch (encoding) {
    case TextEncoding::Ansi:
        return ToWindows1254(text);
    case TextEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Utf16LE: {
        QStringEncoder encode(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
        return QByteArray("\xFF\xFE") + QByteArray(encode(text));
    }
    case TextEncoding::Utf16BE: {
        QStringEncoder encode(QStringConverter::Utf16BE, QStringConverter::Flag::Stateless);
        return QByteArray("\xFE\xFF") + QByteArray(encode(text));
    }
    }
    return QByteArray();
}

// ---- The line layout ------------------------------------------------------------------------

namespace {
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
    return QString();
}

QString YesNo(bool on)
{
    return on ? QStringLiteral("E") : QStringLiteral("H");
}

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
        if (n < 0 || n >= lines.size())
            throw ConvertError(QStringLiteral("List index out of bounds (%1)").arg(n));
        return lines.at(n);
    }
    bool yes(int n) const { return text(n) == QLatin1String("E"); }
    int number(int n) const { return StrToInt(text(n)); }
    // A flag list of `items` entries: extra entries are passed over unless they are "E"
    // or "H", which fail the load.
    std::vector<FlagEntry> flags(int n, int items) const
    {
        std::vector<FlagEntry> result;
        const QStringList entries = SplitByChar(text(n), Sep);
        for (int i = 0; i < entries.size(); ++i) {
            const QString& e = entries.at(i);
            const bool known = e == QLatin1String("E") || e == QLatin1String("H");
            if (i >= items) {
                if (known)
                    throw ConvertError(QStringLiteral("List index out of bounds (%1)").arg(i));
                continue;
            }
            result.push_back(known ? FlagEntry(e == QLatin1String("E")) : FlagEntry());
        }
        return result;
    }
    QStringList fields(int n) const { return SplitByChar(text(n), Sep); }
    int count() const { return lines.size(); }
private:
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
        for (int k = 0; k < BellKinds; ++k)
            m.durationText[k] = in.text(MelodyFileLine[k] + 20);
        for (int k = 0; k < BellKinds; ++k)
            m.volume[k] = in.number(MelodyFileLine[k] + 40);
        for (int i = 0; i < 9; ++i)
            m.boxes[i] = in.yes(63 + i);
        m.readingHours = in.flags(72, ReadingHourItems);
        v.melody = m;
    }
    if (sections.general) {
        GeneralSection g;
        g.musicDelayMs = in.number(80);
        g.com1Digit = in.text(81);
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
        t.leadSec = in.number(161);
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
        for (QChar c : p)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        values[i] = p.toInt();
        if (values[i] > limits[i])
            return std::nullopt;
    }
    return (values[0] * 3600 + values[1] * 60 + values[2]) * 1000;
}

// ---- Saving and loading -------------------------------------------------------------------

void ReplaceFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw FileError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString()));
}


namespace {
TextEncoding bufferEncoding = TextEncoding::Ansi;

QString SettingsFileName()
{
    return ProgramFile(QStringLiteral("Ayarlar.vmq"));
}

std::array<Edit*, BellKinds> MelodyEdits(Tfrm_melodiler* w)
{
    return {w->txt_ogr_zili, w->txt_ogrt_zili, w->txt_cikis_zili, w->txt_ist_marsi, w->txt_saygi_durusu,
            w->txt_alarm_sesi, w->txt_Ogr_anonsu, w->txt_Ogrt_anonsu, w->txt_kitap_anonsu};
}

std::array<SpinEdit*, BellKinds> MelodySpins(Tfrm_melodiler* w)
{
    return {w->SE100, w->SE200, w->SE300, w->SE500, w->SE600, w->SE800, w->SE900, w->SE1000, w->SE1100};
}

std::array<TrackBar*, BellKinds> MelodyBars(Tfrm_melodiler* w)
{
    return {w->T100, w->T200, w->T300, w->T500, w->T600, w->T800, w->T900, w->T1000, w->T1100};
}

std::array<CheckBox*, 9> MelodyBoxes(Tfrm_melodiler* w)
{
    return {w->chk_ogr_zili_cal, w->chk_ist_marsi_cal, w->chk_ogrt_anons, w->chk_ogr_anons, w->chk_ktp_anons,
            w->chk_Bil_kapat, w->chk_otomatik_kapat, w->chk_cumartesi, w->chk_pazar};
}

std::array<CheckBox*, 11> GeneralBoxes(Tfrm_ayarlar* w)
{
    return {w->chk_Zgorev_devre_disi, w->chk_devre_disi, w->chk_oto_calis, w->chk_TeMuzikCal, w->chk_sessiz,
            w->chk_LPT1, w->chk_ses_sifirla, w->chk_Com1, w->chk_Com2, w->chk_zil_bildirimi, w->chk_usb_port};
}

std::vector<FlagEntry> ListFlags(const CheckListBox* list)
{
    std::vector<FlagEntry> flags;
    for (int i = 0; i < list->Count(); ++i)
        flags.push_back(list->Checked(i));
    return flags;
}

void ApplyFlags(CheckListBox* list, const std::vector<FlagEntry>& flags)
{
    for (int i = 0; i < int(flags.size()) && i < list->Count(); ++i)
        if (flags[i])
            list->setChecked(i, *flags[i]);
}

void ApplyRow(StringGrid* grid, int row, const QStringList& fields)
{
    for (int i = 0; i < fields.size(); ++i)
        grid->setCell(i + 1, row, fields.at(i));
}

void RefreshTaskTable(const StringGrid* grid)
{
    for (int r = 1; r <= 50; ++r)
        for (int c = 1; c <= 6; ++c)
            TaskTable[r][c] = grid->Cell(c, r);
}

void SetMusicDelay(int ms)
{
    if (frm_ana)
        frm_ana->MuzikGecikmesi->setInterval(ms);
    MusicDelayInterval = frm_ana ? frm_ana->MuzikGecikmesi->Interval() : ms;
}

void ApplyMelodySection(Tfrm_melodiler* w, const MelodySection& m)
{
    const auto edits = MelodyEdits(w);
    for (int k = 0; k < BellKinds; ++k)
        edits[k]->setText(m.melodyFile[k]);
    w->txt_BKSaati->setText(m.shutdownTimeText);
    ShutdownTime = ParseTimeOfDay(m.shutdownTimeText).value_or(MsecsPerDay);
    const auto spins = MelodySpins(w);
    for (int k = 0; k < BellKinds; ++k)
        spins[k]->setText(m.durationText[k]);
    const auto bars = MelodyBars(w);
    for (int k = 0; k < BellKinds; ++k)
        bars[k]->setPosition(m.volume[k]);
    const auto boxes = MelodyBoxes(w);
    for (int i = 0; i < 9; ++i)
        boxes[i]->setChecked(m.boxes[i]);
    ApplyFlags(w->okuma_saati, m.readingHours);
    w->UpdateMelodyControlStates();
}

void ApplyGeneralSection(Tfrm_ayarlar* w, const GeneralSection& g)
{
    w->txt_MGecikme->setValue(g.musicDelayMs / 1000);
    MusicDelayText = MillisecondsToTimeText(g.musicDelayMs);
    w->txt_com1_deger_gonder->setText(g.com1Digit);
    w->chk_bilgi_ekrani->setChecked(g.infoScreen);
    ApplyFlags(w->Muzik_cal_tenf_list, g.breaks);
    const auto& b = g.boxes;
    w->chk_Zgorev_devre_disi->setChecked(b[0]);
    w->z_Timer1->setEnabled(true);
    BeepWhenBellOff = false;
    w->chk_devre_disi->setChecked(b[1]);
    if (b[1])
        BeepWhenBellOff = true;
    w->chk_oto_calis->setChecked(b[2]);
    w->chk_TeMuzikCal->setChecked(b[3]);
    w->chk_sessiz->setChecked(b[4]);
    w->chk_LPT1->setChecked(b[5]);
    if (!b[5])
        Out32(0x378, 0);
    w->chk_ses_sifirla->setChecked(b[6]);
    w->chk_Com1->setChecked(b[7]);
    if (b[7])
        ReleaseComPowerPort();
    w->chk_Com2->setChecked(b[8]);
    if (b[8])
        ReleaseComPowerPort();
    w->chk_zil_bildirimi->setChecked(b[9]);
    w->chk_usb_port->setChecked(b[10]);
    if (!b[10])
        w->cbx_usb_port->setEnabled(false);
    for (int i = 0; i < w->cbx_usb_port->count(); ++i) {
        if (w->cbx_usb_port->itemText(i).compare(g.usbPortName, Qt::CaseInsensitive) == 0) {
            const bool blocked = w->cbx_usb_port->blockSignals(true);
            w->cbx_usb_port->setCurrentIndex(i);
            w->cbx_usb_port->blockSignals(blocked);
            break;
        }
    }
    for (int r = 1; r <= TaskRows; ++r)
        ApplyRow(w->ZGorevler, r, g.taskRows[r]);
    RefreshTaskTable(w->ZGorevler);
    SetMusicDelay(w->txt_MGecikme->Value() * 1000);
    w->ApplyGeneralOptions();
}

void ApplyTimetableSection(Tfrm_ztablo* w, const TimetableSection& t)
{
    w->txt_ogr_zili_cal_suresi->setText(t.leadText);
    StudentBellLeadMs = t.leadSec * 1000;
    for (int d = 1; d <= TimetableDays; ++d)
        ApplyRow(w->ZamanTablosu, d, t.days[d]);
    LoadTodayLessonRows();
}

void ApplyMusicSection(Tfrm_muzik_list* w, const MusicSection& mu)
{
    w->tb_muzik_sesi->setPosition(mu.volume);
    w->rb_sirali->setChecked(mu.sequential);
    w->rb_karisik->setChecked(mu.shuffled);
    if (mu.paths)
        w->ReplaceMusicList(*mu.paths);
    w->SavePlayOrder();
}
} // namespace

TextEncoding SettingsBufferEncoding()
{
    return bufferEncoding;
}

void SaveSettings()
{
    // The text is built privately and replaces the buffer only when complete, so a save
    // started while another one is under way can never append to its half-built text.
    SettingsValues v;
    if (auto* w = frm_melodiler) {
        MelodySection m;
        const auto edits = MelodyEdits(w);
        for (int k = 0; k < BellKinds; ++k)
            m.melodyFile[k] = edits[k]->text();
        m.shutdownTimeText = w->txt_BKSaati->text();
        const QString shutdown = m.shutdownTimeText.trimmed();
        if (shutdown.isEmpty()) {
            ShutdownTime = MsecsPerDay;     // no timed shutdown
        } else if (const auto t = ParseTimeOfDay(shutdown + QStringLiteral(":00"))) {
            ShutdownTime = *t;
        } else {
            Dialogs::MessageBoxNoWait(
                QStringLiteral("Bilgisayarın kapanış saati yanlış girilmiş. Lütfen kapanış saatini "
                               "[saat:dakika] formatında giriniz?\r   Örn: 12:30 veya 08:10 gibi"),
                QStringLiteral("Hata..."), Dialogs::Warning);
        }
        const auto spins = MelodySpins(w);
        const auto bars = MelodyBars(w);
        for (int k = 0; k < BellKinds; ++k) {
            m.durationText[k] = spins[k]->Text();
            m.volume[k] = bars[k]->Position();
        }
        const auto boxes = MelodyBoxes(w);
        for (int i = 0; i < 9; ++i)
            m.boxes[i] = boxes[i]->isChecked();
        m.readingHours = ListFlags(w->okuma_saati);
        v.melody = m;
    }
    if (auto* w = frm_ayarlar) {
        GeneralSection g;
        g.musicDelayMs = w->txt_MGecikme->Value() * 1000;
        g.com1Digit = w->txt_com1_deger_gonder->Text();
        g.infoScreen = w->chk_bilgi_ekrani->isChecked();
        g.breaks = ListFlags(w->Muzik_cal_tenf_list);
        const auto boxes = GeneralBoxes(w);
        for (int i = 0; i < 11; ++i)
            g.boxes[i] = boxes[i]->isChecked();
        g.usbPortName = w->cbx_usb_port->Text();
        for (int r = 1; r <= TaskRows; ++r)
            for (int c = 1; c <= TaskCells; ++c)
                g.taskRows[r] << w->ZGorevler->Cell(c, r);
        RefreshTaskTable(w->ZGorevler);
        SetMusicDelay(w->txt_MGecikme->Value() * 1000);
        v.general = g;
    }
    if (auto* w = frm_ztablo) {
        TimetableSection t;
        t.leadText = w->txt_ogr_zili_cal_suresi->Text();
        StudentBellLeadMs = StrToInt(t.leadText) * 1000;    // not a number: the save fails here
        for (int d = 1; d <= TimetableDays; ++d)
            for (int c = 1; c <= TimetableCells; ++c)
                t.days[d] << w->ZamanTablosu->Cell(c, d);
        v.timetable = t;
    }
    if (auto* w = frm_muzik_list) {
        MusicSection mu;
        mu.volume = w->tb_muzik_sesi->Position();
        mu.sequential = w->rb_sirali->isChecked();
        mu.shuffled = w->rb_karisik->isChecked();
        mu.paths = w->ListBox2->Items();
        v.music = mu;
    }
    const QStringList lines = BuildSettingsLines(v);
    if (frm_ana)
        frm_ana->ayar_list->setItems(lines);
    if (lines.size() > 175)
        ReplaceFile(SettingsFileName(), EncodeTextFile(lines, bufferEncoding));
    const int breakNo = ShowBreakNumber();
    DrawPeriodStrip(DersNoGöster(), breakNo, 20);
}

void LoadSettings(const QString& fileName)
{
    const QString path = fileName.isEmpty() ? SettingsFileName() : fileName;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    file.close();
    const TextFileContent content = DecodeTextFile(bytes);

    // The whole file is checked before anything is applied: a file that would fail half-way
    // leaves every window, and the buffer, as it was.
    SettingsSections present;
    present.melody = frm_melodiler != nullptr;
    present.general = frm_ayarlar != nullptr;
    present.timetable = frm_ztablo != nullptr;
    present.music = frm_muzik_list != nullptr;
    const SettingsValues v = ParseSettingsLines(content.lines, present);

    if (frm_ana) {
        frm_ana->ayar_list->setItems(content.lines);
        bufferEncoding = content.encoding;
    }
    if (v.melody && frm_melodiler)
        ApplyMelodySection(frm_melodiler, *v.melody);
    if (v.general && frm_ayarlar)
        ApplyGeneralSection(frm_ayarlar, *v.general);
    if (v.timetable && frm_ztablo)
        ApplyTimetableSection(frm_ztablo, *v.timetable);
    if (v.music && frm_muzik_list)
        ApplyMusicSection(frm_muzik_list, *v.music);
}
