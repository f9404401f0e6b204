// The timetable window as the staff use it on a 1366x768 screen: keys and clicks go to the
// widget that has the focus, through the event loop; the editor's pop-up menu and the
// message boxes are really shown and answered with a key or a click.
#include "foundation/ProgramState.h"
#include "foundation/SettingsFile.h"
#include "platform/Dialogs.h"
#include "scheduler/AnaPencere.h"
#include "support/AppFixture.h"
#include "support/RealBoxes.h"
#include "support/TestMain.h"
#include "support/Typing.h"
#include "timetable/TimetableEditing.h"
#include "timetable/UZtablosu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

namespace {
Tfrm_ztablo* Window()
{
    return frm_ztablo;
}

using Typing::Focus;
using Typing::Key;
using Typing::Type;

// A click on a lesson cell, scrolled into view first as a user scrolls to it.
void ClickCell(int col, int row)
{
    StringGrid* g = Window()->ZamanTablosu;
    g->scrollToItem(g->item(row, col));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, col)).center());
}

// The editor's pop-up menu opened with a right click, and one of its items clicked.
void ChooseFromEditorMenu(MenuItem* item)
{
    MaskedEdit* editor = Window()->saat1;
    // A right click, and the context-menu event the window system sends with it.
    const QPoint at = editor->rect().center();
    QTest::mouseClick(editor, Qt::RightButton, {}, at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, editor->mapToGlobal(at));
    QCoreApplication::sendEvent(editor, &request);
    QTRY_VERIFY(QApplication::activePopupWidget() == Window()->PopupMenu2);
    QMenu* menu = Window()->PopupMenu2;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void ClearGrid()
{
    for (int d = 1; d <= 7; ++d)
        for (int c = 1; c <= 41; ++c)
            Window()->ZamanTablosu->setCell(c, d, QString());
}

QByteArray SettingsBytes()
{
    return Fixture::ReadFile(ProgramDir + QStringLiteral("Ayarlar.vmq"));
}

void OpenWindow()
{
    if (!Window()->isVisible()) {
        TimetableWindowOpen = false;
        frm_ana->TB1->Click();
    }
    Window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Window()));
}
} // namespace

