#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <memory>

#include <cerrno>
#include <csignal>

namespace {
std::unique_ptr<QLockFile> lock;

std::unique_ptr<QLockFile> LockAt(const QString& path)
{
    auto file = std::make_unique<QLockFile>(path);
    file->setStaleLockTime(0); // stale only when its owner no longer runs
    return file;
}

// Whether the process that wrote the lock file still runs: a living process of this
// machine under the program name the file holds (a replaced program file reads as
// "<path> (deleted)").
bool OwnerRuns(const QLockFile& file)
{
    qint64 pid = 0;
    QString host, name;
    if (!file.getLockInfo(&pid, &host, &name) || pid <= 0)
        return false;
    if (host != QSysInfo::machineHostName())
        return false;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return false;
    QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    if (exe.isEmpty())
        return true; // another user's process: it runs, its name cannot be read
    exe.remove(QRegularExpression(QStringLiteral(" \\(deleted\\)$")));
    return QFileInfo(exe).fileName() == name;
}
} // namespace

namespace SingleInstance {
QString LockFileName()
{
    return QStringLiteral("Tarvenix.lock");
}

QString FallbackLockPath(const QString& folder)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return QString();
    const QByteArray key = QFileInfo(folder).canonicalFilePath().toUtf8();
    return QDir(runtime).filePath(QStringLiteral("Tarvenix-%1.lock")
                                      .arg(QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex())));
}

bool Acquire(const QString& folder)
{
    if (!QFileInfo(folder).isDir())
        return true;
    auto inFolder = LockAt(QDir(folder).filePath(LockFileName()));
    if (inFolder->tryLock(0)) {
        lock = std::move(inFolder);
        return true;
    }
    // Where the folder can be written, the lock of a dead copy has been taken over: the
    // one that is left belongs to a living copy. Where it cannot, it is left as it is and
    // only its owner tells.
    if (inFolder->error() == QLockFile::LockFailedError
        && (QFileInfo(folder).isWritable() || OwnerRuns(*inFolder)))
        return false;
    const QString fallback = FallbackLockPath(folder);
    if (fallback.isEmpty())
        return true;
    auto inRuntime = LockAt(fallback);
    if (inRuntime->tryLock(0)) {
        lock = std::move(inRuntime);
        return true;
    }
    return inRuntime->error() != QLockFile::LockFailedError;
}

void Release()
{
    lock.reset();
}
} // namespace SingleInstance
