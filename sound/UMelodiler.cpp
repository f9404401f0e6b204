#include "sound/UMelodiler.h"
#include "foundation/Procedureler.h"
#include "foundation/ProgramState.h"
#include "platform/Dialogs.h"
#include "scheduler/AnaPencere.h"
#include "sound/Mute.h"
#include "timetable/UZtablosu.h"

#include <QPalette>

Tfrm_melodiler* frm_melodiler = nullptr;

namespace {
// The percent label of a volume bar: "%" and Position * 100 div Max.
void ShowVolumePercent(Label* label, const TrackBar* bar)
{
    label->setText(QLatin1Char('%') + QString::number(qint64(bar->Position()) * 100 / bar->maximum()));
}

void SetEnabled(std::initializer_list<QWidget*> widgets, bool on)
{
    for (QWidget* w : widgets)
        if (w)
            w->setEnabled(on);
}

void SetVisible(std::initializer_list<QWidget*> widgets, bool on)
{
    for (QWidget* w : widgets)
        if (w)
            w->setVisible(on);
}

void SetCaptionColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::ButtonText, colour);
    w->setPalette(p);
}
} // namespace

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

    // Play times: arrows only, ranges of the kinds, 10 s by default.
    auto spin = [this](int maxValue) {
        auto* s = new SpinEdit(this, 1, maxValue, 1);
        s->setText(QStringLiteral("10"));
        return s;
    };
    SE100 = spin(60); SE200 = spin(60); SE300 = spin(60); SE500 = spin(180); SE600 = spin(90);
    SE800 = spin(180); SE900 = spin(60); SE1000 = spin(60); SE1100 = spin(60);
    SE500->hide();
    SE500->setEnabled(false);

    auto bar = [this] { return new TrackBar(this, 0, 65535); };
    T100 = bar(); T200 = bar(); T300 = bar(); T500 = bar(); T600 = bar();
    T800 = bar(); T900 = bar(); T1000 = bar(); T1100 = bar();
    auto percent = [this] { return new Label(QStringLiteral("     ."), this); };
    L1 = percent(); L2 = percent(); L3 = percent(); L4 = percent(); L9 = percent();
    L6 = percent(); L16 = percent(); L5 = percent(); L17 = percent();

    auto button = [this](const char* caption) { return new Button(QString::fromUtf8(caption), this); };
    btn_ogr_zili_sec = button("<< Öğrenci giriş zili seç >>");
    btn_ogrt_zili_sec = button("<< Öğrt. giriş zili seç >>");
    btn_cikis_zili_sec = button("<< Çıkış zili seç >>");
    btn_ist_marsi_sec = button("<<  İstiklal Marşı >>");
    btn_saygi_durusu_sec = button("<< Saygı Duruşu >>");
    btn_alarm_sec = button("<< Alarm Sesi >>");
    btn_ogr_anonsu_sec = button("<< Öğrenci Anonsu >>");
    btn_ogrt_anonsu_sec = button("<< Öğretmen Anonsu >>");
    btn_kitap_okuma_anonsu_sec = button("<< Kitap Okuma Anonsu >>");

    auto listen = [this] { return new ToolButton(this); };
    Sb1 = listen(); sb2 = listen(); sb3 = listen(); sb4 = listen(); sb9 = listen();
    sb7 = listen(); sb6 = listen(); sb5 = listen(); SB11 = listen();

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

    Label3 = new Label(this);
    Label33 = new Label(QStringLiteral("Kitap okuma anonsunun yapılabilmesi için kitap okuma saatlerini belirleyin"), this);
    Label34 = new Label(QStringLiteral("Kitap okuma saatinin başladığını belirten anons yapmak istiyorsanız yukarıdaki "
                                       "listeden kitap okuma saatini veya saatlerni seçiniz"),
                        this);
    Label33->hide();
    Label34->hide();

    okuma_saati = new CheckListBox(this);
    for (int n = 1; n <= 14; ++n)
        okuma_saati->Add(QStringLiteral("[%1.ders]").arg(n));
    TreeView1 = new QTreeWidget(this);
    MP1 = new MediaPlayer(this);
    DeletefileList = new ListBox(this);
    Panel9 = new Panel(this);
    DeletefileList->hide();
    BitBtn4 = new Button(this);
    Timer1 = new Timer(this, 3000, false);

    connect(SE100, &SpinEdit::Changed, this, [this] { SE100Change(); });
    const std::pair<TrackBar*, void (Tfrm_melodiler::*)()> bars[] = {
        {T100, &Tfrm_melodiler::T100Change},   {T200, &Tfrm_melodiler::T200Change},
        {T300, &Tfrm_melodiler::T300Change},   {T500, &Tfrm_melodiler::T500Change},
        {T600, &Tfrm_melodiler::T600Change},   {T800, &Tfrm_melodiler::T800Change},
        {T900, &Tfrm_melodiler::T900Change},   {T1000, &Tfrm_melodiler::T1000Change},
        {T1100, &Tfrm_melodiler::T1100Change},
    };
    for (const auto& [b, handler] : bars)
        connect(b, &QSlider::valueChanged, this, [this, handler = handler] { (this->*handler)(); });
    const std::pair<CheckBox*, void (Tfrm_melodiler::*)()> boxes[] = {
        {chk_ogr_zili_cal, &Tfrm_melodiler::chk_ogr_zili_calClick},
        {chk_ist_marsi_cal, &Tfrm_melodiler::chk_ist_marsi_calClick},
        {chk_ogr_anons, &Tfrm_melodiler::chk_ogr_anonsClick},
        {chk_ogrt_anons, &Tfrm_melodiler::chk_ogrt_anonsClick},
        {chk_ktp_anons, &Tfrm_melodiler::chk_ktp_anonsClick},
        {chk_Bil_kapat, &Tfrm_melodiler::chk_Bil_kapatClick},
        {chk_otomatik_kapat, &Tfrm_melodiler::chk_otomatik_kapatClick},
    };
    for (const auto& [b, handler] : boxes)
        connect(b, &QCheckBox::toggled, this, [this, handler = handler] { (this->*handler)(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    FormCreate();
}

void Tfrm_melodiler::FormCreate()
{
    MP1->Visible = false;   // shown by cal when the melody tree holds a node
}

void Tfrm_melodiler::UpdateMelodyControlStates()
{
    const bool studentBell = chk_ogr_zili_cal->isChecked();
    SetEnabled({txt_ogr_zili, btn_ogr_zili_sec, SE100, Sb1, T100}, studentBell);
    if (frm_ztablo)
        SetVisible({frm_ztablo->txt_ogr_zili_cal_suresi, frm_ztablo->Label2}, studentBell);

    SetEnabled({txt_ist_marsi, btn_ist_marsi_sec, SE500, sb4, T500}, chk_ist_marsi_cal->isChecked());
    SetEnabled({txt_Ogr_anonsu, btn_ogr_anonsu_sec, sb6, SE900}, chk_ogr_anons->isChecked());
    SetEnabled({txt_Ogrt_anonsu, btn_ogrt_anonsu_sec, sb5, SE1000}, chk_ogrt_anons->isChecked());

    const bool readingHour = chk_ktp_anons->isChecked();
    SetVisible({Label33, Label34, okuma_saati}, readingHour);
    SetEnabled({txt_kitap_anonsu, btn_kitap_okuma_anonsu_sec, SB11, SE1100}, readingHour);

    if (chk_Bil_kapat->isChecked()) {
        SetCaptionColour(chk_Bil_kapat, Qt::blue);
        SetEnabled({txt_BKSaati, Label3}, true);
        ShutdownLaunched = false;
    } else {
        SetEnabled({txt_BKSaati, Label3}, false);
    }

    if (chk_otomatik_kapat->isChecked()) {
        SetCaptionColour(chk_otomatik_kapat, Qt::blue);
        SetCaptionColour(chk_cumartesi, QColor(0x00, 0x00, 0x80));
        SetCaptionColour(chk_pazar, QColor(0x00, 0x00, 0x80));
        SetEnabled({chk_cumartesi, chk_pazar}, true);
    } else {
        SetCaptionColour(chk_cumartesi, Qt::gray);
        SetCaptionColour(chk_pazar, Qt::gray);
        SetEnabled({chk_cumartesi, chk_pazar}, false);
    }
}

void Tfrm_melodiler::ResetMelodyWindowState()
{
    ShutdownLaunched = false;
    MelodiesWindowOpen = false;
    if (frm_ana)
        frm_ana->TB5->setDown(false);
    Timer1->setEnabled(false);
}

void Tfrm_melodiler::SE100Change()
{
    if (SE100->Text().isEmpty())
        return;
    bool readable = false;
    int value = SE100->Text().trimmed().toInt(&readable);
    if (!readable)
        value = 0;
    if (!frm_ztablo)
        return;
    // The student bell rings the lead time before the teacher bell and is followed by the
    // student announcement: its play time must fit in between.
    const int gap = StrToInt(frm_ztablo->txt_ogr_zili_cal_suresi->Text().trimmed()) - StrToInt(SE900->Text());
    if (value <= gap)
        return;
    const QString g = QString::number(gap);
    Dialogs::MessageBox(QStringLiteral("Zilin çalma süresi ") + g + QStringLiteral(" saniye değerini geçemez. Çünkü ") + g
                            + QStringLiteral(" saniye sonra öğretmen zili çalacak dolayısı ile öğretmen zili ile öğrenci "
                                             "zili çakışacak. Eğer süreyi illede artımak istiyorsanız hemen aşağıdaki "
                                             "öğretmen zili ile öğrenci zili arasındaki süreyi artırmalısınız."),
                        QStringLiteral(" Uyarı..."), Dialogs::Ok, Dialogs::Warning);
    SE100->setValue(gap - 5);
}

// The volume family: the percent label, then the system volume at once.
void Tfrm_melodiler::T100Change() { ShowVolumePercent(L1, T100); SetMasterVolume(T100->Position(), QStringLiteral("T100Change")); }
void Tfrm_melodiler::T200Change() { ShowVolumePercent(L2, T200); SetMasterVolume(T200->Position(), QStringLiteral("T200Change")); }
void Tfrm_melodiler::T300Change() { ShowVolumePercent(L3, T300); SetMasterVolume(T300->Position(), QStringLiteral("T300Change")); }
void Tfrm_melodiler::T500Change() { ShowVolumePercent(L4, T500); SetMasterVolume(T500->Position(), QStringLiteral("T500Change")); }
void Tfrm_melodiler::T600Change() { ShowVolumePercent(L9, T600); SetMasterVolume(T600->Position(), QStringLiteral("T600Change")); }
void Tfrm_melodiler::T800Change() { ShowVolumePercent(L6, T800); SetMasterVolume(T800->Position(), QStringLiteral("T800Change")); }
void Tfrm_melodiler::T900Change() { ShowVolumePercent(L16, T900); SetMasterVolume(T900->Position(), QStringLiteral("T900Change")); }
void Tfrm_melodiler::T1000Change() { ShowVolumePercent(L5, T1000); SetMasterVolume(T1000->Position(), QStringLiteral("T1000Change")); }
void Tfrm_melodiler::T1100Change() { ShowVolumePercent(L17, T1100); SetMasterVolume(T1100->Position(), QStringLiteral("T1100Change")); }

void Tfrm_melodiler::chk_ogr_zili_calClick() { UpdateMelodyControlStates(); }
void Tfrm_melodiler::chk_ist_marsi_calClick() { UpdateMelodyControlStates(); }
void Tfrm_melodiler::chk_ogr_anonsClick() { UpdateMelodyControlStates(); }
void Tfrm_melodiler::chk_ogrt_anonsClick() { UpdateMelodyControlStates(); }
void Tfrm_melodiler::chk_ktp_anonsClick() { UpdateMelodyControlStates(); }
void Tfrm_melodiler::chk_Bil_kapatClick() { UpdateMelodyControlStates(); }
void Tfrm_melodiler::chk_otomatik_kapatClick() { UpdateMelodyControlStates(); }

void Tfrm_melodiler::BitBtn4Click() {}
