#pragma once
// A short sound decoded into memory and played through an audio sink of its own.
//
// The media player's pipeline holds its first sample back by the whole latency of its
// sink (about 0.15 s on PulseAudio) after Play; an audio sink fed from memory is heard
// within a few ms. The media player uses this for the players that must sound on time
// (the bells), for files short enough to keep decoded: Load needs only the first decoded
// samples and the length, the rest is decoded while the sound plays.
#include "platform/MediaPlayer.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QAudioDecoder;
class QAudioSink;
class QuickSoundReader;

class QuickSound : public QObject {
public:
    // The longest sound kept decoded (16-bit stereo at 44.1 kHz, about 10 MiB a minute).
    static constexpr qint64 MaxLengthMs = 100000;

    // Starts decoding the file and waits (running the event loop, at most waitMs, and at
    // most lengthWaitMs after the first samples) for its first samples and its length.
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

private:
    QuickSound();
    enum class State { Stopped, Playing, Paused };

    void TakeDecodedBuffers();
    void FinishDecoding();
    void Halt(State next);           // the sink ends; the position is kept
    void StartSink();
    void Ended();
    qint64 DecodedMs() const;
    qint64 BytesAt(qint64 ms) const;

    QAudioFormat format;
    QAudioDecoder* decoder = nullptr;
    bool decodeFailed = false;
    bool decodeDone = false;
    QByteArray pcm;                  // what has been decoded so far
    qint64 length = 0;

    State state = State::Stopped;
    qint64 positionMs = 0;           // where play starts, or stood when it halted
    QElapsedTimer playing;           // since the sink started at positionMs
    QAudioSink* sink = nullptr;
    QuickSoundReader* reader = nullptr;
    QTimer endTimer;
};
