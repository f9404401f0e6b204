#include "scheduler/AnaPencere.h"
#include "foundation/ProgramState.h"
#include "foundation/ProgramStartup.h"
#include "platform/Dialogs.h"
#include "platform/ExceptionGuard.h"
#include "platform/PowerBoardPort.h"

Tfrm_ana* frm_ana = nullptr;

Tfrm_ana::Tfrm_ana()
{
    frm_ana = this;
    client = new QWidget(this);
    setCentralWidget(client);

    Timer1 = new Timer(this, 1500, false);
    Timer2 = new Timer(this, 1500, false);
    Timer3 = new Timer(this, 1000, true);
    MListTimer = new Timer(this, 500, false);
    MuzikGecikmesi = new Timer(this, 40000, false);
    timer_deger_yukle = new Timer(this, 2000, true);
    timer_port_ac = new Timer(this, 5000, false);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    Timer2->OnTimer = [this] { Timer2Timer(); };
    Timer3->OnTimer = [this] { Timer3Timer(); };
    MListTimer->OnTimer = [this] { MListTimerTimer(); };
    MuzikGecikmesi->OnTimer = [this] { MuzikGecikmesiTimer(); };
    timer_deger_yukle->OnTimer = [this] { timer_deger_yukleTimer(); };
    timer_port_ac->OnTimer = [this] { timer_port_acTimer(); };

    TrayIcon1 = new TrayIcon(this);
    traymenu = new QMenu(this);
    com = new PowerBoardPort(this);

    lbl_saat = new Label(client);
    lbl_kalan_sure = new Label(client);
    Ders_List = new ListBox(client);
    TB6 = new ToolButton(client);
    TB8 = new ToolButton(client);
    btn_zili_kapat = new Button(client);
    btn_zili_kapat->hide();
    omur = new ListBox(client);
    omur->hide();
    ayar_list = new ListBox(client);
    ayar_list->hide();
    Edit1 = new Edit(client);
    Edit1->hide();
    Image1 = new QLabel(client);
    Image1->hide();
    alanZiliDurdur1 = new MenuItem(this);

    connect(btn_zili_kapat, &QPushButton::clicked, this, [this] { btn_zili_kapatClick(); });
    connect(alanZiliDurdur1, &QAction::triggered, this, [this] { alanZiliDurdur1Click(); });
    connect(TB8, &QToolButton::clicked, this, [this] { TB8Click(); });

    FormCreate();
}

void Tfrm_ana::FormCreate()
{
    SetApplicationExceptionHandler([this](const QString& message) { Uygulama_Hata_kontrol(message); });
    setWindowTitle(GetProgramTitle());
}

void Tfrm_ana::Timer1Timer() {}
void Tfrm_ana::Timer2Timer() {}
void Tfrm_ana::Timer3Timer() { Timer3->setEnabled(false); }
void Tfrm_ana::MListTimerTimer() {}
void Tfrm_ana::MuzikGecikmesiTimer() {}
void Tfrm_ana::timer_deger_yukleTimer() {}
void Tfrm_ana::timer_port_acTimer() {}
void Tfrm_ana::btn_zili_kapatClick() {}
void Tfrm_ana::alanZiliDurdur1Click() {}
void Tfrm_ana::TB8Click() {}

void Tfrm_ana::Uygulama_Hata_kontrol(const QString&)
{
    Dialogs::ShowMessage(QStringLiteral("Geçersiz yada eksik bir değer girdiniz. Lütfen girdiğniz değeri kontrol "
                                        "ederek yeniden yazın. çıkış için ESC tuşuna basın."));
}

void DrawPeriodStrip(int, int, int) {}
