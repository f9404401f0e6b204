#include "settings/UGenelAyarlar.h"

Tfrm_ayarlar* frm_ayarlar = nullptr;

Tfrm_ayarlar::Tfrm_ayarlar() : QWidget(nullptr, Qt::Window)
{
    frm_ayarlar = this;
    txt_MGecikme = new SpinEdit(this, 5, 10000, 1);
    txt_MGecikme->setText(QStringLiteral("10"));
    txt_com1_deger_gonder = new SpinEdit(this, 0, 9, 1);
    txt_com1_deger_gonder->setText(QStringLiteral("0"));
    auto box = [this] { return new CheckBox(this); };
    chk_bilgi_ekrani = box();
    Muzik_cal_tenf_list = new CheckListBox(this);
    for (int k = 1; k <= 40; ++k)
        Muzik_cal_tenf_list->Add(QStringLiteral("%1. Teneffüs").arg(k));
    chk_Zgorev_devre_disi = box();
    chk_devre_disi = box();
    chk_oto_calis = box();
    chk_TeMuzikCal = box();
    chk_sessiz = box();
    chk_LPT1 = box();
    chk_Com1 = box();
    chk_Com2 = box();
    chk_usb_port = box();
    cbx_usb_port = new ComboBox(this);
    chk_ses_sifirla = box();
    chk_zil_bildirimi = box();
    chk_anfi_acik_kalsin = box();
    ZGorevler = new StringGrid(8, 52, this);
    z_Timer1 = new Timer(this, 1000, false);
    Timer2 = new Timer(this, 1000, false);
    z_Timer1->OnTimer = [this] { z_Timer1Timer(); };
    Timer2->OnTimer = [this] { Timer2Timer(); };
    z_Player1 = new MediaPlayer(this);
    mld_cal = new MenuItem(QStringLiteral("Melodiyi Çal"), this);
    btn_melodi_cal = new Button(QStringLiteral("Melodiyi Çal"), this);
    btn_kaydet_kapat = new Button(this);
    connect(mld_cal, &QAction::triggered, this, [this] { mld_calClick(); });
    connect(btn_kaydet_kapat, &QPushButton::clicked, this, [this] { btn_kaydet_kapatClick(); });
    FormCreate();
}

void Tfrm_ayarlar::FormCreate() {}
void Tfrm_ayarlar::ApplyGeneralOptions() {}
void Tfrm_ayarlar::z_Timer1Timer() {}
void Tfrm_ayarlar::Timer2Timer() {}
void Tfrm_ayarlar::mld_calClick() {}
void Tfrm_ayarlar::btn_kaydet_kapatClick() {}
void Tfrm_ayarlar::AppException(const QString&) {}
