#pragma once
// A short sound decoded into memory and played through an audio sink of its own.
//
// The media player's pipeline holds its first sample back by the whole latency of its
// sink (about 0.15 s on PulseAudio) after Play; an audio sink fed from memory is heard
// within a few ms. The media player uses this for the players that must sound on time
// (the bells), for files short enough to keep decoded: Load needs only the first decoded
// samples and the length, the rest is decoded while the sound plays.
//
// The decoder runs on a thread of its own, so Load waits for it without running the event
// loop: no repaint and no other handler comes between a bell's tick and its first sample.
#include "platform/MediaPlayer.h"

#include <QAudioFormat>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QAudioSink;
class QIODevice;
struct QuickSoundDecoding;

class QuickSound : public QObject {
public:
    // The longest sound kept decoded (16-bit stereo at 44.1 kHz, about 10 MiB a minute).
    static constexpr qint64 MaxLengthMs = 100000;

    // Starts the decoding thread and the sound output ahead of the first sound (the first
    // decode loads the media framework's parts), so that the first bell is as quick as the
    // later ones. Only the first call does anything; call it from the window thread.
    static void Prepare();

    // Starts decoding the file and waits (at most waitMs, and at most lengthWaitMs after
    // the first samples) for its first samples and its length.
    // Null when the file does not decode, its length is not known or it is longer than
    // MaxLengthMs: the caller then plays it the usual way.
    static std::unique_ptr<QuickSound> Load(const QString& path, int waitMs, int lengthWaitMs);
    ~QuickSound() override;

    qint64 Length() const { return length; }
    MediaMode Mode() const;
    qint64 Position() const;
    void SetPosition(qint64 ms);
    void Play();
    void Pause();
    void Stop();

    // Called when the sound has played to its end (from a timer, not inside a call).
    std::function<void()> OnEnded;

    // The decoder's notice, from the event loop: more samples, or the end of decoding.
    void Decoded();

private:
    explicit QuickSound(std::shared_ptr<QuickSoundDecoding> decoding);
    enum class State { Stopped, Playing, Paused };

    void Halt(State next);           // the sink ends; the position is kept
    void StartSink();
    void Feed();
    void Ended();
    qint64 BytesAt(qint64 ms) const;

    std::shared_ptr<QuickSoundDecoding> decoding;
    QAudioFormat format;
    bool decodeDone = false;
    qint64 length = 0;

    State state = State::Stopped;
    qint64 positionMs = 0;           // where play starts, or stood when it halted
    QElapsedTimer playing;           // since the sink started at positionMs
    QAudioSink* sink = nullptr;
    QIODevice* sinkInput = nullptr;  // the sink's own, written to
    qint64 fedBytes = 0;             // how far into the samples the sink has been given
    bool silenceFed = false;
    QTimer feedTimer;
    QTimer endTimer;
};
