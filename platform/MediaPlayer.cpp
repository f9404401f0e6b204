/*
 * Forwards the player's calls to a backend made by a replaceable factory, and supplies a scripted
 * backend that only keeps state in its fields. The backend is made in the constructor and kept for
 * the player's life, so the factory has to be set before a player is created. The end of play
 * travels back through OnEnded, which the player turns into its Notified signal.
 */
#include "platform/MediaPlayer.h"
#include "platform/Errors.h"
#include "platform/Timer.h"

#include <QFileInfo>
#include <QHash>
#include <QStringList>

namespace {
MediaPlayer::BackendFactory& Factory()
{
    static MediaPlayer::BackendFactory factory = [] { return CreateRealMediaBackend(); };
    return factory;
}
} // namespace

MediaPlayer::MediaPlayer(QObject* parent) : QObject(parent), backend(Factory()())
{
    // Notify is read when the end comes, so it can be switched during play.
    backend->OnEnded = [this] {
        if (Notify)
            emit Notified();
    };
}

MediaPlayer::~MediaPlayer() = default;

// Open, and Play when it loads the file afresh, wait for the media by running the event
// loop; the toolkit's player opens synchronously, so no timer's handler runs meanwhile.
void MediaPlayer::Open()
{
    const TimerHold hold;
    backend->Close();
    // Set before the backend's Open, where the real one chooses between memory and stream.
    backend->quickStart = QuickStart;
    backend->Open(FileName);
}

void MediaPlayer::Play()
{
    const TimerHold hold;
    backend->Play();
}

void MediaPlayer::Stop() { backend->Stop(); }
void MediaPlayer::Pause() { backend->Pause(); }
void MediaPlayer::Close() { backend->Close(); }
MediaMode MediaPlayer::Mode() const { return backend->Mode(); }
qint64 MediaPlayer::Position() const { return backend->Position(); }
void MediaPlayer::setPosition(qint64 ms) { backend->SetPosition(ms); }
qint64 MediaPlayer::Length() const { return backend->Length(); }

void MediaPlayer::SetBackendFactory(BackendFactory factory) { Factory() = std::move(factory); }

void MediaPlayer::UseScriptedBackend()
{
    SetBackendFactory([] { return std::unique_ptr<MediaBackend>(new ScriptedMediaBackend()); });
}

void MediaPlayer::UseRealBackend()
{
    SetBackendFactory([] { return CreateRealMediaBackend(); });
}

QHash<QString, qint64>& ScriptedMediaBackend::Lengths()
{
    static QHash<QString, qint64> lengths;
    return lengths;
}

QStringList& ScriptedMediaBackend::FailingFiles()
{
    static QStringList files;
    return files;
}

void ScriptedMediaBackend::Open(const QString& path)
{
    // Throwing before any field changes leaves the state as it was; after MediaPlayer::Open that
    // is NotReady, because it closes first.
    if (path.trimmed().isEmpty() || !QFileInfo::exists(path) || FailingFiles().contains(path))
        throw FileError(QStringLiteral("Dosya açılamadı: %1").arg(path));
    if (WhileOpening)
        WhileOpening();
    openedPath = path;
    ++openCount;
    length = Lengths().value(path, 10000);
    position = 0;
    mode = MediaMode::Stopped;
}

void ScriptedMediaBackend::Close()
{
    // Closing twice counts once.
    if (mode != MediaMode::NotReady)
        ++closeCount;
    mode = MediaMode::NotReady;
    position = 0;
    length = 0;
}

void ScriptedMediaBackend::Play()
{
    if (mode == MediaMode::NotReady)
        return;
    // A replay from the end starts over: position 10000 of 10000 becomes 0, while a pause at 4000
    // goes on from there.
    if (position >= length)
        position = 0;
    ++playCount;
    mode = MediaMode::Playing;
}

void ScriptedMediaBackend::Pause()
{
    if (mode == MediaMode::Playing)
        mode = MediaMode::Paused;
}

void ScriptedMediaBackend::Stop()
{
    if (mode != MediaMode::NotReady)
        mode = MediaMode::Stopped;
}

void ScriptedMediaBackend::Finish()
{
    // The state is complete before OnEnded runs, so a file opened or played from the notification
    // keeps its own state.
    position = length;
    mode = MediaMode::Stopped;
    if (OnEnded)
        OnEnded();
}
