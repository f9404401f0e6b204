/*
 * Builds the general settings window and carries out its options. Most boxes act through their
 * toggled signal, so a value set by code, such as a settings load, has the same effect as a click.
 * The four power outputs exclude one another by unticking, which runs the handlers of the boxes
 * that lose their tick. The USB port is kept by name rather than by index, because the device part
 * of the list is rebuilt at each show. The port test runs in two halves, Button2Click switching on
 * and timer_portTimer switching off, over the port object shared with the main window.
 */
#include "settings/UGenelAyarlar.h"
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "foundation/TextFile.h"
#include "music/UMuzik_List.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/PowerBoardPort.h"
#include "platform/SerialFile.h"
#include "platform/ExceptionGuard.h"
#include "scheduler/AnaPencere.h"
#include "settings/AutoStart.h"
#include "sound/Mute.h"
#include "sound/port.h"
#include "timetable/LessonTiming.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <algorithm>

Tfrm_ayarlar* frm_ayarlar = nullptr;
int CurrentTaskRow = 0;
int ClickedRow = 0;

namespace {
const char* const PortTestOn = "PORT-AC";
const char* const PortTestOff = "PORT-KAPAT";

// The power board's port list holds this many COM names before the USB serial devices.
constexpr int ComPortEntries = 50;

// Writes or removes an empty marker file; a marker that cannot be written or removed is
// left as it is (the option itself still takes effect).
void SetMarkerFile(const QString& name, bool present)
{
    const QString path = ProgramFile(name);
    if (present) {
        try {
            ReplaceFile(path, QByteArray());
        } catch (const FileError&) {
        }
    } else if (QFileInfo::exists(path)) {
        QFile::remove(path);
    }
}
} // namespace

