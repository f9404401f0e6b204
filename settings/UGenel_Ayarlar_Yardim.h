#pragma once
// The help window of the general settings.
#include "platform/Controls.h"

#include <QWidget>

class Tfrm_ayarlar_yardim : public QWidget {
    Q_OBJECT
public:
    Tfrm_ayarlar_yardim();
    void FormCreate();
};

extern Tfrm_ayarlar_yardim* frm_ayarlar_yardim;
