#pragma once
// The test PulseAudio server (scripts/pulse.sh start), seen through pactl.
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QProcess>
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
// Why the test sink's monitor cannot be recorded here (no test server, no parec); nullptr
// when it can.
const char* WhyNotRecordable();
} // namespace SoundServer

// A mono 16-bit wave file of a sine tone.
QByteArray ToneWave(double frequency, double seconds, int rate);

// The power of one frequency in samples taken at rate (Goertzel), per sample.
double PowerAt(const qint16* samples, qsizetype count, double frequency, int rate);
double PowerAt(const QList<qint16>& samples, double frequency, int rate);

// Records the test sink's monitor (parec, mono 16-bit) and times its samples on a clock of
// its own: the moment of sample 0 is taken from the chunk that arrived with the least delay.
class MonitorRecorder : public QObject {
public:
    explicit MonitorRecorder(int rate) : rate(rate) {}
    ~MonitorRecorder() override;
    bool Start();              // false when parec did not deliver
    void Stop();
    qint64 NowUs() const { return clock.nsecsElapsed() / 1000; }
    const QList<qint16>& Samples() const { return samples; }
    // The time (on NowUs's clock) of the first sample at or after fromUs that is louder
    // than the threshold; -1 if none.
    qint64 OnsetAfter(qint64 fromUs, int threshold) const;

private:
    void Take();
    const int rate;
    QProcess parec;
    QElapsedTimer clock;
    QByteArray pending;
    QList<qint16> samples;
    qint64 originUs = -1;
};
