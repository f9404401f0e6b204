#pragma once
// The general settings window: options, the power-output choice, the breaks with music
// and the scheduled tasks with their player.
#include "platform/Controls.h"
#include "platform/MediaPlayer.h"
#include "platform/Timer.h"

#include <QWidget>

class QGroupBox;
class QMenu;

class Tfrm_ayarlar : public QWidget {
    Q_OBJECT
public:
    Tfrm_ayarlar();

    SpinEdit* txt_MGecikme;             // music delay in seconds (5..10000, step 5, arrows only)
    Label* lbl_MGecikme;
    SpinEdit* txt_com1_deger_gonder;    // one digit
    CheckBox* chk_bilgi_ekrani;         // information board shown
    CheckListBox* Muzik_cal_tenf_list;  // breaks 1..40 with music
    QMenu* pm_teneffus;                 // its pop-up menu of presets
    MenuItem* mnse1;
    MenuItem* ekSaylarse1;
    MenuItem* iftSaylarse1;
    MenuItem* mnkaldr1;
    MenuItem* ptal1;
    QGroupBox* grp_gelismis;            // "Gelişmiş Ayarlar "
    CheckBox* chk_Zgorev_devre_disi;    // tasks disabled
    CheckBox* chk_devre_disi;           // beep when the bell system is off
    CheckBox* chk_oto_calis;            // start with the desktop session
    CheckBox* chk_TeMuzikCal;           // music in breaks; Tag 100 after the main window's activation
    CheckBox* chk_sessiz;
    CheckBox* chk_LPT1;                 // the four exclusive power outputs
    CheckBox* chk_Com1;
    CheckBox* chk_Com2;
    CheckBox* chk_usb_port;
    ComboBox* cbx_usb_port;             // the power board's port: COM1..COM50, USB serial devices
    Label* lbl_usb_not;
    CheckBox* chk_ses_sifirla;          // volume reset
    CheckBox* chk_zil_bildirimi;        // no tray balloons for bells
    CheckBox* chk_anfi_acik_kalsin;     // amplifier kept on
    StringGrid* ZGorevler;              // task grid: 8 columns x 52 rows
    Timer* z_Timer1;                    // task poll, 1000 ms; the play time while a task plays
    Timer* Timer2;                      // task melody repeat, 1000 ms
    MediaPlayer* z_Player1;             // task melodies
    MenuItem* mld_cal;                  // task melody command; Tag 1 = a task melody plays
    Button* btn_melodi_cal;             // shows mld_cal's caption
    Button* btn_kaydet_kapat;           // save and close
    Panel* Panel9;                      // clock and remaining time, written by the status tick
    Button* Button2;                    // "Port Test"
    Timer* timer_port;                  // the port test's "PORT-KAPAT", 5000 ms, then 4000 ms

    void FormCreate();
    void ApplyGeneralOptions();
    // The four power outputs, kept mutually exclusive.
    void UncheckOtherOutputs(CheckBox* chosen);
    void chk_LPT1Click();
    void chk_Com1Click();
    void Comm2_KontClic();
    void chk_usb_portClick();
    void chk_anfi_acik_kalsinClick();
    // Run by chk_ses_sifirla and chk_bilgi_ekrani.
    void chk_ses_sifirlaClick();
    // Ticks all (0), the odd (1), the even (2) or none (3) of the 40 breaks.
    void SetBreakMusicChecks(int mode);
    void Button2Click();
    void timer_portTimer();

    // The power board's port list: COM1..COM50, then the USB serial devices present.
    void FillPortList();
    // The port name as the settings file holds it. A name that is no entry of the list is
    // kept for the next save but chooses no entry, so it is never opened.
    void SetUsbPortName(const QString& name);
    QString UsbPortName() const;

    // Scheduled tasks (UGenelAyarlar_Tasks.cpp).
    void z_Timer1Timer();
    void Timer2Timer();
    void mld_calClick();
    // Plays the melody of grid row CurrentTaskRow; false when it could not start (the
    // missing file's box is shown, an open error reported) and the command is idle again.
    bool ZgorevCal(QChar unused, int durationSec, int volumePercent);

