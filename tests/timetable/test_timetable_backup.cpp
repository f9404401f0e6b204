// Timetable backup files: the bytes written, save and load back, the older layout, the
// question, the ticks around a load, and files too short to be read.
#include "foundation/ProgramState.h"
#include "foundation/TextFile.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/MediaPlayer.h"
#include "scheduler/AnaPencere.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/RealBoxes.h"
#include "support/TestMain.h"
#include "timetable/Timetable.h"
#include "timetable/TimetableBackup.h"
#include "timetable/UZtablosu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {
StringGrid* Grid()
{
    return frm_ztablo->ZamanTablosu;
}


// The 200 lines of an older backup: header texts in row 0 and column 0, lesson times (and
// blanks on Sunday) elsewhere.
QStringList OldLayoutCells()
{
    QStringList lines;
    for (int k = 0; k < 200; ++k) {
        const int r = k / 25, c = k % 25;
        if (r == 0 || c == 0)
            lines << (r == 0 ? QStringLiteral("  %1.Ders").arg(c) : QStringLiteral("Gün %1").arg(r));
        else
            lines << (r == 7 ? QString() : QStringLiteral("%1:%2-%1:50").arg(c % 24, 2, 10, QLatin1Char('0')).arg(r, 2, 10, QLatin1Char('0')));
    }
    return lines;
}

// Writes the 7 by 41 lesson cells and leaves row 0 and column 0 alone, so headers need
// InitTimetableHeaders. An empty text clears the week.
void FillGrid(const QString& text)
{
    for (int d = 1; d <= 7; ++d)
        for (int c = 1; c <= 41; ++c)
            Grid()->setCell(c, d, text);
}


} // namespace

