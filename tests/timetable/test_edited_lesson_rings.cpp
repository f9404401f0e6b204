// From the keyboard to the loudspeaker: a lesson typed into today's row of the timetable
// window and saved with "Kaydet ve Kapat" while its editor is still open rings today. The
// bell tick runs on its own timer under the test's clock, and the teacher bell is played by
// the real player and heard on the PulseAudio test server's null sink.
#include "foundation/ProgramState.h"
#include "platform/MediaPlayer.h"
#include "scheduler/AnaPencere.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/RealBoxes.h"
#include "support/SoundServer.h"
#include "support/TestMain.h"
#include "timetable/UZtablosu.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include <cmath>

namespace {
constexpr int Rate = 16000;
constexpr double Tone = 1250.0;

// Power of one frequency in the samples (Goertzel), per sample.
double PowerAt(const QList<qint16>& samples, double frequency)
{
    const double k = 2 * std::cos(2 * M_PI * frequency / Rate);
    double s1 = 0, s2 = 0;
    for (const qint16 x : samples) {
        const double s = x + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return (s1 * s1 + s2 * s2 - k * s1 * s2) / std::max<qsizetype>(1, samples.size());
}
} // namespace

class TestEditedLessonRings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!SoundServer::Runs())
            QSKIP("needs the test PulseAudio server (scripts/pulse.sh start)");
        if (QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
            QSKIP("needs parec (pulseaudio-utils)");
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
        MediaPlayer::UseRealBackend();
        MediaPlayer real;
        MediaPlayer::UseScriptedBackend();
        real.QuickStart = m->MP1->QuickStart;
        MediaPlayer* const scripted = m->MP1;
        m->MP1 = &real;
        const bool wasBlocked = VolumeChangesBlocked;
        VolumeChangesBlocked = false;
        SoundServer::SetSinkMuted(false);
        MonitorRecorder recorder(Rate);
        QVERIFY2(recorder.Start(), "parec delivered nothing");
        const qsizetype before = recorder.Samples().size();

        // The lesson's start: the bell tick rings the teacher bell on its next tick.
        Fixture::SetTimeOfDay(QStringLiteral("07:01:00.200"));
        frm_ana->Timer1->setInterval(1000);
        frm_ana->Timer1->setEnabled(true);
        QTRY_COMPARE_WITH_TIMEOUT(LastBellAction, QStringLiteral("G"), 5000);
        QTest::qWait(2000);
        recorder.Stop();
        frm_ana->Timer1->setEnabled(false);
        real.Close();
        m->MP1 = scripted;
        VolumeChangesBlocked = wasBlocked;
        frm_ana->Timer1->setInterval(1500);
        m->chk_ogr_zili_cal->setChecked(true);
        m->chk_ogrt_anons->setChecked(true);

        const QList<qint16> samples = recorder.Samples().mid(before);
        QVERIFY2(samples.size() > Rate, "the recorder delivered too little");
        const double tone = PowerAt(samples, Tone);
        const double elsewhere = PowerAt(samples, 700.0);
        QVERIFY2(tone > 1e5 && tone > 100 * elsewhere,
                 qPrintable(QStringLiteral("tone %1, elsewhere %2").arg(tone).arg(elsewhere)));
    }
};
REGISTER_TEST_ON_SCREEN(TestEditedLessonRings, 1366, 768)
#include "test_edited_lesson_rings.moc"
