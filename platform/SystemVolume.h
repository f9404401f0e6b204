#pragma once
// The system output volume: the default sink of the sound server (PulseAudio, or PipeWire
// serving the same interface). Every call waits a bounded time; failures are results.
namespace SystemVolume {
// Mutes or unmutes the default sink.
bool SetMuted(bool muted);
// Unmutes the default sink and sets all its channels to the raw volume (65536 is 100 %).
bool UnmuteAndSetVolume(unsigned volume);
} // namespace SystemVolume
