#include "app/ProgramStartup.h"
#include "foundation/Procedureler.h"
#include "foundation/ProgramState.h"
#include "foundation/TextFile.h"
#include "foundation/UHata_Test.h"
#include "music/UMuzik_List.h"
#include "music/tasi.h"
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "platform/DisplayPlatform.h"
#include "platform/Fonts.h"
#include "platform/ExceptionGuard.h"
#include "platform/SingleInstance.h"
#include "platform/Translations.h"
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
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

#include <cstdio>

namespace {
constexpr int HintPauseMs = 200;
constexpr int HintHidePauseMs = 4000;

// Tool tips appear 200 ms after the mouse comes to rest on a control.
class HintStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return HintPauseMs;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A control's tool tip is hidden again after 4000 ms.
class HintHidePause : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->toolTip().isEmpty())
            return false;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), widget->toolTip(), widget, QRect(),
                           HintHidePauseMs);
        return true;
    }
};

// The program ends when the main window closes, and only then: closing any other window
// or box (while the main window is in the tray, for instance) does not end it.
class OnlyMainWindowEnds : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && w != frm_ana)
                w->setAttribute(Qt::WA_QuitOnClose, false);
        return false;
    }
};

void EndWithMainWindow(QApplication& app)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != frm_ana)
            w->setAttribute(Qt::WA_QuitOnClose, false);
    frm_ana->setAttribute(Qt::WA_QuitOnClose, true);
    app.installEventFilter(new OnlyMainWindowEnds(&app));
}
} // namespace

void ApplyHintSettings(QApplication& app)
{
    QApplication::setStyle(new HintStyle());
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, QColor(0, 0, 255));
    palette.setColor(QPalette::Window, QColor(0, 0, 255));
    QToolTip::setPalette(palette);
    app.installEventFilter(new HintHidePause(&app));
}

QString FolderMissingText(const QString& folder)
{
    return QLatin1Char('"') + folder + QLatin1Char('"')
        + QStringLiteral(" Klasöründeki program dosyaları silinmiş zil programını yeniden yükleyin...");
}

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
    // The title comes first, so that even the boxes of the checks carry it.
    Dialogs::SetApplicationTitle(GetProgramTitle());
    DisplayPlatform::PreferX11UnderWayland();
    if (!DisplayPlatform::DisplayReachable()) {
        std::fputs(NoDisplayText, stderr);
        return 1;
    }
    GuardedApplication app(argc, argv);
    Fonts::MapWindowsFamilies();
    QApplication::setApplicationName(QStringLiteral("Tarvenix"));
    Translations::InstallTurkish(app);

    QString startupProgramDir = GetProgramDir();

    if (IsAlreadyRunning()) {
        Beep::MessageBeep(0);
        Dialogs::ShowMessage(QString::fromUtf8(AlreadyRunningText));
        return 1;
    }

    startupProgramDir.chop(1);
    if (!QFileInfo(startupProgramDir.trimmed()).isDir()) {
        Dialogs::ShowMessage(FolderMissingText(startupProgramDir));
        FinalizeProgramGlobals();
        return 1;
    }

    if (!HasSoundCard()) {
        Beep::MessageBeep(0);
        Dialogs::ShowMessage(QString::fromUtf8(SoundCardText));
        FinalizeProgramGlobals();
        return 1;
    }

    // What saves killed before their rename left beside the files (the files themselves
    // are whole: the old one stays until the rename).
    for (const char* name : {"Ayarlar.vmq", "sirali.cal", "chk_zil_bildirimi.kapali", "chk_bilgi_ekrani.acik"})
        RemoveReplaceLeftovers(ProgramFile(QString::fromLatin1(name)));

    // Sound paths without a folder in the settings (those of the program folder's default
    // settings, "Muzik/...") are found in the program folder, wherever the program was
    // started from.
    QDir::setCurrent(ProgramDir);
    ApplyHintSettings(app);
    CreateApplicationWindows();
    frm_ana->timer_deger_yukle->setEnabled(true);   // the delayed start-up, once every window exists
    EndWithMainWindow(app);
    frm_ana->show();
    const int result = app.exec();
    FinalizeProgramGlobals();
    return result;
}
