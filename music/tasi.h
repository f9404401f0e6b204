#pragma once
// The row mover of the music list.
#include "platform/Controls.h"

#include <QWidget>

class Tsatir_tasi : public QWidget {
    Q_OBJECT
public:
    Tsatir_tasi();
};

extern Tsatir_tasi* satir_tasi;
