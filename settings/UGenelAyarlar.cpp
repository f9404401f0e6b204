#include "settings/UGenelAyarlar.h"
#include "foundation/ProgramState.h"
#include "foundation/TextFile.h"
#include "music/UMuzik_List.h"
#include "platform/Errors.h"
#include "scheduler/AnaPencere.h"
#include "sound/Mute.h"
#include "sound/port.h"
#include "timetable/LessonTiming.h"

#include <QFile>
#include <QFileInfo>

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
    Panel9 = new Panel(this);
    Button2 = new Button(QStringLiteral("Port Test"), this);
    connect(mld_cal, &QAction::triggered, this, [this] { mld_calClick(); });
    connect(btn_kaydet_kapat, &QPushButton::clicked, this, [this] { btn_kaydet_kapatClick(); });
    // A box set in code runs its handler only when its state changes.
    for (CheckBox* option : {chk_zil_bildirimi, chk_devre_disi, chk_oto_calis, chk_TeMuzikCal, chk_Zgorev_devre_disi})
        connect(option, &QCheckBox::toggled, this, [this] { ApplyGeneralOptions(); });
    connect(chk_ses_sifirla, &QCheckBox::toggled, this, [this] { chk_ses_sifirlaClick(); });
    connect(chk_bilgi_ekrani, &QCheckBox::toggled, this, [this] { chk_ses_sifirlaClick(); });
    connect(chk_LPT1, &QCheckBox::toggled, this, [this] { chk_LPT1Click(); });
    connect(chk_Com1, &QCheckBox::toggled, this, [this] { chk_Com1Click(); });
    connect(chk_Com2, &QCheckBox::toggled, this, [this] { Comm2_KontClic(); });
    connect(chk_usb_port, &QCheckBox::toggled, this, [this] { chk_usb_portClick(); });
    FormCreate();
}

void Tfrm_ayarlar::FormCreate()
{
    for (int n = 1; n <= 50; ++n)
        cbx_usb_port->addItem(QStringLiteral("COM") + QString::number(n));
    cbx_usb_port->setCurrentIndex(-1);
}

void Tfrm_ayarlar::ApplyGeneralOptions()
{
    const auto marker = [](const QString& name, bool present) {
        const QString path = ProgramDir + name;
        if (present)
            ReplaceFile(path, QByteArray());
        else if (QFileInfo::exists(path) && !QFile::remove(path)) {
            throw FileError(QStringLiteral("Cannot delete file \"%1\"").arg(path));
        }
    };
    marker(QStringLiteral("chk_zil_bildirimi.kapali"), chk_zil_bildirimi->isChecked());
    marker(QStringLiteral("chk_bilgi_ekrani.acik"), chk_bilgi_ekrani->isChecked());
    BeepWhenBellOff = chk_devre_disi->isChecked();
    z_Timer1->setEnabled(!chk_Zgorev_devre_disi->isChecked());
    // Break music is touched only after the main window's first activation.
    if (chk_TeMuzikCal->Tag == 100 && frm_ana && frm_muzik_list) {
        if (chk_TeMuzikCal->isChecked() && ShowBreakNumber() > 0) {
            frm_ana->MuzikGecikmesi->Tag = 1;
            frm_muzik_list->MuzikDurdur->setChecked(false);
        }
    }
}

// The power outputs exclude each other: ticking one unticks the other three.
void Tfrm_ayarlar::UncheckOtherOutputs(CheckBox* chosen)
{
    for (CheckBox* box : {chk_LPT1, chk_Com1, chk_Com2, chk_usb_port})
        if (box != chosen)
            box->setChecked(false);
}

void Tfrm_ayarlar::chk_LPT1Click()
{
    if (chk_LPT1->isChecked())
        UncheckOtherOutputs(chk_LPT1);
    else
        Out32(Lpt1Port, 0);
}

void Tfrm_ayarlar::chk_Com1Click()
{
    if (!chk_Com1->isChecked())
        return;
    UncheckOtherOutputs(chk_Com1);
    ReleaseComPowerPort();
}

void Tfrm_ayarlar::Comm2_KontClic()
{
    if (!chk_Com2->isChecked())
        return;
    UncheckOtherOutputs(chk_Com2);
    ReleaseComPowerPort();
}

void Tfrm_ayarlar::chk_usb_portClick()
{
    if (chk_usb_port->isChecked()) {
        UncheckOtherOutputs(chk_usb_port);
        cbx_usb_port->setEnabled(true);
        Button2->setEnabled(true);
    } else {
        Button2->setEnabled(false);
        cbx_usb_port->setEnabled(false);
        Out32(Lpt1Port, 0);
    }
}

void Tfrm_ayarlar::chk_ses_sifirlaClick()
{
    if (chk_ses_sifirla->isChecked())
        return;
    try {
        SetMasterVolume(30000, QStringLiteral("Genelayarlar chk_ses_sifirla click"));
    } catch (...) {
        chk_ses_sifirla->setChecked(false);
    }
}
void Tfrm_ayarlar::z_Timer1Timer() {}
void Tfrm_ayarlar::Timer2Timer() {}
void Tfrm_ayarlar::mld_calClick() {}
void Tfrm_ayarlar::btn_kaydet_kapatClick() {}
void Tfrm_ayarlar::AppException(const QString&) {}
