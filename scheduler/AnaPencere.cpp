#include "scheduler/AnaPencere.h"
#include "foundation/Procedureler.h"
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "foundation/SettingsFile.h"
#include "foundation/ShutdownAccess.h"
#include "foundation/UHata_Test.h"
#include "music/UMuzik_List.h"
#include "music/tasi.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/ExceptionGuard.h"
#include "platform/PowerBoardPort.h"
#include "scheduler/UMinimum_Gorunum.h"
#include "scheduler/ubilgiEkrani.h"
#include "settings/AutoStart.h"
#include "settings/UGenelAyarlar.h"
#include "sound/BellPlayer.h"
#include "sound/MelodyFile.h"
#include "sound/Mute.h"
#include "sound/UMelodiler.h"
#include "sound/port.h"
#include "timetable/BellDecision.h"
#include "timetable/LessonTiming.h"
#include "timetable/Timetable.h"
#include "timetable/UZtablosu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <QToolBar>

Tfrm_ana* frm_ana = nullptr;

namespace {
const char* const StartBalloonText = "Norvela okul zili programı çalışmaya başladı.";
const char* const StartBalloonTitle = "Norvela okul Zili programı v4.5";
const char* const CloseQuestion =
    "Zil programını kapatırsanız okul zili devre dışı kalacak, programı kapatmak istediğinizden emin misiniz?         ";
const char* const BellOffCaption = "Z i l  P r o g r a m ı - Ç A L I Ş M I Y O R ...";
const char* const BellOffLabel =
    "Zil programı devre dışı, yeniden çalıştırmak için aşağıdaki kapalı butonunu tıklayınız.";
const char* const RowErrorLine = "Zaman kontrol bir hata oluştu... Ayarları yeniden gözden geçirin";
const char* const TaskMelodyCaption = "Melodiyi Çal";
const char* const MusicStopCaption = "Müzik Yayınını Durdur ";
const char* const MusicStartCaption = "Müzik Yayını Başlat ";

qint64 NowMs()
{
    return Clock::Now().toMSecsSinceEpoch();
}

// window directly below above (its left edge, its frame's bottom), moved up only as far as
// keeps its frame on the screen.
void PlaceBelow(QWidget* window, const QWidget* above)
{
    QPoint topLeft(above->x(), above->y() + above->frameGeometry().height());
    if (const QScreen* screen = above->screen()) {
        const QRect area = screen->availableGeometry();
        const QSize frame = window->frameGeometry().size();
        topLeft.setY(std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - frame.height())));
        topLeft.setX(std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - frame.width())));
    }
    window->move(topLeft);
}

QString TimeOfDayText()
{
    return Clock::Now().time().toString(QStringLiteral("HH:mm:ss"));
}

// The picture of the tray icon and of Image1: a bell-coloured disc.
QPixmap TrayPicture()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(230, 170, 30));
    painter.setPen(QColor(120, 80, 0));
    painter.drawEllipse(3, 3, 26, 26);
    return pixmap;
}

void SetWindowColour(QWidget* window, QPalette::ColorRole from)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(from));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}
} // namespace

