#include "sound/Mute.h"
#include "platform/SoundCards.h"

bool HasSoundCard() { return SoundCards::OutputDeviceCount() > 0; }
QString GetWindowsVersionName() { return QStringLiteral("Linux"); }
void SetMasterVolume(int, const QString&) {}
