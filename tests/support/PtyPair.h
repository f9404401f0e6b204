#pragma once
// A socat pseudo-terminal pair for the serial-port tests.
#include <QByteArray>
#include <QProcess>
#include <QString>

#include <termios.h>

// One socat pair: `device` is where the program opens the port, the test reads `peer`.
// The test also holds the device side open, so that the program's closing the port does
// not end the pair.
struct PtyPair {
    QProcess socat;
    int peer = -1;
    int holder = -1;

    bool Start(const QString& device, const QString& peerPath);
    ~PtyPair();
    // Everything that arrives within the time, and nothing more after a quiet spell.
    QByteArray Read(int expected, int waitMs = 3000);
    // The line settings of the device side as the program left them.
    termios DeviceSettings() const;
};
