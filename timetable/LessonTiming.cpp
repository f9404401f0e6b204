#include "timetable/LessonTiming.h"

int DersNoGöster() { return -2; }
int ShowBreakNumber() { return 0; }
