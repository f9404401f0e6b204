// The bell decision: the code for every moment of a lesson row, and its effects on the
// music-delay timer, the tray balloons, the break music and the message queue.
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "foundation/UHata_Test.h"
#include "music/UMuzik_List.h"
#include "platform/Errors.h"
#include "platform/MediaPlayer.h"
#include "scheduler/AnaPencere.h"
#include "settings/UGenelAyarlar.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"
#include "timetable/BellDecision.h"

#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>

namespace {
// Turns a time of day into milliseconds since midnight: "08:28:00.001" gives 30480001. The format
// is exact, so the three millisecond digits must be there.
int Ms(const QString& hhmmsszzz)
{
    const QTime t = QTime::fromString(hhmmsszzz, QStringLiteral("HH:mm:ss.zzz"));
    Q_ASSERT(t.isValid());
    return t.msecsSinceStartOfDay();
}

// Flags: S student entry bell on, T teacher announcement on, A student announcement on,
// M break music playing.
BellSettings Settings(const QString& flags, qint64 leadMs, int to, int tg)
{
    BellSettings s;
    // The lead is in milliseconds, while to (student bell) and tg (teacher bell) are play times in
    // seconds. A letter missing from flags switches its setting off.
    s.leadMs = leadMs;
    s.studentBellSeconds = to;
    s.teacherBellSeconds = tg;
    s.studentBellOn = flags.contains(QLatin1Char('S'));
    s.teacherAnnouncementOn = flags.contains(QLatin1Char('T'));
    s.studentAnnouncementOn = flags.contains(QLatin1Char('A'));
    s.musicPlaying = flags.contains(QLatin1Char('M'));
    return s;
}

ScriptedMediaBackend* MusicBackend()
{
    return Fixture::Scripted(frm_muzik_list->MLP1);
}

void At(const QString& time)
{
    Fixture::SetTimeOfDay(time);
}

// Records what a message posted before the decision saw when the pump handled it.
struct PumpProbe {
    // The -1 defaults can be neither a reset Tag nor a balloon count, so a probe that never ran
    // cannot pass for one that saw zeros.
    bool ran = false;
    bool delayEnabled = false;
    int delayTag = -1;
    int balloons = -1;
};
// Must be called before the decision. The zero timer fires only when events are processed, so if
// ran is true right after DecideBellAction returns, the call itself pumped the queue. The values
// are those at the moment of the pump, which shows what was done before it and what came after.
std::shared_ptr<PumpProbe> ArmProbe()
{
    auto probe = std::make_shared<PumpProbe>();
    // The lambda holds its own reference to the probe, so the timer may fire after the test
    // function has returned. With frm_ana as its context it is dropped if that window is destroyed
    // first.
    QTimer::singleShot(0, frm_ana, [probe] {
        probe->ran = true;
        probe->delayEnabled = frm_ana->MuzikGecikmesi->Enabled();
        probe->delayTag = frm_ana->MuzikGecikmesi->Tag;
        probe->balloons = frm_ana->TrayIcon1->BalloonCount();
    });
    return probe;
}
} // namespace

