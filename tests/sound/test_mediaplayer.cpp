// The real media player (Qt Multimedia) playing one of our bell sounds on the PulseAudio
// test server's null sink.
#include "platform/Errors.h"
#include "platform/MediaPlayer.h"
#include "music/UMuzik_List.h"
#include "settings/UGenelAyarlar.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/SoundServer.h"
#include "support/TestMain.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <algorithm>
#include <memory>

class TestRealMediaPlayer : public QObject {
    Q_OBJECT

    std::unique_ptr<MediaPlayer> RealPlayer(bool quickStart = false)
    {
        // Players made from now on use the real backend; the others keep theirs.
        MediaPlayer::UseRealBackend();
        auto player = std::make_unique<MediaPlayer>();
        MediaPlayer::UseScriptedBackend();
        player->QuickStart = quickStart;
        return player;
    }

    // Both ways of playing: through the media pipeline, and from memory (a bell player's
    // short file).
    static void BothWays()
    {
        QTest::addColumn<bool>("quickStart");
        QTest::newRow("media pipeline") << false;
        QTest::newRow("from memory") << true;
    }

private slots:
    void initTestCase()
    {
        if (!SoundServer::Runs())
            QSKIP("needs the test PulseAudio server (scripts/pulse.sh start)");
        Fixture::EnsureWindows();
    }

    void playsABellSoundToItsEnd_data() { BothWays(); }
    void playsABellSoundToItsEnd()
    {
        QFETCH(bool, quickStart);
        const QStringList sounds = QDir(Fixture::BuildProgramDir() + QStringLiteral("Muzik"))
                                       .entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Size | QDir::Reversed);
        QVERIFY2(!sounds.isEmpty(), "no bell sounds in the build's program folder");
        auto player = RealPlayer(quickStart);
        QCOMPARE(player->Mode(), MediaMode::NotReady);
        player->FileName = Fixture::BuildProgramDir() + QStringLiteral("Muzik/") + sounds.first();
        player->Open();
        const qint64 length = player->Length();
        QVERIFY2(length > 0, "Open returns with the length known");
        QVERIFY(player->Mode() != MediaMode::NotReady && player->Mode() != MediaMode::Playing);
        QSignalSpy ended(player.get(), &MediaPlayer::Notified);
        player->Play();
        QTRY_COMPARE_WITH_TIMEOUT(player->Mode(), MediaMode::Playing, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(player->Position() > 0, 3000);
        QVERIFY(ended.wait(int(length) + 10000) || ended.count() > 0);
        QCOMPARE(ended.count(), 1);
        QVERIFY(player->Mode() != MediaMode::Playing);
        player->Close();
        QCOMPARE(player->Mode(), MediaMode::NotReady);
    }

    // The status tick replays a bell melody that ends before the bell's play time: at its
    // end the player must stand at its length, and a rewind and play must sound it again,
    // also when the rewind comes just as the end arrives.
    void replaysFromItsEnd_data()
    {
        QTest::addColumn<int>("rewindBeforeEndMs");
        QTest::addColumn<bool>("quickStart");
        for (const bool quick : {false, true}) {
            const char* way = quick ? "from memory" : "media pipeline";
            QTest::addRow("after the end, %s", way) << -1 << quick;
            QTest::addRow("as the end arrives, %s", way) << 0 << quick;
            QTest::addRow("just before the end, %s", way) << 20 << quick;
        }
    }
    void replaysFromItsEnd()
    {
        QFETCH(int, rewindBeforeEndMs);
        QFETCH(bool, quickStart);
        auto player = RealPlayer(quickStart);
        player->FileName = Fixture::BuildProgramDir() + QStringLiteral("Muzik/cikis_zili.wav");
        player->Open();
        const qint64 length = player->Length();
        QSignalSpy ended(player.get(), &MediaPlayer::Notified);
        player->Play();
        if (rewindBeforeEndMs < 0) {
            QVERIFY(ended.wait(int(length) + 10000) || ended.count() > 0);
            QCOMPARE(player->Position(), length);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(player->Position() >= length - rewindBeforeEndMs, int(length) + 10000);
        }
        // What the status tick does.
        if (player->Position() >= length)
            player->setPosition(0);
        player->Play();
        // It sounds again: the position runs from the start and reaches the end again.
        QTRY_VERIFY_WITH_TIMEOUT(player->Mode() == MediaMode::Playing && player->Position() > 0
                                     && player->Position() < length,
                                 3000);
        QTRY_COMPARE_WITH_TIMEOUT(player->Position(), length, int(length) + 10000);
        player->Close();
    }

