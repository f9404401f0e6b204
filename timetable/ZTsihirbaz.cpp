#include "timetable/ZTsihirbaz.h"

Tfrm_zt_sihirbaz* frm_zt_sihirbaz = nullptr;

Tfrm_zt_sihirbaz::Tfrm_zt_sihirbaz() : QWidget(nullptr, Qt::Window)
{
    frm_zt_sihirbaz = this;
    FormCreate();
}

void Tfrm_zt_sihirbaz::FormCreate() {}
