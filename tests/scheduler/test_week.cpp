// A school week on the test clock: the real windows and every timer they own, ticked as the
// event loop would from a Monday 00:00 to the next Monday, with the scripted players playing
// in step with the clock. Five weekdays of lessons, a task on two days, music in two breaks
// and the shutdown program at 16:00 every day (a stand-in that only notes its start).
#include "foundation/ProgramState.h"
#include "foundation/SettingsFile.h"
#include "foundation/UHata_Test.h"
#include "music/MusicList.h"
#include "music/UMuzik_List.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/MediaPlayer.h"
#include "platform/ParallelPort.h"
#include "scheduler/AnaPencere.h"
#include "settings/UGenelAyarlar.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"
#include "timetable/Timetable.h"
#include "timetable/UZtablosu.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <map>

namespace {
class NoRealTimers : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

const QDateTime WeekStart = QDateTime::fromString(QStringLiteral("2027-01-04T00:00:00"), Qt::ISODate);  // a Monday

// The lessons of the wizard's sample formula 08:00+40+10+40+15+40+10+40+10+40.
const QStringList Lessons = {"08:00-08:40", "08:50-09:30", "09:45-10:25", "10:35-11:15", "11:25-12:05"};
constexpr int LeadSec = 120, StudentBellSec = 10, TeacherBellSec = 10, ExitBellSec = 10;
constexpr int MusicBreaks[] = {2, 3};
const char* const TaskTime = "13:00";
constexpr int TaskSec = 20;

int Ms(const QString& hhmm) { return QTime::fromString(hhmm, QStringLiteral("HH:mm")).msecsSinceStartOfDay(); }

struct Event {
    QString what;   // a bell kind, "task", "music", "kapat"
    QDateTime at;
};

// Every timer of every window, fired on the test clock as the event loop fires them: a
// count starts when a timer is switched on or its interval changes, and each tick falls due
// the timer's delay after the last. The scripted players play in step with the clock.
class WeekDriver {
public:
    std::function<void(Timer*)> after;
    std::function<void(qint64 fromMs, qint64 toMs)> passing;   // the clock is about to move on

    WeekDriver()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            for (Timer* t : w->findChildren<Timer*>())
                timers[t];
        players = {frm_melodiler->MP1, frm_muzik_list->MLP1, frm_ayarlar->z_Player1};
    }

    void RunUntil(const QDateTime& end)
    {
        const qint64 last = end.toMSecsSinceEpoch();
        for (;;) {
            Timer* next = nullptr;
            qint64 due = 0;
            for (auto& [t, s] : timers) {
                if (!t->Enabled() || t->Interval() <= 0) {
                    s.due = -1;
                    continue;
                }
                if (s.due < 0 || s.counts != t->Counts())
                    Restart(t, s);
                if (!next || s.due < due) {
                    next = t;
                    due = s.due;
                }
            }
            if (!next || due > last)
                break;
            MoveClock(due);
            next->Fire();
            if (after)
                after(next);
            for (auto& [t, s] : timers)
                if (t == next || s.counts != t->Counts())
                    Restart(t, s);   // each tick counts afresh from its handler's end
        }
        MoveClock(last);
    }

private:
    struct Slot {
        qint64 due = -1;
        quint64 counts = 0;
    };
    std::map<Timer*, Slot> timers;
    QList<MediaPlayer*> players;

    static qint64 Now() { return Clock::Now().toMSecsSinceEpoch(); }

    void Restart(Timer* t, Slot& s)
    {
        s.counts = t->Counts();
        s.due = t->Enabled() && t->Interval() > 0 ? Now() + t->DelayFrom(Clock::MsecsOfDay()) : -1;
    }

    void MoveClock(qint64 to)
    {
        const qint64 from = Now();
        if (to <= from)
            return;
        if (passing)
            passing(from, to);
        Clock::SetFixed(QDateTime::fromMSecsSinceEpoch(to));
        for (MediaPlayer* p : players) {
            ScriptedMediaBackend* b = Fixture::Scripted(p);
            if (b->mode != MediaMode::Playing)
                continue;
            b->position += to - from;
            if (b->position >= b->length)
                b->Finish();
        }
    }
};
} // namespace

