#pragma once
// The amplifier's power outputs: the parallel-port bit, the COM1/COM2 power pulse and
// commands, and the USB power board.
#include <QByteArray>
#include <QList>
#include <QString>

// The I/O address of the parallel port LPT1.
constexpr unsigned short Lpt1Port = 0x378;

// A COM power pulse has been sent and not yet released (one flag for COM1 and COM2).
extern bool ComPowerOn;

// Switch whichever outputs are ticked in the general settings. Never raise.
void AmplifierPowerOn();
void AmplifierPowerOff();
// Closes the power board's port after a command (the main window's 5 s release timer);
// the board's believed state (AmplifierOn) stays as it is, and the next AmplifierPowerOn
// sends "PORT-AC" again.
void ReleasePowerBoardPort();

// The COM1/COM2 power pulse: sent once per on/off cycle.
void SendComPowerPulse(const QString& portName);
// Releases the power pulse of COM1 and COM2, so that the next pulse is sent again.
void ReleaseComPowerPort();

// The COM1/COM2 command channel, always used in this order.
bool OpenComPort(const QString& portName);
bool ConfigureComPort();
void SendComCommand(const QString& text);
void CloseComPort();

// Writes the parallel port's data register (silent when there is no parallel port).
void Out32(unsigned short port, unsigned char value);

// The bytes on the wire.
QByteArray ComPowerPulseBytes();                             // 41 00 41 00 41 00 41
QList<QByteArray> AmplifierCommandWrites(const QString& text);   // the five writes of a command
QByteArray PowerBoardCommandBytes(bool on);                  // "PORT-AC" / "PORT-KAPAT"
