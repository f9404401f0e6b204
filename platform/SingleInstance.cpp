#include "platform/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <memory>

namespace {
std::unique_ptr<QLockFile> lock;
}

namespace SingleInstance {
QString LockFileName()
{
    return QStringLiteral("Tarvenix.lock");
}

bool Acquire(const QString& folder)
{
    auto candidate = std::make_unique<QLockFile>(QDir(folder).filePath(LockFileName()));
    candidate->setStaleLockTime(0); // stale only when its owner no longer runs
    if (candidate->tryLock(0)) {
        lock = std::move(candidate);
        return true;
    }
    return candidate->error() != QLockFile::LockFailedError;
}

void Release()
{
    lock.reset();
}
} // namespace SingleInstance
