// Scheduled tasks: the row computations as tables, and the task poll of the general
// settings window with the test clock and the scripted player (the volume on the real
// sound server where it runs).
#include "foundation/ProgramState.h"
#include "music/UMuzik_List.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/ExceptionGuard.h"
#include "platform/MediaPlayer.h"
#include "platform/ParallelPort.h"
#include "scheduler/AnaPencere.h"
#include "settings/TaskRunner.h"
#include "settings/UGenelAyarlar.h"
#include "sound/UMelodiler.h"
#include "sound/port.h"
#include "support/AppFixture.h"
#include "support/SoundServer.h"
#include "support/TestMain.h"

#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTest>

using Tasks::TaskPhase;

// Calls functions of Tasks with plain values and needs no window, clock or player. Qt Test pairs
// the slots by name: a slot ending in _data fills the table, then the slot of the same name runs
// once per row, so a renamed slot needs its partner renamed too.
class TestTaskRows : public QObject {
    Q_OBJECT
private slots:
    // A start of -1 marks text that must give no moments at all; the seconds in such a row are not
    // compared.
    void moments_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<int>("start");      // -1: the row is skipped
        QTest::addColumn<int>("seconds");
        // Milliseconds since midnight: (28800 + 1800) * 1000 = 30600000.
        const int at0830 = (8 * 3600 + 30 * 60) * 1000;
        QTest::newRow("08:30, 10 s") << "08:30" << "10" << at0830 << 10;
        QTest::newRow("blanks around the time") << " 08:30 " << "3" << at0830 << 3;
        QTest::newRow("one hour digit from a file") << "8:30" << "10" << at0830 << 10;
        // The latest minute of a day: its window ends at 86340000 + 5000 = 86345000 ms, still
        // short of midnight at 86400000.
        QTest::newRow("23:59") << "23:59" << "60" << (23 * 3600 + 59 * 60) * 1000 << 60;
        QTest::newRow("empty time") << "" << "10" << -1 << 0;
        QTest::newRow("seconds in the time") << "08:30:10" << "10" << -1 << 0;
        QTest::newRow("hour 24") << "24:00" << "10" << -1 << 0;
        QTest::newRow("letters") << "08:3x" << "10" << -1 << 0;
        QTest::newRow("empty duration") << "08:30" << "" << -1 << 0;
        QTest::newRow("zero duration") << "08:30" << "0" << -1 << 0;
        QTest::newRow("negative duration") << "08:30" << "-5" << -1 << 0;
        // The two texts are read with different strictness: blanks around the time are accepted, a
        // blank after the duration drops the row.
        QTest::newRow("duration with a blank after") << "08:30" << "10 " << -1 << 0;
        QTest::newRow("duration in words") << "08:30" << "on" << -1 << 0;
    }
    void moments()
    {
        QFETCH(QString, time);
        QFETCH(QString, duration);
        QFETCH(int, start);
        QFETCH(int, seconds);
        const auto m = Tasks::TaskMomentsOf(time, duration);
        // An empty result has to coincide with the -1 of the table. The return below then keeps
        // the later lines from reading an optional that holds nothing.
        QCOMPARE(m.has_value(), start >= 0);
        if (!m)
            return;
        QCOMPARE(m->start, start);
        // The window is 5 s whatever the duration is: the 60 s row at 23:59 gets the same length
        // as the 3 s row. For 08:30 it runs from 30600000 to 30605000, and the pre-window begins
        // at 30595000.
        QCOMPARE(m->windowEnd, start + 5000);
        QCOMPARE(m->preStart, start - 5000);
        QCOMPARE(m->durationSec, seconds);
    }

    // The rows sit 1 ms either side of each limit. The pre-window leaves out its own start and
    // ends just before the task's moment; the play window takes in both of its ends. The phase
    // travels as an int, so TaskPhase need not be known to Qt's meta-type system.
    void phases_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<int>("phase");
        QTest::newRow("pre-window start itself") << "08:29:55.000" << int(TaskPhase::Outside);
        QTest::newRow("just inside the pre-window") << "08:29:55.001" << int(TaskPhase::PreWindow);
        QTest::newRow("last ms before the task") << "08:29:59.999" << int(TaskPhase::PreWindow);
        QTest::newRow("the task's moment") << "08:30:00.000" << int(TaskPhase::PlayWindow);
        QTest::newRow("window end") << "08:30:05.000" << int(TaskPhase::PlayWindow);
        QTest::newRow("after the window") << "08:30:05.001" << int(TaskPhase::Outside);
    }
    void phases()
    {
        QFETCH(QString, now);
        QFETCH(int, phase);
        // The duration plays no part in the phase, but it must be valid, or there would be no
        // moments to ask about.
        const auto m = Tasks::TaskMomentsOf(QStringLiteral("08:30"), QStringLiteral("10"));
        QVERIFY(m);
        // The format asks for all three millisecond digits, so a new row must be written like
        // 08:30:00.000.
        const int ms = QTime::fromString(now, QStringLiteral("HH:mm:ss.zzz")).msecsSinceStartOfDay();
        QCOMPARE(int(Tasks::PhaseAt(*m, ms)), phase);
    }

    // Upper and lower case must not matter on either side, Turkish letters included: "HAFTA İÇİ"
    // has to match like "Hafta içi", which takes a comparison that pairs İ with i. An empty day
    // matches no day, so a row without one does not run.
    void days_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("today");
        QTest::addColumn<bool>("runs");
        QTest::newRow("weekday name") << "Pazartesi" << "Pazartesi" << true;
        QTest::newRow("weekday in small letters") << "pazartesi" << "Pazartesi" << true;
        QTest::newRow("Tuesday's name as the table has it") << "Salı" << "salı" << true;
        QTest::newRow("another weekday") << "Cuma" << "Pazartesi" << false;
        QTest::newRow("Hafta içi on Monday") << "Hafta içi" << "Pazartesi" << true;
        QTest::newRow("HAFTA İÇİ on Friday") << "HAFTA İÇİ" << "Cuma" << true;
        QTest::newRow("Hafta içi on Saturday") << "Hafta içi" << "Cumartesi" << false;
        QTest::newRow("Hafta sonu on Sunday") << "Hafta sonu" << "Pazar" << true;
        QTest::newRow("Hafta sonu on Wednesday") << "Hafta sonu" << "Çarşamba" << false;
        QTest::newRow("Her gün") << "Her gün" << "Perşembe" << true;
        QTest::newRow("Her Gün") << "Her Gün" << "Cumartesi" << true;
        QTest::newRow("HER GÜN") << "HER GÜN" << "Pazar" << true;
        QTest::newRow("empty day") << "" << "Pazartesi" << false;
    }
    void days()
    {
        QFETCH(QString, day);
        QFETCH(QString, today);
        QFETCH(bool, runs);
        QCOMPARE(Tasks::DayMatches(day, today), runs);
    }

    // The level is the percentage of 65535, rounded down: 50 gives 32767 from 32767.5, and 40
    // gives 26214. Above 100 it stays at 65535, below 0 at 0, while the percentage itself is
    // handed back unclamped.
    void levels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("percent");   // -1: no whole number
        QTest::addColumn<int>("level");
        QTest::newRow("empty counts as 40") << "" << 40 << 26214;
        QTest::newRow("0 leaves the volume") << "0" << 0 << 0;
        QTest::newRow("50") << "50" << 50 << 32767;
        QTest::newRow("100") << "100" << 100 << 65535;
        QTest::newRow("120 stays at full volume") << "120" << 120 << 65535;
        QTest::newRow("180 stays at full volume") << "180" << 180 << 65535;
        QTest::newRow("negative leaves the volume") << "-10" << -10 << 0;
        QTest::newRow("letters") << "yüksek" << -1 << 0;
    }
    void levels()
    {
        QFETCH(QString, text);
        QFETCH(int, percent);
        QFETCH(int, level);
        const auto p = Tasks::VolumePercentOf(text);
        // As -1 stands for "no number" here, a negative row needs another value, such as the -10
        // above.
        QCOMPARE(p.has_value(), percent != -1);
        if (p) {
            QCOMPARE(*p, percent);
            QCOMPARE(Tasks::VolumeLevelOf(*p), level);
        }
    }

    void playTimes()
    {
        QCOMPARE(Tasks::PlayTimeMs(10), 10000);
        // 3000000 s would be 3000000000 ms, more than the 2147483647 an int holds, so the result
        // stops at the largest int.
        QCOMPARE(Tasks::PlayTimeMs(3000000), std::numeric_limits<int>::max());   // never wraps
        // TaskMomentsOf answers a bad duration with an empty result, TaskDurationOf with an
        // exception; a caller of the latter must be ready for it.
        QVERIFY_THROWS_EXCEPTION(ConvertError, Tasks::TaskDurationOf(QStringLiteral("0")));
        QVERIFY_THROWS_EXCEPTION(ConvertError, Tasks::TaskDurationOf(QStringLiteral("x")));
        QCOMPARE(Tasks::TaskDurationOf(QStringLiteral("7")), 7);
    }
};
REGISTER_TEST(TestTaskRows)

