// The real media player: a track opened and played from the end notification of the one
// before (as the music list goes on to its next entry) plays on, and is not taken as ended
// by what is left of the first track's end.
#include "platform/MediaPlayer.h"
#include "support/AppFixture.h"
#include "support/SoundServer.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <QTest>
#include <cmath>

class TestMusicNextTrack : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Builds a mono 16-bit WAV file at 8000 samples a second: 0.4 s gives 3200 samples, or 6400
    // data bytes.
    QString Tone(const QString& name, double seconds)
    {
        const int frames = int(seconds * 8000);
        QByteArray data;
        for (int i = 0; i < frames; ++i) {
            const qint16 v = qint16(8000 * std::sin(2 * M_PI * 440 * i / 8000.0));
            // WAV samples are stored low byte first.
            data.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
        }
        QByteArray wav("RIFF");
        // The bytes are copied in the host's order, which fits the WAV header on a little-endian
        // machine.
        auto u32 = [](quint32 x) { return QByteArray(reinterpret_cast<const char*>(&x), 4); };
        auto u16 = [](quint16 x) { return QByteArray(reinterpret_cast<const char*>(&x), 2); };
        // The size field counts what follows it, 36 header bytes and the data, so 6436 for 0.4 s;
        // 16000 is the bytes per second.
        wav += u32(36 + data.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(8000) + u32(16000) + u16(2)
               + u16(16) + "data" + u32(data.size()) + data;
        return Fixture::WriteFile(dir.filePath(name), wav);
    }

private slots:
    void initTestCase()
    {
        if (!SoundServer::Runs())
            QSKIP("needs the test PulseAudio server (scripts/pulse.sh start)");
        MediaPlayer::UseRealBackend();
    }

    void nextTrackFromTheEndNotification()
    {
        const QString first = Tone(QStringLiteral("bir.wav"), 0.4);
        const QString second = Tone(QStringLiteral("iki.wav"), 3.0);
        MediaPlayer player;
        QStringList ended;
        connect(&player, &MediaPlayer::Notified, this, [&] {
            // The name is noted before the handler changes it, or the first end would be recorded
            // under the second track.
            ended << player.FileName;
            // Only the first track's end opens another, so the second one's end stops the chain.
            if (player.FileName == first) {
                player.FileName = second;
                player.Open();
                player.Play();
            }
        });
        player.FileName = first;
        player.Open();
        player.Play();
        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 5000);
        // One second is well inside the 3 s track, so a second entry by now would be a leftover
        // end.
        QTest::qWait(1000);
        QCOMPARE(ended, QStringList{first});
        QCOMPARE(player.Mode(), MediaMode::Playing);
        QVERIFY(player.Position() < player.Length());
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 2, 6000);
        QCOMPARE(ended.last(), second);
        player.Close();
    }
};

REGISTER_TEST(TestMusicNextTrack)
#include "test_music_next_track.moc"
