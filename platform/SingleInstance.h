#pragma once
// One running copy per program folder: a lock file held for the whole run. The lock is
// atomic, and a lock left behind by a copy that died is taken over.
#include <QString>

namespace SingleInstance {
// The name of the lock file in the folder.
QString LockFileName();
// Takes the lock in the folder; false only when another living copy holds it. A refused
// start touches no file. A folder where no lock can be made (read-only) does not stop the
// program: it then runs without the lock.
bool Acquire(const QString& folder);
// Gives the lock back (removes the lock file); nothing when none is held.
void Release();
} // namespace SingleInstance
