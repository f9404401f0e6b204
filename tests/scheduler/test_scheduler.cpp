// The main window's timers over a school morning, its delayed start-up and its exit.
#include "foundation/ProgramState.h"
#include "foundation/SettingsFile.h"
#include "foundation/UHata_Test.h"
#include "music/UMuzik_List.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/MediaPlayer.h"
#include "platform/ParallelPort.h"
#include "scheduler/AnaPencere.h"
#include "settings/UGenelAyarlar.h"
#include "foundation/ShutdownAccess.h"
#include "sound/MelodyFile.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"
#include "timetable/Timetable.h"
#include "timetable/UZtablosu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>
#include <map>

namespace {
// The timers tick only when the test says so: the real timer events are held back, so the
// message pumps inside a tick cannot run a tick of their own.
class NoRealTimers : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

int At(const char* hhmmss)
{
    return QTime::fromString(QString::fromLatin1(hhmmss), QStringLiteral("HH:mm:ss")).msecsSinceStartOfDay();
}

// Runs the bell tick and the status tick on the scripted clock as the event loop would:
// each fires its interval after its last tick, a changed interval restarts the count.
class TickDriver {
public:
    std::function<void(Timer*)> before, after;

    void RunUntil(const QDateTime& end)
    {
        for (;;) {
            Timer* next = nullptr;
            for (Timer* t : {frm_ana->Timer1, frm_ana->Timer2}) {
                Slot& s = timers[t];
                if (!t->Enabled() || t->Interval() <= 0) {
                    s.due = -1;
                    continue;
                }
                if (s.due < 0 || s.interval != t->Interval()) {
                    s.due = Now() + t->Interval();
                    s.interval = t->Interval();
                }
                if (!next || s.due < timers[next].due)
                    next = t;
            }
            if (!next || timers[next].due > end.toMSecsSinceEpoch())
                break;
            Clock::SetFixed(QDateTime::fromMSecsSinceEpoch(timers[next].due));
            if (before)
                before(next);
            next->Fire();
            if (after)
                after(next);
            timers[next].due = Now() + next->Interval();
            timers[next].interval = next->Interval();
        }
        Clock::SetFixed(end);
    }

private:
    struct Slot {
        qint64 due = -1;
        int interval = 0;
    };
    std::map<Timer*, Slot> timers;
    static qint64 Now() { return Clock::Now().toMSecsSinceEpoch(); }
};

struct Ring {
    QString kind;
    int at;         // ms of day
    int playMs;
};
} // namespace

class TestScheduler : public QObject {
    Q_OBJECT

    NoRealTimers noRealTimers;
    QList<Ring> rings;
    QList<QPair<int, int>> lptWrites;   // (ms of day, value)
    QHash<QString, int> playTimes;
    QString bellFile;

    void StopAllTimers()
    {
        for (Timer* t : {frm_ana->Timer1, frm_ana->Timer2, frm_ana->MListTimer, frm_ana->MuzikGecikmesi,
                         frm_ana->timer_deger_yukle, frm_ana->timer_port_ac})
            t->setEnabled(false);
        frm_ana->Timer1->setInterval(1500);
        frm_ana->Timer2->setInterval(1500);
    }

    // A bell-player stand-in: rings the melody for its play time as the bell player does.
    void RecordBells()
    {
        frm_ana->BellPlayer = [this](const QString& kind) {
            const int play = playTimes.value(kind, 10000);
            rings << Ring{kind, Clock::MsecsOfDay(), play};
            MediaPlayer* mp1 = frm_melodiler->MP1;
            mp1->FileName = bellFile;
            mp1->Open();
            mp1->Play();
            BellRinging = kind != QLatin1String("1") && kind != QLatin1String("2");
            BellDurationMs = play;
            frm_ana->Timer1->setInterval(play);
        };
    }

    void SetToday(const QStringList& cells, int day = 1)
    {
        for (int c = 1; c <= 41; ++c)
            frm_ztablo->ZamanTablosu->setCell(c, day, c <= cells.size() ? cells[c - 1] : QString());
    }