    // Stop and Pause keep the position of a bell player's file, and Play goes on from there.
    void stopAndPauseKeepThePosition()
    {
        QTemporaryDir dir;
        auto player = RealPlayer(true);
        player->FileName = Fixture::WriteFile(dir.filePath(QStringLiteral("ton.wav")), ToneWave(800, 4, 16000));
        player->Open();
        QVERIFY(std::abs(player->Length() - 4000) < 100);
        player->Play();
        QTRY_VERIFY_WITH_TIMEOUT(player->Position() >= 500, 3000);
        player->Stop();
        QCOMPARE(player->Mode(), MediaMode::Stopped);
        const qint64 stoppedAt = player->Position();
        QTest::qWait(400);
        QVERIFY(std::abs(player->Position() - stoppedAt) < 50);
        player->Play();
        QTRY_VERIFY_WITH_TIMEOUT(player->Position() >= stoppedAt + 300, 3000);
        QVERIFY2(player->Position() < stoppedAt + 1500,
                 qPrintable(QStringLiteral("stopped at %1, now %2").arg(stoppedAt).arg(player->Position())));
        player->Pause();
        QCOMPARE(player->Mode(), MediaMode::Paused);
        const qint64 pausedAt = player->Position();
        player->setPosition(3000);
        QCOMPARE(player->Mode(), MediaMode::Paused);
        QVERIFY(std::abs(player->Position() - 3000) < 50);
        QVERIFY(pausedAt < 3000);
        QSignalSpy ended(player.get(), &MediaPlayer::Notified);
        player->Play();
        QVERIFY(ended.wait(5000) || ended.count() > 0);
        QCOMPARE(player->Position(), player->Length());
        player->Close();
    }

