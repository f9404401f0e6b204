/*
 * Builds the full-screen board as one column of coloured panels and keeps its date line current.
 * The constructor makes the panels and starts a one-second timer, which rewrites only pnl_tarih;
 * the other large panels are public members for other code to fill. ShowModally and hideEvent work
 * as a pair: the first makes the board modal for one showing, the second makes it an ordinary
 * window again.
 */
#include "scheduler/ubilgiEkrani.h"
#include "platform/Clock.h"

#include <QHideEvent>
#include <QLocale>
#include <QVBoxLayout>

Tfrm_bilgi_ekrani* frm_bilgi_ekrani = nullptr;

namespace {
const QColor Grey(128, 128, 128);
const QColor Aqua(0, 255, 255);
const QColor Purple(128, 0, 128);
const QColor MoneyGreen(192, 220, 192);
const QColor Maroon(128, 0, 0);
const QColor Red(255, 0, 0);
const QColor Teal(0, 128, 128);

void Colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    // The palette is a copy, so it has to be set back on the widget; changing one role keeps the
    // others.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}
} // namespace

QString BoardDateText(const QDateTime& moment)
{
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(moment, QStringLiteral("d MMMM yyyy dddd"));
}

Tfrm_bilgi_ekrani::Tfrm_bilgi_ekrani() : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint)
{
    frm_bilgi_ekrani = this;
    setWindowTitle(QStringLiteral("Norvela Okul Zili Programı v4.5"));
    setFont(QFont(QStringLiteral("Tahoma")));
    setWindowState(Qt::WindowMaximized);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Builds one row and appends it, so the order of the calls below is the order on screen. A
    // pixel size of 0 means a separator without text or frame, and a height of 0 leaves the height
    // free.
    const auto panel = [this, column](int height, const QColor& background, const QColor& text, int pixels) {
        auto* p = new Panel(this);
        p->setAutoFillBackground(true);
        Colour(p, QPalette::Window, background);
        if (pixels > 0) {
            Colour(p, QPalette::WindowText, text);
            QFont font = p->font();
            font.setPixelSize(pixels);
            p->setFont(font);
        }
        if (height > 0)
            p->setFixedHeight(height);
        if (pixels == 0)
            p->setFrameStyle(QFrame::NoFrame);   // a separator: plain grey
        column->addWidget(p);
        return p;
    };
    Panel6 = panel(4, Grey, {}, 0);
    pnl_tarih = panel(130, Aqua, Purple, 73);
    Panel3 = panel(2, Grey, {}, 0);
    pnl_saat = panel(130, Aqua, Purple, 87);
    // Its text sits 10 pixels below the middle.
    pnl_saat->setFrameStyle(QFrame::NoFrame);
    // The top margin moves the middle of the text area down by half its size: 20 / 2 = 10 pixels.
    pnl_saat->setContentsMargins(0, 20, 0, 0);
    pnl_saat->setText(QStringLiteral("Saat:12:00"));
    Panel9 = panel(4, Grey, {}, 0);
    pnl_ders_no = panel(120, MoneyGreen, Maroon, 93);
    Panel7 = panel(4, Grey, {}, 0);
    pnl_gecen_sure = panel(140, Aqua, Red, 93);
    Panel4 = panel(3, Grey, {}, 0);
    pnl_kalan_sure = panel(140, Aqua, Teal, 93);
    Panel8 = panel(4, Grey, {}, 0);
    Panel5 = panel(0, palette().color(QPalette::Button), {}, 0);
    // The rows above have fixed heights that add up to 681 pixels; the note's panel takes whatever
    // the screen has left.
    column->setStretchFactor(Panel5, 1);

    auto* note = new QVBoxLayout(Panel5);
    note->setContentsMargins(0, 5, 0, 0);
    Label1 = new Label(QStringLiteral("Not:Bilgi Ekranının görüntülenmesini, Genel Ayarlar penceresindeki BİLGİ EKRANINI "
                                      "GÖSTER seçeneğini pasif yaparak engelleye bilirsiniz."),
                       Panel5);
    QFont font(QStringLiteral("Candara"));
    font.setPixelSize(19);
    Label1->setFont(font);
    Colour(Label1, QPalette::WindowText, Purple);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    note->addWidget(Label1);
    note->addStretch(1);

    // Runs for the whole program, whether the board shows or not.
    Timer1 = new Timer(this, 1000, true);
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

void Tfrm_bilgi_ekrani::ShowModally()
{
    // A window takes its modality when it is shown.
    if (isVisible())
        hide();
    // Must come after hide: Qt applies a modality change only at the next show, and hiding a modal
    // board runs hideEvent, which would reset the value set here.
    setWindowModality(Qt::ApplicationModal);
    show();
}

void Tfrm_bilgi_ekrani::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Minimising is a spontaneous hide and keeps the modality; only a hide or close by the program
    // ends it.
    if (!event->spontaneous() && windowModality() != Qt::NonModal)
        setWindowModality(Qt::NonModal);
}

void Tfrm_bilgi_ekrani::Timer1Timer()
{
    pnl_tarih->setText(BoardDateText(Clock::Now()));
}