namespace {
// The scripted backends behind the three players. Through them a test sets a mode or position, or
// ends a melody, without any sound being played.
ScriptedMediaBackend* TaskPlayer() { return Fixture::Scripted(frm_ayarlar->z_Player1); }
ScriptedMediaBackend* BellPlayer() { return Fixture::Scripted(frm_melodiler->MP1); }
ScriptedMediaBackend* MusicPlayer() { return Fixture::Scripted(frm_muzik_list->MLP1); }

// Empties both places SetTask fills. A row left in TaskTable alone could still fire in a later
// test, though the grid looked empty.
void ClearTasks()
{
    for (int r = 1; r <= 51; ++r)
        for (int c = 1; c <= 7; ++c)
            frm_ayarlar->ZGorevler->setCell(c, r, QString());
    for (auto& row : TaskTable)
        row.fill(QString());
}

// A task row in the grid and, as a settings save or load would copy it, in TaskTable.
void SetTask(int row, const QString& time, const QString& day, const QString& file, const QString& duration,
             const QString& level)
{
    // The list counts from 0 and the grid columns from 1, so column c takes cells[c - 1]: the time
    // is column 1, the melody file column 4, the duration 5 and the level 6.
    const QStringList cells{time, day, QStringLiteral("M"), file, duration, level, QStringLiteral("test")};
    for (int c = 1; c <= 7; ++c) {
        frm_ayarlar->ZGorevler->setCell(c, row, cells[c - 1]);
        // The description, column 7, stays in the grid; TaskTable gets columns 1 to 6.
        if (c <= 6)
            TaskTable[row][c] = cells[c - 1];
    }
}

// Leaves the music player playing a one-letter file, which is enough for the scripted backend. The
// file name has to be set before Open().
void StartMusic()
{
    frm_muzik_list->MLP1->FileName = Fixture::WriteFile(ProgramDir + QStringLiteral("muzik.mp3"), "m");
    frm_muzik_list->MLP1->Open();
    frm_muzik_list->MLP1->Play();
}
} // namespace

