#include "LogindMock.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {
const char* const ConnectionName = "logind-mock-control";

// The interpreter that has the dbusmock module: Debian's own.
QString Python()
{
    return QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable() ? QStringLiteral("/usr/bin/python3")
                                                                        : QStringLiteral("python3");
}
} // namespace

LogindMock::~LogindMock()
{
    QDBusConnection::disconnectFromBus(QString::fromLatin1(ConnectionName));
    for (QProcess* p : {&mock, &bus}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(3000))
                p->kill();
            p->waitForFinished(1000);
        }
    }
}

bool LogindMock::Start(QString* why)
{
    bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                              QStringLiteral("--print-address=1")});
    if (!bus.waitForStarted(5000)) {
        *why = QStringLiteral("dbus-daemon did not start");
        return false;
    }
    QElapsedTimer t;
    t.start();
    while (!bus.canReadLine() && t.elapsed() < 5000)
        bus.waitForReadyRead(100);
    address = QString::fromUtf8(bus.readLine()).trimmed();
    if (address.isEmpty()) {
        *why = QStringLiteral("dbus-daemon gave no address");
        return false;
    }
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8());

    mock.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mock.start(Python(), {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                          QStringLiteral("logind"), QStringLiteral("-l"), dir.filePath(QStringLiteral("calls.log"))});
    if (!mock.waitForStarted(5000)) {
        *why = QStringLiteral("python3 -m dbusmock did not start");
        return false;
    }
    QDBusConnection control = QDBusConnection::connectToBus(address, QString::fromLatin1(ConnectionName));
    t.restart();
    while (t.elapsed() < 15000) {
        if (control.isConnected() && control.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.login1")))
            return true;
        if (mock.state() == QProcess::NotRunning)
            break;
        QTest::qWait(50);
    }
    *why = QStringLiteral("the logind mock did not appear on the bus (python3-dbusmock installed?)");
    return false;
}

bool LogindMock::AnswerPowerOff(const QString& errorName)
{
    const QString code = errorName.isEmpty()
                             ? QString()
                             : QStringLiteral("raise dbus.exceptions.DBusException('refused by the test', name='%1')")
                                   .arg(errorName);
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("AddMethod"));
    call << QStringLiteral("org.freedesktop.login1.Manager") << QStringLiteral("PowerOff") << QStringLiteral("b")
         << QString() << code;
    const QDBusMessage reply = QDBusConnection(QString::fromLatin1(ConnectionName)).call(call);
    return reply.type() == QDBusMessage::ReplyMessage;
}

int LogindMock::PowerOffCalls() const
{
    QFile log(dir.filePath(QStringLiteral("calls.log")));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    int n = 0;
    for (const QByteArray& line : log.readAll().split('\n'))
        if (line.contains(" PowerOff "))
            ++n;
    return n;
}

bool LogindMock::WaitForPowerOffCalls(int n, int ms) const
{
    QElapsedTimer t;
    t.start();
    while (PowerOffCalls() < n && t.elapsed() < ms)
        QTest::qWait(20);
    return PowerOffCalls() >= n;
}
