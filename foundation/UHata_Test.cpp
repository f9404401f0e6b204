/*
 * Shows the detected errors in a window that closes itself once the bell system runs. Each
 * activation beeps and starts the timer, whose ticks ask BellSystemRunning. Other routines add
 * lines through the global test, set by the constructor; lines added before that are dropped. The
 * standing line is kept apart from the list, so it can be appended again after a refill.
 */
#include "foundation/UHata_Test.h"
#include "platform/Beep.h"

#include <QEvent>
#include <QVBoxLayout>

Ttest* test = nullptr;

Ttest::Ttest() : QWidget(nullptr, Qt::Window)
{
    test = this;
    setWindowTitle(QStringLiteral("Hata Tespiti ve Bazı Ayarlar"));
    resize(777, 332);
    setAttribute(Qt::WA_QuitOnClose, false);   // closing only hides it
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel1 = new Panel(this);
    Panel1->setFixedHeight(49);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(4, 2, 4, 2);
    Label1 = new Label(QStringLiteral("      Aşağıdaki tespit edilen hatalar düzeltilene kadar zil programının "
                                      "çalışması durduruldu. Hataları düzeltip programı çalıştırnayı yeniden "
                                      "deneyin."),
                       Panel1);
    Label1->setWordWrap(true);
    QFont labelFont = Label1->font();
    labelFont.setBold(true);
    Label1->setFont(labelFont);
    QPalette labelPalette = Label1->palette();
    labelPalette.setColor(QPalette::WindowText, QColor(0, 0, 128));   // navy
    Label1->setPalette(labelPalette);
    panelLayout->addWidget(Label1);
    layout->addWidget(Panel1);

    Memo1 = new Memo(this);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont memoFont = Memo1->font();
    memoFont.setBold(true);
    Memo1->setFont(memoFont);
    layout->addWidget(Memo1);

    Timer1 = new Timer(this, 30000, true);
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

void Ttest::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // ActivationChange arrives on losing activation as well; isActiveWindow lets only the gain
    // through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void Ttest::FormActivate()
{
    Beep::MessageBeep(0);
    // Timer1Timer switches the timer off when it closes the window, so a window shown again needs
    // it restarted.
    Timer1->setEnabled(true);
}

void Ttest::Timer1Timer()
{
    // While the bell system is stopped the timer stays on and asks again at the next tick.
    if (BellSystemRunning()) {
        Timer1->setEnabled(false);
        close();
    }
}

void AddErrorLine(const QString& line)
{
    if (test)
        test->Memo1->Add(line);
}

namespace {
QString standingLine;
}

void SetStandingErrorLine(const QString& line)
{
    // Setting the same text again adds no second copy to the list.
    if (line == standingLine)
        return;
    standingLine = line;
    // Withdrawing clears only the stored text; a line already in Memo1 stays until the list is
    // filled afresh.
    if (!line.isEmpty())
        AddErrorLine(line);
}

QString StandingErrorLine()
{
    return standingLine;
}
