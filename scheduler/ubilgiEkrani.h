#pragma once
// The full-screen information board: date, clock, lesson or break number, elapsed and
// remaining time in large letters.
#include "platform/Controls.h"
#include "platform/Timer.h"

#include <QDateTime>
#include <QWidget>

class Tfrm_bilgi_ekrani : public QWidget {
    Q_OBJECT
public:
    Tfrm_bilgi_ekrani();

    Panel* Panel6;
    Panel* pnl_tarih;
    Panel* Panel3;
    Panel* pnl_saat;
    Panel* Panel9;
    Panel* pnl_ders_no;
    Panel* Panel7;
    Panel* pnl_gecen_sure;
    Panel* Panel4;
    Panel* pnl_kalan_sure;
    Panel* Panel8;
    Panel* Panel5;
    Label* Label1;
    Timer* Timer1;   // the date, every second

    void Timer1Timer();
    // The main menu's show: modal until the board is closed, then an ordinary window again
    // for the bell tick's shows.
    void ShowModally();

protected:
    void hideEvent(QHideEvent* event) override;
};

extern Tfrm_bilgi_ekrani* frm_bilgi_ekrani;

// "d MMMM yyyy dddd" with Turkish month and weekday names, whatever the machine's locale.
QString BoardDateText(const QDateTime& moment);
