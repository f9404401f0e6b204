#pragma once
// logind on a private system bus: a dbus-daemon of this test and python3-dbusmock's logind
// template on it, at DBUS_SYSTEM_BUS_ADDRESS of this process. Start it before anything
// of the process uses the system bus. PowerOff calls are read from the mock's call log.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class LogindMock {
public:
    ~LogindMock();
    // False (with the reason) when the bus or the mock did not come up.
    bool Start(QString* why);
    // From now on PowerOff answers with the D-Bus error errorName; an empty name: it accepts.
    bool AnswerPowerOff(const QString& errorName);
    int PowerOffCalls() const;
    // Waits until at least n PowerOff calls came in.
    bool WaitForPowerOffCalls(int n, int ms = 5000) const;
    QString Address() const { return address; }

private:
    QTemporaryDir dir;
    QProcess bus;
    QProcess mock;
    QString address;
};
