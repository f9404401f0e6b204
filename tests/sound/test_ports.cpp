// The amplifier's power outputs, byte for byte, against socat pseudo-terminal pairs: the
// program's side of each pair is linked where the port name maps ("COM1" -> ttyS0 in the
// device folder), the test reads the other side.
#include "foundation/ProgramState.h"
#include "platform/MediaPlayer.h"
#include "platform/ParallelPort.h"
#include "platform/PowerBoardPort.h"
#include "platform/SerialFile.h"
#include "scheduler/AnaPencere.h"
#include "settings/UGenelAyarlar.h"
#include "sound/UMelodiler.h"
#include "sound/port.h"
#include "support/AppFixture.h"
#include "support/PtyPair.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {
// Runs the amplifier switching code against pseudo-terminals and a parallel port recorder, and
// compares the bytes that come out. A test picks an output with ChooseOutput, calls
// AmplifierPowerOn or AmplifierPowerOff, then reads the peer side of the pair. The device folder,
// the output boxes and the flags AmplifierOn and ComPowerOn are global, so init resets the flags
// and the board's port before every row. Tests that change the folder, the recorder or the keep-on
// box put them back before their comparisons, because a failed comparison leaves the function at
// once.
QByteArray Hex(const char* text) { return QByteArray::fromHex(QByteArray(text)); }

// Unticks all four boxes, then sets them as asked, so nothing of the previous choice remains. The
// USB port name is selected in the list and added if it is absent, which lets a test use names the
// list would not offer.
void ChooseOutput(bool lpt, bool com1, bool com2, bool usb, const QString& usbPort = QString())
{
    // The boxes' own handlers (exclusivity, the output switched off when unticked) are
    // not under test here.
    for (CheckBox* box : {frm_ayarlar->chk_LPT1, frm_ayarlar->chk_Com1, frm_ayarlar->chk_Com2, frm_ayarlar->chk_usb_port}) {
        // This blocker ends with each pass of the loop, so the second round of changes below needs
        // blockers of its own.
        const QSignalBlocker block(box);
        box->setChecked(false);
    }
    const QSignalBlocker b1(frm_ayarlar->chk_LPT1), b2(frm_ayarlar->chk_Com1), b3(frm_ayarlar->chk_Com2),
        b4(frm_ayarlar->chk_usb_port), b5(frm_ayarlar->cbx_usb_port);
    frm_ayarlar->chk_LPT1->setChecked(lpt);
    frm_ayarlar->chk_Com1->setChecked(com1);
    frm_ayarlar->chk_Com2->setChecked(com2);
    frm_ayarlar->chk_usb_port->setChecked(usb);
    ComboBox* list = frm_ayarlar->cbx_usb_port;
    if (usbPort.isEmpty()) {
        // Index -1 means no selection, the state behind the row with an empty port name.
        list->setCurrentIndex(-1);
    } else {
        int i = list->findText(usbPort);
        if (i < 0) {
            list->addItem(usbPort);
            i = list->count() - 1;
        }
        list->setCurrentIndex(i);
    }
}

// Releasing the board's port leaves AmplifierOn as it was, so both flags are cleared by hand.
// Otherwise a test could start with an on that is held back as already sent.
void ResetOutputs()
{
    ReleasePowerBoardPort();
    AmplifierOn = false;
    ComPowerOn = false;
}
} // namespace

class TestPowerOutputs : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Ends in a slash, because Path only appends the name.
    QString folder;
    // Declared after the temporary folder and therefore destroyed before it, so the links' folder
    // outlives the pairs.
    PtyPair com1, com2, board;

    QString Path(const char* name) const { return folder + QString::fromLatin1(name); }

