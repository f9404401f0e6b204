#pragma once
// The melodies window: the nine bell sounds (path, play time, volume, enable box), the
// automatic-shutdown options, the reading-hour lessons and the bell player MP1.
#include "platform/Controls.h"
#include "platform/MediaPlayer.h"

#include <QWidget>

class Tfrm_melodiler : public QWidget {
    Q_OBJECT
public:
    Tfrm_melodiler();

    // Sound file paths.
    Edit* txt_ogr_zili;         // student entry bell
    Edit* txt_ogrt_zili;        // teacher entry bell
    Edit* txt_cikis_zili;       // exit bell
    Edit* txt_ist_marsi;        // national anthem
    Edit* txt_saygi_durusu;     // moment of silence
    Edit* txt_alarm_sesi;       // alarm
    Edit* txt_Ogr_anonsu;       // student announcement
    Edit* txt_Ogrt_anonsu;      // teacher announcement
    Edit* txt_kitap_anonsu;     // reading-hour announcement
    Edit* txt_BKSaati;          // shutdown time HH:MM

    // Play times in seconds.
    SpinEdit *SE100, *SE200, *SE300, *SE500, *SE600, *SE800, *SE900, *SE1000, *SE1100;
    // Volumes 0..65535.
    TrackBar *T100, *T200, *T300, *T500, *T600, *T800, *T900, *T1000, *T1100;

    // Enable boxes and shutdown options.
    CheckBox* chk_ogr_zili_cal;
    CheckBox* chk_ist_marsi_cal;
    CheckBox* chk_ogrt_anons;
    CheckBox* chk_ogr_anons;
    CheckBox* chk_ktp_anons;
    CheckBox* chk_Bil_kapat;
    CheckBox* chk_otomatik_kapat;
    CheckBox* chk_cumartesi;
    CheckBox* chk_pazar;

    CheckListBox* okuma_saati;  // reading-hour lessons "[1.ders]" .. "[14.ders]"
    MediaPlayer* MP1;           // bells, announcements, previews
    ListBox* DeletefileList;    // hidden: files of the decoded-melody folder
    Button* BitBtn4;            // save and close

    void FormCreate();
    void UpdateMelodyControlStates();
    void SE100Change();
    void BitBtn4Click();
};

extern Tfrm_melodiler* frm_melodiler;
