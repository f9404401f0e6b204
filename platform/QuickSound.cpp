#include "platform/QuickSound.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QUrl>
#include <QWaitCondition>
#include <QtEndian>

#include <algorithm>
#include <atomic>

namespace {
// Decoded before Load returns (less for a shorter sound): at least the sink's first fill.
constexpr qint64 LoadAheadMs = 1000;
constexpr qint64 SinkBufferMs = 1000;  // the sink's buffer: about half of it plays on while the main thread is busy
// The sink is given samples at once when it starts (the sink's own feeding of a reader
// begins one period, 20 ms, later) and then topped up this often.
constexpr int FeedEveryMs = 50;
// The end is told this long after the last sample is due: the sink's sound starts a few
// ms after Play and its stream still holds the last ones (what follows at once must not
// cut them off).
constexpr int EndAllowanceMs = 100;
} // namespace

// One file's decoding, shared by the decoding thread (which appends), the sound and its
// sink's reader (which read). Guarded by the mutex except where noted.
struct QuickSoundDecoding {
    QMutex mutex;
    QWaitCondition changed;
    QAudioFormat format;            // asked for; the decoder's own when it gives another
    QByteArray pcm;                 // what has been decoded so far
    qint64 duration = -1;           // the decoder's estimate
    bool done = false;
    bool failed = false;            // it gave no samples at all
    bool cancelled = false;
    QAudioDecoder* decoder = nullptr;   // the decoding thread's only
    QuickSound* owner = nullptr;        // the window thread's only
    std::atomic<bool> noticeQueued{false};

    qint64 DecodedMs() const { return format.durationForBytes(int(std::min<qint64>(pcm.size(), INT_MAX))) / 1000; }
};

namespace {
// The thread the decoders live on, and an object on the window thread that hands their
// progress to the sounds.
struct DecodingThread {
    QThread thread;
    QObject* worker = nullptr;       // lives on the thread
    QObject* windowSide = nullptr;   // lives on the window thread
};

DecodingThread* Decoding()
{
    static DecodingThread* running = nullptr;
    if (!running) {
        running = new DecodingThread();
        running->thread.setObjectName(QStringLiteral("QuickSound decoding"));
        running->worker = new QObject();
        running->worker->moveToThread(&running->thread);
        running->windowSide = new QObject();
        running->thread.start();
        // Ended with the application (before its objects go), not by a static destructor.
        qAddPostRoutine([] {
            running->thread.quit();
            running->thread.wait();
            delete running->windowSide;
        });
    }
    return running;
}

// On the decoding thread: a notice to the sound that more samples (or the end) came.
void TellWindowThread(const std::shared_ptr<QuickSoundDecoding>& d)
{
    d->changed.wakeAll();
    if (d->noticeQueued.exchange(true))
        return;
    QMetaObject::invokeMethod(
        Decoding()->windowSide,
        [d] {
            d->noticeQueued = false;
            if (d->owner)
                d->owner->Decoded();
        },
        Qt::QueuedConnection);
}

void TakeBuffers(const std::shared_ptr<QuickSoundDecoding>& d, QAudioDecoder* decoder)
{
    {
        const QMutexLocker lock(&d->mutex);
        while (decoder->bufferAvailable()) {
            const QAudioBuffer buffer = decoder->read();
            if (!buffer.isValid())
                continue;
            // The decoder gives the format asked for; should it not, its own is played.
            if (d->pcm.isEmpty() && buffer.format() != d->format)
                d->format = buffer.format();
            if (buffer.format() == d->format)
                d->pcm.append(buffer.constData<char>(), buffer.byteCount());
        }
        if (decoder->duration() > 0)
            d->duration = decoder->duration();
    }
    TellWindowThread(d);
}

void FinishDecoding(const std::shared_ptr<QuickSoundDecoding>& d, QAudioDecoder* decoder, bool error)
{
    if (d->decoder != decoder)
        return;
    TakeBuffers(d, decoder);
    {
        const QMutexLocker lock(&d->mutex);
        d->done = true;
        d->failed = error && d->pcm.isEmpty();
        d->decoder = nullptr;
    }
    decoder->disconnect();
    decoder->deleteLater();
    TellWindowThread(d);
}

// On the decoding thread.
void StartDecoding(const std::shared_ptr<QuickSoundDecoding>& d, const QString& path)
{
    QAudioFormat format;
    {
        const QMutexLocker lock(&d->mutex);
        if (d->cancelled)
            return;
        format = d->format;
    }
    auto* decoder = new QAudioDecoder();
    decoder->setAudioFormat(format);
    decoder->setSource(QUrl::fromLocalFile(path));
    QObject::connect(decoder, &QAudioDecoder::bufferReady, decoder, [d, decoder] { TakeBuffers(d, decoder); });
    QObject::connect(decoder, &QAudioDecoder::durationChanged, decoder, [d](qint64 ms) {
        {
            const QMutexLocker lock(&d->mutex);
            if (ms > 0)
                d->duration = ms;
        }
        d->changed.wakeAll();
    });
    QObject::connect(decoder, &QAudioDecoder::finished, decoder, [d, decoder] { FinishDecoding(d, decoder, false); });
    QObject::connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), decoder,
                     [d, decoder] { FinishDecoding(d, decoder, true); });
    {
        const QMutexLocker lock(&d->mutex);
        d->decoder = decoder;
    }
    decoder->start();
}

