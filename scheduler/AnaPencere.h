#pragma once
// The main window: its timers drive the whole bell system.
#include "platform/Controls.h"
#include "platform/Timer.h"
#include "platform/TrayIcon.h"
#include "scheduler/PeriodStrip.h"
#include "scheduler/SchedulerLogic.h"

#include <QMainWindow>
#include <QMenu>
#include <QStyle>
#include <functional>

class PowerBoardPort;
class QPainter;
class QMenuBar;
class QToolBar;

class Tfrm_ana : public QMainWindow {
    Q_OBJECT
public:
    Tfrm_ana();

    // Timers of the window layout.
    Timer* Timer1;              // bell tick, 1500 ms, off
    Timer* Timer2;              // status tick, 1500 ms, off
    Timer* Timer3;              // 1000 ms, on, fires once
    Timer* MListTimer;          // break-music tick, 500 ms, off
    Timer* MuzikGecikmesi;      // music delay, 40000 ms, off
    Timer* timer_deger_yukle;   // delayed start-up, 2000 ms; armed once every window exists
    Timer* timer_port_ac;       // power board port release, 5000 ms, off

    TrayIcon* TrayIcon1;
    QMenu* traymenu;
    PowerBoardPort* com;        // the USB power board's serial port

    QToolBar* ToolBar1;
    QLabel* Image5;             // the logo
    QLabel* Image3;             // the lesson strip, 504 x 65
    QLabel* Image4;             // shown with Label3 while the bell system is off
    Label* Label3;
    Label* lbl_saat;
    Label* lbl_kalan_sure;
    Label* Tarih;               // date label
    Label* Gun;                 // weekday label
    ListBox* Ders_List;         // today's lessons
    // Tool bar, in its order: melodies, timetable, general settings, bell system on/off,
    // music list, break music, minimised view, manual melodies.
    ToolButton *TB5, *TB1, *TB2, *TB6, *TB3, *TB8, *TB4, *TB7;
    Button* btn_zili_kapat;     // hidden: switches the bell system off
    ListBox* omur;              // hidden: Tag counts the status ticks
    ListBox* ayar_list;         // hidden: the settings buffer
    Edit* Edit1;                // outside the visible area: takes the focus
    QLabel* Image1;             // hidden: the tray icon's picture
    MenuItem* alanZiliDurdur1;  // stops a playing task melody and the listen sequence
    MenuItem* YedekAl1;         // "Yedek Al": saves a settings backup
    MenuItem* YedekYkle1;       // "Yedek Yükle": restores a settings backup

    // Handlers.
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormCloseQuery(bool& canClose);
    void FormClose();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void MListTimerTimer();
    void MuzikGecikmesiTimer();
    void timer_deger_yukleTimer();
    void timer_port_acTimer();
    void btn_zili_kapatClick();
    void alanZiliDurdur1Click();
    void YedekAl1Click();
    void YedekYkle1Click();
    void CreateBackupMenuItems();
    void TB8Click();

    // Commands of the tool bar, the menus and the tray (AnaPencere_Commands.cpp).
    QMenuBar* MainMenu1;
    MenuItem *BilgiEkraniGoster1, *GuncellemeKontrolEt1, *HataTestSonuclari1, *Yardim1, *ProgramHakkinda1,
        *Cikis1, *SesDenetimi1, *TarihSaatDegistir1, *HesapMakinesi1, *NotDefteri1, *Paint1;
    QMenu* PopupMenu1;          // the manual melodies of TB7
    MenuItem *OgrenciZiliCal1, *OgretmenZiliCal1, *CikisZiliCal1, *IstiklalMarsiCal1, *SaygiDurusuCal1,
        *AlarmCal1, *IptalEt1;
    QMenu* ZilCal1;             // the tray menu's "Zil Çal", the same bells
    MenuItem *OgrenciZiliCal2, *OgretmenZiliCal2, *CikisZiliCal2, *IstiklalMarsiCal2, *SaygiDurusuCal2,
        *AlarmCal2;
    MenuItem *alanZiliDurdur2, *NormalGorunumeGec1, *MinimumGorunumeGec1, *ProgramiKapat1;
    void TB1Click();
    void TB2Click();
    void TB3Click();
    void TB4Click();
    void TB5Click();
    void TB6Click();
    void TB7Click();
    void alanZiliDurdur2Click();
    void OgrenciZiliCal1Click();
    void OgretmenZiliCal1Click();
    void CikisZiliCal1Click();
    void IstiklalMarsiCal1Click();
    void SaygiDurusuCal1Click();
    void AlarmCal1Click();
    void GuncellemeKontrolEt1Click();
    void HataTestSonuclari1Click();
    void Yardim1Click();
    void TarihSaatDegistir1Click();
    void NormalGorunumeGec1Click();
    void TrayIcon1DblClick();
    void Uygulama_Hata_kontrol(const QString& message);
    // Paints line Index of Ders_List into Rect; the canvas comes prepared with the list's
    // font and the toolkit's background for the line's state.
    void zaman_DrawItem(QPainter& canvas, int index, const QRect& rect, QStyle::State state);
    void Ders_ListClick();

    // Jobs of the status tick.
    void FollowPlaybackOutputs();
    void BlinkBellOffState();
    void RefreshClockAndStatus();
    void MuteWhenIdle();
    void ShowDateAndDay();
    void CheckAutoShutdown();
    // Starts the shutdown program; true only when it really started.
    bool StartShutdownProgram();

    int TickCount() const { return omur->Tag; }

    // Where the bell tick rings a bell or announcement (the bell player zilical).
    std::function<void(const QString& kind)> BellPlayer;

    QWidget* client;            // the client area; controls sit at their layout positions
    Strip::Canvas StripCanvas;  // the lesson strip's picture and pen between drawings

    // The moment of the last get-ready code (ms since the epoch, -1 when none): the outputs
    // stay on from it until the bell plays.
    qint64 LastGetReadyMs = -1;
    // Bells rung in the last few seconds, so that a moment rings once.
    Scheduler::RingMemory Rung;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateToolBarButtons();
    void CreateCommandMenus();
    // TB6 up with the off caption and hint; the bell, music and task timers off.
    void SwitchBellSystemOff();
    QPoint dragStart{-1, -1};   // where a press on the free area began a possible drag
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Loads the settings file; a failure is listed once in the error window (until a load
    // succeeds again) and gives false.
    bool LoadSettingsReported();
    bool EditingWindowShowing() const;
    bool AnyPlayerPlaying() const;
    bool settingsFailureReported = false;
    void SetUpStripAndList();
    QLabel* NewStripPicture();
};

extern Tfrm_ana* frm_ana;

// Redraws the lesson strip of the main window; the numbers are taken in their one-byte
// form (-1 is 255), as StripLessonNo keeps the lesson number.
void DrawPeriodStrip(int lessonNo, int breakNo, int count);