class TestTimetableAsUsed : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
        Fixture::SetTimeOfDay(QStringLiteral("07:00:00"));   // a Monday: row 1 is today's
        OpenWindow();
    }

    void init()
    {
        OpenWindow();
        ClearGrid();
        Window()->saat1->clear();
        Window()->saat1->hide();
        Window()->ZamanTablosu->setFocus();
    }

    // Kept first: the first editor of the run, on the initial text of the editor.
    void theFirstDigitGoesToTheStart()
    {
        RealBoxes boxes;
        ClickCell(3, 2);
        QCOMPARE(Focus(), Window()->saat1);
        QCOMPARE(Window()->saat1->cursorPosition(), 0);
        Type(QStringLiteral("1"));
        QCOMPARE(Window()->saat1->text(), QStringLiteral("10:00-00:00"));
        // A cell holding a lesson: the caret at its start too.
        Window()->ZamanTablosu->setCell(4, 2, QStringLiteral("08:00-08:40"));
        Key(Qt::Key_Escape);
        Key(Qt::Key_Return);
        QCOMPARE(Window()->ZamanTablosu->currentColumn(), 4);
        QCOMPARE(Window()->saat1->text(), QStringLiteral("08:00-08:40"));
        QCOMPARE(Window()->saat1->cursorPosition(), 0);
        Type(QStringLiteral("09"));
        QCOMPARE(Window()->saat1->text(), QStringLiteral("09:00-08:40"));
        ClickCell(6, 2);
        QCOMPARE(Window()->ZamanTablosu->Cell(4, 2), QStringLiteral("09:00-08:40"));
        Window()->ZamanTablosu->setCell(7, 2, QStringLiteral("12:00-12:40"));
        ClickCell(7, 2);
        QCOMPARE(Window()->saat1->cursorPosition(), 0);
        QVERIFY(boxes.texts.isEmpty());
    }

    // A refused digit's box takes the focus for a while: the editor keeps its text and the
    // cell and today's rows stay as they were.
    void aRefusedDigitKeepsTheEditorOpen()
    {
        RealBoxes boxes;
        const auto today = TodayLessonRows;
        ClickCell(5, 1);
        Type(QStringLiteral("24"));   // the 4 refused, its box answered with Enter
        QCOMPARE(boxes.texts, QStringList{RealBoxes::Shown(InvalidDigitMessage())});
        QTRY_COMPARE(Focus(), Window()->saat1);
        QVERIFY(Window()->saat1->isVisible());
        QCOMPARE(Window()->saat1->text(), QStringLiteral("20:00-00:00"));
        QCOMPARE(Window()->ZamanTablosu->Cell(5, 1), QString());
        QCOMPARE(TodayLessonRows, today);
        Type(QStringLiteral("3"));
        QCOMPARE(Window()->saat1->text(), QStringLiteral("23:00-00:00"));
        Key(Qt::Key_Return);
        QCOMPARE(Window()->ZamanTablosu->Cell(5, 1), QStringLiteral("23:00-00:00"));
    }

    // The editor's own menu acts on the editor over the cell.
    void theEditorMenuActsOnTheCell()
    {
        RealBoxes boxes;
        Window()->ZamanTablosu->setCell(2, 3, QStringLiteral("08:00-08:40"));
        ClickCell(2, 3);
        ChooseFromEditorMenu(Window()->HucreyiKopyala1);
        QVERIFY(Window()->saat1->isVisible());
        QCOMPARE(Window()->CopiedCellText, QStringLiteral("08:00-08:40"));
        ChooseFromEditorMenu(Window()->HucreTemizle1);
        QVERIFY(Window()->saat1->isVisible());
        QCOMPARE(Window()->saat1->text(), QStringLiteral("00:00-00:00"));
        QCOMPARE(Window()->ZamanTablosu->Cell(2, 3), QStringLiteral("08:00-08:40"));   // until left
        QTRY_COMPARE(Focus(), Window()->saat1);
        Key(Qt::Key_Return);
        QCOMPARE(Window()->ZamanTablosu->Cell(2, 3), QString());
        ChooseFromEditorMenu(Window()->HucreyiYapistir1);
        QCOMPARE(Window()->saat1->text(), QStringLiteral("08:00-08:40"));
        QCOMPARE(Window()->saat1->cursorPosition(), 0);
        QVERIFY(boxes.texts.isEmpty());
    }

    // Paste goes through the typing rules: only digits are typed, each tested where it lands.
    void pasteIsTyped_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("boxes");
        QTest::newRow("a lesson") << "08:30-09:10" << "08:30-09:10" << 0;
        QTest::newRow("junk between the digits") << QString::fromUtf8("12:3§0\r\n-13:15Derse") << "12:30-13:15" << 0;
        QTest::newRow("a line break and a section sign only") << QString::fromUtf8("\r\n§") << "00:00-00:00" << 0;
        QTest::newRow("a refused digit stops it") << "29:00-10:00" << "20:00-00:00" << 1;
        QTest::newRow("longer than a lesson: round to the start") << "0830091012" << "28:30-09:10" << 0;
    }
    void pasteIsTyped()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(int, boxes);
        for (const char* way : {"Ctrl+V", "Shift+Insert", "selection"}) {
            RealBoxes shown;
            ClickCell(8, 4);
            QCOMPARE(Window()->saat1->text(), QStringLiteral("00:00-00:00"));
            Typing::Paste(Window()->saat1, pasted, way);
            QCOMPARE(Window()->saat1->text(), text);
            QCOMPARE(shown.texts.size(), boxes);
            QTRY_COMPARE(Focus(), Window()->saat1);
            Key(Qt::Key_Escape);
            Key(Qt::Key_Return);
            QCOMPARE(Window()->ZamanTablosu->Cell(8, 4), QString());
        }
    }

    // Keys that edit a line edit by themselves change nothing here.
    void editingShortcutsDoNothing_data()
    {
        Typing::AddEditingShortcutRows();
        QTest::newRow("Ctrl+H") << int(Qt::Key_H) << int(Qt::ControlModifier);
    }
    void editingShortcutsDoNothing()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Window()->ZamanTablosu->setCell(9, 5, QStringLiteral("08:30-09:10"));
        ClickCell(9, 5);
        Key(Qt::Key_End);
        Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(Window()->saat1->text(), QStringLiteral("08:30-09:10"));
        Window()->saat1->selectAll();
        Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(Window()->saat1->text(), QStringLiteral("08:30-09:10"));
        Key(Qt::Key_Return);
    }

    // Enter on a wrong time, its box dismissed with Enter: that key's release, which comes
    // to the editor once the box is gone, does not raise the box again.
    void enterOnAWrongTimeRaisesOneBox()
    {
        RealBoxes boxes;
        boxes.releaseOnBox = false;
        Window()->ZamanTablosu->setCell(10, 1, QStringLiteral("10:70-00:00"));
        ClickCell(10, 1);
        QTest::keyPress(Focus(), Qt::Key_Return);
        QTest::keyRelease(Focus(), Qt::Key_Return);   // the box, answered by Enter's press
        QCOMPARE(boxes.texts, QStringList{RealBoxes::Shown(InvalidLessonTimeMessage())});
        QTRY_COMPARE(Focus(), Window()->saat1);
        QTest::keyRelease(Focus(), Qt::Key_Return);   // the release of the box's Enter
        QTest::qWait(200);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(Window()->saat1->text(), QStringLiteral("10:70-00:00"));
        QCOMPARE(Window()->ZamanTablosu->Cell(10, 1), QStringLiteral("10:70-00:00"));
        // A click elsewhere in the grid is refused the same way: the editor stays put.
        boxes.releaseOnBox = true;
        ClickCell(11, 1);
        QCOMPARE(boxes.texts.size(), 2);
        QTRY_COMPARE(Focus(), Window()->saat1);
        QCOMPARE(Window()->ZamanTablosu->currentColumn(), 10);
        Key(Qt::Key_Escape);
        Key(Qt::Key_Return);
    }

    // The day names and the lesson numbers stay in view at the last lessons; rows and
    // columns are resized by dragging their edges there, and the editor keeps to its cell.
    void theFixedRowAndColumnStayAndResize()
    {
        StringGrid* g = Window()->ZamanTablosu;
        QHeaderView* days = g->verticalHeader();
        QHeaderView* lessons = g->horizontalHeader();
        QVERIFY(days->isVisible() && lessons->isVisible());
        QCOMPARE(days->width(), 93);
        QCOMPARE(lessons->height(), 26);
        ClickCell(38, 3);
        QVERIFY(g->horizontalScrollBar()->value() > 0);   // scrolled to the last lessons
        QCOMPARE(days->mapTo(g, QPoint(0, 0)).x(), g->frameWidth());
        for (int d = 1; d <= 7; ++d) {
            QCOMPARE(g->model()->headerData(d, Qt::Vertical).toString(), g->Cell(0, d));
            QVERIFY(days->sectionViewportPosition(d) >= 0
                    && days->sectionViewportPosition(d) + days->sectionSize(d) <= days->height());
        }
        QCOMPARE(g->model()->headerData(3, Qt::Vertical).toString(), QStringLiteral("  Çarşamba"));
        QCOMPARE(g->model()->headerData(38, Qt::Horizontal).toString(), QStringLiteral("    38.Ders"));
        QVERIFY(lessons->sectionViewportPosition(38) >= 0
                && lessons->sectionViewportPosition(38) + lessons->sectionSize(38) <= lessons->width());

        // A column's right edge and a row's lower edge dragged 40 pixels.
        const auto drag = [](QHeaderView* header, QPoint from, QPoint by) {
            QTest::mousePress(header->viewport(), Qt::LeftButton, {}, from);
            QTest::mouseMove(header->viewport(), from + by / 2);
            QTest::mouseMove(header->viewport(), from + by);
            QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, from + by);
        };
        const int width = g->columnWidth(38);
        const int edge = lessons->sectionViewportPosition(38) + lessons->sectionSize(38) - 1;
        drag(lessons, QPoint(edge, lessons->height() / 2), QPoint(40, 0));
        QCOMPARE(g->columnWidth(38), width + 40);
        const int height = g->rowHeight(3);
        const int bottom = days->sectionViewportPosition(3) + days->sectionSize(3) - 1;
        drag(days, QPoint(days->width() / 2, bottom), QPoint(0, 40));
        QCOMPARE(g->rowHeight(3), height + 40);
        // The fixed column's width and the fixed row's height by their inner edges.
        drag(days, QPoint(days->width() - 2, days->height() / 2), QPoint(30, 0));
        QCOMPARE(days->width(), 123);
        drag(lessons, QPoint(lessons->width() / 2, lessons->height() - 2), QPoint(0, 10));
        QCOMPARE(lessons->height(), 36);
        const QRect cell = g->visualItemRect(g->item(3, 38));
        QCOMPARE(Window()->saat1->geometry(), QRect(cell.left() - 1, cell.top(), cell.width() + 1, cell.height() - 1));
        // Scrolled back, the editor goes with its cell.
        g->horizontalScrollBar()->setValue(0);
        const QRect moved = g->visualItemRect(g->item(3, 38));
        QCOMPARE(Window()->saat1->geometry().topLeft(), QPoint(moved.left() - 1, moved.top()));
        g->setColumnWidth(38, width);
        g->setRowHeight(3, height);
        days->setFixedWidth(93);
        lessons->setFixedHeight(26);
        Key(Qt::Key_Return);
    }

    // "Kaydet ve Kapat" with the editor open: its text is committed before today's rows are
    // loaded and the settings saved; a wrong text keeps the window open with it.
    void saveAndCloseTakesTheOpenEditor()
    {
        RealBoxes boxes;
        ClickCell(1, 1);
        Type(QStringLiteral("07100750"));
        QTest::mouseClick(Window()->BitBtn4, Qt::LeftButton);
        QTRY_VERIFY(!Window()->isVisible());
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(TodayLessonRows[1], QStringLiteral("07:10-07:50"));
        QCOMPARE(Window()->ZamanTablosu->Cell(1, 1), QStringLiteral("07:10-07:50"));
        QVERIFY(SettingsBytes().contains("07:10-07:50"));

        OpenWindow();
        const QByteArray saved = SettingsBytes();
        ClickCell(2, 1);
        Type(QStringLiteral("00"));
        Key(Qt::Key_Left);
        Type(QStringLiteral("9"));   // before the colon: lands in the minutes' tens
        QCOMPARE(Window()->saat1->text(), QStringLiteral("00:90-00:00"));
        QTest::mouseClick(Window()->BitBtn4, Qt::LeftButton);
        QCOMPARE(boxes.texts, QStringList{RealBoxes::Shown(InvalidLessonTimeMessage())});
        QTest::qWait(100);
        QVERIFY(Window()->isVisible() && TimetableWindowOpen && frm_ana->TB1->Down());
        QTRY_COMPARE(Focus(), Window()->saat1);
        QCOMPARE(Window()->saat1->text(), QStringLiteral("00:90-00:00"));
        QCOMPARE(TodayLessonRows[2], QString());
        QCOMPARE(SettingsBytes(), saved);
        // The button's shortcut: the same message, once.
        Key(Qt::Key_K, Qt::AltModifier);
        QTRY_COMPARE(boxes.texts.size(), 2);
        QTest::qWait(300);
        QCOMPARE(boxes.texts.size(), 2);
        QVERIFY(Window()->isVisible());
        QTRY_COMPARE(Focus(), Window()->saat1);
        // Mended, it is saved.
        Key(Qt::Key_Escape);
        Type(QStringLiteral("08000840"));
        QTest::mouseClick(Window()->BitBtn4, Qt::LeftButton);
        QTRY_VERIFY(!Window()->isVisible());
        QCOMPARE(TodayLessonRows[2], QStringLiteral("08:00-08:40"));
        QCOMPARE(boxes.texts.size(), 2);
    }
};
REGISTER_TEST_ON_SCREEN(TestTimetableAsUsed, 1366, 768)
#include "test_timetable_as_used.moc"
