// The general options of the settings window: the exclusive power outputs and the keep-on
// switch on real pseudo-terminals (the parallel port recorded), the port test with its
// timing, the volume reset on the real sound server, the break presets and the marker
// files in a temporary program folder.
#include "foundation/ProgramState.h"
#include "music/UMuzik_List.h"
#include "platform/Dialogs.h"
#include "platform/ParallelPort.h"
#include "platform/PowerBoardPort.h"
#include "platform/SerialFile.h"
#include "scheduler/AnaPencere.h"
#include "settings/UGenelAyarlar.h"
#include "sound/port.h"
#include "support/AppFixture.h"
#include "support/PtyPair.h"
#include "support/SoundServer.h"
#include "support/TestMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QGroupBox>
#include <QTest>

namespace {
// Seven bytes, which is why the COM1 checks ask Read for exactly 7. Both sides are compared as hex
// text so that a mismatch is readable in the log.
QByteArray Pulse() { return QByteArray::fromHex("41004100410041"); }

// The order is part of the contract: keepOnSwitchesTheChosenOutput indexes this list with 0 for
// LPT1, 1 for COM1 and 3 for the USB board. It dereferences frm_ayarlar, so the windows must exist
// before the first call.
QList<CheckBox*> Outputs()
{
    return {frm_ayarlar->chk_LPT1, frm_ayarlar->chk_Com1, frm_ayarlar->chk_Com2, frm_ayarlar->chk_usb_port};
}

// Resets the boxes without running their handlers, so nothing is sent to a port. What a handler
// would have updated, such as the enabled state of cbx_usb_port, therefore stays as the previous
// test left it.
void ChooseNoOutput()
{
    for (CheckBox* box : Outputs()) {
        // Lives for one turn of the loop, so each box emits its signals again as soon as its own
        // reset is done.
        const QSignalBlocker block(box);
        box->setChecked(false);
    }
}

// Goes through the window's setter and not through the combo box, because portTestFailures also
// needs names that are no entry of the list.
void ChoosePort(const QString& name)
{
    frm_ayarlar->SetUsbPortName(name);
}
} // namespace

