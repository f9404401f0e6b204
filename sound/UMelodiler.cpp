#include "sound/UMelodiler.h"

Tfrm_melodiler* frm_melodiler = nullptr;

Tfrm_melodiler::Tfrm_melodiler() : QWidget(nullptr, Qt::Window)
{
    frm_melodiler = this;
    auto edit = [this] { return new Edit(this); };
    txt_ogr_zili = edit();
    txt_ogrt_zili = edit();
    txt_cikis_zili = edit();
    txt_ist_marsi = edit();
    txt_saygi_durusu = edit();
    txt_alarm_sesi = edit();
    txt_Ogr_anonsu = edit();
    txt_Ogrt_anonsu = edit();
    txt_kitap_anonsu = edit();
    txt_BKSaati = edit();

    auto spin = [this] {
        auto* s = new SpinEdit(this, 0, 0, 1);
        s->setText(QStringLiteral("10"));
        return s;
    };
    SE100 = spin(); SE200 = spin(); SE300 = spin(); SE500 = spin(); SE600 = spin();
    SE800 = spin(); SE900 = spin(); SE1000 = spin(); SE1100 = spin();

    auto bar = [this] { return new TrackBar(this, 0, 65535); };
    T100 = bar(); T200 = bar(); T300 = bar(); T500 = bar(); T600 = bar();
    T800 = bar(); T900 = bar(); T1000 = bar(); T1100 = bar();

    auto box = [this](bool on) {
        auto* c = new CheckBox(this);
        c->setChecked(on);
        return c;
    };
    chk_ogr_zili_cal = box(true);
    chk_ist_marsi_cal = box(true);
    chk_ogrt_anons = box(true);
    chk_ogr_anons = box(true);
    chk_ktp_anons = box(true);
    chk_Bil_kapat = box(false);
    chk_otomatik_kapat = box(false);
    chk_cumartesi = box(false);
    chk_pazar = box(false);

    okuma_saati = new CheckListBox(this);
    for (int n = 1; n <= 14; ++n)
        okuma_saati->Add(QStringLiteral("[%1.ders]").arg(n));
    MP1 = new MediaPlayer(this);
    DeletefileList = new ListBox(this);
    DeletefileList->hide();
    BitBtn4 = new Button(this);

    connect(SE100, &SpinEdit::Changed, this, [this] { SE100Change(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    FormCreate();
}

void Tfrm_melodiler::FormCreate() {}
void Tfrm_melodiler::UpdateMelodyControlStates() {}
void Tfrm_melodiler::SE100Change() {}
void Tfrm_melodiler::BitBtn4Click() {}
