/*
 * Swaps the player behind MP1 for a real one and records the sink until Stop undoes the swap.
 */
#include "support/RealBellPlayer.h"

#include "foundation/ProgramState.h"
#include "platform/MediaPlayer.h"
#include "sound/UMelodiler.h"

RealBellPlayer::RealBellPlayer(int rate) : recorder(rate)
{
    MediaPlayer::UseRealBackend();
    real = std::make_unique<MediaPlayer>();
    // The backend choice is global, so it goes back at once and later players are scripted again.
    MediaPlayer::UseScriptedBackend();
    real->QuickStart = frm_melodiler->MP1->QuickStart;
    scripted = frm_melodiler->MP1;
    frm_melodiler->MP1 = real.get();
    swapped = true;
    wasBlocked = VolumeChangesBlocked;
    VolumeChangesBlocked = false;
    SoundServer::SetSinkMuted(false);
}

RealBellPlayer::~RealBellPlayer()
{
    Stop();
}

bool RealBellPlayer::Start()
{
    const bool started = recorder.Start();
    // Start has already collected samples; Heard() skips these.
    before = recorder.Samples().size();
    return started;
}

void RealBellPlayer::Stop()
{
    recorder.Stop();
    // Makes the destructor's Stop harmless after an explicit one.
    if (!swapped)
        return;
    real->Close();
    frm_melodiler->MP1 = scripted;
    VolumeChangesBlocked = wasBlocked;
    swapped = false;
}
