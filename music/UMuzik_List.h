#pragma once
// The music list window: the break-music list (paths and display rows), the music player
// MLP1, its volume and play order.
#include "platform/Controls.h"
#include "platform/MediaPlayer.h"

#include <QWidget>

class Tfrm_muzik_list : public QWidget {
    Q_OBJECT
public:
    Tfrm_muzik_list();

    ListBox* ListBox1;          // display rows
    ListBox* ListBox2;          // full paths (hidden)
    MediaPlayer* MLP1;          // break music
    CheckBox* MuzikDurdur;      // hidden hold box: ticked = no automatic continuation
    Button* Sp3;                // stop (keeps the track and position for a resume)
    TrackBar* tb_muzik_sesi;    // music volume 0..65535
    RadioButton* rb_sirali;     // "Sıralı Çal"
    RadioButton* rb_karisik;    // "Karışık Çal"

    void FormCreate();
    void Sp3Click();
    void tb_muzik_sesiChange();
    void rb_siraliClick();
    void rb_karisikClick();
    void SavePlayOrder();
};

extern Tfrm_muzik_list* frm_muzik_list;