Tfrm_ayarlar::Tfrm_ayarlar() : QWidget(nullptr, Qt::Window)
{
    // Set before any option can change: ApplyGeneralOptions calls UpdateAutoStart, which reads
    // chk_oto_calis through this pointer.
    frm_ayarlar = this;
    setWindowTitle(QStringLiteral("Genel Ayarlar..."));
    resize(935, 619);

    // Left: the breaks with music and the music delay.
    Muzik_cal_tenf_list = new CheckListBox(this);
    Muzik_cal_tenf_list->setGeometry(4, 28, 224, 300);
    Muzik_cal_tenf_list->setToolTip(QStringLiteral("Müzik yayını yapmak istediğiniz teneffüsleri seçiniz."));
    // Break k is item k - 1, which SetBreakMusicChecks relies on. One-digit numbers get two more
    // spaces to line up with the two-digit ones.
    for (int k = 1; k <= 40; ++k)
        Muzik_cal_tenf_list->Add(QString::number(k) + (k < 10 ? QStringLiteral(".   ") : QStringLiteral(". "))
                                 + QStringLiteral("Teneffüste Müzik Çal"));
    pm_teneffus = new QMenu(this);
    mnse1 = new MenuItem(QStringLiteral("Tümünü seç"), this);
    ekSaylarse1 = new MenuItem(QStringLiteral("Tek Sayıları seç"), this);
    iftSaylarse1 = new MenuItem(QStringLiteral("Çift Sayıları  seç"), this);
    mnkaldr1 = new MenuItem(QStringLiteral("Tümünü kaldır"), this);
    ptal1 = new MenuItem(QStringLiteral("İptal"), this);
    pm_teneffus->addAction(mnse1);
    pm_teneffus->addAction(ekSaylarse1);
    pm_teneffus->addAction(iftSaylarse1);
    pm_teneffus->addSeparator();
    pm_teneffus->addAction(mnkaldr1);
    pm_teneffus->addSeparator();
    pm_teneffus->addAction(ptal1);   // choosing it only closes the menu
    Muzik_cal_tenf_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in the coordinates of the list's viewport, not of its frame, so the
    // viewport does the mapping.
    connect(Muzik_cal_tenf_list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pm_teneffus->popup(Muzik_cal_tenf_list->viewport()->mapToGlobal(at)); });
    // The numbers are the modes of SetBreakMusicChecks: 0 all, 1 odd, 2 even, 3 none.
    const std::pair<MenuItem*, int> presets[] = {{mnse1, 0}, {ekSaylarse1, 1}, {iftSaylarse1, 2}, {mnkaldr1, 3}};
    for (const auto& [item, mode] : presets)
        connect(item, &QAction::triggered, this, [this, mode = mode] { SetBreakMusicChecks(mode); });

    txt_MGecikme = new SpinEdit(this, 5, 10000, 5);
    txt_MGecikme->setText(QStringLiteral("10"));
    txt_MGecikme->setGeometry(4, 334, 64, 24);
    txt_MGecikme->setArrowsOnly(true);
    txt_MGecikme->setToolTip(
        QStringLiteral("Çıkış zilinden kaç saniye sonra müzik yayınının başlayacağını buraya yazın."));
    lbl_MGecikme = new Label(QStringLiteral("Sn. gecikme ile müzik yayını başlasın. "), this);
    lbl_MGecikme->setGeometry(72, 330, 156, 34);
    lbl_MGecikme->setWordWrap(true);
    lbl_MGecikme->setToolTip(QStringLiteral("Zil ile müzik yayınının karışmaması için bu bölüm düzenlemiştir."));

    // Right: the task grid.
    ZGorevler = new StringGrid(8, 52, this);
    ZGorevler->setGeometry(232, 28, 699, 300);

    // Bottom left: the advanced options.
    grp_gelismis = new QGroupBox(QStringLiteral("Gelişmiş Ayarlar "), this);
    grp_gelismis->setGeometry(4, 384, 728, 210);
    int boxWidth = 310;
    // boxWidth is captured by reference, so each later assignment to it sets the width of the
    // boxes made after it.
    const auto box = [this, &boxWidth](const char* caption, int x, int y) {
        auto* b = new CheckBox(QString::fromUtf8(caption), grp_gelismis);
        b->setGeometry(x, y, boxWidth, 22);
        return b;
    };
    chk_Zgorev_devre_disi = box("Zamanlanmış görevleri devre dışı bırak", 10, 22);
    // The tasks-off box blinks between 12 pt and 13 pt bold (the status tick): it is as
    // large as its caption at 13 pt bold, and the right column starts beside it.
    QFont blinking = chk_Zgorev_devre_disi->font();
    blinking.setPointSize(13);
    blinking.setBold(true);
    // A throwaway box is measured in the large font, so the real box keeps its normal font. The
    // result is never smaller than the usual 310 x 22.
    QCheckBox probe(chk_Zgorev_devre_disi->text());
    probe.setFont(blinking);
    const QSize blinkSize = probe.sizeHint().expandedTo(QSize(310, 22));
    // 33 is the middle of an ordinary 22-pixel box at y = 22, so the taller box stays centred on
    // its row: a height of 30 puts its top at 18.
    chk_Zgorev_devre_disi->setGeometry(10, 33 - blinkSize.height() / 2, blinkSize.width(), blinkSize.height());
    // A blinking box 310 wide gives 328, so the column stays at 330 with 390 pixels of room. One
    // 450 wide moves it to 468 and leaves 252, and the boxes there shrink to that width.
    const int right = std::max(330, 10 + blinkSize.width() + 8);
    const int rightWidth = grp_gelismis->width() - 8 - right;
    chk_devre_disi = box("Zil devre dışı ise beep sesi ile uyar.", 10, 46);
    chk_oto_calis = box("Bilgisayar açıldığında otomatik çalış", 10, 70);
    chk_TeMuzikCal = box("Teneffüste Müzik Çalsın", 10, 94);
    chk_bilgi_ekrani = box("Bilgi Ekranını Göster", 10, 118);
    chk_ses_sifirla = box("SES SIFIRLAMA AÇIK", 10, 142);
    chk_anfi_acik_kalsin = box("ANFİ SÜREKLİ AÇIK KALSIN.", 10, 166);
    boxWidth = std::min(310, rightWidth);
    chk_LPT1 = box("LPT1 Güç Kontrolü Aktif", right, 22);
    chk_LPT1->setToolTip(
        QStringLiteral("LPT1 portundan anfiyi açıp kapatmak için kullanılır. Porttaki 2 nolu pinden çıkış verir."));
    chk_Com1 = box("COM PORT1 Güç Kontrolü Aktif", right, 46);
    chk_Com1->setToolTip(QStringLiteral(
        "COM PORT1 den anfiyi açıp-kapamak için kullanılır. (4. pin sinyal çıkışı 5. pin ise toprak tır)"));
    chk_Com2 = box("COMM PORT2 Güç Kontrolü Aktif", right, 70);
    chk_Com2->setToolTip(QStringLiteral(
        "COM PORT2 den anfiyi açıp-kapamak için kullanılır. (4. pin sinyal çıkışı 5. pin ise toprak tır)"));
    chk_usb_port = box("USB PORT GÜÇ KONTROLÜ AÇIK", right, 94);
    cbx_usb_port = new ComboBox(grp_gelismis);
    cbx_usb_port->setGeometry(right, 120, 120, 24);
    Button2 = new Button(QStringLiteral("Port Test"), grp_gelismis);
    Button2->setGeometry(right + 126, 120, 90, 24);
    lbl_usb_not = new Label(QStringLiteral("Not.: Anfi Açma/kapama cihazı FARKLI bir USB porta takıldığında COM port "
                                           "numarası değişir yeniden bağlantı portunu seçmeniz gerekir."),
                            grp_gelismis);
    lbl_usb_not->setGeometry(right, 148, rightWidth, 58);
    lbl_usb_not->setWordWrap(true);
    // Kept only in the settings file.
    boxWidth = 310;
    // Hidden boxes still send toggled, so a value loaded into this one reaches ApplyGeneralOptions
    // and its marker file.
    chk_zil_bildirimi = box("Zil bildirimlerini gösterme", 10, 190);
    chk_zil_bildirimi->hide();
    chk_sessiz = box("Windows'un Sesi Kapalı", 10, 190);
    chk_sessiz->hide();
    txt_com1_deger_gonder = new SpinEdit(grp_gelismis, 0, 9, 1);
    txt_com1_deger_gonder->setText(QStringLiteral("0"));
    txt_com1_deger_gonder->hide();

    // Bottom right: the task melody and save commands; the status panel along the bottom.
    btn_melodi_cal = new Button(QStringLiteral("   Melodiyi Çal"), this);
    btn_melodi_cal->setGeometry(740, 470, 185, 30);
    // The button and the grid's menu item mld_cal run the same handler and both start disabled;
    // enable and disable them together.
    btn_melodi_cal->setEnabled(false);
    btn_kaydet_kapat = new Button(QStringLiteral(" Kaydet ve Kapat"), this);
    btn_kaydet_kapat->setGeometry(740, 540, 185, 30);
    Panel9 = new Panel(this);
    Panel9->setGeometry(0, 598, 935, 21);

    mld_cal = new MenuItem(QStringLiteral("Melodiyi Çal"), this);
    mld_cal->setEnabled(false);
    ZGorevler->setContextMenuPolicy(Qt::ActionsContextMenu);
    ZGorevler->addAction(mld_cal);

    z_Timer1 = new Timer(this, 1000, true);
    Timer2 = new Timer(this, 1000, true);
    // Starts switched off, unlike the two timers above; Button2Click enables it for one port test.
    timer_port = new Timer(this, 5000, false);
    z_Timer1->OnTimer = [this] { z_Timer1Timer(); };
    Timer2->OnTimer = [this] { Timer2Timer(); };
    timer_port->OnTimer = [this] { timer_portTimer(); };
    z_Player1 = new MediaPlayer(this);
    z_Player1->Visible = false;

    connect(mld_cal, &QAction::triggered, this, [this] { mld_calClick(); });
    connect(btn_melodi_cal, &QPushButton::clicked, this, [this] { mld_calClick(); });
    connect(btn_kaydet_kapat, &QPushButton::clicked, this, [this] { btn_kaydet_kapatClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // A box set in code runs its handler only when its state changes.
    for (CheckBox* option : {chk_zil_bildirimi, chk_devre_disi, chk_oto_calis, chk_TeMuzikCal, chk_Zgorev_devre_disi})
        connect(option, &QCheckBox::toggled, this, [this] { ApplyGeneralOptions(); });
    connect(chk_ses_sifirla, &QCheckBox::toggled, this, [this] { chk_ses_sifirlaClick(); });
    connect(chk_bilgi_ekrani, &QCheckBox::toggled, this, [this] { chk_ses_sifirlaClick(); });
    connect(chk_LPT1, &QCheckBox::toggled, this, [this] { chk_LPT1Click(); });
    connect(chk_Com1, &QCheckBox::toggled, this, [this] { chk_Com1Click(); });
    connect(chk_Com2, &QCheckBox::toggled, this, [this] { Comm2_KontClic(); });
    connect(chk_usb_port, &QCheckBox::toggled, this, [this] { chk_usb_portClick(); });
    connect(chk_anfi_acik_kalsin, &QCheckBox::toggled, this, [this] { chk_anfi_acik_kalsinClick(); });
    // Choosing an entry replaces a kept name that was no entry.
    connect(cbx_usb_port, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1 means that nothing is selected, and a kept name must survive that.
        // SetUsbPortName and FillPortList block the combo box's signals, so their own index
        // changes do not get here.
        if (index >= 0) {
            keptUsbPortName.clear();
            cbx_usb_port->setPlaceholderText(QString());
        }
    });
    // Both calls stay last: FormCreate works on the grid and the port list, which must exist by
    // then.
    LayOutWindow();
    FormCreate();
}

