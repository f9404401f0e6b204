#pragma once
// The test PulseAudio server (scripts/pulse.sh start), seen through pactl.
#include <QList>
#include <QString>
#include <QStringList>

namespace SoundServer {
// A test server is there to talk to (PULSE_SERVER is set).
bool Runs();
// Runs pactl with the arguments and returns what it printed.
QString Pactl(const QStringList& args);
// The default sink: its mute state, the raw volume of each channel, and setting both.
bool SinkMuted();
QList<int> SinkVolumes();
void SetSinkMuted(bool muted);
void SetSinkVolume(int volume);
} // namespace SoundServer
