#pragma once
// The system's short message beep.
namespace Beep {
void MessageBeep(unsigned type = 0);
// How many beeps were given since start (for tests).
int Count();
} // namespace Beep