    void btn_kaydet_kapatClick();
    void AppException(const QString& message);

    int PortTestTicks = 0;

    // ---- The window's layout and life (UGenelAyarlar_Window.cpp) ----
    Panel* Panel1;                      // the top panel with the two headers
    Label* lbl_teneffus_baslik;
    Label* lbl_gorev_baslik;
    Label* lbl_gorev_aciklama;          // the note under the task grid
    Button* btn_yardim;                 // "Yardımı Göster"
    bool SettingsCloseAllowed = false;  // set by "Kaydet ve Kapat", cleared by the close
    void LayOutWindow();
    void FormActivate();
    void FormCloseQuery(bool& canClose);
    void FormClose(bool& canClose);
    void btn_yardimClick();
    // At the screen's top left, as high as the help window and reaching up to it.
    void PlaceBesideHelp();

    // ---- The task grid's editing (UGenelAyarlar_Grid.cpp) ----
    MaskedEdit* saat1;                  // time, "hh:mm" overwritten in place
    ComboBox* gun_list;                 // day
    SpinEdit* seviye;                   // duration (0..100) or level (0..180)
    Edit* ack;                          // description
    QMenu* PopupMenu2;
    MenuItem* gunu_sec;                 // "Günü seç" with its ten days
    MenuItem* Melodi_turu;              // never shown
    MenuItem* calmaSuresi;              // "Çalma Süresi": 10 .. 95 s
    MenuItem* SesSeviyesi1;             // "Ses Seviyesi": 5 .. 100 %
    MenuItem* Melodise1;                // "Melodi seç"; Tag = the row the menu writes into
    MenuItem* Seilisatrsil1;            // "Seçili satırı sil"
    MenuItem* mnsil1;                   // "Tümünü sil"
    MenuItem* ptal2;                    // "İptal et"
    void CreateTaskGridEditors();
    void SetUpTaskGrid();               // row numbers, widths, heights
    void ShowTaskGridTitles();          // titles, row 16's height, column 3 hidden
    void ZGorevlerMouseDown(const QPoint& at);
    void ZGorevlerMouseUp();
    void ZGorevlerKeyUp(int key);
    void ZGorevlerDblClick();
    void OpenCellEditor();
    void HideCellEditors();
    void saat1Enter();
    // One character typed (or pasted); false when it is refused with a beep.
    bool saat1KeyPress(QChar key);
    void saat1KeyUp(int key);
    void saat1Exit();
    void gun_listKeyUp(int key);
    void gun_listExit();
    void seviyeKeyPress(QChar key);
    void seviyeKeyUp(int key);
    void seviyeExit();
    // A paste into the number editor: its characters typed one by one.
    void seviyePaste(const QString& text);
    void ackKeyUp(int key);
    void ackExit();
    void PopupMenu2Popup();
    // The melody dialog; fromMenu chooses the menu item's filter.
    void ChooseMelody(bool fromMenu);
    void Seilisatrsil1Click();
    void mnsil1Click();

    // The task command's state and captions: playing ("Çalan Melodiyi Durdur") or idle.
    void SetTaskCommandCaption(bool playing);
    // Ticks the volume-reset option again when a task or a preview switched it off.
    void RestoreVolumeReset();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PrepareForTask();
    void FireTask(int row, int durationSec, int volumePercent);
    void EndTask();
    void ReleaseMusicAfterTask();
    QString keptUsbPortName;
    QString testedPort;
    // The start of the last task moment that fired (ms since the epoch): a moment fires once.
    qint64 lastFiredMoment = -1;
    void PlaceEditor(QWidget* editor, int col, int row);
    void StoreIntoCurrentCell(const QString& text);
};

extern Tfrm_ayarlar* frm_ayarlar;

// Grid row of the task that fired last or was played by hand last.
extern int CurrentTaskRow;
// Grid row under the last mouse press on the task grid; the row mld_cal plays.
extern int ClickedRow;
// Grid column under the last mouse press on the task grid (-1 outside the cells).
extern int ClickedCol;
