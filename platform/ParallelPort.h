#pragma once
// The parallel port's data register through Linux ppdev (/dev/parport0 stands for the
// port at 0x378). Silent when there is no parallel port.
#include <functional>

namespace ParallelPort {
// Writes the whole data register of the port at the given I/O address.
void WriteData(unsigned short address, unsigned char value);
// Tests only: every write goes to the recorder instead of the device (an empty function
// restores the device).
void SetRecorder(std::function<void(unsigned short address, unsigned char value)> recorder);
} // namespace ParallelPort
