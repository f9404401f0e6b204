#include "scheduler/UMinimum_Gorunum.h"
#include "foundation/ProgramState.h"
#include "music/UMuzik_List.h"
#include "platform/Shell.h"
#include "scheduler/AnaPencere.h"
#include "scheduler/UProg_Hakkinda.h"
#include "settings/UGenelAyarlar.h"
#include "sound/UMelodiler.h"
#include "timetable/UZtablosu.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QStyle>
#include <chrono>

Tfrm_minimum* frm_minimum = nullptr;

namespace {
QPixmap ClosePicture()
{
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(QColor(128, 0, 0), 2));
    painter.drawLine(1, 1, 8, 8);
    painter.drawLine(8, 1, 1, 8);
    return pixmap;
}

void SetTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}
} // namespace

Tfrm_minimum::Tfrm_minimum() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    frm_minimum = this;
    setWindowTitle(QStringLiteral("Mini Görünüm"));
    setFixedSize(429, 16);
    move(352, 0);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(240, 203, 250));
    setPalette(palette);
    setAutoFillBackground(true);

    QFont font(QStringLiteral("Century Schoolbook"));
    font.setBold(true);
    font.setPixelSize(16);
    saat = new Label(this);
    sure = new Label(this);
    for (Label* label : {saat, sure}) {
        label->setFont(font);
        SetTextColour(label, QColor(0, 0, 255));
        label->resize(420, 20);
    }
    saat->move(48, -2);
    sure->move(241, -2);
    for (Label* label : {saat, sure})
        label->installEventFilter(this);

    SpeedButton7 = new QToolButton(this);
    SpeedButton7->setAutoRaise(true);
    SpeedButton7->setGeometry(416, 2, 12, 12);
    SpeedButton7->setIcon(QIcon(ClosePicture()));
    SpeedButton7->setIconSize(QSize(10, 10));
    SpeedButton7->setCursor(Qt::PointingHandCursor);

    Timer1 = new Timer(this, 30, false);
    Timer1->OnTimer = [this] { Timer1Timer(); };

    PopupMenu1 = new QMenu(this);
    const auto item = [this](const QString& caption, QStyle::StandardPixmap icon, void (Tfrm_minimum::*handler)()) {
        auto* action = new MenuItem(style()->standardIcon(icon), caption, PopupMenu1);
        PopupMenu1->addAction(action);
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return action;
    };
    TamGrnm1 = item(QStringLiteral("Normal Görünüm"), QStyle::SP_TitleBarMaxButton, &Tfrm_minimum::TamGrnm1Click);
    ZamanTablosu1 = item(QStringLiteral("Zaman Tablosu"), QStyle::SP_FileDialogDetailedView,
                         &Tfrm_minimum::ZamanTablosu1Click);
    ZilSesi1 = item(QStringLiteral("Melodi Ayarları"), QStyle::SP_MediaVolume, &Tfrm_minimum::ZilSesi1Click);
    Ayarlar1 = item(QStringLiteral("Genel Ayarlar"), QStyle::SP_ComputerIcon, &Tfrm_minimum::Ayarlar1Click);
    MzikListesi1 = item(QStringLiteral("Müzik Listesi"), QStyle::SP_FileDialogListView, &Tfrm_minimum::MzikListesi1Click);
    Yardm1 = item(QStringLiteral("Yardım"), QStyle::SP_DialogHelpButton, &Tfrm_minimum::Yardm1Click);
    Zilprogramhakknda1 = item(QStringLiteral("Programı Hakkında"), QStyle::SP_MessageBoxInformation,
                              &Tfrm_minimum::Zilprogramhakknda1Click);

    connect(SpeedButton7, &QToolButton::clicked, this, [this] { SpeedButton7Click(); });
    FormCreate();
}

void Tfrm_minimum::FormCreate() {}

void Tfrm_minimum::Timer1Timer()
{
    saat->move(saat->x() - 2, saat->y());
    sure->move(sure->x() - 2, sure->y());
    for (Label* label : {saat, sure}) {
        if (label->x() > -300)
            continue;
        QRandomGenerator random(quint32(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
        const int red = int(random.bounded(255));
        const int green = int(random.bounded(255));
        SetTextColour(label, QColor(red, green, 155));
        label->move(350, label->y());
    }
}

void Tfrm_minimum::SpeedButton7Click()
{
    close();
    Timer1->setEnabled(false);
}

void Tfrm_minimum::FormMouseUp(Qt::MouseButton, int x, int y)
{
    PopupMenu1->popup(QPoint(this->x() + x + 10, this->y() + y + 10));
}

void Tfrm_minimum::FormClose()
{
    Tag = 0;
    if (frm_ana)
        frm_ana->show();
}

void Tfrm_minimum::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

// The clock and the remaining time are labels of their own: a mouse button on their text
// is theirs, and only the strip's free area opens the menu. A label is wider than its
// text, and beside the text the strip shows through.
bool Tfrm_minimum::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((watched == saat || watched == sure)
        && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)) {
        const QPoint at = static_cast<QWidget*>(watched)->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint());
        for (const Label* label : {saat, sure}) {
            const QRect text(label->pos(), QSize(label->fontMetrics().horizontalAdvance(label->text()), label->height()));
            if (text.contains(at))
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tfrm_minimum::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    FormMouseUp(event->button(), point.x(), point.y());
}

void Tfrm_minimum::TamGrnm1Click()
{
    close();
}

void Tfrm_minimum::ZamanTablosu1Click()
{
    TimetableWindowOpen = true;
    frm_ana->TB1->setDown(true);
    frm_ztablo->show();
}

void Tfrm_minimum::ZilSesi1Click()
{
    MelodiesWindowOpen = true;
    frm_melodiler->MelodiListesi->Update();
    frm_melodiler->LoadMelodyTree(QString());
    frm_melodiler->show();
    frm_ana->TB5->setDown(true);
}

void Tfrm_minimum::Ayarlar1Click()
{
    SettingsWindowOpen = true;
    frm_ayarlar->show();
    frm_ana->TB2->setDown(true);
}

void Tfrm_minimum::MzikListesi1Click()
{
    MusicListWindowOpen = true;
    frm_muzik_list->show();
    frm_ana->TB3->setDown(true);
}

void Tfrm_minimum::Yardm1Click()
{
    Shell::OpenDocument(ProgramDir + QStringLiteral("yardim/sayfalar/ana_pencere.html"));
}

void Tfrm_minimum::Zilprogramhakknda1Click()
{
    frm_hakkinda->show();
}
