#include "platform/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <memory>

namespace {
std::unique_ptr<QLockFile> lock;
}

namespace SingleInstance {
bool Acquire(const QString& folder)
{
    auto candidate = std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral("Tarvenix.lock")));
    candidate->setStaleLockTime(0); // stale only when its owner no longer runs
    if (!candidate->tryLock(0))
        return false;
    lock = std::move(candidate);
    return true;
}

void Release()
{
    lock.reset();
}
} // namespace SingleInstance
