// The timetable wizard: the formula's lessons, the key filter, the transfer into the
// timetable with its history file, and the demonstration.
#include "foundation/TextFile.h"
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "platform/ExceptionGuard.h"
#include "foundation/ProgramFolder.h"
#include "support/AppFixture.h"
#include "support/RealBoxes.h"
#include "support/TestMain.h"
#include "timetable/UZtablosu.h"
#include "timetable/ZTsihirbaz.h"

#include <QElapsedTimer>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {
// Reads the wizard's result from the shared WizardTimes table, from slot 1 up to the first empty
// slot. Anything after a gap stays unseen, which is why formula() checks the remaining slots
// itself.
QStringList Lessons()
{
    QStringList times;
    // The range test comes before the lookup, so a completely full table ends the loop without
    // reading past the last slot.
    for (int n = 1; n <= WizardTimeCount && !WizardTimes[n].isEmpty(); ++n)
        times << WizardTimes[n];
    return times;
}

// The boxes of the wizard's two failures.
QStringList Boxes(const QString& kind)
{
    // Any other kind, such as the "" of the rows that expect no trouble, gives an empty list.
    // Comparing that with the boxes shown then demands that none appeared.
    if (kind == "limit")
        return {Fixture::BoxOf("Dikkat...", "Geçerli Zaman sınırını aştınız. Son yaptığınız işlemi lütfen kontrol ediniz...",
                               Dialogs::Ok, Dialogs::Warning)};
    if (kind == "rule")
        return {Fixture::BoxOf(" Uyarı...", "Kural dışı bir işlem yaptınız. Lütfen bu işlemi düzeltin.", Dialogs::YesNo,
                               Dialogs::Warning)};
    return {};
}


// "00:00" followed by n lessons of 10 minutes without breaks.
QString TenMinuteLessons(int n)
{
    // The parts after the start alternate lesson, break, lesson. For n = 2 the result is
    // "00:00+10+0+10", which means 00:00-00:10 and 00:10-00:20.
    QString formula = QStringLiteral("00:00");
    for (int i = 0; i < n; ++i)
        formula += i == 0 ? QStringLiteral("+10") : QStringLiteral("+0+10");
    return formula;
}
} // namespace

// All tests drive one shared wizard window and read its effects from the window, the global
// WizardTimes, the timetable grid, the history file and the recorded boxes and beeps. init()
// resets most of this before each test, but not the grid or the beep count: tests that write the
// grid empty it again, and beeps are compared as differences.
class TestWizard : public QObject {
    Q_OBJECT
    Tfrm_zt_sihirbaz* w = nullptr;

private slots:
    // Runs once, before all tests. The window is only borrowed through w; nothing here deletes it.
    void initTestCase()
    {
        Fixture::EnsureWindows();
        w = frm_zt_sihirbaz;
    }

    // Qt Test calls this before each test function and before each data row, so every row of
    // formula() starts from the same state. With the history file gone, a test that wants one must
    // write it itself.
    void init()
    {
        QFile::remove(Tfrm_zt_sihirbaz::HistoryFileName());
        w->SetFormulaText(QString());
        // A Qt button signals only a real change of state. Going through true first guarantees a
        // change to false, which unticks all seven days even if an earlier test left a single day
        // ticked while this box was already off.
        w->tum_gunler->setChecked(true);
        w->tum_gunler->setChecked(false);
        // The "before" markers go in after the formula is cleared, so that change of text cannot
        // overwrite them. A test can then tell "nothing was computed" (markers still there) from
        // "computed, with no lessons" (markers gone).
        w->ListBox1->setItems({QStringLiteral("before")});
        WizardTimes.fill(QString());
        WizardTimes[1] = QStringLiteral("before");
        // Comes last, so boxes raised by the resets above are not counted against the test.
        Dialogs::ClearHistory();
    }

    void builtInFormulasWithoutHistory()
    {
        w->show();
        QCOMPARE(w->FormulaItems(), WizardBuiltInFormulas());
        QCOMPARE(w->FormulaItems().size(), 3);
        QCOMPARE(w->windowTitle(), QStringLiteral("Zaman Tablosu Doldurma Sihirbazı"));
        w->close();
    }

