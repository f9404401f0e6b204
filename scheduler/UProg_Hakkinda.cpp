/*
 * Draws and runs the about window. AboutPicture paints the fallback picture, the constructor lays
 * the labels over it, and two events fill in the rest: a show writes the system name through
 * FormShow, and an activation writes the title and looks for a replacement picture through
 * FormActivate. Both link labels send their mouse releases to eventFilter, which opens the maker's
 * page. The window must be constructed before frm_hakkinda is used, as the constructor sets it.
 */
#include "scheduler/UProg_Hakkinda.h"
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "platform/Shell.h"
#include "sound/Mute.h"

#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QShowEvent>

Tfrm_hakkinda* frm_hakkinda = nullptr;

const char* const MakerWebPage = "https://www.norvela.example/";

namespace {
const int PictureWidth = 595;
const int PictureHeight = 459;
} // namespace

QPixmap AboutPicture()
{
    // A new QPixmap holds undefined pixels, so the gradient has to cover the whole rectangle
    // before anything else is drawn.
    QPixmap pixmap(PictureWidth, PictureHeight);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, PictureHeight);
    sky.setColorAt(0, QColor(250, 246, 230));
    sky.setColorAt(1, QColor(205, 225, 245));
    p.fillRect(pixmap.rect(), sky);

    // A school bell.
    p.setPen(QPen(QColor(110, 70, 10), 3));
    p.setBrush(QColor(230, 170, 30));
    QPainterPath bell;
    bell.moveTo(80, 230);
    bell.cubicTo(80, 120, 110, 90, 150, 90);
    bell.cubicTo(190, 90, 220, 120, 220, 230);
    bell.lineTo(240, 255);
    bell.lineTo(60, 255);
    bell.closeSubpath();
    p.drawPath(bell);
    // Drawn after the body so that the clapper and the crown lie over the bell's outline.
    p.drawEllipse(QPointF(150, 268), 14, 14);
    p.drawRect(140, 70, 20, 20);

    p.setPen(QColor(0, 0, 128));
    QFont title(QStringLiteral("Book Antiqua"));
    title.setPixelSize(34);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(260, 40, 320, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Norvela"));
    title.setPixelSize(24);
    // The painter keeps its own copy of the font, so a changed size takes effect only after
    // another setFont.
    p.setFont(title);
    p.drawText(QRect(260, 80, 320, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Okul Zili Programı"));
    QFont text(QStringLiteral("Tahoma"));
    text.setPixelSize(15);
    p.setFont(text);
    p.setPen(QColor(40, 40, 40));
    p.drawText(QRect(260, 160, 310, 110), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Okul zillerini, anonsları ve teneffüs müziğini zaman tablosuna göre çalar."));
    // Right-aligned to end at x = 445 (40 + 405). lbl_win_ver starts at x = 456 on the same y, so
    // caption and system name read as one line; move them together.
    p.drawText(QRect(40, 392, 405, 20), Qt::AlignRight, QStringLiteral("Çalıştığı sistem:"));
    return pixmap;
}

Tfrm_hakkinda::Tfrm_hakkinda()
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowStaysOnTopHint)
{
    frm_hakkinda = this;
    setFont(QFont(QStringLiteral("Courier New")));
    setFixedSize(PictureWidth, PictureHeight);

    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, PictureWidth, PictureHeight);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(AboutPicture());

    QFont link(QStringLiteral("Arial"));
    link.setPixelSize(16);
    link.setBold(true);
    link.setUnderline(true);
    Label1 = new Label(QStringLiteral("v4.5 - (25.04.2018)"), this);
    // Removing the scheme and then every slash leaves the bare host name on the label; Label6Click
    // still opens the full address.
    Label6 = new Label(QString::fromLatin1(MakerWebPage).remove(QStringLiteral("https://")).remove(QLatin1Char('/')),
                       this);
    for (Label* label : {Label1, Label6}) {
        label->setFont(link);
        label->setStyleSheet(QStringLiteral("color: blue; background: transparent"));
        label->setCursor(Qt::PointingHandCursor);
        // Sized only after the font is set, because the label's area is also the clickable area.
        label->adjustSize();
        label->installEventFilter(this);
    }
    Label1->move(385, 110);
    Label6->move(145, 315);
    lbl_win_ver = new Label(this);
    lbl_win_ver->setGeometry(456, 392, PictureWidth - 456, 20);
    lbl_win_ver->setStyleSheet(QStringLiteral("background: transparent"));
    FormCreate();
}

void Tfrm_hakkinda::FormCreate() {}

void Tfrm_hakkinda::FormActivate()
{
    setWindowTitle(GetProgramTitle() + QStringLiteral(" - Hakkında...."));
    const QString file = FindFileIgnoringCase(ProgramDir, QStringLiteral("destek.bmp"));
    if (!QFileInfo(file).isFile())
        return;
    // A picture that cannot be read leaves the window's own picture.
    QImageReader reader(file);
    // The format is taken from the file's content, so a picture of another type saved under the
    // .bmp name still loads.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (!image.isNull())
        Image1->setPixmap(QPixmap::fromImage(image));
}

void Tfrm_hakkinda::FormShow()
{
    lbl_win_ver->setText(GetWindowsVersionName());
}

void Tfrm_hakkinda::Label6Click()
{
    Shell::OpenDocument(QString::fromLatin1(MakerWebPage));
}

void Tfrm_hakkinda::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Centres the window on its first show only; later shows keep the place the user gave it. On a
    // 1920 x 1040 work area the centre (959, 519) minus the window's own centre (297, 229) puts it
    // at (662, 290).
    if (!placed && screen()) {
        move(screen()->availableGeometry().center() - rect().center());
        placed = true;
    }
    // Spontaneous shows come from the window system, such as a restore after minimising, and need
    // no new text.
    if (!event->spontaneous())
        FormShow();
}

void Tfrm_hakkinda::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // ActivationChange is also sent when the window loses focus; isActiveWindow lets through only
    // the gain. The picture file is therefore looked up again at each activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

bool Tfrm_hakkinda::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, since only mouse events may be read as QMouseEvent.
    // Returning true keeps the handled release from the label.
    if ((watched == Label1 || watched == Label6) && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        Label6Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
