#pragma once
// The about window.
#include "platform/Controls.h"

#include <QWidget>

class Tfrm_hakkinda : public QWidget {
    Q_OBJECT
public:
    Tfrm_hakkinda();
    void FormCreate();
};

extern Tfrm_hakkinda* frm_hakkinda;
