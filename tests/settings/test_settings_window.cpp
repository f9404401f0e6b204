// The general settings window: the task grid's editors and menu, save and close, the help
// window and the application exception handler, on the real windows offscreen.
#include "foundation/Procedureler.h"
#include "foundation/ProgramState.h"
#include "foundation/SettingsFile.h"
#include "foundation/UHata_Test.h"
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/ExceptionGuard.h"
#include "platform/Timer.h"
#include "scheduler/AnaPencere.h"
#include "settings/TaskGridEditing.h"
#include "platform/ColumnMenu.h"
#include "settings/UGenelAyarlar.h"
#include "settings/UGenel_Ayarlar_Yardim.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QContextMenuEvent>
#include <QMap>
#include <QToolButton>
#include <QTest>
#include <QTextEdit>

namespace {
// U+00A7 parts the fields of a task in its line of the settings file, as the save test below reads
// it back. A cell that kept this character would split its row there, so several tests feed it in
// and expect it gone.
const QString S = QString(QChar(0x00A7));

// ---- The time editor's mask as a table ----------------------------------------------------

class TestTaskTimeEditor : public QObject {
    Q_OBJECT
private slots:
    // The rows named "then" or "again" start from the text and caret that the row before them ends
    // with, so they read as one typing session. Each row still gives its own start, so it can run
    // or fail alone.
    void keys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("key");   // "BS" for Backspace
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caretAfter");
        QTest::addColumn<bool>("beep");
        QTest::newRow("2 at the start") << "00:00" << 0 << "2" << "20:00" << 1 << false;
        // The hour's second digit is judged together with its first: after 1 a 9 is taken, after 2
        // a 5 is not. A refused digit leaves text and caret as they were and beeps.
        QTest::newRow("then 5: no hour 25") << "20:00" << 1 << "5" << "20:00" << 1 << true;
        QTest::newRow("then 3: 23") << "20:00" << 1 << "3" << "23:00" << 3 << false;
        QTest::newRow("3 at the start") << "00:00" << 0 << "3" << "00:00" << 0 << true;
        QTest::newRow("1 at the start") << "00:00" << 0 << "1" << "10:00" << 1 << false;
        // After the second hour digit the caret goes from 1 to 3, not 2, so that the next digit
        // lands in the minute tens.
        QTest::newRow("then 9 steps over the colon") << "10:00" << 1 << "9" << "19:00" << 3 << false;
        QTest::newRow("then 6 in the minute tens") << "19:00" << 3 << "6" << "19:00" << 3 << true;
        QTest::newRow("then 5") << "19:00" << 3 << "5" << "19:50" << 4 << false;
        QTest::newRow("last digit") << "19:50" << 4 << "9" << "19:59" << 5 << false;
        // With the caret behind the last digit there is nothing to overwrite: the 7 is dropped
        // without a beep and the caret returns to 0.
        QTest::newRow("a digit at the end") << "12:34" << 5 << "7" << "12:34" << 0 << false;
        // A caret at 2 stands in front of the colon; the digit is written behind it, at index 3,
        // and the caret ends at 4.
        QTest::newRow("before the colon") << "12:00" << 2 << "4" << "12:40" << 4 << false;
        // A character that is no digit is ignored silently; the beep is kept for digits that the
        // time cannot hold.
        QTest::newRow("a letter") << "12:34" << 3 << "x" << "12:34" << 3 << false;
        // Backspace writes 0 over the digit to its left instead of removing it, so the text keeps
        // its five characters.
        QTest::newRow("Backspace at the end") << "12:34" << 5 << "BS" << "12:30" << 4 << false;
        QTest::newRow("again: before the colon") << "12:30" << 4 << "BS" << "12:00" << 2 << false;
        QTest::newRow("again") << "12:00" << 2 << "BS" << "10:00" << 1 << false;
        QTest::newRow("again: at the start") << "10:00" << 1 << "BS" << "00:00" << 0 << false;
        QTest::newRow("Backspace at the start") << "00:00" << 0 << "BS" << "00:00" << 0 << false;
        // From caret 3 the character to the left is the colon. Backspace steps over it and clears
        // the hour's second digit, so 12:34 becomes 10:34 with the caret at 1.
        QTest::newRow("Backspace after the colon") << "12:34" << 3 << "BS" << "10:34" << 1 << false;
    }
    void keys()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, key);
        // The data table holds strings, so Backspace needs a name there; any other key is the
        // first character of its string.
        const QChar k = key == QLatin1String("BS") ? TaskGrid::BackspaceKey : key.at(0);
        const TaskGrid::TimeKeyResult r = TaskGrid::TimeEditorKey(text, caret, k);
        QTEST(r.text, "after");
        QTEST(r.caret, "caretAfter");
        QTEST(r.beep, "beep");
    }

    // Feeds each result back in as the next start, so a wrong caret shows up as a digit in the
    // wrong place, which the single-key table cannot show.
    void typedSequence()
    {
        // 1, 9, 6 (refused), 3, 0 from the start of "00:00".
        TaskGrid::TimeKeyResult r{QStringLiteral("00:00"), 0, false};
        int beeps = 0;
        for (QChar k : QStringLiteral("19630")) {
            // The states are 10:00 with caret 1, 19:00 with caret 3, the refused 6 that changes
            // nothing, 19:30 with caret 4, and 19:30 with caret 5, since the last 0 overwrites a
            // 0.
            r = TaskGrid::TimeEditorKey(r.text, r.caret, k);
            beeps += r.beep;
        }
        QCOMPARE(r.text, QStringLiteral("19:30"));
        QCOMPARE(beeps, 1);
    }

    // The check has three outcomes: true, false for a number out of range, and a ConvertError for
    // a text whose parts are not read as numbers. Callers must be ready for the last one too.
    void exitCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("valid");   // -1: raises
        QTest::newRow("08:30") << "08:30" << 1;
        QTest::newRow("23:59") << "23:59" << 1;
        QTest::newRow("minute 60") << "12:60" << 0;
        QTest::newRow("hour 25 typed before the colon") << "25:00" << 0;
        // One hour digit is not read as 08:30 but raises, so the fixed positions of the two hour
        // digits matter here.
        QTest::newRow("one hour digit from a file") << "8:30" << -1;
        QTest::newRow("letters") << "ab:cd" << -1;
        QTest::newRow("short: minutes 0") << "12" << 1;
    }
    void exitCheck()
    {
        QFETCH(QString, text);
        QFETCH(int, valid);
        // A raising case has no result to compare, so it ends here; otherwise the comparison below
        // would call the check a second time and the exception would leave the test.
        if (valid < 0) {
            QVERIFY_THROWS_EXCEPTION(ConvertError, TaskGrid::IsValidEditorTime(text));
            return;
        }
        QCOMPARE(TaskGrid::IsValidEditorTime(text), valid == 1);
    }

    // A time of 00:00 and a number of 0 are stored as empty cells. The editors show these same
    // values for an empty cell, so opening and leaving one does not create a task.
    void storedTexts()
    {
        QCOMPARE(TaskGrid::StoredTime(QStringLiteral("00:00")), QString());
        QCOMPARE(TaskGrid::StoredTime(QStringLiteral("08:30")), QStringLiteral("08:30"));
        QCOMPARE(TaskGrid::StoredNumber(0), QString());
        QCOMPARE(TaskGrid::StoredNumber(45), QStringLiteral("45"));
        // The separator, the line break and the control character are dropped, not replaced by
        // blanks: the result is "abc" with nothing between the letters.
        QCOMPARE(StorableCellText(QStringLiteral("a") + S + QStringLiteral("b\r\nc\x01")), QStringLiteral("abc"));
    }

    // The checks read cells through a function, so a map can take the grid's place. A cell that is
    // not in the map reads as empty, which makes the rows between 6 and 51 rows without a task.
    void rowChecks()
    {
        QMap<QPair<int, int>, QString> cells;
        // Field 0 goes to column 1, because column 0 of the real grid holds the row number. The
        // map's key is column first, then row, as the cell reader is called.
        const auto row = [&](int r, const QStringList& fields) {
            for (int c = 0; c < fields.size(); ++c)
                cells[{c + 1, r}] = fields[c];
        };
        // The third field, the hidden column of the window's grid, is empty here and the row still
        // counts as whole.
        row(1, {"08:30", "Her gün", "", "/m.wav", "10", "40"});   // whole
        row(2, {"09:00", "", "", "/m.wav", "10", "40"});          // no day
        row(3, {"", "", "", "", "", ""});                         // no task
        // The blank level counts as missing and puts the row in the first list. The blanks around
        // 10:00 do no harm: the row is absent from the list of bad times.
        row(4, {" 10:00 ", "Cuma", "", "/m.wav", "10", " "});     // blank level
        row(5, {"8:30", "Cuma", "", "/m.wav", "10", "40"});        // one hour digit
        row(6, {"24:00", "Cuma", "", "/m.wav", "10", "40"});
        // Its time is as wrong as that of row 5 and its other fields are missing, yet neither list
        // names it: both checks end before row 51.
        row(51, {"8:30", "", "", "", "", ""});                     // never scheduled nor checked
        const TaskGrid::CellReader cell = [&](int c, int r) { return cells.value({c, r}); };
        // The two checks are independent. Rows 5 and 6 have all their fields, so they are missing
        // from this list and appear in the next one.
        QCOMPARE(TaskGrid::IncompleteTaskRows(cell), (QList<int>{2, 4}));
        QCOMPARE(TaskGrid::BadTaskTimeRows(cell), (QList<int>{5, 6}));
        // The window tests compare their boxes with the results of these two functions, so the
        // wording itself is fixed here. A change of the text has to be made in this place as well.
        QCOMPARE(TaskGrid::IncompleteRowText(12),
                 QStringLiteral("12. satırda boş bırakılmaması gereken bir alanı boş bıraktığınız için hata "
                                "oluşabilir. Lütfen bu alanı uygun şekilde doldurunuz."));
        QCOMPARE(TaskGrid::BadTimeText(3, QStringLiteral("8:30")),
                 QStringLiteral("Zaman tablosunda 3. satırda hatalı bir saat \"8:30\" girişi yaptınız. Hatalı saati "
                                "girişini düzelttikten sonra pencereyi kapatın...\r\rSaat formatı: [ ss:dd ],  Örn :  "
                                "12:05 gibi olmalı."));
    }
};

