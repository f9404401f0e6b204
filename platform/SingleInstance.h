#pragma once
// One running copy per program folder: a lock file held for the whole run. The lock is
// atomic, and a lock left behind by a copy that died is taken over.
#include <QString>

namespace SingleInstance {
// Takes the lock in the folder; false when another living copy holds it. A refused start
// touches no file.
bool Acquire(const QString& folder);
void Release();
} // namespace SingleInstance
