// The music player and the break-music driver over the windows with the scripted media
// player: the choosers, pause and resume, the lesson warnings, unplayable rows, the
// break-music tick with the music delay, the resume after a lesson, the position bar and
// the music button.
#include "foundation/ProgramState.h"
#include "music/UMuzik_List.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/MediaPlayer.h"
#include "scheduler/AnaPencere.h"
#include "settings/UGenelAyarlar.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"
#include "timetable/BellDecision.h"
#include "timetable/LessonTiming.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTest>
#include <functional>
#include <map>

namespace {
using Fixture::Scripted;
int yesNoAnswer = Dialogs::AnswerYes;

// Lesson 1 08:00-08:40, break 1 until 08:50, lesson 2 08:50-09:30.
const char* const InLesson = "08:10:00";
const char* const InBreak = "08:45:00";

// The timers tick only when the test says so: real timer events are held back.
class NoRealTimers : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

// Runs timers on the scripted clock as the event loop would, from the given first dues
// (ms of day; -1 = when it is next started): each fires its interval after its last tick
// or its start, a changed interval restarts the count. after runs after every tick.
void RunTimers(std::map<Timer*, qint64> due, const QString& until, const std::function<void()>& after)
{
    std::map<Timer*, int> interval;
    for (auto& [t, d] : due)
        interval[t] = t->Interval();
    const qint64 end = QTime::fromString(until, QStringLiteral("HH:mm:ss.zzz")).msecsSinceStartOfDay();
    for (;;) {
        Timer* next = nullptr;
        for (auto& [t, d] : due) {
            if (!t->Enabled() || t->Interval() <= 0) {
                d = -1;
                continue;
            }
            if (d < 0 || interval[t] != t->Interval()) {
                d = Clock::MsecsOfDay() + t->Interval();
                interval[t] = t->Interval();
            }
            if (!next || d < due[next])
                next = t;
        }
        if (!next || due[next] > end)
            break;
        Fixture::SetTimeOfDay(QTime::fromMSecsSinceStartOfDay(int(due[next])).toString(QStringLiteral("HH:mm:ss.zzz")));
        next->Fire();
        after();
        due[next] = Clock::MsecsOfDay() + next->Interval();
        interval[next] = next->Interval();
    }
}
} // namespace

class TestMusicPlayer : public QObject {
    Q_OBJECT
    Tfrm_muzik_list* m = nullptr;