void Tfrm_ayarlar::FormCreate()
{
    PortTestTicks = 0;
    for (QWidget* editor : {static_cast<QWidget*>(gun_list), static_cast<QWidget*>(seviye),
                            static_cast<QWidget*>(saat1), static_cast<QWidget*>(ack)}) {
        // As children of the viewport the editors are placed in the same coordinates as the cells
        // and are clipped with them. They are hidden so that they do not appear together with the
        // grid.
        editor->setParent(ZGorevler->viewport());
        editor->hide();
    }
    // The handler captures this window, so exception messages of the whole application depend on
    // it staying alive.
    SetApplicationExceptionHandler([this](const QString& message) { AppException(message); });
    setWindowTitle(QStringLiteral("Genel Ayarlar..."));
    SetUpTaskGrid();
    cbx_usb_port->clear();
    FillPortList();
    // No port is chosen until a name is set through SetUsbPortName or the user picks one.
    cbx_usb_port->setCurrentIndex(-1);
}

void Tfrm_ayarlar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FillPortList();   // a board plugged in since shows up
}

void Tfrm_ayarlar::FillPortList()
{
    // Read before the list changes, because removing entries can move or clear the current index.
    const QString chosen = UsbPortName();
    const bool blocked = cbx_usb_port->blockSignals(true);
    // Only the device entries behind the 50 COM names are replaced. With two devices listed, the
    // count of 52 drops to 50, the loop below adds nothing, and the devices present now are
    // appended. On the first call the list is empty and the loop adds COM1 to COM50.
    while (cbx_usb_port->count() > ComPortEntries)
        cbx_usb_port->removeItem(cbx_usb_port->count() - 1);
    for (int n = cbx_usb_port->count() + 1; n <= ComPortEntries; ++n)
        cbx_usb_port->addItem(QStringLiteral("COM") + QString::number(n));
    cbx_usb_port->addItems(SerialPorts::UsbSerialDevices());
    cbx_usb_port->blockSignals(blocked);
    // Selects by name again, since a device may now stand at another index. One that is unplugged
    // stays remembered as the kept name and is selected again once it is back.
    SetUsbPortName(chosen);
}

