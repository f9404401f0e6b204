#pragma once
// Serial ports: the mapping of port names to device paths, and a serial device opened as a
// plain file (for the COM1/COM2 power pulse and amplifier commands).
// Port names: "COMn" (any case) is /dev/ttyS(n-1); USB serial devices (ttyUSB…, ttyACM…)
// by their name under /dev. No other text becomes a device path.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace SerialPorts {
// The device path of a port name, or an empty text when the name is not a port.
QString DevicePath(const QString& portName);
// The USB serial devices present (ttyUSB…, ttyACM…), by their names under /dev, sorted
// by kind and number.
QStringList UsbSerialDevices();
// Tests only: the folder in which the mapped device names are looked up ("/dev/" by
// default). Only the folder changes; the names stay those of the mapping above.
void SetDeviceFolder(const QString& folder);
} // namespace SerialPorts

// A serial device opened as a file: no flow control, non-blocking, every write bounded in
// time. Failures are results, never exceptions.
class SerialFile {
public:
    SerialFile() = default;
    ~SerialFile();
    SerialFile(const SerialFile&) = delete;
    SerialFile& operator=(const SerialFile&) = delete;

    // Opens the port for writing only (shared) or for reading and writing (exclusive).
    // The port keeps its line settings until Configure is called.
    bool Open(const QString& portName, bool readWrite);
    bool IsOpen() const { return fd >= 0; }
    // Raw 9600 baud, 8 data bits, no parity, 1 stop bit, no hardware or software flow control.
    bool Configure9600_8N1();
    // Writes the bytes, waiting at most timeoutMs for the device to take them; returns how
    // many were written (-1 when the port is not open).
    qint64 Write(const QByteArray& bytes, int timeoutMs = 1000);
    void Close();

private:
    int fd = -1;
};