// Each test places rows with SetTask, moves the test clock and runs the poll by Tick, then reads
// the outcome from the program's globals, its timers and the scripted players. All of these are
// shared by the whole run, so init() puts them back to an idle state before each test and each
// data row.
class TestTaskPoll : public QObject {
    Q_OBJECT
    QDate day = QDate::fromString(QString::fromLatin1(Fixture::TestDay), Qt::ISODate);   // a Monday
    QString melody, other;
    // Messages of the errors that reached the application's exception handler since init().
    QStringList caught;
    // Values sent to the parallel port, in order; the tests here see 1 when the amplifier is
    // switched on and 0 when it is switched off.
    QList<unsigned char> lpt;
    // The backend's open counter runs on from test to test, so init() notes where it stood and
    // Opens() gives the difference.
    int opensBefore = 0;

    int Opens() const { return TaskPlayer()->openCount - opensBefore; }

    // Runs one tick of the task poll at the time of the test's day.
    void Tick(const QString& time)
    {
        Fixture::SetNow(day.toString(Qt::ISODate) + QLatin1Char(' ') + time);
        // The slot is called directly, so the interval of z_Timer1 does not hold a tick back. A
        // test has to choose times that suit the interval, and compares Interval() where the pace
        // itself matters.
        frm_ayarlar->z_Timer1Timer();
    }

private slots:
    void initTestCase()
    {
        // Comes first, because the other slots use the program's windows and their players.
        Fixture::EnsureWindows();
        melody = Fixture::WriteFile(ProgramDir + QStringLiteral("Muzik/toplanma.wav"), "w");
        other = Fixture::WriteFile(ProgramDir + QStringLiteral("Muzik/marş.mp3"), "w");
        SetApplicationExceptionHandler([this](const QString& message) { caught << message; });
        // The port address is dropped; the tests compare the values alone.
        ParallelPort::SetRecorder([this](unsigned short, unsigned char value) { lpt << value; });
    }

    // The recorder holds a pointer to this object, so it is taken out before the object goes.
    void cleanupTestCase() { ParallelPort::SetRecorder({}); }

    void init()
    {
        // Seven days rather than one, because rows with "Pazartesi", "Hafta içi" or "Cumartesi"
        // count on the day being a Monday. init() also runs before each data row, so these get
        // separate days too.
        day = day.addDays(7);   // every test on a Monday of its own: no moment carries over
        ClearTasks();
        TaskPlaying = AlarmActive = VolumeResetWasOn = false;
        // A bell still playing from an earlier test would hold back the next task, and music still
        // playing would change how it starts.
        frm_ayarlar->z_Player1->Close();
        frm_melodiler->MP1->Close();
        frm_muzik_list->MLP1->Close();
        frm_ayarlar->mld_cal->Tag = 0;
        frm_ayarlar->z_Timer1->setInterval(1000);
        frm_ayarlar->z_Timer1->setEnabled(true);
        frm_ayarlar->Timer2->setEnabled(false);
        for (CheckBox* box : {frm_ayarlar->chk_Zgorev_devre_disi, frm_ayarlar->chk_ses_sifirla,
                              frm_muzik_list->MuzikDurdur, frm_ayarlar->chk_LPT1}) {
            // With signals on, unticking a box would run its handlers in the middle of the reset.
            // The box that disables the tasks, for one, acts on z_Timer1, which was set just
            // above.
            const QSignalBlocker block(box);
            box->setChecked(false);
        }
        // The music delay starts enabled and with Tag 1, the opposite of what a firing task
        // leaves, so that the checks for "off" and 0 can tell a change.
        frm_ana->MuzikGecikmesi->setEnabled(true);
        frm_ana->MuzikGecikmesi->Tag = 1;
        frm_ana->MListTimer->setEnabled(true);
        frm_ana->LastGetReadyMs = -1;
        // Task rows count from 1, so 0 names none of them.
        CurrentTaskRow = ClickedRow = 0;
        // The list is shared by all scripted players. The melody that unplayableMelody() puts in
        // would otherwise fail in the tests after it.
        ScriptedMediaBackend::FailingFiles().clear();
        Dialogs::ClearHistory();
        caught.clear();
        lpt.clear();
        // Taken last, so that nothing done by the reset counts as an open of the test.
        opensBefore = TaskPlayer()->openCount;
    }

