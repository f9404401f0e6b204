#include "support/SoundServer.h"

#include <QProcess>
#include <QRegularExpression>

namespace SoundServer {
namespace {
const QString DefaultSink = QStringLiteral("@DEFAULT_SINK@");
}

bool Runs()
{
    return !qEnvironmentVariableIsEmpty("PULSE_SERVER");
}

QString Pactl(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("pactl"), args);
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool SinkMuted()
{
    return Pactl({QStringLiteral("get-sink-mute"), DefaultSink}).contains(QLatin1String("yes"));
}

QList<int> SinkVolumes()
{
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
} // namespace SoundServer
