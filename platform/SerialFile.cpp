/*
 * Maps port names such as COM3 to Linux device paths and writes bytes to such a device with
 * bounded waits. DevicePath is the gate: Open refuses names it does not recognise, and
 * UsbSerialDevices lists only names it accepts. Open leaves the descriptor non-blocking, which
 * Write relies on to keep its time limit, and Configure9600_8N1 needs a port that is already open.
 * A negative fd means that nothing is open.
 */
#include "platform/SerialFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

namespace {
QString& DeviceFolder()
{
    static QString folder = QStringLiteral("/dev/");
    return folder;
}
} // namespace

namespace SerialPorts {
// COM numbers start at 1 and ttyS numbers at 0, so COM3 becomes ttyS2, while COM0 and COM100 match
// nothing. A leading /dev/ on a USB name is replaced by the current device folder. Any other name
// gives an empty string.
QString DevicePath(const QString& portName)
{
    const QString name = portName.trimmed();
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]?)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression usb(QStringLiteral("^(?:/dev/)?(tty(?:USB|ACM)[0-9]{1,3})$"));
    if (auto m = com.match(name); m.hasMatch())
        return DeviceFolder() + QStringLiteral("ttyS%1").arg(m.captured(1).toInt() - 1);
    if (auto m = usb.match(name); m.hasMatch())
        return DeviceFolder() + m.captured(1);
    return QString();
}

QStringList UsbSerialDevices()
{
    QStringList names;
    for (const char* kind : {"ttyUSB", "ttyACM"}) {
        const QString prefix = QString::fromLatin1(kind);
        QList<int> numbers;
        const QStringList found = QDir(DeviceFolder()).entryList({prefix + QLatin1Char('*')}, QDir::System | QDir::Files);
        for (const QString& name : found) {
            bool ok = false;
            const int n = name.mid(prefix.size()).toInt(&ok);
            // Drops names that Open would refuse, such as ttyUSB1234 with its four digits.
            if (ok && !DevicePath(name).isEmpty())
                numbers << n;
        }
        // Sorted as numbers, so ttyUSB10 comes after ttyUSB2.
        std::sort(numbers.begin(), numbers.end());
        for (int n : numbers)
            names << prefix + QString::number(n);
    }
    return names;
}

void SetDeviceFolder(const QString& folder)
{
    DeviceFolder() = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
} // namespace SerialPorts

SerialFile::~SerialFile()
{
    Close();
}

bool SerialFile::Open(const QString& portName, bool readWrite)
{
    // The old port is closed before the new name is checked, so a failed Open leaves nothing open.
    Close();
    const QString path = SerialPorts::DevicePath(portName);
    if (path.isEmpty())
        return false;
    // O_NOCTTY keeps the device from becoming the controlling terminal; O_NONBLOCK makes a full
    // output buffer show up as EAGAIN in Write instead of blocking there.
    const int flags = (readWrite ? O_RDWR : O_WRONLY) | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    fd = ::open(path.toLocal8Bit().constData(), flags);
    if (fd < 0)
        return false;
    if (!isatty(fd)) {
        Close();
        return false;
    }
    if (readWrite && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // exclusive use, as the command channel asks; another program holds the port
        Close();
        return false;
    }
    return true;
}

bool SerialFile::Configure9600_8N1()
{
    if (fd < 0)
        return false;
    termios tio {};
    if (tcgetattr(fd, &tio) != 0)
        return false;
    cfmakeraw(&tio);
    tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    // CLOCAL ignores the modem status lines, so a device that raises no carrier still works.
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    bool ok = cfsetispeed(&tio, B9600) == 0;
    ok = cfsetospeed(&tio, B9600) == 0 && ok;
    ok = tcsetattr(fd, TCSANOW, &tio) == 0 && ok;
    return ok;
}

// Returns how many bytes the driver took, fewer than given after a timeout or an error, and -1
// when no port is open.
qint64 SerialFile::Write(const QByteArray& bytes, int timeoutMs)
{
    if (fd < 0)
        return -1;
    QElapsedTimer clock;
    clock.start();
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            break;
        // The limit is checked only once the device takes nothing, so a timeout of 0 still writes
        // whatever fits at once.
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            break;
        pollfd p { fd, POLLOUT, 0 };
        if (::poll(&p, 1, int(left)) < 0 && errno != EINTR)
            break;
    }
    return done;
}

void SerialFile::Close()
{
    if (fd >= 0) {
        // Let the written bytes go out for a short while, then drop what is left, so that
        // closing never waits on a stalled line.
        QElapsedTimer clock;
        clock.start();
        // Stays 0 when the device cannot report its output queue; both the wait and the flush are
        // then skipped.
        int pending = 0;
        while (::ioctl(fd, TIOCOUTQ, &pending) == 0 && pending > 0 && clock.elapsed() < 500)
            ::usleep(5000);
        // Only bytes still waiting are dropped (a flush always would also discard what a
        // pseudo-terminal's other side has not read yet).
        if (pending > 0)
            ::tcflush(fd, TCOFLUSH);
        ::close(fd);
        fd = -1;
    }
}