    void firesOnTheFirstTickOfItsWindow_data()
    {
        QTest::addColumn<QString>("tick");
        QTest::addColumn<bool>("fires");
        QTest::newRow("1 ms early") << "08:29:59.999" << false;
        QTest::newRow("at the moment") << "08:30:00.000" << true;
        QTest::newRow("inside") << "08:30:02.500" << true;
        QTest::newRow("window end") << "08:30:05.000" << true;
        QTest::newRow("1 ms late") << "08:30:05.001" << false;
    }
    void firesOnTheFirstTickOfItsWindow()
    {
        QFETCH(QString, tick);
        QFETCH(bool, fires);
        // Level "0" leaves the volume as it is, so this test needs no sound server.
        SetTask(3, QStringLiteral("08:30"), QStringLiteral("Her gün"), melody, QStringLiteral("12"), QStringLiteral("0"));
        Tick(tick);
        QCOMPARE(TaskPlaying, fires);
        QCOMPARE(TaskPlayer()->mode == MediaMode::Playing, fires);
        if (!fires)
            return;
        QCOMPARE(TaskPlayer()->openedPath, melody);
        QCOMPARE(CurrentTaskRow, 3);
        // The poll timer also measures the play time: while a task plays, its next tick is due
        // when the 12 s are over, 12 * 1000 ms.
        QCOMPARE(frm_ayarlar->z_Timer1->Interval(), 12000);
        // Timer2 starts a melody again when it is shorter than the task's duration.
        QVERIFY(frm_ayarlar->Timer2->Enabled());
        QCOMPARE(frm_ayarlar->mld_cal->Tag, 1);
        QCOMPARE(frm_ayarlar->mld_cal->text(), QStringLiteral("Çalan Melodiyi Durdur"));
        QCOMPARE(frm_ayarlar->btn_melodi_cal->text(), QStringLiteral("Çalan Melodiyi Durdur"));
        QVERIFY(frm_ayarlar->btn_melodi_cal->isEnabled());
        QVERIFY(!frm_ana->MuzikGecikmesi->Enabled());
        QCOMPARE(frm_ana->MuzikGecikmesi->Tag, 0);
        // No music was playing here; when some is, the flag is expected to be true, as in
        // breakMusicAroundATask().
        QVERIFY(!frm_ayarlar->z_Player1->Shareable);
        // Set when a melody is started by hand, not by a scheduled task.
        QVERIFY(!AlarmActive);
    }

    void waitsWhileABellPlays()
    {
        SetTask(1, QStringLiteral("09:00"), QStringLiteral("Her gün"), melody, QStringLiteral("10"), QString());
        frm_melodiler->MP1->FileName = melody;
        frm_melodiler->MP1->Open();
        frm_melodiler->MP1->Play();
        // Inside the window, but the bell has precedence. The tick must not use up the moment, or
        // the one at 09:00:03 could not fire.
        Tick(QStringLiteral("09:00:01"));
        QVERIFY(!TaskPlaying);
        BellPlayer()->SetMode(MediaMode::Stopped);   // the bell ended inside the window
        Tick(QStringLiteral("09:00:03"));
        QVERIFY(TaskPlaying);
    }

    void missedWhenABellPlaysThroughTheWindow()
    {
        SetTask(1, QStringLiteral("09:00"), QStringLiteral("Her gün"), melody, QStringLiteral("10"), QString());
        frm_melodiler->MP1->FileName = melody;
        frm_melodiler->MP1->Open();
        frm_melodiler->MP1->Play();
        // The last of these ticks is the window's final millisecond, so the task has had its last
        // chance before the bell stops.
        for (const char* t : {"09:00:00", "09:00:02", "09:00:04", "09:00:05"})
            Tick(QString::fromLatin1(t));
        BellPlayer()->SetMode(MediaMode::Stopped);
        Tick(QStringLiteral("09:00:05.500"));
        QVERIFY(!TaskPlaying);
        QCOMPARE(Opens(), 0);
    }

