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
    Label* Label6;              // the music volume in percent

    void FormCreate();
    void Sp3Click();
    void tb_muzik_sesiChange();
    void rb_siraliClick();
    void rb_karisikClick();
    void SavePlayOrder();

    // The music list: ListBox2 holds the paths, ListBox1 the display rows, TrackStates one
    // played mark per entry, all kept in step by index.
    // Replaces the whole list (the settings reader): rows "k. " and the file name, every
    // entry unplayed.
    void ReplaceMusicList(const QStringList& paths);
    // Removes entry i: its path, its row and its played mark.
    void RemoveMusicEntry(int i);
    // Every row anew in the full form of MusicRowText.
    void RebuildMusicDisplayList();
};

extern Tfrm_muzik_list* frm_muzik_list;

// True: break music in list order; false: shuffled. Set by SavePlayOrder.
extern bool SequentialPlay;

// The display row of an entry at 1-based position n in its full form: n, ". ", the first
// character of the trimmed path upper-cased (ASCII letters only), ": ", and the file name
// (after the last "\" or "/", the whole path without one) through TurkishCase mode "I".
QString MusicRowText(int n, const QString& path);
// The file name of a path: after its last "\" or "/", the whole path without one.
QString MusicFileName(const QString& path);