private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
        QVERIFY(dir.isValid());
        folder = dir.path() + QLatin1Char('/');
        // From here on COM1, COM2 and COM3 lead to ttyS0, ttyS1 and ttyS2 in the temporary folder,
        // where the pairs below put their links.
        SerialPorts::SetDeviceFolder(folder);
        QVERIFY(com1.Start(Path("ttyS0"), Path("peer-com1")));
        QVERIFY(com2.Start(Path("ttyS1"), Path("peer-com2")));
        QVERIFY(board.Start(Path("ttyS2"), Path("peer-com3")));
    }

    void cleanupTestCase()
    {
        ParallelPort::SetRecorder({});
        ResetOutputs();
        SerialPorts::SetDeviceFolder(QStringLiteral("/dev/"));
    }

    void init()
    {
        // Comes before the reads, so the outputs are already at rest when the three peers are read
        // and the results dropped.
        ResetOutputs();
        com1.Read(0, 0);
        com2.Read(0, 0);
        board.Read(0, 0);
    }

    void portNamesMapToDevices_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("COM1") << "COM1" << "/dev/ttyS0";
        QTest::newRow("com2 lower case") << "com2" << "/dev/ttyS1";
        // The device number is one less than the COM number, so COM50 is ttyS49. COM0 would need
        // -1 and gets no path.
        QTest::newRow("COM50") << "COM50" << "/dev/ttyS49";
        QTest::newRow("blanks around") << "  COM3 " << "/dev/ttyS2";
        QTest::newRow("USB serial") << "ttyUSB0" << "/dev/ttyUSB0";
        QTest::newRow("ACM under /dev") << "/dev/ttyACM1" << "/dev/ttyACM1";
        QTest::newRow("COM0") << "COM0" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("LPT1") << "LPT1" << "";
        QTest::newRow("other device") << "/dev/sda" << "";
        // A valid beginning is not enough: the rest of the name counts too, and the result is an
        // empty path.
        QTest::newRow("path escape") << "ttyUSB0/../../etc/passwd" << "";
        QTest::newRow("relative") << "../ttyUSB0" << "";
    }
    void portNamesMapToDevices()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        SerialPorts::SetDeviceFolder(QStringLiteral("/dev/"));
        const QString got = SerialPorts::DevicePath(name);
        // Put back before the comparison, since a failure returns at once and the following tests
        // need the pairs' folder.
        SerialPorts::SetDeviceFolder(folder);
        QCOMPARE(got, path);
    }

    // Each write starts again at the first byte of the text's UTF-16 form and runs two bytes
    // further than the one before. In both rows the first write is the character count plus 2 and
    // the last the count plus 10: 13 characters give 15 to 23 bytes, 16 characters give 18 to 26.
    // A write may thus end in the middle of a character, and the on text's last bytes are not
    // sent.
    void amplifierCommandsAreFiveGrowingUtf16Prefixes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray on1 = Hex("41004E00460049002D00410043002D");
        // Holds 19 bytes, one more than the shortest write, hence the left(18) wherever it is used
        // below.
        const QByteArray off1 = Hex("41004E00460049002D004B0041005000410054");
        QTest::newRow("on") << "ANFI-AC-AAAAA" << QList<int>{15, 17, 19, 21, 23}
                            << on1 + on1 + Hex("0041") + on1 + Hex("00410041") + on1 + Hex("004100410041") + on1
                                   + Hex("0041004100410041");
        QTest::newRow("off") << "ANFI-KAPAT-00000" << QList<int>{18, 20, 22, 24, 26}
                             << off1.left(18) + off1.left(18) + Hex("5400") + off1.left(18) + Hex("54002D00") + off1.left(18)
                                    + Hex("54002D003000") + off1.left(18) + Hex("54002D0030003000");
    }
    void amplifierCommandsAreFiveGrowingUtf16Prefixes()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, sizes);
        QFETCH(QByteArray, bytes);
        // The sizes are checked apart from the bytes, because the wire shows one stream and not
        // where one write ends.
        QList<int> got;
        for (const QByteArray& w : AmplifierCommandWrites(text))
            got << int(w.size());
        QCOMPARE(got, sizes);

        // On the wire: open, configure 9600 8N1, five writes, close.
        QVERIFY(OpenComPort(QStringLiteral("COM1")));
        QVERIFY(ConfigureComPort());
        // Read while the port is open and configured, before the first byte is sent.
        const termios tio = com1.DeviceSettings();
        QCOMPARE(cfgetospeed(&tio), speed_t(B9600));
        QCOMPARE(tio.c_cflag & CSIZE, tcflag_t(CS8));
        QCOMPARE(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
        QCOMPARE(tio.c_iflag & (IXON | IXOFF), tcflag_t(0));
        SendComCommand(text);
        CloseComPort();
        const QByteArray wire = com1.Read(bytes.size());
        QCOMPARE(wire.toHex(' '), bytes.toHex(' '));
        QVERIFY(!wire.contains('\r') && !wire.contains('\n'));
    }

    void commandChannelOnMissingPortFailsQuietly()
    {
        // COM9 maps to ttyS8, for which no pair exists. The calls after the failed open have to
        // cope with having no port; for the last two, returning is the whole check.
        QVERIFY(!OpenComPort(QStringLiteral("COM9")));
        QVERIFY(!ConfigureComPort());
        SendComCommand(QStringLiteral("ANFI-AC-AAAAA"));
        CloseComPort();
    }

    void comPulseOncePerOnOffCycle_data()
    {
        QTest::addColumn<bool>("second");
        QTest::newRow("COM1") << false;
        QTest::newRow("COM2") << true;
    }
    void comPulseOncePerOnOffCycle()
    {
        QFETCH(bool, second);
        PtyPair& port = second ? com2 : com1;
        PtyPair& other = second ? com1 : com2;
        // Exactly one of the two COM boxes is ticked, and the other pair is watched to stay
        // silent.
        ChooseOutput(false, !second, second, false);
        const QByteArray pulse = Hex("41004100410041");
        AmplifierPowerOn();
        AmplifierPowerOn();
        // Asks for 14 bytes although one pulse has 7, so a second pulse from the repeated on would
        // show up in the comparison.
        QCOMPARE(port.Read(14, 800).toHex(' '), pulse.toHex(' '));
        QVERIFY(ComPowerOn);
        AmplifierPowerOff();
        QVERIFY(!ComPowerOn);
        // Switching off sends nothing on a COM output. It only clears ComPowerOn, which lets the
        // next on pulse again.
        QCOMPARE(port.Read(1, 300), QByteArray());
        AmplifierPowerOn();
        QCOMPARE(port.Read(14, 800).toHex(' '), pulse.toHex(' '));
        QCOMPARE(other.Read(1, 100), QByteArray());
    }

    void comPulseOnMissingPortIsNotRetriedUntilOff()
    {
        ChooseOutput(false, true, false, false);
        QTemporaryDir empty;
        // An empty folder has no ttyS0, so opening COM1 fails.
        SerialPorts::SetDeviceFolder(empty.path());
        AmplifierPowerOn();                 // no COM1: nothing visible happens
        SerialPorts::SetDeviceFolder(folder);
        // The flag is set even though the pulse went nowhere. That is why the next on stays silent
        // with the port back, and only an off followed by an on sends the pulse.
        QVERIFY(ComPowerOn);
        AmplifierPowerOn();
        QCOMPARE(com1.Read(1, 300), QByteArray());
        AmplifierPowerOff();
        AmplifierPowerOn();
        QCOMPARE(com1.Read(7).toHex(' '), Hex("41004100410041").toHex(' '));
    }

    void parallelPortWritesTheWholeRegister()
    {
        QList<QPair<int, int>> writes;
        // The recorder holds a reference to the local list, so it has to be removed before this
        // function ends, and before a comparison that could return early.
        ParallelPort::SetRecorder([&](unsigned short a, unsigned char v) { writes << qMakePair(int(a), int(v)); });
        ChooseOutput(true, false, false, false);
        AmplifierPowerOn();
        AmplifierPowerOff();
        ParallelPort::SetRecorder({});
        QCOMPARE(writes, (QList<QPair<int, int>>{{0x378, 0x01}, {0x378, 0x00}}));
    }

    // On, a second on, off within the release time, the release 5 s after the first
    // command (not restarted by the second), then on and off across a release.
    void powerBoardCommandsAndRelease()
    {
        // COM3 is ttyS2 in the device folder, the device side of the board pair.
        ChooseOutput(false, false, false, true, QStringLiteral("COM3"));
        AmplifierPowerOn();
        QCOMPARE(board.Read(7), QByteArray("PORT-AC"));
        QVERIFY(AmplifierOn);
        QVERIFY(frm_ana->com->Connected());
        QVERIFY(frm_ana->timer_port_ac->Enabled());
        const termios tio = board.DeviceSettings();
        QCOMPARE(cfgetospeed(&tio), speed_t(B9600));
        QCOMPARE(tio.c_cflag & CSIZE, tcflag_t(CS8));
        QCOMPARE(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
        QCOMPARE(tio.c_iflag & (IXON | IXOFF), tcflag_t(0));

        QElapsedTimer sinceFirst;
        // Started after the first command has been read and checked, so it runs slightly behind
        // the release timer. The lower bound of 4800 ms allows for that.
        sinceFirst.start();
        AmplifierPowerOn();                     // already on: nothing
        QCOMPARE(board.Read(1, 300), QByteArray());
        // Waits with the event loop running. The off then comes about 2.3 s after the first on; if
        // it restarted the 5 s, the release would come at about 7.3 s, past the 6500 ms limit.
        QTest::qWait(2000);
        AmplifierPowerOff();
        QCOMPARE(board.Read(10), QByteArray("PORT-KAPAT"));
        QVERIFY(!AmplifierOn);
        QVERIFY(frm_ana->com->Connected());
        // Keeps handling events while it waits, which the release timer needs in order to fire.
        QTRY_VERIFY_WITH_TIMEOUT(!frm_ana->com->Connected(), 6000);
        QVERIFY2(sinceFirst.elapsed() >= 4800 && sinceFirst.elapsed() < 6500, "released 5 s after the first command");
        QVERIFY(!frm_ana->timer_port_ac->Enabled());
        AmplifierPowerOff();                    // off already sent: nothing
        QCOMPARE(board.Read(1, 300), QByteArray());

        // The release closes the port only: the board is still believed on, the next on
        // reaches it again (a board that lost power comes back), and the next off reaches
        // it through a reopened port.
        AmplifierPowerOn();
        QCOMPARE(board.Read(7), QByteArray("PORT-AC"));
        // Releases by hand instead of waiting out the 5 s.
        ReleasePowerBoardPort();
        QVERIFY(!frm_ana->com->Connected());
        QVERIFY(AmplifierOn);
        // An on is held back only when AmplifierOn is set and the port is open. Here the port is
        // closed, so the command goes out again.
        AmplifierPowerOn();
        QCOMPARE(board.Read(7), QByteArray("PORT-AC"));
        AmplifierPowerOn();                     // port open since: nothing
        QCOMPARE(board.Read(1, 300), QByteArray());
        ReleasePowerBoardPort();
        AmplifierPowerOff();
        QCOMPARE(board.Read(10), QByteArray("PORT-KAPAT"));
        QVERIFY(!AmplifierOn);
        // The off opened the port again and leaves it open; closing it is left to the next
        // release.
        QVERIFY(frm_ana->com->Connected());
    }

    // While the outputs should stay on (a player plays, or the keep-on box is ticked), the
    // status tick's follower sends "PORT-AC" again after each release of the board's port,
    // and never "PORT-KAPAT".
    void boardHearsOnAgainAfterEachRelease_data()
    {
        QTest::addColumn<bool>("keepOn");
        QTest::newRow("a player plays") << false;
        QTest::newRow("kept on") << true;
    }
    void boardHearsOnAgainAfterEachRelease()
    {
        QFETCH(bool, keepOn);
        ChooseOutput(false, false, false, true, QStringLiteral("COM3"));
        {
            // Keeps the box's own handler from running, so only the follower's reading of the box
            // is tested.
            const QSignalBlocker block(frm_ayarlar->chk_anfi_acik_kalsin);
            frm_ayarlar->chk_anfi_acik_kalsin->setChecked(keepOn);
        }
        auto* player = Fixture::Scripted(frm_melodiler->MP1);
        // In the keep-on row the player is not ready, so the ticked box alone has to hold the
        // output on.
        player->SetMode(keepOn ? MediaMode::NotReady : MediaMode::Playing);
        QByteArray heard;
        for (int release = 0; release < 3; ++release) {
            frm_ana->FollowPlaybackOutputs();
            frm_ana->FollowPlaybackOutputs();   // the port is still open: nothing more
            heard += board.Read(7, 1000);
            // Calls the timer's handler directly, so each pass has its release without the 5 s
            // wait.
            frm_ana->timer_port_acTimer();
        }
        // Player and box are shared with other tests, so both are put back before the comparisons.
        player->SetMode(MediaMode::NotReady);
        {
            const QSignalBlocker block(frm_ayarlar->chk_anfi_acik_kalsin);
            frm_ayarlar->chk_anfi_acik_kalsin->setChecked(false);
        }
        QCOMPARE(heard, QByteArray("PORT-ACPORT-ACPORT-AC"));
        QVERIFY(AmplifierOn);
    }

    void powerBoardWithoutPort_data()
    {
        QTest::addColumn<QString>("port");
        QTest::newRow("empty name") << "";
        QTest::newRow("blank name") << "   ";
        // COM40 is a well-formed name whose device ttyS39 does not exist in the folder, while LPT1
        // has no device path at all.
        QTest::newRow("absent port") << "COM40";
        QTest::newRow("not a port") << "LPT1";
    }
    void powerBoardWithoutPort()
    {
        QFETCH(QString, port);
        ChooseOutput(false, false, false, true, port);
        AmplifierPowerOn();
        // Unlike ComPowerOn, this flag is set only when the command could be sent, so a failed on
        // leaves it false.
        QVERIFY(!AmplifierOn);
        AmplifierOn = true;                     // believed on: the off cannot reach it
        AmplifierPowerOff();
        // The failed off keeps the flag too. Were it cleared, the next off would count as already
        // sent and be skipped.
        QVERIFY(AmplifierOn);
        QCOMPARE(board.Read(1, 200), QByteArray());
    }
};
REGISTER_TEST(TestPowerOutputs)
#include "test_ports.moc"
