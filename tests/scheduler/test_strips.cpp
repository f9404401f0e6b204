// The lesson strip, the lesson list, the minimised strip, the information board and the
// about window.
#include "foundation/ProgramState.h"
#include "platform/Clock.h"
#include "music/UMuzik_List.h"
#include "scheduler/AnaPencere.h"
#include "scheduler/PeriodStrip.h"
#include "scheduler/UMinimum_Gorunum.h"
#include "scheduler/UProg_Hakkinda.h"
#include "scheduler/ubilgiEkrani.h"
#include "settings/UGenelAyarlar.h"
#include "sound/Mute.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"
#include "timetable/UZtablosu.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QMouseEvent>
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <map>

namespace {
// qRgb sets alpha to 255, so these values can be compared whole with what QImage::pixel returns.
const QRgb Blue = qRgb(0, 0, 255);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Yellow = qRgb(255, 255, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

// Paints on a fresh canvas at each call. That matters because a canvas draws its outlines in black
// the first time and in red afterwards, so two pictures from here can be compared pixel for pixel.
// The casts wrap negative states into bytes: -1 arrives as 255 and -2 as 254.
QImage Drawn(int lessonNo, int breakNo, int count)
{
    Strip::Canvas canvas;
    Strip::Paint(canvas, quint8(lessonNo), quint8(breakNo), quint8(count));
    return canvas.image;
}

// A pixel of the outer ring of a disc (between its outline and its centre) and one of its
// centre.
QRgb Ring(const QImage& image, int slot)
{
    // Slots count from 1, so slot 1 is probed at x = 6 and each further slot one SlotStep to the
    // right.
    return image.pixel(Strip::SlotStep * (slot - 1) + 6, 20);
}
QRgb Centre(const QImage& image, int slot)
{
    return image.pixel(Strip::SlotStep * (slot - 1) + 17, 21);
}
// Where the break marker behind a slot shows: in the gap below the two discs (over the red
// band) and at its top edge (its red outline over the blue band).
QRgb MarkerFill(const QImage& image, int slot)
{
    return image.pixel(Strip::SlotStep * (slot - 1) + 33, 37);
}
QRgb MarkerTop(const QImage& image, int slot)
{
    return image.pixel(Strip::SlotStep * (slot - 1) + 33, 10);
}
} // namespace

Q_DECLARE_METATYPE(QList<int>)

class TestStrips : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the test slots. The check of 100 has to stand here, because DrawPeriodStrip
    // replaces StripLessonNo with the byte of the lesson it draws.
    void initTestCase()
    {
        // Nothing has drawn the strip yet in this process.
        QCOMPARE(StripLessonNo, 100);
        Fixture::EnsureWindows();
    }

