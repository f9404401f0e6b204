#pragma once
// The system output volume and the sound card.
#include <QString>

// True when the machine has at least one audio output device.
bool HasSoundCard();
// A name of the running system, for display.
QString GetWindowsVersionName();
// The one way the output volume is changed: 0..100 mutes; above unmutes and sets the level
// (0..65535). Does nothing while VolumeChangesBlocked is set. Failures are silent.
void SetMasterVolume(int level, const QString& callerText);