// ---- The window ---------------------------------------------------------------------------

StringGrid* Grid()
{
    return frm_ayarlar->ZGorevler;
}

// Filters what was asked since the last ClearHistory, in the order of asking. The caption tells
// warnings about missing fields from reports about a time, which one click on the save button can
// both bring.
QList<Dialogs::Request> BoxesWithCaption(const QString& caption)
{
    QList<Dialogs::Request> found;
    for (const Dialogs::Request& r : Dialogs::History())
        if (r.caption == caption)
            found << r;
    return found;
}

// Shows the settings window as the main window's button does, active, with its titles.
void OpenSettingsWindow()
{
    if (!frm_ayarlar->isVisible())
        frm_ana->TB2->click();
    // The editors store on losing focus and the tests check hasFocus, so the window has to be
    // active before any cell is clicked. Activation comes through the event loop, hence the wait.
    frm_ayarlar->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frm_ayarlar));
    // Called directly, so that the titles and the hidden column are in place however the
    // activation event was delivered.
    frm_ayarlar->FormActivate();
}

// Closes it through "Kaydet ve Kapat" (whatever the grid holds) so the next test starts closed.
void CloseSettingsWindow()
{
    // Emptied before the click because a bad time would refuse the close and a half-filled row
    // would bring a warning. The click then saves the empty grid, so no task passes to the next
    // test. Row 0 and column 0 keep titles and numbers.
    for (int r = 1; r <= 51; ++r)
        for (int c = 1; c <= 7; ++c)
            Grid()->setCell(c, r, QString());
    // A test may have closed the window itself, and then there is nothing to save or close.
    if (frm_ayarlar->isVisible())
        frm_ayarlar->btn_kaydet_kapat->click();
    QVERIFY(!frm_ayarlar->isVisible());
}

// Presses and releases the mouse on a cell, as a user does.
void ClickCell(int col, int row)
{
    QWidget* vp = Grid()->viewport();
    // The model takes row before column, the reverse of Cell and setCell.
    const QModelIndex index = Grid()->model()->index(row, col);
    // Must come before visualRect, which gives viewport coordinates: for a row out of sight, such
    // as row 50, the centre would lie outside the viewport and the click would miss the cell.
    Grid()->scrollTo(index);
    const QPoint at = Grid()->visualRect(index).center();
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, at);
}

void Type(QWidget* w, const QString& keys)
{
    // Sends one key event per character, so each passes through the editor's key handling as typed
    // input does; setText would go round it. Only Latin-1 characters can be sent this way.
    for (QChar k : keys)
        QTest::keyClick(w, k.toLatin1());
}

void Enter(QWidget* w)
{
    QTest::keyClick(w, Qt::Key_Return);
}

