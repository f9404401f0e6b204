#include "sound/port.h"
#include "foundation/ProgramState.h"
#include "platform/ParallelPort.h"
#include "platform/PowerBoardPort.h"
#include "platform/SerialFile.h"
#include "platform/Timer.h"
#include "scheduler/AnaPencere.h"
#include "settings/UGenelAyarlar.h"

bool ComPowerOn = false;

namespace {
// "PORT-AC" has gone out and the board's port has stayed open since: a further on is not
// sent. A release of the port ends it, so that a board that lost power while it should be
// on hears "PORT-AC" again (an on to a board already on changes nothing).
bool boardOnSinceRelease = false;

const QString BoardOn = QStringLiteral("PORT-AC");
const QString BoardOff = QStringLiteral("PORT-KAPAT");

SerialFile& CommandChannel()
{
    static SerialFile channel;
    return channel;
}

// One command to the power board; true when it was written. The port stays open and the
// main window's release timer closes it 5 s after the first of several commands.
bool SendBoardCommand(const QString& command)
{
    if (!frm_ana || !frm_ana->com || !frm_ayarlar)
        return false;
    PowerBoardPort* com = frm_ana->com;
    com->Port = frm_ayarlar->cbx_usb_port->Text().trimmed();
    if (!com->Open())
        return false;
    frm_ana->timer_port_ac->setEnabled(true);
    return com->WriteStr(command);
}
} // namespace

QByteArray ComPowerPulseBytes()
{
    return QByteArray("\x41\x00\x41\x00\x41\x00\x41", 7);
}

QList<QByteArray> AmplifierCommandWrites(const QString& text)
{
    // Each write appends CR LF to the text and sends as many bytes of its UTF-16 form (low
    // byte first) as the text has characters: growing prefixes, never a CR or LF byte.
    QList<QByteArray> writes;
    QString t = text;
    for (int i = 0; i < 5; ++i) {
        t += QStringLiteral("\r\n");
        QByteArray utf16;
        for (QChar c : t) {
            utf16.append(char(c.unicode() & 0xFF));
            utf16.append(char(c.unicode() >> 8));
        }
        writes << utf16.left(t.size());
    }
    return writes;
}

QByteArray PowerBoardCommandBytes(bool on)
{
    return (on ? BoardOn : BoardOff).toLatin1();
}

void AmplifierPowerOn()
{
    try {
        if (!frm_ayarlar)
            return;
        if (frm_ayarlar->chk_LPT1->isChecked())
            Out32(Lpt1Port, 0x01);
        if (frm_ayarlar->chk_Com1->isChecked())
            SendComPowerPulse(QStringLiteral("com1"));
        if (frm_ayarlar->chk_Com2->isChecked())
            SendComPowerPulse(QStringLiteral("com2"));
        if ((!AmplifierOn || !boardOnSinceRelease) && frm_ayarlar->chk_usb_port->isChecked()) {
            if (frm_ayarlar->cbx_usb_port->Text().trimmed().isEmpty())
                return;
            if (SendBoardCommand(BoardOn)) {
                AmplifierOn = true;
                boardOnSinceRelease = true;
            }
        }
    } catch (...) {
        // outputs report nothing
    }
}

void AmplifierPowerOff()
{
    try {
        if (!frm_ayarlar)
            return;
        if (frm_ayarlar->chk_LPT1->isChecked())
            Out32(Lpt1Port, 0x00);
        if (frm_ayarlar->chk_Com1->isChecked())
            ReleaseComPowerPort();
        if (frm_ayarlar->chk_Com2->isChecked())
            ReleaseComPowerPort();
        // The board hears "off" after every "on", also when its port was released in
        // between (it is opened again).
        if (AmplifierOn && frm_ayarlar->chk_usb_port->isChecked()) {
            if (SendBoardCommand(BoardOff)) {
                AmplifierOn = false;
                boardOnSinceRelease = false;
            }
        }
    } catch (...) {
        // outputs report nothing
    }
}

void ReleasePowerBoardPort()
{
    if (!frm_ana)
        return;
    if (frm_ana->com)
        frm_ana->com->Close();
    boardOnSinceRelease = false;
    frm_ana->timer_port_ac->setEnabled(false);
}

void SendComPowerPulse(const QString& portName)
{
    if (ComPowerOn)
        return;
    // The port keeps its own line settings for the pulse; a missing port fails silently.
    SerialFile port;
    if (port.Open(portName, false))
        port.Write(ComPowerPulseBytes());
    port.Close();
    ComPowerOn = true;
}

void ReleaseComPowerPort()
{
    ComPowerOn = false;
}

bool OpenComPort(const QString& portName)
{
    return CommandChannel().Open(portName, true);
}

bool ConfigureComPort()
{
    return CommandChannel().Configure9600_8N1();
}

void SendComCommand(const QString& text)
{
    for (const QByteArray& bytes : AmplifierCommandWrites(text))
        CommandChannel().Write(bytes);
}

void CloseComPort()
{
    CommandChannel().Close();
}

void Out32(unsigned short port, unsigned char value)
{
    ParallelPort::WriteData(port, value);
}