// Tests the decision on two levels. timeline and outcomeEffects hand DecideBell a row, a time and
// settings and look only at the returned outcome. The tests after them call DecideBellAction,
// which takes the same inputs from the windows, the globals and the fixture's clock, and they
// check what it changed. Qt Test runs init and cleanup around each data row, so every case starts
// from the same controls and timer.
class TestBellDecision : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The windows must exist before init runs, since it sets their controls. They are shared
        // by all tests of the class.
        Fixture::EnsureWindows();
        QCoreApplication::processEvents();
    }

    // One row, 08:30-09:10, through the day: the bounds of every window to the millisecond.
    void timeline_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<qint64>("leadMs");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("tg");
        QTest::addColumn<QString>("time");
        // The code "!" is no bell code: it marks a row for which DecideBell must throw
        // ConvertError.
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("stop");
        const QString row = QStringLiteral("08:30-09:10");
        auto add = [&](const char* name, const QString& r, const char* flags, qint64 lead, int to, int tg,
                       const char* time, const char* code, bool stop = false) {
            QTest::newRow(name) << r << QString::fromLatin1(flags) << lead << to << tg
                                << QString::fromLatin1(time) << QString::fromLatin1(code) << stop;
        };
        // Student entry bell on, lead 120 s, no music, no announcements.
        add("midnight", row, "S", 120000, 40, 40, "00:00:00.000", "B");
        add("before get-ready", row, "S", 120000, 40, 40, "08:27:52.999", "B");
        // The student bell is due at 08:30:00 less 120 s, that is 08:28:00. "U" covers the 7 s up
        // to that moment with both ends included, and "O" runs from the next millisecond to
        // 08:28:05.000. Each bound is tried on both sides, so a < in place of a <= shows up.
        add("student get-ready first", row, "S", 120000, 40, 40, "08:27:53.000", "U");
        add("student get-ready last", row, "S", 120000, 40, 40, "08:28:00.000", "U");
        add("student bell first", row, "S", 120000, 40, 40, "08:28:00.001", "O");
        add("student bell last", row, "S", 120000, 40, 40, "08:28:05.000", "O");
        add("after student bell", row, "S", 120000, 40, 40, "08:28:05.001", "B");
        add("before teacher get-ready", row, "S", 120000, 40, 40, "08:29:52.999", "B");
        // The same pair of windows around the lesson's start: 7 s of "U" up to 08:30:00.000, then
        // "G" up to 08:30:05.000. The lead plays no part here.
        add("teacher get-ready first", row, "S", 120000, 40, 40, "08:29:53.000", "U");
        add("teacher get-ready last", row, "S", 120000, 40, 40, "08:30:00.000", "U");
        add("teacher bell first", row, "S", 120000, 40, 40, "08:30:00.001", "G");
        add("teacher bell last", row, "S", 120000, 40, 40, "08:30:05.000", "G");
        add("after teacher bell", row, "S", 120000, 40, 40, "08:30:05.001", "B");
        add("in the lesson", row, "S", 120000, 40, 40, "08:50:00.000", "B");
        add("before exit get-ready", row, "S", 120000, 40, 40, "09:09:52.999", "B");
        // The exit windows hang on the row's end, 09:10, again with 7 s of "U" before and 5 s of
        // "C" after.
        add("exit get-ready first", row, "S", 120000, 40, 40, "09:09:53.000", "U");
        add("exit get-ready last", row, "S", 120000, 40, 40, "09:10:00.000", "U");
        add("exit bell first", row, "S", 120000, 40, 40, "09:10:00.001", "C");
        add("exit bell last", row, "S", 120000, 40, 40, "09:10:05.000", "C");
        add("after exit bell", row, "S", 120000, 40, 40, "09:10:05.001", "B");
        add("end of day", row, "S", 120000, 40, 40, "23:59:59.999", "B");
        // The lead counts in whole seconds.
        add("lead in whole seconds, U", row, "S", 120999, 40, 40, "08:28:00.000", "U");
        // Counted to the millisecond, a lead of 120999 would make the bell due at 08:27:59.001,
        // and the "U" row above would give "O". With the fraction dropped it is due at 08:28:00.
        add("lead in whole seconds, O", row, "S", 120999, 40, 40, "08:28:00.001", "O");
        add("lead 60 s", row, "S", 60000, 40, 40, "08:29:00.001", "O");
        // Times are summed in 64 bits: a lead or play time far past the day rings nothing of
        // its own and leaves the other bells as they are.
        add("lead of 100 h: teacher bell", row, "S", 360000000, 40, 40, "08:30:00.001", "G");
        add("lead of 100 h: exit bell", row, "S", 360000000, 40, 40, "09:10:00.001", "C");
        // 2147484000 ms is just above the largest 32-bit value, 2147483647. Narrowed to an int it
        // would turn negative.
        add("lead past 32 bits: teacher bell", row, "S", 2147484000LL, 40, 40, "08:30:00.001", "G");
        add("lead past 32 bits: in the lesson", row, "S", 2147484000LL, 40, 40, "08:50:00.000", "B");
        // Without a lead both entry bells are due at 08:30:00, and "O" comes before "G". Were the
        // -5 s used as it stands, the student bell would be due at 08:30:05 and this moment would
        // lie in its get-ready.
        add("negative lead: none", row, "S", -5000, 40, 40, "08:30:00.001", "O");
        // 2147484 s fits an int, but its milliseconds do not. The announcement is due almost 25
        // days later, so 08:30:10, past the teacher bell's 5 s, is plain "B".
        add("teacher play time past 32 bits", row, "ST", 120000, 40, 2147484, "08:30:10.000", "B");
        add("student play time past 32 bits", row, "SA", 120000, 2147484, 40, "08:28:10.000", "B");
        // Student entry bell off: no student windows.
        add("off: no student get-ready", row, "", 120000, 40, 40, "08:27:55.000", "B");
        // Both moments, 08:27:55 and 08:28:02, would lie in a student window if the bell were on.
        // The teacher and exit bells below do not depend on that switch.
        add("off: no student bell", row, "", 120000, 40, 40, "08:28:02.000", "B");
        add("off: teacher get-ready", row, "", 120000, 40, 40, "08:29:53.000", "U");
        add("off: teacher bell", row, "", 120000, 40, 40, "08:30:00.001", "G");
        add("off: exit bell", row, "", 120000, 40, 40, "09:10:03.000", "C");
        // Announcements: student after the student bell's play time, teacher after the teacher bell's.
        add("student announcement, before", row, "SA", 120000, 10, 40, "08:28:09.999", "B");
        // The bell is due at 08:28:00 and plays 10 s, so the announcement runs from 08:28:10.000
        // to 08:28:15.000. Unlike a bell window, it includes its first moment.
        add("student announcement first", row, "SA", 120000, 10, 40, "08:28:10.000", "2");
        add("student announcement last", row, "SA", 120000, 10, 40, "08:28:15.000", "2");
        add("student announcement, after", row, "SA", 120000, 10, 40, "08:28:15.001", "B");
        // Without the student bell there is no student announcement, though its own switch is on.
        // The teacher announcement has no such tie, as its "bell off" row shows.
        add("student announcement needs the bell", row, "A", 120000, 10, 40, "08:28:12.000", "B");
        add("teacher announcement, before", row, "ST", 120000, 40, 10, "08:30:09.999", "B");
        add("teacher announcement first", row, "ST", 120000, 40, 10, "08:30:10.000", "1");
        add("teacher announcement last", row, "ST", 120000, 40, 10, "08:30:15.000", "1");
        add("teacher announcement, after", row, "ST", 120000, 40, 10, "08:30:15.001", "B");
        add("teacher announcement, bell off", row, "T", 120000, 40, 10, "08:30:12.000", "1");
        // Student bell as long as the lead: the announcement lies inside the teacher get-ready.
        add("equal lead: get-ready wins", row, "SA", 60000, 60, 40, "08:29:55.000", "U");
        add("equal lead: get-ready wins to S", row, "SA", 60000, 60, 40, "08:29:59.000", "U");
        // The student bell is due at 08:29:00 and its 60 s of play end at 08:30:00, where the
        // teacher bell's window opens. "G" is expected there, not "2".
        add("equal lead: no announcement after", row, "SA", 60000, 60, 40, "08:30:00.001", "G");
        add("longer bell than lead: 5 s", row, "SA", 60000, 90, 40, "08:29:56.000", "U");
        // Teacher bell under 5 s: its announcement starts inside the teacher bell window.
        add("short teacher bell: G in overlap", row, "ST", 120000, 40, 3, "08:30:04.000", "G");
        // With 3 s of play the announcement spans 08:30:03 to 08:30:08, while "G" holds until
        // 08:30:05.000. The bell wins the shared part, and "1" gets only what is left, from
        // 08:30:05.001.
        add("short teacher bell: 1 after G", row, "ST", 120000, 40, 3, "08:30:05.001", "1");
        add("short teacher bell: 1 last", row, "ST", 120000, 40, 3, "08:30:08.000", "1");
        add("short teacher bell: after", row, "ST", 120000, 40, 3, "08:30:08.001", "B");
        // Break music playing, student entry bell on: stopped from S - L - 15 s to S, result B.
        add("music: before the stop", row, "SM", 120000, 40, 40, "08:27:44.999", "B");
        // The stop begins 15 s before the student bell: 08:30:00 less 120 s less 15 s is 08:27:45.
        // The code stays "B", so only the flag tells this moment from an idle one.
        add("music: stop first", row, "SM", 120000, 40, 40, "08:27:45.000", "B", true);
        add("music: stop before get-ready", row, "SM", 120000, 40, 40, "08:27:52.999", "B", true);
        // A window with a code of its own goes before the stop and leaves the flag false. The stop
        // comes back at 08:28:05.001, after the student bell, and lasts until the teacher
        // get-ready.
        add("music: get-ready wins", row, "SM", 120000, 40, 40, "08:27:53.000", "U");
        add("music: student bell wins", row, "SM", 120000, 40, 40, "08:28:03.000", "O");
        add("music: stop between bells", row, "SM", 120000, 40, 40, "08:28:05.001", "B", true);
        add("music: stop last before teacher", row, "SM", 120000, 40, 40, "08:29:52.999", "B", true);
        add("music: teacher get-ready", row, "SM", 120000, 40, 40, "08:29:53.000", "U");
        add("music: in the lesson", row, "SM", 120000, 40, 40, "08:40:00.000", "B");
        // Break music playing, student entry bell off: stopped from S - 15 s, result U.
        add("music off-bell: before", row, "M", 120000, 40, 40, "08:29:44.999", "B");
        // Here the 15 s count from the lesson's start. From 08:29:53 the ordinary get-ready takes
        // over: the code is still "U", but without the stop.
        add("music off-bell: first", row, "M", 120000, 40, 40, "08:29:45.000", "U", true);
        add("music off-bell: last", row, "M", 120000, 40, 40, "08:29:52.999", "U", true);
        add("music off-bell: get-ready", row, "M", 120000, 40, 40, "08:29:53.000", "U");
        add("no music off-bell", row, "", 120000, 40, 40, "08:29:45.000", "B");
        // Windows do not wrap past midnight.
        const QString early = QStringLiteral("00:01-00:40");
        // The student bell would be due at 00:01:00 less 120 s, one minute before midnight.
        // Wrapped to the end of the day it would be 23:59:00, and these two times would lie in its
        // "U" and "O" windows.
        add("00:01: no student get-ready", early, "S", 120000, 40, 40, "23:58:55.000", "B");
        add("00:01: no student bell", early, "S", 120000, 40, 40, "23:59:00.001", "B");
        add("00:01: no wrapped stop", early, "SM", 120000, 40, 40, "23:59:50.000", "B");
        // The stop window starts at minus 75 s, so midnight is already inside it.
        add("00:01: stop from midnight", early, "SM", 120000, 40, 40, "00:00:00.000", "B", true);
        add("00:01: teacher get-ready", early, "S", 120000, 40, 40, "00:00:53.000", "U");
        add("00:01: teacher bell", early, "S", 120000, 40, 40, "00:01:00.001", "G");
        const QString late = QStringLiteral("23:10-23:59");
        add("23:59: exit bell", late, "S", 120000, 40, 40, "23:59:05.000", "C");
        add("23:59: after", late, "S", 120000, 40, 40, "23:59:59.999", "B");
        // The end is read only after the entry windows.
        const QString bad = QStringLiteral("08:30-09:1x");
        add("malformed: student get-ready", bad, "S", 120000, 40, 40, "08:27:55.000", "U");
        add("malformed: student bell", bad, "S", 120000, 40, 40, "08:28:00.001", "O");
        add("malformed: teacher get-ready", bad, "S", 120000, 40, 40, "08:29:55.000", "U");
        add("malformed: teacher bell", bad, "", 120000, 40, 40, "08:30:02.000", "G");
        // Outside the entry windows the end is needed and "1x" cannot be read, so the decision
        // throws. That holds before the lesson too, as the 08:00 row shows.
        add("malformed: elsewhere", bad, "S", 120000, 40, 40, "08:50:00.000", "!");
        add("malformed: elsewhere, bell off", bad, "", 120000, 40, 40, "08:00:00.000", "!");
        add("malformed start", QStringLiteral("8a:30-09:10"), "", 120000, 40, 40, "08:00:00.000", "!");
        // What the validator accepts is read: the separators are not looked at.
        add("other separators", QStringLiteral("08x30y09z10"), "S", 120000, 40, 40, "09:10:02.000", "C");
        // "G" needs only the start, so this row tries the leading blank; the one above needs both
        // times.
        add("blanks around", QStringLiteral(" 08:30-09:10 "), "S", 120000, 40, 40, "08:30:02.000", "G");
    }
    void timeline()
    {
        QFETCH(QString, row);
        QFETCH(QString, flags);
        QFETCH(qint64, leadMs);
        QFETCH(int, to);
        QFETCH(int, tg);
        QFETCH(QString, time);
        QFETCH(QString, code);
        QFETCH(bool, stop);
        const BellSettings s = Settings(flags, leadMs, to, tg);
        // Handled first, because the plain call below would let the exception out of the test.
        if (code == QLatin1String("!")) {
            QVERIFY_THROWS_EXCEPTION(ConvertError, DecideBell(row, Ms(time), s));
            return;
        }
        const BellOutcome o = DecideBell(row, Ms(time), s);
        QCOMPARE(o.code, code);
        QCOMPARE(o.stopMusic, stop);
    }

    // The effects as the codes carry them.
    void outcomeEffects_data()
    {
        // Settings are fixed at a lead of 120 s and 40 s of play for both bells, so the
        // announcements fall at 08:28:40 and 08:30:40, each for 5 s.
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("interval");
        QTest::addColumn<bool>("pump");
        QTest::addColumn<int>("balloon");
        QTest::newRow("U") << "08:27:55.000" << "S" << "U" << false << false << false << true << int(BellBalloon::None);
        QTest::newRow("O") << "08:28:02.000" << "S" << "O" << true << false << false << true << int(BellBalloon::StudentEntry);
        QTest::newRow("G") << "08:30:02.000" << "S" << "G" << true << false << false << true << int(BellBalloon::TeacherEntry);
        // The exit bell is the one code that both resets and starts the delay, and the one bell
        // without a pump.
        QTest::newRow("C") << "09:10:02.000" << "S" << "C" << true << true << false << false << int(BellBalloon::Exit);
        QTest::newRow("1") << "08:30:42.000" << "ST" << "1" << false << false << true << true << int(BellBalloon::None);
        QTest::newRow("2") << "08:28:42.000" << "SA" << "2" << false << false << false << true << int(BellBalloon::None);
        // Stopping the music does not pump by itself: this "B" has no pump, while the "U" below,
        // also in a stop window, has one.
        QTest::newRow("B test 9") << "08:27:50.000" << "SM" << "B" << false << false << false << false << int(BellBalloon::None);
        QTest::newRow("U test 10") << "08:29:50.000" << "M" << "U" << false << false << false << true << int(BellBalloon::None);
        QTest::newRow("B test 11") << "08:00:00.000" << "" << "B" << false << false << false << false << int(BellBalloon::None);
    }
    void outcomeEffects()
    {
        QFETCH(QString, time);
        QFETCH(QString, flags);
        QFETCH(QString, code);
        QFETCH(bool, reset);
        QFETCH(bool, start);
        QFETCH(bool, interval);
        QFETCH(bool, pump);
        QFETCH(int, balloon);
        const BellOutcome o = DecideBell(QStringLiteral("08:30-09:10"), Ms(time), Settings(flags, 120000, 40, 40));
        QCOMPARE(o.code, code);
        QCOMPARE(o.resetDelay, reset);
        QCOMPARE(o.startDelay, start);
        QCOMPARE(o.setDelayInterval, interval);
        QCOMPARE(o.pump, pump);
        QCOMPARE(int(o.balloon), balloon);
    }

    // --- The decision on the windows: the controls it reads and the effects it applies. ---

    void init()
    {
        At(QStringLiteral("08:00:00.000"));
        // TodayLessonRows counts lessons from 1, so the tests find 08:30-09:10 at index 1 and
        // 09:20-10:00 at index 2.
        Fixture::SetTodayRows({"08:30-09:10", "09:20-10:00"});
        StudentBellLeadMs = 120000;
        MusicDelayInterval = 40000;
        frm_melodiler->chk_ogr_zili_cal->setChecked(true);
        frm_melodiler->chk_ogrt_anons->setChecked(false);
        frm_melodiler->chk_ogr_anons->setChecked(false);
        frm_melodiler->SE100->setValue(40);
        frm_melodiler->SE200->setValue(40);
        // Ticking this box switches the balloons off, so it stays clear for the tests that count
        // them.
        frm_ayarlar->chk_zil_bildirimi->setChecked(false);
        frm_muzik_list->MuzikDurdur->setChecked(false);
        MusicBackend()->SetMode(MediaMode::Stopped);
        Timer* delay = frm_ana->MuzikGecikmesi;
        // Running, Tag 1 and 5000 ms differ from what a reset leaves (stopped, Tag 0, 40000 ms).
        // Starting from the reset values would hide a reset that never happened.
        delay->setEnabled(true);
        delay->Tag = 1;
        delay->setInterval(5000);
        // Handles what the changes above and an earlier test left queued, before a probe is armed.
        QCoreApplication::processEvents();
    }
    void cleanup()
    {
        // The delay timer would otherwise stay running between tests and could fire while a later
        // one processes events.
        frm_ana->MuzikGecikmesi->setEnabled(false);
        MusicBackend()->SetMode(MediaMode::Stopped);
    }

    // The clock is read once: the bound between "U" and "O" holds to the millisecond.
    void readsTheClockOnce()
    {
        At(QStringLiteral("08:28:00.000"));
        QCOMPARE(DecideBellAction(TodayLessonRows[1]), QStringLiteral("U"));
        At(QStringLiteral("08:28:00.001"));
        QCOMPARE(DecideBellAction(TodayLessonRows[1]), QStringLiteral("O"));
    }

    // Changes one control at a time and decides again at a moment that lies in a window only under
    // the new value. Each step puts its control back, so that the next one sees a single change.
    void readsTheControls()
    {
        At(QStringLiteral("08:28:02.000"));
        frm_melodiler->chk_ogr_zili_cal->setChecked(false);
        QCOMPARE(DecideBellAction(TodayLessonRows[1]), QStringLiteral("B"));
        frm_melodiler->chk_ogr_zili_cal->setChecked(true);
        QCOMPARE(DecideBellAction(TodayLessonRows[1]), QStringLiteral("O"));

        // A lead of 60 s moves the student bell to 08:29:00, so 08:29:02 becomes "O".
        StudentBellLeadMs = 60000;
        At(QStringLiteral("08:29:02.000"));
        QCOMPARE(DecideBellAction(TodayLessonRows[1]), QStringLiteral("O"));
        StudentBellLeadMs = 120000;

        frm_melodiler->chk_ogr_anons->setChecked(true);
        // SE100 is the student bell's play time: 10 s put the announcement at 08:28:10 to
        // 08:28:15. With init's 40 s, 08:28:12 would be "B". SE200 does the same for the teacher
        // bell below.
        frm_melodiler->SE100->setValue(10);
        At(QStringLiteral("08:28:12.000"));
        QCOMPARE(DecideBellAction(TodayLessonRows[1]), QStringLiteral("2"));
        frm_melodiler->chk_ogr_anons->setChecked(false);

        frm_melodiler->chk_ogrt_anons->setChecked(true);
        frm_melodiler->SE200->setValue(10);
        At(QStringLiteral("08:30:12.000"));
        QCOMPARE(DecideBellAction(TodayLessonRows[1]), QStringLiteral("1"));
        frm_melodiler->chk_ogrt_anons->setChecked(false);
    }

    // "O" and "G": the delay timer is reset, the queue is pumped after that and before the
    // balloon, which names the lesson.
    void entryBells_data()
    {
        // The lesson number in the balloon is the row's place among today's rows as init sets
        // them, so 09:20-10:00 must give 2. Qt Test reads the plain literals for the QString
        // columns as UTF-8.
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("balloon");
        QTest::newRow("student bell, first lesson") << "08:28:02.000" << "08:30-09:10" << "O"
                                                    << "1.Ders Öğrenci Giriş Zili Çaldı...";
        QTest::newRow("teacher bell, first lesson") << "08:30:02.000" << "08:30-09:10" << "G"
                                                    << "1.Ders Öğretmen Giriş Zili Çaldı...";
        // Break 1 runs from 09:10 to 09:20; a lead of 120 s rings inside it.
        QTest::newRow("student bell in a break") << "09:18:02.000" << "09:20-10:00" << "O"
                                                 << "2.Ders Öğrenci Giriş Zili Çaldı...";
        QTest::newRow("teacher bell, second lesson") << "09:20:03.000" << "09:20-10:00" << "G"
                                                     << "2.Ders Öğretmen Giriş Zili Çaldı...";
    }
    void entryBells()
    {
        QFETCH(QString, time);
        QFETCH(QString, row);
        QFETCH(QString, code);
        QFETCH(QString, balloon);
        At(time);
        // Both the count and the probe must be taken before the decision: the count only grows by
        // comparison, and the probe has to be queued when the call pumps.
        const int balloons = frm_ana->TrayIcon1->BalloonCount();
        const auto probe = ArmProbe();
        QCOMPARE(DecideBellAction(row), code);
        Timer* delay = frm_ana->MuzikGecikmesi;
        QVERIFY(!delay->Enabled());
        QCOMPARE(delay->Tag, 0);
        QCOMPARE(delay->Interval(), 40000);
        // No events are processed in this test before this line, so the probe can only have run
        // inside DecideBellAction.
        QVERIFY(probe->ran);
        // The pump found the timer already stopped with Tag 0, but no new balloon yet. This fixes
        // the order: reset, pump, balloon.
        QVERIFY(!probe->delayEnabled);
        QCOMPARE(probe->delayTag, 0);
        QCOMPARE(probe->balloons, balloons);
        QCOMPARE(frm_ana->TrayIcon1->BalloonCount(), balloons + 1);
        QCOMPARE(frm_ana->TrayIcon1->BalloonTitle, GetProgramTitle());
        QCOMPARE(frm_ana->TrayIcon1->BalloonHint, balloon);
    }

    // "C": the delay counts from the exit bell; no pump.
    void exitBell_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("balloon");
        // The two rows take the first and the last millisecond of the exit window.
        QTest::newRow("first lesson") << "09:10:00.001" << "08:30-09:10" << "1.Ders çıkış zili çaldı...";
        // After the day's last lesson no break begins: the balloon names the lesson that ended.
        QTest::newRow("last lesson") << "10:00:05.000" << "09:20-10:00" << "2.Ders çıkış zili çaldı...";
    }
    void exitBell()
    {
        QFETCH(QString, time);
        QFETCH(QString, row);
        QFETCH(QString, balloon);
        At(time);
        const int balloons = frm_ana->TrayIcon1->BalloonCount();
        const auto probe = ArmProbe();
        QCOMPARE(DecideBellAction(row), QStringLiteral("C"));
        // The probe is still queued, so the call did not pump.
        QVERIFY(!probe->ran);
        Timer* delay = frm_ana->MuzikGecikmesi;
        // init left the timer running too, so this alone proves little; Tag 0 and 40000 ms show
        // that it was reset before it was started.
        QVERIFY(delay->Enabled());
        QCOMPARE(delay->Tag, 0);
        QCOMPARE(delay->Interval(), 40000);
        QCOMPARE(frm_ana->TrayIcon1->BalloonCount(), balloons + 1);
        QCOMPARE(frm_ana->TrayIcon1->BalloonHint, balloon);
        // Runs the probe that is still waiting, so that it does not fire in a later test.
        QCoreApplication::processEvents();
    }

    // A break shorter than the lead: the student bell rings in the previous lesson, and
    // the balloon names the lesson it calls to.
    void studentBellInsideThePreviousLesson()
    {
        // With a start of 09:11 and a lead of 120 s the bell is due at 09:09:00, a minute before
        // the first lesson ends. A number taken from the lesson running at 09:09:02 would be 1,
        // but the balloon must say 2. init restores the row.
        TodayLessonRows[2] = QStringLiteral("09:11-09:50");
        At(QStringLiteral("09:09:02.000"));
        QCOMPARE(DecideBellAction(TodayLessonRows[2]), QStringLiteral("O"));
        QCOMPARE(frm_ana->TrayIcon1->BalloonHint, QStringLiteral("2.Ders Öğrenci Giriş Zili Çaldı..."));
    }

    void noBalloonWhenSwitchedOff()
    {
        // Ticked means no balloons. The delay timer must still follow the bells: stopped by "O",
        // running again after "C".
        frm_ayarlar->chk_zil_bildirimi->setChecked(true);
        const int balloons = frm_ana->TrayIcon1->BalloonCount();
        At(QStringLiteral("08:28:02.000"));
        QCOMPARE(DecideBellAction(TodayLessonRows[1]), QStringLiteral("O"));
        QVERIFY(!frm_ana->MuzikGecikmesi->Enabled());
        QCOMPARE(frm_ana->MuzikGecikmesi->Tag, 0);
        At(QStringLiteral("08:30:02.000"));
        QCOMPARE(DecideBellAction(TodayLessonRows[1]), QStringLiteral("G"));
        At(QStringLiteral("09:10:02.000"));
        QCOMPARE(DecideBellAction(TodayLessonRows[1]), QStringLiteral("C"));
        QVERIFY(frm_ana->MuzikGecikmesi->Enabled());
        // Compared once after all three bells, so a balloon from any of them would show.
        QCOMPARE(frm_ana->TrayIcon1->BalloonCount(), balloons);
        QCoreApplication::processEvents();
    }

    // The other codes leave the delay timer alone, except the teacher announcement's interval;
    // "U", "1" and "2" pump, "B" does not.
    void otherCodes_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("pumped");
        QTest::addColumn<int>("interval");
        QTest::newRow("U") << "08:27:55.000" << "U" << true << 5000;
        // Only the teacher announcement sets the interval to MusicDelayInterval; the other rows
        // keep the 5000 ms from init.
        QTest::newRow("1") << "08:30:42.000" << "1" << true << 40000;
        QTest::newRow("2") << "08:28:42.000" << "2" << true << 5000;
        QTest::newRow("B") << "08:00:00.000" << "B" << false << 5000;
    }
    void otherCodes()
    {
        QFETCH(QString, time);
        QFETCH(QString, code);
        QFETCH(bool, pumped);
        QFETCH(int, interval);
        // Both announcements are on for every row. With 40 s of play they fall at 08:28:40 and
        // 08:30:40, so they touch neither the "U" nor the "B" row.
        frm_melodiler->chk_ogrt_anons->setChecked(true);
        frm_melodiler->chk_ogr_anons->setChecked(true);
        const int balloons = frm_ana->TrayIcon1->BalloonCount();
        At(time);
        const auto probe = ArmProbe();
        QCOMPARE(DecideBellAction(TodayLessonRows[1]), code);
        QCOMPARE(probe->ran, pumped);
        QCOMPARE(frm_ana->MuzikGecikmesi->Interval(), interval);
        // Still running with Tag 1, as init left it: even "1", which changes the interval, does
        // not reset the timer.
        QVERIFY(frm_ana->MuzikGecikmesi->Enabled());
        QCOMPARE(frm_ana->MuzikGecikmesi->Tag, 1);
        QCOMPARE(frm_ana->TrayIcon1->BalloonCount(), balloons);
        QCoreApplication::processEvents();
    }

    // Break music before a lesson: stopped through Sp3 unless the hold box is ticked.
    void musicStop_data()
    {
        QTest::addColumn<bool>("studentBell");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("clicks");
        // The stop starts 15 s before the student bell (08:27:45) or, with that bell off, before
        // the lesson (08:29:45). Holding the music only keeps the button from being clicked; the
        // code stays the same.
        QTest::newRow("bell on") << true << false << "08:27:45.000" << "B" << 1;
        QTest::newRow("bell on, held") << true << true << "08:27:45.000" << "B" << 0;
        QTest::newRow("bell on, outside") << true << false << "08:27:44.999" << "B" << 0;
        QTest::newRow("bell off") << false << false << "08:29:45.000" << "U" << 1;
        QTest::newRow("bell off, held") << false << true << "08:29:45.000" << "U" << 0;
    }
    void musicStop()
    {
        QFETCH(bool, studentBell);
        QFETCH(bool, held);
        QFETCH(QString, time);
        QFETCH(QString, code);
        QFETCH(int, clicks);
        frm_melodiler->chk_ogr_zili_cal->setChecked(studentBell);
        frm_muzik_list->MuzikDurdur->setChecked(held);
        // init leaves the player stopped, and without playing music there would be no stop to see.
        MusicBackend()->SetMode(MediaMode::Playing);
        int clicked = 0;
        auto c = connect(frm_muzik_list->Sp3, &QPushButton::clicked, this, [&] { ++clicked; });
        At(time);
        const QString result = DecideBellAction(TodayLessonRows[1]);
        // Must come before the comparisons: a failed QCOMPARE returns at once, and the connection
        // would then keep a reference to the local counter after it is gone.
        disconnect(c);
        QCOMPARE(result, code);
        QCOMPARE(clicked, clicks);
        frm_muzik_list->MuzikDurdur->setChecked(false);
        QCoreApplication::processEvents();
    }

    // A failure while stopping the music before the student bell is listed, and the
    // decision still ends with "B".
    void musicStopFailureIsListed()
    {
        MusicBackend()->SetMode(MediaMode::Playing);
        // The slot runs inside the click, so the exception is raised while DecideBellAction is
        // stopping the music.
        auto c = connect(frm_muzik_list->Sp3, &QPushButton::clicked, this,
                         [] { throw std::runtime_error("stop failed"); });
        const int lines = test->Memo1->Lines().size();
        // Inside the stop window, which opens at 08:27:45, and before the get-ready at 08:27:53,
        // so "B" is the code with or without the failure.
        At(QStringLiteral("08:27:50.000"));
        const QString result = DecideBellAction(TodayLessonRows[1]);
        // Disconnected before any comparison can return, or the throwing slot would also hit later
        // clicks on Sp3.
        disconnect(c);
        QCOMPARE(result, QStringLiteral("B"));
        QCOMPARE(test->Memo1->Lines().size(), lines + 1);
        // The whole line is compared, the number at its end included, so changing the logged text
        // means changing it here.
        QCOMPARE(test->Memo1->Lines().last(),
                 QStringLiteral("Hata-Anapencere:Öğrenci zilinden sonra müzük yayınını durdur. Satır no:554"));
    }

    void unreadableRowRaises()
    {
        // At 08:50 no entry window applies, so the end "09:1x" must be read, and the error reaches
        // the caller instead of becoming a code. At 08:30:02 the start alone decides, and the same
        // row gives "G".
        At(QStringLiteral("08:50:00.000"));
        QVERIFY_THROWS_EXCEPTION(ConvertError, DecideBellAction(QStringLiteral("08:30-09:1x")));
        At(QStringLiteral("08:30:02.000"));
        QCOMPARE(DecideBellAction(QStringLiteral("08:30-09:1x")), QStringLiteral("G"));
    }

    void cleanupTestCase()
    {
        // fill keeps the number of rows and empties each one.
        TodayLessonRows.fill(QString());
        frm_melodiler->chk_ogr_zili_cal->setChecked(false);
    }
};
// Registered without a screen size, so the class runs on the platform's own screen. The moc
// include has to follow the class, because Q_OBJECT is used in a source file.
REGISTER_TEST(TestBellDecision)
#include "test_bell_decision.moc"
