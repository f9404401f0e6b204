// The weekly timetable grid, the validator of lesson times, today's rows and the lesson list.
#include "foundation/ProgramState.h"
#include "scheduler/AnaPencere.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"
#include "timetable/Timetable.h"
#include "timetable/UZtablosu.h"

#include <QTest>

namespace {
// Checks the path of a lesson time from the weekly grid to today's data. A load picks the grid row
// of the current weekday, copies the cells that pass the validator into TodayLessonRows and
// rebuilds the main window's lesson list from the same row. The validator and the list line format
// are also tested alone, with plain strings. Grid, rows, list and clock are shared by the cases,
// so they are reset before each one. Clearing the grid leaves row 0 and column 0 alone, because
// they hold the headers.
void ClearGrid()
{
    for (int d = 1; d <= 7; ++d)
        for (int c = 1; c <= 41; ++c)
            frm_ztablo->ZamanTablosu->setCell(c, d, QString());
}
} // namespace

class TestTimetable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fixture::EnsureWindows(); }

    void init()
    {
        // On a Monday, grid row 1 is today's row, which the cases below rely on.
        Fixture::SetNow(QStringLiteral("2026-12-28 08:00:00")); // a Monday
        ClearGrid();
        // Rows and list are emptied separately, because clearing the grid does not reach them
        // without a load.
        TodayLessonRows.fill(QString());
        frm_ana->Ders_List->Clear();
    }

    // A cell is valid when empty, or when it has exactly 11 characters with two-digit hours from
    // 00 to 23 and minutes from 00 to 59 at fixed places. Nothing is trimmed first, and the order
    // of start and end is not compared.
    void validator_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("valid");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("plain") << "08:30-09:10" << true;
        // Only the digit places are read, here 08, 30, 09 and 10; the characters between them may
        // be anything.
        QTest::newRow("separators not tested") << "08x30y09z10" << true;
        QTest::newRow("end before start") << "10:00-09:00" << true;
        QTest::newRow("bounds") << "00:00-23:59" << true;
        QTest::newRow("hour 24") << "24:00-08:00" << false;
        QTest::newRow("minute 60") << "08:60-09:00" << false;
        QTest::newRow("end hour 24") << "08:00-24:00" << false;
        QTest::newRow("end minute 60") << "08:00-09:60" << false;
        QTest::newRow("10 characters") << "8:30-09:10" << false;
        QTest::newRow("12 characters") << "08:30-09:100" << false;
        QTest::newRow("letter in minute") << "08:3a-09:10" << false;
        QTest::newRow("letter in end") << "08:30-09:1x" << false;
        QTest::newRow("blank not removed") << " 8:30-09:10" << false;
        QTest::newRow("trailing blank") << "08:30-09:1 " << false;
        // The length is right, but the minute field reads "-1", which a plain number conversion
        // would accept as a number.
        QTest::newRow("sign") << "08:-1-09:10" << false;
        // Blanks do not count as an empty cell here, while LessonListLine treats a blank cell as
        // empty.
        QTest::newRow("blanks only") << "           " << false;
    }
    void validator()
    {
        QFETCH(QString, cell);
        QFETCH(bool, valid);
        QCOMPARE(IsValidLessonTimeRange(cell), valid);
    }

    void headers()
    {
        StringGrid* g = frm_ztablo->ZamanTablosu;
        // One header column plus 41 lessons, and one header row plus seven days. Cell takes the
        // column first, then the row.
        QCOMPARE(g->ColCount(), 42);
        QCOMPARE(g->RowCount(), 8);
        QCOMPARE(g->Cell(0, 0), QStringLiteral("  GÜNLER"));
        QCOMPARE(g->Cell(1, 0), QStringLiteral("    1.Ders"));
        QCOMPARE(g->Cell(41, 0), QStringLiteral("    41.Ders"));
        const QStringList days = {"  Pazartesi", "  Salı", "  Çarşamba", "  Perşembe", "  Cuma", "  Cumartesi", "  Pazar"};
        // Grid rows count days from 1 and the list from 0, so Monday in row 1 is days[0].
        for (int d = 1; d <= 7; ++d)
            QCOMPARE(g->Cell(0, d), days[d - 1]);
    }

    // One-digit numbers have two blanks before them and two after the dot, two-digit numbers one
    // of each. The exact blanks are part of the expected text.
    void lessonListLine_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("line");
        QTest::newRow("lesson 1") << 1 << "08:30-09:10" << "  1.  Ders: 08:30  -  09:10";
        QTest::newRow("lesson 9") << 9 << "14:00-14:40" << "  9.  Ders: 14:00  -  14:40";
        QTest::newRow("lesson 10") << 10 << "15:00-15:40" << " 10. Ders: 15:00  -  15:40";
        QTest::newRow("lesson 41") << 41 << "23:00-23:40" << " 41. Ders: 23:00  -  23:40";
        // The outer blanks go first, then five characters are taken for each time, so the trailing
        // xyz is dropped.
        QTest::newRow("trimmed and cut") << 2 << "  09:20-10:00xyz " << "  2.  Ders: 09:20  -  10:00";
        QTest::newRow("empty") << 3 << "   " << "";
    }
    void lessonListLine()
    {
        QFETCH(int, column);
        QFETCH(QString, cell);
        QFETCH(QString, line);
        QCOMPARE(LessonListLine(column, cell), line);
    }

    // Only valid cells reach today's rows; an invalid cell empties its element rather
    // than leaving an earlier day's time in it. The list reads the grid and shows it.
    void loadTodayCopiesValidCellsOnly()
    {
        StringGrid* g = frm_ztablo->ZamanTablosu;
        // Slot 3 will meet an invalid cell and slot 7 an empty one, so both ways of clearing an
        // old time are covered.
        TodayLessonRows[3] = QStringLiteral("07:00-07:40");   // from an earlier load
        TodayLessonRows[7] = QStringLiteral("07:50-08:30");
        g->setCell(1, 1, QStringLiteral("08:30-09:10"));
        g->setCell(2, 1, QStringLiteral("09:20-10:00"));
        // Hour 24 fails the validator: this cell must stay out of today's rows and still appear in
        // the list.
        g->setCell(3, 1, QStringLiteral("24:00-08:00"));
        g->setCell(5, 1, QStringLiteral("10:10-10:50"));
        g->setCell(10, 1, QStringLiteral("15:00-15:40"));
        g->setCell(1, 2, QStringLiteral("12:00-12:40"));     // Tuesday: not today
        LoadTodayLessonRows();

        QCOMPARE(TodayLessonRows[1], QStringLiteral("08:30-09:10"));
        QCOMPARE(TodayLessonRows[2], QStringLiteral("09:20-10:00"));
        QCOMPARE(TodayLessonRows[3], QString());
        QCOMPARE(TodayLessonRows[5], QStringLiteral("10:10-10:50"));
        QCOMPARE(TodayLessonRows[7], QString());
        QCOMPARE(TodayLessonRows[10], QStringLiteral("15:00-15:40"));
        // Empty columns give no line, and each line keeps its column's number: column 5 is listed
        // as lesson 5 though it is the fourth line. DersNoGöster, by contrast, counts filled rows.
        QCOMPARE(frm_ana->Ders_List->Items(),
                 QStringList({"  1.  Ders: 08:30  -  09:10", "  2.  Ders: 09:20  -  10:00",
                              "  3.  Ders: 24:00  -  08:00", "  5.  Ders: 10:10  -  10:50",
                              " 10. Ders: 15:00  -  15:40"}));
    }

    // Weekdays run from Monday as 1 to Sunday as 7. Row 6 holds a different time, so a day number
    // that is off by one shows up as 10:00-10:40.
    void sundayReadsRowSeven()
    {
        Fixture::SetNow(QStringLiteral("2027-01-03 08:00:00")); // a Sunday
        frm_ztablo->ZamanTablosu->setCell(1, 7, QStringLiteral("09:00-09:40"));
        frm_ztablo->ZamanTablosu->setCell(1, 6, QStringLiteral("10:00-10:40"));
        LoadTodayLessonRows();
        QCOMPARE(TodayLessonRows[1], QStringLiteral("09:00-09:40"));
        QCOMPARE(frm_ana->Ders_List->Items(), QStringList({"  1.  Ders: 09:00  -  09:40"}));
    }

    // The grid is read only by a load: an edit alone changes neither the rows nor the list.
    void editWithoutLoadChangesNothing()
    {
        frm_ztablo->ZamanTablosu->setCell(1, 1, QStringLiteral("08:30-09:10"));
        LoadTodayLessonRows();
        frm_ztablo->ZamanTablosu->setCell(1, 1, QStringLiteral("08:40-09:20"));
        QCOMPARE(TodayLessonRows[1], QStringLiteral("08:30-09:10"));
        // Item 0 is the list's first line; after the second load it must hold the new time, which
        // shows that a load replaces the lines and does not append to them.
        QCOMPARE(frm_ana->Ders_List->Item(0), QStringLiteral("  1.  Ders: 08:30  -  09:10"));
        LoadTodayLessonRows();
        QCOMPARE(TodayLessonRows[1], QStringLiteral("08:40-09:20"));
        QCOMPARE(frm_ana->Ders_List->Item(0), QStringLiteral("  1.  Ders: 08:40  -  09:20"));
    }

    void loadKeepsTheTimersStates()
    {
        Tfrm_ana* a = frm_ana;
        const bool t1 = a->Timer1->Enabled(), t2 = a->Timer2->Enabled();
        const bool ml = a->MListTimer->Enabled(), mg = a->MuzikGecikmesi->Enabled();
        // Two timers on and two off: a load that left all of them on, or all of them off, would
        // fail either way.
        a->Timer1->setEnabled(true);
        a->Timer2->setEnabled(false);
        a->MListTimer->setEnabled(true);
        a->MuzikGecikmesi->setEnabled(false);
        LoadTodayLessonRows();
        QCOMPARE(a->Timer1->Enabled(), true);
        QCOMPARE(a->Timer2->Enabled(), false);
        QCOMPARE(a->MListTimer->Enabled(), true);
        QCOMPARE(a->MuzikGecikmesi->Enabled(), false);
        // The main window is shared, so the timers go back to the states they had before this
        // case.
        a->Timer1->setEnabled(t1);
        a->Timer2->setEnabled(t2);
        a->MListTimer->setEnabled(ml);
        a->MuzikGecikmesi->setEnabled(mg);
    }

    void fillModeOtherThanEKeepsAFilledList()
    {
        frm_ztablo->ZamanTablosu->setCell(1, 1, QStringLiteral("08:30-09:10"));
        frm_ana->Ders_List->Add(QStringLiteral("old"));
        // Any content blocks this mode, even a line that does not match the grid. Mode "E"
        // rebuilds the list regardless, and on an empty list both modes give the same result.
        FillTodayLessonList(QStringLiteral(" "));
        QCOMPARE(frm_ana->Ders_List->Items(), QStringList({"old"}));
        FillTodayLessonList(QStringLiteral("E"));
        QCOMPARE(frm_ana->Ders_List->Items(), QStringList({"  1.  Ders: 08:30  -  09:10"}));
        frm_ana->Ders_List->Clear();
        FillTodayLessonList(QStringLiteral(" "));
        QCOMPARE(frm_ana->Ders_List->Items(), QStringList({"  1.  Ders: 08:30  -  09:10"}));
    }

    // A timetable window created before any settings are loaded leaves every row empty.
    void creationLeavesEverythingEmpty()
    {
        Tfrm_ztablo* kept = frm_ztablo;
        const bool bellTick = frm_ana->Timer1->Enabled();
        // Old data is planted first, so that finding the rows and the list empty afterwards proves
        // the new window cleared them.
        TodayLessonRows[4] = QStringLiteral("11:00-11:40");
        frm_ana->Ders_List->Add(QStringLiteral("old"));
        auto* fresh = new Tfrm_ztablo();
        for (int c = 1; c <= 41; ++c)
            QVERIFY2(TodayLessonRows[c].isEmpty(), qPrintable(QString::number(c)));
        QCOMPARE(frm_ana->Ders_List->Count(), 0);
        // The headers come from construction itself, with no settings needed.
        QCOMPARE(fresh->ZamanTablosu->Cell(3, 0), QStringLiteral("    3.Ders"));
        delete fresh;
        // The global must name the shared window again once the temporary one is deleted, because
        // ClearGrid and the other cases reach the grid through it.
        frm_ztablo = kept;
        frm_ana->Timer1->setEnabled(bellTick);
    }
};
REGISTER_TEST(TestTimetable)
#include "test_timetable.moc"