    // The first two columns go to Paint, the last two say where the picture must differ from the
    // plain strip. A break wins over a lesson: lesson 3 with break 2 gives no white disc, only the
    // marker behind slot 2.
    void stripShapes_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("brk");
        QTest::addColumn<int>("whiteDisc");   // 0: none
        QTest::addColumn<int>("markerSlot");  // 0: none
        QTest::newRow("lesson 3, no break") << 3 << 0 << 3 << 0;
        QTest::newRow("lesson 1") << 1 << 0 << 1 << 0;
        QTest::newRow("lesson 16, the last whole disc") << 16 << 0 << 16 << 0;
        QTest::newRow("break 2") << -1 << 2 << 0 << 2;
        QTest::newRow("break 2 while a lesson number is given") << 3 << 2 << 0 << 2;
        QTest::newRow("break 15") << -1 << 15 << 0 << 15;
        QTest::newRow("before the first lesson") << -2 << 0 << 0 << 0;
        QTest::newRow("after the last lesson") << -1 << 0 << 0 << 0;
        // Lesson 17 must leave discs 1 to 16 unmarked, just as the states -1 and -2 do.
        QTest::newRow("lesson 17, beyond the whole discs") << 17 << 0 << 0 << 0;
        QTest::newRow("break 21, beyond the count") << -1 << 21 << 0 << 0;
    }
    void stripShapes()
    {
        QFETCH(int, lesson);
        QFETCH(int, brk);
        QFETCH(int, whiteDisc);
        QFETCH(int, markerSlot);
        const QImage image = Drawn(lesson, brk, 20);
        QCOMPARE(image.size(), QSize(504, 65));
        for (int slot = 1; slot <= 16; ++slot) {
            // Slots start at 1, so an expected 0 matches none of them and the whole row must look
            // plain. For lesson 3 this is true at slot 3 alone.
            const bool marked = slot == whiteDisc;
            // A marked disc swaps its two colours: white ring and yellow centre instead of yellow
            // ring and white centre. Checking both points tells a swap from a disc that was merely
            // filled with one colour.
            QCOMPARE(Ring(image, slot), marked ? White : Yellow);
            QCOMPARE(Centre(image, slot), marked ? Yellow : White);
            // Breaks lie between two discs, so 16 slots have 15 gaps to look at.
            if (slot < 16) {
                const bool marker = slot == markerSlot;
                QCOMPARE(MarkerFill(image, slot), marker ? Blue : Red);
                QCOMPARE(MarkerTop(image, slot), marker ? Red : Blue);
            }
        }
        // The disc's outline and the bands.
        QCOMPARE(image.pixel(Strip::SlotStep * 4 + 2, 20), qRgb(0, 0, 128));
        QCOMPARE(image.pixel(300, 5), Blue);
        QCOMPARE(image.pixel(300, 57), Red);
        // Left of the bands and below them nothing is drawn.
        QCOMPARE(image.pixel(0, 30), White);
        QCOMPARE(image.pixel(300, 60), White);
        QCOMPARE(image.pixel(300, 64), White);
    }

    void stripCountsGiveTheSamePicture()
    {
        // One comparison with a lesson and one with a break: raising the count from 20 to 40 must
        // not shift or recolour anything inside the picture.
        QCOMPARE(Drawn(3, 0, 40), Drawn(3, 0, 20));
        QCOMPARE(Drawn(-1, 2, 40), Drawn(-1, 2, 20));
        // Lesson 18 and later are marked wholly outside the picture.
        QCOMPARE(Drawn(18, 0, 20), Drawn(-1, 0, 20));
    }

    void stripPenBlackFirstRedAfter()
    {
        // One canvas is kept through the whole test, since the pen colour is state that the canvas
        // carries from one painting to the next.
        Strip::Canvas canvas;
        Strip::Paint(canvas, 3, 0, 20);
        // The bands' outlines: left edge, and the lower band's bottom edge.
        QCOMPARE(canvas.image.pixel(1, 10), Black);
        QCOMPARE(canvas.image.pixel(1, 45), Black);
        QCOMPARE(canvas.image.pixel(300, 59), Black);
        // The arguments are the same as before, so the change from black to red can come only from
        // the canvas having been painted already.
        Strip::Paint(canvas, 3, 0, 20);
        QCOMPARE(canvas.image.pixel(1, 10), Red);
        QCOMPARE(canvas.image.pixel(1, 45), Red);
        QCOMPARE(canvas.image.pixel(300, 59), Red);
        // The last drawing painted over all of the earlier one.
        Strip::Paint(canvas, 5, 0, 20);
        // Disc 3 was white in the two paintings before; it must be yellow again once lesson 5 is
        // drawn on the same canvas.
        QCOMPARE(Ring(canvas.image, 3), Yellow);
        QCOMPARE(Ring(canvas.image, 5), White);
    }

    // The global keeps the lesson as an unsigned byte, so -1 is stored as 256 - 1 = 255 and -2 as
    // 256 - 2 = 254. Code that reads StripLessonNo must compare with these values and not with the
    // negative ones.
    void drawPeriodStripShowsAndKeepsTheByte_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<int>("stored");
        QTest::newRow("lesson 3") << 3 << 3;
        QTest::newRow("after the last lesson") << -1 << 255;
        QTest::newRow("before the first lesson") << -2 << 254;
    }
    void drawPeriodStripShowsAndKeepsTheByte()
    {
        QFETCH(int, lesson);
        QFETCH(int, stored);
        DrawPeriodStrip(lesson, 0, 20);
        QCOMPARE(StripLessonNo, stored);
        // Reads the picture back from the main window's label, so this covers the way from the
        // call to the screen and not just the painting.
        const QImage shown = frm_ana->Image3->pixmap().toImage();
        QCOMPARE(Ring(shown, 3), lesson == 3 ? White : Yellow);
        QCOMPARE(frm_ana->Image3->geometry(), QRect(103, 2, 504, 65));
    }

    void stripPassesTheMouseToTheWindow()
    {
        // Qt does not deliver mouse events to a disabled widget's handlers but passes them on to
        // its parent. Enabling Image3 could therefore stop the double click from reaching the
        // client area.
        QVERIFY(!frm_ana->Image3->isEnabled());
        QCOMPARE(frm_ana->Image3->toolTip(),
                 u"Burayı çift tıklayarak programın arka planda çalışmasını sağlayabilirsiniz."_qs);
        struct Watch : QObject {
            int doubleClicks = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                // Counts double clicks alone; the presses and releases that mouseDClick also sends
                // add 0. Returning false lets the event go on to the window's own handler, which
                // the checks after the click depend on.
                doubleClicks += e->type() == QEvent::MouseButtonDblClick;
                return false;
            }
        } watch;
        frm_ana->client->installEventFilter(&watch);
        QTest::mouseDClick(frm_ana->Image3, Qt::LeftButton, {}, QPoint(40, 20));
        frm_ana->client->removeEventFilter(&watch);
        QCOMPARE(watch.doubleClicks, 1);
        // The window's double click switches to the minimised view.
        QCOMPARE(frm_minimum->Tag, 1);
        QVERIFY(frm_minimum->isVisible());
        QVERIFY(frm_minimum->Timer1->Enabled());
        frm_minimum->SpeedButton7->click();
        QCOMPARE(frm_minimum->Tag, 0);
        QVERIFY(!frm_minimum->Timer1->Enabled());
        // Closing the minimised view brings the main window back, so it is hidden again for the
        // tests that follow.
        frm_ana->hide();
    }

    void mainWindowLayout()
    {
        // The tool bar below the strip, the lesson list along the right edge.
        QVERIFY(frm_ana->ToolBar1->geometry().top() >= frm_ana->Image3->geometry().bottom());
        QVERIFY(frm_ana->ToolBar1->geometry().right() < frm_ana->Ders_List->geometry().left());
        // The list is anchored to the client's right edge: its left side is the client width less
        // its own 178 pixels.
        QCOMPARE(frm_ana->Ders_List->geometry(), QRect(frm_ana->client->width() - 178, 0, 178, 111));
        for (QWidget* label : {(QWidget*)frm_ana->Tarih, (QWidget*)frm_ana->Gun, (QWidget*)frm_ana->lbl_saat,
                               (QWidget*)frm_ana->lbl_kalan_sure})
            QVERIFY(label->geometry().top() >= frm_ana->ToolBar1->geometry().bottom());
        // The tool bar is as wide as its eight buttons need: none hides in its overflow.
        QVERIFY(frm_ana->ToolBar1->sizeHint().width() <= frm_ana->ToolBar1->width());
        // TB6 shows whether it is down: pressed while the bells are on.
        const bool wasDown = frm_ana->TB6->Down();
        // Grabs the button in both states and compares the pictures, so no particular look is
        // prescribed, only a visible difference. The state found at the start is put back because
        // all tests share the same windows.
        frm_ana->TB6->setDown(true);
        const QImage down = frm_ana->TB6->grab().toImage();
        frm_ana->TB6->setDown(false);
        const QImage up = frm_ana->TB6->grab().toImage();
        frm_ana->TB6->setDown(wasDown);
        QVERIFY(down != up);
    }

    // The index counts lines from 0 while the running lesson counts from 1, so running 3 belongs
    // to index 2. Being selected changes only the background; being the running lesson changes the
    // font, its size and the colour. The two are independent, which the row with both shows.
    void lessonLineLook_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("selectedOnly");
        QTest::addColumn<int>("running");
        QTest::addColumn<bool>("ownBackground");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("size");
        QTest::addColumn<QColor>("colour");
        const QColor navy(0, 0, 128), blue(0, 0, 255);
        QTest::newRow("plain line") << 0 << false << 3 << false << "Century Schoolbook" << 0 << navy;
        QTest::newRow("selected line") << 1 << true << 3 << true << "Century Schoolbook" << 0 << navy;
        QTest::newRow("running lesson") << 2 << false << 3 << false << "Arial Rounded MT Bold" << 9 << blue;
        QTest::newRow("running lesson, selected") << 2 << true << 3 << true << "Arial Rounded MT Bold" << 9 << blue;
        QTest::newRow("in a break") << 0 << false << -1 << false << "Century Schoolbook" << 0 << navy;
        QTest::newRow("before the first lesson") << 0 << false << -2 << false << "Century Schoolbook" << 0 << navy;
    }
    void lessonLineLook()
    {
        QFETCH(int, index);
        QFETCH(bool, selectedOnly);
        QFETCH(int, running);
        const Strip::LineLook look = Strip::LessonLineLook(index, selectedOnly, running);
        QTEST(look.ownBackground, "ownBackground");
        // The background is compared only where the line claims one of its own; for other lines
        // its value is left open.
        if (look.ownBackground)
            QCOMPARE(look.background, QColor(250, 200, 150));
        QTEST(look.family, "family");
        QTEST(look.pointSize, "size");
        QTEST(look.colour, "colour");
    }

    void lessonListPaintsTheSelectedLine()
    {
        // At 09:30 the second lesson, 09:20-10:00, is running, so the line at index 1 is both the
        // selected and the running one.
        Fixture::SetTodayRows({"08:30-09:10", "09:20-10:00", "10:10-10:50"});
        Fixture::SetTimeOfDay("09:30:00");
        ListBox* list = frm_ana->Ders_List;
        list->setItems({" 1. Ders", " 2. Ders", " 3. Ders"});
        list->setItemIndex(1);
        // The selected line must keep its background while the list does not have the focus.
        list->clearFocus();
        const QImage image = list->grab().toImage();
        const QRect second = list->visualItemRect(list->item(1));
        QCOMPARE(second.height(), 18);
        // Right of the text: only the line's background.
        const QPoint probe = list->viewport()->mapTo(list, QPoint(second.right() - 8, second.center().y()));
        // Item rectangles are in viewport coordinates but the grab covers the whole list with its
        // frame, hence the mapTo for each probe. Eight pixels in from the right edge keeps clear
        // of the short text.
        QCOMPARE(QColor(image.pixel(probe)), QColor(250, 200, 150));
        const QRect first = list->visualItemRect(list->item(0));
        const QPoint plain = list->viewport()->mapTo(list, QPoint(first.right() - 8, first.center().y()));
        QCOMPARE(QColor(image.pixel(plain)), list->palette().color(QPalette::Button));
        // QRect::right() is left + width - 1, so a list flush with the edge ends at the client
        // width less 1.
        QCOMPARE(list->geometry().right(), frm_ana->client->width() - 1);
        QCOMPARE(list->width(), 178);
    }

    void lessonListClickGivesTheFocusToEdit1()
    {
        frm_ana->show();
        frm_ana->activateWindow();
        // hasFocus() is true only in the active window, so the check on Edit1 would fail if the
        // click came before activation.
        QVERIFY(QTest::qWaitForWindowActive(frm_ana));
        ListBox* list = frm_ana->Ders_List;
        list->setItems({" 1. Ders", " 2. Ders"});
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QVERIFY(frm_ana->Edit1->hasFocus());
        frm_ana->hide();
    }

    void miniStripScrolls()
    {
        Tfrm_minimum* m = frm_minimum;
        // Fixed starting places make the tick counts exact. Each tick moves a label 2 pixels left:
        // saat is at 48 - 2 * 173 = -298 after 173 ticks. The handler is called directly, so no
        // real time is involved.
        m->saat->move(48, -2);
        m->sure->move(241, -2);
        const QColor blue(0, 0, 255);
        // Clears any colour left from an earlier wrap, so that the colour read after tick 174 is
        // the one this wrap has set.
        m->saat->setPalette(QPalette());
        for (int tick = 1; tick <= 173; ++tick)
            m->Timer1Timer();
        QCOMPARE(m->saat->x(), -298);
        m->Timer1Timer();   // 174: saat reaches -300 and wraps
        QCOMPARE(m->saat->x(), 350);
        const QColor colour = m->saat->palette().color(QPalette::WindowText);
        QCOMPARE(colour.blue(), 155);
        // Only blue is pinned to 155; red and green merely have to stay within 254.
        QVERIFY(colour.red() <= 254 && colour.green() <= 254);
        for (int tick = 175; tick <= 270; ++tick)
            m->Timer1Timer();
        // From 241 the label passes through odd places: 241 - 2 * 270 = -299, then -301. It never
        // stands exactly on -300, so the wrap has to test for -300 or less; a test for equality
        // would let it run off for good.
        QCOMPARE(m->sure->x(), -299);
        m->Timer1Timer();   // 271: sure is at -301 and wraps
        QCOMPARE(m->sure->x(), 350);
        QCOMPARE(m->sure->palette().color(QPalette::WindowText).blue(), 155);
        QCOMPARE(m->saat->y(), -2);
        // From 350 each label wraps again after 325 ticks.
        for (int tick = 1; tick < 325; ++tick)
            m->Timer1Timer();
        // 350 - 2 * 324 = -298, still short of the limit; the next tick gives -300 and sends it
        // back to 350.
        QCOMPARE(m->sure->x(), -298);
        m->Timer1Timer();
        QCOMPARE(m->sure->x(), 350);
    }

    // Both buttons must open the same menu, each from its own point in the strip's free area.
    void miniStripLayoutAndMenu_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("left button") << int(Qt::LeftButton) << QPoint(100, 5);
        QTest::newRow("right button") << int(Qt::RightButton) << QPoint(20, 12);
    }
    void miniStripLayoutAndMenu()
    {
        QFETCH(int, button);
        QFETCH(QPoint, at);
        Tfrm_minimum* m = frm_minimum;
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m));
        QCOMPARE(m->size(), QSize(429, 16));
        QCOMPARE(m->pos(), QPoint(352, 0));
        QVERIFY(m->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(m->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(m->SpeedButton7->geometry(), QRect(416, 2, 12, 12));
        // Sends a release without a press, so the menu has to hang on the release alone.
        QTest::mouseRelease(m, Qt::MouseButton(button), {}, at);
        QTRY_VERIFY(m->PopupMenu1->isVisible());
        // The menu opens 10 pixels right of and below the mouse: for the left button at (100, 5)
        // on a strip at (352, 0) that is (462, 15).
        QCOMPARE(m->PopupMenu1->pos(), m->pos() + at + QPoint(10, 10));
        QStringList items;
        for (QAction* a : m->PopupMenu1->actions())
            items << a->text();
        QCOMPARE(items, QStringList({"Normal Görünüm", "Zaman Tablosu", "Melodi Ayarları", "Genel Ayarlar",
                                     "Müzik Listesi", "Yardım", "Programı Hakkında"}));
        m->PopupMenu1->hide();
        m->hide();
    }

    // A button released on the clock's or the remaining time's text is the label's: no
    // menu; beside the text the strip's free area shows through.
    void miniStripLabelsKeepTheirMouse()
    {
        Tfrm_minimum* m = frm_minimum;
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m));
        m->saat->setText(QStringLiteral("Saat: 10:15:00"));
        m->sure->setText(QStringLiteral("5 dk"));
        for (Label* label : {m->saat, m->sure}) {
            QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(4, 8));
            // That something does not appear cannot be polled for, so the event loop gets 50 ms in
            // which a wrongly opened menu would show.
            QTest::qWait(50);
            QVERIFY(!m->PopupMenu1->isVisible());
        }
        // A point 20 pixels past the end of the text but still given in the label's coordinates.
        // The release is sent to the label itself, so the menu opening proves that the label lets
        // it through there.
        const int beside = m->sure->fontMetrics().horizontalAdvance(m->sure->text()) + 20;
        QVERIFY(m->sure->x() + beside < m->width());
        QTest::mouseRelease(m->sure, Qt::LeftButton, {}, QPoint(beside, 8));
        QTRY_VERIFY(m->PopupMenu1->isVisible());
        m->PopupMenu1->hide();
        m->hide();
    }

    // The slot numbers are drawn without smoothing: only the number's blue on its red.
    void stripNumbersAreNotSmoothed()
    {
        const QImage image = Drawn(0, 0, 16);
        QSet<QRgb> colours;
        // Covers the numbers of 16 slots at 31 pixels each. The area stays inside the bands'
        // outlines at x = 1 and y = 59, whose black would otherwise be counted as a foreign
        // colour.
        for (int y = 38; y < 58; ++y)
            for (int x = 2; x < 31 * 16; ++x)
                colours.insert(image.pixel(x, y));
        colours.remove(Red);
        colours.remove(Blue);
        // Smoothing would leave blends of blue and red in the set; on failure the message gives
        // how many such colours were found.
        QVERIFY2(colours.isEmpty(), qPrintable(QString::number(colours.size())));
    }

    // The item names are keys into the map in the test below and must match it exactly, as at()
    // throws on an unknown key.
    void miniStripMenuOpensTheWindows_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("timetable") << "ZamanTablosu1";
        QTest::newRow("melodies") << "ZilSesi1";
        QTest::newRow("general settings") << "Ayarlar1";
        QTest::newRow("music list") << "MzikListesi1";
        QTest::newRow("about") << "Zilprogramhakknda1";
    }
    void miniStripMenuOpensTheWindows()
    {
        QFETCH(QString, item);
        // What one menu item must bring about: its open flag set, its tool button down and its
        // window visible. The flag and the button are null for the about window, which is checked
        // by its window alone.
        struct Road {
            MenuItem* item;
            bool* mark;
            ToolButton* button;
            QWidget* window;
        };
        Tfrm_minimum* m = frm_minimum;
        const std::map<QString, Road> roads = {
            {"ZamanTablosu1", {m->ZamanTablosu1, &TimetableWindowOpen, frm_ana->TB1, frm_ztablo}},
            {"ZilSesi1", {m->ZilSesi1, &MelodiesWindowOpen, frm_ana->TB5, frm_melodiler}},
            {"Ayarlar1", {m->Ayarlar1, &SettingsWindowOpen, frm_ana->TB2, frm_ayarlar}},
            {"MzikListesi1", {m->MzikListesi1, &MusicListWindowOpen, frm_ana->TB3, frm_muzik_list}},
            {"Zilprogramhakknda1", {m->Zilprogramhakknda1, nullptr, nullptr, frm_hakkinda}},
        };
        const Road& road = roads.at(item);
        // The flag and the button are cleared first, so that finding them set afterwards can only
        // be the work of the menu item.
        if (road.mark)
            *road.mark = false;
        if (road.button)
            road.button->setDown(false);
        m->show();
        road.item->trigger();
        QVERIFY(road.window->isVisible());
        if (road.mark)
            QVERIFY(*road.mark);
        if (road.button)
            QVERIFY(road.button->Down());
        // The strip stays up beside the window it opened.
        QVERIFY(m->isVisible());
        // Flag, button and windows are shared with the other tests, so the state is put back by
        // hand.
        road.window->hide();
        m->hide();
        if (road.mark)
            *road.mark = false;
        if (road.button)
            road.button->setDown(false);
    }

    void miniStripCloseHandsBackToTheMainWindow()
    {
        Tfrm_minimum* m = frm_minimum;
        frm_ana->hide();
        // Sets up by hand the state that a double click on the main window leaves: Tag 1 and the
        // scrolling timer running.
        m->Tag = 1;
        m->Timer1->setEnabled(true);
        m->show();
        m->SpeedButton7->click();
        QVERIFY(!m->isVisible());
        QCOMPARE(m->Tag, 0);
        QVERIFY(!m->Timer1->Enabled());
        QVERIFY(frm_ana->isVisible());
        // The menu's close leaves the scrolling timer as it is.
        m->Tag = 1;
        m->Timer1->setEnabled(true);
        frm_ana->hide();
        m->show();
        m->TamGrnm1->trigger();
        QVERIFY(!m->isVisible());
        QCOMPARE(m->Tag, 0);
        QVERIFY(m->Timer1->Enabled());
        QVERIFY(frm_ana->isVisible());
        // The timer is still running after the menu's close and would go on moving the labels
        // during later tests.
        m->Timer1->setEnabled(false);
        frm_ana->hide();
    }

    void boardDateIsTurkish_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QString>("text");
        QTest::newRow("new year's eve") << "2026-12-31 10:00:00" << "31 Aralık 2026 Perşembe";
        // The day is written without a leading zero: the first of March gives "1 Mart".
        QTest::newRow("single-digit day") << "2027-03-01 08:00:00" << "1 Mart 2027 Pazartesi";
        QTest::newRow("August, Saturday") << "2026-08-15 12:00:00" << "15 Ağustos 2026 Cumartesi";
    }
    void boardDateIsTurkish()
    {
        QFETCH(QString, moment);
        const QLocale before;
        // With an English default locale, Turkish month and day names can appear only if the board
        // asks for Turkish itself.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        Fixture::SetNow(moment);
        frm_bilgi_ekrani->Timer1Timer();
        // Restored before the comparison, because a failing QTEST returns from the function at
        // once and would leave the English default to the other tests.
        QLocale::setDefault(before);
        QTEST(frm_bilgi_ekrani->pnl_tarih->text(), "text");
        QVERIFY(frm_bilgi_ekrani->Timer1->Enabled());
        QCOMPARE(frm_bilgi_ekrani->Timer1->Interval(), 1000);
    }

    void boardPanelsStackedFromTheTop()
    {
        Tfrm_bilgi_ekrani* b = frm_bilgi_ekrani;
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b));
        // The panels in their order from the top with their heights. Each must begin where the one
        // before ends: Panel6 takes 0 to 3, pnl_tarih starts at 4, Panel3 at 134.
        const QList<QPair<Panel*, int>> panels = {{b->Panel6, 4},        {b->pnl_tarih, 130}, {b->Panel3, 2},
                                                  {b->pnl_saat, 130},    {b->Panel9, 4},      {b->pnl_ders_no, 120},
                                                  {b->Panel7, 4},        {b->pnl_gecen_sure, 140}, {b->Panel4, 3},
                                                  {b->pnl_kalan_sure, 140}, {b->Panel8, 4}};
        int top = 0;
        for (const auto& [panel, height] : panels) {
            QCOMPARE(panel->geometry(), QRect(0, top, b->width(), height));
            top += height;
        }
        // The heights above add up to 681, and Panel5 takes whatever the window has left below
        // that.
        QCOMPARE(b->Panel5->y(), top);
        QCOMPARE(b->Panel5->height(), b->height() - top);
        QCOMPARE(b->pnl_ders_no->palette().color(QPalette::Window), QColor(192, 220, 192));
        QVERIFY(b->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(b->windowState() & Qt::WindowMaximized);
        b->close();
        QVERIFY(!b->isVisible());
    }

    // "Bilgi Ekranı Göster" shows the board modally; once closed, the bell tick's next show
    // of the board blocks no other window.
    void boardModalOnlyForTheMenusShow()
    {
        Tfrm_bilgi_ekrani* b = frm_bilgi_ekrani;
        // The trigger returns while the board is still open, so the modal show must not run an
        // event loop of its own that waits for the close; the lines below would then never get to
        // close it.
        frm_ana->BilgiEkraniGoster1->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(b));
        QCOMPARE(QApplication::activeModalWidget(), b);
        b->close();
        QVERIFY(!b->isVisible());
        // The modality has to be taken back on closing, since it would otherwise stay on the
        // window and make the next plain show modal as well.
        QCOMPARE(b->windowModality(), Qt::NonModal);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        Fixture::SetTodayRows({});
        MelodyPreviewPlaying = false;
        frm_ayarlar->chk_bilgi_ekrani->setChecked(true);
        // With the board's box checked and this Tag at 60, a single call of the tick handler shows
        // the board. Both are reset right after the tick, before the checks.
        frm_ana->omur->Tag = 60;
        frm_ana->Timer1Timer();
        frm_ana->omur->Tag = 0;
        frm_ayarlar->chk_bilgi_ekrani->setChecked(false);
        QVERIFY(QTest::qWaitForWindowExposed(b));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(b->windowModality(), Qt::NonModal);
        // The menu again, while the tick's board stands: modal until it is closed.
        frm_ana->BilgiEkraniGoster1->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(b));
        // Qt applies a changed modality only when a window is shown anew, so a board that already
        // stands open needs more than the property being set.
        QCOMPARE(QApplication::activeModalWidget(), b);
        b->close();
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void aboutWindowCaptionAndVersion()
    {
        Tfrm_hakkinda* h = frm_hakkinda;
        h->FormActivate();
        QCOMPARE(h->windowTitle(), u"Norvela Okul Zili Programı v4.5 - Hakkında...."_qs);
        QCOMPARE(h->Label1->text(), u"v4.5 - (25.04.2018)"_qs);
        QCOMPARE(h->Label1->pos(), QPoint(385, 110));
        QCOMPARE(h->Label6->pos(), QPoint(145, 315));
        QCOMPARE(h->size(), QSize(595, 459));
        h->show();
        // The text depends on the system the test runs on, so it is compared with the function's
        // result and not with a fixed string.
        QCOMPARE(h->lbl_win_ver->text(), GetWindowsVersionName());
        h->hide();
    }

    void aboutPictureFromDestekBmp()
    {
        Tfrm_hakkinda* h = frm_hakkinda;
        const QString file = ProgramDir + QStringLiteral("destek.bmp");
        QFile::remove(file);
        // Puts the built-in picture back, so that the first check does not depend on what an
        // earlier activation has loaded.
        h->Image1->setPixmap(AboutPicture());
        h->FormActivate();
        QCOMPARE(h->Image1->pixmap().size(), QSize(595, 459));

        // The file is read again at every activation.
        for (const QColor& colour : {QColor(Qt::red), QColor(Qt::green)}) {
            // 40 by 30 cannot be mistaken for the built-in 595 by 459, and the second colour shows
            // that the file was read again and not kept from the first round.
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(colour);
            QFile::remove(file);
            QVERIFY(picture.save(file, "BMP"));
            h->FormActivate();
            QCOMPARE(h->Image1->pixmap().size(), QSize(40, 30));
            QCOMPARE(QColor(h->Image1->pixmap().toImage().pixel(5, 5)), colour);
        }

        // A file that is no picture is passed over: the picture stays as it was.
        Fixture::WriteFile(file, QByteArray("BM this is not a bitmap"));
        // The content begins with BM, the signature of a bitmap, so the file is not ruled out by
        // its first two bytes; only loading it shows that there is no picture. The last 40 by 30
        // one must survive this.
        h->FormActivate();
        QCOMPARE(h->Image1->pixmap().size(), QSize(40, 30));
        QFile::remove(file);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included below
// it.
REGISTER_TEST(TestStrips)
#include "test_strips.moc"
