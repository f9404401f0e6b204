#include "platform/PowerBoardPort.h"

#include <QRegularExpression>
#include <QSerialPort>

PowerBoardPort::PowerBoardPort(QObject* parent) : QObject(parent), serial(new QSerialPort(this)) {}
PowerBoardPort::~PowerBoardPort() = default;

QString PowerBoardPort::DevicePath(const QString& portName)
{
    const QString name = portName.trimmed();
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]?)$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression usb(QStringLiteral("^(?:/dev/)?(tty(?:USB|ACM)[0-9]{1,3})$"));
    if (auto m = com.match(name); m.hasMatch())
        return QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
    if (auto m = usb.match(name); m.hasMatch())
        return QStringLiteral("/dev/") + m.captured(1);
    return QString();
}

bool PowerBoardPort::Open()
{
    const QString path = DevicePath(Port);
    if (path.isEmpty())
        return false;
    if (serial->isOpen())
        serial->close();
    serial->setPortName(path);
    if (!serial->open(QIODevice::ReadWrite))
        return false;
    serial->setBaudRate(9600);
    serial->setDataBits(QSerialPort::Data8);
    serial->setParity(QSerialPort::NoParity);
    serial->setStopBits(QSerialPort::OneStop);
    serial->setFlowControl(QSerialPort::NoFlowControl);
    return true;
}

bool PowerBoardPort::Connected() const
{
    return serial->isOpen();
}

bool PowerBoardPort::WriteStr(const QString& text)
{
    if (!serial->isOpen())
        return false;
    const QByteArray bytes = text.toLatin1();
    if (serial->write(bytes) != bytes.size())
        return false;
    return serial->waitForBytesWritten(500);
}

void PowerBoardPort::Close()
{
    if (serial->isOpen())
        serial->close();
}
