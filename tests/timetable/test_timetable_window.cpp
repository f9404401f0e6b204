// The timetable window: the in-place time editor, the row and cell menus, the clear
// commands, the student-bell lead and the way the window closes and saves.
#include "foundation/ProgramState.h"
#include "foundation/RichEdit.h"
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "scheduler/AnaPencere.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"
#include "timetable/TimetableEditing.h"
#include "timetable/UZtablosu.h"

#include <QFile>
#include <QTest>

// Lets EditorLeave be stored in a QVariant, which the data table of leaving() needs for its result
// column. The macro specialises a Qt template, so it stands outside the unnamed namespace and
// ahead of the first use.
Q_DECLARE_METATYPE(EditorLeave)

namespace {
// Row 0 and column 0 are left out, so the header texts survive; clearingDays checks one of them at
// its end.
void ClearGrid()
{
    for (int d = 1; d <= 7; ++d)
        for (int c = 1; c <= 41; ++c)
            frm_ztablo->ZamanTablosu->setCell(c, d, QString());
}

// The point of a grid cell in the grid's viewport.
QPoint CellPoint(int col, int row)
{
    StringGrid* g = frm_ztablo->ZamanTablosu;
    // Scrolled into view first, because visualItemRect gives viewport coordinates and a click on
    // column 41 would otherwise fall outside the visible part. Note the order: item() takes row
    // then column, setCell() and Cell() column then row.
    g->scrollToItem(g->item(row, col));
    return g->visualItemRect(g->item(row, col)).center();
}

void ClickCell(int col, int row)
{
    // Sent to the viewport, the widget that receives mouse events in a Qt item view, and not to
    // the grid itself.
    QTest::mouseClick(frm_ztablo->ZamanTablosu->viewport(), Qt::LeftButton, {}, CellPoint(col, row));
}

// Script for Dialogs::SetScript. Plain message boxes have no No button, so they are answered with
// OK and just the Yes/No questions are declined.
int AnswerNo(const Dialogs::Request& r)
{
    return r.buttons == Dialogs::YesNo ? int(Dialogs::AnswerNo) : int(Dialogs::AnswerOk);
}
int AnswerYes(const Dialogs::Request& r)
{
    return r.buttons == Dialogs::YesNo ? int(Dialogs::AnswerYes) : int(Dialogs::AnswerOk);
}
} // namespace

