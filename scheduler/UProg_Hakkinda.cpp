#include "scheduler/UProg_Hakkinda.h"

Tfrm_hakkinda* frm_hakkinda = nullptr;

Tfrm_hakkinda::Tfrm_hakkinda() : QWidget(nullptr, Qt::Window)
{
    frm_hakkinda = this;
    FormCreate();
}

void Tfrm_hakkinda::FormCreate() {}
