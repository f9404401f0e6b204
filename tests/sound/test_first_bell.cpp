// The bell player's first sound after start is heard as soon as the later ones: what it
// needs is readied when the player is made, not at the first bell. A class of its own, so
// that it runs in a fresh process.
#include "platform/MediaPlayer.h"
#include "support/AppFixture.h"
#include "support/SoundServer.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestFirstBellSound : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (const char* why = SoundServer::WhyNotRecordable())
            QSKIP(why);
    }

    void firstSoundIsHeardAtOnce()
    {
        QTemporaryDir dir;
        const QString tone = Fixture::WriteFile(dir.filePath(QStringLiteral("ton.wav")), ToneWave(1000, 0.4, 16000));
        SoundServer::SetSinkMuted(false);
        SoundServer::SetSinkVolume(65536);   // earlier tests leave it low
        MonitorRecorder recorder(16000);
        QVERIFY2(recorder.Start(), "parec delivered nothing");
        MediaPlayer::UseRealBackend();
        MediaPlayer player;
        player.QuickStart = true;
        QTest::qWait(1500);   // the program's first bell comes after its delayed start-up

        // Nothing else runs from the open to the first sample: no repaint, no other handler.
        bool otherRan = false;
        QTimer::singleShot(0, this, [&otherRan] { otherRan = true; });
        const qint64 at = recorder.NowUs();
        player.FileName = tone;
        player.Open();
        player.Play();
        QVERIFY2(!otherRan, "the event loop ran inside the bell's open and play");
        QTest::qWait(600);
        const qint64 onset = recorder.OnsetAfter(at - 50000, 500);
        QVERIFY2(onset >= 0, "the bell player did not sound");
        QVERIFY2(onset - at <= 60000, qPrintable(QStringLiteral("first Open and Play -> first sample %1 us").arg(onset - at)));
        player.Close();
    }
};
REGISTER_TEST(TestFirstBellSound)
#include "test_first_bell.moc"