// Each test starts with the settings window open and ends with it saved and closed.
class SettingsWindowFixture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs once per class, so files that a test changes stay changed for the tests after it; a
        // test that removes one has to put it back.
        Fixture::DefaultProgramFolder();
    }
    void init()
    {
        // The window opens before the history is cleared, so boxes from the opening are not
        // counted. Tests that expect exactly one entry in the history rely on this order.
        OpenSettingsWindow();
        Dialogs::ClearHistory();
    }
    void cleanup()
    {
        // Qt Test runs this after a failed test as well, so a failure does not leave an open
        // window or filled cells to the next one.
        CloseSettingsWindow();
    }
};

namespace {
// The items of a sub-menu: its actions, or the items of one that stands in columns.
QList<QAction*> Items(MenuItem* parent)
{
    const QList<QAction*> items = ColumnMenu::Items(parent->menu());
    return items.isEmpty() ? parent->menu()->actions() : items;
}
} // namespace

// The grid has a single editor per kind, moved over the clicked cell: one for times, one for days,
// one spin for both number columns, one for descriptions. The tests open it by a click, store by
// Enter or by going to another cell, and read the result from the grid.
class TestTaskGrid : public SettingsWindowFixture {
    Q_OBJECT
private slots:

    void layout()
    {
        StringGrid* g = Grid();
        // Column 0 holds the row numbers and columns 1 to 7 the fields; row 0 holds the titles,
        // which leaves 51 rows for tasks.
        QCOMPARE(g->ColCount(), 8);
        QCOMPARE(g->RowCount(), 52);
        const QStringList titles{"Saati", "Günü", "İş", "Melodi Adı", "Süre(sn)", "Seviye(%)", "Açıklama"};
        for (int c = 1; c <= 7; ++c) {
            QCOMPARE(g->Cell(c, 0), titles[c - 1]);
            // Each title is held twice, in the cell of row 0 and in the header that is seen, and
            // both have to agree.
            QCOMPARE(g->horizontalHeaderItem(c)->text(), titles[c - 1]);
        }
        for (int r = 1; r <= 51; ++r)
            QCOMPARE(g->Cell(0, r), QString::number(r));
        QCOMPARE(g->verticalHeaderItem(51)->text(), QStringLiteral("51"));
        // The two zeros are fillers that are not compared: the loop starts at column 1 and skips
        // the hidden column 3.
        const int widths[] = {0, 60, 110, 0, 300, 70, 70, 300};
        for (int c = 1; c <= 7; ++c)
            if (c != 3)
                QCOMPARE(g->columnWidth(c), widths[c]);
        QCOMPARE(g->verticalHeader()->width(), 30);
        QCOMPARE(g->horizontalHeader()->height(), 22);
        QCOMPARE(g->rowHeight(1), 22);
        QCOMPARE(g->rowHeight(16), 20);
        QCOMPARE(g->rowHeight(51), 20);
        // Column 3 is hidden again at each activation.
        g->setColumnHidden(3, false);
        frm_ayarlar->FormActivate();
        QVERIFY(g->isColumnHidden(3));
        QCOMPARE(frm_ayarlar->windowTitle(), QStringLiteral("Genel Ayarlar..."));
        QCOMPARE(frm_ayarlar->size(), QSize(935, 619));
        for (QWidget* editor : {static_cast<QWidget*>(frm_ayarlar->saat1), static_cast<QWidget*>(frm_ayarlar->gun_list),
                                static_cast<QWidget*>(frm_ayarlar->seviye), static_cast<QWidget*>(frm_ayarlar->ack)}) {
            // As children of the viewport the editors share the coordinates of visualRect, so a
            // cell's rectangle can serve as an editor's place without conversion.
            QCOMPARE(editor->parentWidget(), g->viewport());
            QVERIFY(!editor->isVisible());
        }
        // An empty item and ten days. The empty one comes first and lets a user take a day away
        // again; the pop-up's day menu has the ten alone.
        QCOMPARE(frm_ayarlar->gun_list->count(), 11);
        QCOMPARE(frm_ayarlar->gun_list->itemText(0), QString());
        QCOMPARE(frm_ayarlar->cbx_usb_port->itemText(0), QStringLiteral("COM1"));
        // The item at index n is COM n+1, so index 49 must be COM50.
        QCOMPARE(frm_ayarlar->cbx_usb_port->itemText(49), QStringLiteral("COM50"));
        // Every control lies inside the client area.
        for (QWidget* w : frm_ayarlar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isHidden() && !w->isWindow())
                QVERIFY2(QRect(0, 0, 935, 619).contains(w->geometry()), qPrintable(w->metaObject()->className()));
        // Checks nothing: with the variable set, a few sample cells are filled, the time editor is
        // opened on row 2 and a picture of the window is saved to the path that the variable
        // holds.
        if (qEnvironmentVariableIsSet("TARVENIX_SHOT")) {
            Grid()->setCell(1, 1, QStringLiteral("08:30"));
            Grid()->setCell(2, 1, QStringLiteral("Her gün"));
            Grid()->setCell(4, 1, QStringLiteral("/okul/Muzik/toplanma.wav"));
            ClickCell(1, 2);
            frm_ayarlar->grab().save(qEnvironmentVariable("TARVENIX_SHOT"));
        }
    }

    void timesTypedDownTheColumn()
    {
        ClickCell(1, 1);
        Edit* saat1 = frm_ayarlar->saat1;
        QVERIFY(saat1->isVisible());
        QVERIFY(saat1->hasFocus());
        QCOMPARE(saat1->text(), QStringLiteral("00:00"));
        QCOMPARE(saat1->cursorPosition(), 0);
        const int beeps = Beep::Count();
        // The 2 gives 20:00 and moves the caret to 1, where the 5 is refused. The caret stays, so
        // the 3 typed next completes 23:00.
        Type(saat1, QStringLiteral("25"));   // 5 refused
        QCOMPARE(Beep::Count(), beeps + 1);
        Type(saat1, QStringLiteral("3"));
        QCOMPARE(saat1->text(), QStringLiteral("23:00"));
        Enter(saat1);
        QCOMPARE(Grid()->Cell(1, 1), QStringLiteral("23:00"));
        // Enter stores, moves one row down and opens the editor there again, so a column of times
        // can be typed without the mouse.
        QCOMPARE(Grid()->currentRow(), 2);
        QVERIFY(saat1->isVisible());
        QCOMPARE(saat1->text(), QStringLiteral("00:00"));
        Type(saat1, QStringLiteral("0745"));
        Enter(saat1);
        QCOMPARE(Grid()->Cell(1, 2), QStringLiteral("07:45"));
        // "00:00" means no task.
        Grid()->setCell(1, 3, QStringLiteral("12:00"));
        // The editor was opened on row 3 while its cell was empty and still shows 00:00. Enter
        // stores that as an empty text over the 12:00 written underneath.
        Enter(saat1);
        QCOMPARE(Grid()->Cell(1, 3), QString());
        // Escape and Delete.
        Type(saat1, QStringLiteral("12"));
        QTest::keyClick(saat1, Qt::Key_Delete);
        // Delete is swallowed: it would shorten the text, and the mask counts on fixed positions.
        QCOMPARE(saat1->text(), QStringLiteral("12:00"));
        QTest::keyClick(saat1, Qt::Key_Escape);
        QCOMPARE(saat1->text(), QStringLiteral("00:00"));
        QCOMPARE(saat1->cursorPosition(), 0);
    }

