#pragma once
// One running copy per program folder: a lock file held for the whole run. The lock is
// atomic, and a lock left behind by a copy that died is taken over.
#include <QString>

namespace SingleInstance {
// The name of the lock file in the folder.
QString LockFileName();
// The lock file that stands in for the folder's when the folder cannot hold one (a
// read-only folder): in the user's runtime folder, named after the folder's canonical path.
QString FallbackLockPath(const QString& folder);
// Takes the lock; false only when another living copy of the folder holds it. A refused
// start touches no file. A folder that cannot hold the lock (read-only, or a lock of a dead
// copy that cannot be removed there) has it in the user's runtime folder instead; a
// folder that does not exist takes no lock.
bool Acquire(const QString& folder);
// Gives the lock back (removes the lock file); nothing when none is held.
void Release();
} // namespace SingleInstance
