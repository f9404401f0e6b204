// The main window's commands: the tool bar, the manual bells, the stop command, the main
// menu, the tray menu and the window's mouse gestures.
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "foundation/SystemTools.h"
#include "foundation/UHata_Test.h"
#include "music/UMuzik_List.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "scheduler/AnaPencere.h"
#include "scheduler/UMinimum_Gorunum.h"
#include "scheduler/UProg_Hakkinda.h"
#include "scheduler/ubilgiEkrani.h"
#include "settings/UGenelAyarlar.h"
#include "sound/BellPlayer.h"
#include "sound/Mute.h"
#include "sound/UMelodiler.h"
#include "timetable/LessonTiming.h"
#include "timetable/UZtablosu.h"

#include <QApplication>
#include <QFileInfo>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolBar>
#include <QWindow>

namespace {
const char* const VersionText = "4.5";

// Asks the confirmation of a manual bell; true on Yes.
bool ConfirmManualBell(const char* text)
{
    return Dialogs::MessageBox(QString::fromUtf8(text), QStringLiteral(" Uyarı..."), Dialogs::YesNo,
                               Dialogs::Warning)
        == Dialogs::AnswerYes;
}

// A window of the tool bar: shown with its mark on and its button down, or asked to close
// with both off (the window decides itself whether it closes).
void ToggleWindow(bool& mark, ToolButton* button, QWidget* window, bool maximised = false)
{
    if (!mark) {
        mark = true;
        if (maximised)
            window->showMaximized();
        else
            window->show();
        button->setDown(true);
        return;
    }
    mark = false;
    window->close();
    button->setDown(false);
}
} // namespace

void Tfrm_ana::CreateToolBarButtons()
{
    struct ButtonRow {
        ToolButton** button;
        const char* caption;
        const char* hint;
        bool check;
        void (Tfrm_ana::*click)();
    };
    const ButtonRow rows[] = {
        {&TB5, "Melodi Ayarları", "Melodi ayarlarını yapmak için burayı tıklayınız.", true, &Tfrm_ana::TB5Click},
        {&TB1, "Z Tablosu", "Zaman tablosunu oluşturmak için burayı tıklayınız.", true, &Tfrm_ana::TB1Click},
        {&TB2, "Genel Ayarlar", "Toplantı zillerini ayarlamak ve müzik yayını için burayı tıklayın.", true,
         &Tfrm_ana::TB2Click},
        {&TB6, "&Açık", "Zil çalıştırmak veya durdırmak için  burayı tıklayın.", true, &Tfrm_ana::TB6Click},
        {&TB3, "Müzik Listesi", "Müzik listesini oluşturmak için burayı tıklayın.", true, &Tfrm_ana::TB3Click},
        {&TB8, "Müzik Yayını Başlat ", "Müzik yayınını manuel olarak başlatmak için burayı tıklayın.", true,
         &Tfrm_ana::TB8Click},
        {&TB4, "Minimum Görünüm", "Zili minimum görüme geçirmek için burayı tıklayın.", false, &Tfrm_ana::TB4Click},
        {&TB7, "Elle Melodi Çal", "Melodileri elle çalmak için burayı kullanın.", false, &Tfrm_ana::TB7Click},
    };
    for (const ButtonRow& s : rows) {
        auto* b = new ToolButton(ToolBar1);
        b->setCheckable(s.check);
        b->setText(QString::fromUtf8(s.caption));
        b->setToolTip(QString::fromUtf8(s.hint));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        ToolBar1->addWidget(b);
        *s.button = b;
        connect(b, &QToolButton::clicked, this, [this, f = s.click] { (this->*f)(); });
    }
    TB6->setDown(true);
}