// Selects the first entry equal to the name in any letter case, so "com3" finds "COM3". A name
// without an entry is not lost: the index becomes -1, and the name is kept and shown as the
// placeholder.
void Tfrm_ayarlar::SetUsbPortName(const QString& name)
{
    const bool blocked = cbx_usb_port->blockSignals(true);
    int found = -1;
    for (int i = 0; i < cbx_usb_port->count() && found < 0; ++i)
        if (cbx_usb_port->itemText(i).compare(name, Qt::CaseInsensitive) == 0)
            found = i;
    cbx_usb_port->setCurrentIndex(found);
    keptUsbPortName = found < 0 ? name : QString();
    cbx_usb_port->setPlaceholderText(keptUsbPortName);
    // Restores the former state instead of simply unblocking, so a caller that had blocked the
    // signals itself keeps them blocked.
    cbx_usb_port->blockSignals(blocked);
}

QString Tfrm_ayarlar::UsbPortName() const
{
    // Either an entry is selected or the kept name counts, so a caller such as a save gets the
    // name even while its device is absent.
    return cbx_usb_port->currentIndex() >= 0 ? cbx_usb_port->Text() : keptUsbPortName;
}

void Tfrm_ayarlar::ApplyGeneralOptions()
{
    // Best effort, as the marker files: an entry that cannot be written or removed must not
    // stop a settings load half-way (the load runs this for every option it sets).
    try {
        UpdateAutoStart();
    } catch (const FileError&) {
    }
    SetMarkerFile(QStringLiteral("chk_zil_bildirimi.kapali"), chk_zil_bildirimi->isChecked());
    SetMarkerFile(QStringLiteral("chk_bilgi_ekrani.acik"), chk_bilgi_ekrani->isChecked());
    BeepWhenBellOff = chk_devre_disi->isChecked();
    // The box says "off", so the timer gets the opposite of its state.
    z_Timer1->setEnabled(!chk_Zgorev_devre_disi->isChecked());
    // Break music is touched only after the main window's first activation.
    if (chk_TeMuzikCal->Tag == 100 && frm_ana && frm_muzik_list && ShowBreakNumber() > 0) {
        if (chk_TeMuzikCal->isChecked()) {
            frm_ana->MuzikGecikmesi->Tag = 1;
            frm_muzik_list->MuzikDurdur->setChecked(false);
        } else if (frm_muzik_list->MLP1->Playing()) {
            frm_muzik_list->Sp2->Click();
        }
    }
}

