#pragma once
// Fills the music list window's list with these paths, rows in the full form, all unplayed.
#include "foundation/ProgramState.h"
#include "music/UMuzik_List.h"

inline void SetMusicList(Tfrm_muzik_list* m, const QStringList& paths)
{
    m->ListBox1->Clear();
    m->ListBox2->Clear();
    TrackStates.clear();
    for (int i = 0; i < paths.size(); ++i)
        m->AppendEntry(paths[i], MusicRowText(i + 1, paths[i]));
}
