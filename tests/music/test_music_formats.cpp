// The real media player (GStreamer through Qt Multimedia) opens the music formats that the
// setup script installs decoders for, and refuses a file it cannot decode, which the music
// player then marks as unplayable.
#include "platform/Errors.h"
#include "platform/MediaPlayer.h"
#include "support/AppFixture.h"
#include "support/SoundServer.h"
#include "support/TestMain.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Half a second of middle C on the default instrument.
QByteArray MidiFile()
{
    // The lengths, 12 here and 14 for the header, are passed explicitly because the bytes contain
    // zeros, at which a constructor without a length would stop.
    const QByteArray track("\x00\x90\x3c\x64" "\x60\x80\x3c\x40" "\x00\xff\x2f\x00", 12);
    QByteArray out("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60", 14);
    // The chunk's length field is four bytes, highest first: three zeros and then 12. One byte is
    // enough only while the track stays under 256 bytes.
    out += QByteArray("MTrk\x00\x00\x00", 7) + char(track.size()) + track;
    return out;
}
} // namespace

class TestMusicFormats : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Has sox synthesize one second of a 440 Hz stereo sine, with the extension of the name
    // choosing the format. An empty result tells opens() that sox reported an error.
    QString Tone(const QString& name)
    {
        const QString path = dir.filePath(name);
        QProcess sox;
        sox.start(QStringLiteral("sox"), {QStringLiteral("-q"), QStringLiteral("-n"), QStringLiteral("-r"),
                                          QStringLiteral("44100"), QStringLiteral("-c"), QStringLiteral("2"), path,
                                          QStringLiteral("synth"), QStringLiteral("1"), QStringLiteral("sine"),
                                          QStringLiteral("440")});
        sox.waitForFinished(20000);
        return sox.exitCode() == 0 ? path : QString();
    }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase skips every test of the class, so the real backend is chosen only
        // when both needs are met.
        if (!SoundServer::Runs())
            QSKIP("no test sound server");
        if (QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty())
            QSKIP("sox is missing");
        MediaPlayer::UseRealBackend();
    }

    void opens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("quickStart");   // a bell player's: decoded into memory
        for (const bool quick : {false, true})
            for (const char* name : {"ton.wav", "ton.ogg", "ton.mp3", "ton.mid"})
                QTest::addRow("%s%s", name, quick ? ", from memory" : "") << QString::fromLatin1(name) << quick;
    }
    void opens()
    {
        QFETCH(QString, name);
        QFETCH(bool, quickStart);
        // All rows share one folder; the prefix gives the memory rows files of their own,
        // "q_ton.mp3" beside "ton.mp3", and leaves the extension last for sox.
        const QString file = (quickStart ? QStringLiteral("q_") : QString()) + name;
        const QString path = name.endsWith(QLatin1String(".mid")) ? Fixture::WriteFile(dir.filePath(file), MidiFile())
                                                                  : Tone(file);
        QVERIFY2(!path.isEmpty(), "the test file could not be made");
        MediaPlayer player;
        player.QuickStart = quickStart;
        player.FileName = path;
        player.Open();
        // The bounds are wide because the MIDI note lasts about 500 ms, the tones 1000 ms, and
        // encoders may pad.
        QVERIFY2(player.Length() > 300 && player.Length() < 2000, qPrintable(QString::number(player.Length())));
        player.Play();
        // Playback starts asynchronously, so the position is polled.
        QTRY_VERIFY_WITH_TIMEOUT(player.Position() > 0, 5000);
        player.Close();
    }

    void undecodableRefused()
    {
        MediaPlayer player;
        player.FileName = Fixture::WriteFile(dir.filePath(QStringLiteral("bozuk.wma")), QByteArray(4096, '\x5a'));
        QVERIFY_THROWS_EXCEPTION(FileError, player.Open());
    }
};

REGISTER_TEST(TestMusicFormats)
#include "test_music_formats.moc"
