#include "platform/MediaPlayer.h"
#include "platform/Errors.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

namespace {
constexpr int OpenWaitMs = 5000;       // how long Open waits for the media to load
constexpr int LengthWaitMs = 1000;     // and then at most for its length to be known

// The real backend: one QMediaPlayer with its own audio output on the default device.
class RealMediaBackend : public MediaBackend {
public:
    RealMediaBackend()
    {
        audio = new QAudioOutput();
        audio->setVolume(1.0f);
        player = new QMediaPlayer();
        player->setAudioOutput(audio);
        QObject::connect(player, &QMediaPlayer::mediaStatusChanged, player, [this](QMediaPlayer::MediaStatus s) {
            if (s == QMediaPlayer::EndOfMedia && opened) {
                ended = true;
                if (OnEnded)
                    OnEnded();
            }
        });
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
        const QFileInfo info(path);
        if (path.trimmed().isEmpty() || !info.isFile() || !info.isReadable())
            throw FileError(QStringLiteral("Dosya açılamadı: %1").arg(path));
        player->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
        if (!WaitUntil([this] { return Loaded() || Failed(); }, OpenWaitMs) || Failed()) {
            player->setSource(QUrl());
            throw FileError(QStringLiteral("Dosya açılamadı: %1").arg(path));
        }
        WaitUntil([this] { return player->duration() > 0; }, LengthWaitMs);
        opened = true;
        ended = false;
        stopped = false;
    }

    void Close() override
    {
        opened = false;
        ended = false;
        stopped = false;
        if (!player->source().isEmpty()) {
            player->stop();
            player->setSource(QUrl());
        }
    }

    void Play() override
    {
        if (!opened)
            return;
        ended = false;
        stopped = false;
        player->play();
    }

    void Pause() override
    {
        if (opened && player->playbackState() == QMediaPlayer::PlayingState)
            player->pause();
    }

    void Stop() override
    {
        if (!opened)
            return;
        // Stop keeps the position, as the toolkit's player does.
        const qint64 at = player->position();
        player->pause();
        player->setPosition(at);
        stopped = true;
    }

    MediaMode Mode() const override
    {
        if (!opened)
            return MediaMode::NotReady;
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
        return ended ? Length() : player->position();
    }

    void SetPosition(qint64 ms) override
    {
        if (!opened)
            return;
        ended = false;
        player->setPosition(ms);
    }

    qint64 Length() const override { return opened ? std::max<qint64>(0, player->duration()) : 0; }

private:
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
};
} // namespace

std::unique_ptr<MediaBackend> CreateRealMediaBackend()
{
    return std::unique_ptr<MediaBackend>(new RealMediaBackend());
}
