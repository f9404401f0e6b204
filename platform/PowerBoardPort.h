#pragma once
// The USB power board's serial port (9600 8N1, no flow control, bounded writes).
// Port names map to devices as SerialPorts::DevicePath says.
#include <QObject>
#include <QString>

class QSerialPort;

class PowerBoardPort : public QObject {
    Q_OBJECT
public:
    explicit PowerBoardPort(QObject* parent = nullptr);
    ~PowerBoardPort() override;

    QString Port;               // the port name as the settings hold it ("COM3", "ttyUSB0")
    bool Open();                // false when the port cannot be opened; keeps an open port
    bool Connected() const;
    bool WriteStr(const QString& text);   // the text's bytes as they are; false on failure
    void Close();
    // What went wrong in the last Open or WriteStr that failed.
    QString ErrorText() const;

private:
    QSerialPort* serial;
};
