#include "music/tasi.h"
#include "music/UMuzik_List.h"

#include <QMouseEvent>

Tsatir_tasi* satir_tasi = nullptr;

namespace {
Button* MoverButton(const QString& text, QWidget* parent, int x)
{
    auto* b = new Button(text, parent);
    b->setGeometry(x, 1, 57, 31);
    b->setFlat(true);
    QFont font = b->font();
    font.setPointSize(14);
    b->setFont(font);
    return b;
}
} // namespace

Tsatir_tasi::Tsatir_tasi()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                           | Qt::WindowStaysOnTopHint)
{
    satir_tasi = this;
    setWindowTitle(QStringLiteral("Taşı"));
    setGeometry(489, 508, 166, 33);
    setFixedSize(166, 33);
    yuk = MoverButton(QStringLiteral("▲"), this, 5);
    asa = MoverButton(QStringLiteral("▼"), this, 72);
    connect(yuk, &QPushButton::clicked, this, [this] { yukClick(); });
    connect(asa, &QPushButton::clicked, this, [this] { asaClick(); });
    yuk->installEventFilter(this);
    asa->installEventFilter(this);
}

void Tsatir_tasi::yukClick()
{
    if (frm_muzik_list)
        frm_muzik_list->MoveSelectedUp();
}

void Tsatir_tasi::asaClick()
{
    if (frm_muzik_list)
        frm_muzik_list->MoveSelectedDown();
}

void Tsatir_tasi::yukMouseMove(Qt::MouseButtons buttons)
{
    if (buttons & Qt::LeftButton)
        yukClick();
}

void Tsatir_tasi::asaMouseMove(Qt::MouseButtons buttons)
{
    if (buttons & Qt::LeftButton)
        asaClick();
}

bool Tsatir_tasi::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        const auto buttons = static_cast<QMouseEvent*>(event)->buttons();
        if (watched == yuk)
            yukMouseMove(buttons);
        else if (watched == asa)
            asaMouseMove(buttons);
    }
    return QWidget::eventFilter(watched, event);
}
