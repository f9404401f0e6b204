// The system volume on the real PulseAudio server (null sink), read back with pactl.
#include "foundation/ProgramState.h"
#include "sound/Mute.h"
#include "support/TestMain.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {
QString Pactl(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("pactl"), args);
    p.waitForFinished(5000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool SinkMuted()
{
    return Pactl({QStringLiteral("get-sink-mute"), QStringLiteral("@DEFAULT_SINK@")}).contains(QLatin1String("yes"));
}

// The raw volume of every channel of the default sink.
QList<int> SinkVolume()
{
    static const QRegularExpression channel(QStringLiteral(":\\s*(\\d+)\\s*/"));
    QList<int> volumes;
    auto it = channel.globalMatch(Pactl({QStringLiteral("get-sink-volume"), QStringLiteral("@DEFAULT_SINK@")}));
    while (it.hasNext())
        volumes << it.next().captured(1).toInt();
    return volumes;
}

void SetSink(bool muted, int volume)
{
    Pactl({QStringLiteral("set-sink-mute"), QStringLiteral("@DEFAULT_SINK@"), muted ? QStringLiteral("1") : QStringLiteral("0")});
    Pactl({QStringLiteral("set-sink-volume"), QStringLiteral("@DEFAULT_SINK@"), QString::number(volume)});
}
} // namespace

class TestSystemVolume : public QObject {
    Q_OBJECT
    bool wasBlocked = true;

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("PULSE_SERVER"))
            QSKIP("needs the test PulseAudio server (scripts/pulse.sh start)");
        QVERIFY2(!SinkVolume().isEmpty(), "no default sink");
        wasBlocked = VolumeChangesBlocked;
    }

    void cleanupTestCase() { VolumeChangesBlocked = wasBlocked; }

    void levelsMuteOrUnmuteAndSet_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<bool>("startMuted");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<int>("volume");
        QTest::newRow("0 mutes, level kept") << false << false << 0 << true << 30000;
        QTest::newRow("100 mutes, level kept") << false << false << 100 << true << 30000;
        QTest::newRow("101 unmutes, raw level") << false << true << 101 << false << 101;
        QTest::newRow("32750 raw") << false << true << 32750 << false << 32750;
        QTest::newRow("65535 raw") << false << true << 65535 << false << 65535;
        QTest::newRow("blocked: 100 changes nothing") << true << false << 100 << false << 30000;
        QTest::newRow("blocked: 65535 changes nothing") << true << true << 65535 << true << 30000;
    }
    void levelsMuteOrUnmuteAndSet()
    {
        QFETCH(bool, blocked);
        QFETCH(bool, startMuted);
        QFETCH(int, level);
        QFETCH(bool, muted);
        QFETCH(int, volume);
        SetSink(startMuted, 30000);
        QCOMPARE(SinkMuted(), startMuted);
        VolumeChangesBlocked = blocked;
        SetMasterVolume(level, QStringLiteral("test"));
        QCOMPARE(SinkMuted(), muted);
        for (int v : SinkVolume())
            QCOMPARE(v, volume);
    }

    void noServerIsSilent()
    {
        VolumeChangesBlocked = false;
        const QByteArray saved = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
        SetMasterVolume(20000, QStringLiteral("test"));   // returns, raises nothing
        qputenv("PULSE_SERVER", saved);
    }

    void systemNameIsNeverEmpty() { QVERIFY(!GetWindowsVersionName().isEmpty()); }
};
REGISTER_TEST(TestSystemVolume)
#include "test_volume.moc"