Tfrm_ana::Tfrm_ana()
{
    frm_ana = this;
    client = new QWidget(this);
    setCentralWidget(client);

    Timer1 = new Timer(this, 1500, false);
    Timer1->SetOnTheSecond(true);   // bells start just after their second
    Timer2 = new Timer(this, 1500, false);
    Timer3 = new Timer(this, 1000, true);
    MListTimer = new Timer(this, 500, false);
    MuzikGecikmesi = new Timer(this, 40000, false);
    // Armed by the start-up once all twelve windows exist, so its first run finds them.
    timer_deger_yukle = new Timer(this, 2000, false);
    timer_port_ac = new Timer(this, 5000, false);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    Timer2->OnTimer = [this] { Timer2Timer(); };
    Timer3->OnTimer = [this] { Timer3Timer(); };
    MListTimer->OnTimer = [this] { MListTimerTimer(); };
    MuzikGecikmesi->OnTimer = [this] { MuzikGecikmesiTimer(); };
    timer_deger_yukle->OnTimer = [this] { timer_deger_yukleTimer(); };
    timer_port_ac->OnTimer = [this] { timer_port_acTimer(); };

    TrayIcon1 = new TrayIcon(this);
    traymenu = new QMenu(this);
    com = new PowerBoardPort(this);

    // The layout: the logo and the lesson strip at the top, the tool bar and the clock and
    // date labels below them, the lesson list along the right edge.
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Image5 = new QLabel(client);
    Image5->setGeometry(4, 2, 96, 65);
    Image5->setAlignment(Qt::AlignCenter);
    Image5->setPixmap(TrayPicture().scaled(60, 60, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Image3 = NewStripPicture();
    Image3->setGeometry(103, 2, Strip::Width, Strip::Height);
    Image4 = new QLabel(client);
    Image4->setGeometry(103, 2, 65, 65);
    Image4->setPixmap(TrayPicture().scaled(64, 64));
    Image4->hide();
    Label3 = new Label(QString::fromUtf8(BellOffLabel), client);
    Label3->setGeometry(172, 2, 435, 65);
    Label3->setWordWrap(true);
    Label3->hide();

    ToolBar1 = new QToolBar(client);
    ToolBar1->setMovable(false);
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ToolBar1->setIconSize(QSize(20, 20));
    CreateToolBarButtons();
    const std::pair<ToolButton*, QStyle::StandardPixmap> images[] = {
        {TB5, QStyle::SP_MediaVolume},        {TB1, QStyle::SP_FileDialogDetailedView},
        {TB2, QStyle::SP_ComputerIcon},       {TB6, QStyle::SP_DialogApplyButton},
        {TB3, QStyle::SP_FileDialogListView}, {TB8, QStyle::SP_MediaPlay},
        {TB4, QStyle::SP_TitleBarMinButton},  {TB7, QStyle::SP_MediaSeekForward},
    };
    for (const auto& [button, image] : images)
        button->setIcon(style()->standardIcon(image));

    // The tool bar takes the width its buttons need; the lesson list stays to its right.
    ToolBar1->setGeometry(0, 69, ToolBar1->sizeHint().width(), 48);
    client->setFixedSize(std::max(792, ToolBar1->width() + 4 + 178), 146);

    Tarih = new Label(client);
    Tarih->setGeometry(6, 121, 100, 22);
    Gun = new Label(client);
    Gun->setGeometry(108, 121, 100, 22);
    lbl_saat = new Label(client);
    lbl_saat->setGeometry(210, 121, 150, 22);
    lbl_kalan_sure = new Label(client);
    lbl_kalan_sure->setGeometry(362, 121, 250, 22);
    for (Label* label : {Tarih, Gun, lbl_saat, lbl_kalan_sure}) {
        QFont font = label->font();
        font.setPointSize(10);
        font.setBold(true);
        label->setFont(font);
        label->setStyleSheet(QStringLiteral("color: navy"));
    }
    Ders_List = new ListBox(client);
    Ders_List->setGeometry(client->width() - 178, 0, 178, 111);
    btn_zili_kapat = new Button(client);
    btn_zili_kapat->hide();
    omur = new ListBox(client);
    omur->hide();
    ayar_list = new ListBox(client);
    ayar_list->hide();
    Edit1 = new Edit(client);
    Edit1->setGeometry(-100, -100, 20, 20);   // takes the focus without being seen
    Image1 = new QLabel(client);
    Image1->setPixmap(TrayPicture());
    Image1->hide();
    alanZiliDurdur1 = new MenuItem(this);
    CreateBackupMenuItems();
    CreateCommandMenus();

    SetUpStripAndList();
    BellPlayer = [](const QString& kind) { zilical(kind); };

    connect(btn_zili_kapat, &QPushButton::clicked, this, [this] { btn_zili_kapatClick(); });
    connect(alanZiliDurdur1, &QAction::triggered, this, [this] { alanZiliDurdur1Click(); });

    FormCreate();
}

// ---- Life of the window ----------------------------------------------------------------

void Tfrm_ana::FormCreate()
{
    SetApplicationExceptionHandler([this](const QString& message) { Uygulama_Hata_kontrol(message); });

    // Every power output off.
    Out32(Lpt1Port, 0);
    ReleaseComPowerPort();

    // The start-up has found the program folder before any window exists.
    if (ProgramDir.isEmpty())
        GetProgramDir();

    TrayIcon1->setIcon(QIcon(Image1->pixmap()));
    TrayIcon1->setPopupMenu(traymenu);
    TrayIcon1->BalloonTimeout = 1000;
    TrayIcon1->BalloonHint = QString::fromUtf8(StartBalloonText);
    TrayIcon1->BalloonTitle = QString::fromUtf8(StartBalloonTitle);
    TrayIcon1->setVisible(true);
    TrayIcon1->ShowBalloonHint();
    TrayIcon1->BalloonTitle = GetProgramTitle();
    TrayIcon1->Hint = GetProgramTitle();

    WindowsVersionName = GetWindowsVersionName();

    LastDayChecked = Clock::Today();
    StripLessonNo = 100;
    WindowsDir = GetWindowsDir();
    ShutdownLaunched = false;
    FirstActivationDone = false;
    omur->Tag = 0;
    CurrentLessonNo = 0;

    setWindowTitle(GetProgramTitle());
    BellDurationMs = 40000;
}

bool Tfrm_ana::EditingWindowShowing() const
{
    return (frm_ztablo && frm_ztablo->isVisible()) || (frm_melodiler && frm_melodiler->isVisible())
        || (frm_ayarlar && frm_ayarlar->isVisible()) || (frm_muzik_list && frm_muzik_list->isVisible());
}

bool Tfrm_ana::LoadSettingsReported()
{
    try {
        LoadSettings();
        settingsFailureReported = false;
        SetStandingErrorLine(QString());
        return true;
    } catch (const std::exception& e) {
        if (!settingsFailureReported) {
            settingsFailureReported = true;
            // It stays in the error list, also through a self-test, until a load succeeds.
            SetStandingErrorLine(QStringLiteral("Ayarlar dosyası yüklenemedi, zil devre dışı (2 saniyede bir "
                                                "yeniden deneniyor): ")
                                 + ExceptionMessage(e));
            if (test)
                test->show();
        }
        return false;
    }
}

void Tfrm_ana::FormShow()
{
    // Settings still being edited in an open window are kept; they are saved by that
    // window's own save button.
    if (!EditingWindowShowing())
        LoadSettingsReported();
    LoadTodayLessonRows();
    RefreshClockAndStatus();
    const int breakNo = ShowBreakNumber();
    DrawPeriodStrip(DersNoGöster(), breakNo, 40);
    ShowDateAndDay();
    if (frm_minimum && frm_minimum->isVisible())
        frm_minimum->close();
    if (breakNo > 0)
        Ders_List->setItemIndex(breakNo - 1);
}

void Tfrm_ana::FormActivate()
{
    if (frm_ayarlar)
        frm_ayarlar->chk_TeMuzikCal->Tag = 100;
    Edit1->setFocus();
    FillTodayLessonList(QStringLiteral(" "));
    if (!FirstActivationDone) {
        TB6->setDown(true);
        if (frm_muzik_list)
            frm_muzik_list->MLP1->Close();
        FirstActivationDone = true;
        if (CheckSettings() && test)
            test->show();
    }
}

void Tfrm_ana::timer_deger_yukleTimer()
{
    ShutdownLaunched = false;
    VolumeChangesBlocked = false;
    // Until the settings load, nothing else of the start-up runs and the bell system stays
    // off; the timer tries again in 2 s.
    if (!LoadSettingsReported())
        return;
    AmplifierOn = true;
    AmplifierPowerOff();
    timer_deger_yukle->setEnabled(false);
    LoadTodayLessonRows();
    if (CheckSettings())
        return;   // it has switched the bell system off
    Timer1->setEnabled(true);
    Timer2->setEnabled(true);
    MListTimer->setEnabled(true);
    MuzikGecikmesi->setEnabled(true);
    // The switch shows the bell system on, also after an earlier off click (a self-test
    // that ran while the settings could not be loaded yet).
    TB6->setDown(true);
    TB6->setToolTip(QStringLiteral("Zili Durdur..."));
    TB6->setText(QStringLiteral("Açık"));
    const int n = DersNoGöster();
    if (n > 0)
        Ders_List->setItemIndex(n - 1);
}

void Tfrm_ana::timer_port_acTimer()
{
    try {
        ReleasePowerBoardPort();
    } catch (...) {
        // a port that will not close is left as it is
    }
    timer_port_ac->setEnabled(false);
}

void Tfrm_ana::FormCloseQuery(bool& canClose)
{
    if (ShutdownLaunched) {
        canClose = true;
        return;
    }
    canClose = Dialogs::MessageBox(QString::fromUtf8(CloseQuestion), QStringLiteral(" Dikkat..."), Dialogs::YesNo,
                                   Dialogs::Question)
        == Dialogs::AnswerYes;
}

void Tfrm_ana::FormClose()
{
    SetMasterVolume(30000, QStringLiteral("ana pencere FORM CLOSE"));
    if (frm_melodiler)
        frm_melodiler->MP1->Close();
    if (frm_ayarlar)
        frm_ayarlar->z_Player1->Close();

    // The decoded melody copies go with the program.
    const QString cache = DecodedMelodyCache();
    QDir dir(cache);
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    if (frm_melodiler) {
        frm_melodiler->DeletefileList->Clear();
        for (const QString& name : files)
            frm_melodiler->DeletefileList->Add(name);
    }
    // Joined by hand: QDir::filePath takes a name beginning with ":" for a resource path.
    for (const QString& name : files)
        QFile::remove(dir.absolutePath() + QLatin1Char('/') + name);

    AmplifierPowerOff();
    QThread::msleep(500);   // the board takes its last command before its port closes
    try {
        com->Close();
    } catch (...) {
    }
    try {
        UpdateAutoStart();
    } catch (...) {
    }
    try {
        if (frm_muzik_list)
            frm_muzik_list->SaveOwnMusicList();
    } catch (...) {
    }
    try {
        Timer1->setEnabled(false);
        Timer2->setEnabled(false);
        MListTimer->setEnabled(false);
        MuzikGecikmesi->setEnabled(false);
        if (frm_melodiler)
            frm_melodiler->MP1->Close();
    } catch (...) {
    }
}

void Tfrm_ana::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void Tfrm_ana::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void Tfrm_ana::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void Tfrm_ana::Uygulama_Hata_kontrol(const QString&)
{
    Dialogs::ShowMessage(QStringLiteral("Geçersiz yada eksik bir değer girdiniz. Lütfen girdiğniz değeri kontrol "
                                        "ederek yeniden yazın. çıkış için ESC tuşuna basın."));
}

// ---- Bell tick ---------------------------------------------------------------------------

void Tfrm_ana::Timer1Timer()
{
    MediaPlayer* mp1 = frm_melodiler->MP1;
    MediaPlayer* mlp1 = frm_muzik_list->MLP1;

    // 1-2. A preview is not cut off by a bell.
    if (MelodyPreviewPlaying && mp1->Playing())
        return;
    MelodyPreviewPlaying = false;

    // 3. Settings save; none over a settings file whose load was refused (the error list
    // already says so).
    if (TickCount() % 300 == 0 && !SettingsSaveHeld())
        SaveSettings();

    // 4. Information board.
    if (frm_ayarlar->chk_bilgi_ekrani->isChecked() && TickCount() % 60 == 0 && frm_bilgi_ekrani
        && !frm_bilgi_ekrani->isVisible())
        frm_bilgi_ekrani->show();

    // 5. No music during a lesson: the music delay is off and its permission withdrawn, so
    // that the next break waits for a delay of its own (a delay left running from the
    // start-up or a task would otherwise let music start at the exit bell). Music found
    // playing is stopped, its position kept.
    const bool lessonRuns = DersNoGöster() > 0;
    if (lessonRuns) {
        MuzikGecikmesi->setEnabled(false);
        MuzikGecikmesi->Tag = 0;
    }
    if (lessonRuns && mlp1->Playing()) {
        MListTimer->setEnabled(false);
        ResumePosition = mlp1->Position();
        mlp1->Close();
        TB8->setDown(false);
        AmplifierPowerOff();
    }

    // 6. Music during a task melody.
    if (frm_ayarlar->z_Player1->Playing() && mlp1->Playing()) {
        ResumePosition = mlp1->Position();
        frm_muzik_list->MuzikDurdur->setChecked(true);
        if (!TaskPlaying)
            TB8->click();
    }

    // 7. A break has begun: break music may start once the music delay has passed (the
    // delay timer's first firing grants it).
    if (!frm_muzik_list->MuzikDurdur->isChecked() && ShowBreakNumber() > 0 && !MuzikGecikmesi->Enabled()) {
        MuzikGecikmesi->Tag = 0;
        MuzikGecikmesi->setInterval(MusicDelayInterval);
        MListTimer->setEnabled(true);
        MuzikGecikmesi->setEnabled(true);
    }

    // 8. The tick that comes when the play time of a bell is over ends it.
    if (Scheduler::BellPlayTimeOver(Timer1->Interval(), BellDurationMs)) {
        Timer1->setInterval(1000);
        mp1->Close();
        frm_ayarlar->mld_cal->Tag = 0;
        frm_ayarlar->mld_cal->setText(QString::fromUtf8(TaskMelodyCaption));
        frm_ayarlar->btn_melodi_cal->setText(QString::fromUtf8(TaskMelodyCaption));
    }

    // 9. Row scan: the first row with something due wins.
    LastBellAction = QStringLiteral("B");
    int dueRow = 0;
    QString code = LastBellAction;
    bool pumpAfterBell = false;   // the decision's message pump, once the bell sounds
    for (int row = 1; row <= 41; ++row) {
        const QString text = TodayLessonRows[row];
        if (text.size() != 11)
            continue;
        try {
            code = DecideBellAction(text, &pumpAfterBell);
        } catch (const std::exception&) {
            AddErrorLine(QString::fromUtf8(RowErrorLine));
            if (test)
                test->show();
            code = QStringLiteral("B");
        }
        // A moment rings once, also when the bell's play time brings the next tick back
        // inside the moment's 5 s window.
        if (code != QLatin1String("B") && code != QLatin1String("U") && Rung.AlreadyRung(row, code, NowMs()))
            code = QStringLiteral("B");
        if (pumpAfterBell && code == QLatin1String("B")) {
            pumpAfterBell = false;   // no bell follows
            QCoreApplication::processEvents();
        }
        LastBellAction = code;
        if (code != QLatin1String("B")) {
            dueRow = row;
            break;
        }
    }

    // 10. Act on the result.
    if (code == QLatin1String("B"))
        return;
    if (code == QLatin1String("U")) {
        LastGetReadyMs = NowMs();
        AmplifierPowerOn();
        return;
    }
    if (mlp1->Playing())
        ResumePosition = mlp1->Position();
    const int breakNo = ShowBreakNumber();
    DrawPeriodStrip(DersNoGöster(), breakNo, 20);
    Rung.Remember(dueRow, code, NowMs());
    LastGetReadyMs = -1;
    BellPlayer(code);
    if (pumpAfterBell)
        QCoreApplication::processEvents();
}

// ---- Status tick -------------------------------------------------------------------------

bool Tfrm_ana::AnyPlayerPlaying() const
{
    return frm_melodiler->MP1->Playing() || frm_muzik_list->MLP1->Playing() || frm_ayarlar->z_Player1->Playing();
}

void Tfrm_ana::Timer2Timer()
{
    try {
        // 1. Row mover beside the music list.
        if (satir_tasi && satir_tasi->isVisible() && frm_muzik_list)
            satir_tasi->move(frm_muzik_list->x() + 180, frm_muzik_list->y() + 350);

        // 2. The running lesson's line.
        const int n = DersNoGöster();
        if (n > 0)
            Ders_List->setItemIndex(n - 1);

        // 3. A bell melody shorter than the bell's play time plays again (only when its
        // length is known: with none its end is never reached).
        MediaPlayer* mp1 = frm_melodiler->MP1;
        if (Timer1->Interval() > 3000 && BellRinging && mp1->Length() > 0 && mp1->Position() >= mp1->Length() - 5
            && LastBellAction != QLatin1String("1") && LastBellAction != QLatin1String("2")) {
            if (mp1->Position() >= mp1->Length())
                mp1->setPosition(0);
            mp1->Play();
        }

        // 4. Every 5 ticks.
        if (TickCount() % 5 == 0) {
            MuteWhenIdle();
            CheckAutoShutdown();
        }

        // 5. Count the tick.
        omur->Tag = omur->Tag + 1;
        const QString count = QString::number(omur->Tag);
        if (omur->Count() == 0)
            omur->Add(count);
        else
            omur->setItemText(0, count);

        // 6.
        FollowPlaybackOutputs();
        RefreshClockAndStatus();
        BlinkBellOffState();
    } catch (...) {
        // the next status tick runs afresh
    }
}

void Tfrm_ana::Timer3Timer()
{
    Timer3->setEnabled(false);
}

void Tfrm_ana::FollowPlaybackOutputs()
{
    const bool lpt1 = frm_ayarlar->chk_LPT1->isChecked();
    const bool com1 = frm_ayarlar->chk_Com1->isChecked();
    const bool com2 = frm_ayarlar->chk_Com2->isChecked();
    const bool usb = frm_ayarlar->chk_usb_port->isChecked();

    // Kept on: every chosen output on, as before a bell.
    if (frm_ayarlar->chk_anfi_acik_kalsin->isChecked()) {
        AmplifierPowerOn();
        return;
    }

    // A task melody shorter than its play time counts as playing between its replays.
    const bool playing = AnyPlayerPlaying() || TaskPlaying;
    // After a get-ready code the outputs stay as they are until the bell plays.
    if (!playing && Scheduler::GetReadyHoldActive(LastGetReadyMs, NowMs()))
        return;
    if (playing)
        LastGetReadyMs = -1;

    if (lpt1)
        Out32(Lpt1Port, playing ? 1 : 0);
    const auto comCommand = [](const QString& port, const QString& command) {
        OpenComPort(port);
        ConfigureComPort();
        SendComCommand(command);
        CloseComPort();
    };
    const bool wasOn = AmplifierOn;
    for (const auto& [chosen, port] :
         {std::pair{com1, QStringLiteral("COM1")}, std::pair{com2, QStringLiteral("COM2")}}) {
        if (!chosen)
            continue;
        if (playing) {
            comCommand(port, QStringLiteral("ANFI-AC-AAAAA"));
            AmplifierOn = true;
        } else if (wasOn) {
            comCommand(port, QStringLiteral("ANFI-KAPAT-00000"));
            AmplifierOn = false;
        }
    }
    if (usb) {
        if (playing) {
            AmplifierPowerOn();
        } else if (AmplifierOn) {
            AmplifierPowerOff();
            AmplifierOn = false;
        }
    }
}

void Tfrm_ana::RefreshClockAndStatus()
{
    // 1. Minimised view.
    if (frm_minimum) {
        const bool editing = EditingWindowShowing();
        if (frm_minimum->Tag == 1 && !editing && !frm_minimum->isVisible())
            frm_minimum->show();
        if (frm_minimum->isVisible()) {
            frm_minimum->saat->setText(lbl_saat->text());
            frm_minimum->sure->setText(lbl_kalan_sure->text());
        }
    }

    // 2. The error window sits below the main window.
    if (TickCount() % 10 == 0 && test && test->isVisible() && !test->isMaximized())
        PlaceBelow(test, this);

    // 3. Clock texts.
    const QString time = TimeOfDayText();
    lbl_saat->setText(QStringLiteral("Saat  ") + time);
    if (frm_bilgi_ekrani)
        frm_bilgi_ekrani->pnl_saat->setText(QStringLiteral("Saat ") + time);
    const QString clockAndRest = QStringLiteral("Saat  ") + time + QStringLiteral("  -  ") + lbl_kalan_sure->text();
    frm_melodiler->Panel9->setText(clockAndRest);
    frm_ztablo->Panel1->setText(clockAndRest);
    frm_ayarlar->Panel9->setText(clockAndRest);

    // 4. Every 10 ticks: strip, caption, date.
    if (TickCount() % 10 == 0) {
        const int breakNo = ShowBreakNumber();
        DrawPeriodStrip(DersNoGöster(), breakNo, 20);
        setWindowTitle(GetProgramTitle());
        ShowDateAndDay();
    }

    // 5. Music button.
    if (frm_muzik_list->MLP1->Playing()) {
        TB8->setDown(true);
        TB8->setText(QString::fromUtf8(MusicStopCaption));
        if (!MListTimer->Enabled())
            MListTimer->setEnabled(true);
    } else {
        TB8->setDown(false);
        TB8->setText(QString::fromUtf8(MusicStartCaption));
    }

    // 6. Neither lesson nor break: no remaining time.
    if (DersNoGöster() <= 0 && ShowBreakNumber() == 0 && !lbl_kalan_sure->text().isEmpty())
        lbl_kalan_sure->clear();

    // 7. Day change.
    const QDate today = Clock::Today();
    if (today != LastDayChecked) {
        LoadTodayLessonRows();
        LastDayChecked = today;
        // A program that runs on past its shutdown (the shutdown cancelled) shuts down
        // again on the new day.
        ShutdownLaunched = false;
    }

    // 8. The tasks-off box blinks.
    CheckBox* tasksOff = frm_ayarlar->chk_Zgorev_devre_disi;
    if (tasksOff->isChecked()) {
        QFont font = tasksOff->font();
        if (tasksOff->Tag == 1) {
            tasksOff->Tag = 0;
            font.setBold(true);
            font.setPointSize(13);
        } else if (tasksOff->Tag == 0) {
            tasksOff->Tag = 1;
            font.setPointSize(12);
            font.setBold(false);
        }
        tasksOff->setFont(font);
    }
}

void Tfrm_ana::BlinkBellOffState()
{
    if (Timer1->Enabled())
        return;
    if (Timer2->Interval() == 1501) {
        Timer2->setInterval(1500);
        if (BeepWhenBellOff)
            Beep::MessageBeep(0);
        setWindowTitle(QString::fromUtf8(BellOffCaption));
        SetWindowColour(this, QPalette::ToolTipBase);
        Image3->hide();
        Image4->show();
        Label3->show();
    } else if (Timer2->Interval() == 1500) {
        Timer2->setInterval(1501);
        if (BeepWhenBellOff)
            Beep::MessageBeep(0);
        setWindowTitle(GetProgramTitle());
        SetWindowColour(this, QPalette::Button);
        Image3->show();
        Image4->hide();
        Label3->hide();
    }
}

void Tfrm_ana::MuteWhenIdle()
{
    if (!frm_ayarlar->chk_ses_sifirla->isChecked())
        return;
    const QString caller = QStringLiteral("ana pencere WİNDOWS SES SIFIRLAMA METODU");
    const bool bellSystemOn = Timer1->Enabled();
    if (bellSystemOn && DersNoGöster() > 0 && !frm_melodiler->MP1->Playing())
        SetMasterVolume(0, caller);
    if (!frm_ayarlar->chk_TeMuzikCal->isChecked() && bellSystemOn && ShowBreakNumber() > 0 && !AnyPlayerPlaying())
        SetMasterVolume(0, caller);
}

void Tfrm_ana::ShowDateAndDay()
{
    const QDate today = Clock::Today();
    Tarih->setText(Scheduler::DateLabelText(DateText(today)));
    int dayNo = 0;
    QString name;
    WeekdayOfDateText(dayNo, DateText(today), name);
    Gun->setText(TurkishCase(name, QStringLiteral("I")));
}

bool Tfrm_ana::StartShutdownProgram()
{
    const QString program = ProgramDir + QStringLiteral("Kapat");
    if (!QFileInfo(program).isExecutable())
        return false;
    return QProcess::startDetached(program, {ShutdownAccessText(ProgramDir)});
}

void Tfrm_ana::CheckAutoShutdown()
{
    const int minuteEnd = Scheduler::ShutdownMinuteEnd(frm_melodiler->txt_BKSaati->text());
    if (!ShutdownLaunched && frm_melodiler->chk_Bil_kapat->isChecked()
        && Scheduler::InShutdownMinute(ShutdownTime, minuteEnd, Clock::MsecsOfDay())) {
        if (StartShutdownProgram())
            ShutdownLaunched = true;
    }
    if (!ShutdownLaunched && frm_melodiler->chk_otomatik_kapat->isChecked()) {
        const QString day = TurkishCase(Gun->text(), QStringLiteral("I"));
        if (frm_melodiler->chk_cumartesi->isChecked() && day == QStringLiteral("Cumartesi") && StartShutdownProgram())
            ShutdownLaunched = true;
        if (!ShutdownLaunched && frm_melodiler->chk_pazar->isChecked() && day == QStringLiteral("Pazar")
            && StartShutdownProgram())
            ShutdownLaunched = true;
    }
}

// ---- Commands used by the timers ---------------------------------------------------------

void Tfrm_ana::btn_zili_kapatClick()
{
    SwitchBellSystemOff();
    Timer2->setEnabled(true);
}


