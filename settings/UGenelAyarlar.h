#pragma once
// The general settings window: options, the power-output choice, the breaks with music
// and the scheduled tasks with their player.
#include "platform/Controls.h"
#include "platform/MediaPlayer.h"
#include "platform/Timer.h"

#include <QWidget>

class Tfrm_ayarlar : public QWidget {
    Q_OBJECT
public:
    Tfrm_ayarlar();

    SpinEdit* txt_MGecikme;             // music delay in seconds (5..10000)
    SpinEdit* txt_com1_deger_gonder;    // one digit
    CheckBox* chk_bilgi_ekrani;         // information board shown
    CheckListBox* Muzik_cal_tenf_list;  // breaks 1..40 with music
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
    CheckBox* chk_ses_sifirla;          // volume reset
    CheckBox* chk_zil_bildirimi;        // no tray balloons for bells
    CheckBox* chk_anfi_acik_kalsin;     // amplifier kept on
    StringGrid* ZGorevler;              // task grid: 8 columns x 52 rows
    Timer* z_Timer1;                    // task timer, 1000 ms
    Timer* Timer2;                      // task melody repeat, 1000 ms
    MediaPlayer* z_Player1;             // task melodies
    MenuItem* mld_cal;                  // task melody command; Tag 1 = a task melody plays
    Button* btn_melodi_cal;
    Button* btn_kaydet_kapat;           // save and close
    Panel* Panel9;                      // clock and remaining time, written by the status tick
    Button* Button2;                    // "Port Test"

    void FormCreate();
    void ApplyGeneralOptions();
    // The four power outputs, kept mutually exclusive.
    void UncheckOtherOutputs(CheckBox* chosen);
    void chk_LPT1Click();
    void chk_Com1Click();
    void Comm2_KontClic();
    void chk_usb_portClick();
    // Run by chk_ses_sifirla and chk_bilgi_ekrani.
    void chk_ses_sifirlaClick();
    void z_Timer1Timer();
    void Timer2Timer();
    void mld_calClick();
    void btn_kaydet_kapatClick();
    void AppException(const QString& message);
};

extern Tfrm_ayarlar* frm_ayarlar;
