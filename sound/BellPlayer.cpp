#include "sound/BellPlayer.h"

void zilical(const QString&) {}
void cal(const QString&) {}
