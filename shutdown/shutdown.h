#pragma once
// The shutdown program's window: a 30-second countdown, then the computer is powered off.
#include "platform/Controls.h"
#include "platform/Timer.h"

#include <QProgressBar>
#include <QStringList>
#include <QWidget>

// Message and caption of the box shown to whoever starts the program without its access text.
extern const char* const NoAccessText;
extern const char* const NoAccessCaption;

// The first argument after the program's name is exactly the access text (letter for
// letter, case and blanks included); further arguments do not count.
bool AccessGranted(const QStringList& arguments, const QString& accessText);
// "<31 - position> saniye sonra bilgisayar kapatılacak".
QString CountdownText(int position);
// What the window says after logind refused to power off; error is logind's error name
// (shown with a break opportunity, U+200B, after each of its dots).
QString PowerOffRefusedText(const QString& error);

class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1();

    Label* Label1;        // the countdown text
    QProgressBar* Pbar;   // elapsed seconds, 0..30
    Button* kapat;        // shut down now
    Button* BitBtn1;      // "İptal", never shown
    Timer* Timer1;        // the countdown, 1000 ms from creation

    // The access check: false after the refusal box, and the window must not be shown.
    bool FormCreate(const QStringList& arguments, const QString& accessText);
    void Timer1Timer();
    void kapatClick();
    void BitBtn1Click();

    // logind's error name of the last answered request; empty while none was refused.
    QString LastRefusal;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void PowerOffAnswered(const QString& error);
    void FitOuterSize();
};

extern TForm1* Form1;
