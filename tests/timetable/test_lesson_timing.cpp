// The running lesson and break of today, and the displays they write.
#include "foundation/ProgramState.h"
#include "foundation/UHata_Test.h"
#include "platform/Errors.h"
#include "scheduler/AnaPencere.h"
#include "scheduler/ubilgiEkrani.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"
#include "timetable/LessonTiming.h"

#include <QTest>

namespace {
// Pins down how DersNoGöster and ShowBreakNumber turn today's rows and the clock into a lesson or
// break number, and what they write on the main and information windows. Each case sets the rows
// and the time, calls one or both routines, then compares the return value, CurrentLessonNo and
// the label texts. Before each case the displays are overwritten with this marker and three panels
// are hidden, so a text that still equals it proves the routine wrote nothing there. The rows, the
// clock and both windows are shared state that outlives a single case.
const QString Sentinel = QStringLiteral("-");

using Fixture::SetTodayRows;
using Fixture::SetTimeOfDay;

// Lessons in slots 1, 2 and 4, slot 3 empty.
void ThreeLessons()
{
    // Leaves two breaks, 09:10 to 09:20 and 10:00 to 10:10; the second spans the empty slot, so
    // numbering by slot and numbering by filled row give different answers.
    SetTodayRows({"08:30-09:10", "09:20-10:00", "", "10:10-10:50"});
}

// Undoes what an earlier case displayed. The panels are hidden as well as marked, because a lesson
// or a break must show them itself and not find them already shown.
void MarkDisplays()
{
    frm_ana->lbl_kalan_sure->setText(Sentinel);
    frm_ana->lbl_saat->setText(Sentinel);
    for (Panel* p : {frm_bilgi_ekrani->pnl_ders_no, frm_bilgi_ekrani->pnl_kalan_sure,
                     frm_bilgi_ekrani->pnl_gecen_sure, frm_bilgi_ekrani->pnl_saat})
        p->setText(Sentinel);
    frm_bilgi_ekrani->pnl_kalan_sure->setVisible(false);
    frm_bilgi_ekrani->pnl_gecen_sure->setVisible(false);
    frm_bilgi_ekrani->Panel4->setVisible(false);
}

// isHidden() tests the panel's own flag, while isVisible() would also be false whenever the window
// around it is not on screen.
bool PanelsShown()
{
    return !frm_bilgi_ekrani->pnl_kalan_sure->isHidden() && !frm_bilgi_ekrani->pnl_gecen_sure->isHidden()
        && !frm_bilgi_ekrani->Panel4->isHidden();
}

} // namespace

