/*
 * Controls the default sink through pactl, makes test tones, and records what the sink plays so
 * that it can be measured. A MonitorRecorder turns parec's byte stream into samples and estimates
 * when the first one was played, which lets OnsetAfter translate between sample positions and
 * clock times. PowerAt then tells how strongly a frequency is present in such samples.
 */
#include "support/SoundServer.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace SoundServer {
namespace {
const QString DefaultSink = QStringLiteral("@DEFAULT_SINK@");
}

bool Runs()
{
    // Looks only at the environment; no server is contacted.
    return !qEnvironmentVariableIsEmpty("PULSE_SERVER");
}

QString Pactl(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("pactl"), args);
    // When pactl cannot run, the result is empty text, which SinkMuted reads as not muted and
    // SinkVolumes as no channels.
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool SinkMuted()
{
    return Pactl({QStringLiteral("get-sink-mute"), DefaultSink}).contains(QLatin1String("yes"));
}

QList<int> SinkVolumes()
{
    // Takes the raw number between a colon and a slash, so "front-left: 30000 / 46%" gives 30000,
    // one per channel.
    static const QRegularExpression channel(QStringLiteral(":\\s*(\\d+)\\s*/"));
    QList<int> volumes;
    auto it = channel.globalMatch(Pactl({QStringLiteral("get-sink-volume"), DefaultSink}));
    while (it.hasNext())
        volumes << it.next().captured(1).toInt();
    return volumes;
}

void SetSinkMuted(bool muted)
{
    Pactl({QStringLiteral("set-sink-mute"), DefaultSink, muted ? QStringLiteral("1") : QStringLiteral("0")});
}

void SetSinkVolume(int volume)
{
    Pactl({QStringLiteral("set-sink-volume"), DefaultSink, QString::number(volume)});
}

const char* WhyNotRecordable()
{
    if (!Runs())
        return "needs the test PulseAudio server (scripts/pulse.sh start)";
    if (QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
        return "needs parec (pulseaudio-utils)";
    return nullptr;
}
} // namespace SoundServer

QByteArray ToneWave(double frequency, double seconds, int rate)
{
    // Fractions of a sample are dropped: 0.5 s at 44100 Hz is 22050 samples, or 44100 bytes.
    const int count = int(rate * seconds);
    QByteArray pcm(count * 2, '\0');
    for (int i = 0; i < count; ++i)
        qToLittleEndian<qint16>(qint16(12000 * std::sin(2 * M_PI * frequency * i / rate)), pcm.data() + 2 * i);
    QByteArray wave("RIFF");
    auto u32 = [&wave](quint32 v) { char b[4]; qToLittleEndian(v, b); wave.append(b, 4); };
    auto u16 = [&wave](quint16 v) { char b[2]; qToLittleEndian(v, b); wave.append(b, 2); };
    // The RIFF size leaves out its own first 8 bytes, so 44100 bytes of sound give 44136.
    u32(36 + pcm.size());
    wave += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wave += "data";
    u32(pcm.size());
    return wave + pcm;
}

double PowerAt(const qint16* samples, qsizetype count, double frequency, int rate)
{
    // The Goertzel algorithm: a two-value recurrence that measures one frequency without a full
    // Fourier transform.
    const double k = 2 * std::cos(2 * M_PI * frequency / rate);
    double s1 = 0, s2 = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const double s = samples[i] + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    // Dividing by the count once still leaves a steady tone's result growing with length, so
    // compare stretches of equal length. Empty input gives 0.
    return (s1 * s1 + s2 * s2 - k * s1 * s2) / std::max<qsizetype>(1, count);
}

double PowerAt(const QList<qint16>& samples, double frequency, int rate)
{
    return PowerAt(samples.constData(), samples.size(), frequency, rate);
}

MonitorRecorder::~MonitorRecorder()
{
    Stop();
}

bool MonitorRecorder::Start()
{
    // The clock must run before the first output arrives, because Take dates samples by it.
    clock.start();
    QObject::connect(&parec, &QProcess::readyReadStandardOutput, this, [this] { Take(); });
    parec.start(QStringLiteral("parec"), {QStringLiteral("--device=@DEFAULT_MONITOR@"), QStringLiteral("--raw"),
                                          QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(rate),
                                          QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10")});
    if (!parec.waitForStarted(5000))
        return false;
    QElapsedTimer waited;
    waited.start();
    // Half a second of sound must arrive, 22050 samples at 44100 Hz, before the recording counts
    // as started. waitForReadyRead also emits the signal that calls Take, so samples grows without
    // an event loop.
    while (samples.size() < rate / 2 && waited.elapsed() < 5000)
        parec.waitForReadyRead(100);
    return samples.size() >= rate / 2;
}

void MonitorRecorder::Stop()
{
    if (parec.state() == QProcess::NotRunning)
        return;
    parec.kill();
    parec.waitForFinished(3000);
}

void MonitorRecorder::Take()
{
    const qint64 now = NowUs();
    pending += parec.readAllStandardOutput();
    for (int i = 0; i + 1 < pending.size(); i += 2)
        samples << qFromLittleEndian<qint16>(pending.constData() + i);
    // A read may end in the middle of a sample: of 5 bytes, 4 make two samples and the last waits
    // for the next read.
    pending = pending.right(pending.size() % 2);
    // Subtracts the length of everything recorded from the present: 22050 samples at 44100 Hz,
    // seen at 700000 us, began at 200000. Late delivery only makes this estimate too late, so the
    // earliest one is kept.
    const qint64 origin = now - qint64(samples.size()) * 1000000 / rate;
    if (originUs < 0 || origin < originUs)
        originUs = origin;
}

qint64 MonitorRecorder::OnsetAfter(qint64 fromUs, int threshold) const
{
    // With an origin of 200000 us and 44100 Hz, 300000 us is sample 4410; times before the
    // recording start at sample 0.
    const qint64 first = std::max<qint64>(0, (fromUs - originUs) * rate / 1000000);
    for (qint64 i = first; i < samples.size(); ++i)
        if (std::abs(int(samples[int(i)])) > threshold)
            return originUs + i * 1000000 / rate;
    return -1;
}
