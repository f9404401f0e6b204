#pragma once
// The media player of the original toolkit: FileName, Open, Play, Stop, Pause, Close,
// Mode, Position, Length and the end-of-play notification.
// Open returns with Length known, or throws FileError for a file it cannot open.
// The sound itself comes from a backend: the real one plays through Qt Multimedia; the
// scripted one (for unit tests) plays nothing and is driven by the test.
#include <QObject>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

enum class MediaMode { NotReady, Stopped, Playing, Paused, Open };

class MediaBackend {
public:
    virtual ~MediaBackend() = default;
    virtual void Open(const QString& path) = 0;     // throws FileError; Length known after
    virtual void Close() = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual MediaMode Mode() const = 0;
    virtual qint64 Position() const = 0;
    virtual void SetPosition(qint64 ms) = 0;
    virtual qint64 Length() const = 0;
    // Called by the backend when a file has played to its end.
    std::function<void()> OnEnded;
    // Set before Open: the file should sound as soon as Play is called (see QuickSound).
    bool quickStart = false;
};

class MediaPlayer : public QObject {
    Q_OBJECT
public:
    explicit MediaPlayer(QObject* parent = nullptr);
    ~MediaPlayer() override;

    QString FileName;
    bool Shareable = false;
    bool Notify = true;     // the end-of-play notification is wanted
    bool Visible = true;
    int Tag = 0;
    // A player that must sound on time (the bells): a short file is played from memory,
    // heard within a few ms of Play instead of after the media pipeline's latency.
    bool QuickStart = false;

    void Open();            // closes what was open first; throws FileError
    void Play();
    void Stop();
    void Pause();
    void Close();
    MediaMode Mode() const;
    bool Playing() const { return Mode() == MediaMode::Playing; }
    qint64 Position() const;
    void setPosition(qint64 ms);
    qint64 Length() const;

    MediaBackend* Backend() const { return backend.get(); }

    // Which backend players created from now on use.
    using BackendFactory = std::function<std::unique_ptr<MediaBackend>()>;
    static void SetBackendFactory(BackendFactory factory);
    static void UseScriptedBackend();   // the scripted double below
    static void UseRealBackend();

signals:
    // The end-of-play notification (the file has played to its end).
    void Notified();

private:
    std::unique_ptr<MediaBackend> backend;
};

// The scripted double: Open fails for a missing file or one listed in FailingFiles;
// Length is taken from Lengths (default 10000 ms); Play sets Playing until the test calls
// Finish() or sets the mode; Position is what the test sets.
class ScriptedMediaBackend : public MediaBackend {
public:
    void Open(const QString& path) override;
    void Close() override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    MediaMode Mode() const override { return mode; }
    qint64 Position() const override { return position; }
    void SetPosition(qint64 ms) override { position = ms; }
    qint64 Length() const override { return length; }

    void Finish();                       // plays to the end: Stopped, position at length, notifies
    void SetMode(MediaMode m) { mode = m; }

    // Runs inside Open (a test's stand-in for a load that runs the event loop a while).
    std::function<void()> WhileOpening;

    QString openedPath;
    int openCount = 0, playCount = 0, closeCount = 0;
    MediaMode mode = MediaMode::NotReady;
    qint64 position = 0;
    qint64 length = 0;

    static QHash<QString, qint64>& Lengths();
    static QStringList& FailingFiles();
};

// The real backend over QMediaPlayer and QAudioOutput (MediaPlayerReal.cpp).
std::unique_ptr<MediaBackend> CreateRealMediaBackend();