// The power outputs exclude each other: ticking one unticks the other three.
void Tfrm_ayarlar::UncheckOtherOutputs(CheckBox* chosen)
{
    // Each box that really loses its tick runs its own handler with the box off. Those branches
    // never call back here, so the unticking ends after one round.
    for (CheckBox* box : {chk_LPT1, chk_Com1, chk_Com2, chk_usb_port})
        if (box != chosen)
            box->setChecked(false);
}

void Tfrm_ayarlar::chk_LPT1Click()
{
    // Ticking only selects the output and sends no signal; unticking sets the port to 0, so the
    // amplifier is not left on through it.
    if (chk_LPT1->isChecked())
        UncheckOtherOutputs(chk_LPT1);
    else
        Out32(Lpt1Port, 0);
}

void Tfrm_ayarlar::chk_Com1Click()
{
    // Unticking needs no work here. The same holds for the second COM box, whose handler follows
    // the same steps.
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
    // The port list and the test button follow the box, so a port can be chosen and tested only
    // for the output in use.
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

void Tfrm_ayarlar::chk_anfi_acik_kalsinClick()
{
    // Switches the amplifier at once through whichever output is ticked, each in its own way: LPT1
    // gets a level of 1 or 0, a COM port a pulse or a release, and the USB board its power
    // commands.
    const bool on = chk_anfi_acik_kalsin->isChecked();
    if (chk_LPT1->isChecked())
        Out32(Lpt1Port, on ? 1 : 0);
    if (chk_Com1->isChecked()) {
        if (on)
            SendComPowerPulse(QStringLiteral("com1"));
        else
            ReleaseComPowerPort();
    }
    if (chk_Com2->isChecked()) {
        if (on)
            SendComPowerPulse(QStringLiteral("com2"));
        else
            ReleaseComPowerPort();
    }
    if (chk_usb_port->isChecked()) {
        if (on)
            AmplifierPowerOn();
        else
            AmplifierPowerOff();
    }
    // Recorded even when no output is ticked; in that case the flag is the only thing that
    // changes.
    AmplifierOn = on;
}

void Tfrm_ayarlar::chk_ses_sifirlaClick()
{
    // Acts on unticking only. The information board's box is connected to this handler too, so
    // toggling that one also sets the volume while this box is unticked.
    if (chk_ses_sifirla->isChecked())
        return;
    try {
        // 30000 of 65535 is about 46 % of full volume.
        SetMasterVolume(30000, QStringLiteral("Genelayarlar chk_ses_sifirla click"));
    } catch (...) {
        // The box is already unticked at this point, so this sends no second toggled and cannot
        // loop.
        chk_ses_sifirla->setChecked(false);
    }
}

void Tfrm_ayarlar::SetBreakMusicChecks(int mode)
{
    if (mode < 0 || mode > 3)
        return;
    for (int i = 0; i < Muzik_cal_tenf_list->Count(); ++i) {
        const int breakNo = i + 1;
        // Mode 1 ticks breaks 1, 3, 5 and so on, which are items 0, 2, 4. Mode 3 meets none of the
        // conditions and so clears every item.
        const bool on = mode == 0 || (mode == 1 && breakNo % 2 == 1) || (mode == 2 && breakNo % 2 == 0);
        Muzik_cal_tenf_list->setChecked(i, on);
    }
}

// ---- Port test ----------------------------------------------------------------------------

void Tfrm_ayarlar::Button2Click()
{
    const QString name = cbx_usb_port->Text().trimmed();
    if (name.isEmpty()) {
        Dialogs::ShowMessage(QStringLiteral("Geçersiz COM PORT adi.\rPort adı:null"));
        return;
    }
    // This is the main window's own port object, so frm_ana must exist, and the test changes the
    // port name that object holds.
    PowerBoardPort* com = frm_ana->com;
    com->Port = name;
    // Stays null while all goes well. The write is tried only after a successful open, so the text
    // belongs to the first step that failed.
    QString error;
    if (!com->Open())
        error = com->ErrorText();
    else if (!com->WriteStr(QString::fromLatin1(PortTestOn)))
        error = com->ErrorText();
    if (!error.isNull()) {
        Dialogs::ShowMessage(QStringLiteral("Geçersiz COM PORT adi veya Bağlantı mevcut değil.\rPort adı:") + name
                             + QStringLiteral("\r") + error);
        // A failed test closes the port at once; a successful one leaves it open for the timer to
        // finish.
        com->Close();
        return;
    }
    // Kept separately because the user may choose another entry before the timer fires, and the
    // switch-off has to reach the port that was switched on.
    testedPort = name;
    PortTestTicks = 0;
    timer_port->setEnabled(true);
}

void Tfrm_ayarlar::timer_portTimer()
{
    // Disabled first, so each test gets a single tick even if something below throws. The first
    // test is ended after 5 s, later ones after 4 s.
    timer_port->setEnabled(false);
    timer_port->setInterval(4000);
    ++PortTestTicks;
    PowerBoardPort* com = frm_ana->com;
    // The power commands' own release may have closed the port since the test opened it.
    com->Port = testedPort;
    const bool sent = com->Open() && com->WriteStr(QString::fromLatin1(PortTestOff));
    // Fetched before Close, which could replace the text of the step that failed.
    const QString error = com->ErrorText();
    // Closed after the test, so another port can be chosen and tested at once.
    com->Close();
    // Thrown only after the port is closed, so a failed switch-off does not keep it occupied.
    if (!sent)
        throw FileError(QStringLiteral("Port adı:") + testedPort + QStringLiteral("\r") + error);
}