    // Row 50 is the last that Enter can reach. The time is stored, but the cell does not move on
    // to row 51, and the editor stays open with the stored text.
    void enterOnRow50StaysOnRow50()
    {
        Grid()->setCell(1, 50, QStringLiteral("16:00"));
        ClickCell(1, 50);
        QCOMPARE(frm_ayarlar->saat1->text(), QStringLiteral("16:00"));
        // Typing overwrites from the start: the 1 replaces the 1 of 16:00, the 7 replaces the 6,
        // and the minutes stay.
        Type(frm_ayarlar->saat1, QStringLiteral("17"));
        Enter(frm_ayarlar->saat1);
        QCOMPARE(Grid()->Cell(1, 50), QStringLiteral("17:00"));
        QCOMPARE(Grid()->currentRow(), 50);
        QVERIFY(frm_ayarlar->saat1->isVisible());
        QCOMPARE(frm_ayarlar->saat1->text(), QStringLiteral("17:00"));
    }

    void clickingAnotherCellStoresTheEditor()
    {
        ClickCell(1, 4);
        Type(frm_ayarlar->saat1, QStringLiteral("0915"));
        ClickCell(7, 4);   // the time editor's exit stores, the description opens
        QCOMPARE(Grid()->Cell(1, 4), QStringLiteral("09:15"));
        QVERIFY(!frm_ayarlar->saat1->isVisible());
        QVERIFY(frm_ayarlar->ack->isVisible());
        QVERIFY(BoxesWithCaption(Dialogs::ApplicationTitle()).isEmpty());
    }

