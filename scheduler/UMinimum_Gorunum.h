#pragma once
// The minimised always-on-top strip.
#include "platform/Controls.h"

#include <QWidget>

class Tfrm_minimum : public QWidget {
    Q_OBJECT
public:
    Tfrm_minimum();

    Label* saat;    // the main window's clock text
    Label* sure;    // the main window's remaining-time text
    int Tag = 0;    // 1 = minimised mode
    void FormCreate();
};

extern Tfrm_minimum* frm_minimum;
