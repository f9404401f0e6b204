// The real media player (Qt Multimedia) playing one of our bell sounds on the PulseAudio
// test server's null sink.
#include "platform/Errors.h"
#include "platform/MediaPlayer.h"
#include "support/AppFixture.h"
#include "support/SoundServer.h"
#include "support/TestMain.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class TestRealMediaPlayer : public QObject {
    Q_OBJECT

    std::unique_ptr<MediaPlayer> RealPlayer()
    {
        // Players made from now on use the real backend; the others keep theirs.
        MediaPlayer::UseRealBackend();
        auto player = std::make_unique<MediaPlayer>();
        MediaPlayer::UseScriptedBackend();
        return player;
    }

private slots:
    void initTestCase()
    {
        if (!SoundServer::Runs())
            QSKIP("needs the test PulseAudio server (scripts/pulse.sh start)");
        Fixture::EnsureWindows();
    }

    void playsABellSoundToItsEnd()
    {
        const QStringList sounds = QDir(Fixture::BuildProgramDir() + QStringLiteral("Muzik"))
                                       .entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Size | QDir::Reversed);
        QVERIFY2(!sounds.isEmpty(), "no bell sounds in the build's program folder");
        auto player = RealPlayer();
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
        QTest::newRow("after the end") << -1;
        QTest::newRow("as the end arrives") << 0;
        QTest::newRow("just before the end") << 20;
    }
    void replaysFromItsEnd()
    {
        QFETCH(int, rewindBeforeEndMs);
        auto player = RealPlayer();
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

    void openFailsForWhatItCannotPlay()
    {
        QTemporaryDir dir;
        const QString junk = Fixture::WriteFile(dir.path() + QStringLiteral("/bozuk.wav"), QByteArray(4000, '\x5a'));
        auto player = RealPlayer();
        for (const QString& path : {junk, dir.path() + QStringLiteral("/yok.wav"), QString()}) {
            player->FileName = path;
            QVERIFY_THROWS_EXCEPTION(FileError, player->Open());
            QCOMPARE(player->Mode(), MediaMode::NotReady);
        }
    }
};
REGISTER_TEST(TestRealMediaPlayer)
#include "test_mediaplayer.moc"
