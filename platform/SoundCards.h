#pragma once
// The audio output devices of the machine.
namespace SoundCards {
// Number of audio output devices (sinks) the sound system offers.
int OutputDeviceCount();
// Waits up to waitMs for the sound server to offer an output device (at login it may come
// up a little after the program), asking it twice a second while the event loop runs on;
// then OutputDeviceCount.
int WaitForOutputDevices(int waitMs);
} // namespace SoundCards
