#pragma once
// The minimised always-on-top strip.
#include "platform/Controls.h"

#include <QWidget>

class Tfrm_minimum : public QWidget {
    Q_OBJECT
public:
    Tfrm_minimum();
    void FormCreate();
};

extern Tfrm_minimum* frm_minimum;
