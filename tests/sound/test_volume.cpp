// The system volume on the real PulseAudio server (null sink), read back with pactl.
#include "foundation/ProgramState.h"
#include "sound/Mute.h"
#include "support/SoundServer.h"
#include "support/TestMain.h"

#include <QTest>

using namespace SoundServer;

// Each data row brings the default sink to a known state through pactl, calls SetMasterVolume and
// reads mute and volume back. VolumeChangesBlocked outlives this class, so initTestCase saves it
// and cleanupTestCase restores it.
class TestSystemVolume : public QObject {
    Q_OBJECT
    bool wasBlocked = true;

private slots:
    void initTestCase()
    {
        if (!Runs())
            QSKIP("needs the test PulseAudio server (scripts/pulse.sh start)");
        QVERIFY2(!SinkVolumes().isEmpty(), "no default sink");
        wasBlocked = VolumeChangesBlocked;
    }

    // Until initTestCase gets past its checks wasBlocked holds true, so a restore before that
    // leaves volume changes blocked.
    void cleanupTestCase() { VolumeChangesBlocked = wasBlocked; }

    void levelsMuteOrUnmuteAndSet_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<bool>("startMuted");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<int>("volume");
        // The rows stand on both sides of the border: 0 and 100 mute and leave 30000 alone, 101 is
        // already set as it is.
        QTest::newRow("0 mutes, level kept") << false << false << 0 << true << 30000;
        QTest::newRow("100 mutes, level kept") << false << false << 100 << true << 30000;
        QTest::newRow("101 unmutes, raw level") << false << true << 101 << false << 101;
        QTest::newRow("32750 raw") << false << true << 32750 << false << 32750;
        QTest::newRow("65535 raw") << false << true << 65535 << false << 65535;
        // A blocked row starts in the mute state its level would otherwise change, so a call that
        // got through would show.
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
        SetSinkMuted(startMuted);
        SetSinkVolume(30000);
        // Proves that pactl's set-up took hold before SetMasterVolume is judged.
        QCOMPARE(SinkMuted(), startMuted);
        VolumeChangesBlocked = blocked;
        SetMasterVolume(level, QStringLiteral("test"));
        QCOMPARE(SinkMuted(), muted);
        for (int v : SinkVolumes())
            QCOMPARE(v, volume);
    }

    void noServerIsSilent()
    {
        VolumeChangesBlocked = false;
        // The variable is put back afterwards because Runs() and the pactl child processes depend
        // on it.
        const QByteArray saved = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
        SetMasterVolume(20000, QStringLiteral("test"));   // returns, raises nothing
        qputenv("PULSE_SERVER", saved);
    }

    void systemNameIsNeverEmpty() { QVERIFY(!GetWindowsVersionName().isEmpty()); }
};
REGISTER_TEST(TestSystemVolume)
#include "test_volume.moc"