void Tfrm_ana::CreateCommandMenus()
{
    auto item = [this](QMenu* menu, const char* caption, void (Tfrm_ana::*click)()) {
        auto* a = new MenuItem(QString::fromUtf8(caption), menu);
        menu->addAction(a);
        if (click)
            connect(a, &QAction::triggered, this, [this, click] { (this->*click)(); });
        return a;
    };

    // Main menu.
    MainMenu1 = new QMenuBar(this);
    setMenuBar(MainMenu1);
    QMenu* islemler = MainMenu1->addMenu(QStringLiteral("&İşlemler"));
    BilgiEkraniGoster1 = item(islemler, "Bilgi Ekranı Göster", nullptr);
    connect(BilgiEkraniGoster1, &QAction::triggered, this, [] {
        if (frm_bilgi_ekrani)
            frm_bilgi_ekrani->ShowModally();
    });
    GuncellemeKontrolEt1 = item(islemler, "Güncelleme Kontrol Et.", &Tfrm_ana::GuncellemeKontrolEt1Click);
    islemler->addSeparator();
    islemler->addAction(YedekAl1);
    islemler->addAction(YedekYkle1);
    islemler->addSeparator();
    HataTestSonuclari1 = item(islemler, "&Hata Test Sonuçları", &Tfrm_ana::HataTestSonuclari1Click);
    Yardim1 = item(islemler, "&Yardım", &Tfrm_ana::Yardim1Click);
    ProgramHakkinda1 = item(islemler, "&Program Hakında", nullptr);
    connect(ProgramHakkinda1, &QAction::triggered, this, [] {
        if (frm_hakkinda)
            frm_hakkinda->show();
    });
    islemler->addSeparator();
    Cikis1 = item(islemler, "&Çıkış", nullptr);
    connect(Cikis1, &QAction::triggered, this, [this] { close(); });
    QMenu* favourites = MainMenu1->addMenu(QStringLiteral("Sık kullanılanlar"));
    SesDenetimi1 = item(favourites, "Ses Denetimi", nullptr);
    TarihSaatDegistir1 = item(favourites, "Tarih-Saat değiştir", &Tfrm_ana::TarihSaatDegistir1Click);
    HesapMakinesi1 = item(favourites, "Hesap Makinesi", nullptr);
    NotDefteri1 = item(favourites, "Not Defteri", nullptr);
    Paint1 = item(favourites, "Paint", nullptr);
    const std::pair<MenuItem*, const char*> tools[] = {
        {SesDenetimi1, "sndvol32.exe"}, {HesapMakinesi1, "calc.exe"}, {NotDefteri1, "Notepad.exe"},
        {Paint1, "Mspaint.exe"}};
    for (const auto& [menuItem, tool] : tools)
        connect(menuItem, &QAction::triggered, this, [tool = tool] { RunSystemTool(QString::fromLatin1(tool)); });

    // The manual melodies of TB7, and the tray menu's "Zil Çal" with the same handlers.
    PopupMenu1 = new QMenu(this);
    OgrenciZiliCal1 = item(PopupMenu1, "Öğrenci giriş zilini çal", &Tfrm_ana::OgrenciZiliCal1Click);
    OgretmenZiliCal1 = item(PopupMenu1, "Öğretmen zilini çal", &Tfrm_ana::OgretmenZiliCal1Click);
    CikisZiliCal1 = item(PopupMenu1, "Dersten çıkış zilini çal", &Tfrm_ana::CikisZiliCal1Click);
    PopupMenu1->addSeparator();
    IstiklalMarsiCal1 = item(PopupMenu1, "İstiklâl Marşını çal", &Tfrm_ana::IstiklalMarsiCal1Click);
    SaygiDurusuCal1 = item(PopupMenu1, "Saygı Duruşı ve İstiklal Marşı Çal", &Tfrm_ana::SaygiDurusuCal1Click);
    PopupMenu1->addSeparator();
    AlarmCal1 = item(PopupMenu1, "Alarmı Çal", &Tfrm_ana::AlarmCal1Click);
    PopupMenu1->addSeparator();
    alanZiliDurdur1->setText(QStringLiteral("Çalan Zili Durdur"));
    PopupMenu1->addAction(alanZiliDurdur1);
    PopupMenu1->addSeparator();
    IptalEt1 = item(PopupMenu1, "İptal Et", nullptr);

    alanZiliDurdur2 = item(traymenu, "Çalan Zili Durdur", &Tfrm_ana::alanZiliDurdur2Click);
    ZilCal1 = traymenu->addMenu(QStringLiteral("Zil Çal"));
    OgrenciZiliCal2 = item(ZilCal1, "Öğrenci Giriş Zili Çal", &Tfrm_ana::OgrenciZiliCal1Click);
    OgretmenZiliCal2 = item(ZilCal1, "Öğretmen Giriş Zili Çal", &Tfrm_ana::OgretmenZiliCal1Click);
    CikisZiliCal2 = item(ZilCal1, "Dersten Çıkış Zili Çal", &Tfrm_ana::CikisZiliCal1Click);
    IstiklalMarsiCal2 = item(ZilCal1, "İstiklal Marşı Çal", &Tfrm_ana::IstiklalMarsiCal1Click);
    SaygiDurusuCal2 = item(ZilCal1, "Saygı Duruşu ve İstiklal Marşı Çal", &Tfrm_ana::SaygiDurusuCal1Click);
    AlarmCal2 = item(ZilCal1, "Alarm Çal", &Tfrm_ana::AlarmCal1Click);
    traymenu->addSeparator();
    NormalGorunumeGec1 = item(traymenu, "Normal Görünüme Geç", &Tfrm_ana::NormalGorunumeGec1Click);
    MinimumGorunumeGec1 = item(traymenu, "Minimum Görünüme Geç", nullptr);
    connect(MinimumGorunumeGec1, &QAction::triggered, this, [this] { TB4->Click(); });
    traymenu->addSeparator();
    ProgramiKapat1 = item(traymenu, "Programı Kapat", nullptr);
    connect(ProgramiKapat1, &QAction::triggered, this, [this] { close(); });
    connect(TrayIcon1, &TrayIcon::DoubleClicked, this, [this] { TrayIcon1DblClick(); });

    // Gestures: the free area and the labels drag the window; a double click on the free
    // area goes to the minimised view; the date and day labels open the date and time tool.
    for (QWidget* w : std::initializer_list<QWidget*>{client, lbl_saat, lbl_kalan_sure, Tarih, Gun, Image5})
        w->installEventFilter(this);
}