    ScriptedMediaBackend* player() { return Scripted(m->MLP1); }
    QString Track(int k) { return Fixture::WriteFile(ProgramDir + QStringLiteral("Muzik/parca%1.wav").arg(k), "RIFF"); }
    void SetTracks(int n)
    {
        m->ListBox1->Clear();
        m->ListBox2->Clear();
        TrackStates.clear();
        for (int k = 0; k < n; ++k) {
            const QString path = Track(k);
            m->AppendEntry(path, MusicRowText(k + 1, path));
        }
    }
    int Playing() { return m->MLP1->Playing() ? m->ListBox2->Items().indexOf(m->MLP1->FileName) : -1; }
    void SetOrder(bool sequential)
    {
        (sequential ? m->rb_sirali : m->rb_karisik)->setChecked(true);
        QCOMPARE(SequentialPlay, sequential);
    }
    QList<int> Selected()
    {
        QList<int> out;
        for (int i = 0; i < m->ListBox1->Count(); ++i)
            if (m->ListBox1->item(i)->isSelected())
                out << i;
        return out;
    }
    // The break tick's conditions all met: break 1, music in breaks on and allowed.
    void AllowBreakMusic()
    {
        Fixture::SetTimeOfDay(QString::fromLatin1(InBreak));
        frm_ayarlar->Muzik_cal_tenf_list->setChecked(0, true);
        frm_ayarlar->chk_TeMuzikCal->setChecked(true);
        frm_ana->MuzikGecikmesi->Tag = 1;
    }
    // The second track of 200 s, started by the break tick, played up to 47 s.
    void SecondTrackPlayingAt47s()
    {
        ScriptedMediaBackend::Lengths()[m->ListBox2->Item(1)] = 200000;
        AllowBreakMusic();
        CurrentMusicIndex = 1;
        frm_ana->MListTimerTimer();
        QCOMPARE(Playing(), 1);
        player()->position = 47000;
    }

private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
        m = frm_muzik_list;
        for (Timer* t : {frm_ana->Timer1, frm_ana->Timer2, frm_ana->MListTimer, frm_ana->MuzikGecikmesi,
                         frm_ana->timer_deger_yukle, frm_ayarlar->z_Timer1, frm_ayarlar->Timer2})
            t->setEnabled(false);
        Dialogs::SetScript([](const Dialogs::Request& r) {
            return r.buttons == Dialogs::YesNo ? yesNoAnswer : int(Dialogs::AnswerOk);
        });
        Fixture::SetTodayRows({QStringLiteral("08:00-08:40"), QStringLiteral("08:50-09:30")});
        m->Random.seed(7);
    }

    void init()
    {
        Dialogs::ClearHistory();
        yesNoAnswer = Dialogs::AnswerYes;
        ScriptedMediaBackend::FailingFiles().clear();
        m->MLP1->Close();
        m->MLP1->FileName.clear();
        frm_ayarlar->z_Player1->Close();
        MusicPlaying = false;
        ResumePosition = -1;
        CurrentMusicIndex = -1;
        AlarmActive = false;
        frm_ayarlar->mld_cal->Tag = 0;
        m->MuzikDurdur->setChecked(false);
        frm_ana->Timer1->setEnabled(false);
        frm_ana->MuzikGecikmesi->setEnabled(false);
        frm_ana->MuzikGecikmesi->Tag = 0;
        Fixture::SetTimeOfDay(QString::fromLatin1(InBreak));
        DersNoGöster();
        SetOrder(true);
        SetTracks(3);
    }

    void emptyListDoesNothing()
    {
        SetTracks(0);
        for (Button* b : {m->SP1, m->Sp2, m->Sp3, m->Sp4, m->Sp5})
            b->click();
        m->PlayMusicAt(0, 0);
        m->FormMouseMove(true, 100, 5);
        QVERIFY(!m->MLP1->Playing());
        QVERIFY(!MusicPlaying);
        QVERIFY(!m->MuzikDurdur->isChecked());
        QVERIFY(!m->SeekDragging);
    }

    void startFromNoneMarksTheFirst()
    {
        m->PlayMusicAt(5, 0);
        QCOMPARE(Playing(), 0);
        QCOMPARE(CurrentMusicIndex, 0);
        QVERIFY(TrackStates[0].Caldimi && MusicPlaying);
        QCOMPARE(Selected(), QList<int>{0});
    }

    void orderWraps()
    {
        CurrentMusicIndex = 2;
        m->Sp5->click();
        QCOMPARE(Playing(), 0);
        m->Sp4->click();
        QCOMPARE(Playing(), 2);
        QCOMPARE(CurrentMusicIndex, 2);
        // A missing file is skipped: nothing plays and the index moves on.
        QFile::remove(m->ListBox2->Item(0));
        m->Sp5->click();
        QCOMPARE(CurrentMusicIndex, 1);
    }

    // Shuffled, three entries: the next button and two ends of track play each entry once;
    // the third end starts a new pass (marks cleared, rows unselected) before its draw.
    void shufflePasses()
    {
        SetOrder(false);
        m->Sp5->click();
        QList<int> played{Playing()};
        for (int k = 0; k < 2; ++k) {
            player()->Finish();
            played << Playing();
        }
        std::sort(played.begin(), played.end());
        QCOMPARE(played, (QList<int>{0, 1, 2}));
        QCOMPARE(Selected(), (QList<int>{0, 1, 2}));
        player()->Finish();
        const int next = Playing();
        QVERIFY(next >= 0);
        QCOMPARE(Selected(), QList<int>{next});
        int marked = 0;
        for (const ParDur& s : TrackStates)
            marked += s.Caldimi;
        QCOMPARE(marked, 1);
    }

    void endOfTrackWaits_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("atEnd");
        QTest::addColumn<bool>("next");
        QTest::newRow("in order") << InBreak << false << true << true;
        QTest::newRow("held") << InBreak << true << true << false;
        QTest::newRow("lesson") << InLesson << false << true << false;
        QTest::newRow("not at its end") << InBreak << false << false << false;
    }
    void endOfTrackWaits()
    {
        QFETCH(QString, time);
        QFETCH(bool, held);
        QFETCH(bool, atEnd);
        QFETCH(bool, next);
        m->PlayMusicAt(0, 0);
        Fixture::SetTimeOfDay(time);
        DersNoGöster();
        m->MuzikDurdur->setChecked(held);
        player()->position = atEnd ? player()->length : 10;
        m->MLP1Notify();
        QCOMPARE(CurrentMusicIndex, next ? 1 : 0);
    }

    // Pause at 30 s: the play button resumes the same entry there; after a pause at 0 ms
    // it takes the next entry.
    void pauseAndResume_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("from");
        QTest::newRow("30 s") << 30000 << 0 << 30000;
        QTest::newRow("0 ms") << 0 << 1 << 0;
    }
    void pauseAndResume()
    {
        QFETCH(int, at);
        QFETCH(int, entry);
        QFETCH(int, from);
        ScriptedMediaBackend::Lengths()[m->ListBox2->Item(0)] = 60000;
        m->PlayMusicAt(0, 0);
        m->ListBox1->setCurrentRow(0);
        player()->position = at;
        frm_ana->MListTimer->setEnabled(true);
        frm_ana->MuzikGecikmesi->setEnabled(true);
        m->Sp2->click();
        QCOMPARE(ResumePosition, qint64(at));
        QVERIFY(m->MuzikDurdur->isChecked());
        QVERIFY(!frm_ana->MListTimer->Enabled() && !frm_ana->MuzikGecikmesi->Enabled());
        QCOMPARE(player()->Mode(), MediaMode::Paused);
        m->SP1->click();
        QCOMPARE(Playing(), entry);
        QCOMPARE(player()->position, qint64(from));
        QVERIFY(!m->MuzikDurdur->isChecked());
        QCOMPARE(ResumePosition, qint64(at));   // the play button leaves it
        // A pause while nothing plays releases the hold again.
        m->MLP1->Close();
        m->Sp2->click();
        QVERIFY(!m->MuzikDurdur->isChecked());
    }

    // During a lesson with the bell system on: refused with the message, the current row
    // still becomes the current entry.
    void refusedDuringLesson()
    {
        Fixture::SetTimeOfDay(QString::fromLatin1(InLesson));
        frm_ana->Timer1->setEnabled(true);
        m->ListBox1->setCurrentRow(2);
        m->SP1->click();
        frm_ana->Timer1->setEnabled(false);
        QCOMPARE(CurrentMusicIndex, 2);
        QVERIFY(!m->MLP1->Playing());
        QCOMPARE(Dialogs::History().size(), 1);
        const Dialogs::Request r = Dialogs::History().first();
        QCOMPARE(r.caption, QStringLiteral(" Uyarı-Norvela Okul Zili"));
        QCOMPARE(r.text, QStringLiteral("Şu anda ders saati içerisinde bulunmaktayız. Bu yüzden listeden müzik "
                                        "dinlemenize müsade edemem. Kusura bakmayın.\rEğer derste değilseniz zil "
                                        "programını kapalı konuma getirip öyle müzik dinleyiniz. İyi çalışmalar "
                                        "dilerim. :-)) "));
        QCOMPARE(frm_ana->TB8->text(), QStringLiteral("Müzik Yayını Başlat "));
        QVERIFY(!frm_ana->TB8->Down());
        // With the bell system off the same click plays.
        Dialogs::ClearHistory();
        m->SP1->click();
        QVERIFY(m->MLP1->Playing());
        QVERIFY(Dialogs::History().isEmpty());
    }

    // The answer of the confirmation counts: Yes plays (volume reset off), No refuses.
    void confirmationAnswerCounts_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(Dialogs::AnswerYes);
        QTest::newRow("no") << int(Dialogs::AnswerNo);
    }
    void confirmationAnswerCounts()
    {
        QFETCH(int, answer);
        Fixture::SetTimeOfDay(QString::fromLatin1(InLesson));
        frm_ana->Timer1->setEnabled(true);
        frm_ayarlar->chk_ses_sifirla->setChecked(true);
        yesNoAnswer = answer;
        m->ListBox1->setCurrentRow(1);
        m->PlaySelectedMusic();
        frm_ana->Timer1->setEnabled(false);
        const bool yes = answer == Dialogs::AnswerYes;
        QCOMPARE(Dialogs::History().first().text,
                 QStringLiteral("Şu anda ders saati içerisinde bulunmaktayız. Yinede bu melodiyi dinlemek istiyormusunuz?"));
        QCOMPARE(Playing(), yes ? 1 : -1);
        QCOMPARE(frm_ayarlar->chk_ses_sifirla->isChecked(), !yes);
        QCOMPARE(frm_ana->TB8->text(), QStringLiteral("Müzik Yayını Başlat  "));
        frm_ayarlar->chk_ses_sifirla->setChecked(false);
    }

    // Every row unplayable: one start marks them all and stops; the break tick then tries
    // nothing more.
    void everyRowUnplayable()
    {
        for (int i = 0; i < 3; ++i)
            ScriptedMediaBackend::FailingFiles() << m->ListBox2->Item(i);
        m->ListBox1->setCurrentRow(0);
        m->Sp5->click();
        for (int i = 0; i < 3; ++i)
            QVERIFY2(m->ListBox1->Item(i).startsWith('*') && m->ListBox1->Item(i).endsWith("----> [ Desteknenmiyor. ]"),
                     qPrintable(m->ListBox1->Item(i)));
        QVERIFY(!MusicPlaying);
        ScriptedMediaBackend::FailingFiles().clear();
        AllowBreakMusic();
        frm_ana->MListTimerTimer();
        QVERIFY(!m->MLP1->Playing());
        // One playable row among unplayable ones is found and played.
        m->RebuildMusicDisplayList();
        ScriptedMediaBackend::FailingFiles() << m->ListBox2->Item(1) << m->ListBox2->Item(2);
        CurrentMusicIndex = 1;
        m->PlayMusicAt(1, 0);
        QCOMPARE(Playing(), 0);
        QVERIFY(m->ListBox1->Item(1).startsWith('*') && m->ListBox1->Item(2).startsWith('*'));
    }

    void breakTickStarts_data()
    {
        QTest::addColumn<QString>("spoil");
        QTest::addColumn<bool>("starts");
        QTest::newRow("all allowed") << "" << true;
        QTest::newRow("break not ticked") << "break" << false;
        QTest::newRow("delay not over") << "tag" << false;
        QTest::newRow("music in breaks off") << "option" << false;
        QTest::newRow("task melody plays") << "task" << false;
        QTest::newRow("lesson") << "lesson" << false;
        QTest::newRow("empty list") << "empty" << false;
    }
    void breakTickStarts()
    {
        QFETCH(QString, spoil);
        QFETCH(bool, starts);
        AllowBreakMusic();
        if (spoil == "break")
            frm_ayarlar->Muzik_cal_tenf_list->setChecked(0, false);
        if (spoil == "tag")
            frm_ana->MuzikGecikmesi->Tag = 0;
        if (spoil == "option")
            frm_ayarlar->chk_TeMuzikCal->setChecked(false);
        if (spoil == "task") {
            frm_ayarlar->z_Player1->FileName = Track(9);
            frm_ayarlar->z_Player1->Open();
            frm_ayarlar->z_Player1->Play();
        }
        if (spoil == "lesson")
            Fixture::SetTimeOfDay(QString::fromLatin1(InLesson));
        if (spoil == "empty")
            SetTracks(0);
        frm_ana->MListTimerTimer();
        QCOMPARE(m->MLP1->Playing(), starts);
        QCOMPARE(MusicPlaying, starts);
        if (!starts) {
            // The bar stays empty.
            QCOMPARE(m->lbl_ilerleme->Canvas().pixelColor(50, 3), QColor(Qt::white));
        }
    }

    // The delay takes effect: when a break begins the bell tick arms the delay with Tag 0,
    // and music starts only after the delay timer's first firing.
    void delayTakesEffect()
    {
        AllowBreakMusic();
        frm_ana->MuzikGecikmesi->Tag = 0;
        frm_ayarlar->txt_MGecikme->setValue(12);   // the bell tick's settings save sets the delay from it
        MusicDelayInterval = 12000;
        Fixture::SetTodayRows({QStringLiteral("08:00-08:40"), QStringLiteral("08:50-09:30")});
        frm_ana->Timer1Timer();
        QVERIFY(frm_ana->MuzikGecikmesi->Enabled());
        QVERIFY(frm_ana->MListTimer->Enabled());
        QCOMPARE(frm_ana->MuzikGecikmesi->Tag, 0);
        QCOMPARE(frm_ana->MuzikGecikmesi->Interval(), 12000);
        frm_ana->MListTimerTimer();
        QVERIFY(!m->MLP1->Playing());
        frm_ana->MuzikGecikmesi->Fire();
        QCOMPARE(frm_ana->MuzikGecikmesi->Tag, 1);
        frm_ana->MListTimerTimer();
        QVERIFY(m->MLP1->Playing());
        frm_ana->MuzikGecikmesi->setEnabled(false);
        frm_ana->MListTimer->setEnabled(false);
    }

    // However the music delay was left during the lesson, break music starts only once the
    // exit bell has played and the delay after it is over, and from the track's start: the
    // break-music tick that comes first in the break's first second finds no permission.
    void musicWaitsForTheExitBellAndTheDelay_data()
    {
        QTest::addColumn<bool>("delayRunning");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("delayDue");
        QTest::newRow("granted, delay running") << true << 1 << "08:39:58.000";
        QTest::newRow("armed, grants at the lesson's end") << true << 0 << "08:40:00.050";
        QTest::newRow("granted, delay off") << false << 1 << "";
    }
    void musicWaitsForTheExitBellAndTheDelay()
    {
        QFETCH(bool, delayRunning);
        QFETCH(int, tag);
        QFETCH(QString, delayDue);
        NoRealTimers noRealTimers;
        qApp->installEventFilter(&noRealTimers);
        Tfrm_ana* a = frm_ana;
        frm_melodiler->chk_ogr_zili_cal->setChecked(false);
        frm_melodiler->chk_ogrt_anons->setChecked(false);
        frm_melodiler->chk_ogr_anons->setChecked(false);
        frm_melodiler->txt_cikis_zili->setText(Track(8));
        frm_melodiler->SE300->setValue(6);
        frm_ayarlar->txt_MGecikme->setValue(10);   // the bell tick's settings save sets the delay from it
        MusicDelayInterval = 10000;
        a->MuzikGecikmesi->setInterval(MusicDelayInterval);
        a->Rung.Clear();
        BellDurationMs = 40000;
        a->Timer1->setInterval(1000);
        a->Timer1->setEnabled(true);
        a->MListTimer->setEnabled(true);
        a->MuzikGecikmesi->setEnabled(delayRunning);
        frm_ayarlar->Muzik_cal_tenf_list->setChecked(0, true);
        frm_ayarlar->chk_TeMuzikCal->setChecked(true);
        Fixture::SetTimeOfDay(QStringLiteral("08:39:55.000"));
        a->MuzikGecikmesi->Tag = tag;

        const qint64 exitPlayed = QTime(8, 40, 6, 600).msecsSinceStartOfDay();
        qint64 startedAt = -1, startedFrom = -1;
        std::map<Timer*, qint64> due = {
            {a->Timer1, QTime(8, 39, 55, 600).msecsSinceStartOfDay()},
            {a->MListTimer, QTime(8, 39, 55, 100).msecsSinceStartOfDay()},
            {a->MuzikGecikmesi, delayDue.isEmpty() ? -1 : QTime::fromString(delayDue, QStringLiteral("HH:mm:ss.zzz")).msecsSinceStartOfDay()}};
        RunTimers(due, QStringLiteral("08:40:20.000"), [&] {
            if (startedAt < 0 && m->MLP1->Playing()) {
                startedAt = Clock::MsecsOfDay();
                startedFrom = player()->position;
            }
        });
        qApp->removeEventFilter(&noRealTimers);
        for (Timer* t : {a->Timer1, a->MListTimer, a->MuzikGecikmesi})
            t->setEnabled(false);
        a->Timer1->setInterval(1500);
        BellDurationMs = 40000;
        frm_melodiler->MP1->Close();

        QVERIFY2(startedAt >= exitPlayed + MusicDelayInterval,
                 qPrintable(QTime::fromMSecsSinceStartOfDay(int(startedAt)).toString(QStringLiteral("HH:mm:ss.zzz"))));
        QVERIFY(startedAt <= exitPlayed + MusicDelayInterval + 1000);
        QCOMPARE(startedFrom, qint64(0));
        QCOMPARE(ResumePosition, qint64(-1));
    }

    // The stop button goes back to the start: neither the next break nor the play button
    // resumes the track where it was stopped.
    void stopGoesBackToTheStart()
    {
        SecondTrackPlayingAt47s();
        QTest::mouseClick(m->Sp3, Qt::LeftButton);
        QCOMPARE(ResumePosition, qint64(-1));
        QVERIFY(m->MuzikDurdur->isChecked());
        QVERIFY(!m->MLP1->Playing());
        QCOMPARE(player()->position, qint64(0));
        m->ListBox1->setCurrentRow(1);
        QTest::mouseClick(m->SP1, Qt::LeftButton);
        QVERIFY(m->MLP1->Playing());
        QCOMPARE(Playing(), 1);
        QCOMPARE(player()->position, qint64(0));
        m->MLP1->Close();
        MusicPlaying = false;
    }

    // Music stopped before a lesson by the bell decision resumes from the held position in
    // the next break, once.
    void resumesAfterLesson()
    {
        SecondTrackPlayingAt47s();
        frm_melodiler->chk_ogr_zili_cal->setChecked(false);
        frm_melodiler->chk_ogrt_anons->setChecked(false);
        Fixture::SetTimeOfDay(QStringLiteral("08:49:50"));   // 10 s before lesson 2
        DecideBellAction(QStringLiteral("08:50-09:30"));
        QCOMPARE(ResumePosition, qint64(47000));
        QVERIFY(m->MuzikDurdur->isChecked());
        QVERIFY(!m->MLP1->Playing());
        // The bell closes the player and clears the mark; the next break allows music.
        m->MLP1->Close();
        MusicPlaying = false;
        m->MuzikDurdur->setChecked(false);
        frm_ana->MListTimerTimer();
        QCOMPARE(Playing(), 1);
        QCOMPARE(player()->position, qint64(47000));
        QCOMPARE(ResumePosition, qint64(-1));
        // Once: the next start is from the beginning.
        m->MLP1->Close();
        MusicPlaying = false;
        frm_ana->MListTimerTimer();
        QCOMPARE(player()->position, qint64(0));
    }

    // A held position belongs to the track that was cut: another track started from its
    // beginning drops it.
    void heldPositionDroppedByAnotherStart()
    {
        ResumePosition = 47000;
        m->Sp5->click();
        QCOMPARE(ResumePosition, qint64(-1));
    }

    void positionBar()
    {
        ScriptedMediaBackend::Lengths()[m->ListBox2->Item(0)] = 200000;
        m->PlayMusicAt(0, 0);
        player()->position = 50000;
        frm_ana->MListTimerTimer();
        QCOMPARE(m->windowTitle(), QStringLiteral("Müzik Listesi,   Kalan süre...: 02:30"));
        QCOMPARE(m->BitBtn1->x(), 62);
        const QImage& c = m->lbl_ilerleme->Canvas();
        QCOMPARE(c.pixelColor(30, 2), QColor(Qt::yellow));
        QCOMPARE(c.pixelColor(30, 8), QColor(Qt::blue));
        QCOMPARE(c.pixelColor(100, 8), QColor(Qt::white));
        QVERIFY(MusicPlaying);

        // The track's end clears the mark, unless a hand-started task melody is on.
        AlarmActive = true;
        frm_ayarlar->mld_cal->Tag = 1;
        player()->position = 199996;
        frm_ana->MListTimerTimer();
        QVERIFY(MusicPlaying);
        // Once that melody has stopped, track ends count again.
        frm_ayarlar->mld_cal->Tag = 0;
        frm_ana->MListTimerTimer();
        QVERIFY(!AlarmActive);
        QVERIFY(!MusicPlaying);
    }

    // A length of 0 never divides: an empty bar.
    void zeroLength()
    {
        ScriptedMediaBackend::Lengths()[m->ListBox2->Item(0)] = 0;
        m->PlayMusicAt(0, 0);
        QVERIFY(MusicPlaying);
        m->setWindowTitle(QStringLiteral("Müzik Listesi"));
        frm_ana->MListTimerTimer();
        QCOMPARE(m->windowTitle(), QStringLiteral("Müzik Listesi"));
        QCOMPARE(m->lbl_ilerleme->Canvas().pixelColor(5, 3), QColor(Qt::white));
        ScriptedMediaBackend::Lengths().remove(m->ListBox2->Item(0));
    }

    void musicButton_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("bellsOn");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<bool>("playsAfter");
        QTest::addColumn<bool>("held");
        QTest::newRow("lesson, nothing plays") << InLesson << true << false << false << false;
        QTest::newRow("break, music plays") << InBreak << true << true << false << true;
        QTest::newRow("break, starts") << InBreak << true << false << true << false;
        QTest::newRow("lesson, bells off, starts") << InLesson << false << false << true << false;
    }
    void musicButton()
    {
        QFETCH(QString, time);
        QFETCH(bool, bellsOn);
        QFETCH(bool, playing);
        QFETCH(bool, playsAfter);
        QFETCH(bool, held);
        Fixture::SetTimeOfDay(time);
        if (playing)
            m->PlayMusicAt(0, 0);
        frm_ana->Timer1->setEnabled(bellsOn);
        frm_ana->TB8->click();
        frm_ana->Timer1->setEnabled(false);
        QCOMPARE(m->MLP1->Playing(), playsAfter);
        QCOMPARE(m->MuzikDurdur->isChecked(), held);
        QCOMPARE(frm_ana->TB8->Down(), playsAfter);
        if (playing)
            QCOMPARE(frm_ana->TB8->text(), QStringLiteral("Müzik Yayını Başlat  "));
        if (playsAfter)
            QCOMPARE(frm_ana->TB8->text(), QStringLiteral("Müzik Yayınını Durdur  "));
    }

    // Dragging the knob and letting go seeks to (L div 250) x X; without an open track the
    // seek shows its message and puts the knob back.
    void seek()
    {
        ScriptedMediaBackend::Lengths()[m->ListBox2->Item(0)] = 100000;
        m->PlayMusicAt(0, 0);
        m->FormMouseMove(true, 300, 4);
        QVERIFY(m->SeekDragging);
        QCOMPARE(m->BitBtn1->x(), 250);
        QCOMPARE(m->windowTitle(), QStringLiteral("Aranıyor... X: 300"));
        m->FormMouseMove(true, 120, 4);
        m->FormMouseMove(false, 120, 4);
        QVERIFY(!m->SeekDragging);
        QCOMPARE(player()->position, qint64(400 * 120));
        QVERIFY(m->MLP1->Playing() && MusicPlaying);
        QCOMPARE(m->windowTitle(), QStringLiteral("Değil X: 120 Y: 4"));
        ScriptedMediaBackend::Lengths().remove(m->ListBox2->Item(0));

        m->MLP1->Close();
        m->FormMouseMove(true, 50, 4);
        m->FormMouseMove(false, 50, 4);
        QCOMPARE(Dialogs::History().size(), 1);
        QCOMPARE(Dialogs::History().first().text,
                 QStringLiteral("Bu işlemi yapmadan önce müzik listesinden bir dosya seçin.                    "));
        QCOMPARE(Dialogs::History().first().caption, QStringLiteral("Uyarı..."));
        QCOMPARE(m->BitBtn1->x(), 3);
    }

    // A knob dragged with the mouse and let go above the bar seeks at the release; a
    // later hover over the bar seeks nothing.
    void seekByMouseReleasedAboveTheBar()
    {
        ScriptedMediaBackend::Lengths()[m->ListBox2->Item(0)] = 100100;   // not a multiple of 250
        m->PlayMusicAt(0, 0);
        QWidget* bar = m->lbl_ilerleme;
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(60, 8));
        QMouseEvent drag(QEvent::MouseMove, QPointF(120, -40), bar->mapToGlobal(QPointF(120, -40)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &drag);
        QVERIFY(m->SeekDragging);
        // The bar holds the mouse: the release above it comes to the bar.
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(120, -40));
        QVERIFY(!m->SeekDragging);
        QCOMPARE(player()->position, qint64(400 * 120));
        player()->position = 7000;
        QMouseEvent hover(QEvent::MouseMove, QPointF(200, 8), bar->mapToGlobal(QPointF(200, 8)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &hover);
        QCOMPARE(player()->position, qint64(7000));
        // Let go right of the bar: the seek goes no further than the bar's end.
        QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(200, 8));
        QMouseEvent beyond(QEvent::MouseMove, QPointF(400, 8), bar->mapToGlobal(QPointF(400, 8)), Qt::NoButton,
                           Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &beyond);
        QVERIFY(m->SeekDragging);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(400, 8));
        QCOMPARE(player()->position, qint64(400 * 250));
        ScriptedMediaBackend::Lengths().remove(m->ListBox2->Item(0));
        m->MLP1->Close();
    }

    void musicDelayTick()
    {
        frm_ayarlar->chk_TeMuzikCal->setChecked(true);
        frm_ana->MuzikGecikmesi->Tag = 0;
        MusicPlaying = true;
        frm_ana->MuzikGecikmesiTimer();
        QCOMPARE(frm_ana->MuzikGecikmesi->Tag, 1);
        QVERIFY(MusicPlaying);   // the first firing only grants
        frm_ana->MuzikGecikmesiTimer();
        QVERIFY(!MusicPlaying);
        // Held: nothing at all.
        frm_ana->MuzikGecikmesi->Tag = 0;
        m->MuzikDurdur->setChecked(true);
        frm_ana->MuzikGecikmesiTimer();
        QCOMPARE(frm_ana->MuzikGecikmesi->Tag, 0);
    }

    void playOrderMarker()
    {
        const QString marker = ProgramDir + QStringLiteral("sirali.cal");
        SetOrder(false);
        QVERIFY(!QFileInfo::exists(marker));
        SetOrder(true);
        QVERIFY(QFileInfo::exists(marker));
        QCOMPARE(QFileInfo(marker).size(), 0);
        m->tb_muzik_sesi->setPosition(32768);
        QCOMPARE(m->Label6->text(), QStringLiteral("%50"));
    }
};

REGISTER_TEST(TestMusicPlayer)
#include "test_music_player.moc"
