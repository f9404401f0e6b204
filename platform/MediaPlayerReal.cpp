#include "platform/MediaPlayer.h"
#include "platform/Errors.h"
#include "platform/QuickSound.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

namespace {
constexpr int OpenWaitMs = 5000;       // how long Open waits for the media to load
constexpr int LengthWaitMs = 1000;     // and then at most for its length to be known
constexpr int EndRaceMs = 100;         // the last moments of a stream, where a seek races its end

// The real backend: one QMediaPlayer with its own audio output on the default device.
class RealMediaBackend : public MediaBackend {
public:
    RealMediaBackend()
    {
        MakePlayer();
        QuickSound::Prepare();
    }

    ~RealMediaBackend() override
    {
        player->stop();
        delete player;
        delete audio;
    }

    void Open(const QString& path) override
    {
        Close();
        ++commands;
        const QFileInfo info(path);
        if (path.trimmed().isEmpty() || !info.isFile() || !info.isReadable())
            throw FileError(QStringLiteral("Dosya açılamadı: %1").arg(path));
        if (quickStart && (quick = QuickSound::Load(info.absoluteFilePath(), OpenWaitMs, LengthWaitMs))) {
            quick->OnEnded = [this] {
                ended = true;
                TellEnd();
            };
            opened = true;
            return;
        }
        // Qt's player keeps its error after a new source: one that has failed is replaced, so
        // that an error read below is this file's own.
        if (player->error() != QMediaPlayer::NoError)
            RenewPlayer();
        player->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
        if (!WaitUntil([this] { return Loaded() || Failed(); }, OpenWaitMs) || Failed()) {
            player->setSource(QUrl());
            throw FileError(QStringLiteral("Dosya açılamadı: %1").arg(path));
        }
        WaitUntil([this] { return player->duration() > 0; }, LengthWaitMs);
        length = std::max<qint64>(0, player->duration());
        opened = true;   // Close above has cleared every other state
    }

    void Close() override
    {
        ++commands;
        opened = false;
        ended = false;
        stopped = false;
        playRequested = false;
        reloadOnPlay = false;
        length = 0;
        quick.reset();
        if (!player->source().isEmpty()) {
            player->stop();
            player->setSource(QUrl());
        }
    }

    void Play() override
    {
        if (!opened)
            return;
        if (quick) {
            ended = false;
            ++commands;
            quick->Play();
            return;
        }
        // Cancels an end notice still to come: the fresh load below runs the event loop.
        ++commands;
        // A stream that has played to its end does not reliably play again from a seek:
        // a fresh load of the same file does.
        if (AtEnd() || reloadOnPlay)
            Reload();
        ended = false;
        stopped = false;
        playRequested = true;
        player->play();
    }

    void Pause() override
    {
        playRequested = false;
        if (quick)
            quick->Pause();
        else if (opened && player->playbackState() == QMediaPlayer::PlayingState)
            player->pause();
    }

    void Stop() override
    {
        if (!opened)
            return;
        if (quick) {
            quick->Stop();
            return;
        }
        // Stop keeps the position, as the toolkit's player does.
        const qint64 at = player->position();
        player->pause();
        player->setPosition(at);
        stopped = true;
        playRequested = false;
    }

    MediaMode Mode() const override
    {
        if (!opened)
            return MediaMode::NotReady;
        if (quick)
            return quick->Mode();
        switch (player->playbackState()) {
        case QMediaPlayer::PlayingState: return stopped ? MediaMode::Stopped : MediaMode::Playing;
        case QMediaPlayer::PausedState: return stopped ? MediaMode::Stopped : MediaMode::Paused;
        case QMediaPlayer::StoppedState: return MediaMode::Stopped;
        }
        return MediaMode::Stopped;
    }

    qint64 Position() const override
    {
        if (!opened)
            return 0;
        if (quick)
            return quick->Position();
        return AtEnd() ? Length() : player->position();
    }

    void SetPosition(qint64 ms) override
    {
        if (!opened)
            return;
        if (quick) {
            ended = false;
            quick->SetPosition(ms);
            return;
        }
        // A seek at the end, or in the last moments where it races the end of the stream,
        // is made good by the next Play's fresh load.
        if (AtEnd() || (player->playbackState() == QMediaPlayer::PlayingState
                        && player->position() >= Length() - EndRaceMs))
            reloadOnPlay = true;
        ended = false;
        player->setPosition(ms);
    }

