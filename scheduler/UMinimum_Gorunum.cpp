#include "scheduler/UMinimum_Gorunum.h"

Tfrm_minimum* frm_minimum = nullptr;

Tfrm_minimum::Tfrm_minimum() : QWidget(nullptr, Qt::Window)
{
    frm_minimum = this;
    saat = new Label(this);
    sure = new Label(this);
    saat->setGeometry(8, 4, 140, 20);
    sure->setGeometry(156, 4, 240, 20);
    FormCreate();
}

void Tfrm_minimum::FormCreate() {}
