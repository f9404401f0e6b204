#pragma once
// The lesson or break now running, with the remaining and elapsed times on the displays.

// Number of the running lesson (1..), -2 before the first lesson, -1 otherwise; sets
// CurrentLessonNo and writes the lesson displays.
int DersNoGöster();
// Number k of the running break (between lessons k and k+1), otherwise 0.
int ShowBreakNumber();