class TestWeek : public QObject {
    Q_OBJECT
    NoRealTimers noRealTimers;

private slots:
    void initTestCase()
    {
        Fixture::DefaultProgramFolder();
        qApp->installEventFilter(&noRealTimers);
        Dialogs::SetScript([](const Dialogs::Request& r) {
            return r.buttons == Dialogs::YesNo ? int(Dialogs::AnswerYes) : int(Dialogs::AnswerOk);
        });
    }

    void cleanupTestCase()
    {
        qApp->removeEventFilter(&noRealTimers);
        ParallelPort::SetRecorder({});
    }

    void aWeekOfSchool()
    {
        // --- the school's settings
        Clock::SetFixed(WeekStart.addSecs(-3600));   // Sunday evening, before the week
        for (int day = 1; day <= 7; ++day)
            for (int c = 1; c <= LessonSlots; ++c)
                frm_ztablo->ZamanTablosu->setCell(c, day, day <= 5 && c <= Lessons.size() ? Lessons[c - 1] : QString());
        frm_ztablo->txt_ogr_zili_cal_suresi->setText(QString::number(LeadSec));
        StudentBellLeadMs = LeadSec * 1000;
        Tfrm_melodiler* mel = frm_melodiler;
        for (CheckBox* on : {mel->chk_ogr_zili_cal, mel->chk_ogrt_anons, mel->chk_ogr_anons, mel->chk_Bil_kapat})
            on->setChecked(true);
        for (CheckBox* off : {mel->chk_ktp_anons, mel->chk_otomatik_kapat, mel->chk_cumartesi, mel->chk_pazar})
            off->setChecked(false);
        mel->SE100->setText(QString::number(StudentBellSec));
        mel->SE200->setText(QString::number(TeacherBellSec));
        mel->SE300->setText(QString::number(ExitBellSec));
        mel->txt_BKSaati->setText(QStringLiteral("16:00"));
        ShutdownTime = Ms(QStringLiteral("16:00"));
        ShutdownLaunched = false;
        const QString kapatLog = ProgramDir + QStringLiteral("kapat.log");
        Fixture::WriteFile(ProgramDir + QStringLiteral("Kapat"),
                           QByteArray("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '") + kapatLog.toUtf8() + "'\n");
        QFile::setPermissions(ProgramDir + QStringLiteral("Kapat"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        Tfrm_ayarlar* gen = frm_ayarlar;
        for (CheckBox* box : {gen->chk_usb_port, gen->chk_Com1, gen->chk_Com2, gen->chk_anfi_acik_kalsin})
            box->setChecked(false);
        gen->chk_LPT1->setChecked(true);
        gen->chk_TeMuzikCal->setChecked(true);
        gen->chk_Zgorev_devre_disi->setChecked(false);
        gen->chk_bilgi_ekrani->setChecked(false);
        for (int i = 0; i < gen->Muzik_cal_tenf_list->Count(); ++i)
            gen->Muzik_cal_tenf_list->setChecked(i, false);
        for (int b : MusicBreaks)
            gen->Muzik_cal_tenf_list->setChecked(b - 1, true);

        const QString taskMelody = Fixture::WriteFile(ProgramDir + QStringLiteral("Muzik/toplanma.wav"), "RIFF");
        for (int r = 1; r <= 51; ++r)
            for (int c = 1; c <= 7; ++c)
                gen->ZGorevler->setCell(c, r, QString());
        const QStringList days = {QStringLiteral("Salı"), QStringLiteral("Perşembe")};
        for (int r = 1; r <= days.size(); ++r) {
            const QStringList cells{QString::fromLatin1(TaskTime), days[r - 1], QStringLiteral("M"), taskMelody,
                                    QString::number(TaskSec), QStringLiteral("50"), QStringLiteral("toplanma")};
            for (int c = 1; c <= 7; ++c)
                gen->ZGorevler->setCell(c, r, cells[c - 1]);
        }

        Tfrm_muzik_list* music = frm_muzik_list;
        const QString track = Fixture::WriteFile(ProgramDir + QStringLiteral("Muzik/parca.mp3"), "mp3");
        ScriptedMediaBackend::Lengths()[track] = 30 * 60 * 1000;   // longer than any break
        music->ListBox1->clear();
        music->ListBox2->clear();
        music->AppendEntry(track, MusicRowText(1, track));
        music->MuzikDurdur->setChecked(false);

        // The settings as written now, then loaded back: what every later save must write.
        SaveSettings();
        LoadSettings();
        const QString settingsFile = ProgramDir + QStringLiteral("Ayarlar.vmq");
        SaveSettings();
        const QByteArray settings = Fixture::ReadFile(settingsFile);
        QVERIFY(!settings.isEmpty());
        QCOMPARE(TaskTable[1][1], QString::fromLatin1(TaskTime));

        // --- what happens, as the driver sees it
        QList<Event> events;
        bool outputOn = false;
        qint64 onSince = -1, lastSound = -1;
        QStringList outputFaults, saveFaults, reloadFaults;
        int saves = 0;
        ParallelPort::SetRecorder([&](unsigned short address, unsigned char value) {
            if (address != 0x378)
                return;
            const bool on = value != 0;
            if (on && !outputOn)
                onSince = Clock::Now().toMSecsSinceEpoch();
            outputOn = on;
        });
        auto anySound = [] {
            return frm_melodiler->MP1->Playing() || frm_muzik_list->MLP1->Playing() || frm_ayarlar->z_Player1->Playing();
        };
        const auto bellPlayer = frm_ana->BellPlayer;
        frm_ana->BellPlayer = [&](const QString& kind) {
            bellPlayer(kind);
            if (frm_melodiler->MP1->Playing())
                events << Event{kind, Clock::Now()};
        };
        bool musicWas = false, taskWas = false, kapatWas = ShutdownLaunched;
        QDate lastDay = WeekStart.date().addDays(-1);

        WeekDriver driver;
        // Between two ticks: the outputs may be on only around a sound, from the 7 s ahead of
        // it until the status tick after it has ended.
        driver.passing = [&](qint64 from, qint64) {
            if (anySound())
                lastSound = from;
            if (outputOn && !anySound()) {
                const qint64 idle = from - std::max(onSince, lastSound);
                if (idle > 10000 && outputFaults.size() < 5)
                    outputFaults << Clock::Now().toString(Qt::ISODate);
            }
        };
        driver.after = [&](Timer* t) {
            const QDateTime now = Clock::Now();
            const bool musicNow = frm_muzik_list->MLP1->Playing();
            if (musicNow && !musicWas)
                events << Event{QStringLiteral("music"), now};
            musicWas = musicNow;
            const bool taskNow = frm_ayarlar->z_Player1->Playing();
            if (taskNow && !taskWas)
                events << Event{QStringLiteral("task"), now};
            taskWas = taskNow;
            if (ShutdownLaunched && !kapatWas)
                events << Event{QStringLiteral("kapat"), now};
            kapatWas = ShutdownLaunched;
            if (t == frm_ana->Timer1 && QFile::exists(settingsFile)) {
                const QByteArray now = Fixture::ReadFile(settingsFile);
                if (now != settings && saveFaults.size() < 3)
                    saveFaults << Clock::Now().toString(Qt::ISODate);
                QFile::remove(settingsFile);
                ++saves;
            }
            if (t == frm_ana->Timer2 && now.date() != lastDay && LastDayChecked == now.date()) {
                lastDay = now.date();
                const int day = now.date().dayOfWeek();
                for (int c = 1; c <= LessonSlots; ++c)
                    if (TodayLessonRows[c] != frm_ztablo->ZamanTablosu->Cell(c, day))
                        reloadFaults << now.toString(Qt::ISODate);
            }
        };
        // Bells off over the night before, as the start-up would switch them on in the morning.
        for (Timer* t : {frm_ana->Timer1, frm_ana->Timer2, frm_ayarlar->z_Timer1})
            t->setEnabled(false);
        frm_ana->Timer1->setInterval(1500);
        LoadTodayLessonRows();
        LastDayChecked = Clock::Today();
        test->Memo1->Clear();
        Dialogs::ClearHistory();
        QFile::remove(settingsFile);
        frm_ana->Timer1->setEnabled(true);
        frm_ana->Timer2->setEnabled(true);
        frm_ayarlar->z_Timer1->setEnabled(true);

        driver.RunUntil(WeekStart.addDays(7));
        frm_ana->BellPlayer = bellPlayer;

        // --- every bell and announcement once, inside its window, on the weekdays only
        QList<Event> expected;
        for (int d = 0; d < 7; ++d) {
            const QDate date = WeekStart.date().addDays(d);
            auto at = [&](int ms) { return QDateTime(date, QTime::fromMSecsSinceStartOfDay(ms)); };
            if (date.dayOfWeek() <= 5) {
                for (const QString& lesson : Lessons) {
                    const int s = Ms(lesson.left(5)), e = Ms(lesson.mid(6));
                    expected << Event{"O", at(s - LeadSec * 1000)} << Event{"2", at(s - (LeadSec - StudentBellSec) * 1000)}
                             << Event{"G", at(s)} << Event{"1", at(s + TeacherBellSec * 1000)};
                    expected << Event{"C", at(e)};
                }
                for (int b : MusicBreaks) {
                    const int breakStart = Ms(Lessons[b - 1].mid(6));
                    // the music delay counts from the end of the exit bell
                    expected << Event{"music", at(breakStart + ExitBellSec * 1000 + MusicDelayInterval)};
                }
                if (date.dayOfWeek() == 2 || date.dayOfWeek() == 4)
                    expected << Event{"task", at(Ms(QString::fromLatin1(TaskTime)))};
            }
            expected << Event{"kapat", at(ShutdownTime)};
        }
        std::sort(expected.begin(), expected.end(), [](const Event& a, const Event& b) { return a.at < b.at; });
        auto show = [](const QList<Event>& list) {
            QStringList out;
            for (const Event& e : list)
                out << e.what + QLatin1Char('@') + e.at.toString(QStringLiteral("ddd HH:mm:ss.zzz"));
            return out.join(QLatin1Char(' '));
        };
        for (int i = 0; i < std::max(events.size(), expected.size()); ++i) {
            const QString context = QStringLiteral("event %1: expected %2, got %3")
                                        .arg(i)
                                        .arg(show(expected.mid(i, 3)), show(events.mid(i, 3)));
            QVERIFY2(i < events.size() && i < expected.size(), qPrintable(context));
            const Event& got = events[i];
            const Event& want = expected[i];
            // The music starts at the break tick after its delay, the shutdown program
            // inside its minute, the rest inside their 5 s.
            const qint64 late = want.at.msecsTo(got.at);
            const qint64 window = want.what == QLatin1String("music") ? 2000
                                  : want.what == QLatin1String("kapat") ? 59000 : 5000;
            QVERIFY2(got.what == want.what && late >= 0 && late <= window, qPrintable(context));
        }

        // --- music only in its two breaks
        // (a start outside them would have been an event above)

        QVERIFY2(outputFaults.isEmpty(), qPrintable(outputFaults.join(QLatin1Char(' '))));
        QVERIFY(!outputOn);
        QVERIFY2(reloadFaults.isEmpty(), qPrintable(reloadFaults.join(QLatin1Char(' '))));
        QCOMPARE(lastDay, WeekStart.date().addDays(7));
        QCOMPARE(test->Memo1->Lines().join(QLatin1Char('|')), QString());
        QCOMPARE(Fixture::BoxesShown(), QStringList());
        QVERIFY(saves >= 7 * 86400 / 450 / 2);   // one status tick in 300 over the week, at least
        QVERIFY2(saveFaults.isEmpty(), qPrintable(saveFaults.join(QLatin1Char(' '))));
        for (int i = 0; i < 100 && Fixture::ReadFile(kapatLog).count('\n') < 7; ++i)
            QTest::qWait(20);
        QCOMPARE(Fixture::ReadFile(kapatLog).count('\n'), 7);
    }
};

REGISTER_TEST(TestWeek)
#include "test_week.moc"
