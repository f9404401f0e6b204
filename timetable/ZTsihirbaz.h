#pragma once
// The timetable wizard.
#include "platform/Controls.h"

#include <QWidget>

class Tfrm_zt_sihirbaz : public QWidget {
    Q_OBJECT
public:
    Tfrm_zt_sihirbaz();
    void FormCreate();
};

extern Tfrm_zt_sihirbaz* frm_zt_sihirbaz;