// The tests share one set of windows, two pseudo-terminal pairs and one parallel port recorder.
// init() brings these back to a neutral state before each test; a test that changes anything
// further, such as ProgramDir, a Tag or the device folder, keeps the old value and puts it back
// itself.
class TestGeneralOptions : public QObject {
    Q_OBJECT
    QTemporaryDir devices;
    // The path of the temporary device folder with a closing slash, so device names are appended
    // directly.
    QString folder;
    // com1 stands behind ttyS0, which the program opens as COM1, and board behind ttyS2, which it
    // opens as COM3.
    PtyPair com1, board;
    // The values written to the parallel port since the last clear, in order of writing; the port
    // address is not recorded.
    QList<unsigned char> lpt;

private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
        QVERIFY(devices.isValid());
        folder = devices.path() + QLatin1Char('/');
        // Set before the pairs start and before a test opens a port, so that COM names lead to the
        // pseudo-terminals and not to real devices.
        SerialPorts::SetDeviceFolder(folder);
        QVERIFY(com1.Start(folder + QStringLiteral("ttyS0"), folder + QStringLiteral("peer-com1")));
        QVERIFY(board.Start(folder + QStringLiteral("ttyS2"), folder + QStringLiteral("peer-com3")));
        // The recorder captures this object, so cleanupTestCase has to take it out again before
        // the object is gone.
        ParallelPort::SetRecorder([this](unsigned short, unsigned char value) { lpt << value; });
    }

    // Undoes the process-wide changes of initTestCase, since the recorder and the device folder
    // would outlive this class. The board's port is released while the temporary folder is still
    // in use.
    void cleanupTestCase()
    {
        ParallelPort::SetRecorder({});
        ReleasePowerBoardPort();
        SerialPorts::SetDeviceFolder(QStringLiteral("/dev/"));
    }

    // Runs before each test and each data row. The boxes are reset first and the records emptied
    // last, so that leftovers of the previous test or of this reset are not counted as the next
    // test's output.
    void init()
    {
        {
            // Blocked because the handler of this box switches the chosen output off when it is
            // unticked, which would write to a device.
            const QSignalBlocker block(frm_ayarlar->chk_anfi_acik_kalsin);
            frm_ayarlar->chk_anfi_acik_kalsin->setChecked(false);
        }
        ChooseNoOutput();
        ReleasePowerBoardPort();
        AmplifierOn = ComPowerOn = false;
        com1.Read(0, 0);
        board.Read(0, 0);
        lpt.clear();
        Dialogs::ClearHistory();
    }

    // Rows 0, 8, 9 and 39 are the edges of the caption format: three spaces follow the dot up to
    // 9, one space from 10 on, which keeps the words aligned.
    void breakListAndMusicDelay()
    {
        CheckListBox* list = frm_ayarlar->Muzik_cal_tenf_list;
        QCOMPARE(list->Count(), 40);
        QCOMPARE(list->item(0)->text(), QStringLiteral("1.   Teneffüste Müzik Çal"));
        QCOMPARE(list->item(8)->text(), QStringLiteral("9.   Teneffüste Müzik Çal"));
        QCOMPARE(list->item(9)->text(), QStringLiteral("10. Teneffüste Müzik Çal"));
        QCOMPARE(list->item(39)->text(), QStringLiteral("40. Teneffüste Müzik Çal"));

        // The delay moves by 5 within 5..10000, by its arrows only.
        SpinEdit* delay = frm_ayarlar->txt_MGecikme;
        const QString kept = delay->Text();
        // From 10 one step up gives 15. Three steps down from there would reach 0, so the value
        // stops at the minimum of 5.
        delay->setText(QStringLiteral("10"));
        delay->stepBy(1);
        QCOMPARE(delay->Value(), 15);
        delay->stepBy(-3);
        QCOMPARE(delay->Value(), 5);
        // The upper end holds the same way: a step from 10000 would give 10005 and is cut back.
        delay->setValue(10000);
        delay->stepBy(1);
        QCOMPARE(delay->Value(), 10000);
        // A read-only edit line leaves the user just the arrows, while setText from code still
        // works, as the lines around this one rely on.
        QVERIFY(delay->findChild<QLineEdit*>()->isReadOnly());
        delay->setText(kept);
    }

    void breakPresets()
    {
        // Returns break numbers counted from 1, so a tick in row 0 appears as 1.
        const auto ticked = [] {
            QList<int> on;
            for (int i = 0; i < frm_ayarlar->Muzik_cal_tenf_list->Count(); ++i)
                if (frm_ayarlar->Muzik_cal_tenf_list->Checked(i))
                    on << i + 1;
            return on;
        };
        QList<int> all, odd, even;
        // One pass fills three lists: 1 goes to odd and all, 2 to even and all, and so on up to
        // 40.
        for (int n = 1; n <= 40; ++n)
            (n % 2 ? odd : even) << n, all << n;
        frm_ayarlar->mnse1->trigger();
        QCOMPARE(ticked(), all);
        frm_ayarlar->ekSaylarse1->trigger();
        QCOMPARE(ticked(), odd);
        frm_ayarlar->iftSaylarse1->trigger();
        QCOMPARE(ticked(), even);
        frm_ayarlar->SetBreakMusicChecks(4);   // no such mode: nothing changes
        // This entry leaves the ticks alone too. The comparison with the even numbers covers both
        // this call and the unknown mode above, because the even preset was the last to change
        // anything.
        frm_ayarlar->ptal1->trigger();
        QCOMPARE(ticked(), even);
        // Runs last, with ticks still present, so that an empty result shows that they were really
        // removed.
        frm_ayarlar->mnkaldr1->trigger();
        QCOMPARE(ticked(), QList<int>());
        // The two spaces before the last word belong to the caption.
        QCOMPARE(frm_ayarlar->iftSaylarse1->text(), QStringLiteral("Çift Sayıları  seç"));
    }

    // Ticking one output unticks the others (whose handlers run); unticking never ticks
    // another. What reaches the devices afterwards follows the one choice.
    void outputsExcludeEachOther()
    {
        // LPT1 is ticked and the record emptied first, so the single 0 checked below can come only
        // from COM1 unticking it.
        frm_ayarlar->chk_LPT1->setChecked(true);
        lpt.clear();
        // Set by hand, because the release is visible only if the flag was true before COM1 is
        // ticked.
        ComPowerOn = true;
        frm_ayarlar->chk_Com1->setChecked(true);
        QVERIFY(!frm_ayarlar->chk_LPT1->isChecked());
        QCOMPARE(lpt, QList<unsigned char>{0});   // the parallel port's handler switched it off
        QVERIFY(!ComPowerOn);                      // the COM power line released
        AmplifierPowerOn();
        QCOMPARE(com1.Read(7).toHex(' '), Pulse().toHex(' '));

        lpt.clear();
        frm_ayarlar->chk_LPT1->setChecked(true);
        QVERIFY(!frm_ayarlar->chk_Com1->isChecked());
        // The whole list is compared, so a second write beside the 1 would fail the test as well.
        AmplifierPowerOn();
        QCOMPARE(lpt, QList<unsigned char>{1});
        // Waits up to 300 ms for one byte and expects none: COM1 stays silent once LPT1 is the
        // choice.
        QCOMPARE(com1.Read(1, 300), QByteArray());

        ChoosePort(QStringLiteral("COM3"));
        frm_ayarlar->chk_usb_port->setChecked(true);
        QVERIFY(!frm_ayarlar->chk_LPT1->isChecked());
        // The port list and the test button follow the USB box: enabled here after the tick,
        // disabled again below after the untick.
        QVERIFY(frm_ayarlar->cbx_usb_port->isEnabled() && frm_ayarlar->Button2->isEnabled());
        lpt.clear();
        frm_ayarlar->chk_usb_port->setChecked(false);   // the only one: none is chosen
        for (CheckBox* box : Outputs())
            QVERIFY(!box->isChecked());
        QCOMPARE(lpt, QList<unsigned char>{0});   // written although LPT1 was not chosen
        QVERIFY(!frm_ayarlar->cbx_usb_port->isEnabled() && !frm_ayarlar->Button2->isEnabled());
        // COM2 has no pseudo-terminal in this test, so just the boxes are checked: unticking the
        // sole choice must not tick another one.
        frm_ayarlar->chk_Com2->setChecked(true);
        frm_ayarlar->chk_Com2->setChecked(false);
        for (CheckBox* box : Outputs())
            QVERIFY(!box->isChecked());
    }

    // The numbers are positions in Outputs(). Position 2, COM2, has no row, as no pseudo-terminal
    // stands behind it.
    void keepOnSwitchesTheChosenOutput_data()
    {
        QTest::addColumn<int>("output");
        QTest::newRow("LPT1") << 0;
        QTest::newRow("COM1") << 1;
        QTest::newRow("USB board") << 3;
    }
    // The output is chosen before the keep-on box is ticked, because that box acts on whichever
    // output is ticked at that moment. Each row reads only its own device.
    void keepOnSwitchesTheChosenOutput()
    {
        QFETCH(int, output);
        ChoosePort(QStringLiteral("COM3"));
        Outputs()[output]->setChecked(true);
        // Drops what ticking the output may have written, so the record starts with the keep-on
        // switch.
        lpt.clear();
        frm_ayarlar->chk_anfi_acik_kalsin->setChecked(true);
        QVERIFY(AmplifierOn);
        if (output == 0)
            QCOMPARE(lpt, QList<unsigned char>{1});
        if (output == 1)
            QCOMPARE(com1.Read(7).toHex(' '), Pulse().toHex(' '));
        // The read lengths are those of the commands: 7 characters for PORT-AC and 10 for
        // PORT-KAPAT.
        if (output == 3)
            QCOMPARE(board.Read(7), QByteArray("PORT-AC"));
        frm_ayarlar->chk_anfi_acik_kalsin->setChecked(false);
        QVERIFY(!AmplifierOn);
        // The record was not emptied in between, so the 1 from switching on still stands before
        // the 0 from switching off.
        if (output == 0)
            QCOMPARE(lpt, (QList<unsigned char>{1, 0}));
        // For COM1, off is a change of the power flag, so no bytes are read here.
        if (output == 1)
            QVERIFY(!ComPowerOn);
        if (output == 3)
            QCOMPARE(board.Read(10), QByteArray("PORT-KAPAT"));
    }

    // "PORT-AC" at once, "PORT-KAPAT" 5 s later the first time and 4 s later after that,
    // then the port is closed.
    void portTestOnThePowerBoard()
    {
        ChoosePort(QStringLiteral("COM3"));
        frm_ayarlar->chk_usb_port->setChecked(true);
        QVERIFY(!frm_ayarlar->timer_port->Enabled());
        // The 5000 round has to be the first port test on these windows, since later runs use the
        // shorter delay. It waits up to 7000 ms for the second command and accepts it from 4900 to
        // just under 6500 ms after the click.
        for (int delay : {5000, 4000}) {
            QElapsedTimer since;
            // Started before the click, so the time spent opening the port is part of the
            // measurement and of the 1500 ms allowance.
            since.start();
            frm_ayarlar->Button2->click();
            QCOMPARE(board.Read(7, 1000), QByteArray("PORT-AC"));
            QVERIFY(frm_ana->com->Connected());
            const QByteArray off = board.Read(10, delay + 2000);
            QCOMPARE(off, QByteArray("PORT-KAPAT"));
            QVERIFY2(since.elapsed() >= delay - 100 && since.elapsed() < delay + 1500,
                     qPrintable(QStringLiteral("PORT-KAPAT after %1 ms").arg(since.elapsed())));
            // The port must be closed and the timer stopped at the end of a round, or the next
            // click would not start from the same state.
            QVERIFY(!frm_ana->com->Connected());
            QVERIFY(!frm_ayarlar->timer_port->Enabled());
        }
        QVERIFY(Dialogs::History().isEmpty());
    }

    // The texts are only the beginnings of the messages, as the test compares with startsWith. An
    // empty port name appears in the message as null.
    void portTestFailures_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("text");
        QTest::newRow("no entry chosen") << "" << "Geçersiz COM PORT adi.\rPort adı:null";
        QTest::newRow("no such device")
            << "COM9" << "Geçersiz COM PORT adi veya Bağlantı mevcut değil.\rPort adı:COM9\r";
    }
    void portTestFailures()
    {
        QFETCH(QString, port);
        QFETCH(QString, text);
        ChoosePort(port);
        // Calls the handler directly, because click() does nothing on a disabled button and the
        // USB box is not ticked here.
        frm_ayarlar->Button2Click();
        // init() emptied the history, so exactly one message belongs to this call.
        QCOMPARE(Dialogs::History().size(), 1);
        QVERIFY2(Dialogs::History().first().text.startsWith(text), qPrintable(Dialogs::History().first().text));
        QCOMPARE(Dialogs::History().first().caption, Dialogs::ApplicationTitle());
        // A refused port must leave nothing running: no timer that would send the off command
        // later, and no open connection.
        QVERIFY(!frm_ayarlar->timer_port->Enabled());
        QVERIFY(!frm_ana->com->Connected());
    }

    // COM1..COM50, then the USB serial devices present; a stored name that is no entry is
    // kept but chooses none, and is chosen once its device appears.
    void portListAndKeptNames()
    {
        // Uses a device folder of its own, so that the entries beyond COM50 depend only on the
        // files made here.
        QTemporaryDir dev;
        SerialPorts::SetDeviceFolder(dev.path());
        // ttyUSBx, which has no number, and ttyS4 must not appear under their own names. The
        // ttyUSB devices are expected before ttyACM1, although the alphabet would put them after
        // it.
        for (const char* name : {"ttyUSB10", "ttyACM1", "ttyUSB0", "ttyUSBx", "ttyS4"})
            Fixture::WriteFile(dev.path() + QLatin1Char('/') + QString::fromLatin1(name), "");
        ComboBox* list = frm_ayarlar->cbx_usb_port;
        frm_ayarlar->FillPortList();
        QStringList expected;
        // These fifty entries are expected whether or not a device exists for them; the folder
        // holds none of the COM devices but ttyS4.
        for (int n = 1; n <= 50; ++n)
            expected << QStringLiteral("COM%1").arg(n);
        expected << QStringLiteral("ttyUSB0") << QStringLiteral("ttyUSB10") << QStringLiteral("ttyACM1");
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        QCOMPARE(items, expected);

        // Names are matched without regard to case and take the spelling of the entry, so com7
        // becomes COM7.
        frm_ayarlar->SetUsbPortName(QStringLiteral("com7"));
        QCOMPARE(list->Text(), QStringLiteral("COM7"));
        QCOMPARE(frm_ayarlar->UsbPortName(), QStringLiteral("COM7"));
        frm_ayarlar->SetUsbPortName(QStringLiteral("ttyUSB3"));
        QCOMPARE(list->Text(), QString());                          // nothing opens it
        QCOMPARE(frm_ayarlar->UsbPortName(), QStringLiteral("ttyUSB3"));   // saved as it was
        // Refilling while the device is still absent must not lose the kept name. The second
        // refill, after the file is made, finds it and selects it.
        frm_ayarlar->FillPortList();
        QCOMPARE(frm_ayarlar->UsbPortName(), QStringLiteral("ttyUSB3"));
        Fixture::WriteFile(dev.path() + QStringLiteral("/ttyUSB3"), "");
        frm_ayarlar->FillPortList();
        QCOMPARE(list->Text(), QStringLiteral("ttyUSB3"));
        // Another name that is no entry. Index 2 is COM3, as the list starts with COM1, and the
        // user's choice replaces the kept name.
        frm_ayarlar->SetUsbPortName(QStringLiteral("../../etc/passwd"));
        list->setCurrentIndex(2);                                   // the user chooses COM3
        QCOMPARE(frm_ayarlar->UsbPortName(), QStringLiteral("COM3"));
        // Back to the shared folder, with the list filled again, because the following tests use
        // the same combo box.
        SerialPorts::SetDeviceFolder(folder);
        frm_ayarlar->FillPortList();
    }

    // The marker files mirror their boxes as of the last ApplyGeneralOptions; one that
    // cannot be written changes nothing else.
    void markerFiles()
    {
        // ProgramDir decides where the marker files go, so it is kept here and put back at the
        // end.
        const QString kept = ProgramDir;
        const QString dir = Fixture::NewProgramDir();
        const QString notes = dir + QStringLiteral("chk_zil_bildirimi.kapali");
        const QString board = dir + QStringLiteral("chk_bilgi_ekrani.acik");
        const bool volumeReset = frm_ayarlar->chk_ses_sifirla->isChecked();
        {
            const QSignalBlocker block(frm_ayarlar->chk_ses_sifirla);
            frm_ayarlar->chk_ses_sifirla->setChecked(true);   // the board's box sets no volume now
        }
        frm_ayarlar->chk_zil_bildirimi->setChecked(true);
        QVERIFY(QFileInfo(notes).isFile());
        // The file is empty: its presence alone carries the state of the box.
        QCOMPARE(QFileInfo(notes).size(), 0);
        frm_ayarlar->chk_bilgi_ekrani->setChecked(true);
        QVERIFY(!QFileInfo::exists(board));                   // until the next ApplyGeneralOptions
        // Toggled and not set to a fixed value, because setChecked with the present value emits
        // nothing and the options would not be applied.
        frm_ayarlar->chk_devre_disi->setChecked(!frm_ayarlar->chk_devre_disi->isChecked());
        QVERIFY(QFileInfo(board).isFile());
        QCOMPARE(BeepWhenBellOff, frm_ayarlar->chk_devre_disi->isChecked());
        frm_ayarlar->chk_zil_bildirimi->setChecked(false);
        QVERIFY(!QFileInfo::exists(notes));

        QDir().mkpath(notes);   // a folder in the marker's place
        frm_ayarlar->chk_zil_bildirimi->setChecked(true);
        // Ticking this box stops z_Timer1. Since it is handled after the marker, a stopped timer
        // shows that the failed write did not end the run early.
        frm_ayarlar->chk_Zgorev_devre_disi->setChecked(true);
        QVERIFY(!frm_ayarlar->z_Timer1->Enabled());   // the options after the marker still apply
        frm_ayarlar->chk_Zgorev_devre_disi->setChecked(false);
        QVERIFY(frm_ayarlar->z_Timer1->Enabled());
        frm_ayarlar->chk_zil_bildirimi->setChecked(false);
        frm_ayarlar->chk_bilgi_ekrani->setChecked(false);
        {
            // Blocked again, because unticking this box with its handler running would set the
            // system volume.
            const QSignalBlocker block(frm_ayarlar->chk_ses_sifirla);
            frm_ayarlar->chk_ses_sifirla->setChecked(volumeReset);
        }
        ProgramDir = kept;
    }

    // Unticking the volume reset, or clicking the board's box while it is unticked, sets
    // the system volume to 30000; ticking it sets nothing.
    // While tasks are off their box blinks between 12 pt and 13 pt bold: its caption is
    // never cut, nor does it run under the output boxes beside it.
    void blinkingTasksOffCaptionFits()
    {
        CheckBox* box = frm_ayarlar->chk_Zgorev_devre_disi;
        box->setChecked(true);
        // Two refreshes cover both phases of the blinking, whichever font size the box starts
        // with.
        for (int phase = 0; phase < 2; ++phase) {
            frm_ana->RefreshClockAndStatus();
            // sizeHint is the room the caption needs in its present font; it has to fit the fixed
            // size of the box in both directions.
            QVERIFY2(box->sizeHint().width() <= box->width() && box->sizeHint().height() <= box->height(),
                     qPrintable(QStringLiteral("%1 pt").arg(box->font().pointSize())));
            // geometry() counts from the parent widget, so this comparison holds as long as these
            // widgets share one parent.
            for (QWidget* other : std::initializer_list<QWidget*>{frm_ayarlar->chk_LPT1, frm_ayarlar->chk_Com1,
                                                                 frm_ayarlar->chk_devre_disi, frm_ayarlar->cbx_usb_port})
                QVERIFY(!box->geometry().intersects(other->geometry()));
            // rect() uses the group box's own coordinates, the same ones in which its child's
            // geometry is given.
            QVERIFY(frm_ayarlar->grp_gelismis->rect().contains(frm_ayarlar->lbl_usb_not->geometry()));
        }
        box->setChecked(false);
    }

    // Works by contrast: the volume is first put to 12000, so a 30000 read afterwards must have
    // been set by the handler under test, and an unchanged 12000 shows that nothing was set.
    void volumeReset()
    {
        if (!SoundServer::Runs())
            QSKIP("needs the test PulseAudio server (scripts/pulse.sh start)");
        // The flag would keep the handlers from touching the volume, so it is lifted for this test
        // and put back at the end.
        const bool blocked = VolumeChangesBlocked;
        VolumeChangesBlocked = false;
        CheckBox* reset = frm_ayarlar->chk_ses_sifirla;
        {
            // Brings the box to unticked silently, so that the next setChecked(true) is a real
            // change and runs the handler.
            const QSignalBlocker block(reset);
            reset->setChecked(false);
        }
        SoundServer::SetSinkVolume(12000);
        reset->setChecked(true);
        QCOMPARE(SoundServer::SinkVolumes().value(0), 12000);
        reset->setChecked(false);
        QCOMPARE(SoundServer::SinkVolumes().value(0), 30000);
        SoundServer::SetSinkVolume(12000);
        // The first toggle is the one measured, with the reset box unticked; the second, below,
        // gives the box its old state back.
        frm_ayarlar->chk_bilgi_ekrani->setChecked(!frm_ayarlar->chk_bilgi_ekrani->isChecked());
        QCOMPARE(SoundServer::SinkVolumes().value(0), 30000);
        frm_ayarlar->chk_bilgi_ekrani->setChecked(!frm_ayarlar->chk_bilgi_ekrani->isChecked());
        VolumeChangesBlocked = blocked;
    }

    // After the main window's first activation, switching music in breaks on during a
    // break releases the hold and lets music start; before it, the music is left alone.
    void musicInBreaksDuringABreak()
    {
        // The two lessons leave a break from 09:40 to 09:50, and 09:45 lies in the middle of it.
        Fixture::SetTodayRows({QStringLiteral("09:00-09:40"), QStringLiteral("09:50-10:30")});
        Fixture::SetTimeOfDay(QStringLiteral("09:45:00"));
        CheckBox* music = frm_ayarlar->chk_TeMuzikCal;
        const int tag = music->Tag;
        {
            const QSignalBlocker block(music);
            music->setChecked(false);
        }
        frm_muzik_list->MuzikDurdur->setChecked(true);
        frm_ana->MuzikGecikmesi->Tag = 0;
        // With Tag at 0, the state before the first activation, ticking the box must leave both
        // the hold and the delay timer's Tag as they are.
        music->Tag = 0;
        music->setChecked(true);
        QVERIFY(frm_muzik_list->MuzikDurdur->isChecked());
        QCOMPARE(frm_ana->MuzikGecikmesi->Tag, 0);
        // Unticked first, since a box that is already ticked would emit nothing when ticked again.
        music->setChecked(false);
        // The same tick with a Tag of 100 now releases the hold and sets the delay timer's Tag to
        // 1.
        music->Tag = 100;
        music->setChecked(true);
        QVERIFY(!frm_muzik_list->MuzikDurdur->isChecked());
        QCOMPARE(frm_ana->MuzikGecikmesi->Tag, 1);

        // Switched off while music plays in the break: the music pauses.
        QSignalSpy pause(frm_muzik_list->Sp2, &QPushButton::clicked);
        frm_muzik_list->MLP1->FileName = Fixture::WriteFile(ProgramDir + QStringLiteral("muzik.mp3"), "m");
        frm_muzik_list->MLP1->Open();
        frm_muzik_list->MLP1->Play();
        music->setChecked(false);
        QCOMPARE(pause.count(), 1);
        // Closed so that the next untick finds no music playing; the count of pause clicks then
        // has to stay at 1.
        frm_muzik_list->MLP1->Close();
        music->setChecked(true);
        music->setChecked(false);   // nothing plays: nothing to pause
        QCOMPARE(pause.count(), 1);

        // In a lesson nothing is released.
        Fixture::SetTimeOfDay(QStringLiteral("09:20:00"));
        // The hold and the Tag are set up afresh, because the break part above has already
        // released them. 09:20 lies inside the first lesson, 09:00 to 09:40.
        frm_muzik_list->MuzikDurdur->setChecked(true);
        frm_ana->MuzikGecikmesi->Tag = 0;
        music->setChecked(true);
        QVERIFY(frm_muzik_list->MuzikDurdur->isChecked());
        QCOMPARE(frm_ana->MuzikGecikmesi->Tag, 0);
        music->Tag = tag;
    }
};
REGISTER_TEST(TestGeneralOptions)
#include "test_general_options.moc"
