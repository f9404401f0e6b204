#pragma once
// The melody window's bell player (MP1) replaced by a real one that plays the way the bell
// player does, volume changes let through, the test sink unmuted and its monitor recorded.
// Stop(), or the end of its scope, puts the scripted player and the volume block back.
#include "support/SoundServer.h"

#include <memory>

class MediaPlayer;

class RealBellPlayer {
public:
    explicit RealBellPlayer(int rate);
    ~RealBellPlayer();
    RealBellPlayer(const RealBellPlayer&) = delete;
    RealBellPlayer& operator=(const RealBellPlayer&) = delete;
    // Starts the recording; false when parec delivered nothing.
    bool Start();
    // Stops the recording, closes the real player and puts MP1 and the volume block back.
    void Stop();
    MediaPlayer& Player() { return *real; }
    // What the sink played from Start on.
    QList<qint16> Heard() const { return recorder.Samples().mid(before); }

private:
    std::unique_ptr<MediaPlayer> real;
    MediaPlayer* scripted = nullptr;
    bool wasBlocked = false;
    bool swapped = false;
    MonitorRecorder recorder;
    qsizetype before = 0;
};