// Checks the editing rules as plain functions on text and caret, without a window. A lesson is
// eleven characters, "08:30-09:10", with separators at positions 2, 5 and 8. The caret runs from 0
// to 11, and a typed digit replaces the character behind it instead of being inserted.
class TestTimeEditor : public QObject {
    Q_OBJECT
private slots:
    void keys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("key");     // "\b" for Backspace
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caretAfter");
        // True for a digit that the field cannot take. A key that is merely ignored, such as a
        // letter, changes nothing either but reports false, so the window stays silent.
        QTest::addColumn<bool>("refused");
        const QString e = QString::fromLatin1(EmptyLessonTime);
        // The digit goes to position 1 and the caret would stop at 2, the colon, so it moves on to
        // 3.
        QTest::newRow("digit, then over the colon") << e << 1 << "8" << "08:00-00:00" << 3 << false;
        QTest::newRow("hour tens 0..2") << e << 0 << "2" << "20:00-00:00" << 1 << false;
        QTest::newRow("hour tens 3 refused") << e << 0 << "3" << e << 0 << true;
        // The second hour digit is judged together with the first: 24 is no hour, while 23 in the
        // next row is.
        QTest::newRow("2 then 4 refused") << "20:00-00:00" << 1 << "4" << "20:00-00:00" << 1 << true;
        QTest::newRow("2 then 3 accepted") << "20:00-00:00" << 1 << "3" << "23:00-00:00" << 3 << false;
        // Position 7 is judged by the tens at position 6, which is 2 here, so 25 is refused. The
        // next row is the counterpart: its start hour is 23, but the end tens is 1, so 19 passes.
        QTest::newRow("end hour looks at its own tens") << "08:00-20:00" << 7 << "5" << "08:00-20:00" << 7 << true;
        QTest::newRow("end hour 19 after start 2x") << "23:00-10:00" << 7 << "9" << "23:00-19:00" << 9 << false;
        QTest::newRow("minute tens 6 refused") << e << 3 << "6" << e << 3 << true;
        QTest::newRow("end minute tens 6 refused") << e << 9 << "6" << e << 9 << true;
        QTest::newRow("end hour tens 3 refused") << e << 6 << "3" << e << 6 << true;
        QTest::newRow("over the dash") << e << 4 << "5" << "00:05-00:00" << 6 << false;
        // With the caret on the colon the digit lands at position 3 without the test for minute
        // tens, so minute 90 can be typed. CheckLessonTimeOnLeave is what keeps it out of the
        // grid.
        QTest::newRow("before a separator: next field untested") << e << 2 << "9" << "00:90-00:00" << 4 << false;
        // There is nothing left to overwrite at position 11, so the digit is dropped and the caret
        // returns to 0 for another round.
        QTest::newRow("past the end: caret to start") << "08:30-09:10" << 11 << "1" << "08:30-09:10" << 0 << false;
        QTest::newRow("last digit") << "08:30-09:10" << 10 << "5" << "08:30-09:15" << 11 << false;
        QTest::newRow("letter ignored") << e << 0 << "a" << e << 0 << false;
        // Backspace writes a 0 in front of the caret and never shortens the text. Position 4
        // already holds 0, so just the caret seems to move.
        QTest::newRow("backspace rewrites") << "08:30-09:10" << 5 << "\b" << "08:30-09:10" << 4 << false;
        // Position 3 becomes 0. The caret would then stand at 3, right behind the colon, and steps
        // on to 2.
        QTest::newRow("backspace before colon") << "08:30-09:10" << 4 << "\b" << "08:00-09:10" << 2 << false;
        QTest::newRow("backspace over colon") << "08:00-09:10" << 2 << "\b" << "00:00-09:10" << 1 << false;
        // The character in front of the caret is the colon, which must stay, so the digit before
        // it at position 1 is zeroed and the caret goes there.
        QTest::newRow("backspace after colon steps back") << "08:30-09:10" << 3 << "\b" << "00:30-09:10" << 1 << false;
        QTest::newRow("backspace after dash") << "08:35-09:10" << 6 << "\b" << "08:30-09:10" << 4 << false;
        QTest::newRow("backspace at start") << "08:30-09:10" << 0 << "\b" << "08:30-09:10" << 0 << false;
        // A cell loaded from a file can be shorter than a lesson. Its text is left alone and the
        // caret goes to 0, so no write falls outside the string.
        QTest::newRow("short text from a file") << "8:3" << 3 << "5" << "8:3" << 0 << false;
    }
    void keys()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, key);
        QFETCH(QString, after);
        QFETCH(int, caretAfter);
        QFETCH(bool, refused);
        // Takes the first character of the key column, so a new row must not have an empty key.
        const TimeKeyResult r = TypeIntoLessonTime(text, caret, key.at(0));
        QCOMPARE(r.text, after);
        QCOMPARE(r.caret, caretAfter);
        QCOMPARE(r.refused, refused);
    }

    void typingAWholeLesson()
    {
        TimeKeyResult r{QString::fromLatin1(EmptyLessonTime), 0, false};
        // The eight digits leave the caret at 1, 3, 4, 6, 7, 9, 10 and 11; the separators are
        // never typed.
        for (QChar c : QStringLiteral("08300910"))
            r = TypeIntoLessonTime(r.text, r.caret, c);
        QCOMPARE(r.text, QStringLiteral("08:30-09:10"));
        QCOMPARE(r.caret, 11);
        // Three Backspaces behind 08:30.
        r = {r.text, 5, false};
        QStringList seen;
        for (int i = 0; i < 3; ++i) {
            r = TypeIntoLessonTime(r.text, r.caret, QLatin1Char('\b'));
            seen << r.text.left(5) + QLatin1Char('|') + QString::number(r.caret);
        }
        // From caret 5, position 4 is rewritten as 0, then position 3, which also carries the
        // caret over the colon to 2, then position 1. The end time must not change meanwhile.
        QCOMPARE(seen, (QStringList{"08:30|4", "08:00|2", "00:00|1"}));
        QCOMPARE(r.text.mid(5), QStringLiteral("-09:10"));
    }

    // Three outcomes: Nothing drops a blank editor without a message, Store accepts a complete
    // lesson, and Refuse keeps the user in the editor.
    void leaving_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<EditorLeave>("result");
        QTest::newRow("blank") << "   " << EditorLeave::Nothing;
        QTest::newRow("empty") << "" << EditorLeave::Nothing;
        QTest::newRow("valid") << "08:30-09:10" << EditorLeave::Store;
        // Valid as a time here. The window later writes an empty cell for it.
        QTest::newRow("empty lesson") << "00:00-00:00" << EditorLeave::Store;
        // The value that typing over a colon can produce, as the "next field untested" row of
        // keys_data shows.
        QTest::newRow("minute 90") << "00:90-00:00" << EditorLeave::Refuse;
        QTest::newRow("hour 24") << "08:00-24:00" << EditorLeave::Refuse;
        QTest::newRow("short") << "08:30" << EditorLeave::Refuse;
        QTest::newRow("letters are not digits") << "0a:30-09:10" << EditorLeave::Refuse;
        // A conversion to a number would accept "-1", so each place has to be checked for a digit.
        QTest::newRow("sign") << "-1:30-09:10" << EditorLeave::Refuse;
        QTest::newRow("text after the lesson") << "00:00-00:00Derse" << EditorLeave::Refuse;
        // Length and digits are right in this row, so it fails on the separators alone.
        QTest::newRow("other separators") << "08x30y09z10" << EditorLeave::Refuse;
        // The section sign separates the cells in the saved files. Stored inside a cell, it would
        // push the following lessons one column along when the file is read.
        QTest::newRow("a section sign") << QString::fromUtf8("08:30-09:1§") << EditorLeave::Refuse;
        QTest::newRow("a line break") << "08:30-09:10\r\n" << EditorLeave::Refuse;
        // A day is one line in the backup file, so a break stored in a cell would split that day
        // in two.
        QTest::newRow("a line break inside") << "08:30\r\n09:10" << EditorLeave::Refuse;
        // Exactly eleven characters because of the leading blank, so the length alone would let it
        // pass. The text is not trimmed first.
        QTest::newRow("blanks around") << " 08:30-09:1" << EditorLeave::Refuse;
    }
    void leaving()
    {
        QFETCH(QString, text);
        QFETCH(EditorLeave, result);
        QCOMPARE(CheckLessonTimeOnLeave(text), result);
    }

    void clearScopes()
    {
        // Scope 0 is the whole week, 8 the working days, 9 the weekend, and 1 to 7 the single day
        // with that row number.
        QCOMPARE(ClearScopeRows(0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(ClearScopeRows(8), (std::vector<int>{1, 2, 3, 4, 5}));
        QCOMPARE(ClearScopeRows(9), (std::vector<int>{6, 7}));
        QCOMPARE(ClearScopeRows(3), (std::vector<int>{3}));
        QCOMPARE(ClearScopeQuestion(5),
                 QStringLiteral("ZTablosunun  << = = =   C U M A   G Ü N Ü N Ü    = = = >    temizlemek istediğinizden "
                                "emin misiniz?"));
        // The second number is the row the editor stands on. The editor is reset when that row is
        // among the cleared ones: scope 9 covers row 6 but not row 5.
        QVERIFY(ClearResetsEditor(9, 6) && !ClearResetsEditor(9, 5) && ClearResetsEditor(8, 5)
                && !ClearResetsEditor(8, 6) && ClearResetsEditor(3, 3) && !ClearResetsEditor(3, 4));
    }
};
REGISTER_TEST(TestTimeEditor)

class TestTimetableWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
        Fixture::SetTimeOfDay(QStringLiteral("07:00:00"));   // a Monday
        // Brought to a known state first, because TB1's click is expected to open the window here.
        TimetableWindowOpen = false;
        frm_ana->TB1->Click();
        QVERIFY(frm_ztablo->isVisible());
        frm_ztablo->activateWindow();
        // Several tests look at hasFocus(), and a widget has the focus only while its window is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(frm_ztablo));
    }

    void init()
    {
        // Set before the editor is touched, so that a box raised on the way is answered and does
        // not stop the run.
        Dialogs::SetScript(AnswerYes);
        Dialogs::ClearHistory();
        ClearGrid();
        // Emptied before it is hidden. Hiding a focused editor takes its focus away, and a blank
        // text is left without storing or a message, whereas a wrong time from the test before
        // would bring up a box.
        frm_ztablo->saat1->clear();
        frm_ztablo->saat1->hide();
    }

    void typingIntoAnEmptyCell()
    {
        // An empty cell opens as "00:00-00:00" with the caret at 0, so that the eight digits can
        // be typed straight away.
        ClickCell(3, 1);
        Tfrm_ztablo* w = frm_ztablo;
        QVERIFY(w->saat1->isVisible() && w->saat1->hasFocus());
        QCOMPARE(w->saat1->text(), QStringLiteral("00:00-00:00"));
        QCOMPARE(w->saat1->cursorPosition(), 0);
        QTest::keyClicks(w->saat1, QStringLiteral("08300910"));
        QCOMPARE(w->saat1->text(), QStringLiteral("08:30-09:10"));
        // Enter stores the text, moves one column to the right and opens the editor there in the
        // same step.
        QTest::keyClick(w->saat1, Qt::Key_Return);
        QCOMPARE(w->ZamanTablosu->Cell(3, 1), QStringLiteral("08:30-09:10"));
        QCOMPARE(w->ZamanTablosu->currentColumn(), 4);
        QVERIFY(w->saat1->isVisible());
        QCOMPARE(w->saat1->text(), QStringLiteral("00:00-00:00"));
        // Ctrl+Enter goes back and takes the stored text.
        QTest::keyClick(w->saat1, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(w->ZamanTablosu->currentColumn(), 3);
        QCOMPARE(w->saat1->text(), QStringLiteral("08:30-09:10"));
        QCOMPARE(w->ZamanTablosu->Cell(4, 1), QString());   // "00:00-00:00" is stored empty
        QVERIFY(Dialogs::History().isEmpty());
    }

    void theEdgesOfTheRow()
    {
        Tfrm_ztablo* w = frm_ztablo;
        // Column 0 holds the day names, so going back from column 1 stays where it is.
        ClickCell(1, 2);
        QTest::keyClick(w->saat1, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(w->ZamanTablosu->currentColumn(), 1);
        ClickCell(41, 2);
        // Four digits fill just the start time. The text is stored with its zero end, since an
        // empty cell results only when the entire text is zeros.
        QTest::keyClicks(w->saat1, QStringLiteral("1500"));
        // Tab moves on like Enter. In column 41 there is no next cell, so the lesson is stored and
        // the editor stays open over it with the same text.
        QTest::keyClick(w->saat1, Qt::Key_Tab);
        QCOMPARE(w->ZamanTablosu->currentColumn(), 41);
        QCOMPARE(w->ZamanTablosu->Cell(41, 2), QStringLiteral("15:00-00:00"));
        QVERIFY(w->saat1->isVisible());
        QCOMPARE(w->saat1->text(), QStringLiteral("15:00-00:00"));
        // Escape, then Enter: the cell is emptied.
        QTest::keyClick(w->saat1, Qt::Key_Escape);
        QCOMPARE(w->saat1->text(), QStringLiteral("00:00-00:00"));
        // Enter stores the zeros left by Escape, and they become an empty cell.
        QTest::keyClick(w->saat1, Qt::Key_Return);
        QCOMPARE(w->ZamanTablosu->Cell(41, 2), QString());
        // Delete and letters change nothing.
        QTest::keyClick(w->saat1, Qt::Key_Delete);
        QTest::keyClicks(w->saat1, QStringLiteral("ab"));
        QCOMPARE(w->saat1->text(), QStringLiteral("00:00-00:00"));
    }

    void aRefusedDigitBeepsAndSays()
    {
        ClickCell(5, 3);
        // The counter runs on through the whole program, so the test compares with its value
        // before the typing.
        const int beeps = Beep::Count();
        // The 2 is accepted and gives hour 20; the 4 would make 24 and is refused, so one beep and
        // one message must follow, not two.
        QTest::keyClicks(frm_ztablo->saat1, QStringLiteral("24"));
        QCOMPARE(frm_ztablo->saat1->text(), QStringLiteral("20:00-00:00"));
        QCOMPARE(Beep::Count(), beeps + 1);
        QCOMPARE(Dialogs::History().size(), 1);
        QCOMPARE(Dialogs::History().first().text, InvalidDigitMessage());
        QCOMPARE(Dialogs::History().first().caption, Dialogs::ApplicationTitle());
    }

    void leavingWithAWrongTime()
    {
        Tfrm_ztablo* w = frm_ztablo;
        ClickCell(2, 4);
        QTest::keyClicks(w->saat1, QStringLiteral("0"));
        w->saat1->setCursorPosition(2);
        QTest::keyClicks(w->saat1, QStringLiteral("9"));   // lands in the minutes' tens: 00:90
        QCOMPARE(w->saat1->text(), QStringLiteral("00:90-00:00"));
        // Enter does not store it either.
        QTest::keyClick(w->saat1, Qt::Key_Return);
        QCOMPARE(w->ZamanTablosu->Cell(2, 4), QString());
        QCOMPARE(Dialogs::History().last().text, InvalidLessonTimeMessage());
        // Moving the focus away runs the same check as Enter and brings the second message; the
        // count of two below shows that one attempt gives one box. The editor stays open and the
        // cell stays empty.
        w->BitBtn6->setFocus();
        QVERIFY(w->saat1->isVisible());
        QCOMPARE(w->ZamanTablosu->Cell(2, 4), QString());
        QCOMPARE(Dialogs::History().size(), 2);
        // The focus returns through the event loop, not within setFocus, so the check has to wait
        // for it.
        QTRY_VERIFY(w->saat1->hasFocus());
        // A right time is stored on leaving.
        w->saat1->setText(QStringLiteral("10:00-10:40"));
        w->BitBtn6->setFocus();
        QCOMPARE(w->ZamanTablosu->Cell(2, 4), QStringLiteral("10:00-10:40"));
        QVERIFY(w->saat1->isHidden() && w->saat1->text().isEmpty());
    }

    void aCellOfLettersFromAFile()
    {
        Tfrm_ztablo* w = frm_ztablo;
        // setCell skips the checks of the editor, as a loaded file does. The text opens as it is,
        // is refused on leaving, and can be got rid of with Escape, whose zeros are stored as an
        // empty cell.
        w->ZamanTablosu->setCell(6, 5, QStringLiteral("ab:cd-ef:gh"));
        ClickCell(6, 5);
        QCOMPARE(w->saat1->text(), QStringLiteral("ab:cd-ef:gh"));
        w->BitBtn6->setFocus();
        QCOMPARE(Dialogs::History().last().text, InvalidLessonTimeMessage());
        QVERIFY(w->saat1->isVisible());
        QTRY_VERIFY(w->saat1->hasFocus());
        QTest::keyClick(w->saat1, Qt::Key_Escape);
        w->BitBtn6->setFocus();
        QCOMPARE(w->ZamanTablosu->Cell(6, 5), QString());
    }

    void copyAndPasteARow()
    {
        Tfrm_ztablo* w = frm_ztablo;
        w->ZamanTablosu->setCell(1, 1, QStringLiteral("08:00-08:40"));
        w->ZamanTablosu->setCell(2, 1, QStringLiteral("08:50-09:30"));
        w->ZamanTablosu->setCell(1, 2, QStringLiteral("13:00-13:40"));
        w->ZamanTablosu->setCell(7, 2, QStringLiteral("15:00-15:40"));
        ClickCell(5, 1);
        // Holds as long as no test that runs earlier copies a row, because paste stays enabled
        // from the first copy on.
        QVERIFY(!w->SatirYapistir1->isEnabled());
        w->SatirKopyala1->trigger();
        QVERIFY(w->SatirYapistir1->isEnabled());
        ClickCell(2, 2);
        QCOMPARE(w->saat1->text(), QStringLiteral("00:00-00:00"));
        w->SatirYapistir1->trigger();
        // All 41 columns are compared, since empty cells are pasted too: the 15:00 lesson in
        // column 7 of the target row must be gone.
        for (int c = 1; c <= 41; ++c)
            QCOMPARE(w->ZamanTablosu->Cell(c, 2), w->ZamanTablosu->Cell(c, 1));
        // The editor stands over column 2 of the target row and has to take the pasted text. If it
        // kept its zeros, leaving it would wipe the lesson just pasted.
        QCOMPARE(w->saat1->text(), QStringLiteral("08:50-09:30"));   // the editor's cell too
        // The cell commands change only the editor.
        w->HucreyiKopyala1->trigger();
        w->HucreTemizle1->trigger();
        QCOMPARE(w->saat1->text(), QStringLiteral("00:00-00:00"));
        // The copy was taken from the editor while it showed 08:50, and clearing the editor
        // afterwards must not clear that copy.
        w->HucreyiYapistir1->trigger();
        QCOMPARE(w->saat1->text(), QStringLiteral("08:50-09:30"));
    }

    void clearingDays()
    {
        Tfrm_ztablo* w = frm_ztablo;
        for (int d = 1; d <= 7; ++d)
            w->ZamanTablosu->setCell(1, d, QStringLiteral("08:00-08:40"));
        ClickCell(4, 3);
        // Different from anything stored in the grid, so it is clear below whether a clear command
        // reset the editor or left it alone.
        w->saat1->setText(QStringLiteral("09:00-09:40"));
        // The question is asked and declined first: nothing may be cleared, and the box must name
        // the day of the editor's row.
        Dialogs::SetScript(AnswerNo);
        w->MevcutSatiriSil1->trigger();
        QCOMPARE(w->ZamanTablosu->Cell(1, 3), QStringLiteral("08:00-08:40"));
        QCOMPARE(Dialogs::History().last().caption, QStringLiteral("Ztablosu Temizle"));
        QCOMPARE(Dialogs::History().last().text, ClearScopeQuestion(3));
        QCOMPARE(Dialogs::History().last().icon, Dialogs::Warning);
        Dialogs::SetScript(AnswerYes);
        w->MevcutSatiriSil1->trigger();
        QCOMPARE(w->ZamanTablosu->Cell(1, 3), QString());
        QCOMPARE(w->ZamanTablosu->Cell(1, 2), QStringLiteral("08:00-08:40"));
        // Row 3 was cleared under the editor, so its text is reset as well; otherwise leaving it
        // would write the old lesson back.
        QCOMPARE(w->saat1->text(), QStringLiteral("00:00-00:00"));
        // The weekend, from the clear menu: the editor over Wednesday keeps its text.
        w->saat1->setText(QStringLiteral("09:00-09:40"));
        w->HaftaSonu1->trigger();
        QCOMPARE(w->ZamanTablosu->Cell(1, 6), QString());
        QCOMPARE(w->ZamanTablosu->Cell(1, 7), QString());
        QCOMPARE(w->ZamanTablosu->Cell(1, 5), QStringLiteral("08:00-08:40"));
        QCOMPARE(w->saat1->text(), QStringLiteral("09:00-09:40"));
        w->ZTablosunuTemizle1->trigger();
        for (int d = 1; d <= 7; ++d)
            QCOMPARE(w->ZamanTablosu->Cell(1, d), QString());
        QCOMPARE(w->ZamanTablosu->Cell(1, 0), QStringLiteral("    1.Ders"));   // headers stay
    }

    void theLeadKeepsRoomForBellAndAnnouncement()
    {
        Tfrm_ztablo* w = frm_ztablo;
        // The order matters, as the lead is checked against these two values. They are made small,
        // the lead is set to 120, and then they are raised to 30 each, which 120 still covers.
        frm_melodiler->SE900->setText(QStringLiteral("10"));
        frm_melodiler->SE100->setText(QStringLiteral("10"));
        w->txt_ogr_zili_cal_suresi->setText(QStringLiteral("120"));
        frm_melodiler->SE100->setText(QStringLiteral("30"));
        frm_melodiler->SE900->setText(QStringLiteral("30"));
        Dialogs::ClearHistory();
        // With 30 and 30 set, a lead of 60 is too short and is raised to 70, ten more than their
        // sum, with one warning.
        w->txt_ogr_zili_cal_suresi->setValue(60);
        QCOMPARE(w->txt_ogr_zili_cal_suresi->Text(), QStringLiteral("70"));
        QCOMPARE(Dialogs::History().size(), 1);
        QCOMPARE(Dialogs::History().first().text, StudentLeadWarning(60));
        QVERIFY(Dialogs::History().first().text.contains(QStringLiteral(" 60 saniyeden")));
        QCOMPARE(Dialogs::History().first().caption, QStringLiteral(" Uyarı...Değer Aşımı.."));
        // A lead that fits, and the range.
        Dialogs::ClearHistory();
        // The upper limit works differently: 400 becomes 300 without a message.
        w->txt_ogr_zili_cal_suresi->setValue(400);
        QCOMPARE(w->txt_ogr_zili_cal_suresi->Text(), QStringLiteral("300"));
        QVERIFY(Dialogs::History().isEmpty());
        // Restores small values for the tests that follow, again lowering these two before the
        // lead is set.
        frm_melodiler->SE900->setText(QStringLiteral("10"));
        frm_melodiler->SE100->setText(QStringLiteral("10"));
        w->txt_ogr_zili_cal_suresi->setText(QStringLiteral("120"));
    }

    void closingAndSaving()
    {
        Tfrm_ztablo* w = frm_ztablo;
        // Relies on the window that initTestCase opened and that the tests before this one left
        // open.
        QVERIFY(w->isVisible() && frm_ana->TB1->Down() && TimetableWindowOpen);
        // close() returns false when the window rejects the close event, and the message points to
        // the button that saves and closes.
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QCOMPARE(Dialogs::History().last().text, QStringLiteral("Çıkış için Kaydet ve Kapat Butonunu Kullanınız."));
        QCOMPARE(Dialogs::History().last().caption, QString());
        QCOMPARE(Dialogs::History().last().icon, Dialogs::Warning);

        // Edits stay in the grid until the save.
        QFile::remove(ProgramDir + QStringLiteral("Ayarlar.vmq"));
        w->ZamanTablosu->setCell(2, 1, QStringLiteral("09:00-09:40"));
        // The grid is not yet the timetable in use: today's rows still show column 2 empty. Today
        // is a Monday, which is row 1.
        QCOMPARE(TodayLessonRows[2], QString());
        // Marks the melodies window as open with its button down, to show that saving here resets
        // both.
        MelodiesWindowOpen = true;
        frm_ana->TB5->setDown(true);
        w->BitBtn4->click();
        QVERIFY(!w->isVisible());
        // The permission to close lasts for the one close made by the save. Left set, it would let
        // the window be closed without saving the next time.
        QVERIFY(!TimetableWindowOpen && !frm_ana->TB1->Down() && !w->TimetableCloseAllowed);
        QVERIFY(!MelodiesWindowOpen && !frm_ana->TB5->Down());   // the melodies window's reset
        QCOMPARE(TodayLessonRows[2], QStringLiteral("09:00-09:40"));
        QVERIFY(frm_ana->Ders_List->Items().join(QLatin1Char('\n')).contains(QStringLiteral("09:00  -  09:40")));
        QFile file(ProgramDir + QStringLiteral("Ayarlar.vmq"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Checked before index 164 is used, because reading past the end of the list is not
        // allowed.
        QVERIFY(lines.size() > 164);
        // Index 164 holds Monday. Column 1 is empty, so the line begins with its bare separator,
        // followed by the lesson of column 2. fromLatin1 turns the byte A7 into the section sign.
        QVERIFY(QString::fromLatin1(lines[164]).startsWith(QStringLiteral("§09:00-09:40§")));

        // Open again: the close is refused again.
        frm_ana->TB1->Click();
        QVERIFY(w->isVisible());
        QVERIFY(!w->close());
        w->BitBtn4->click();
        QVERIFY(!w->isVisible());
    }

    void helpButtonShowsAndHides()
    {
        Tfrm_ztablo* w = frm_ztablo;
        // Asks isHidden() and not isVisible(): the window itself was closed by the test before,
        // and a child of a closed window is never visible, whatever its own state.
        QVERIFY(w->RichEdit1->isHidden());
        w->BitBtn6->click();
        QVERIFY(!w->RichEdit1->isHidden());
        QCOMPARE(w->BitBtn6->text(), QStringLiteral("Yardımı Gizle"));
        w->BitBtn6->click();
        QVERIFY(w->RichEdit1->isHidden());
        QCOMPARE(w->BitBtn6->text(), QStringLiteral("Yardımı Göster"));
    }
};
REGISTER_TEST(TestTimetableWindow)
#include "test_timetable_window.moc"
