/*
 * Builds the world the window tests run in and gives them hands to drive it. EnsureWindows does
 * the one-time set-up, while DefaultProgramFolder and EditedProgramFolder call it first and then
 * point the existing windows at another folder by reloading the settings. ProgramDir, the program
 * file, the working folder, the fixed clock and the dialog answers are shared by the whole
 * process, so what one test sets stays until another changes it.
 */
#include "support/AppFixture.h"
#include "app/ProgramStartup.h"
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "foundation/SettingsFile.h"
#include "settings/UGenelAyarlar.h"
#include "timetable/UZtablosu.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/MediaPlayer.h"
#include "platform/Timer.h"
#include "scheduler/AnaPencere.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {
bool windowsCreated = false;
}

namespace Fixture {
ScriptedMediaBackend* Scripted(MediaPlayer* player)
{
    // The cast is unchecked: a player made with the real backend must not be passed here.
    return static_cast<ScriptedMediaBackend*>(player->Backend());
}

QString NewProgramDir()
{
    static QList<QTemporaryDir*> dirs; // kept until the test program ends
    auto* dir = new QTemporaryDir();
    dirs << dir;
    const QString root = dir->path() + QLatin1Char('/');
    for (const char* sub : {"Muzik", "yardim", "yardim/resimler/melodi", "ZTablosu", "Yedek", "MuzikList"})
        QDir().mkpath(root + QString::fromLatin1(sub));
    ProgramDir = root;
    // Both ways of finding the folder must agree, so the program file is set together with
    // ProgramDir.
    SetProgramFile(root + QStringLiteral("Tarvenix")); // GetProgramDir gives this folder too
    return root;
}

QString EnsureWindows()
{
    if (!windowsCreated) {
        windowsCreated = true;
        // The backend is chosen before the windows exist, because a player keeps the kind in use
        // when it was made. The dialog scripts also come first, so a box raised during creation
        // gets an answer instead of waiting for a user.
        MediaPlayer::UseScriptedBackend();
        Dialogs::SetApplicationTitle(GetProgramTitle());
        ScriptDialogs();
        // A time the test fixed before its first call is kept.
        if (!Clock::IsFixed())
            SetTimeOfDay(QStringLiteral("08:00:00"));
        NewProgramDir();
        CreateApplicationWindows();
    }
    return ProgramDir;
}

void ScriptDialogs()
{
    // Answers() is read when a box comes up, not when the script is set, so a test can change its
    // answers at any moment without calling this again.
    Dialogs::SetScript([](const Dialogs::Request& r) {
        return r.buttons == Dialogs::YesNo ? Answers().yesNo : int(Dialogs::AnswerOk);
    });
    Dialogs::SetFileScript([](const QString&) { return Answers().file; });
}

void SetTimeOfDay(const QString& time)
{
    SetNow(QString::fromLatin1(TestDay) + QLatin1Char(' ') + time);
}

void SetTodayRows(const QStringList& rows)
{
    // Clearing first removes rows left by an earlier test. Two rows land in slots 1 and 2, slot 0
    // stays empty, and the list must have fewer rows than TodayLessonRows has slots.
    TodayLessonRows.fill(QString());
    for (int i = 0; i < rows.size(); ++i)
        TodayLessonRows[i + 1] = rows[i];
}

void SetNow(const QString& moment)
{
    // "2026-12-28 08:00:00" has no milliseconds, so the first format fails and the second one
    // reads it.
    QDateTime t = QDateTime::fromString(moment, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (!t.isValid())
        t = QDateTime::fromString(moment, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    Q_ASSERT(t.isValid());
    Clock::SetFixed(t);
}

QString WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void RemoveFileOrFolder(const QString& path)
{
    const QFileInfo info(path);
    // isDir() follows links, so a link to a folder also counts as a folder; the second test sends
    // it to QFile::remove, which takes away the link and leaves its target.
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

DialogAnswers& Answers()
{
    static DialogAnswers answers;
    return answers;
}

QString BoxOf(const QString& caption, const QString& text, int buttons, int icon)
{
    return QStringLiteral("[%1] %2 (buttons %3, icon %4)").arg(caption, text).arg(buttons).arg(icon);
}

QStringList BoxesShown()
{
    QStringList boxes;
    for (const Dialogs::Request& r : Dialogs::History())
        boxes << BoxOf(r.caption, r.text, r.buttons, r.icon);
    return boxes;
}

QStringList TimetableCells()
{
    QStringList cells;
    // The cell at column c and row r ends up at index r * 42 + c: row 2, column 5 is entry 89 of
    // 336.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 42; ++c)
            cells << frm_ztablo->ZamanTablosu->Cell(c, r);
    return cells;
}

QString BuildProgramDir()
{
    return qEnvironmentVariable("TARVENIX_PROGRAM_DIR") + QLatin1Char('/');
}

QString SourceDir()
{
    return qEnvironmentVariable("TARVENIX_SOURCE_DIR") + QLatin1Char('/');
}

QString DefaultProgramFolder()
{
    // The windows come before the new folder, since the first EnsureWindows call sets a ProgramDir
    // of its own and would replace this one.
    EnsureWindows();
    const QString dir = NewProgramDir();
    const QString sounds = BuildProgramDir() + QStringLiteral("Muzik/");
    for (const QString& name : QDir(sounds).entryList({QStringLiteral("*.wav")}, QDir::Files))
        QFile::copy(sounds + name, dir + QStringLiteral("Muzik/") + name);
    // The working folder and the settings file must be in place before LoadSettings reads them.
    QDir::setCurrent(dir);
    QFile::copy(SourceDir() + QStringLiteral("data/program/Ayarlar.vmq"), dir + QStringLiteral("Ayarlar.vmq"));
    LoadSettings();
    // Drops boxes raised so far, so that BoxesShown() starts empty for the test.
    Dialogs::ClearHistory();
    return dir;
}

QString EditedProgramFolder()
{
    EnsureWindows();
    QString folder = qEnvironmentVariable("TARVENIX_E2E_FOLDER");
    if (folder.isEmpty())
        return DefaultProgramFolder();
    // File names are appended directly, so "/tmp/x" has to become "/tmp/x/" to give
    // "/tmp/x/Tarvenix".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    ProgramDir = folder;
    SetProgramFile(folder + QStringLiteral("Tarvenix"));
    QDir::setCurrent(folder);
    LoadSettings();
    return folder;
}

void StopTicks()
{
    for (Timer* t : {frm_ana->Timer1, frm_ana->Timer2, frm_ana->MListTimer, frm_ana->MuzikGecikmesi,
                     frm_ana->timer_deger_yukle})
        t->setEnabled(false);
}

void ClickCell(StringGrid* grid, int col, int row)
{
    // The model takes row before column, the reverse of this function's arguments.
    const QModelIndex index = grid->model()->index(row, col);
    // visualRect() gives viewport coordinates, which are right for the click only once scrolling
    // is done.
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(index).center());
}

void DoubleClickCell(StringGrid* grid, int col, int row)
{
    const QModelIndex index = grid->model()->index(row, col);
    grid->scrollTo(index);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(index).center());
}
} // namespace Fixture