    void anInvalidTimeIsReportedAndStored()
    {
        Grid()->setCell(1, 5, QStringLiteral("12:34"));
        ClickCell(1, 5);
        frm_ayarlar->saat1->setText(QStringLiteral("25:00"));   // as a file could hold it
        ClickCell(2, 5);
        // The report does not undo the entry: the cell takes 25:00 and the earlier 12:34 is lost.
        // A bad time is held back later, when the window is to be closed.
        QCOMPARE(Grid()->Cell(1, 5), QStringLiteral("25:00"));
        const auto boxes = BoxesWithCaption(Dialogs::ApplicationTitle());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral(" Bu geçerli bir saat değil. Lütfen geçerli bir tarih girizin.."));
    }

    void dayList()
    {
        ComboBox* days = frm_ayarlar->gun_list;
        Grid()->setCell(2, 6, QStringLiteral("Cuma"));
        ClickCell(2, 6);
        QVERIFY(days->isVisible());
        QCOMPARE(days->Text(), QStringLiteral("Cuma"));
        // Leaving the cell with the empty item stores an empty text, which removes the day that
        // the row had.
        days->setCurrentIndex(0);   // the empty first item
        ClickCell(2, 7);
        QCOMPARE(Grid()->Cell(2, 6), QString());
        QCOMPARE(days->Text(), QString());   // row 7 holds no day
        // The list's keys choose its item; they neither move the grid's cell nor close it.
        QTest::keyClick(days, Qt::Key_Home);
        QTest::keyClick(days, Qt::Key_Down);
        QTest::keyClick(days, Qt::Key_Down);
        // Home goes to the empty item 0 and two steps down lead to item 2.
        QCOMPARE(days->Text(), QStringLiteral("Hafta içi"));
        QCOMPARE(Grid()->currentRow(), 7);
        QCOMPARE(Grid()->currentColumn(), 2);
        QVERIFY(days->isVisible());
        const int beeps = Beep::Count();
        Enter(days);
        QCOMPARE(Grid()->Cell(2, 7), QStringLiteral("Hafta içi"));
        QVERIFY(!days->isVisible());
        // After storing, the list is set back to this item whatever was chosen. The beep checked
        // next goes with an accepted choice here, unlike the time editor's, which marks a refused
        // digit.
        QCOMPARE(days->Text(), QStringLiteral("Her gün"));
        QCOMPARE(Beep::Count(), beeps + 1);
    }

    // The arrows step by 5, plus and minus by 1, and each step stops at the bounds. For example 95
    // goes to 100 with the first arrow, and the second arrow and the plus change nothing.
    void durationAndLevel_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("keys");   // + - u(p) d(own)
        QTest::addColumn<QString>("stored");
        QTest::newRow("duration up to 100") << 5 << "95" << "uu+" << "100";
        QTest::newRow("duration + and -") << 5 << "30" << "++-" << "31";
        // The steps are 30, 35, 30, then a blank that does nothing, then 25.
        QTest::newRow("duration arrows by 5") << 5 << "30" << "ud d" << "25";
        QTest::newRow("duration 0 stores empty") << 5 << "5" << "d" << "";
        QTest::newRow("duration not below 0") << 5 << "" << "d-" << "";
        QTest::newRow("level up to 180") << 6 << "170" << "uuu" << "180";
        QTest::newRow("level 120") << 6 << "100" << "uuuu" << "120";
        QTest::newRow("level 0 stores empty") << 6 << "2" << "--" << "";
        // No key is pressed: opening the cell already brings 150 down to 100, and Enter writes the
        // lowered number back.
        QTest::newRow("a cell above the maximum") << 5 << "150" << "" << "100";
    }
    void durationAndLevel()
    {
        QFETCH(int, col);
        QFETCH(QString, cell);
        QFETCH(QString, keys);
        Grid()->setCell(col, 8, cell);
        ClickCell(col, 8);
        SpinEdit* sp = frm_ayarlar->seviye;
        QVERIFY(sp->isVisible());
        // Both number columns use the same spin, so its upper bound has to be set at each opening.
        // A bound left over from the level column would let a duration go up to 180.
        QCOMPARE(sp->MaxValue, col == 5 ? 100 : 180);
        for (QChar k : keys) {
            if (k == QLatin1Char('u'))
                QTest::keyClick(sp, Qt::Key_Up);
            else if (k == QLatin1Char('d'))
                QTest::keyClick(sp, Qt::Key_Down);
            else
                QTest::keyClick(sp, k.toLatin1());   // a blank is swallowed too
        }
        Enter(sp);
        QTEST(Grid()->Cell(col, 8), "stored");
        QVERIFY(!sp->isVisible());
        // Reset after storing, so the number does not stay behind in the shared spin.
        QCOMPARE(sp->Value(), 0);
    }

    void aNumberCellThatIsNoNumberRaises()
    {
        Grid()->setCell(5, 9, QStringLiteral("on"));
        // Here the row comes first, the reverse of setCell above. The editor is then opened by a
        // direct call, so that the exception reaches the test and not the application's handler.
        Grid()->setCurrentCell(9, 5);
        QVERIFY_THROWS_EXCEPTION(ConvertError, frm_ayarlar->OpenCellEditor());
        QVERIFY(!frm_ayarlar->seviye->isVisible());
    }

    void description()
    {
        ClickCell(7, 10);
        Edit* ack = frm_ayarlar->ack;
        QVERIFY(ack->isVisible());
        QTest::keyClicks(ack, QStringLiteral("Toplanma"));
        QVERIFY(ack->isVisible());
        QTest::keyClick(ack, Qt::Key_section);   // would split the row in the settings file
        ack->insert(S + QStringLiteral(" zili"));   // pasted
        Enter(ack);
        // The separator was offered twice, as a key and inside an inserted text; neither copy is
        // in the cell, and the text around them is kept.
        QCOMPARE(Grid()->Cell(7, 10), QStringLiteral("Toplanma zili"));
        QVERIFY(!ack->isVisible());
        QVERIFY(ack->text().isEmpty());
        QVERIFY(Grid()->hasFocus());
    }

    void popupMenu()
    {
        // A press on column 2 shows the day sub-menu only; on 5 the durations; on 6 the levels.
        const auto menuAfterPressOn = [](int col, int row) {
            // The press records the cell and the pop-up's handler then chooses the entries by it,
            // so the two calls must keep this order. Called directly, no menu opens and the test
            // needs no mouse grab.
            frm_ayarlar->ZGorevlerMouseDown(Grid()->visualRect(Grid()->model()->index(row, col)).center());
            frm_ayarlar->PopupMenu2Popup();
        };
        menuAfterPressOn(2, 11);
        QVERIFY(frm_ayarlar->gunu_sec->isVisible() && frm_ayarlar->gunu_sec->isEnabled());
        QVERIFY(!frm_ayarlar->calmaSuresi->isVisible() && !frm_ayarlar->SesSeviyesi1->isVisible());
        QVERIFY(!frm_ayarlar->Melodi_turu->isVisible());
        QVERIFY(!frm_ayarlar->Melodise1->isEnabled());
        // The melody entry carries the clicked row in its Tag; the filter test below sets it by
        // hand in place of a click.
        QCOMPARE(frm_ayarlar->Melodise1->Tag, 11);
        const auto choose = [](MenuItem* parent, const QString& caption) {
            for (QAction* a : Items(parent))
                if (a->text() == caption) {
                    // Triggers the action without showing the menu; the return keeps the failure
                    // below for captions that were not found.
                    a->trigger();
                    return;
                }
            QFAIL(qPrintable(QStringLiteral("no item ") + caption));
        };
        choose(frm_ayarlar->gunu_sec, QStringLiteral("Hafta sonu"));
        QCOMPARE(Grid()->Cell(2, 11), QStringLiteral("Hafta sonu"));
        QCOMPARE(Items(frm_ayarlar->gunu_sec).size(), 10);

        menuAfterPressOn(5, 11);
        QVERIFY(frm_ayarlar->calmaSuresi->isVisible() && !frm_ayarlar->gunu_sec->isVisible());
        const QList<QAction*> durations = Items(frm_ayarlar->calmaSuresi);
        // From 10 to 95 in steps of 5: (95 - 10) / 5 + 1 = 18.
        QCOMPARE(durations.size(), 18);
        QCOMPARE(durations.first()->text(), QStringLiteral("10 sn"));
        QCOMPARE(durations.last()->objectName(), QStringLiteral("N95sn1"));
        choose(frm_ayarlar->calmaSuresi, QStringLiteral("55 sn"));
        QCOMPARE(Grid()->Cell(5, 11), QStringLiteral("55"));

        menuAfterPressOn(6, 11);
        QVERIFY(frm_ayarlar->SesSeviyesi1->isVisible());
        const QList<QAction*> levels = Items(frm_ayarlar->SesSeviyesi1);
        // From 5 to 100 in steps of 5. The menu ends at 100, although the spin takes levels up to
        // 180.
        QCOMPARE(levels.size(), 20);
        QCOMPARE(levels.first()->text(), QStringLiteral("%  5"));
        // The last 1 of these object names is not part of the number: N51 belongs to 5 and N1001
        // to 100.
        QCOMPARE(levels.first()->objectName(), QStringLiteral("N51"));
        QCOMPARE(levels.last()->text(), QStringLiteral("% 100"));
        QCOMPARE(levels.last()->objectName(), QStringLiteral("N1001"));
        choose(frm_ayarlar->SesSeviyesi1, QStringLiteral("% 10"));
        QCOMPARE(Grid()->Cell(6, 11), QStringLiteral("10"));

        // The items in order.
        QStringList captions;
        // actions() also returns entries that the press on column 6 has hidden, so the whole order
        // can be compared at once.
        for (QAction* a : frm_ayarlar->PopupMenu2->actions())
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(captions, (QStringList{"Günü seç", "Melodi türünü seç", "Çalma Süresi", "Ses Seviyesi", "Melodi seç",
                                        "Melodiyi Çal", "-", "Seçili satırı sil", "Tümünü sil", "-", "İptal et"}));
    }

    // The pop-up as the user meets it: a right-click on a duration cell opens it with its
    // pictures; the durations stand in two columns from "55 sn" on, and a click on one
    // writes it and closes the menus. The levels break at "% 55".
    void popupMenuShown()
    {
        QVERIFY(QTest::qWaitForWindowExposed(frm_ayarlar));
        QWidget* vp = Grid()->viewport();
        const auto rightClick = [vp](int col, int row) {
            const QPoint cell = Grid()->visualRect(Grid()->model()->index(row, col)).center();
            // The press has to come before the context menu event, since the entries shown depend
            // on the cell that was pressed.
            QTest::mousePress(vp, Qt::RightButton, {}, cell);
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, cell, vp->mapToGlobal(cell));
            QCoreApplication::sendEvent(vp, &menuEvent);
            // The pop-up holds the mouse: the release is its own, and it chooses nothing.
            QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(frm_ayarlar->PopupMenu2));
            QTest::mouseRelease(frm_ayarlar->PopupMenu2, Qt::RightButton, {},
                                frm_ayarlar->PopupMenu2->mapFromGlobal(vp->mapToGlobal(cell)));
        };
        // The sub-menu opened from the keyboard; its buttons by caption, checked for the
        // columns: the first and the break item side by side at the top, the last under
        // the break item.
        const auto columnsOf = [](MenuItem* parent, const QString& first, const QString& last, const QString& breakAt,
                                  QMap<QString, QToolButton*>& buttons) {
            QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(frm_ayarlar->PopupMenu2));
            // With the entry made active, the Right key opens its sub-menu, which then becomes the
            // active pop-up; waiting for that keeps the geometry below from being read too early.
            frm_ayarlar->PopupMenu2->setActiveAction(parent);
            QTest::keyClick(frm_ayarlar->PopupMenu2, Qt::Key_Right);
            QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(parent->menu()));
            for (QToolButton* b : parent->menu()->findChildren<QToolButton*>())
                buttons.insert(b->text(), b);
            QVERIFY(buttons.value(first) && buttons.value(last) && buttons.value(breakAt));
            for (QToolButton* b : buttons)
                QVERIFY(b->isVisible());
            const QRect top = buttons.value(first)->geometry(), next = buttons.value(breakAt)->geometry();
            QCOMPARE(next.top(), top.top());
            QVERIFY(next.left() > top.right());
            QCOMPARE(buttons.value(last)->geometry().left(), next.left());
        };

        rightClick(5, 12);
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(frm_ayarlar->PopupMenu2));
        for (QAction* a : frm_ayarlar->PopupMenu2->actions())
            if (a->isVisible() && !a->isSeparator())
                QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
        QMap<QString, QToolButton*> durations;
        // The break at 55 splits the 18 durations evenly: 10 to 50 are nine items and 55 to 95 are
        // nine.
        columnsOf(frm_ayarlar->calmaSuresi, QStringLiteral("10 sn"), QStringLiteral("95 sn"), QStringLiteral("55 sn"),
                  durations);
        // The map is keyed by caption, so this count also shows that no two buttons have the same
        // text.
        QCOMPARE(durations.size(), 18);
        QTest::mouseClick(durations.value(QStringLiteral("55 sn")), Qt::LeftButton);
        QCOMPARE(Grid()->Cell(5, 12), QStringLiteral("55"));
        // Waits until both menus are gone, because the next right-click expects its own pop-up to
        // become the active one.
        QTRY_VERIFY(!QApplication::activePopupWidget());

        rightClick(6, 12);
        QMap<QString, QToolButton*> levels;
        // Here 5 to 50 stand in the first column and 55 to 100 in the second, ten each.
        columnsOf(frm_ayarlar->SesSeviyesi1, QStringLiteral("%  5"), QStringLiteral("% 100"), QStringLiteral("% 55"), levels);
        QCOMPARE(levels.size(), 20);
        QTest::mouseClick(levels.value(QStringLiteral("% 55")), Qt::LeftButton);
        QCOMPARE(Grid()->Cell(6, 12), QStringLiteral("55"));
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    void melodyCellEnablesThePlayCommand()
    {
        const QString wav = ProgramDir + QStringLiteral("Muzik/ogrenci_giris_zili.wav");
        // Makes sure of the file first, so that a gap in the program folder is not taken for a
        // fault of the commands.
        QVERIFY(QFile::exists(wav));
        Grid()->setCell(4, 12, wav);
        ClickCell(4, 12);
        QVERIFY(frm_ayarlar->mld_cal->isEnabled());
        QVERIFY(frm_ayarlar->btn_melodi_cal->isEnabled());
        QVERIFY(frm_ayarlar->Melodise1->isEnabled());
        // The click leaves its cell in these two globals, row and column apart.
        QCOMPARE(ClickedRow, 12);
        QCOMPARE(ClickedCol, 4);
        ClickCell(2, 12);
        // Leaving the melody column switches the play commands off again, so they cannot act on a
        // cell that holds no melody.
        QVERIFY(!frm_ayarlar->mld_cal->isEnabled());
        QVERIFY(!frm_ayarlar->btn_melodi_cal->isEnabled());
        QVERIFY(frm_ayarlar->ZGorevler->toolTip().startsWith(QStringLiteral("   Bu bölümü kullanarak")));
        ClickCell(7, 12);   // the description has no hint
        QVERIFY(frm_ayarlar->ZGorevler->toolTip().isEmpty());
    }

    void melodyDialog()
    {
        Grid()->setCell(4, 13, QStringLiteral("/eski/melodi.wav"));
        ClickCell(4, 13);
        QString askedCaption;
        // The script answers in place of the file dialog: it gets the caption and returns the
        // chosen path, where an empty one means cancelled. A cancelled choice must leave the old
        // path in the cell.
        Dialogs::SetFileScript([&](const QString& caption) {
            askedCaption = caption;
            return QString();   // cancelled
        });
        frm_ayarlar->ZGorevlerDblClick();
        QCOMPARE(askedCaption, QStringLiteral("Melodi Seç"));
        QCOMPARE(Grid()->Cell(4, 13), QStringLiteral("/eski/melodi.wav"));
        const QString chosen = ProgramDir + QStringLiteral("Muzik/alarm.wav");
        Dialogs::SetFileScript([&](const QString&) { return chosen; });
        frm_ayarlar->Melodise1->trigger();
        QCOMPARE(Grid()->Cell(4, 13), chosen);
        // The scripts above hold references to local variables of this test, so they must be
        // replaced before it ends. The new one cancels each choice.
        Dialogs::SetFileScript([](const QString&) { return QString(); });
    }

    void deleteCommands()
    {
        // Row 14 is the one to be deleted alone, rows 1 and 50 are the ends of what the second
        // command clears, and row 51 lies beyond it.
        for (int r : {1, 14, 50, 51})
            for (int c = 1; c <= 7; ++c)
                Grid()->setCell(c, r, QStringLiteral("x%1").arg(c));
        ClickCell(2, 14);
        frm_ayarlar->Seilisatrsil1->trigger();
        for (int c = 1; c <= 7; ++c) {
            QCOMPARE(Grid()->Cell(c, 14), QString());
            QCOMPARE(Grid()->Cell(c, 1), QStringLiteral("x%1").arg(c));
        }
        // Deleting a row empties its fields but not column 0, so the numbering has no gap.
        QCOMPARE(Grid()->Cell(0, 14), QStringLiteral("14"));
        frm_ayarlar->mnsil1->trigger();
        for (int c = 1; c <= 7; ++c) {
            QCOMPARE(Grid()->Cell(c, 1), QString());
            QCOMPARE(Grid()->Cell(c, 50), QString());
            QCOMPARE(Grid()->Cell(c, 51), QStringLiteral("x%1").arg(c));   // row 51 stays
        }
        QCOMPARE(Grid()->Cell(1, 0), QStringLiteral("Saati"));
    }
};

