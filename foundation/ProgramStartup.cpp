/*
 * Takes the program from process start to the message loop and gives the paths of its files.
 * ProgramMain makes the application object, sets ProgramDir, takes the single-instance lock,
 * checks the folder and the sound card, and then builds the windows and runs the loop. A failed
 * check shows a message and ends with code 1. ProgramFile builds on ProgramDir, so GetProgramDir
 * has to run before it. The lock, once taken, is released on each later return of ProgramMain.
 */
#include "foundation/ProgramStartup.h"
#include "foundation/Procedureler.h"
#include "foundation/ProgramState.h"
#include "foundation/UHata_Test.h"
#include "music/UMuzik_List.h"
#include "music/tasi.h"
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "platform/ExceptionGuard.h"
#include "platform/SingleInstance.h"
#include "scheduler/AnaPencere.h"
#include "scheduler/UMinimum_Gorunum.h"
#include "scheduler/UProg_Hakkinda.h"
#include "scheduler/ubilgiEkrani.h"
#include "settings/UGenelAyarlar.h"
#include "settings/UGenel_Ayarlar_Yardim.h"
#include "sound/Mute.h"
#include "sound/UMelodiler.h"
#include "timetable/UZtablosu.h"
#include "timetable/ZTsihirbaz.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHelpEvent>
#include <QPalette>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace {
const char* const ProgramTitle = "Norvela Okul Zili Programı v4.5";

const char* const SoundCardText =
    "DİKKAT! SES KARTINIZLA İLGİLİ BİR PROBLEM TESPİT EDİLDİ...\r\r"
    "1-Ses kartınız yüklü olmaya bilir.\r"
    "2-Ses kartınızın jakı takılı olmayabilir veya yanlış bir yuvaya takılmış olabilir.\r\r"
    "Yukarıdaki kontrolleri yaptıktan sonra programı yeniden çalıştırın.";

constexpr int HintPauseMs = 200;
constexpr int HintHidePauseMs = 4000;

// Tool tips of every control: shown 200 ms after the mouse rests, hidden after 4000 ms,
// on a blue background.
class HintTimings : public QObject {
public:
    using QObject::QObject;
    // Installed on the application, so it sees the events of its objects. Returning true stops Qt
    // from showing the tip at once; returning false leaves the event to the normal handling, as
    // for a widget without a tip text of its own.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->toolTip().isEmpty())
            return false;
        // The event lives only as long as this call, so its position and the text are copied for
        // the timer.
        const QPoint pos = static_cast<QHelpEvent*>(event)->globalPos();
        const QString text = widget->toolTip();
        // The widget is also the timer's context object: if it is destroyed during the pause, the
        // lambda does not run and its pointer is not used. The mouse may have moved off meanwhile,
        // hence the second look with underMouse.
        QTimer::singleShot(HintPauseMs, widget, [widget, pos, text] {
            if (widget->underMouse())
                QToolTip::showText(pos, text, widget, QRect(), HintHidePauseMs);
        });
        return true;
    }
};

void ApplyHintSettings(QApplication& app)
{
    // Starting from the present palette keeps the other colours, the text colour among them.
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, QColor(0, 0, 255));
    palette.setColor(QPalette::Window, QColor(0, 0, 255));
    QToolTip::setPalette(palette);
    // The application is the filter's parent and deletes it.
    app.installEventFilter(new HintTimings(&app));
}
} // namespace

QString GetProgramTitle()
{
    // The title has Turkish letters, so the source file must stay in UTF-8.
    return QString::fromUtf8(ProgramTitle);
}

QString GetWindowsDir()
{
    return QString();
}

QString FindFileIgnoringCase(const QString& folder, const QString& name)
{
    QDir dir(folder);
    const QString exact = dir.filePath(name);
    // A name that exists exactly as written wins over spellings that differ in case, and the
    // folder is then not listed.
    if (QFileInfo::exists(exact))
        return exact;
    const QString wanted = name.toLower();
    const QStringList entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.toLower() == wanted)
            return dir.filePath(entry);
    // With no match the path is still usable, for instance to create the file.
    return exact;
}

QString ProgramFile(const QString& name)
{
    return FindFileIgnoringCase(ProgramDir, name);
}

QString GetProgramDir()
{
    // applicationDirPath needs the application object, so this cannot run before ProgramMain has
    // made it. The marker is looked for with the local dir, as ProgramDir is not set yet.
    QString dir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    if (QFileInfo::exists(FindFileIgnoringCase(dir, QStringLiteral("kod_yazim.modu"))))
        dir = QDir::homePath() + QStringLiteral("/vordana/");
    ProgramDir = dir;
    return dir;
}

// ProgramMain shows the main window through frm_ana right after this, so the two calls cannot
// change places.
void CreateApplicationWindows()
{
    new Tfrm_ana();
    new Tfrm_ztablo();
    new Tfrm_melodiler();
    new Tfrm_muzik_list();
    new Tfrm_ayarlar();
    new Tfrm_hakkinda();
    new Tfrm_minimum();
    new Tfrm_zt_sihirbaz();
    new Ttest();
    new Tsatir_tasi();
    new Tfrm_ayarlar_yardim();
    new Tfrm_bilgi_ekrani();
}

int ProgramMain(int argc, char** argv)
{
    // Comes first, since the paths, dialogs and windows below need an application object.
    GuardedApplication app(argc, argv);
    QApplication::setApplicationDisplayName(GetProgramTitle());
    QApplication::setApplicationName(QStringLiteral("Tarvenix"));

    QString startupProgramDir = GetProgramDir();

    // One copy per installation: the lock lives in the executable's own folder, which
    // always exists.
    if (!SingleInstance::Acquire(QCoreApplication::applicationDirPath())) {
        // Another copy holds the lock here, so this return does not release it.
        Beep::MessageBeep(0);
        Dialogs::ShowMessage(QString::fromUtf8(AlreadyRunningText));
        return 1;
    }

    // Drops the trailing "/" for the check and the message: "/home/a/vordana/" becomes
    // "/home/a/vordana".
    startupProgramDir.chop(1);
    if (!QFileInfo(startupProgramDir.trimmed()).isDir()) {
        Dialogs::ShowMessage(QLatin1Char('"') + startupProgramDir + QLatin1Char('"')
                             + QStringLiteral(" Klasöründeki program dosyaları silinmiş zil programını yeniden yükleyin..."));
        SingleInstance::Release();
        return 1;
    }

    if (!HasSoundCard()) {
        Beep::MessageBeep(0);
        Dialogs::ShowMessage(QString::fromUtf8(SoundCardText));
        SingleInstance::Release();
        return 1;
    }

    ApplyHintSettings(app);
    CreateApplicationWindows();
    frm_ana->show();
    const int result = app.exec();
    // Released after the loop ends, so a new copy cannot start while this one is still handling
    // events.
    SingleInstance::Release();
    return result;
}
