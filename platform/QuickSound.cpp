#include "platform/QuickSound.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioSink>
#include <QEventLoop>
#include <QIODevice>
#include <QMediaDevices>
#include <QUrl>

#include <algorithm>

namespace {
// Decoded before Load returns (less for a shorter sound): at least the sink's first fill.
constexpr qint64 LoadAheadMs = 1000;
constexpr qint64 SinkBufferMs = 500;   // the sink's buffer: the main thread may be busy a while
// The end is told this long after the last sample is due: the sink's sound starts a few
// ms after Play and its stream still holds the last ones (what follows at once must not
// cut them off).
constexpr int EndAllowanceMs = 100;
} // namespace

// Hands the sink the decoded samples from a byte offset on; they grow while it plays.
class QuickSoundReader : public QIODevice {
public:
    QuickSoundReader(const QByteArray& pcm, const bool& done, qint64 from) : pcm(pcm), done(done), at(from)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return std::max<qint64>(0, pcm.size() - at) + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return done && at >= pcm.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::clamp<qint64>(pcm.size() - at, 0, maxSize);
        if (n > 0) {
            std::copy_n(pcm.constData() + at, n, data);
            at += n;
        }
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray& pcm;
    const bool& done;
    qint64 at;
};

QuickSound::QuickSound()
{
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    endTimer.setSingleShot(true);
    QObject::connect(&endTimer, &QTimer::timeout, this, [this] { Ended(); });
}

QuickSound::~QuickSound()
{
    Halt(State::Stopped);
    if (decoder) {
        decoder->disconnect(this);
        decoder->stop();
        delete decoder;
    }
}

