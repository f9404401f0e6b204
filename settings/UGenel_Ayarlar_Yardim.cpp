#include "settings/UGenel_Ayarlar_Yardim.h"
#include "foundation/ProgramFolder.h"
#include "platform/Errors.h"
#include "platform/ExceptionGuard.h"
#include "settings/UGenelAyarlar.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

Tfrm_ayarlar_yardim* frm_ayarlar_yardim = nullptr;

namespace {
constexpr int HelpWidth = 380;
constexpr int LeastHelpWidth = 200;
} // namespace

Tfrm_ayarlar_yardim::Tfrm_ayarlar_yardim() : QWidget(nullptr, Qt::Window)
{
    frm_ayarlar_yardim = this;
    setWindowTitle(QStringLiteral("Genel Ayarlar Yardım..."));
    RichEdit1 = new RichEdit(this);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->setFont(QFont(QStringLiteral("Tahoma")));
    AlignToScreenRight();
    FormCreate();
}

void Tfrm_ayarlar_yardim::FormCreate()
{
    // A missing help file is reported and leaves the window without text; the start goes on.
    Guarded([this] {
        const QString path =
            FindFileIgnoringCase(ProgramFile(QStringLiteral("yardim")), QStringLiteral("genel_ayarlar.rtf"));
        RichEdit1->LoadHelpFile(path);
    });
}

void Tfrm_ayarlar_yardim::AlignToScreenRight()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    // The frame is known once the window manager has framed the window; until then it
    // counts as none, and the window is aligned again when it comes.
    alignedFrame = frameGeometry().size() - size();
    // The settings window beside it keeps its whole width.
    const int besideWidth = frm_ayarlar ? frm_ayarlar->minimumWidth() + alignedFrame.width() : 0;
    const int width = qBound(LeastHelpWidth, area.width() - besideWidth - alignedFrame.width(), HelpWidth);
    resize(width, area.height() - alignedFrame.height());
    move(area.right() + 1 - width - alignedFrame.width(), area.top());   // the frame's position
}

void Tfrm_ayarlar_yardim::FollowFrame()
{
    if (!isVisible() || frameGeometry().size() - size() == alignedFrame)
        return;
    AlignToScreenRight();
    if (frm_ayarlar && frm_ayarlar->isVisible() && !frm_ayarlar->isMaximized())
        frm_ayarlar->PlaceBesideHelp();
}

void Tfrm_ayarlar_yardim::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    FollowFrame();
}

void Tfrm_ayarlar_yardim::FormResize()
{
    RichEdit1->setGeometry(rect());
}

void Tfrm_ayarlar_yardim::FormClose()
{
    if (frm_ayarlar)
        frm_ayarlar->setWindowState(frm_ayarlar->windowState() | Qt::WindowMaximized);
}

void Tfrm_ayarlar_yardim::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
    FollowFrame();
}

void Tfrm_ayarlar_yardim::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    AlignToScreenRight();
}

void Tfrm_ayarlar_yardim::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}
