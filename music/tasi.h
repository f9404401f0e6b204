#pragma once
// The row mover of the music list: a small window on top that moves the selected rows one
// place up or down; a move over a button with the left button held repeats its move.
#include "platform/Controls.h"

#include <QWidget>

class Tsatir_tasi : public QWidget {
    Q_OBJECT
public:
    Tsatir_tasi();

    Button* yuk;   // move up
    Button* asa;   // move down

    void yukClick();
    void asaClick();
    void yukMouseMove(Qt::MouseButtons buttons);
    void asaMouseMove(Qt::MouseButtons buttons);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern Tsatir_tasi* satir_tasi;