    // Every sound file of the melodies window on an existing file.
    void PointMelodiesAt(const QString& file)
    {
        for (Edit* e : {frm_melodiler->txt_ogr_zili, frm_melodiler->txt_ogrt_zili, frm_melodiler->txt_cikis_zili,
                        frm_melodiler->txt_ist_marsi, frm_melodiler->txt_saygi_durusu, frm_melodiler->txt_alarm_sesi,
                        frm_melodiler->txt_Ogr_anonsu, frm_melodiler->txt_Ogrt_anonsu,
                        frm_melodiler->txt_kitap_anonsu})
            e->setText(file);
    }

    void ChooseLpt1()
    {
        frm_ayarlar->chk_usb_port->setChecked(false);
        frm_ayarlar->chk_Com1->setChecked(false);
        frm_ayarlar->chk_Com2->setChecked(false);
        frm_ayarlar->chk_anfi_acik_kalsin->setChecked(false);
        frm_ayarlar->chk_LPT1->setChecked(true);
    }

    static bool SavingWorks()
    {
        const QString file = ProgramDir + QStringLiteral("Ayarlar.vmq");
        QFile::remove(file);
        try {
            SaveSettings();
        } catch (...) {
            return false;
        }
        return QFile::exists(file);
    }

private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
        qApp->installEventFilter(&noRealTimers);
        ParallelPort::SetRecorder([this](unsigned short address, unsigned char value) {
            if (address == 0x378)
                lptWrites << qMakePair(Clock::MsecsOfDay(), int(value));
        });
        Dialogs::SetScript([](const Dialogs::Request& r) {
            return r.buttons == Dialogs::YesNo ? int(Dialogs::AnswerYes) : int(Dialogs::AnswerOk);
        });
    }

    void cleanupTestCase()
    {
        qApp->removeEventFilter(&noRealTimers);
        ParallelPort::SetRecorder({});
    }

    void init()
    {
        StopAllTimers();
        Fixture::NewProgramDir();
        bellFile = Fixture::WriteFile(ProgramDir + QStringLiteral("Muzik/zil.wav"), "RIFF");
        PointMelodiesAt(bellFile);
        rings.clear();
        lptWrites.clear();
        playTimes.clear();
        RecordBells();
        ChooseLpt1();
        frm_melodiler->MP1->Close();
        frm_muzik_list->MLP1->Close();
        frm_ayarlar->z_Player1->Close();
        frm_melodiler->chk_ogr_zili_cal->setChecked(false);
        frm_melodiler->chk_ogrt_anons->setChecked(false);
        frm_melodiler->chk_ogr_anons->setChecked(false);
        frm_melodiler->chk_Bil_kapat->setChecked(false);
        frm_melodiler->chk_otomatik_kapat->setChecked(false);
        frm_muzik_list->MuzikDurdur->setChecked(true);   // no break music in these mornings
        frm_ayarlar->chk_bilgi_ekrani->setChecked(false);
        frm_ayarlar->chk_ses_sifirla->setChecked(false);
        frm_ayarlar->chk_TeMuzikCal->setChecked(false);
        frm_ayarlar->chk_Zgorev_devre_disi->setChecked(false);
        MelodyPreviewPlaying = false;
        LastBellAction = QStringLiteral("B");
        BellDurationMs = 40000;
        AmplifierOn = false;
        ShutdownLaunched = false;
        frm_ana->LastGetReadyMs = -1;
        frm_ana->Rung.Clear();
        test->Memo1->Clear();
        Fixture::SetNow(QStringLiteral("2026-12-28 08:00:00"));   // a Monday
        LastDayChecked = Clock::Today();
    }

    // Two lessons with the student entry bell 2 min ahead: every bell rings once inside its
    // moment (the teacher bell's 3 s play time too), the amplifier is switched on 7 s ahead
    // and stays on until the bell has played, and the settings are saved exactly while the
    // status tick count is a multiple of 300.
    void morningOfTwoLessons()
    {
        SetToday({QStringLiteral("08:30-09:10"), QStringLiteral("09:20-10:00")});
        frm_ztablo->txt_ogr_zili_cal_suresi->setText(QStringLiteral("120"));
        StudentBellLeadMs = 120000;
        frm_melodiler->chk_ogr_zili_cal->setChecked(true);
        LoadTodayLessonRows();
        playTimes = {{QStringLiteral("O"), 10000}, {QStringLiteral("G"), 3000}, {QStringLiteral("C"), 8000}};
        QVERIFY(SavingWorks());
        const QString settingsFile = ProgramDir + QStringLiteral("Ayarlar.vmq");
        QFile::remove(settingsFile);

        Fixture::SetNow(QStringLiteral("2026-12-28 08:27:00"));
        frm_ana->Timer1->setEnabled(true);
        frm_ana->Timer2->setEnabled(true);
        int saveTicks = 0, wrongSaves = 0;
        int tickCountAtBellTick = 0;
        TickDriver driver;
        driver.before = [&](Timer* t) {
            if (t == frm_ana->Timer1)
                tickCountAtBellTick = frm_ana->TickCount();
        };
        driver.after = [&](Timer* t) {
            if (t != frm_ana->Timer1)
                return;
            const bool saved = QFile::remove(settingsFile);
            const bool due = tickCountAtBellTick % 300 == 0;
            saveTicks += saved ? 1 : 0;
            wrongSaves += saved != due ? 1 : 0;
        };
        driver.RunUntil(QDateTime::fromString(QStringLiteral("2026-12-28 10:01:00"), Qt::ISODate));

        const QList<QPair<QString, int>> expected = {
            {QStringLiteral("O"), At("08:28:00")}, {QStringLiteral("G"), At("08:30:00")},
            {QStringLiteral("C"), At("09:10:00")}, {QStringLiteral("O"), At("09:18:00")},
            {QStringLiteral("G"), At("09:20:00")}, {QStringLiteral("C"), At("10:00:00")}};
        QCOMPARE(rings.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(rings[i].kind, expected[i].first);
            QVERIFY2(rings[i].at >= expected[i].second && rings[i].at <= expected[i].second + 5000,
                     qPrintable(QTime::fromMSecsSinceStartOfDay(rings[i].at).toString()));
        }

        // The amplifier around each bell.
        for (const Ring& r : rings) {
            const int moment = r.at - r.at % 60000;      // every bell is due at a full minute
            const int endOfBell = r.at + r.playMs;
            bool onAhead = false, offEarly = false, offAfter = false;
            for (const auto& [t, v] : lptWrites) {
                if (v == 1 && t >= moment - 7000 && t < moment)
                    onAhead = true;
                if (v == 0 && t >= moment - 7000 && t < endOfBell)
                    offEarly = true;
                if (v == 0 && t >= endOfBell && t <= endOfBell + 2600)
                    offAfter = true;
            }
            QVERIFY2(onAhead, qPrintable(r.kind));
            QVERIFY2(!offEarly, qPrintable(r.kind));
            QVERIFY2(offAfter, qPrintable(r.kind));
        }
        QCOMPARE(frm_melodiler->MP1->Mode(), MediaMode::NotReady);   // the last bell has ended
        QCOMPARE(frm_ana->Timer1->Interval(), 1000);

        QVERIFY(saveTicks >= 10);   // about 3900 status ticks
        QCOMPARE(wrongSaves, 0);
    }

    // A row the decision cannot read is listed once per tick and the scan goes on with the
    // rows after it.
    void unreadableRowIsListedAndSkipped()
    {
        const QString line = QStringLiteral("Zaman kontrol bir hata oluştu... Ayarları yeniden gözden geçirin");
        TodayLessonRows.fill(QString());
        TodayLessonRows[1] = QStringLiteral("ab:cd-ef:gh");
        TodayLessonRows[2] = QStringLiteral("08:30-09:10");
        TodayLessonRows[3] = QStringLiteral("08:29");         // not 11 characters: never looked at
        Fixture::SetNow(QStringLiteral("2026-12-28 08:29:55"));
        frm_ana->Timer1Timer();
        QCOMPARE(test->Memo1->Lines().count(line), 1);
        QVERIFY(test->isVisible());
        QCOMPARE(LastBellAction, QStringLiteral("U"));         // row 2 was decided
        Clock::Advance(20000);
        frm_ana->Timer1Timer();
        QCOMPARE(test->Memo1->Lines().count(line), 2);
        QCOMPARE(LastBellAction, QStringLiteral("B"));
        QVERIFY(rings.isEmpty());
        test->hide();
    }

    // A preview playing on the bell player holds every bell and job of the bell tick.
    void previewHoldsTheBellTick()
    {
        Fixture::SetTodayRows({"08:30-09:10"});
        Fixture::SetNow(QStringLiteral("2026-12-28 08:30:01"));
        frm_melodiler->MP1->FileName = bellFile;
        frm_melodiler->MP1->Open();
        frm_melodiler->MP1->Play();
        MelodyPreviewPlaying = true;
        LastBellAction = QStringLiteral("X");
        frm_ana->Timer1Timer();
        QVERIFY(rings.isEmpty());
        QCOMPARE(LastBellAction, QStringLiteral("X"));
        frm_melodiler->MP1->Close();
        frm_ana->Timer1Timer();            // preview over: the flag clears, the bell rings
        QVERIFY(!MelodyPreviewPlaying);
        QCOMPARE(rings.size(), 1);
    }

    // The decision's message pump of a bell runs in the bell tick only once the bell sounds:
    // nothing comes between the tick and the sound. A decision that rings nothing pumps
    // as before.
    void bellTickPumpsOnceTheBellSounds_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("rung");
        QTest::newRow("teacher bell") << "08:30:01" << "G";
        QTest::newRow("student bell") << "08:28:01" << "O";
        QTest::newRow("get ready") << "08:29:55" << "";
    }
    void bellTickPumpsOnceTheBellSounds()
    {
        QFETCH(QString, now);
        QFETCH(QString, rung);
        frm_melodiler->chk_ogr_zili_cal->setChecked(true);
        StudentBellLeadMs = 120000;
        Fixture::SetTodayRows({"08:30-09:10"});
        Fixture::SetNow(QStringLiteral("2026-12-28 ") + now);
        int pumped = 0;
        MediaMode seen = MediaMode::NotReady;
        QMetaObject::invokeMethod(
            frm_ana,
            [&] {
                ++pumped;
                seen = frm_melodiler->MP1->Mode();
            },
            Qt::QueuedConnection);
        frm_ana->Timer1Timer();
        QCOMPARE(pumped, 1);
        if (rung.isEmpty()) {
            QVERIFY(rings.isEmpty());
        } else {
            QCOMPARE(rings.size(), 1);
            QCOMPARE(rings.first().kind, rung);
            QCOMPARE(seen, MediaMode::Playing);
        }
    }

    // A bell melody shorter than the bell's play time starts again; an announcement does
    // not, nor a melody whose length is unknown (its end is never known to be reached).
    void shortMelodyReplaysDuringItsBell_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("playMs");
        QTest::addColumn<int>("lengthMs");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<bool>("replayed");
        QTest::newRow("bell of 20 s") << "G" << 20000 << 2000 << true << true;
        QTest::newRow("bell of 3 s") << "G" << 3000 << 2000 << true << false;
        QTest::newRow("announcement") << "1" << 20000 << 2000 << true << false;
        QTest::newRow("still playing") << "G" << 20000 << 2000 << false << false;
        QTest::newRow("unknown length, playing") << "G" << 20000 << 0 << false << false;
        QTest::newRow("unknown length, ended") << "G" << 20000 << 0 << true << false;
    }
    void shortMelodyReplaysDuringItsBell()
    {
        QFETCH(QString, kind);
        QFETCH(int, playMs);
        QFETCH(int, lengthMs);
        QFETCH(bool, finished);
        QFETCH(bool, replayed);
        ScriptedMediaBackend::Lengths().insert(bellFile, lengthMs);
        playTimes = {{kind, playMs}};
        frm_ana->BellPlayer(kind);
        LastBellAction = kind;
        auto* backend = Fixture::Scripted(frm_melodiler->MP1);
        if (finished)
            backend->Finish();
        const int plays = backend->playCount;
        for (int tick = 0; tick < 3; ++tick)
            frm_ana->Timer2Timer();
        QCOMPARE(backend->playCount - plays, replayed ? 1 : 0);
        QCOMPARE(frm_melodiler->MP1->Mode() == MediaMode::Playing, replayed || !finished);
        ScriptedMediaBackend::Lengths().remove(bellFile);
        frm_ana->Timer1->setInterval(1500);
    }

    // At midnight the status tick loads the new day's rows, once, and arms the day's
    // shutdown again (the program ran on past yesterday's).
    void dayChangeAtMidnight()
    {
        ShutdownLaunched = true;
        SetToday({QStringLiteral("08:30-09:10")}, 1);
        SetToday({QStringLiteral("10:00-10:40"), QStringLiteral("11:00-11:40")}, 2);
        Fixture::SetNow(QStringLiteral("2026-12-28 23:59:55"));
        LoadTodayLessonRows();
        LastDayChecked = Clock::Today();
        QCOMPARE(TodayLessonRows[1], QStringLiteral("08:30-09:10"));
        frm_ana->Timer2->setEnabled(true);
        TickDriver driver;
        driver.RunUntil(QDateTime::fromString(QStringLiteral("2026-12-28T23:59:59"), Qt::ISODate));
        QCOMPARE(TodayLessonRows[1], QStringLiteral("08:30-09:10"));
        QVERIFY(ShutdownLaunched);
        driver.RunUntil(QDateTime::fromString(QStringLiteral("2026-12-29T00:00:20"), Qt::ISODate));
        QVERIFY(!ShutdownLaunched);
        QCOMPARE(LastDayChecked, QDate(2026, 12, 29));
        QCOMPARE(TodayLessonRows[1], QStringLiteral("10:00-10:40"));
        QCOMPARE(TodayLessonRows[2], QStringLiteral("11:00-11:40"));
        QCOMPARE(frm_ana->Ders_List->Count(), 2);
        QVERIFY(frm_ana->Ders_List->Item(0).contains(QStringLiteral("10:00")));
        QCOMPARE(frm_ana->Gun->text(), QStringLiteral("Salı"));
        QVERIFY(frm_ana->Timer2->Enabled());   // the reload gives the status tick back
    }

    // The off state blinks with the status tick's interval while the bell tick is off.
    void offStateBlinks()
    {
        frm_ana->Timer2->setInterval(1501);
        frm_ana->Timer2Timer();
        QCOMPARE(frm_ana->Timer2->Interval(), 1500);
        QCOMPARE(frm_ana->windowTitle(), QStringLiteral("Z i l  P r o g r a m ı - Ç A L I Ş M I Y O R ..."));
        QVERIFY(!frm_ana->Label3->isHidden());
        frm_ana->Timer2Timer();
        QCOMPARE(frm_ana->Timer2->Interval(), 1501);
        QVERIFY(frm_ana->Label3->isHidden());
        frm_ana->Timer1->setEnabled(true);
        frm_ana->Timer2Timer();
        QCOMPARE(frm_ana->Timer2->Interval(), 1501);
    }

    // The shutdown program starts at the set minute with its access text; ShutdownLaunched
    // is set only when it really started.
    void shutdownProgramAtTheSetTime()
    {
        frm_melodiler->txt_BKSaati->setText(QStringLiteral("08:00"));
        frm_melodiler->chk_Bil_kapat->setChecked(true);
        ShutdownTime = At("08:00:00");
        ShutdownLaunched = false;
        Fixture::SetNow(QStringLiteral("2026-12-28 08:00:30"));
        frm_ana->CheckAutoShutdown();
        QVERIFY(!ShutdownLaunched);   // no shutdown program in the folder

        const QString marker = ProgramDir + QStringLiteral("kapat-arg");
        Fixture::WriteFile(ProgramDir + QStringLiteral("Kapat"),
                           QByteArray("#!/bin/sh\nprintf '%s' \"$1\" > '") + marker.toUtf8() + "'\n");
        QFile::setPermissions(ProgramDir + QStringLiteral("Kapat"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Fixture::SetNow(QStringLiteral("2026-12-28 08:01:00"));   // the minute is over
        frm_ana->CheckAutoShutdown();
        QVERIFY(!ShutdownLaunched);
        Fixture::SetNow(QStringLiteral("2026-12-28 08:00:58"));
        frm_ana->CheckAutoShutdown();
        QVERIFY(ShutdownLaunched);
        for (int i = 0; i < 100 && !QFile::exists(marker); ++i)
            QThread::msleep(20);
        QThread::msleep(50);
        QFile f(marker);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray(DefaultShutdownAccessText));
    }

    // Delayed start-up: a good file starts the scheduler, a missing one leaves the bell system
    // off and is retried every 2 s with one error line, one failing the self-test switches
    // the bell system off.
    void delayedStartUp()
    {
        SetToday({QStringLiteral("07:50-08:30")});
        Fixture::SetNow(QStringLiteral("2026-12-28 08:10:00"));
        QVERIFY(SavingWorks());

        // Missing file.
        QFile::remove(ProgramDir + QStringLiteral("Ayarlar.vmq"));
        QVERIFY_THROWS_EXCEPTION(FileError, LoadSettings());
        frm_ana->timer_deger_yukle->setEnabled(true);
        frm_ana->timer_deger_yukleTimer();
        frm_ana->timer_deger_yukleTimer();
        QVERIFY(frm_ana->timer_deger_yukle->Enabled());
        QVERIFY(!frm_ana->Timer1->Enabled());
        QVERIFY(!frm_ana->Timer2->Enabled());
        QCOMPARE(test->Memo1->Count(), 1);
        QVERIFY(test->Memo1->Lines().first().startsWith(QStringLiteral("Ayarlar dosyası yüklenemedi")));


        // Good file.
        SaveSettings();
        frm_ana->timer_deger_yukle->setEnabled(true);
        AmplifierOn = false;
        lptWrites.clear();
        frm_ana->timer_deger_yukleTimer();
        QVERIFY(!frm_ana->timer_deger_yukle->Enabled());
        QVERIFY2(frm_ana->Timer1->Enabled(), qPrintable(test->Memo1->Lines().join(QLatin1Char('\n'))));
        QVERIFY(frm_ana->Timer2->Enabled());
        QVERIFY(frm_ana->MListTimer->Enabled());
        QVERIFY(frm_ana->MuzikGecikmesi->Enabled());
        QVERIFY(!VolumeChangesBlocked);
        QVERIFY(lptWrites.contains(qMakePair(Clock::MsecsOfDay(), 0)));   // outputs forced off
        QCOMPARE(frm_ana->Ders_List->ItemIndex(), 0);                       // lesson 1 runs

        // A file that fails the self-test (the exit bell's file is missing).
        StopAllTimers();
        frm_melodiler->txt_cikis_zili->setText(ProgramDir + QStringLiteral("Muzik/yok.wav"));
        SaveSettings();
        PointMelodiesAt(bellFile);
        frm_ana->timer_deger_yukle->setEnabled(true);
        frm_ana->timer_deger_yukleTimer();
        QVERIFY(!frm_ana->Timer1->Enabled());
        QVERIFY(!frm_ana->timer_deger_yukle->Enabled());
        QVERIFY(!frm_ana->MListTimer->Enabled());
        QVERIFY(!frm_ana->MuzikGecikmesi->Enabled());
        QCOMPARE(frm_ana->TB6->text(), QStringLiteral("Kapalı"));
    }

    // Each show reloads the settings, except over edits still open in an editing window; in
    // a break it selects the line of the lesson just ended.
    void showReloadsButKeepsOpenEdits()
    {
        QVERIFY(SavingWorks());
        SetToday({QStringLiteral("08:00-08:40"), QStringLiteral("08:50-09:30")});
        Fixture::SetNow(QStringLiteral("2026-12-28 08:45:00"));
        frm_melodiler->txt_alarm_sesi->setText(bellFile);
        SaveSettings();
        frm_melodiler->txt_alarm_sesi->setText(QStringLiteral("/edited/alarm.wav"));
        frm_melodiler->show();
        frm_ana->FormShow();
        QCOMPARE(frm_melodiler->txt_alarm_sesi->text(), QStringLiteral("/edited/alarm.wav"));
        frm_melodiler->hide();
        frm_ana->FormShow();
        QCOMPARE(frm_melodiler->txt_alarm_sesi->text(), bellFile);
        QCOMPARE(frm_ana->Ders_List->ItemIndex(), 0);
        QCOMPARE(frm_ana->Tarih->text(), QStringLiteral("28.12.2026"));
        QCOMPARE(frm_ana->Gun->text(), QStringLiteral("Pazartesi"));
        QCOMPARE(frm_ana->lbl_saat->text(), QStringLiteral("Saat  08:45:00"));
    }

    // Closing asks first (unless the shutdown program runs); the exit switches everything off.
    void exitSequence()
    {
        int asked = 0;
        Dialogs::SetScript([&](const Dialogs::Request& r) {
            ++asked;
            if (r.buttons == Dialogs::YesNo) {
                [&] {
                    QCOMPARE(r.caption, QStringLiteral(" Dikkat..."));
                    QVERIFY(r.text.endsWith(QStringLiteral("emin misiniz?         ")));
                }();
                return int(Dialogs::AnswerNo);
            }
            return int(Dialogs::AnswerOk);
        });
        bool canClose = true;
        frm_ana->FormCloseQuery(canClose);
        QVERIFY(!canClose);
        QCOMPARE(asked, 1);
        ShutdownLaunched = true;
        frm_ana->FormCloseQuery(canClose);
        QVERIFY(canClose);
        QCOMPARE(asked, 1);
        Dialogs::SetScript([](const Dialogs::Request& r) {
            return r.buttons == Dialogs::YesNo ? int(Dialogs::AnswerYes) : int(Dialogs::AnswerOk);
        });

        QDir().mkpath(DecodedMelodyCache());
        Fixture::WriteFile(DecodedMelodyCache() + QStringLiteral("a.wav"), "x");
        Fixture::WriteFile(DecodedMelodyCache() + QStringLiteral("b.mp3"), "x");
        // Names that are not plain: a resource-like ":", a hidden one, a decoded copy's key.
        Fixture::WriteFile(DecodedMelodyCache() + QStringLiteral(":zil.wav"), "x");
        Fixture::WriteFile(DecodedMelodyCache() + QStringLiteral(".gizli.wav"), "x");
        Fixture::WriteFile(DecodedMelodyCache() + QStringLiteral("Okul Zili~0123456789abcdef.mp3"), "x");
        for (MediaPlayer* p : {frm_melodiler->MP1, frm_ayarlar->z_Player1}) {
            p->FileName = bellFile;
            p->Open();
            p->Play();
        }
        frm_ana->Timer1->setEnabled(true);
        frm_ana->Timer2->setEnabled(true);
        lptWrites.clear();
        frm_ana->FormClose();
        QCOMPARE(QDir(DecodedMelodyCache()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList());
        QCOMPARE(frm_melodiler->MP1->Mode(), MediaMode::NotReady);
        QCOMPARE(frm_ayarlar->z_Player1->Mode(), MediaMode::NotReady);
        QVERIFY(lptWrites.contains(qMakePair(Clock::MsecsOfDay(), 0)));
        QVERIFY(!frm_ana->Timer1->Enabled());
        QVERIFY(!frm_ana->Timer2->Enabled());
        QVERIFY(!frm_ana->MListTimer->Enabled());
        QVERIFY(!frm_ana->MuzikGecikmesi->Enabled());
    }
};

REGISTER_TEST(TestScheduler)
#include "test_scheduler.moc"