bool Tfrm_ana::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == Tarih || watched == Gun) {
            TarihSaatDegistir1Click();
            return true;
        }
        if (watched == client) {
            TB4->Click();
            return true;
        }
    }
    // Pressed and moved: the window is moved as by its caption bar (a press alone still
    // lets a double click through).
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* e = static_cast<QMouseEvent*>(event);
        dragStart = e->button() == Qt::LeftButton ? e->globalPosition().toPoint() : QPoint(-1, -1);
    } else if (event->type() == QEvent::MouseMove && dragStart != QPoint(-1, -1)) {
        const auto* e = static_cast<QMouseEvent*>(event);
        if ((e->buttons() & Qt::LeftButton)
            && (e->globalPosition().toPoint() - dragStart).manhattanLength() >= QApplication::startDragDistance()) {
            dragStart = QPoint(-1, -1);
            if (windowHandle())
                windowHandle()->startSystemMove();
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        dragStart = QPoint(-1, -1);
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Tool bar ---------------------------------------------------------------------------

void Tfrm_ana::TB5Click()
{
    if (!MelodiesWindowOpen) {
        frm_melodiler->MelodiListesi->Update();
        frm_melodiler->LoadMelodyTree(QString());
    }
    ToggleWindow(MelodiesWindowOpen, TB5, frm_melodiler, true);
}

void Tfrm_ana::TB1Click()
{
    if (!TimetableWindowOpen) {
        TimetableWindowOpen = true;
        TB1->setDown(true);
        frm_ztablo->show();
        return;
    }
    TimetableWindowOpen = false;
    TB1->setDown(false);
    const int breakNo = ShowBreakNumber();
    DrawPeriodStrip(DersNoGöster(), breakNo, 20);
    frm_ztablo->close();
}

void Tfrm_ana::TB2Click()
{
    ToggleWindow(SettingsWindowOpen, TB2, frm_ayarlar);
}

void Tfrm_ana::TB3Click()
{
    ToggleWindow(MusicListWindowOpen, TB3, frm_muzik_list);
}

void Tfrm_ana::TB4Click()
{
    if (!frm_minimum)
        return;
    frm_minimum->Tag = 1;
    frm_minimum->Timer1->setEnabled(true);
    frm_minimum->show();
    hide();
}

void Tfrm_ana::TB7Click()
{
    PopupMenu1->popup(QPoint(x() + TB7->x() + 20, y() + ToolBar1->y() + 77));
}

void Tfrm_ana::SwitchBellSystemOff()
{
    TB6->setDown(false);
    TB6->setToolTip(QStringLiteral("Zili çalıştır..."));
    TB6->setText(QStringLiteral("Kapalı"));
    Timer1->setEnabled(false);
    MListTimer->setEnabled(false);
    MuzikGecikmesi->setEnabled(false);
    if (frm_ayarlar)
        frm_ayarlar->z_Timer1->setEnabled(false);
}

void Tfrm_ana::TB6Click()
{
    SetMasterVolume(frm_melodiler->T100->Position(), QStringLiteral("ana pencere TB6 CLICK"));
    if (Timer1->Enabled()) {
        SwitchBellSystemOff();   // the status tick keeps running and blinks the off state
        return;
    }
    TB6->setDown(true);
    setWindowTitle(QStringLiteral("Zil Programı"));
    TB6->setToolTip(QStringLiteral("Zili Durdur..."));
    Image4->hide();
    Label3->hide();
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    setPalette(palette);
    TB6->setText(QStringLiteral("Açık"));
    Image3->show();
    Timer1->setEnabled(true);
    Timer2->setEnabled(true);
    frm_ayarlar->z_Timer1->setEnabled(true);
    if (DersNoGöster() > 0) {
        MListTimer->setEnabled(false);
        MuzikGecikmesi->setEnabled(false);
        if (frm_muzik_list->MLP1->Playing())
            frm_muzik_list->MLP1->Close();
    }
    // With errors the self-test has switched the bell system off again.
    if (CheckSettings() && test)
        test->show();
}

// ---- Manual bells and the stop commands -------------------------------------------------

void Tfrm_ana::OgrenciZiliCal1Click()
{
    if (ConfirmManualBell("Öğrenci giriş zilini elle çalmak istediğinizden gerçekten emin misiniz?"))
        frm_melodiler->Sb1->Click();
}

void Tfrm_ana::OgretmenZiliCal1Click()
{
    if (ConfirmManualBell("Öğretmen giriş zilini elle çalmak istediğinizden gerçekten emin misiniz?"))
        frm_melodiler->sb2->Click();
}

void Tfrm_ana::CikisZiliCal1Click()
{
    if (ConfirmManualBell("Dersten çıkış zilini elle çalmak istediğinizden gerçekten emin misiniz?"))
        zilical(QStringLiteral("C"));
}

void Tfrm_ana::IstiklalMarsiCal1Click()
{
    if (ConfirmManualBell("İstiklâl Marşı melodisini elle çalmak istediğinizden gerçekten emin misiniz?"))
        cal(frm_melodiler->txt_ist_marsi->text());
}

void Tfrm_ana::SaygiDurusuCal1Click()
{
    frm_melodiler->saygi_durusu->Click();
}

void Tfrm_ana::AlarmCal1Click()
{
    if (!ConfirmManualBell(" A C İ L   Ç I K I Ş   Alarmını Ç A  L M A K istediğinizden G E R Ç E K T E N  emin "
                           "misiniz?"))
        return;
    frm_melodiler->ans->setEnabled(false);
    zilical(QStringLiteral("A"));
}

void Tfrm_ana::alanZiliDurdur1Click()
{
    frm_melodiler->sb8->Click();
    StopTaskMelody();
}

void Tfrm_ana::alanZiliDurdur2Click()
{
    frm_melodiler->sb8->Click();
    if (frm_ayarlar->z_Player1->Playing())
        frm_ayarlar->mld_cal->trigger();
}

// ---- Main menu and tray -----------------------------------------------------------------

void Tfrm_ana::GuncellemeKontrolEt1Click()
{
    // Started only from the program folder, with its two arguments as a list.
    const QString updater = ProgramFile(QStringLiteral("tazvero"));
    if (QFileInfo(updater).isFile() && QFileInfo(updater).isExecutable()) {
        QString token;
        MakeUpdaterToken(token);
        Shell::StartDetached(updater, {QString::fromLatin1(VersionText), token});
        return;
    }
    Dialogs::ShowMessage(QStringLiteral("\"c:\\vordana\\tazvero.exe\" dosyası bulunamadı..."));
}

void Tfrm_ana::HataTestSonuclari1Click()
{
    CheckSettings();
    if (test)
        test->show();
}

void Tfrm_ana::Yardim1Click()
{
    Shell::OpenDocument(ProgramFile(QStringLiteral("yardim/sayfalar/ana_pencere.html")));
}

void Tfrm_ana::TarihSaatDegistir1Click()
{
    RunSystemTool(QStringLiteral("timedate.cpl"));
}

void Tfrm_ana::NormalGorunumeGec1Click()
{
    if (frm_minimum)
        frm_minimum->SpeedButton7->click();
    show();
}

void Tfrm_ana::TrayIcon1DblClick()
{
    setVisible(!isVisible());   // showing runs FormShow
}
