#pragma once
// The main window: its timers drive the whole bell system.
#include "platform/Controls.h"
#include "platform/Timer.h"
#include "platform/TrayIcon.h"

#include <QMainWindow>
#include <QMenu>

class PowerBoardPort;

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
    Timer* timer_deger_yukle;   // delayed start-up, 2000 ms, on
    Timer* timer_port_ac;       // power board port release, 5000 ms, off

    TrayIcon* TrayIcon1;
    QMenu* traymenu;
    PowerBoardPort* com;        // the USB power board's serial port

    Label* lbl_saat;
    Label* lbl_kalan_sure;
    ListBox* Ders_List;         // today's lessons
    ToolButton* TB6;            // bell system on/off
    ToolButton* TB8;            // break music
    Button* btn_zili_kapat;     // hidden: switches the bell system off
    ListBox* omur;              // hidden: Tag counts the status ticks
    ListBox* ayar_list;         // hidden: the settings buffer
    Edit* Edit1;                // hidden: takes the focus
    QLabel* Image1;             // hidden: the tray icon's picture
    MenuItem* alanZiliDurdur1;  // stops a playing task melody and the listen sequence

    // Handlers.
    void FormCreate();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void MListTimerTimer();
    void MuzikGecikmesiTimer();
    void timer_deger_yukleTimer();
    void timer_port_acTimer();
    void btn_zili_kapatClick();
    void alanZiliDurdur1Click();
    void TB8Click();
    void Uygulama_Hata_kontrol(const QString& message);

    QWidget* client;            // the client area; controls sit at their layout positions
};

extern Tfrm_ana* frm_ana;

// Redraws the lesson strip of the main window.
void DrawPeriodStrip(int lessonNo, int breakNo, int count);
