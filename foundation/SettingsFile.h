#pragma once
// The settings file "Ayarlar.vmq": every setting of the program, one value a line, a line
// known by its position alone. The layout is plain code over values (SettingsValues <->
// lines); SaveSettings and LoadSettings move those values to and from the windows' controls
// (they know every window, so they are defined with the start-up, above the windows).
#include "foundation/TextFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// ---- The line layout ---------------------------------------------------------------------

constexpr int SettingsFixedLines = 187;     // lines 0..186; the music list from 187
constexpr int ReadingHourItems = 14;        // okuma_saati
constexpr int BreakMusicItems = 40;         // Muzik_cal_tenf_list
constexpr int TaskRows = 51;                // ZGorevler rows 1..51, lines 106..156
constexpr int TaskCells = 7;
constexpr int TimetableDays = 7;            // ZamanTablosu rows 1..7, lines 164..170
constexpr int TimetableCells = 41;

// An entry of a flag list: ticked, unticked, or (an entry other than "E"/"H") unchanged.
using FlagEntry = std::optional<bool>;

// Bell kinds in the order of their lines: student entry, teacher entry, exit, anthem,
// moment of silence, alarm, student, teacher and reading-hour announcement.
constexpr int BellKinds = 9;

struct MelodySection {                      // lines 0..76, frm_melodiler
    std::array<QString, BellKinds> melodyFile;
    QString shutdownTimeText;               // line 14
    std::array<QString, BellKinds> durationText;   // read as a whole number, written back as one
    std::array<int, BellKinds> volume{};
    // Lines 63..71: chk_ogr_zili_cal, chk_ist_marsi_cal, chk_ogrt_anons, chk_ogr_anons,
    // chk_ktp_anons, chk_Bil_kapat, chk_otomatik_kapat, chk_cumartesi, chk_pazar.
    std::array<bool, 9> boxes{};
    std::vector<FlagEntry> readingHours;    // line 72
};

struct GeneralSection {                     // lines 77..159, frm_ayarlar
    int musicDelayMs = 10000;               // line 80
    QString com1Digit;                      // line 81
    bool infoScreen = false;                // line 82
    std::vector<FlagEntry> breaks;          // line 84
    // Lines 91..101: chk_Zgorev_devre_disi, chk_devre_disi, chk_oto_calis, chk_TeMuzikCal,
    // chk_sessiz, chk_LPT1, chk_ses_sifirla, chk_Com1, chk_Com2, chk_zil_bildirimi,
    // chk_usb_port.
    std::array<bool, 11> boxes{};
    QString usbPortName;                    // line 102
    std::array<QStringList, TaskRows + 1> taskRows;  // index 1..51: the row's fields
};

struct TimetableSection {                   // lines 160..175, frm_ztablo
    QString leadText;                       // line 161 as it stands
    int leadSec = 0;                        // line 161 as a number (read only; any size)
    std::array<QStringList, TimetableDays + 1> days;  // index 1..7
};

struct MusicSection {                       // lines 176 on, frm_muzik_list
    int volume = 0;                         // line 178
    bool sequential = false;                // line 179
    bool shuffled = false;                  // line 180
    std::optional<QStringList> paths;       // from line 187; absent when the file has < 187 lines
};

// Which windows' sections a save builds or a load reads.
struct SettingsSections {
    bool melody = true, general = true, timetable = true, music = true;
};

struct SettingsValues {
    std::optional<MelodySection> melody;
    std::optional<GeneralSection> general;
    std::optional<TimetableSection> timetable;
    std::optional<MusicSection> music;
};

// The lines of the sections present, in file order.
QStringList BuildSettingsLines(const SettingsValues& values);
// Reads the lines of the sections asked for, checking the whole file: a missing line, a
// number line that is not a whole number (the spin edits' lines included: play times, the
// music delay, the COM1 digit and the student-bell lead, which may be of any size) or an
// extra "E"/"H" flag-list entry raises ConvertError before anything is applied.
SettingsValues ParseSettingsLines(const QStringList& lines, const SettingsSections& sections);

// The check a load of a whole settings file makes (ParseSettingsLines with every section):
// throws ConvertError when the next start would refuse the text. Every writer of a settings
// text (the settings file, its backups) reads its text back through it.
void CheckSettingsFileText(const TextFileContent& content);

// A time of day "H:MM" or "H:MM:SS" (one or two digits each, blanks around allowed) in ms;
// nullopt when it is not one.
std::optional<int> ParseTimeOfDay(const QString& text);

// ---- Saving and loading -------------------------------------------------------------------

// Builds the whole settings text from the windows' controls, replaces the settings buffer
// and then the file ProgramDir + "Ayarlar.vmq" atomically, once the text has been read back
// by CheckSettingsFileText. Throws ConvertError (student-bell lead not a number: nothing
// written, buffer unchanged) or FileError (cannot be written, would not load, or held:
// nothing written).
void SaveSettings();
// While the last load of the settings file was refused (it exists but could not be read or
// would not load), no save replaces it: SaveSettings throws FileError with the reason and
// touches nothing. A later load that is applied whole (of the file or of a backup) lifts it.
bool SettingsSaveHeld();
// Reads a settings file (empty: ProgramDir + "Ayarlar.vmq") and pushes every value into the
// windows' controls, running their handlers. The whole file is checked first: a file that
// cannot be read throws FileError, one that would fail to load throws ConvertError; either
// way nothing is applied and the buffer keeps its text.
void LoadSettings(const QString& fileName = QString());

// The encoding the settings buffer writes in (that of the last file loaded into it).
TextEncoding SettingsBufferEncoding();