// The real file dialog of the melody choice: its filters as Qt shows them.
class TestMelodyDialogFilters : public QObject {
    Q_OBJECT
private slots:
    // The two ways to the same choice offer different filters: the double-click has two named
    // ones, the menu item a single list of patterns.
    void filters_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<QStringList>("filters");
        QTest::newRow("double-click") << false
                                      << QStringList{"Yaygın Müzik Dosyaları (*.mp3 *.mp4 *.mid *.MLD *.wma *.wav)",
                                                     "Tüm Dosyalar (*.*)"};
        QTest::newRow("menu item") << true << QStringList{"*.mid *.mp3 *.wma *.mld *.wav *.rmi *.mpg"};
    }
    void filters()
    {
        QFETCH(bool, fromMenu);
        // This class does not use the window fixture, so it has to see to the windows itself.
        Fixture::EnsureWindows();
        Dialogs::SetFileScript(nullptr);
        QStringList shown;
        QString title;
        // ChooseMelody does not return while the dialog is open, so the look at it is queued first
        // and runs in the dialog's own event loop. Without the reject the test would hang there.
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QFileDialog*>(w)) {
                    shown = d->nameFilters();
                    title = d->windowTitle();
                    d->reject();
                }
        });
        frm_ayarlar->Melodise1->Tag = 20;
        frm_ayarlar->ChooseMelody(fromMenu);
        // Put back before the checks, because a failed check leaves the function at once and later
        // tests would then meet the real dialog.
        Dialogs::SetFileScript([](const QString&) { return QString(); });
        QCOMPARE(title, QStringLiteral("Melodi Seç"));
        QTEST(shown, "filters");
        QCOMPARE(Grid()->Cell(4, 20), QString());
    }
};

