#pragma once
// The minimised always-on-top strip: stands in for the main window and scrolls the clock
// and the remaining time.
#include "platform/Controls.h"
#include "platform/Timer.h"

#include <QMenu>
#include <QWidget>

class Tfrm_minimum : public QWidget {
    Q_OBJECT
public:
    Tfrm_minimum();

    Label* saat;    // the main window's clock text
    Label* sure;    // the main window's remaining-time text
    QToolButton* SpeedButton7;   // closes the strip
    Timer* Timer1;               // the scrolling, 30 ms
    QMenu* PopupMenu1;
    MenuItem* TamGrnm1;
    MenuItem* ZamanTablosu1;
    MenuItem* ZilSesi1;
    MenuItem* Ayarlar1;
    MenuItem* MzikListesi1;
    MenuItem* Yardm1;
    MenuItem* Zilprogramhakknda1;
    int Tag = 0;    // 1 = minimised mode

    void FormCreate();
    void FormClose();
    void FormMouseUp(Qt::MouseButton button, int x, int y);
    void Timer1Timer();
    void SpeedButton7Click();
    void TamGrnm1Click();
    void ZamanTablosu1Click();
    void ZilSesi1Click();
    void Ayarlar1Click();
    void MzikListesi1Click();
    void Yardm1Click();
    void Zilprogramhakknda1Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern Tfrm_minimum* frm_minimum;