std::unique_ptr<QuickSound> QuickSound::Load(const QString& path, int waitMs, int lengthWaitMs)
{
    std::unique_ptr<QuickSound> sound(new QuickSound());
    QuickSound* s = sound.get();
    s->decoder = new QAudioDecoder();
    s->decoder->setAudioFormat(s->format);
    s->decoder->setSource(QUrl::fromLocalFile(path));

    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    const auto ready = [s] {
        if (s->decodeFailed || s->decodeDone)
            return true;
        const qint64 known = s->decoder->duration();
        return known > 0 && (known > MaxLengthMs || s->DecodedMs() >= std::min(known, LoadAheadMs));
    };
    bool samplesCame = false;
    const auto check = [&] {
        if (ready()) {
            loop.quit();
        } else if (!samplesCame && !s->pcm.isEmpty()) {
            // Samples but no length yet: a file whose length never shows goes to the
            // media pipeline without the whole wait.
            samplesCame = true;
            limit.start(std::min(lengthWaitMs, std::max(0, limit.remainingTime())));
        }
    };
    // What the decoder delivers is taken for as long as it decodes; Load's own wait ends
    // with the loop.
    QObject::connect(s->decoder, &QAudioDecoder::bufferReady, s, [s] { s->TakeDecodedBuffers(); });
    QObject::connect(s->decoder, &QAudioDecoder::finished, s, [s] { s->FinishDecoding(); });
    QObject::connect(s->decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), s, [s] {
        s->decodeFailed = s->pcm.isEmpty();
        s->FinishDecoding();
    });
    QObject::connect(s->decoder, &QAudioDecoder::bufferReady, &loop, check);
    QObject::connect(s->decoder, &QAudioDecoder::durationChanged, &loop, check);
    QObject::connect(s->decoder, &QAudioDecoder::finished, &loop, check);
    QObject::connect(s->decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop, check);
    s->decoder->start();
    if (!ready()) {
        limit.start(waitMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    if (s->decodeFailed || !ready())
        return nullptr;
    const qint64 known = s->decodeDone ? s->DecodedMs() : s->decoder->duration();
    if (known <= 0 || known > MaxLengthMs)
        return nullptr;
    s->length = known;
    if (!s->decodeDone)
        s->pcm.reserve(int(s->BytesAt(known + 500)));   // known is at most MaxLengthMs
    return sound;
}

void QuickSound::TakeDecodedBuffers()
{
    while (decoder && decoder->bufferAvailable()) {
        const QAudioBuffer buffer = decoder->read();
        if (!buffer.isValid())
            continue;
        // The decoder gives the format asked for; should it not, its own is played.
        if (pcm.isEmpty() && buffer.format() != format)
            format = buffer.format();
        if (buffer.format() != format)
            continue;
        pcm.append(buffer.constData<char>(), buffer.byteCount());
    }
    // Play that waits for samples not decoded yet (a start beyond them) begins once they are.
    if (state == State::Playing && !sink && BytesAt(positionMs) < pcm.size())
        StartSink();
}

void QuickSound::FinishDecoding()
{
    if (decodeDone || !decoder)
        return;
    TakeDecodedBuffers();
    decodeDone = true;
    decoder->disconnect(this);
    decoder->deleteLater();
    decoder = nullptr;
    if (length <= 0)
        return;   // still loading: Load takes the length from the samples
    // The decoded samples give the exact length; the end follows it.
    length = std::max<qint64>(1, DecodedMs());
    positionMs = std::min(positionMs, length);
    if (state == State::Playing && sink)
        endTimer.start(int(std::max<qint64>(0, length - Position())) + EndAllowanceMs);
    else if (state == State::Playing)
        Ended();   // waited for samples that the file does not have
}

qint64 QuickSound::DecodedMs() const
{
    return format.durationForBytes(int(std::min<qint64>(pcm.size(), INT_MAX))) / 1000;
}

qint64 QuickSound::BytesAt(qint64 ms) const
{
    return format.bytesForDuration(ms * 1000);   // whole frames
}

MediaMode QuickSound::Mode() const
{
    switch (state) {
    case State::Playing: return MediaMode::Playing;
    case State::Paused: return MediaMode::Paused;
    case State::Stopped: return MediaMode::Stopped;
    }
    return MediaMode::Stopped;
}

qint64 QuickSound::Position() const
{
    if (state == State::Playing && sink)
        return std::min(length, positionMs + playing.elapsed());
    return positionMs;
}

void QuickSound::SetPosition(qint64 ms)
{
    const bool wasPlaying = state == State::Playing;
    Halt(state);
    positionMs = std::clamp<qint64>(ms, 0, length);
    if (wasPlaying && positionMs >= length)
        Ended();
    else if (wasPlaying)
        Play();
}

void QuickSound::Play()
{
    if (state == State::Playing && sink)
        return;
    // A sound that has played to its end plays again from its start.
    if (positionMs >= length)
        positionMs = 0;
    Halt(State::Playing);
    if (BytesAt(positionMs) < pcm.size())
        StartSink();
    else if (decodeDone)
        Ended();
}

void QuickSound::Pause()
{
    if (state == State::Playing)
        Halt(State::Paused);
}

void QuickSound::Stop()
{
    Halt(State::Stopped);
}

void QuickSound::StartSink()
{
    sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), format);
    sink->setBufferSize(format.bytesForDuration(SinkBufferMs * 1000));
    reader = new QuickSoundReader(pcm, decodeDone, std::min<qint64>(BytesAt(positionMs), pcm.size()));
    playing.start();
    sink->start(reader);
    endTimer.start(int(std::max<qint64>(0, length - positionMs)) + EndAllowanceMs);
}

void QuickSound::Halt(State next)
{
    positionMs = Position();
    endTimer.stop();
    if (sink) {
        sink->stop();
        delete sink;
        sink = nullptr;
    }
    delete reader;
    reader = nullptr;
    state = next;
}

void QuickSound::Ended()
{
    // The sink is left to play out what it still holds; it goes at the next call.
    endTimer.stop();
    positionMs = length;
    state = State::Stopped;
    QTimer::singleShot(int(SinkBufferMs) * 2, this, [this] {
        if (state != State::Playing)
            Halt(state);
    });
    if (OnEnded)
        OnEnded();
}
