#pragma once
// The system output volume and the sound card.
#include <QString>

// True when the machine has at least one audio output device; waits up to a minute for a
// sound server that is not there yet.
bool HasSoundCard();
// A name of the running system, for display.
QString GetWindowsVersionName();
// The one way the output volume is changed: 0..100 mutes; above unmutes and sets the level
// (0..65535). Does nothing while VolumeChangesBlocked is set. Failures are silent.
void SetMasterVolume(int level, const QString& callerText);

// What SetMasterVolume does with a level: mute only, or unmute and set this volume of the
// default output (the sound server's scale, where 65536 is 100 %).
struct VolumeAction {
    bool muteOnly = false;
    unsigned volume = 0;
};
VolumeAction VolumeActionForLevel(int level);
