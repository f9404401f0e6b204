// The melodies window's automatic-shutdown page: the shutdown-time box's keys and its check
// on leaving, and the states that follow the two option boxes.
#include "foundation/ProgramState.h"
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "sound/ShutdownTimeEditor.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"

#include <QTest>

namespace {
// Reads the text colour of the palette as resolved for the widget's present state, so a disabled
// check box answers with its disabled colour and an enabled one with its normal colour.
QColor CaptionColour(const QWidget* w)
{
    return w->palette().color(QPalette::WindowText);
}
} // namespace

// The typing and leaving tables call the two editor functions directly and need no window. theBox
// and optionBoxesSwitchTheirControls drive the shared frm_melodiler, whose state outlives a test,
// so each sets the ticks it depends on before checking anything.
class TestShutdownOptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fixture::EnsureWindows(); }

    // Each row gives the text, the caret and one key, then the text, caret and beep expected.
    // Values are streamed by position, so the row helper must keep the order of the addColumn
    // calls.
    void typing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<int>("newCaret");
        QTest::addColumn<bool>("beep");
        const QChar bs = QLatin1Char('\b');
        auto row = [](const char* name, const char* text, int caret, QChar key, const char* newText, int newCaret,
                      bool beep) {
            QTest::newRow(name) << QString::fromLatin1(text) << caret << key << QString::fromLatin1(newText)
                                << newCaret << beep;
        };
        // Hour tens: 0, 1 or 2, whatever follows.
        row("2 at 0 of 17:30", "17:30", 0, QLatin1Char('2'), "27:30", 1, false);
        // A refused digit changes neither text nor caret; the beep is its only effect.
        row("3 at 0", "17:30", 0, QLatin1Char('3'), "17:30", 0, true);
        row("0 at 0", "17:30", 0, QLatin1Char('0'), "07:30", 1, false);
        // Hour units after a 2: up to 3; the caret jumps the colon.
        row("5 at 1 of 21:30", "21:30", 1, QLatin1Char('5'), "21:30", 1, true);
        // The 3 replaces index 1, and the caret goes to 3 rather than 2 because index 2 holds the
        // colon.
        row("3 at 1 of 21:30", "21:30", 1, QLatin1Char('3'), "23:30", 3, false);
        row("9 at 1 of 11:30", "11:30", 1, QLatin1Char('9'), "19:30", 3, false);
        // Minute tens, also with the caret before the colon.
        row("7 at 2 of 12:34", "12:34", 2, QLatin1Char('7'), "12:34", 2, true);
        // With the caret on the colon the digit lands at index 3, so the 3 of "34" becomes 4 and
        // the caret ends behind it at 4.
        row("4 at 2 of 12:34", "12:34", 2, QLatin1Char('4'), "12:44", 4, false);
        row("6 at 3", "12:34", 3, QLatin1Char('6'), "12:34", 3, true);
        row("5 at 3", "12:34", 3, QLatin1Char('5'), "12:54", 4, false);
        row("9 at 4", "12:34", 4, QLatin1Char('9'), "12:39", 5, false);
        // At the end the text cannot grow: the caret goes to the start.
        row("5 at the end", "12:34", 5, QLatin1Char('5'), "12:34", 0, false);
        // Backspace: a zero in place, the colon jumped.
        row("backspace at 5", "12:34", 5, bs, "12:30", 4, false);
        // Clearing the minute tens puts the caret before the colon, at 2 instead of 3, so that the
        // next backspace reaches the hour units at once.
        row("backspace at 4", "12:30", 4, bs, "12:00", 2, false);
        row("backspace at 2", "12:00", 2, bs, "10:00", 1, false);
        row("backspace at 1", "10:00", 1, bs, "00:00", 0, false);
        // The colon is never deleted: from 3 the key clears index 1, turning 12 into 10, and the
        // caret stops there.
        row("backspace at 3 (after the colon)", "12:34", 3, bs, "10:34", 1, false);
        row("backspace at the start", "12:34", 0, bs, "12:34", 0, false);
        // Other characters vanish without a sound.
        row("a letter", "12:34", 1, QLatin1Char('a'), "12:34", 1, false);
        row("a colon", "12:34", 2, QLatin1Char(':'), "12:34", 2, false);
        row("a blank", "12:34", 0, QLatin1Char(' '), "12:34", 0, false);
        // An empty box is edited as "00:00"; a key that changes nothing leaves it empty.
        row("1 into an empty box", "", 0, QLatin1Char('1'), "10:00", 1, false);
        // The refusal must not leave the "00:00" used for editing behind in the box.
        row("3 into an empty box", "", 0, QLatin1Char('3'), "", 0, true);
        row("backspace in an empty box", "", 0, bs, "", 0, false);
        row("a letter into an empty box", "", 0, QLatin1Char('x'), "", 0, false);
        // A shorter text (pasted) is edited within its bounds.
        row("digit at the end of 12:3", "12:3", 4, QLatin1Char('5'), "12:35", 5, false);
        // A short text is not padded to five characters: the only digit becomes 0 and the length
        // stays 1.
        row("backspace in 1", "1", 1, bs, "0", 0, false);
    }
    void typing()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QChar, key);
        const ShutdownTimeKey r = TypeIntoShutdownTime(text, caret, key);
        QTEST(r.text, "newText");
        QTEST(r.caret, "newCaret");
        QTEST(r.beep, "beep");
    }

    void leaving_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        // Blank text passes as no time at all, an hour may stand alone, and 24:00 is accepted as
        // the upper limit, with or without seconds.
        for (const char* t : {"", "   ", "24:00", "23:59", "00:00", "12", " 12:30 ", "24:00:00", "23:59:59"})
            QTest::newRow(t) << QString::fromLatin1(t) << true;
        // 27:30 can be typed, since the hour tens are taken whatever follows, so this check has to
        // catch it. 24:00:01 shows that the limit holds to the second.
        for (const char* t : {"24:01", "27:30", "12:60", "25", "24:00:01", "23:59:60", "99:99"})
            QTest::newRow(t) << QString::fromLatin1(t) << false;
    }
    void leaving()
    {
        QFETCH(QString, text);
        QTEST(ShutdownTimeAccepted(text), "accepted");
    }

    // Letters are a third outcome beside true and false: the check throws, so a caller has to
    // expect ConvertError as well as a refusal.
    void leavingWithLettersRaises()
    {
        QVERIFY_THROWS_EXCEPTION(ConvertError, ShutdownTimeAccepted(QStringLiteral("ab:30")));
        QVERIFY_THROWS_EXCEPTION(ConvertError, ShutdownTimeAccepted(QStringLiteral("12:3x")));
    }

    // The box itself, keys typed into the shown window.
    void theBox()
    {
        Tfrm_melodiler* m = frm_melodiler;
        // The tick enables the time box; a disabled box could not take the focus or the keys.
        m->chk_Bil_kapat->setChecked(true);
        m->show();
        m->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m));
        // Must follow the wait for activation, which would otherwise switch away from the shutdown
        // page again.
        m->Page->setCurrentIndex(2);   // activation shows page 0
        Edit* box = m->txt_BKSaati;
        box->setFocus();
        box->setText(QStringLiteral("12:34"));
        box->setCursorPosition(5);
        // 12:34 goes to 12:30, 12:00, 10:00 and 00:00, with the caret at 4, 2, 1 and 0.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("00:00"));
        QCOMPARE(box->cursorPosition(), 0);
        // From 00:00 the 2 gives 20:00, the x vanishes, the 3 gives 23:00 with the caret past the
        // colon, the typed colon vanishes, and 4 and 5 fill the minutes.
        QTest::keyClicks(box, QStringLiteral("2x3:45"));
        QCOMPARE(box->text(), QStringLiteral("23:45"));
        // The counter runs on across tests, so only the difference counts.
        const int beeps = Beep::Count();
        box->setCursorPosition(0);
        QTest::keyClick(box, Qt::Key_7);
        QCOMPARE(Beep::Count(), beeps + 1);
        QCOMPARE(box->text(), QStringLiteral("23:45"));
        // The caret is still at 0 after the refused 7, where a plain line edit would delete the 2.
        QTest::keyClick(box, Qt::Key_Delete);
        QCOMPARE(box->text(), QStringLiteral("23:45"));
        box->setCursorPosition(3);
        // Escape replaces the whole text with 02:00 and sends the caret from 3 to the start.
        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(box->text(), QStringLiteral("02:00"));
        QCOMPARE(box->cursorPosition(), 0);

        // Leaving with a bad time: the message, and the focus back in the box.
        Dialogs::ClearHistory();
        // setText bypasses the key rules, so the check on leaving is tested by itself.
        box->setText(QStringLiteral("24:01"));
        m->chk_Bil_kapat->setFocus();   // leaving the box for another control
        QTRY_COMPARE(Dialogs::History().size(), 1);
        QCOMPARE(Dialogs::History().first().text,
                 QStringLiteral(" Bu geçerli bir saat değil. Lütfen geçerli bir saat girizin.."));
        QCOMPARE(Dialogs::History().first().caption, Dialogs::ApplicationTitle());
        QTRY_VERIFY(box->hasFocus());
        box->setText(QStringLiteral("24:00"));
        m->chk_Bil_kapat->setFocus();
        // A message that must not appear cannot be polled for, so events run for 50 ms before the
        // count is compared; the one entry is from 24:01.
        QTest::qWait(50);
        QCOMPARE(Dialogs::History().size(), 1);
        m->hide();
    }

    void optionBoxesSwitchTheirControls()
    {
        Tfrm_melodiler* m = frm_melodiler;
        QCOMPARE(m->Page->tabText(2), QStringLiteral("    Bilgisayarı otomatik kapat    "));
        QVERIFY(m->Page->widget(2)->isAncestorOf(m->txt_BKSaati));
        QCOMPARE(m->txt_BKSaati->Tag, 2);

        // Both boxes start unticked whatever an earlier test left; theBox leaves the first one
        // ticked.
        m->chk_Bil_kapat->setChecked(false);
        m->chk_otomatik_kapat->setChecked(false);
        QVERIFY(!m->txt_BKSaati->isEnabled() && !m->Label3->isEnabled());
        QVERIFY(!m->chk_cumartesi->isEnabled() && !m->chk_pazar->isEnabled());
        QCOMPARE(CaptionColour(m->chk_cumartesi), QColor(Qt::gray));
        QCOMPARE(CaptionColour(m->chk_pazar), QColor(Qt::gray));

        // Ticking the timed shutdown arms it again for a day on which it already started.
        ShutdownLaunched = true;
        m->chk_Bil_kapat->setChecked(true);
        QVERIFY(!ShutdownLaunched);
        QVERIFY(m->txt_BKSaati->isEnabled() && m->Label3->isEnabled());
        QCOMPARE(CaptionColour(m->chk_Bil_kapat), QColor(Qt::blue));
        // Set again so that the next lines can tell that unticking leaves the flag alone; only
        // ticking clears it.
        ShutdownLaunched = true;
        m->chk_Bil_kapat->setChecked(false);
        QVERIFY(ShutdownLaunched);
        QVERIFY(!m->txt_BKSaati->isEnabled() && !m->Label3->isEnabled());
        QCOMPARE(CaptionColour(m->chk_Bil_kapat), QColor(Qt::blue));   // keeps its colour
        // The flag is global and would otherwise stay set for whatever runs next.
        ShutdownLaunched = false;

        m->chk_otomatik_kapat->setChecked(true);
        QVERIFY(m->chk_cumartesi->isEnabled() && m->chk_pazar->isEnabled());
        QCOMPARE(CaptionColour(m->chk_otomatik_kapat), QColor(Qt::blue));
        // The two day boxes turn dark blue when enabled, not the brighter Qt::blue of the option
        // box that controls them.
        QCOMPARE(CaptionColour(m->chk_cumartesi), QColor(0, 0, 0x80));
        QCOMPARE(CaptionColour(m->chk_pazar), QColor(0, 0, 0x80));
        m->chk_otomatik_kapat->setChecked(false);
        QCOMPARE(CaptionColour(m->chk_pazar), QColor(Qt::gray));
    }
};
REGISTER_TEST(TestShutdownOptions)

// A window just created shows the states of its unticked option boxes.
class TestShutdownOptionsAtCreation : public QObject {
    Q_OBJECT
private slots:
    // Nothing is ticked or typed before the checks, so they hold only for an untouched window;
    // theBox, for one, leaves 24:00 in the time box.
    void createdState()
    {
        Fixture::EnsureWindows();
        Tfrm_melodiler* m = frm_melodiler;
        QVERIFY(!m->chk_Bil_kapat->isChecked() && !m->chk_otomatik_kapat->isChecked());
        QVERIFY(!m->txt_BKSaati->isEnabled() && !m->Label3->isEnabled());
        QVERIFY(!m->chk_cumartesi->isEnabled() && !m->chk_pazar->isEnabled());
        QVERIFY(m->txt_BKSaati->text().isEmpty());
    }
};
REGISTER_TEST(TestShutdownOptionsAtCreation)

#include "test_shutdown_options.moc"
