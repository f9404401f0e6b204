#include "foundation/SystemTools.h"
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "foundation/Procedureler.h"
#include "platform/Autostart.h"
#include "platform/Clock.h"
#include "platform/Shell.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdint>

namespace {

struct SystemTool {
    // Must be upper case, since the name looked up is upper-cased and then compared exactly.
    QStringList names;      // accessory names, upper case
    std::vector<SystemToolCandidate> candidates;
};

// The desktop programs that stand in for the accessories, most common first.
const std::vector<SystemTool>& SystemToolTable()
{
    static const std::vector<SystemTool> table = {
        {{QStringLiteral("SNDVOL32.EXE"), QStringLiteral("SNDVOL.EXE")},
         {{QStringLiteral("pavucontrol"), {}},
          {QStringLiteral("pavucontrol-qt"), {}},
          {QStringLiteral("mate-volume-control"), {}},
          {QStringLiteral("gnome-control-center"), {QStringLiteral("sound")}}}},
        {{QStringLiteral("CALC.EXE")},
         {{QStringLiteral("gnome-calculator"), {}},
          {QStringLiteral("mate-calc"), {}},
          {QStringLiteral("galculator"), {}},
          {QStringLiteral("kcalc"), {}},
          {QStringLiteral("xcalc"), {}}}},
        {{QStringLiteral("NOTEPAD.EXE")},
         {{QStringLiteral("gnome-text-editor"), {}},
          {QStringLiteral("gedit"), {}},
          {QStringLiteral("pluma"), {}},
          {QStringLiteral("mousepad"), {}},
          {QStringLiteral("xed"), {}},
          {QStringLiteral("kwrite"), {}}}},
        {{QStringLiteral("MSPAINT.EXE")},
         {{QStringLiteral("pinta"), {}},
          {QStringLiteral("kolourpaint"), {}},
          {QStringLiteral("mtpaint"), {}},
          {QStringLiteral("gimp"), {}}}},
        {{QStringLiteral("TIMEDATE.CPL")},
         {{QStringLiteral("gnome-control-center"), {QStringLiteral("datetime")}},
          {QStringLiteral("mate-time-admin"), {}},
          {QStringLiteral("time-admin"), {}},
          {QStringLiteral("systemsettings"), {QStringLiteral("kcm_clock")}}}},
    };
    return table;
}

} // namespace

std::vector<SystemToolCandidate> SystemToolCandidates(const QString& exeName)
{
    // Plain upper case, so "Mspaint.exe" stays "MSPAINT.EXE" (the Turkish rule would give "İ").
    const QString upper = TrimText(exeName).toUpper();
    for (const SystemTool& tool : SystemToolTable())
        if (tool.names.contains(upper))
            return tool.candidates;
    return {};
}

// Stops at the first program found, even if starting it should fail. An unknown name gives no
// candidates, and then, as when none is installed, nothing happens.
void RunSystemTool(const QString& exeName)
{
    for (const SystemToolCandidate& candidate : SystemToolCandidates(exeName)) {
        const QString path = Shell::FindProgram(candidate.program);
        if (!path.isEmpty()) {
            Shell::StartDetached(path, candidate.arguments);
            return;
        }
    }
}

// Joins the running program's file name to ProgramDir without adding a separator, so ProgramDir
// has to end with one.
QString AutoStartProgramFile()
{
    return ProgramDir + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// A present entry is left alone as long as the program it names exists, even if that is not
// programFile. It is written anew when it is missing, names nothing or points to a file that is
// gone.
void UpdateAutoStartEntry(bool ticked, const QString& programFile)
{
    if (!ticked) {
        Autostart::Remove();
        return;
    }
    if (Autostart::Present()) {
        const QString current = Autostart::EntryProgram();
        if (!current.isEmpty() && QFileInfo::exists(current))
            return;
    }
    Autostart::Write(programFile);
}

QString MelodyDownloadPageAddress()
{
    QFile setting(ProgramFile(QString::fromLatin1(MelodyPageSettingName)));
    if (setting.open(QIODevice::ReadOnly)) {
        const QString address = TrimText(QString::fromUtf8(setting.readLine(4096)));
        // Only a web page: the setting never names a program or a local file to run.
        if (address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
            || address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
            return address;
    }
    return ProgramFile(QStringLiteral("yardim")) + QStringLiteral("/melodiler1.htm");
}

void OpenMelodyDownloadPage()
{
    Shell::OpenDocument(MelodyDownloadPageAddress());
}

// Seconds play no part, so all moments within one minute give the same token. At 14:07 the time
// enters as 14 * 60 + 7 = 847, while the date enters as year, month and day digits side by side.
QString UpdaterTokenOf(const QDateTime& moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    // Unsigned arithmetic wraps without undefined behaviour; the result reads as signed.
    std::uint32_t x = std::uint32_t(date.year()) * 10000u + std::uint32_t(date.month()) * 100u
                      + std::uint32_t(date.day());
    x = x * 2654435761u + std::uint32_t(time.hour() * 60 + time.minute()) * 40503u;
    // Multiplying carries bits only upwards; the shift brings the high ones back down before the
    // next multiplication.
    x ^= x >> 15;
    x *= 2246822519u;
    // Values from 2147483648 up print as negative numbers: 4294967295 becomes "-1".
    return QString::number(static_cast<std::int32_t>(x));
}

void MakeUpdaterToken(QString& token)
{
    // The clock is read once, so date and time belong to the same moment even around midnight.
    token = UpdaterTokenOf(Clock::Now());
}
