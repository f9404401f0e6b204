#pragma once
// The full-screen information board: lesson number, time left and elapsed, clock.
#include "platform/Controls.h"

#include <QWidget>

class Tfrm_bilgi_ekrani : public QWidget {
    Q_OBJECT
public:
    Tfrm_bilgi_ekrani();

    Panel* pnl_ders_no;
    Panel* pnl_kalan_sure;
    Panel* pnl_gecen_sure;
    Panel* pnl_saat;
    Panel* Panel4;
};

extern Tfrm_bilgi_ekrani* frm_bilgi_ekrani;
