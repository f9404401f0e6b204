#include "scheduler/UMinimum_Gorunum.h"

Tfrm_minimum* frm_minimum = nullptr;

Tfrm_minimum::Tfrm_minimum() : QWidget(nullptr, Qt::Window)
{
    frm_minimum = this;
    FormCreate();
}

void Tfrm_minimum::FormCreate() {}
