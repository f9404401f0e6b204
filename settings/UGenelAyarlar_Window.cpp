// The general settings window's layout and life: activation, "Kaydet ve Kapat", the close
// that only that button allows, the help beside it, and the application exception handler.
#include "foundation/Procedureler.h"
#include "foundation/ProgramState.h"
#include "foundation/SettingsFile.h"
#include "foundation/UHata_Test.h"
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "platform/ExceptionGuard.h"
#include "platform/Timer.h"
#include "scheduler/AnaPencere.h"
#include "settings/AutoStart.h"
#include "settings/TaskGridEditing.h"
#include "settings/UGenelAyarlar.h"
#include "settings/UGenel_Ayarlar_Yardim.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTextEdit>

namespace {
constexpr int ClientWidth = 935;
constexpr int ClientHeight = 619;
} // namespace

void Tfrm_ayarlar::LayOutWindow()
{
    resize(ClientWidth, ClientHeight);
    // Its controls stand at fixed places: the help window beside it leaves it this room.
    setMinimumSize(ClientWidth, ClientHeight);

    // Top: the headers over the breaks and over the tasks.
    Panel1 = new Panel(this);
    Panel1->setGeometry(0, 0, ClientWidth, 26);
    lbl_teneffus_baslik = new Label(QStringLiteral(" Teneffüste  Müzik Yayını"), Panel1);
    lbl_teneffus_baslik->setGeometry(2, 2, 224, 22);
    lbl_gorev_baslik = new Label(QStringLiteral("  Toplantı zilleri ve Zamanlanmış Görevler Listesi"), Panel1);
    lbl_gorev_baslik->setGeometry(230, 2, ClientWidth - 232, 22);
    lbl_gorev_baslik->setToolTip(QStringLiteral("Aşağıdaki bölümden toplanma zillerini ayarlayabilirsiniz. Daha fazla "
                                                "bilgi için yardımı göster butonunu tıklayın."));
    for (Label* header : {lbl_teneffus_baslik, lbl_gorev_baslik}) {
        QFont f = header->font();
        f.setBold(true);
        header->setFont(f);
        header->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }

    // Left the breaks with music and the music delay, right the task grid.
    Muzik_cal_tenf_list->setGeometry(4, 30, 224, 298);
    txt_MGecikme->setGeometry(4, 334, 64, 24);
    ZGorevler->setGeometry(232, 30, 699, 298);

    // Right, under the grid: what the tasks are for.
    lbl_gorev_aciklama = new Label(QStringLiteral("Bu bölümü kullanarak toplanma zillierini, uyarı zillerini , "
                                                  "teneffüslerdeki eğitici anonsları ve İstiklâl Marşını otomatik "
                                                  "olarak çaldırabilirsiniz. "),
                                   this);
    lbl_gorev_aciklama->setGeometry(236, 334, 695, 40);
    lbl_gorev_aciklama->setWordWrap(true);
    QFont bold = lbl_gorev_aciklama->font();
    bold.setBold(true);
    lbl_gorev_aciklama->setFont(bold);
    lbl_gorev_aciklama->setStyleSheet(QStringLiteral("color: blue;"));

    // Bottom right, stacked: help, the task melody, save and close.
    btn_yardim = new Button(QStringLiteral("Yardımı Göster"), this);
    btn_yardim->setGeometry(740, 400, 185, 30);
    connect(btn_yardim, &QPushButton::clicked, this, [this] { btn_yardimClick(); });
    btn_melodi_cal->setGeometry(740, 470, 185, 30);
    btn_kaydet_kapat->setGeometry(740, 540, 185, 30);
    btn_kaydet_kapat->setText(QStringLiteral(" Kaydet ve Kapat"));
    Panel9->setGeometry(0, ClientHeight - 21, ClientWidth, 21);
    Panel9->setText(QString());

    CreateTaskGridEditors();

    // Centred on the desktop.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(ClientWidth / 2, ClientHeight / 2));
    }
}

void Tfrm_ayarlar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Guarded([this] { FormActivate(); });
}

void Tfrm_ayarlar::FormActivate()
{
    SettingsWindowOpen = true;
    ShowTaskGridTitles();
}

// ---- Save and close -----------------------------------------------------------------------

void Tfrm_ayarlar::btn_kaydet_kapatClick()
{
    const TaskGrid::CellReader cell = [this](int c, int r) { return ZGorevler->Cell(c, r); };
    // Only a warning per row: the save goes on.
    for (int r : TaskGrid::IncompleteTaskRows(cell)) {
        Dialogs::MessageBox(TaskGrid::IncompleteRowText(r), TaskGrid::IncompleteRowCaption());
        ZGorevler->setCurrentCell(r, qMax(1, ZGorevler->currentColumn()));
    }
    SettingsCloseAllowed = true;
    SaveSettings();
    UpdateAutoStart();
    frm_ana->TB2->click();
    z_Timer1->setEnabled(true);   // the first poll stops it again when tasks are disabled
}

void Tfrm_ayarlar::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (canClose)
        FormClose(canClose);
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void Tfrm_ayarlar::FormCloseQuery(bool& canClose)
{
    const TaskGrid::CellReader cell = [this](int c, int r) { return ZGorevler->Cell(c, r); };
    for (int r : TaskGrid::BadTaskTimeRows(cell)) {
        Beep::MessageBeep();
        Dialogs::ShowMessage(TaskGrid::BadTimeText(r, TrimText(ZGorevler->Cell(1, r))));
        canClose = false;
    }
}

void Tfrm_ayarlar::FormClose(bool& canClose)
{
    if (!SettingsCloseAllowed) {
        canClose = false;
        Dialogs::MessageBox(QStringLiteral("Sağ Alt Köşedeki Kaydet ve Kapat Butonunu Kullanınız."), QString(),
                            Dialogs::Ok, Dialogs::Warning);
        return;
    }
    SettingsCloseAllowed = false;
    SettingsWindowOpen = false;
    frm_ana->TB2->setDown(false);
    UpdateAutoStart();
    if (frm_ayarlar_yardim && frm_ayarlar_yardim->isVisible())
        frm_ayarlar_yardim->close();
}

// ---- Help beside the window ----------------------------------------------------------------

void Tfrm_ayarlar::btn_yardimClick()
{
    showNormal();
    Tfrm_ayarlar_yardim* help = frm_ayarlar_yardim;
    help->show();
    help->RichEdit1->setGeometry(0, 0, help->width(), help->height());
    PlaceBesideHelp();
}

void Tfrm_ayarlar::PlaceBesideHelp()
{
    Tfrm_ayarlar_yardim* help = frm_ayarlar_yardim;
    const QRect helpFrame = help->frameGeometry();
    const QPoint topLeft = screen() ? screen()->availableGeometry().topLeft() : QPoint();
    move(topLeft);
    resize(qMax(1, helpFrame.left() - topLeft.x() - (frameGeometry().width() - width())),
                 help->height());
}

// ---- The application exception handler ----------------------------------------------------

void Tfrm_ayarlar::AppException(const QString& message)
{
    // Listed as well, so an unattended PC keeps every occurrence. The box is not waited
    // for inside a tick; either way the same box is not stacked while it stands.
    AddErrorLine(message);
    if (Timer::InAnyTick())
        Dialogs::MessageBoxNoWait(message, Dialogs::ApplicationTitle(), Dialogs::Critical);
    else
        Dialogs::MessageBox(message, Dialogs::ApplicationTitle(), Dialogs::Ok, Dialogs::Critical);
}