    // A bell must sound on its second: a bell player's file is heard within 60 ms of Play
    // (the media pipeline holds its first sample back by its sink's latency, about 0.15 s).
    // Measured on the test sink's monitor, the median of three plays; Stop and a rewind
    // between them.
    void quickStartIsHeardAtOnce()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
            QSKIP("needs parec (pulseaudio-utils)");
        QTemporaryDir dir;
        const QString tone = Fixture::WriteFile(dir.filePath(QStringLiteral("ton.wav")), ToneWave(1000, 0.4, 16000));
        SoundServer::SetSinkMuted(false);
        MonitorRecorder recorder(16000);
        QVERIFY2(recorder.Start(), "parec delivered nothing");
        auto player = RealPlayer(true);
        player->FileName = tone;
        player->Open();
        QList<qint64> delays;
        for (int i = 0; i < 3; ++i) {
            QTest::qWait(300);
            const qint64 at = recorder.NowUs();
            player->Play();
            QTest::qWait(700);
            player->Stop();
            player->setPosition(0);
            const qint64 onset = recorder.OnsetAfter(at - 50000, 500);
            QVERIFY2(onset >= 0, "the bell player did not sound");
            delays << (onset - at);
        }
        std::sort(delays.begin(), delays.end());
        QVERIFY2(delays[1] <= 60000, qPrintable(QStringLiteral("Play -> first sample %1 us").arg(delays[1])));
        player->Close();
    }

    // The end is told once the last samples have sounded: a Close at the notice (a preview
    // sequence opens its next sound there) cuts nothing of the tone.
    void closeAtTheEndCutsNothing()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
            QSKIP("needs parec (pulseaudio-utils)");
        QTemporaryDir dir;
        SoundServer::SetSinkMuted(false);
        MonitorRecorder recorder(16000);
        QVERIFY2(recorder.Start(), "parec delivered nothing");
        auto player = RealPlayer(true);
        player->FileName = Fixture::WriteFile(dir.filePath(QStringLiteral("ton.wav")), ToneWave(1000, 0.4, 16000));
        player->Open();
        connect(player.get(), &MediaPlayer::Notified, this, [&player] { player->Close(); });
        const qint64 at = recorder.NowUs();
        player->Play();
        QTRY_COMPARE_WITH_TIMEOUT(player->Mode(), MediaMode::NotReady, 3000);
        QTest::qWait(300);
        const qint64 onset = recorder.OnsetAfter(at - 50000, 500);
        QVERIFY2(onset >= 0, "the bell player did not sound");
        // The tone's last loud sample, counted in samples from its first.
        const QList<qint16>& samples = recorder.Samples();
        qint64 first = -1, last = -1;
        for (qint64 i = 0; i < samples.size(); ++i)
            if (std::abs(int(samples[int(i)])) > 500) {
                if (first < 0)
                    first = i;
                last = i;
            }
        // Nothing cut sounds 397 to 399 ms; on a busy machine one 10 ms fragment may go
        // (389 to 391 ms, seen with every core busy). A notice at the last sample's due time
        // cut 20 to 30 ms.
        const qint64 soundedMs = (last - first) * 1000 / 16000;
        QVERIFY2(soundedMs >= 385, qPrintable(QStringLiteral("%1 ms of 400 sounded").arg(soundedMs)));
    }

    // The bell sounds without a gap while the window thread is busy a while (a slow
    // handler): what the sink holds plays on (its 1 s buffer keeps about half a second
    // ahead; with 0.5 s, a 300 ms stall left a gap of 65 to 90 ms).
    void busyWindowThreadLeavesNoGap()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
            QSKIP("needs parec (pulseaudio-utils)");
        QTemporaryDir dir;
        SoundServer::SetSinkMuted(false);
        SoundServer::SetSinkVolume(65536);
        MonitorRecorder recorder(16000);
        QVERIFY2(recorder.Start(), "parec delivered nothing");
        auto player = RealPlayer(true);
        player->FileName = Fixture::WriteFile(dir.filePath(QStringLiteral("ton.wav")), ToneWave(1000, 2.5, 16000));
        player->Open();
        const qint64 at = recorder.NowUs();
        player->Play();
        QTest::qWait(700);
        QTest::qSleep(300);                      // a slow handler
        QTRY_VERIFY_WITH_TIMEOUT(player->Mode() != MediaMode::Playing, 5000);
        QTest::qWait(300);
        const qint64 onset = recorder.OnsetAfter(at - 50000, 500);
        QVERIFY2(onset >= 0, "the bell player did not sound");
        // The longest quiet stretch inside the tone (a 1 kHz sine is quiet for under 1 ms).
        const QList<qint16>& samples = recorder.Samples();
        qint64 first = -1, last = -1, quiet = 0, longest = 0;
        for (qint64 i = 0; i < samples.size(); ++i) {
            if (std::abs(int(samples[int(i)])) > 500) {
                if (first < 0)
                    first = i;
                last = i;
                longest = std::max(longest, quiet);
                quiet = 0;
            } else if (first >= 0) {
                ++quiet;
            }
        }
        QVERIFY2((last - first) * 1000 / 16000 >= 2450, qPrintable(QString::number((last - first) * 1000 / 16000)));
        QVERIFY2(longest * 1000 / 16000 <= 2, qPrintable(QStringLiteral("a gap of %1 ms").arg(longest * 1000 / 16000)));
        player->Close();
    }

    // A file longer than what is kept decoded, or one the decoder cannot read at once,
    // plays through the media pipeline: it opens with its length and sounds.
    void longFileFallsBackToThePipeline()
    {
        QTemporaryDir dir;
        auto player = RealPlayer(true);
        player->FileName = Fixture::WriteFile(dir.filePath(QStringLiteral("uzun.wav")), ToneWave(600, 101, 8000));
        player->Open();
        QVERIFY2(std::abs(player->Length() - 101000) < 200, qPrintable(QString::number(player->Length())));
        player->Play();
        QTRY_VERIFY_WITH_TIMEOUT(player->Position() > 200, 3000);
        QCOMPARE(player->Mode(), MediaMode::Playing);
        player->Close();
        QCOMPARE(player->Mode(), MediaMode::NotReady);
    }

    void openFailsForWhatItCannotPlay_data() { BothWays(); }
    void openFailsForWhatItCannotPlay()
    {
        QFETCH(bool, quickStart);
        QTemporaryDir dir;
        const QString junk = Fixture::WriteFile(dir.path() + QStringLiteral("/bozuk.wav"), QByteArray(4000, '\x5a'));
        auto player = RealPlayer(quickStart);
        for (const QString& path : {junk, dir.path() + QStringLiteral("/yok.wav"), QString()}) {
            player->FileName = path;
            QVERIFY_THROWS_EXCEPTION(FileError, player->Open());
            QCOMPARE(player->Mode(), MediaMode::NotReady);
        }
    }

    // One file that does not play leaves nothing behind: on each of the program's players a
    // good file opens and plays after bad ones, however many. The preview row plays a melody
    // too long to keep decoded, so the bell player's long files go through the pipeline.
    void goodFileAfterBadOnes_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("bad");
        for (const char* player : {"bell", "preview", "task", "music"})
            for (const char* bad : {"junk", "empty", "truncated", "missing"})
                QTest::addRow("%s after %s", player, bad) << QString::fromLatin1(player) << QString::fromLatin1(bad);
    }
    void goodFileAfterBadOnes()
    {
        QFETCH(QString, player);
        QFETCH(QString, bad);
        QTemporaryDir dir;
        const bool longMelody = player == QLatin1String("preview");
        const QByteArray good = longMelody ? ToneWave(600, 101, 8000) : ToneWave(1000, 0.3, 16000);
        const QString goodPath = Fixture::WriteFile(dir.filePath(QStringLiteral("iyi.wav")), good);
        QByteArray badBytes;
        if (bad == QLatin1String("junk"))
            badBytes = QByteArray(4000, '\x5a');
        else if (bad == QLatin1String("truncated"))
            badBytes = good.left(30);   // cut inside its format header
        const QString badPath = bad == QLatin1String("missing")
                                    ? dir.filePath(QStringLiteral("yok.wav"))
                                    : Fixture::WriteFile(dir.filePath(QStringLiteral("bozuk.wav")), badBytes);
        const MediaPlayer* window = player == QLatin1String("task")    ? frm_ayarlar->z_Player1
                                    : player == QLatin1String("music") ? frm_muzik_list->MLP1
                                                                       : frm_melodiler->MP1;
        auto real = RealPlayer(window->QuickStart);
        for (int i = 0; i < 2; ++i) {
            real->FileName = badPath;
            QVERIFY_THROWS_EXCEPTION(FileError, real->Open());
            QCOMPARE(real->Mode(), MediaMode::NotReady);
        }
        real->FileName = goodPath;
        QVERIFY_THROWS_NO_EXCEPTION(real->Open());
        QVERIFY(real->Length() > 0);
        QSignalSpy ended(real.get(), &MediaPlayer::Notified);
        real->Play();
        QTRY_COMPARE_WITH_TIMEOUT(real->Mode(), MediaMode::Playing, 3000);
        if (longMelody) {
            QTRY_VERIFY_WITH_TIMEOUT(real->Position() > 200, 3000);
        } else {
            QVERIFY(ended.wait(10000) || ended.count() > 0);
            QCOMPARE(real->Position(), real->Length());
        }
        real->Close();
    }

    // The status tick replays a short bell melody at every end while bells and previews
    // open other files: thousands of replays, every end notice handled (some open the next
    // sound there, as a preview sequence does), the source switched and closed meanwhile.
    // The event loop runs inside the sound output's own calls, so any of these may come
    // while the last one is still being torn down.
    void replaysAShortMelodyThousandsOfTimes()
    {
        QTemporaryDir dir;
        const QStringList files = {
            Fixture::WriteFile(dir.filePath(QStringLiteral("kisa.wav")), ToneWave(1000, 0.01, 16000)),
            Fixture::WriteFile(dir.filePath(QStringLiteral("kisa2.wav")), ToneWave(700, 0.02, 16000))};
        auto player = RealPlayer(true);
        int replays = 0, ends = 0, switches = 0, ticks = 0;
        bool letItEnd = false;                   // a bell's play time over: no replay
        const auto openNext = [&] {
            player->FileName = files.at(++switches % 2);
            player->Open();
            player->Play();
        };
        connect(player.get(), &MediaPlayer::Notified, this, [&] {
            letItEnd = false;
            if (++ends % 3 == 0)
                openNext();                      // a preview sequence's next sound
            else
                player->Play();                  // from its end: from the start again
        });
        // Two timers of their own, as the status and bell ticks are: one may come while the
        // other's call is still inside the sound output.
        QTimer statusTick, bellTick;
        connect(&statusTick, &QTimer::timeout, this, [&] {
            if (letItEnd)
                return;
            if (player->Mode() == MediaMode::NotReady) {
                openNext();
                return;
            }
            if (player->Length() > 0 && player->Position() >= player->Length() - 5) {
                if (player->Position() >= player->Length())
                    player->setPosition(0);
                player->Play();
                letItEnd = ++replays % 20 == 0;
            }
        });
        connect(&bellTick, &QTimer::timeout, this, [&] {
            if (++ticks % 50 != 0)
                return;
            if (ticks % 100 == 0)
                player->Close();                 // the bell tick ends the bell
            else
                openNext();                      // the next bell
        });
        openNext();
        statusTick.start(1);
        bellTick.start(1);
        QTRY_VERIFY_WITH_TIMEOUT(replays >= 2000, 150000);
        statusTick.stop();
        bellTick.stop();
        QVERIFY2(ends >= 50, qPrintable(QString::number(ends)));
        // It still plays a sound whole, with one end notice.
        disconnect(player.get(), &MediaPlayer::Notified, this, nullptr);
        QSignalSpy ended(player.get(), &MediaPlayer::Notified);
        player->FileName = files.first();
        player->Open();
        player->Play();
        QVERIFY(ended.wait(5000) || ended.count() > 0);
        QTest::qWait(200);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(player->Position(), player->Length());
        player->Close();
    }
};
REGISTER_TEST(TestRealMediaPlayer)
#include "test_mediaplayer.moc"
