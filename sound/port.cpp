#include "sound/port.h"

void AmplifierPowerOn() {}
void AmplifierPowerOff() {}
void ReleaseComPowerPort() {}
void Out32(unsigned short, unsigned char) {}
