#include "settings/UGenel_Ayarlar_Yardim.h"

Tfrm_ayarlar_yardim* frm_ayarlar_yardim = nullptr;

Tfrm_ayarlar_yardim::Tfrm_ayarlar_yardim() : QWidget(nullptr, Qt::Window)
{
    frm_ayarlar_yardim = this;
    FormCreate();
}

void Tfrm_ayarlar_yardim::FormCreate() {}
