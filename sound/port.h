#pragma once
// The amplifier's power outputs: the parallel-port bit, the COM1/COM2 commands and the USB
// power board.
#include <QString>

void AmplifierPowerOn();
void AmplifierPowerOff();
// Releases the power pulse of COM1 and COM2.
void ReleaseComPowerPort();
// Writes the parallel port's data register (silent when there is no parallel port).
void Out32(unsigned short port, unsigned char value);