// Drives the real timetable window through its save button (BitBtn1) and load button (BitBtn2).
// Fixture::Answers supplies what the dialogs return, and Dialogs::History lists the boxes shown.
// All tests share one grid and one pair of timers, so init and cleanup both put them back.
class TestTimetableBackup : public QObject {
    Q_OBJECT
    QString folder;

private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
        // Worked out once, from the ProgramDir of this moment. A test that moves to another
        // program directory has to build its own path.
        folder = ProgramDir + QStringLiteral("ZTablosu/");
    }
    void init()
    {
        // Headers are rewritten as well as lessons, because loading an older backup replaces the
        // header texts of columns 0 to 24.
        InitTimetableHeaders();
        FillGrid(QString());
        // Drops the file name and the No answer of the test before. With no file set, a file
        // dialog counts as cancelled, which cancelledDialogs depends on.
        Fixture::Answers() = {};
        // Both timers start enabled, so a test can tell a load that puts them back from one that
        // leaves them stopped.
        frm_ana->Timer1->setEnabled(true);
        frm_ana->Timer2->setEnabled(true);
        Dialogs::ClearHistory();
    }
    void cleanup()
    {
        // Stopped between tests, so that no bell or status tick falls into the next test's
        // preparation.
        frm_ana->Timer1->setEnabled(false);
        frm_ana->Timer2->setEnabled(false);
        InitTimetableHeaders();
        FillGrid(QString());
    }

    // Fixes the byte layout: one line per day, each of the 41 cells followed by the byte A7, then
    // CR LF. An empty day is therefore 41 separators, not an empty line.
    void savedBytes()
    {
        Grid()->setCell(1, 1, QStringLiteral("08:30-09:10"));
        Grid()->setCell(2, 1, QStringLiteral("09:20-10:00"));
        Grid()->setCell(41, 7, QStringLiteral("22:00-22:40"));
        Fixture::Answers().file = folder + QStringLiteral("hafta");   // the dialog adds ".Ztb"
        frm_ztablo->BitBtn1->click();
        // Two lessons with their separators and 39 empty cells make the 41 of day 1. The literal
        // is split after \xA7 because a hex escape would otherwise take in the digits of "09" that
        // follow.
        QByteArray expected = "08:30-09:10\xA7" "09:20-10:00\xA7" + QByteArray(39, '\xA7') + "\r\n";
        for (int d = 2; d <= 6; ++d)
            expected += QByteArray(41, '\xA7') + "\r\n";
        // Forty separators stand for empty columns 1 to 40, which puts the text in column 41 with
        // its own separator behind it.
        expected += QByteArray(40, '\xA7') + "22:00-22:40\xA7\r\n";
        QCOMPARE(Fixture::ReadFile(folder + QStringLiteral("hafta.Ztb")), expected);
        QCOMPARE(frm_ztablo->Zlist->Count(), 7);
        QVERIFY(Dialogs::History().isEmpty());   // an existing file is replaced without asking
    }

    // The save dialog itself, a name typed over an existing backup and Enter: the file is
    // replaced and no question comes.
    void realSaveDialogReplacesWithoutAsking()
    {
        // The old content differs from anything the grid would write, so the check of the first
        // bytes at the end proves the replacement.
        const QString existing = Fixture::WriteFile(folder + QStringLiteral("hafta.Ztb"), "eski");
        Grid()->setCell(1, 1, QStringLiteral("08:30-09:10"));
        RealBoxes real;
        real.ShowFileDialogs([](QFileDialog* dialog) { RealBoxes::TypeFileName(dialog, QStringLiteral("hafta.Ztb")); });
        frm_ztablo->BitBtn1->click();
        QCOMPARE(real.fileDialogs, 1);
        // Any message box that came up would have left its text here; the texts are joined so that
        // a failure prints them.
        QVERIFY2(real.texts.isEmpty(), qPrintable(real.texts.join(QLatin1Char('\n'))));
        QVERIFY(Fixture::ReadFile(existing).startsWith("08:30-09:10\xA7"));
    }

    void saveClearLoad()
    {
        // The column step equals the day, so each day has its own pattern: day 1 fills every
        // column, day 2 the odd ones, day 7 columns 1, 8, 15 and so on to 36. Column 8 of day 7
        // gets "08:49-08:55". Cells swapped between days or columns would show in the comparison.
        for (int d = 1; d <= 7; ++d)
            for (int c = 1; c <= 41; c += d)
                Grid()->setCell(c, d, QStringLiteral("%1:%2-%1:55").arg(c % 24, 2, 10, QLatin1Char('0')).arg(d * 7, 2, 10, QLatin1Char('0')));
        // In this layout a cell's text comes back as it was, even when it is no lesson time. The
        // older layout is stricter: a word in a lesson cell gets the whole file refused.
        Grid()->setCell(3, 3, QStringLiteral("not a time"));
        const QStringList before = Fixture::TimetableCells();
        Fixture::Answers().file = folder + QStringLiteral("dolu.Ztb");
        frm_ztablo->BitBtn1->click();
        // Emptied first, so that whatever the comparison finds must have come from the file. The
        // load dialog returns the same file name as the save dialog did.
        FillGrid(QString());
        frm_ztablo->BitBtn2->click();
        QCOMPARE(Fixture::TimetableCells(), before);
        const QString question = QStringLiteral(
                "Bu zaman tablosunu yüklemek istediğinizden emin misiniz. Yükleme işlemini "
                "yapmadan önce aktif Zaman Tablosunu saklamanız önerilir. Zaman Tablosunu "
                "sakladıysanız bu uyarıyı dikkate almayın.");
        // The list must hold exactly this one box: saving showed none, and a successful load
        // reports nothing after its question.
        QCOMPARE(Fixture::BoxesShown(),
                 QStringList{Fixture::BoxOf(QStringLiteral(" Dikkat..."), question, Dialogs::YesNo, Dialogs::Warning)});
        QVERIFY(frm_ana->Timer1->Enabled() && frm_ana->Timer2->Enabled());
    }

    // The check mark has no place in the ANSI code page, so the file is written as UTF-8 with the
    // byte order mark EF BB BF in front. Loading must then read it back as UTF-8, not as ANSI.
    void textOutsideTheCodePageKeepsItsLetters()
    {
        Grid()->setCell(5, 2, QStringLiteral("ders ✓"));
        Fixture::Answers().file = folder + QStringLiteral("utf.Ztb");
        frm_ztablo->BitBtn1->click();
        QVERIFY(Fixture::ReadFile(Fixture::Answers().file).startsWith("\xEF\xBB\xBF"));
        FillGrid(QString());
        frm_ztablo->BitBtn2->click();
        QCOMPARE(Grid()->Cell(5, 2), QStringLiteral("ders ✓"));
    }

    void olderLayout()
    {
        Fixture::Answers().file =
            Fixture::WriteFile(folder + QStringLiteral("eski.Ztb"), EncodeTextFile(OldLayoutCells(), TextEncoding::Ansi));
        // A marker in every lesson cell, to show which cells the load leaves alone.
        FillGrid(QStringLiteral("kalan"));
        frm_ztablo->BitBtn2->click();
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 42; ++c) {
                // The older file has 25 columns, so columns 0 to 24 come from it, headers
                // included, and columns 25 to 41 keep their header and "kalan". A blank line in
                // the file still overwrites: day 7 loses its marker in columns 1 to 24.
                const QString expected = c < 25 ? OldLayoutCells().at(r * 25 + c)
                                                : r == 0 ? TimetableHeaderText(c, 0) : QStringLiteral("kalan");
                QVERIFY2(Grid()->Cell(c, r) == expected, qPrintable(QStringLiteral("%1,%2").arg(c).arg(r)));
            }
    }

    void answeredNo()
    {
        Grid()->setCell(1, 1, QStringLiteral("08:30-09:10"));
        Fixture::Answers().file = folder + QStringLiteral("bos.Ztb");
        frm_ztablo->BitBtn1->click();
        // The grid now differs from the file just saved (10:00 against 08:30), so a load carried
        // out in spite of the No would be seen.
        Grid()->setCell(1, 1, QStringLiteral("10:00-10:40"));
        // One timer off and one on: after the No each must be as it was found, rather than both
        // being switched on.
        frm_ana->Timer1->setEnabled(false);
        const QStringList before = Fixture::TimetableCells();
        Fixture::Answers().yesNo = Dialogs::AnswerNo;
        frm_ztablo->BitBtn2->click();
        QCOMPARE(Fixture::TimetableCells(), before);
        QVERIFY(!frm_ana->Timer1->Enabled());
        QVERIFY(frm_ana->Timer2->Enabled());
    }

    // The load goes through here, unlike in answeredNo, and must still not switch on a bell timer
    // that the user had turned off with btn_zili_kapat.
    void bellsOffStayOff()
    {
        Grid()->setCell(4, 2, QStringLiteral("08:30-09:10"));
        Fixture::Answers().file = folder + QStringLiteral("kapali.Ztb");
        frm_ztablo->BitBtn1->click();
        FillGrid(QString());
        frm_ana->btn_zili_kapat->click();
        QVERIFY(!frm_ana->Timer1->Enabled());
        frm_ztablo->BitBtn2->click();
        QCOMPARE(Grid()->Cell(4, 2), QStringLiteral("08:30-09:10"));
        QVERIFY(!frm_ana->Timer1->Enabled());
        QVERIFY(frm_ana->Timer2->Enabled());
        QVERIFY(!frm_ana->TB6->Down());
    }

    // "asked": the file reads as lines, so the question comes before the refusal; data and
    // endless lists are refused as they are read, before it.
    void incompleteFileRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("asked");
        // One valid line for an empty day. Seven of them would make a complete backup, so each row
        // built from it breaks one thing.
        const QByteArray day = QByteArray(41, '\xA7') + "\r\n";
        QTest::newRow("six day lines") << day.repeated(6) << true;
        QTest::newRow("a line of 40 cells") << day.repeated(3) + QByteArray(40, '\xA7') + "\r\n" + day.repeated(3) << true;
        // No separator occurs in it, so it is taken for the older layout, which needs 200 lines.
        QTest::newRow("older layout of 150 lines") << QByteArray("x\r\n").repeated(150) << true;
        QTest::newRow("empty file") << QByteArray() << true;
        // The number of lines is right here; it is the content of the lesson cells that gets the
        // file refused.
        QTest::newRow("200 lines of x") << QByteArray("x\r\n").repeated(200) << true;
        QStringList oneBad = OldLayoutCells();
        // Row 3, column 4, which is a lesson cell. One bad cell is enough to refuse the other 199
        // lines with it.
        oneBad[3 * 25 + 4] = QStringLiteral("Matematik");
        QTest::newRow("older layout with a word for a lesson")
            << EncodeTextFile(oneBad, TextEncoding::Ansi) << true;
        QStringList longHeader = OldLayoutCells();
        longHeader[0] = QString(300, QLatin1Char('x'));
        QTest::newRow("older layout with a page for a header")
            << EncodeTextFile(longHeader, TextEncoding::Ansi) << true;
        QByteArray noise(64 * 1024, '\0');
        // The fixed seed gives the same 65536 bytes on every run, so a failure can be repeated.
        QRandomGenerator random(26);
        for (char& b : noise)
            b = char(random.bounded(256));
        noise.replace('\xA7', 'a');   // no separator: it would read as the older layout
        QTest::newRow("random bytes") << noise << false;
        // Nearly 4.2 million lines in just under 8 MiB. This row is the reason for the time limit
        // in the test.
        QTest::newRow("millions of lines") << QByteArray("a\n").repeated(4 * 1024 * 1024 - 1) << false;
    }
    void incompleteFileRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, asked);
        // Every lesson cell is filled, so a load that wrote some cells before it gave up would be
        // noticed.
        FillGrid(QStringLiteral("08:00-08:40"));
        const QStringList before = Fixture::TimetableCells();
        Fixture::Answers().file = Fixture::WriteFile(folder + QStringLiteral("kisa.Ztb"), bytes);
        frm_ana->Timer1->setEnabled(false);
        QElapsedTimer took;
        took.start();
        frm_ztablo->BitBtn2->click();
        QVERIFY2(took.elapsed() < 5000, qPrintable(QString::number(took.elapsed())));
        QCOMPARE(Fixture::TimetableCells(), before);
        // Two boxes are the question and the refusal; one is the refusal alone, for a file turned
        // down while it was being read.
        QCOMPARE(Dialogs::History().size(), asked ? 2 : 1);
        QCOMPARE(Dialogs::History().last().text,
                 QStringLiteral("Seçilen dosya eksik veya bozuk olduğu için yüklenemedi. Zaman tablosu değiştirilmedi."));
        QVERIFY(!frm_ana->Timer1->Enabled());
        QVERIFY(frm_ana->Timer2->Enabled());
    }

    // The refused file's box, the real one, stands across the exit bell's second: the bell
    // tick and the status tick run on, and the bell rings while the box waits for its OK.
    void refusedBoxLeavesTheBellsRinging()
    {
        const QString bell = Fixture::WriteFile(ProgramDir + QStringLiteral("Muzik/cikis.wav"), "RIFF");
        frm_melodiler->txt_cikis_zili->setText(bell);
        frm_melodiler->SE300->setValue(3);
        // Closed beforehand, so that a melody still playing from earlier cannot pass for the exit
        // bell.
        frm_melodiler->MP1->Close();
        Grid()->setCell(1, 1, QStringLiteral("08:00-08:40"));
        Fixture::SetTodayRows({QStringLiteral("08:00-08:40")});
        // The lesson ends at 08:40, and the clock starts 200 ms into that second.
        Fixture::SetNow(QStringLiteral("2026-12-28 08:40:00.200"));
        frm_ana->Timer1->setEnabled(false);
        // With 1500 ms until the first bell tick, the driver, which runs every 20 ms, has time to
        // answer the question and bring up the refusal box first.
        frm_ana->Timer1->setInterval(1500);
        frm_ana->Timer1->setEnabled(true);
        int ticksAtTheBox = -1;
        // One day line out of seven: readable as lines, so the question comes first and the
        // refusal follows the Yes.
        Fixture::Answers().file = Fixture::WriteFile(folder + QStringLiteral("bozuk.Ztb"), QByteArray(41, '\xA7') + "\r\n");

        // Without a script the boxes are real QMessageBox windows with their own event loop. The
        // previous script is kept and put back at the end.
        const auto script = Dialogs::SetScript(nullptr);
        const QString refusedText =
            QStringLiteral("Seçilen dosya eksik veya bozuk olduğu için yüklenemedi. Zaman tablosu değiştirilmedi.");
        bool rangUnderTheBox = false, boxSeen = false;
        // Counts from the first sight of the refusal box. After 8 seconds the box gets its OK even
        // if no bell rang, so a failing run ends in the checks below instead of hanging.
        QElapsedTimer standing;
        // The load click does not return while a box stands, so the answers have to come from a
        // timer that runs inside the box's event loop.
        QTimer driver;
        // The clock follows the real time while the boxes stand.
        qint64 lastMs = 0;
        QElapsedTimer real;
        real.start();
        QObject::connect(&driver, &QTimer::timeout, [&] {
            // Adds just the time since the last call: calls at 20 and 41 ms advance the clock by
            // 20 and then 21 ms.
            Clock::Advance(real.elapsed() - lastMs);
            lastMs = real.elapsed();
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The question is the box with a Yes button. The refusal that follows offers OK, and
            // everything below concerns that one.
            if (box->standardButtons() & QMessageBox::Yes) {
                box->button(QMessageBox::Yes)->click();
                return;
            }
            if (!boxSeen) {
                boxSeen = true;
                ticksAtTheBox = frm_ana->TickCount();
                standing.start();
            }
            QCOMPARE(box->text(), refusedText);
            // The file name is compared too, so that another melody in the same player does not
            // count as the exit bell.
            if (frm_melodiler->MP1->Playing() && frm_melodiler->MP1->FileName == bell)
                rangUnderTheBox = true;
            // The bell and two status ticks under the box before its OK.
            if ((rangUnderTheBox && frm_ana->TickCount() >= ticksAtTheBox + 2) || standing.elapsed() > 8000)
                box->button(QMessageBox::Ok)->click();
        });
        driver.start(20);
        frm_ztablo->BitBtn2->click();
        driver.stop();
        Dialogs::SetScript(script);
        QVERIFY(boxSeen);
        QVERIFY2(rangUnderTheBox, "the exit bell did not ring while the box stood");
        QVERIFY2(frm_ana->TickCount() >= ticksAtTheBox + 2, "the status tick stood while the box stood");
        QCOMPARE(Grid()->Cell(1, 1), QStringLiteral("08:00-08:40"));
        QVERIFY(frm_ana->Timer1->Enabled() && frm_ana->Timer2->Enabled());
        frm_melodiler->MP1->Close();
    }

    void cancelledDialogs()
    {
        FillGrid(QStringLiteral("08:00-08:40"));
        const QStringList before = Fixture::TimetableCells();
        // Counted before and after, since a cancelled save must not leave a file behind either.
        const int files = QDir(folder).entryList(QDir::Files).size();
        frm_ztablo->BitBtn1->click();
        frm_ztablo->BitBtn2->click();
        QCOMPARE(Fixture::TimetableCells(), before);
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), files);
        QVERIFY(Dialogs::History().isEmpty());
    }

    void backupFolderFoundWhateverItsCase()
    {
        const QString root = Fixture::NewProgramDir();
        QDir(root).rmdir(QStringLiteral("ZTablosu"));
        QDir(root).mkdir(QStringLiteral("ztablosu"));
        // The dialog is cancelled, yet the click alone has to find the folder, or create it,
        // before the dialog opens.
        frm_ztablo->BitBtn1->click();
        // The filter ignores case, so a second folder "ZTablosu" made beside "ztablosu" on a
        // case-sensitive file system would appear in the list and fail the comparison.
        QCOMPARE(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).filter("tablosu", Qt::CaseInsensitive),
                 QStringList{"ztablosu"});
        // Missing altogether: made afresh.
        QDir(root).rmdir(QStringLiteral("ztablosu"));
        frm_ztablo->BitBtn2->click();
        QVERIFY(QDir(root + QStringLiteral("ZTablosu")).exists());
    }
};
REGISTER_TEST(TestTimetableBackup)
#include "test_timetable_backup.moc"