// ---- Save, close and help -----------------------------------------------------------------

QStringList SavedTaskLines()
{
    QFile f(ProgramDir + QStringLiteral("Ayarlar.vmq"));
    f.open(QIODevice::ReadOnly);
    // The tasks are the 51 lines from index 106 on, so row r of the grid is entry r - 1 of the
    // result: row 3 is found at saved[2].
    return DecodeTextFile(f.readAll()).lines.mid(106, 51);
}

class TestSettingsWindow : public SettingsWindowFixture {
    Q_OBJECT
private slots:

    void exceptionHandlerInstalled()
    {
        Dialogs::ClearHistory();
        // Calls the handler itself, without a throw; the way from a thrown exception to the box is
        // the subject of the last class.
        HandleApplicationException(QStringLiteral("deneme"));
        QCOMPARE(Dialogs::History().size(), 1);
        QCOMPARE(Dialogs::History()[0].icon, Dialogs::Critical);
    }

    void saveWarnsPerIncompleteRowThenSavesAndCloses()
    {
        QVERIFY(SettingsWindowOpen);
        Grid()->setCell(1, 3, QStringLiteral("08:30"));
        Grid()->setCell(2, 3, QStringLiteral("Her gün"));
        Grid()->setCell(5, 3, QStringLiteral("10"));
        Grid()->setCell(6, 3, QStringLiteral("40"));
        Grid()->setCell(1, 7, QStringLiteral("12:15"));
        Grid()->setCell(2, 7, QStringLiteral("Cuma"));
        // Switched off first, so that finding it on after the close shows that the close turned it
        // on.
        frm_ayarlar->z_Timer1->setEnabled(false);
        frm_ayarlar->btn_kaydet_kapat->click();
        const auto warnings = BoxesWithCaption(TaskGrid::IncompleteRowCaption());
        // Rows 3 and 7 both lack a melody and row 7 its numbers too, but there is one warning per
        // row, not per field. The warnings stop neither the save nor the close.
        QCOMPARE(warnings.size(), 2);
        QCOMPARE(warnings[0].text, TaskGrid::IncompleteRowText(3));
        QCOMPARE(warnings[1].text, TaskGrid::IncompleteRowText(7));
        QCOMPARE(warnings[0].icon, Dialogs::NoIcon);
        QCOMPARE(Grid()->currentRow(), 7);
        QVERIFY(!frm_ayarlar->isVisible());
        QVERIFY(!SettingsWindowOpen);
        QVERIFY(!frm_ana->TB2->Down());
        // The permission to close is taken back after use; if it stayed, the close box would work
        // at the next opening, which a test below forbids.
        QVERIFY(!frm_ayarlar->SettingsCloseAllowed);
        QVERIFY(frm_ayarlar->z_Timer1->Enabled());
        const QStringList saved = SavedTaskLines();
        QVERIFY2(saved[2].startsWith(QStringLiteral("08:30") + S + QStringLiteral("Her gün") + S), qPrintable(saved[2]));
        QVERIFY2(saved[6].startsWith(QStringLiteral("12:15") + S + QStringLiteral("Cuma") + S), qPrintable(saved[6]));
    }