// On the decoding thread: a decoding nobody waits for any longer ends.
void CancelDecoding(const std::shared_ptr<QuickSoundDecoding>& d)
{
    QAudioDecoder* decoder;
    {
        const QMutexLocker lock(&d->mutex);
        decoder = std::exchange(d->decoder, nullptr);
    }
    if (decoder) {
        decoder->disconnect();
        decoder->stop();
        decoder->deleteLater();
    }
}

QAudioFormat PlayFormat()
{
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// A wave file of a few ms of silence in the play format.
QByteArray SilentWave(int ms)
{
    const QAudioFormat format = PlayFormat();
    const QByteArray pcm(format.bytesForDuration(qint64(ms) * 1000), '\0');
    QByteArray wave("RIFF");
    auto u32 = [&wave](quint32 v) { char b[4]; qToLittleEndian(v, b); wave.append(b, 4); };
    auto u16 = [&wave](quint16 v) { char b[2]; qToLittleEndian(v, b); wave.append(b, 2); };
    u32(quint32(36 + pcm.size()));
    wave += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(quint16(format.channelCount()));
    u32(quint32(format.sampleRate()));
    u32(quint32(format.bytesPerFrame() * format.sampleRate()));
    u16(quint16(format.bytesPerFrame()));
    u16(16);
    wave += "data";
    u32(quint32(pcm.size()));
    return wave + pcm;
}
} // namespace

void QuickSound::Prepare()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    QObject* worker = Decoding()->worker;
    // The media framework loads its decoding parts at the first decode: a short silence.
    QMetaObject::invokeMethod(
        worker,
        [] {
            auto* decoder = new QAudioDecoder();
            auto* source = new QBuffer(decoder);
            source->setData(SilentWave(20));
            source->open(QIODevice::ReadOnly);
            decoder->setAudioFormat(PlayFormat());
            decoder->setSourceDevice(source);
            QObject::connect(decoder, &QAudioDecoder::bufferReady, decoder, [decoder] {
                while (decoder->bufferAvailable())
                    decoder->read();
            });
            QObject::connect(decoder, &QAudioDecoder::finished, decoder, &QObject::deleteLater);
            QObject::connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), decoder,
                             &QObject::deleteLater);
            decoder->start();
        },
        Qt::QueuedConnection);
    // The sound server's connection and a first stream: a short silence too.
    auto* sink = new QAudioSink(QMediaDevices::defaultAudioOutput(), PlayFormat());
    auto* silence = new QBuffer(sink);
    silence->setData(QByteArray(PlayFormat().bytesForDuration(20000), '\0'));
    silence->open(QIODevice::ReadOnly);
    sink->start(silence);
    QTimer::singleShot(500, sink, [sink] {
        sink->stop();
        sink->deleteLater();
    });
}

QuickSound::QuickSound(std::shared_ptr<QuickSoundDecoding> d) : decoding(std::move(d))
{
    feedTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&feedTimer, &QTimer::timeout, this, [this] { Feed(); });
    endTimer.setSingleShot(true);
    QObject::connect(&endTimer, &QTimer::timeout, this, [this] { Ended(); });
}

QuickSound::~QuickSound()
{
    Halt(State::Stopped);
    decoding->owner = nullptr;
    bool running;
    {
        const QMutexLocker lock(&decoding->mutex);
        decoding->cancelled = true;
        running = !decoding->done;
    }
    if (running)
        QMetaObject::invokeMethod(Decoding()->worker, [d = decoding] { CancelDecoding(d); }, Qt::QueuedConnection);
}