    // The length found at Open: it stays while a fresh load of the file is under way.
    qint64 Length() const override
    {
        if (!opened)
            return 0;
        if (quick)
            return quick->Length();
        return length > 0 ? length : std::max<qint64>(0, player->duration());
    }

private:
    void MakePlayer()
    {
        audio = new QAudioOutput();
        audio->setVolume(1.0f);
        player = new QMediaPlayer();
        player->setAudioOutput(audio);
        // The end of play shows either as the end-of-media status or, at times, only as the
        // player standing stopped again after a Play of ours: either is the end, told once.
        QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player, [this](QMediaPlayer::MediaStatus s) {
            if (s == QMediaPlayer::EndOfMedia)
                ReachedEnd();
        });
        QObject::connect(player, &QMediaPlayer::playbackStateChanged, player, [this](QMediaPlayer::PlaybackState s) {
            if (s == QMediaPlayer::StoppedState && playRequested && !reloading)
                ReachedEnd();
        });
    }

    // A fresh player in place of one that holds an error. The old one goes from the event
    // loop: this may run inside one of its own signals.
    void RenewPlayer()
    {
        player->disconnect();
        player->stop();
        player->setSource(QUrl());
        player->deleteLater();
        audio->deleteLater();
        MakePlayer();
    }

    // The media has played to its end. The status is read as well as the flag: a seek
    // made just as the end arrives can leave the status at its end without a new change
    // signal, and a replay must still see the player standing at its end.
    bool AtEnd() const { return opened && (ended || player->mediaStatus() == QMediaPlayer::EndOfMedia); }

    void ReachedEnd()
    {
        if (!opened || ended)
            return;
        ended = true;
        playRequested = false;
        TellEnd();
    }

    void TellEnd()
    {
        // Told once the player has finished its own end (its status and state signals): a
        // file opened and played from the notification would otherwise take the rest of
        // them as its own end. An Open, Close or Play in between cancels the notice.
        const quint64 told = ++commands;
        QTimer::singleShot(0, player, [this, told] {
            if (told == commands && opened && ended && OnEnded)
                OnEnded();
        });
    }

    // Loads the same file afresh and waits (bounded) until it can play; the position is
    // then the start, or the one asked for since the end.
    void Reload()
    {
        const qint64 at = ended || player->position() >= Length() ? 0 : player->position();
        const QUrl url = player->source();
        reloading = true;
        player->stop();
        player->setSource(QUrl());
        player->setSource(url);
        WaitUntil([this] { return Loaded() || Failed(); }, OpenWaitMs);
        reloading = false;
        reloadOnPlay = false;
        if (at > 0)
            player->setPosition(at);
    }

    bool Loaded() const
    {
        const auto s = player->mediaStatus();
        return s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia || s == QMediaPlayer::BufferingMedia;
    }
    bool Failed() const
    {
        return player->mediaStatus() == QMediaPlayer::InvalidMedia || player->error() != QMediaPlayer::NoError;
    }

    // Pumps events until the condition holds or the time is up; true when it holds.
    template <typename Condition>
    bool WaitUntil(Condition done, int limitMs)
    {
        if (done())
            return true;
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        auto check = [&] {
            if (done())
                loop.quit();
        };
        auto c1 = QObject::connect(player, &QMediaPlayer::mediaStatusChanged, &loop, check);
        auto c2 = QObject::connect(player, &QMediaPlayer::errorOccurred, &loop, check);
        auto c3 = QObject::connect(player, &QMediaPlayer::durationChanged, &loop, check);
        limit.start(limitMs);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        QObject::disconnect(c1);
        QObject::disconnect(c2);
        QObject::disconnect(c3);
        return done();
    }

    QMediaPlayer* player;
    QAudioOutput* audio;
    bool opened = false;
    bool ended = false;
    bool stopped = false;
    bool playRequested = false;     // Play was the last of Play, Pause, Stop and Close
    bool reloadOnPlay = false;      // a seek came at the end: the next Play loads afresh
    bool reloading = false;
    qint64 length = 0;
    quint64 commands = 0;                // counts Open, Close, Play and ends
    std::unique_ptr<QuickSound> quick;   // the open file, played from memory
};
} // namespace

std::unique_ptr<MediaBackend> CreateRealMediaBackend()
{
    return std::unique_ptr<MediaBackend>(new RealMediaBackend());
}
