#include "sound/Mute.h"
#include "foundation/ProgramState.h"
#include "platform/SoundCards.h"
#include "platform/SystemVolume.h"

#include <QSysInfo>
#include <QtGlobal>

namespace {
// At login the sound server may start a few seconds after the program: it is given a
// minute to offer an output before the start-up takes the PC for one without a sound card.
constexpr int SoundServerWaitMs = 60000;
}

bool HasSoundCard() { return SoundCards::WaitForOutputDevices(SoundServerWaitMs) > 0; }

QString GetWindowsVersionName()
{
    const QString name = QSysInfo::prettyProductName();
    return name.isEmpty() ? QStringLiteral("Unknown") : name;
}

VolumeAction VolumeActionForLevel(int level)
{
    const int bounded = qBound(0, level, 65535);   // the level is a 16-bit value
    VolumeAction action;
    action.muteOnly = bounded <= 100;
    action.volume = action.muteOnly ? 0u : unsigned(bounded);
    return action;
}

void SetMasterVolume(int level, const QString&)
{
    if (VolumeChangesBlocked)
        return;
    const VolumeAction action = VolumeActionForLevel(level);
    try {
        if (action.muteOnly)
            SystemVolume::SetMuted(true);
        else
            SystemVolume::UnmuteAndSetVolume(action.volume);
    } catch (...) {
        // a volume that cannot be set is simply not set
    }
}