    // Two tasks in one minute: only the lower row plays, once, also when its melody is
    // shorter than the window and ends inside it.
    void aMomentFiresOnce()
    {
        // With 2 s of play the task ends at about 10:15:02, while the window is open until
        // 10:15:05; that leaves time for a wrong second firing.
        SetTask(2, QStringLiteral("10:15"), QStringLiteral("Her gün"), melody, QStringLiteral("2"), QString());
        // Also due, the test day being a Monday. Its melody differs, so openedPath shows which row
        // played.
        SetTask(5, QStringLiteral("10:15"), QStringLiteral("Pazartesi"), other, QStringLiteral("20"), QString());
        Tick(QStringLiteral("10:15:00.200"));
        QCOMPARE(CurrentTaskRow, 2);
        QCOMPARE(frm_ayarlar->z_Timer1->Interval(), 2000);
        Tick(QStringLiteral("10:15:02.200"));   // its play time is over
        QVERIFY(!TaskPlaying);
        QCOMPARE(frm_ayarlar->z_Timer1->Interval(), 1000);
        // Both rows are still inside their window at these ticks. Neither the finished row 2 nor
        // the passed-over row 5 may start now.
        for (const char* t : {"10:15:03.200", "10:15:04.200", "10:15:05.000"})
            Tick(QString::fromLatin1(t));
        QVERIFY(!TaskPlaying);
        QCOMPARE(Opens(), 1);
        QCOMPARE(TaskPlayer()->openedPath, melody);
    }

