#include "platform/PowerBoardPort.h"

#include "platform/SerialFile.h"

#include <QFileInfo>
#include <QSerialPort>

PowerBoardPort::PowerBoardPort(QObject* parent) : QObject(parent), serial(new QSerialPort(this)) {}
PowerBoardPort::~PowerBoardPort() = default;

bool PowerBoardPort::Open()
{
    const QString path = SerialPorts::DevicePath(Port);
    if (path.isEmpty())
        return false;
    // Opening the port that is already open keeps it; another port name reopens.
    if (serial->isOpen()) {
        if (serial->portName() == path || serial->portName() == QFileInfo(path).fileName())
            return true;
        serial->close();
    }
    serial->setPortName(path);
    if (!serial->open(QIODevice::ReadWrite))
        return false;
    serial->setBaudRate(9600);
    serial->setDataBits(QSerialPort::Data8);
    serial->setParity(QSerialPort::NoParity);
    serial->setStopBits(QSerialPort::OneStop);
    serial->setFlowControl(QSerialPort::NoFlowControl);
    // DTR and RTS stay low (a pseudo-terminal refuses these; that is no failure).
    serial->setDataTerminalReady(false);
    serial->setRequestToSend(false);
    serial->clearError();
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
    // Bounded: a stalled line never holds the window thread for long.
    while (serial->bytesToWrite() > 0)
        if (!serial->waitForBytesWritten(500))
            return false;
    return true;
}

void PowerBoardPort::Close()
{
    if (serial->isOpen())
        serial->close();
}

QString PowerBoardPort::ErrorText() const
{
    if (SerialPorts::DevicePath(Port).isEmpty())
        return QStringLiteral("\"%1\" bir seri port adı değil.").arg(Port);
    return serial->errorString();
}