    // Each row gives a formula and its expected outcome. With computes false the earlier results
    // must survive; with computes true and no times, they must have been cleared.
    void formula_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<bool>("computes");
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("beeps");
        const QStringList none;
        QTest::newRow("two lessons") << "08:00+40+10+40" << true << QStringList{"08:00-08:40", "08:50-09:30"} << "" << 0;
        QTest::newRow("one lesson") << "08:00+40" << true << QStringList{"08:00-08:40"} << "" << 0;
        // A closing break is accepted and simply adds no lesson.
        QTest::newRow("ends with a break") << "08:00+40+10" << true << QStringList{"08:00-08:40"} << "" << 0;
        QTest::newRow("start alone") << "08:00" << false << none << "" << 0;
        QTest::newRow("trailing plus") << "08:00+" << false << none << "" << 0;
        QTest::newRow("short start") << "8:00+40" << false << none << "" << 0;
        QTest::newRow("blanks around") << "  08:00+40  " << true << QStringList{"08:00-08:40"} << "" << 0;
        // 23:30 plus 40 minutes is 00:10 of the next day, so the lesson is refused with the limit
        // box and one beep.
        QTest::newRow("past midnight") << "23:30+40" << true << none << "limit" << 1;
        // A lesson ending exactly at 24:00 is already too late. The latest end accepted is 23:59,
        // as the next row shows with 23:19+40.
        QTest::newRow("ends at midnight") << "23:20+40" << true << none << "limit" << 1;
        QTest::newRow("ends a minute before") << "23:19+40" << true << QStringList{"23:19-23:59"} << "" << 0;
        // The first lesson ends at 22:40, the break at 23:40, and the second lesson would end at
        // 24:20. Only the offending lesson is lost; those before it stay.
        QTest::newRow("second lesson too late")
            << "22:00+40+60+40" << true << QStringList{"22:00-22:40"} << "limit" << 1;
        QTest::newRow("midnight start") << "00:00+40+10+40" << true << QStringList{"00:00-00:40", "00:50-01:30"} << "" << 0;
        // Unlike the short start "8:00", a start of full length with a bad character counts as a
        // computation: it clears the old results and raises the rule box, without a beep.
        QTest::newRow("letter in the start") << "08:0a+40" << true << none << "rule" << 0;
        // The empty break stops the calculation, so the 40 after it never becomes a lesson.
        QTest::newRow("empty part") << "08:00+40++40" << true << QStringList{"08:00-08:40"} << "rule" << 0;
        QTest::newRow("letter in a length") << "08:00+4x" << true << none << "rule" << 0;
        QStringList fortyOne;
        // Lesson n starts n * 600 seconds after midnight, so the last one (n = 40) is 06:40-06:50.
        // A 42nd would end at 07:00, far from midnight, so its refusal in the last row comes from
        // the number of lessons and not from the clock.
        for (int n = 0; n < 41; ++n)
            fortyOne << QTime(0, 0).addSecs(n * 600).toString("HH:mm") + "-" + QTime(0, 0).addSecs(n * 600 + 600).toString("HH:mm");
        QTest::newRow("41 lessons") << TenMinuteLessons(41) << true << fortyOne << "" << 0;
        QTest::newRow("42 lessons refused") << TenMinuteLessons(42) << true << fortyOne << "limit" << 1;
    }
    // Setting the text is enough to trigger the calculation; no button is pressed.
    void formula()
    {
        QFETCH(QString, formula);
        QFETCH(bool, computes);
        QFETCH(QStringList, times);
        QFETCH(QString, box);
        QFETCH(int, beeps);
        // The counter runs on across tests, so only the difference is meaningful.
        const int beepsBefore = Beep::Count();
        w->SetFormulaText(formula);
        QCOMPARE(Beep::Count() - beepsBefore, beeps);
        QCOMPARE(Fixture::BoxesShown(), Boxes(box));
        // Both the visible list and the table must still hold the markers from init().
        if (!computes) {
            QCOMPARE(w->ListBox1->Items(), QStringList{"before"});
            QCOMPARE(WizardTimes[1], QStringLiteral("before"));
            return;
        }
        QCOMPARE(Lessons(), times);
        QCOMPARE(w->ListBox1->Count(), times.size());
        QCOMPARE(w->btn_ders_no->text(), QString::number(times.size()) + ". Ders");
        // Lessons() stops at the first empty slot, so leftovers behind it would go unnoticed. This
        // loop proves that the rest of the table was emptied too, including the marker in slot 1
        // when no lesson came out.
        for (int n = times.size() + 1; n <= WizardTimeCount; ++n)
            QVERIFY(WizardTimes[n].isEmpty());
    }

    // Each line shows the break that follows its lesson, so the last line ends after the dash.
    void listLines()
    {
        w->SetFormulaText(QStringLiteral("08:00+40+10+40"));
        QCOMPARE(w->ListBox1->Items(),
                 (QStringList{" Ders1,  Gir.: [ 08:00 ] - Çık.: [ 08:40 ] -  10 dk. Ara",
                              " Ders2,  Gir.: [ 08:50 ] - Çık.: [ 09:30 ] -  "}));
        // Nine lessons 50 minutes apart put the ninth at 14:40-15:20; the 5-minute break then
        // starts the tenth at 15:25. Ten lessons are needed to reach a two-digit number.
        w->SetFormulaText(QStringLiteral("08:00+40+10+40+10+40+10+40+10+40+10+40+10+40+10+40+10+40+5+40"));
        QCOMPARE(w->ListBox1->Count(), 10);
        QCOMPARE(w->ListBox1->Item(8), QStringLiteral(" Ders9,  Gir.: [ 14:40 ] - Çık.: [ 15:20 ] -  5 dk. Ara"));
        QCOMPARE(w->ListBox1->Item(9), QStringLiteral(" Ders10, Gir.: [ 15:25 ] - Çık.: [ 16:05 ] -  "));
        // One-digit numbers get an extra blank after the comma, so the times line up in one
        // column.
        QCOMPARE(w->ListBox1->Item(0).indexOf(" Gir.: [ "), w->ListBox1->Item(9).indexOf(" Gir.: [ "));
        QCOMPARE(w->btn_ders_no->text(), QStringLiteral("10. Ders"));
    }

    // Sends keys straight to the inner line edit. The "a" and the blank are dropped with a beep
    // each, while Backspace must pass silently. The lesson is recomputed after the deletion:
    // 08:00+4 lasts four minutes.
    void onlyFormulaKeysCanBeTyped()
    {
        QLineEdit* edit = w->txt_ZFormul->lineEdit();
        const int beepsBefore = Beep::Count();
        QTest::keyClicks(edit, QStringLiteral("08:00a+4 0"));
        QCOMPARE(w->FormulaText(), QStringLiteral("08:00+40"));
        QCOMPARE(Beep::Count() - beepsBefore, 2);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(w->FormulaText(), QStringLiteral("08:00+4"));
        QCOMPARE(Beep::Count() - beepsBefore, 2);
        QCOMPARE(Lessons(), QStringList{"08:00-08:04"});
    }

    // Keys typed as the user types them reach the focus widget, the drop-down: letters,
    // blanks and "-" are refused with a beep and raise no box, so every key after them
    // still reaches the formula; a negative length pasted in gives the rule's box once
    // and no lesson ending before it starts.
    void keysOnTheFocusedFormula()
    {
        RealBoxes real;
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->SetFormulaText(QString());
        w->txt_ZFormul->setFocus();
        // Focus arrives through the event loop, so it is polled for instead of being checked once.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->txt_ZFormul));
        const int beepsBefore = Beep::Count();
        // (A start the drop-down's formulas do not begin with: it would complete it.)
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("07:45a+40 +-10+x40"));
        // Four keys are refused: "a", the blank, "-" and "x". What remains is a valid formula with
        // two lessons.
        QCOMPARE(w->FormulaText(), QStringLiteral("07:45+40+10+40"));
        QCOMPARE(Beep::Count() - beepsBefore, 4);
        QCOMPARE(Lessons(), (QStringList{"07:45-08:25", "08:35-09:15"}));
        QTest::qWait(100);   // a box would have come by now
        QVERIFY2(real.texts.isEmpty(), qPrintable(real.texts.join(QLatin1Char('\n'))));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->txt_ZFormul));

        // The text ends with a break, so the pasted part takes the place of the second lesson.
        // From 07:50, a length of -30 would end it at 07:20, before its start.
        w->SetFormulaText(QStringLiteral("07:00+40+10"));
        QGuiApplication::clipboard()->setText(QStringLiteral("+-30"));
        // Moves the cursor to the end, because the paste goes in where the cursor stands. Pasted
        // text does not pass the key filter, so the minus reaches the calculation.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w->FormulaText(), QStringLiteral("07:00+40+10+-30"));
        QTRY_COMPARE(real.texts, QStringList{"Kural dışı bir işlem yaptınız. Lütfen bu işlemi düzeltin."});
        QCOMPARE(Lessons(), QStringList{"07:00-07:40"});
        w->close();
    }

    // The window's help file missing: the exception handler has the error, the window goes on.
    void missingHelpFileIsReported()
    {
        const QString help = ProgramFile(QStringLiteral("yardim/sihirbaz.rtf"));
        // The contents are kept so that the file can be put back for later tests.
        const QByteArray bytes = Fixture::ReadFile(help);
        QFile::remove(help);
        w->RichEdit1->setPlainText(QStringLiteral("önceki"));
        QStringList errors;
        const ApplicationExceptionHandler saved =
            SetApplicationExceptionHandler([&errors](const QString& message) { errors << message; });
        // Runs the window's set-up again, this time without the file. The text placed in RichEdit1
        // shows that a failed load leaves the old contents alone.
        w->FormCreate();
        // The handler and the file are restored before the checks: a failing QCOMPARE returns at
        // once and would leave behind a handler that refers to the local errors list.
        SetApplicationExceptionHandler(saved);
        if (!bytes.isEmpty())
            Fixture::WriteFile(help, bytes);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("sihirbaz.rtf")), qPrintable(errors.first()));
        QCOMPARE(w->RichEdit1->toPlainText(), QStringLiteral("önceki"));
    }

    // Ticked days are navy, unticked ones maroon. Unticking one day recolours it, and the box for
    // all days then has to bring all seven to the same state.
    void dayBoxes()
    {
        const QColor navy(0, 0, 0x80), maroon(0x80, 0, 0);
        w->tum_gunler->setChecked(true);
        for (int d = 1; d <= 7; ++d) {
            QVERIFY(w->DayBox(d)->isChecked());
            QCOMPARE(w->DayBox(d)->palette().color(QPalette::WindowText), navy);
        }
        w->chk_sali->setChecked(false);
        QCOMPARE(w->chk_sali->palette().color(QPalette::WindowText), maroon);
        w->tum_gunler->setChecked(false);
        for (int d = 1; d <= 7; ++d) {
            QVERIFY(!w->DayBox(d)->isChecked());
            QCOMPARE(w->DayBox(d)->palette().color(QPalette::WindowText), maroon);
        }
    }

    void transferToTickedDays()
    {
        StringGrid* grid = frm_ztablo->ZamanTablosu;
        // Every cell is filled first, so the test sees both that unticked days stay untouched and
        // that ticked days lose their old entries. The first index is the lesson column, the
        // second the day.
        for (int d = 1; d <= 7; ++d)
            for (int c = 1; c <= 41; ++c)
                grid->setCell(c, d, QStringLiteral("10:00-10:40"));
        w->show();
        w->SetFormulaText(QStringLiteral("08:00+40+10+40+15+40+10+40+10+40+10+40"));
        w->chk_sali->setChecked(true);
        w->txt_persembe->setChecked(true);
        w->btn_aktar->click();
        QVERIFY(w->isHidden());
        const QStringList six = {"08:00-08:40", "08:50-09:30", "09:45-10:25", "10:35-11:15", "11:25-12:05", "12:15-12:55"};
        for (int d = 1; d <= 7; ++d)
            for (int c = 1; c <= 41; ++c) {
                // Days 2 and 4 are the ticked ones: columns 1 to 6 take the new lessons and
                // columns 7 to 41 become empty. The other days keep 10:00-10:40.
                const QString expected = d != 2 && d != 4 ? QStringLiteral("10:00-10:40") : c <= 6 ? six[c - 1] : QString();
                QVERIFY2(grid->Cell(c, d) == expected, qPrintable(QStringLiteral("day %1 column %2").arg(d).arg(c)));
            }
        // The formula is the first built-in one: the history file holds the three as they were.
        QCOMPARE(Fixture::ReadFile(Tfrm_zt_sihirbaz::HistoryFileName()),
                 QByteArray("08:00+40+10+40+15+40+10+40+10+40+10+40\r\n"
                            "08:30+40+10+40+15+40+10+40+10+40+10+40\r\n"
                            "08:00+40+10+40+15+40+10+40+10+40+60+40+10+40+15+40+10+40\r\n"));
        // init() does not reset the grid, and later tests expect cell (1, 1) to be empty.
        for (int d = 1; d <= 7; ++d)
            for (int c = 1; c <= 41; ++c)
                grid->setCell(c, d, QString());
    }

    void history()
    {
        QStringList ten;
        // Builds "08:00+40+ı" to "08:09+40+ı". The "ı" lies outside ASCII, so it exercises both
        // the file's encoding and the comparison of letter case.
        for (int i = 0; i < 10; ++i)
            ten << QStringLiteral("08:%1+40+ı").arg(i, 2, 10, QLatin1Char('0'));
        Fixture::WriteFile(Tfrm_zt_sihirbaz::HistoryFileName(), EncodeTextFile(ten, TextEncoding::Ansi));
        w->show();
        QCOMPARE(w->FormulaItems(), ten);
        // Present in another letter case: the list keeps its order, the file is rewritten.
        w->SetFormulaText(QStringLiteral("08:03+40+I"));
        // With the file deleted, whatever is read after the click must have been written by the
        // transfer.
        QFile::remove(Tfrm_zt_sihirbaz::HistoryFileName());
        w->btn_aktar->click();
        QCOMPARE(DecodeTextFile(Fixture::ReadFile(Tfrm_zt_sihirbaz::HistoryFileName())).lines, ten);
        // A new formula goes first and the tenth drops out.
        w->show();
        w->SetFormulaText(QStringLiteral("07:45+40"));
        w->btn_aktar->click();
        const QByteArray bytes = Fixture::ReadFile(Tfrm_zt_sihirbaz::HistoryFileName());
        // The new formula is followed by 08:00 to 08:08; the entry for 08:09 is the one dropped,
        // keeping the list at ten. The raw bytes are checked as well, since decoded lines would
        // not reveal the encoding.
        QCOMPARE(DecodeTextFile(bytes).lines, QStringList{"07:45+40"} + ten.mid(0, 9));
        QVERIFY(bytes.contains("08:00+40+\xFD\r\n"));  // "ı" in Windows-1254
        // Cancelling saves and transfers nothing.
        w->show();
        QFile::remove(Tfrm_zt_sihirbaz::HistoryFileName());
        w->SetFormulaText(QStringLiteral("09:00+40"));
        // Monday is ticked so that a wrongly performed transfer would show up in cell (1, 1).
        w->chk_pazartesi->setChecked(true);
        w->btn_iptal->click();
        QVERIFY(w->isHidden());
        QVERIFY(!QFile::exists(Tfrm_zt_sihirbaz::HistoryFileName()));
        QVERIFY(frm_ztablo->ZamanTablosu->Cell(1, 1).isEmpty());
    }

    // A history of millions of short lines (or of data) is refused as it is read, at once:
    // the wizard offers its built-in formulas and the error names the file.
    void endlessHistoryRefused()
    {
        QStringList errors;
        const auto previous = SetApplicationExceptionHandler([&](const QString& message) { errors << message; });
        // About 4.2 million lines of two bytes each, 8,388,606 bytes in total.
        Fixture::WriteFile(Tfrm_zt_sihirbaz::HistoryFileName(), QByteArray("a\n").repeated(4 * 1024 * 1024 - 1));
        // The window is shared and may still offer another test's formulas, so the list is set to
        // a known state before the refused load.
        w->SetFormulaItems(WizardBuiltInFormulas());
        QElapsedTimer took;
        // Only show() is timed, since that is where the history is read; writing the big file is
        // left out.
        took.start();
        w->show();
        QVERIFY2(took.elapsed() < 3000, qPrintable(QString::number(took.elapsed())));
        SetApplicationExceptionHandler(previous);
        QCOMPARE(w->FormulaItems(), WizardBuiltInFormulas());
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(Tfrm_zt_sihirbaz::HistoryFileName()), qPrintable(errors.first()));
        w->close();
    }

    // The help button's caption names what the next click will do, so it changes together with the
    // panel.
    void buttons()
    {
        w->SetFormulaText(QStringLiteral("08:00+40"));
        w->btn_temizle->click();
        QCOMPARE(w->FormulaText(), QString());
        QCOMPARE(w->btn_yardim->toolTip(), QStringLiteral("Kaydedilmiş Zaman Toblosunu Yükle"));
        QCOMPARE(w->btn_yardim->text(), QStringLiteral("Yardımı Gizle"));
        w->btn_yardim->click();
        // isHidden() reports the panel's own state. isVisible() would also be false merely because
        // the window is not open in this test.
        QVERIFY(w->RichEdit1->isHidden());
        QCOMPARE(w->btn_yardim->text(), QStringLiteral("Yardımı Göster"));
        w->btn_yardim->click();
        QVERIFY(!w->RichEdit1->isHidden());
        QCOMPARE(w->btn_yardim->text(), QStringLiteral("Yardımı Gizle"));
    }

    void demonstration()
    {
        // A ticked Saturday and a foreign formula are set up so that the first demonstration step
        // has something to replace.
        w->chk_cumartesi->setChecked(true);
        w->SetFormulaText(QStringLiteral("12:00+30"));
        w->btn_demo_goster->click();
        QVERIFY(w->Timer1->Enabled());
        QCOMPARE(w->Timer1->Interval(), 1000);
        QCOMPARE(w->btn_demo_goster->text(), QStringLiteral("Demoyu Durdur"));
        const QStringList notes = {
            "1.Dersin başlangıç 08:00", "1.Dersin süresi=40 dakika", "1.Teneffüs süresi=10 dakika",
            "2.Dersin süresi=40 dakika", "2.Teneffüs süresi=15 dakika", "3.Dersin süresi=40 dakika",
            "3.Teneffüs süresi=10 dakika", "4.Dersin süresi=40 dakika", "4.Teneffüs süresi=10 dakika",
            "5.Dersin süresi=40 dakika", "Öğle arası 55 dakika. teneffüs gibi düşünülebilir.",
            "6.Dersin süresi=40 dakika", "6.Teneffüs süresi=10 dakika", "7.Dersin süresi=40 dakika",
            "7.Teneffüs süresi=10 dakika", "8.Dersin süresi=40 dakika", "Günleri seçiyoruz.",
            "Günleri Seçiyoruz..", "Günleri Seçiyoruz....",
            "Aktar butonuna tıklayarak zaman listesini zaman tablosuna aktarabiliriz."};
        // The timer is fired by hand, so the twenty steps need no waiting. Its Tag holds the
        // number of the step about to run: step 0 sets the start, 1 to 15 append the lengths, 16
        // to 18 tick the days and 19 finishes.
        for (int step = 0; step < 20; ++step) {
            QCOMPARE(w->Timer1->Tag, step);
            w->Timer1->Fire();
            QCOMPARE(w->lbl_ack->text(), notes[step]);
            if (step == 0) {
                QCOMPARE(w->FormulaText(), QStringLiteral("08:00"));
                QVERIFY(!w->chk_cumartesi->isChecked());
            }
            if (step == 1)
                QCOMPARE(Lessons(), QStringList{"08:00-08:40"});
            // The closing box may appear only with the last step.
            if (step < 19)
                QVERIFY(Dialogs::History().isEmpty());
        }
        // The finished formula ends in a plus, which does not disturb the eight lessons before it.
        // The fifth lesson ends at 12:05 and the 55-minute lunch break moves the sixth to 13:00.
        QCOMPARE(w->FormulaText(), QStringLiteral("08:00+40+10+40+15+40+10+40+10+40+55+40+10+40+10+40+"));
        QCOMPARE(Lessons(), (QStringList{"08:00-08:40", "08:50-09:30", "09:45-10:25", "10:35-11:15", "11:25-12:05",
                                          "13:00-13:40", "13:50-14:30", "14:40-15:20"}));
        // Monday to Friday are ticked one by one, so the box for all days stays off.
        for (int d = 1; d <= 7; ++d)
            QCOMPARE(w->DayBox(d)->isChecked(), d <= 5);
        QVERIFY(!w->tum_gunler->isChecked());
        QVERIFY(!w->Timer1->Enabled());
        // The step number is back at 0, so another demonstration would begin from the start.
        QCOMPARE(w->Timer1->Tag, 0);
        QCOMPARE(w->btn_demo_goster->text(), QStringLiteral("Demoyu Göster"));
        QCOMPARE(Fixture::BoxesShown(),
                 QStringList{Fixture::BoxOf(" Uyarı...", "Demo Gösterisi Bitti.", Dialogs::Ok, Dialogs::Warning)});
        QVERIFY(frm_ztablo->ZamanTablosu->Cell(1, 1).isEmpty());   // nothing transferred
    }
};
// The class is declared in a .cpp file, so the code moc generates for Q_OBJECT has to be included
// below it.
REGISTER_TEST(TestWizard)
#include "test_wizard.moc"