    void rowsThatNeverFire_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("level");
        QTest::newRow("empty duration") << "Her gün" << "" << "50";
        QTest::newRow("zero duration") << "Her gün" << "0" << "50";
        // The second character is the letter O, not a zero.
        QTest::newRow("malformed duration") << "Her gün" << "1O" << "50";
        QTest::newRow("malformed level") << "Her gün" << "10" << "%50";
        QTest::newRow("another day") << "Cumartesi" << "10" << "50";
        QTest::newRow("the week's end") << "Hafta sonu" << "10" << "50";
    }
    // Skipped silently: no box, no error, nothing played, the amplifier and the break
    // music left alone in the 5 s before it.
    void rowsThatNeverFire()
    {
        QFETCH(QString, day);
        QFETCH(QString, duration);
        QFETCH(QString, level);
        SetTask(1, QStringLiteral("11:00"), day, melody, duration, level);
        frm_ayarlar->chk_LPT1->setChecked(true);
        // Cleared after the box is ticked, so that a value sent by that change does not count
        // against the ticks.
        lpt.clear();
        StartMusic();
        QSignalSpy stop(frm_muzik_list->Sp3, &QPushButton::clicked);
        // Two ticks in the pre-window and two in the play window: a row that cannot play must not
        // prepare the outputs either.
        for (const char* t : {"10:59:57", "10:59:59", "11:00:00", "11:00:03"})
            Tick(QString::fromLatin1(t));
        QVERIFY(!TaskPlaying);
        QCOMPARE(Opens(), 0);
        QVERIFY(lpt.isEmpty());
        QCOMPARE(stop.count(), 0);
        QVERIFY(frm_muzik_list->MLP1->Playing());
        QVERIFY(Dialogs::History().isEmpty());
        QVERIFY(caught.isEmpty());
        QCOMPARE(frm_ayarlar->z_Timer1->Interval(), 1000);
    }

    // The 5 s before today's task: the amplifier on, break music stopped, and the outputs
    // held on (the status tick does not switch them off) until the task ends.
    void preWindowHoldsTheAmplifierOn()
    {
        SetTask(4, QStringLiteral("11:30"), QStringLiteral("HAFTA İÇİ"), melody, QStringLiteral("10"), QString());
        frm_ayarlar->chk_LPT1->setChecked(true);
        // The amplifier has to count as off, so that the pre-window tick has something to switch
        // on.
        AmplifierOn = false;
        StartMusic();
        QSignalSpy stop(frm_muzik_list->Sp3, &QPushButton::clicked);
        lpt.clear();
        Tick(QStringLiteral("11:29:56"));
        QCOMPARE(lpt, QList<unsigned char>{1});
        QCOMPARE(stop.count(), 1);
        frm_muzik_list->MLP1->Close();   // the stop button's work
        // Nothing plays at this point. Without the hold, following the players would send 0 and
        // switch the amplifier off seconds before the task.
        frm_ana->FollowPlaybackOutputs();
        Tick(QStringLiteral("11:29:58"));
        frm_ana->FollowPlaybackOutputs();
        QVERIFY(!lpt.contains(0));
        Tick(QStringLiteral("11:30:00"));
        QVERIFY(TaskPlaying);
        frm_ana->FollowPlaybackOutputs();
        // The player has stopped but the task has not: the hold must follow TaskPlaying, not the
        // player's mode.
        TaskPlayer()->Finish();   // a short melody between its replays
        frm_ana->FollowPlaybackOutputs();
        QVERIFY(!lpt.contains(0));
        // After the task the outputs follow the players again.
        Tick(QStringLiteral("11:30:10"));
        // The 10 s from 11:30:00 are over, and with the task ended no player is left to keep the
        // outputs on, so the next status tick sends 0.
        QVERIFY(!TaskPlaying);
        frm_ana->FollowPlaybackOutputs();
        QCOMPARE(lpt.last(), 0);
    }

    void levels_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("volume");   // on the sink; 12345 = left as it was
        QTest::newRow("empty plays at 40 %") << "" << 26214;
        QTest::newRow("0 leaves the volume") << "0" << 12345;
        QTest::newRow("50 %") << "50" << 32767;
        QTest::newRow("120 % at full volume") << "120" << 65535;
    }
    void levels()
    {
        QFETCH(QString, level);
        QFETCH(int, volume);
        if (!SoundServer::Runs())
            QSKIP("needs the test PulseAudio server (scripts/pulse.sh start)");
        // The block is lifted just for the tick and put back before the first check, since a
        // failing check leaves the function at once and would keep it lifted for later tests.
        const bool blocked = VolumeChangesBlocked;
        VolumeChangesBlocked = false;
        SoundServer::SetSinkMuted(false);
        // A value that no level in the table produces, so an untouched volume can be told from one
        // that was set.
        SoundServer::SetSinkVolume(12345);
        SetTask(1, QStringLiteral("12:00"), QStringLiteral("Her gün"), melody, QStringLiteral("10"), level);
        Tick(QStringLiteral("12:00:01"));
        VolumeChangesBlocked = blocked;
        QVERIFY(TaskPlaying);
        for (int v : SoundServer::SinkVolumes())
            QCOMPARE(v, volume);
        // An empty level is filled in as "40" in TaskTable when the task fires, while the grid
        // cell stays empty.
        QCOMPARE(TaskTable[1][6], level.isEmpty() ? QStringLiteral("40") : level);
        QCOMPARE(frm_ayarlar->ZGorevler->Cell(6, 1), level);   // the grid is never written
    }

    // Music playing when a task fires is held; the task's end releases it through the
    // music delay, 5 s later; a stop by hand re-arms nothing.
    void breakMusicAroundATask_data()
    {
        QTest::addColumn<bool>("byHand");
        QTest::newRow("the task ends") << false;
        QTest::newRow("stopped by hand") << true;
    }
    void breakMusicAroundATask()
    {
        QFETCH(bool, byHand);
        SetTask(6, QStringLiteral("12:40"), QStringLiteral("Her gün"), other, QStringLiteral("30"), QString());
        StartMusic();
        // Gives the music a place to be resumed from; the firing task must note it in
        // ResumePosition before the music stops.
        MusicPlayer()->position = 42000;
        Tick(QStringLiteral("12:40:00"));   // no pre-window tick: the music still plays
        QVERIFY(TaskPlaying);
        QVERIFY(frm_ayarlar->z_Player1->Shareable);
        QVERIFY(!frm_muzik_list->MLP1->Playing());
        QCOMPARE(ResumePosition, qint64(42000));
        QVERIFY(frm_muzik_list->MuzikDurdur->isChecked());
        QVERIFY(!frm_ana->MListTimer->Enabled());
        QVERIFY(!frm_ana->MuzikGecikmesi->Enabled());
        if (byHand) {
            // While a task plays, this button stops it. The music stays held afterwards, unlike at
            // the natural end in the other branch.
            frm_ayarlar->btn_melodi_cal->click();
            QVERIFY(!frm_ayarlar->Timer2->Enabled());
            QVERIFY(!frm_ana->MuzikGecikmesi->Enabled());
            QVERIFY(frm_muzik_list->MuzikDurdur->isChecked());
        } else {
            Tick(QStringLiteral("12:40:30"));
            QVERIFY(!frm_muzik_list->MuzikDurdur->isChecked());
            QVERIFY(frm_ana->MuzikGecikmesi->Enabled());
            QCOMPARE(frm_ana->MuzikGecikmesi->Interval(), 5000);
            QCOMPARE(frm_ana->MuzikGecikmesi->Tag, 0);   // granted by its first firing
        }
        QVERIFY(!TaskPlaying);
        // Either way the player ends closed, not just stopped, and the poll is back at one tick a
        // second.
        QCOMPARE(TaskPlayer()->mode, MediaMode::NotReady);
        QCOMPARE(frm_ayarlar->z_Timer1->Interval(), 1000);
        QCOMPARE(frm_ayarlar->mld_cal->Tag, 0);
        QCOMPARE(frm_ayarlar->mld_cal->text(), QStringLiteral("Melodiyi Çal"));
        QCOMPARE(frm_ayarlar->btn_melodi_cal->text(), QStringLiteral("Melodiyi Çal"));
    }

    // A melody that is not there: one box per firing, and the command and the music hold
    // as they were before.
    void missingMelodyReportedOnce()
    {
        // No test writes this file, so the path stays missing.
        const QString gone = ProgramDir + QStringLiteral("Muzik/yok.wav");
        SetTask(1, QStringLiteral("13:10"), QStringLiteral("Her gün"), gone, QStringLiteral("20"), QStringLiteral("30"));
        StartMusic();
        for (const char* t : {"13:10:00", "13:10:01", "13:10:02", "13:10:05"})
            Tick(QString::fromLatin1(t));
        // Four ticks fall into the window, yet one box is shown: the moment counts as used
        // although nothing was played.
        QCOMPARE(Dialogs::History().size(), 1);
        const Dialogs::Request box = Dialogs::History().first();
        QCOMPARE(box.text, gone + QStringLiteral("\rmelodisi yerinde bulunamadığı için zil çalınamadı."));
        QCOMPARE(box.caption, QStringLiteral("Dikkat. Dosya bulunamadı."));
        QCOMPARE(box.icon, Dialogs::NoIcon);
        QVERIFY(!TaskPlaying);
        QCOMPARE(frm_ayarlar->mld_cal->Tag, 0);
        QCOMPARE(frm_ayarlar->btn_melodi_cal->text(), QStringLiteral("Melodiyi Çal"));
        QCOMPARE(frm_ayarlar->z_Timer1->Interval(), 1000);
        QVERIFY(frm_ayarlar->z_Timer1->Enabled());
        // The music hold must be released or never set when the melody fails, otherwise the break
        // music would stay silent with no task to end the hold.
        QVERIFY(!frm_muzik_list->MuzikDurdur->isChecked());
        QVERIFY(frm_ana->MuzikGecikmesi->Enabled());

        // By hand the same: the box, and the command stays idle.
        Dialogs::ClearHistory();
        // mld_calClick() plays the row named here, so it has to be set before the call.
        ClickedRow = 1;
        frm_ayarlar->mld_calClick();
        QCOMPARE(Dialogs::History().size(), 1);
        QCOMPARE(frm_ayarlar->mld_cal->Tag, 0);
        QCOMPARE(frm_ayarlar->mld_cal->text(), QStringLiteral("Melodiyi Çal"));
        QVERIFY(!AlarmActive);
    }

    // A file the player cannot open reaches the exception handler; the poll goes on every
    // second (not at the task's play time).
    void unplayableMelody()
    {
        SetTask(1, QStringLiteral("13:20"), QStringLiteral("Her gün"), melody, QStringLiteral("60"), QString());
        ScriptedMediaBackend::FailingFiles() << melody;
        Tick(QStringLiteral("13:20:01"));
        Tick(QStringLiteral("13:20:02"));
        // The second tick is inside the same window and must not try the file again. The slot is
        // called directly, so the message arriving here also shows that the error goes to the
        // handler and does not escape into Tick().
        QCOMPARE(caught.size(), 1);
        QVERIFY(caught.first().contains(melody));
        QVERIFY(!TaskPlaying);
        QCOMPARE(frm_ayarlar->mld_cal->Tag, 0);
        // At the play time of 60000 ms the poll would pause for a minute and could miss the 5 s
        // window of another task.
        QCOMPARE(frm_ayarlar->z_Timer1->Interval(), 1000);
    }

    // A task that found the volume reset on ticks it again at its end, once: a later task
    // leaves it as the user set it.
    void volumeResetRestoredOnce()
    {
        SetTask(1, QStringLiteral("14:00"), QStringLiteral("Her gün"), melody, QStringLiteral("5"), QStringLiteral("0"));
        SetTask(2, QStringLiteral("14:01"), QStringLiteral("Her gün"), melody, QStringLiteral("5"), QStringLiteral("0"));
        frm_ayarlar->chk_ses_sifirla->setChecked(true);
        Tick(QStringLiteral("14:00:00"));
        // The firing task unticks the box and keeps its earlier state in VolumeResetWasOn, which
        // the end of the task reads and clears.
        QVERIFY(!frm_ayarlar->chk_ses_sifirla->isChecked());
        QVERIFY(VolumeResetWasOn);
        Tick(QStringLiteral("14:00:05"));
        QVERIFY(frm_ayarlar->chk_ses_sifirla->isChecked());
        QVERIFY(!VolumeResetWasOn);
        frm_ayarlar->chk_ses_sifirla->setChecked(false);   // the user switches it off
        // This task finds the box off. A flag left over from the first task would tick it again at
        // 14:01:05, against the user's choice.
        Tick(QStringLiteral("14:01:00"));
        Tick(QStringLiteral("14:01:05"));
        QVERIFY(!frm_ayarlar->chk_ses_sifirla->isChecked());
    }

    // Tasks switched off while a melody plays: the poll stops at once, the melody repeats
    // until it is stopped by hand.
    void disabledWhilePlayingRepeatsUntilStopped()
    {
        SetTask(1, QStringLiteral("14:30"), QStringLiteral("Her gün"), melody, QStringLiteral("3"), QString());
        Tick(QStringLiteral("14:30:00"));
        QVERIFY(TaskPlaying);
        const int plays = TaskPlayer()->playCount;
        // Signals are live here, unlike in init(), so the box's handler runs and stops the poll
        // timer.
        frm_ayarlar->chk_Zgorev_devre_disi->setChecked(true);   // ApplyGeneralOptions
        QVERIFY(!frm_ayarlar->z_Timer1->Enabled());
        // The 3 s are over, but with tasks disabled this tick neither ends the melody nor starts
        // the timer again.
        Tick(QStringLiteral("14:30:03"));
        QVERIFY(!frm_ayarlar->z_Timer1->Enabled());
        QVERIFY(TaskPlaying);
        for (int i = 0; i < 3; ++i) {
            TaskPlayer()->Finish();
            // Called by hand after each Finish(), as the replay timer would do; the melody has to
            // start again from position 0.
            frm_ayarlar->Timer2Timer();
            QCOMPARE(TaskPlayer()->mode, MediaMode::Playing);
        }
        QCOMPARE(TaskPlayer()->playCount, plays + 3);
        QCOMPARE(TaskPlayer()->position, qint64(0));
        frm_ayarlar->btn_melodi_cal->click();
        QVERIFY(!TaskPlaying);
        frm_ayarlar->Timer2Timer();   // the next replay tick finds nothing to play
        QCOMPARE(TaskPlayer()->playCount, plays + 3);
        frm_ayarlar->chk_Zgorev_devre_disi->setChecked(false);
    }

    // By hand: the clicked row's melody at its play time, the power command sent again,
    // ended like a task by the poll.
    void playedByHand()
    {
        // Neither the day nor the time fits the Monday 09:45 used below: a row played by hand does
        // not have to be due.
        SetTask(7, QStringLiteral("16:00"), QStringLiteral("Pazar"), melody, QStringLiteral("8"), QStringLiteral("0"));
        frm_ayarlar->chk_LPT1->setChecked(true);
        // The amplifier already counts as on, so the 1 expected below shows that the command is
        // sent regardless.
        AmplifierOn = true;
        lpt.clear();
        ClickedRow = 7;
        Fixture::SetNow(day.toString(Qt::ISODate) + QStringLiteral(" 09:45:00"));
        frm_ayarlar->mld_calClick();
        QVERIFY(TaskPlaying);
        QVERIFY(AlarmActive);
        QCOMPARE(lpt, QList<unsigned char>{1});
        QCOMPARE(CurrentTaskRow, 7);
        QCOMPARE(frm_ayarlar->mld_cal->Tag, 1);
        QCOMPARE(frm_ayarlar->z_Timer1->Interval(), 8000);
        Tick(QStringLiteral("09:45:08"));
        QVERIFY(!TaskPlaying);
        QVERIFY(!AlarmActive);
        QCOMPARE(frm_ayarlar->mld_cal->Tag, 0);

        // A play time that is no number or 0 is refused with the conversion error.
        for (const char* bad : {"", "0", "abc"}) {
            // Changes the grid cell alone, TaskTable still holding "8": the refusal shows that
            // playing by hand takes the duration from the grid.
            frm_ayarlar->ZGorevler->setCell(5, 7, QString::fromLatin1(bad));
            QVERIFY_THROWS_EXCEPTION(ConvertError, frm_ayarlar->mld_calClick());
        }
        QVERIFY(!TaskPlaying);
        // The refusal comes before the timer is touched, so the poll keeps its pace.
        QCOMPARE(frm_ayarlar->z_Timer1->Interval(), 1000);
    }

    // The runner reads TaskTable only: a task edited in the grid waits for a save or load.
    void gridEditsWaitForTheSettings()
    {
        SetTask(1, QStringLiteral("15:00"), QStringLiteral("Her gün"), melody, QStringLiteral("10"), QString());
        // The grid now says 15:05 and TaskTable still 15:00, so the two ticks below tell which of
        // them the poll follows.
        frm_ayarlar->ZGorevler->setCell(1, 1, QStringLiteral("15:05"));
        Tick(QStringLiteral("15:05:01"));
        QVERIFY(!TaskPlaying);
        // The clock goes back four minutes to the saved time; the 15:05 tick must have left that
        // moment unused.
        Tick(QStringLiteral("15:00:01"));
        QVERIFY(TaskPlaying);
    }
};
REGISTER_TEST(TestTaskPoll)
#include "test_tasks.moc"