std::unique_ptr<QuickSound> QuickSound::Load(const QString& path, int waitMs, int lengthWaitMs)
{
    Prepare();
    auto d = std::make_shared<QuickSoundDecoding>();
    d->format = PlayFormat();
    QMetaObject::invokeMethod(Decoding()->worker, [d, path] { StartDecoding(d, path); }, Qt::QueuedConnection);

    const auto cancel = [&d] {
        {
            const QMutexLocker lock(&d->mutex);
            d->cancelled = true;
        }
        QMetaObject::invokeMethod(Decoding()->worker, [d] { CancelDecoding(d); }, Qt::QueuedConnection);
    };
    // Waits on the decoder's progress, not in the event loop.
    QMutexLocker lock(&d->mutex);
    const auto ready = [&d] {
        if (d->failed || d->done)
            return true;
        const qint64 known = d->duration;
        return known > 0 && (known > MaxLengthMs || d->DecodedMs() >= std::min(known, LoadAheadMs));
    };
    QElapsedTimer waited;
    waited.start();
    qint64 deadline = waitMs;
    bool samplesCame = false;
    while (!ready()) {
        if (!samplesCame && !d->pcm.isEmpty()) {
            // Samples but no length yet: a file whose length never shows goes to the media
            // pipeline without the whole wait.
            samplesCame = true;
            deadline = std::min<qint64>(deadline, waited.elapsed() + lengthWaitMs);
        }
        const qint64 left = deadline - waited.elapsed();
        if (left <= 0)
            break;
        d->changed.wait(&d->mutex, static_cast<unsigned long>(left));
    }

    if (d->failed || !ready()) {
        lock.unlock();
        cancel();
        return nullptr;
    }
    const qint64 known = d->done ? d->DecodedMs() : d->duration;
    if (known <= 0 || known > MaxLengthMs) {
        lock.unlock();
        cancel();
        return nullptr;
    }
    if (!d->done)
        d->pcm.reserve(int(d->format.bytesForDuration((known + 500) * 1000)));   // known is at most MaxLengthMs
    std::unique_ptr<QuickSound> sound(new QuickSound(d));
    sound->format = d->format;
    sound->decodeDone = d->done;
    sound->length = known;
    lock.unlock();
    d->owner = sound.get();
    return sound;
}

void QuickSound::Decoded()
{
    qint64 bytes;
    bool done;
    {
        const QMutexLocker lock(&decoding->mutex);
        bytes = decoding->pcm.size();
        done = decoding->done;
    }
    // Play that waits for samples not decoded yet (a start beyond them) begins once they are.
    if (state == State::Playing && !sink && BytesAt(positionMs) < bytes)
        StartSink();
    if (!done || decodeDone)
        return;
    decodeDone = true;
    // The decoded samples give the exact length; the end follows it.
    length = std::max<qint64>(1, format.durationForBytes(int(std::min<qint64>(bytes, INT_MAX))) / 1000);
    positionMs = std::min(positionMs, length);
    if (state == State::Playing && sink)
        endTimer.start(int(std::max<qint64>(0, length - Position())) + EndAllowanceMs);
    else if (state == State::Playing)
        Ended();   // waited for samples that the file does not have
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
    qint64 bytes;
    bool done;
    {
        const QMutexLocker lock(&decoding->mutex);
        bytes = decoding->pcm.size();
        done = decoding->done;
    }
    if (BytesAt(positionMs) < bytes)
        StartSink();
    else if (done)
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
    {
        const QMutexLocker lock(&decoding->mutex);
        fedBytes = std::min<qint64>(BytesAt(positionMs), decoding->pcm.size());
    }
    silenceFed = false;
    sinkInput = sink->start();
    playing.start();
    Feed();
    feedTimer.start(FeedEveryMs);
    endTimer.start(int(std::max<qint64>(0, length - positionMs)) + EndAllowanceMs);
}

// Gives the sink what it has room for. After the last sample it is filled up with silence
// once: a sound shorter than the sink's buffer would otherwise wait for the buffer to fill.
void QuickSound::Feed()
{
    if (!sink || !sinkInput)
        return;
    const int frame = std::max(1, format.bytesPerFrame());
    qint64 room = sink->bytesFree() / frame * frame;
    bool allFed;
    {
        const QMutexLocker lock(&decoding->mutex);
        const qint64 n = std::clamp<qint64>(decoding->pcm.size() - fedBytes, 0, room) / frame * frame;
        if (n > 0) {
            const qint64 written = sinkInput->write(decoding->pcm.constData() + fedBytes, n);
            fedBytes += std::max<qint64>(0, written);
            room -= std::max<qint64>(0, written);
        }
        allFed = decoding->done && fedBytes >= decoding->pcm.size();
    }
    if (allFed && !silenceFed && room > 0) {
        silenceFed = true;
        sinkInput->write(QByteArray(int(std::min<qint64>(room, INT_MAX)), '\0'));
    }
    if (allFed && silenceFed)
        feedTimer.stop();
}

void QuickSound::Halt(State next)
{
    positionMs = Position();
    endTimer.stop();
    feedTimer.stop();
    sinkInput = nullptr;
    state = next;
    // The audio sink's destructor runs the event loop: it goes from the event loop, never
    // inside a call of ours (a tick run there could close or replay this very sound).
    if (QAudioSink* old = std::exchange(sink, nullptr)) {
        old->stop();
        old->deleteLater();
    }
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
