/*
 * Counts down in a small window that stays on top, then requests that the computer be powered off.
 * The constructor builds the controls and the timer; FormCreate has to follow before the window is
 * shown, because it checks the argument and stops the timer when that does not match. Each tick
 * advances the progress bar, whose value is the countdown's position, and at the end clicks the
 * same button the user can press. The answer is kept in LastRefusal, which decides what the next
 * tick writes in the label.
 */
#include "shutdown/shutdown.h"
#include "platform/Dialogs.h"
#include "platform/PowerOff.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QPalette>
#include <QStyle>
#include <QTimer>

TForm1* Form1 = nullptr;

const char* const NoAccessText = "Bu programı kullanmaya yetkiniz yok.               ";
const char* const NoAccessCaption = " Uyarı...  ";

namespace {
constexpr int CountdownSeconds = 30;
const QSize OuterSize(344, 145);
const QPoint OuterPosition(329, 96);

// Sets no colour; SetBlueText does that. Its 13 pixels are also the largest size ShowFitting
// tries.
QFont BlueBoldFont()
{
    QFont font(QStringLiteral("Microsoft Sans Serif"));
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

// The label's text at its own size, or smaller until it fits the label's height.
void ShowFitting(QLabel* label, const QString& text)
{
    QFont font = BlueBoldFont();
    for (int px = font.pixelSize(); px > 8; --px) {
        font.setPixelSize(px);
        // The height of 1000 lets wrapped text report its real height, and the width check catches
        // a word too long to wrap. If no size fits, the loop ends with 9 pixels set.
        const QRect needed = QFontMetrics(font).boundingRect(QRect(0, 0, label->width(), 1000),
                                                             Qt::AlignCenter | Qt::TextWordWrap, text);
        if (needed.height() <= label->height() && needed.width() <= label->width())
            break;
    }
    label->setFont(font);
    label->setText(text);
}

// Labels draw with WindowText and buttons with ButtonText, so setting both serves either control.
void SetBlueText(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    p.setColor(QPalette::ButtonText, Qt::blue);
    w->setPalette(p);
}
} // namespace

bool AccessGranted(const QStringList& arguments, const QString& accessText)
{
    // Element 0 is the program itself. The match is exact, and further arguments are ignored.
    return arguments.size() >= 2 && arguments.at(1) == accessText;
}

// Position 1, after the first tick, gives 31 - 1 = 30 seconds; position 30 gives 1.
QString CountdownText(int position)
{
    return QString::number(CountdownSeconds + 1 - position) + QStringLiteral(" saniye sonra bilgisayar kapatılacak");
}

QString PowerOffRefusedText(const QString& error)
{
    // A long error name may break after each of its dots.
    QString name = error;
    name.replace(QLatin1Char('.'), QStringLiteral(".\u200b"));
    return QStringLiteral("Bilgisayar kapatılamadı:\n") + name;
}

TForm1::TForm1()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    Form1 = this;
    setWindowTitle(QStringLiteral("Bilgisayar Kapatılıyor..."));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    const QIcon icon = style()->standardIcon(QStyle::SP_BrowserStop);
    setWindowIcon(icon);

    Label1 = new Label(this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(BlueBoldFont());
    SetBlueText(Label1);

    Pbar = new QProgressBar(this);
    Pbar->setGeometry(8, 40, 313, 17);
    Pbar->setRange(0, CountdownSeconds);
    Pbar->setValue(0);
    Pbar->setTextVisible(false);  // a smooth bar without figures

    kapat = new Button(QStringLiteral("Şimdi Bilgisayarı Kapat"), this);
    kapat->setGeometry(48, 64, 233, 41);
    kapat->setFont(BlueBoldFont());
    kapat->setIcon(icon);
    SetBlueText(kapat);

    BitBtn1 = new Button(QStringLiteral("İptal"), this);
    BitBtn1->setGeometry(232, 72, 89, 41);
    BitBtn1->hide();

    connect(kapat, &QPushButton::clicked, this, [this] { kapatClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    // The outer size is the frame's; the window manager's frame is taken off once known.
    resize(OuterSize);
    move(OuterPosition);

    Timer1 = new Timer(this, 1000, true);
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

bool TForm1::FormCreate(const QStringList& arguments, const QString& accessText)
{
    if (AccessGranted(arguments, accessText))
        return true;
    // Stopped before the box is shown, so that no tick can carry the countdown on while it waits
    // for an answer.
    Timer1->setEnabled(false);
    Dialogs::MessageBox(QString::fromUtf8(NoAccessText), QString::fromUtf8(NoAccessCaption), Dialogs::Ok,
                        Dialogs::Warning);
    return false;
}

void TForm1::Timer1Timer()
{
    Pbar->setValue(qMin(Pbar->value() + 1, CountdownSeconds));
    // After a refusal the window keeps saying so: the countdown text would promise a
    // shutdown that does not come.
    ShowFitting(Label1, LastRefusal.isEmpty() ? CountdownText(Pbar->value()) : PowerOffRefusedText(LastRefusal));
    // The bar stays at 30 from here on, so later ticks click again and a refused request is
    // repeated.
    if (Pbar->value() >= CountdownSeconds)
        kapat->click();
}

void TForm1::kapatClick()
{
    PowerOff::Request(this, [this](const QString& error) { PowerOffAnswered(error); });
}

// An empty error clears an earlier refusal, and the next tick returns to the countdown text.
void TForm1::PowerOffAnswered(const QString& error)
{
    LastRefusal = error;
    if (!error.isEmpty())
        ShowFitting(Label1, PowerOffRefusedText(error));
}

void TForm1::BitBtn1Click()
{
    close();
}

// A close() from the program itself is not spontaneous and goes through.
void TForm1::closeEvent(QCloseEvent* event)
{
    // The title bar has no close box: the countdown cannot be cancelled from the desktop.
    if (event->spontaneous())
        event->ignore();
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Label1->setGeometry(0, 0, width(), 41);
}

void TForm1::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window manager tells its frame only after the window is mapped.
    QTimer::singleShot(0, this, [this] { FitOuterSize(); });
    // A second pass for a frame that arrives late; FitOuterSize changes nothing if the size and
    // place already hold.
    QTimer::singleShot(300, this, [this] { FitOuterSize(); });
}

void TForm1::FitOuterSize()
{
    // Zero until the window is framed. A frame adding 6 by 30, for example, leaves a client area
    // of 338 by 115.
    const QSize frame = frameGeometry().size() - size();
    const QSize client = OuterSize - frame;
    if (client != size())
        resize(client);
    if (pos() != OuterPosition)
        move(OuterPosition);
}
