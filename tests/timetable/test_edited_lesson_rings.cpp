// From the keyboard to the loudspeaker: a lesson typed into today's row of the timetable
// window and saved with "Kaydet ve Kapat" while its editor is still open rings today. The
// bell tick runs on its own timer under the test's clock, and the teacher bell is played by
// the real player and heard on the PulseAudio test server's null sink.
#include "foundation/ProgramState.h"
#include "scheduler/AnaPencere.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/RealBellPlayer.h"
#include "support/RealBoxes.h"
#include "support/TestMain.h"
#include "timetable/UZtablosu.h"

#include <QApplication>
#include <QTest>

namespace {
constexpr int Rate = 16000;
constexpr double Tone = 1250.0;
} // namespace

class TestEditedLessonRings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (const char* why = SoundServer::WhyNotRecordable())
            QSKIP(why);
        Fixture::EnsureWindows();
        for (Timer* t : {frm_ana->Timer1, frm_ana->Timer2, frm_ana->Timer3, frm_ana->MListTimer, frm_ana->MuzikGecikmesi,
                         frm_ana->timer_deger_yukle, frm_ana->timer_port_ac})
            t->setEnabled(false);
    }

    void typedSavedAndRungToday()
    {
        Tfrm_melodiler* m = frm_melodiler;
        // Only the teacher bell: its own tone, two seconds of it.
        m->chk_ogr_zili_cal->setChecked(false);
        m->chk_ogrt_anons->setChecked(false);
        m->txt_ogrt_zili->setText(
            Fixture::WriteFile(ProgramDir + QStringLiteral("Muzik/ogretmen.wav"), ToneWave(Tone, 1.5, Rate)));
        m->SE200->setValue(2);
        m->T200->setPosition(52000);
        Fixture::SetTodayRows({});
        Fixture::SetTimeOfDay(QStringLiteral("07:00:30"));   // a Monday, before the lesson

        // Typed into Monday's first cell; saved with the editor still open.
        RealBoxes boxes;
        frm_ana->show();
        TimetableWindowOpen = false;
        frm_ana->TB1->Click();
        Tfrm_ztablo* w = frm_ztablo;
        w->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), w);
        StringGrid* grid = w->ZamanTablosu;
        grid->setCell(1, 1, QString());
        grid->scrollToItem(grid->item(1, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 1)).center());
        QCOMPARE(QApplication::focusWidget(), w->saat1);
        for (QChar c : QStringLiteral("07010702"))
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QCOMPARE(w->saat1->text(), QStringLiteral("07:01-07:02"));
        QTest::mouseClick(w->BitBtn4, Qt::LeftButton);
        QTRY_VERIFY(!w->isVisible());
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(TodayLessonRows[1], QStringLiteral("07:01-07:02"));

        // The real player in MP1's place, the sink recorded.
        RealBellPlayer real(Rate);
        QVERIFY2(real.Start(), "parec delivered nothing");

        // The lesson's start: the bell tick rings the teacher bell on its next tick.
        Fixture::SetTimeOfDay(QStringLiteral("07:01:00.200"));
        frm_ana->Timer1->setInterval(1000);
        frm_ana->Timer1->setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(LastBellAction, QStringLiteral("G"), 5000);
        QTest::qWait(2000);
        real.Stop();
        frm_ana->Timer1->setEnabled(false);
        frm_ana->Timer1->setInterval(1500);
        m->chk_ogr_zili_cal->setChecked(true);
        m->chk_ogrt_anons->setChecked(true);

        const QList<qint16> samples = real.Heard();
        QVERIFY2(samples.size() > Rate, "the recorder delivered too little");
        const double tone = PowerAt(samples, Tone, Rate);
        const double elsewhere = PowerAt(samples, 700.0, Rate);
        QVERIFY2(tone > 1e5 && tone > 100 * elsewhere,
                 qPrintable(QStringLiteral("tone %1, elsewhere %2").arg(tone).arg(elsewhere)));
    }
};
REGISTER_TEST_ON_SCREEN(TestEditedLessonRings, 1366, 768)
#include "test_edited_lesson_rings.moc"