    void aBadTimeRefusesEachCloseUntilCorrected()
    {
        Grid()->setCell(1, 4, QStringLiteral("8:30"));   // as loaded from a file
        Grid()->setCell(1, 9, QStringLiteral(" "));       // an empty time never blocks
        const int beeps = Beep::Count();
        // The click saves, permits the close and then tries it; the time check refuses only this
        // last step. So the window stays visible although its state already counts as closed.
        frm_ayarlar->btn_kaydet_kapat->click();
        QVERIFY(frm_ayarlar->isVisible());
        QCOMPARE(Beep::Count(), beeps + 1);
        // Row 4 has nothing but a time, so a warning about missing fields can be in the history
        // too; the caption picks out the report about the time.
        const auto boxes = BoxesWithCaption(Dialogs::ApplicationTitle());
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, TaskGrid::BadTimeText(4, QStringLiteral("8:30")));
        // The settings were saved and the close stays allowed: the close box now closes.
        QVERIFY(frm_ayarlar->SettingsCloseAllowed);
        QVERIFY(!SettingsWindowOpen);
        frm_ayarlar->close();
        QVERIFY(frm_ayarlar->isVisible());
        // The time is checked again at each attempt and beeps each time, also when the close comes
        // from the close box.
        QCOMPARE(Beep::Count(), beeps + 2);
        Grid()->setCell(1, 4, QStringLiteral("08:30"));
        QVERIFY(frm_ayarlar->close());
        QVERIFY(!frm_ayarlar->isVisible());
    }

    void theCloseBoxIsRefused()
    {
        // close() returns whether the window accepted it. No save has given the permission here,
        // so it is refused with a message that points to the button.
        QVERIFY(!frm_ayarlar->close());
        QVERIFY(frm_ayarlar->isVisible());
        QCOMPARE(Dialogs::History().size(), 1);
        const Dialogs::Request box = Dialogs::History()[0];
        QCOMPARE(box.text, QStringLiteral("Sağ Alt Köşedeki Kaydet ve Kapat Butonunu Kullanınız."));
        QCOMPARE(box.caption, QString());
        QCOMPARE(box.icon, Dialogs::Warning);
        QVERIFY(SettingsWindowOpen);
    }

    void helpBesideTheWindow()
    {
        Tfrm_ayarlar_yardim* help = frm_ayarlar_yardim;
        QCOMPARE(help->windowTitle(), QStringLiteral("Genel Ayarlar Yardım..."));
        QVERIFY(help->RichEdit1->isReadOnly());
        // A missing help file is reported and leaves no text.
        QFile::remove(ProgramDir + QStringLiteral("yardim/genel_ayarlar.rtf"));
        // Called again by hand to make the window read its file anew, first with the file missing
        // and then with it restored.
        help->FormCreate();
        QVERIFY(help->RichEdit1->toPlainText().isEmpty());
        QCOMPARE(Dialogs::History().size(), 1);
        QVERIFY(Dialogs::History()[0].text.contains(QStringLiteral("genel_ayarlar.rtf")));
        QCOMPARE(Dialogs::History()[0].icon, Dialogs::Critical);
        QVERIFY(QFile::copy(Fixture::SourceDir() + QStringLiteral("data/program/yardim/genel_ayarlar.rtf"),
                            ProgramDir + QStringLiteral("yardim/genel_ayarlar.rtf")));
        help->FormCreate();
        QVERIFY(help->RichEdit1->toPlainText().contains(QStringLiteral("Zamanlanmış Görevler")));
        // Opening the help puts the two windows next to each other. QRect's right() is left +
        // width - 1, so frames that just touch differ by 1; the limit used below lets them overlap
        // by two pixels at most.
        frm_ayarlar->btn_yardim->click();
        QVERIFY(help->isVisible());
        QCOMPARE(help->RichEdit1->size(), help->size());
        // Side by side: the settings window ends where the help begins.
        QVERIFY(frm_ayarlar->frameGeometry().right() < help->frameGeometry().left() + 2);
        QVERIFY(!frm_ayarlar->isMaximized());
        help->close();
        // Closing the help gives the whole screen back to the settings window. The state is a set
        // of flags, hence the bit test.
        QVERIFY(frm_ayarlar->windowState() & Qt::WindowMaximized);
        frm_ayarlar->showNormal();
        // The settings window's close closes the help too.
        frm_ayarlar->btn_yardim->click();
        frm_ayarlar->btn_kaydet_kapat->click();
        QVERIFY(!help->isVisible());
        QVERIFY(!frm_ayarlar->isVisible());
        // Showing the window in its normal state and hiding it again leaves no maximized state for
        // the next opening. The cleanup then finds it hidden and does not click.
        frm_ayarlar->showNormal();
        frm_ayarlar->hide();
    }
};

// ---- The application exception handler ---------------------------------------------------

class TestAppException : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
    }

    void aThrowingHandlerShowsItsMessageAndTheProgramGoesOn()
    {
        Dialogs::ClearHistory();
        QPushButton button;
        bool after = false;
        // The exception starts in a slot, below Qt's event delivery, and has to be caught before
        // it reaches the mouseClick call.
        connect(&button, &QPushButton::clicked, [] { throw ConvertError(QStringLiteral("'on' is not a valid integer value")); });
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        // Reached only when mouseClick returns normally; an exception that got through would end
        // the test before this line.
        after = true;
        QVERIFY(after);
        QCOMPARE(Dialogs::History().size(), 1);
        const Dialogs::Request box = Dialogs::History()[0];
        QCOMPARE(box.text, QStringLiteral("'on' is not a valid integer value"));
        QCOMPARE(box.caption, Dialogs::ApplicationTitle());
        QCOMPARE(box.icon, Dialogs::Critical);
        QCOMPARE(box.buttons, Dialogs::Ok);
        // The message goes to two places, the box and the list of the error window, so it can
        // still be read after the box is closed.
        QVERIFY(test->Memo1->Lines().contains(box.text));
    }

    void aFailingTickLeavesOneBoxAndALineEachTime()
    {
        // The real boxes, not the script.
        const auto script = Dialogs::SetScript(nullptr);
        const int linesBefore = test->Memo1->Count();
        Timer tick(nullptr, 5, true);
        int ticks = 0;
        tick.OnTimer = [&] {
            // The timer is stopped before the throw, since nothing after the throw runs. Without
            // the stop the ticks would go on and the exact counts below would not hold.
            if (++ticks == 60)
                tick.setEnabled(false);
            throw FileError(QStringLiteral("Port adı:COM3"));
        };
        // Runs the event loop while it waits, so the ticks keep coming although a box is open.
        // Sixty ticks of 5 ms need about 0.3 s; the 10 s are room for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 60, 10000);
        QList<QMessageBox*> boxes;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                boxes << box;
        // The boxes are collected first and the script is put back before the checks, so that a
        // failed check does not leave real boxes to later tests.
        Dialogs::SetScript(script);
        // Sixty equal failures leave one box on the screen but sixty lines in the list: the box is
        // held to one, the record is not.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0]->text(), QStringLiteral("Port adı:COM3"));
        QCOMPARE(boxes[0]->icon(), QMessageBox::Critical);
        QCOMPARE(test->Memo1->Count(), linesBefore + 60);
        // With no script to answer it, the real box stays open until it is closed by hand.
        boxes[0]->close();
    }
};
} // namespace

// The window class asks for a screen of a set size because its help test compares window positions
// and the maximized state. The moc file is included at the end since classes with Q_OBJECT are
// defined in this source file and not in a header.
REGISTER_TEST(TestTaskTimeEditor)
REGISTER_TEST(TestTaskGrid)
REGISTER_TEST(TestMelodyDialogFilters)
REGISTER_TEST_ON_SCREEN(TestSettingsWindow, 1366, 768)
REGISTER_TEST(TestAppException)
#include "test_settings_window.moc"