class TestLessonTiming : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fixture::EnsureWindows(); }
    // Qt Test calls this before each data row too, not just once per test function.
    void init() { MarkDisplays(); }

    // Expected returns: the lesson number while one runs, -2 when no lesson has started yet or
    // there are none, otherwise -1; for breaks the number, or 0. A lesson runs from its start up
    // to one second past its end minute's beginning, a break from that end up to the next start.
    void numbers_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("brk");
        const QStringList three = {"08:30-09:10", "09:20-10:00", "", "10:10-10:50"};
        QTest::newRow("before the first") << three << "08:00:00.000" << -2 << 0;
        QTest::newRow("last ms before the first") << three << "08:29:59.999" << -2 << 0;
        QTest::newRow("first starts") << three << "08:30:00.000" << 1 << 0;
        QTest::newRow("inside the first") << three << "08:45:00.000" << 1 << 0;
        // The overlap: lesson 1 lasts until 09:10:00.999 and break 1 begins at 09:10:00.000, so
        // both numbers are 1 for one second.
        QTest::newRow("end minute, lesson and break") << three << "09:10:00.500" << 1 << 1;
        QTest::newRow("last ms of the first") << three << "09:10:00.999" << 1 << 1;
        QTest::newRow("one second into the end") << three << "09:10:01.000" << -1 << 1;
        QTest::newRow("break 1") << three << "09:15:00.000" << -1 << 1;
        QTest::newRow("last ms of break 1") << three << "09:19:59.999" << -1 << 1;
        QTest::newRow("second starts") << three << "09:20:00.000" << 2 << 0;
        QTest::newRow("break 2 across the empty slot") << three << "10:05:00.000" << -1 << 2;
        // Lessons are numbered by filled rows: with slot 3 empty, slot 4 counts as the third.
        QTest::newRow("slot 4 is lesson 3") << three << "10:20:00.000" << 3 << 0;
        // No lesson follows, so there is no break to number.
        QTest::newRow("after the last") << three << "11:00:00.000" << -1 << 0;
        QTest::newRow("midnight") << three << "00:00:00.000" << -2 << 0;
        QTest::newRow("end of day") << three << "23:59:59.999" << -1 << 0;
        QTest::newRow("no lessons") << QStringList() << "09:00:00.000" << -2 << 0;
        QTest::newRow("one lesson, inside") << QStringList({"08:30-09:10"}) << "08:40:00.000" << 1 << 0;
        QTest::newRow("one lesson, after") << QStringList({"08:30-09:10"}) << "09:15:00.000" << -1 << 0;
        // Out of time order: a lesson already passed counts, so the day is not "before".
        QTest::newRow("out of order") << QStringList({"10:00-10:40", "08:00-08:40"}) << "09:00:00.000" << -1 << 0;
    }
    void numbers()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, time);
        QFETCH(int, lesson);
        QFETCH(int, brk);
        SetTodayRows(rows);
        SetTimeOfDay(time);
        QCOMPARE(DersNoGöster(), lesson);
        QCOMPARE(CurrentLessonNo, lesson);
        QCOMPARE(ShowBreakNumber(), brk);
    }

    void nothingWrittenOutsideLessonsAndBreaks()
    {
        ThreeLessons();
        // One time gives -2 and the other -1. The markers need no renewal between the two passes,
        // since a pass that wrote anything has already failed.
        for (const char* t : {"08:00:00", "11:00:00"}) {
            SetTimeOfDay(QString::fromLatin1(t));
            DersNoGöster();
            ShowBreakNumber();
            QCOMPARE(frm_ana->lbl_kalan_sure->text(), Sentinel);
            QCOMPARE(frm_ana->lbl_saat->text(), Sentinel);
            QCOMPARE(frm_bilgi_ekrani->pnl_ders_no->text(), Sentinel);
            QCOMPARE(frm_bilgi_ekrani->pnl_saat->text(), Sentinel);
            QVERIFY(frm_bilgi_ekrani->Panel4->isHidden());
        }
    }

    void lessonDisplays()
    {
        ThreeLessons();
        SetTimeOfDay(QStringLiteral("08:45:00.000"));
        QCOMPARE(DersNoGöster(), 1);
        // The extra second comes from the lesson lasting through 09:10:00, so 08:45:00 leaves
        // 25:01 and not 25:00. Elapsed time has no such addition: 08:30 to 08:45 is 15:00.
        QCOMPARE(frm_ana->lbl_kalan_sure->text(), QStringLiteral("1. Ders Kalan Süre 00:25:01"));
        QCOMPARE(frm_ana->lbl_saat->text(), Sentinel); // the lesson leaves the clock label alone
        QCOMPARE(frm_bilgi_ekrani->pnl_ders_no->text(), QStringLiteral("1. Ders"));
        QCOMPARE(frm_bilgi_ekrani->pnl_kalan_sure->text(), QStringLiteral("Kalan Süre: 25:01"));
        QCOMPARE(frm_bilgi_ekrani->pnl_gecen_sure->text(), QStringLiteral("Geçen Süre: 15:00"));
        QCOMPARE(frm_bilgi_ekrani->pnl_saat->text(), QStringLiteral("Saat: 08:45:00"));
        QVERIFY(PanelsShown());

        // A time with milliseconds checks the whole seconds shown: 10 minutes 30.750 seconds since
        // 10:10 appear as 10:30, not 10:31.
        SetTimeOfDay(QStringLiteral("10:20:30.750"));
        QCOMPARE(DersNoGöster(), 3);
        QCOMPARE(frm_ana->lbl_kalan_sure->text(), QStringLiteral("3. Ders Kalan Süre 00:29:30"));
        QCOMPARE(frm_bilgi_ekrani->pnl_ders_no->text(), QStringLiteral("3. Ders"));
        QCOMPARE(frm_bilgi_ekrani->pnl_gecen_sure->text(), QStringLiteral("Geçen Süre: 10:30"));
    }

    void breakDisplays()
    {
        ThreeLessons();
        SetTimeOfDay(QStringLiteral("09:15:00.000"));
        QCOMPARE(ShowBreakNumber(), 1);
        QCOMPARE(frm_ana->lbl_kalan_sure->text(), QStringLiteral("1. Teneffüs Kalan Süre 00:05:00"));
        // Unlike a lesson, a break also writes the clock label. Its remaining time runs to
        // 09:20:00 exactly, without the extra second of a lesson.
        QCOMPARE(frm_ana->lbl_saat->text(), QStringLiteral("Saat  09:15:00"));
        QCOMPARE(frm_bilgi_ekrani->pnl_ders_no->text(), QStringLiteral("1.Teneffüs"));
        QCOMPARE(frm_bilgi_ekrani->pnl_kalan_sure->text(), QStringLiteral("Kalan Süre: 05:00"));
        QCOMPARE(frm_bilgi_ekrani->pnl_gecen_sure->text(), QStringLiteral("Geçen Süre: 05:00"));
        QCOMPARE(frm_bilgi_ekrani->pnl_saat->text(), QStringLiteral("Saat: 09:15:00"));
        QVERIFY(PanelsShown());
    }

    // In the end minute both run; the routine called last owns the remaining-time label.
    void endMinuteLastCallerWins()
    {
        ThreeLessons();
        // Half a second into the overlap: the break has 9 minutes 59.5 seconds left, shown as
        // 00:09:59, and the lesson less than a second, shown as 00:00:00.
        SetTimeOfDay(QStringLiteral("09:10:00.500"));
        DersNoGöster();
        ShowBreakNumber();
        QCOMPARE(frm_ana->lbl_kalan_sure->text(), QStringLiteral("1. Teneffüs Kalan Süre 00:09:59"));
        DersNoGöster();
        QCOMPARE(frm_ana->lbl_kalan_sure->text(), QStringLiteral("1. Ders Kalan Süre 00:00:00"));
    }

    void longLessonPanelsShowMinutesAndSeconds()
    {
        SetTodayRows({"08:00-09:30"});
        SetTimeOfDay(QStringLiteral("08:10:00.000"));
        QCOMPARE(DersNoGöster(), 1);
        QCOMPARE(frm_ana->lbl_kalan_sure->text(), QStringLiteral("1. Ders Kalan Süre 01:20:01"));
        // The panel has no hour field: of the 01:20:01 on the main window it shows only 20:01.
        QCOMPARE(frm_bilgi_ekrani->pnl_kalan_sure->text(), QStringLiteral("Kalan Süre: 20:01"));
        QCOMPARE(frm_bilgi_ekrani->pnl_gecen_sure->text(), QStringLiteral("Geçen Süre: 10:00"));
    }

    // Rows set by hand past the loader: the lesson search reports and decides from the
    // state reached; the break search raises to its caller.
    void unreadableRow()
    {
        SetTodayRows({"08:30-09:10", "09:2x-10:00"});
        // The log may already hold lines, so the check is for one more line, not for a total.
        const int lines = test->Memo1->Lines().size();
        SetTimeOfDay(QStringLiteral("09:15:00.000"));
        // Row 1 has already been passed when row 2 fails to parse, hence -1 and not -2.
        QCOMPARE(DersNoGöster(), -1);
        QCOMPARE(test->Memo1->Lines().size(), lines + 1);
        QCOMPARE(test->Memo1->Lines().last(), QStringLiteral("DersNoGöster de bir hata oluştu: Anapencere-satır no:590"));
        SetTimeOfDay(QStringLiteral("08:40:00.000"));
        QCOMPARE(DersNoGöster(), 1); // found before the bad row
        // Break 1 would end at the start of row 2, which cannot be read, so this raises even
        // though lesson 1 is running.
        QVERIFY_THROWS_EXCEPTION(ConvertError, ShowBreakNumber());
    }

    // The rows are global; without this the unreadable row would stay in them after this class.
    void cleanupTestCase() { TodayLessonRows.fill(QString()); }
};
REGISTER_TEST(TestLessonTiming)
#include "test_lesson_timing.moc"
