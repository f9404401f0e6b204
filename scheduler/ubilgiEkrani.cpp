#include "scheduler/ubilgiEkrani.h"

Tfrm_bilgi_ekrani* frm_bilgi_ekrani = nullptr;

Tfrm_bilgi_ekrani::Tfrm_bilgi_ekrani() : QWidget(nullptr, Qt::Window)
{
    frm_bilgi_ekrani = this;
    pnl_ders_no = new Panel(this);
    pnl_kalan_sure = new Panel(this);
    pnl_gecen_sure = new Panel(this);
    pnl_saat = new Panel(this);
    Panel4 = new Panel(this);
}
