#pragma once
// The audio output devices of the machine.
namespace SoundCards {
// Number of audio output devices (sinks) the sound system offers.
int OutputDeviceCount();
} // namespace SoundCards
