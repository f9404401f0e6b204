// The bell player over the windows with the scripted media player: what each bell kind
// plays and what it does to the timers, flags and captions; the system volume is read
// back from the PulseAudio test server when it runs.
#include "foundation/ProgramState.h"
#include "music/UMuzik_List.h"
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/MediaPlayer.h"
#include "platform/ParallelPort.h"
#include "scheduler/AnaPencere.h"
#include "settings/UGenelAyarlar.h"
#include "sound/BellPlayer.h"
#include "sound/MelodyFile.h"
#include "sound/UMelodiler.h"
#include "sound/port.h"
#include "support/AppFixture.h"
#include "support/SoundServer.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
using Fixture::Scripted;
using SoundServer::SetSinkVolume;

// Tells whether the PulseAudio test server is there. Every volume check in this class is guarded
// by it, so without the server those checks are skipped and the rest of each test still runs.
bool PulseRuns() { return SoundServer::Runs(); }
// The volume of the default sink's first channel.
int SinkVolume() { return SoundServer::SinkVolumes().value(0, -1); }

// The three inputs of one bell kind: the sound file, the play time in seconds and the volume. The
// pointers refer to the window's own controls, so nothing here frees them.
struct KindControls {
    Edit* path;
    SpinEdit* time;
    TrackBar* volume;
};

// Looks the controls up by the kind's letter or digit. The table is built anew on each call from
// frm_melodiler, so the windows must exist first. For an unknown kind such as "X" the hash returns
// a default entry with three null pointers, which a caller must not use.
KindControls Of(const QString& kind)
{
    Tfrm_melodiler* m = frm_melodiler;
    const QHash<QString, KindControls> table = {
        {"O", {m->txt_ogr_zili, m->SE100, m->T100}},      {"G", {m->txt_ogrt_zili, m->SE200, m->T200}},
        {"C", {m->txt_cikis_zili, m->SE300, m->T300}},    {"I", {m->txt_ist_marsi, m->SE500, m->T500}},
        {"S", {m->txt_saygi_durusu, m->SE600, m->T600}},  {"A", {m->txt_alarm_sesi, m->SE800, m->T800}},
        {"1", {m->txt_Ogrt_anonsu, m->SE1000, m->T1000}}, {"2", {m->txt_Ogr_anonsu, m->SE900, m->T900}},
        {"3", {m->txt_kitap_anonsu, m->SE1100, m->T1100}},
    };
    return table.value(kind);
}

// The order matters: init derives each kind's play time and volume from its position here, and
// everyKindRingsItsOwnSound counts its own list the same way. A kind inserted in the middle would
// shift the expected values there.
const char* const Kinds[] = {"O", "G", "C", "I", "S", "A", "1", "2", "3"};

// Lessons of 30 minutes from 07:00 with 5-minute breaks: lesson n runs from
// 07:00 + 35 (n - 1) minutes.
void SetTimetable(int lessons)
{
    // Empties every row first, so that index 0 and the rows past the requested count hold no
    // lesson left by another test class.
    for (QString& row : TodayLessonRows)
        row.clear();
    // Rows are filled from index 1, counted in minutes since midnight. Lesson 16 starts at 420 +
    // 35 * 15 = 945 and ends at 975, which gives "15:45-16:15".
    for (int n = 1; n <= lessons; ++n) {
        const int start = 7 * 60 + 35 * (n - 1);
        const int end = start + 30;
        // The width of 2 with a zero as fill gives "07:00-07:30" for lesson 1, where plain numbers
        // would give "7:0-7:30".
        TodayLessonRows[n] = QStringLiteral("%1:%2-%3:%4")
                                 .arg(start / 60, 2, 10, QLatin1Char('0')).arg(start % 60, 2, 10, QLatin1Char('0'))
                                 .arg(end / 60, 2, 10, QLatin1Char('0')).arg(end % 60, 2, 10, QLatin1Char('0'));
    }
}

// Sets the box with its signals live, so handlers connected to it run. The port boxes in init are
// set with their signals blocked instead.
void Tick(CheckBox* box, bool on)
{
    box->setChecked(on);
}
} // namespace

// The tests work on the program's single set of windows and on global flags, so whatever one test
// changes is still there for the next. init therefore puts all of it back to a known start before
// each test function and each data row. Most starting values differ on purpose from what a ringing
// bell leaves behind, so that both a change and the lack of one can be seen.
class TestBellPlayer : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Each recorded port write as a pair of address and value, in order of arrival.
    QList<QPair<int, int>> lpt;
    // The value of the global VolumeChangesBlocked before this class, put back in cleanupTestCase.
    bool wasBlocked = true;

    // Writes 64 filler bytes and returns the path. The content is no real sound; the scripted
    // player needs none, while zilical does look for the file on disk.
    QString File(const QString& name) { return Fixture::WriteFile(dir.path() + QLatin1Char('/') + name, QByteArray(64, 'x')); }
    ScriptedMediaBackend* mp() { return Scripted(frm_melodiler->MP1); }
    // Counts only writes of 1 to address 0x378. Writes of other values or to other addresses stay
    // in lpt but do not count.
    int PowerOns() const { return int(lpt.count(qMakePair(0x378, 1))); }

private slots:
    void initTestCase()
    {
        // Must come first: every later line here and in init reaches through the frm_ window
        // pointers.
        Fixture::EnsureWindows();
        QVERIFY(dir.isValid());
        // With the program's own timers off, none of their ticks can ring a bell or alter the
        // flags between a test's call and its checks.
        for (Timer* t : {frm_ana->Timer1, frm_ana->Timer2, frm_ana->Timer3, frm_ana->MListTimer, frm_ana->MuzikGecikmesi,
                         frm_ana->timer_deger_yukle, frm_ana->timer_port_ac})
            t->setEnabled(false);
        // The recorder holds a pointer to this object, so cleanupTestCase has to remove it before
        // the object goes away.
        ParallelPort::SetRecorder([this](unsigned short a, unsigned char v) { lpt << qMakePair(int(a), int(v)); });
        wasBlocked = VolumeChangesBlocked;
        // Without the test server, volume changes stay blocked for the whole class.
        VolumeChangesBlocked = !PulseRuns();
        // Sixteen lessons are needed so that 15:20 in readingHourRule falls into a lesson, the
        // fifteenth, that has no entry in okuma_saati.
        SetTimetable(16);
    }

    void cleanupTestCase()
    {
        ParallelPort::SetRecorder({});
        VolumeChangesBlocked = wasBlocked;
        frm_melodiler->MP1->Close();
    }

    void init()
    {
        Fixture::SetNow(QStringLiteral("2026-12-28 12:00:00"));   // lesson 8
        // The power output: the parallel port only (recorded).
        for (CheckBox* box : {frm_ayarlar->chk_Com1, frm_ayarlar->chk_Com2, frm_ayarlar->chk_usb_port, frm_ayarlar->chk_LPT1}) {
            // Blocked signals keep the boxes' handlers from running while the ports are
            // rearranged.
            const QSignalBlocker block(box);
            box->setChecked(box == frm_ayarlar->chk_LPT1);
        }
        // Cleared after the port boxes are set, so that PowerOns counts only what the test itself
        // causes.
        lpt.clear();
        int n = 0;
        // Gives each kind its own file, time and volume, so that mixing up two kinds shows in the
        // checks. "O" gets 11 s and 20000, "I" as the fourth gets 14 s and 23000, and "3" as the
        // last gets 19 s and 28000.
        for (const char* k : Kinds) {
            const KindControls c = Of(QString::fromLatin1(k));
            c.path->setText(File(QStringLiteral("kind-%1.wav").arg(QString::fromLatin1(k))));
            c.time->setText(QString::number(11 + n));
            c.volume->setPosition(20000 + 1000 * n);
            ++n;
        }
        for (CheckBox* box : {frm_melodiler->chk_ogr_zili_cal, frm_melodiler->chk_ogrt_anons, frm_melodiler->chk_ogr_anons,
                              frm_melodiler->chk_ktp_anons})
            Tick(box, true);
        for (int i = 0; i < 14; ++i)
            frm_melodiler->okuma_saati->setChecked(i, false);
        frm_melodiler->MP1->Close();
        frm_melodiler->TreeView1->clear();
        frm_melodiler->MP1->Visible = false;
        // The counters are zeroed after the Close above, so a count of 0 in a test means that its
        // own call opened or played nothing.
        mp()->openCount = mp()->playCount = 0;
        // The music player starts as playing, so a bell that stops it shows as a change to
        // NotReady. z_Player1 starts idle, because a playing one makes zilical trigger the stop
        // action.
        Scripted(frm_muzik_list->MLP1)->SetMode(MediaMode::Playing);
        Scripted(frm_ayarlar->z_Player1)->SetMode(MediaMode::NotReady);
        frm_muzik_list->MuzikDurdur->setChecked(true);
        frm_ana->MListTimer->setEnabled(true);
        frm_ana->MuzikGecikmesi->setEnabled(true);
        // Starts at 1 because a bell that plays has to set it back to 0.
        frm_ana->MuzikGecikmesi->Tag = 1;
        frm_ana->Timer1->setInterval(1000);
        frm_ana->Timer1->setEnabled(false);
        frm_ayarlar->mld_cal->setText(QStringLiteral("Melodiyi Çal"));
        frm_ayarlar->mld_cal->Tag = 0;
        frm_ayarlar->btn_melodi_cal->setText(QStringLiteral("Melodiyi Çal"));
        MusicPlaying = true;
        // 40000 ms matches none of the play times set above, which run from 11000 to 19000, so an
        // untouched value is recognisable.
        BellDurationMs = 40000;
        BellRinging = false;
        MelodyPreviewPlaying = false;
        // The list of failing files is shared by all scripted players, so an entry left by an
        // earlier test would make a later open fail.
        ScriptedMediaBackend::FailingFiles().clear();
        Dialogs::ClearHistory();
        // 1234 lies well below the kinds' volumes of 20000 to 28000, so reading it back proves
        // that no volume was set.
        if (PulseRuns())
            SetSinkVolume(1234);
    }

    void cleanup()
    {
        // The boxes stand for the exit of a bell tick; nothing runs them later.
        frm_ana->MListTimer->setEnabled(false);
        frm_ana->MuzikGecikmesi->setEnabled(false);
    }

    void everyKindRingsItsOwnSound_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("bell");
        QTest::addColumn<bool>("releasesHold");
        int i = 0;
        for (const char* k : {"O", "G", "C", "I", "S", "A", "1", "2"}) {
            const QString kind = QString::fromLatin1(k);
            // The index is the kind's position and must agree with Kinds. The announcements "1"
            // and "2" leave BellRinging false, the other six set it. Only "C" and "G" uncheck
            // MuzikDurdur. Kind "3" is covered by readingHourRule, where a call with "1" leads to
            // it.
            QTest::newRow(k) << kind << i << !(kind == "1" || kind == "2") << (kind == "C" || kind == "G");
            ++i;
        }
    }
    void everyKindRingsItsOwnSound()
    {
        QFETCH(QString, kind);
        QFETCH(int, index);
        QFETCH(bool, bell);
        QFETCH(bool, releasesHold);
        const KindControls c = Of(kind);
        // Starts from the opposite of the expected flag, so the check below fails if zilical
        // leaves it alone.
        BellRinging = !bell;
        zilical(kind);
        QCOMPARE(PowerOns(), 1);
        QCOMPARE(mp()->openedPath, c.path->text());
        QCOMPARE(mp()->Mode(), MediaMode::Playing);
        // Follows the times set in init: "C" has index 2, so 13 s become 13000 ms, both as the
        // bell's duration and as the interval of Timer1.
        QCOMPARE(BellDurationMs, (11 + index) * 1000);
        QCOMPARE(frm_ana->Timer1->Interval(), (11 + index) * 1000);
        QCOMPARE(BellRinging, bell);
        QCOMPARE(frm_muzik_list->MuzikDurdur->isChecked(), !releasesHold);
        QCOMPARE(Scripted(frm_muzik_list->MLP1)->Mode(), MediaMode::NotReady);
        QVERIFY(!frm_ana->MListTimer->Enabled());
        QVERIFY(!frm_ana->MuzikGecikmesi->Enabled());
        QCOMPARE(frm_ana->MuzikGecikmesi->Tag, 0);
        QVERIFY(!MusicPlaying);
        // The sounds set in init are all wav files; the mp3 case is in shareableForMp3Only.
        QVERIFY(!frm_melodiler->MP1->Shareable);
        QCOMPARE(frm_ayarlar->mld_cal->text(), QStringLiteral("Çalan Melodiyi Durdur"));
        QCOMPARE(frm_ayarlar->btn_melodi_cal->text(), QStringLiteral("Çalan Melodiyi Durdur"));
        QCOMPARE(frm_ayarlar->mld_cal->Tag, 0);
        QVERIFY(Dialogs::History().isEmpty());
        if (PulseRuns())
            QCOMPARE(SinkVolume(), c.volume->Position());
    }

    void readingHourRule_data()
    {
        QTest::addColumn<QString>("now");
        QTest::addColumn<bool>("lessonTicked");
        QTest::addColumn<bool>("teacherBox");
        QTest::addColumn<bool>("readingBox");
        QTest::addColumn<QString>("played");       // the kind whose sound plays, empty = none
        // lesson 3 runs 08:10-08:40, the break after it until 08:45; lesson 15 from 15:10
        QTest::newRow("lesson 3 ticked") << "08:20:00" << true << true << true << "3";
        // The teacher box does not hold back the reading sound: with lesson 3 ticked and the
        // reading box on, "3" plays although the box for "1" is off.
        QTest::newRow("teacher box off") << "08:20:00" << true << false << true << "3";
        QTest::newRow("reading box off") << "08:20:00" << true << true << false << "1";
        QTest::newRow("lesson not ticked") << "08:20:00" << false << true << true << "1";
        QTest::newRow("in the break") << "08:42:00" << true << true << true << "1";
        QTest::newRow("before lesson 1") << "06:30:00" << true << true << true << "1";
        QTest::newRow("lesson 15") << "15:20:00" << true << true << true << "1";
        // In the break the reading rule does not apply, so "1" is left, and its own box is off:
        // nothing plays.
        QTest::newRow("teacher box off, no reading") << "08:42:00" << true << false << true << "";
    }
    void readingHourRule()
    {
        QFETCH(QString, now);
        QFETCH(bool, lessonTicked);
        QFETCH(bool, teacherBox);
        QFETCH(bool, readingBox);
        QFETCH(QString, played);
        Fixture::SetTimeOfDay(now);
        // The entries count from 0 while lessons count from 1, so index 2 is lesson 3.
        frm_melodiler->okuma_saati->setChecked(2, lessonTicked);
        // Index 13 is the last entry. Ticking it shows that lesson 15 does not fall back to its
        // neighbour's setting.
        frm_melodiler->okuma_saati->setChecked(13, lessonTicked);   // lesson 14 too; 15 has no entry
        Tick(frm_melodiler->chk_ogrt_anons, teacherBox);
        Tick(frm_melodiler->chk_ktp_anons, readingBox);
        BellRinging = true;
        zilical(QStringLiteral("1"));
        QCOMPARE(PowerOns(), 1);
        // When nothing plays, the amplifier has still been switched on once, but the interval and
        // the flag keep their starting values.
        if (played.isEmpty()) {
            QCOMPARE(mp()->openCount, 0);
            QCOMPARE(frm_ana->Timer1->Interval(), 1000);
            QVERIFY(BellRinging);
            return;
        }
        const KindControls c = Of(played);
        QCOMPARE(mp()->openedPath, c.path->text());
        // For "3" the spin holds 19, so 19000 ms are expected; for "1" it holds 17, so 17000 ms.
        QCOMPARE(frm_ana->Timer1->Interval(), c.time->Text().toInt() * 1000);
        QVERIFY(!BellRinging);
        if (PulseRuns())
            QCOMPARE(SinkVolume(), c.volume->Position());
    }

    // Kinds that play nothing still switch the amplifier on and touch nothing else.
    void kindsThatPlayNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("untick");
        QTest::newRow("B") << "B" << "";
        QTest::newRow("blank") << " " << "";
        QTest::newRow("control character") << QString(QChar(0x01)) << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("O unticked") << "O" << "chk_ogr_zili_cal";
        QTest::newRow("2 unticked") << "2" << "chk_ogr_anons";
        QTest::newRow("1 unticked") << "1" << "chk_ogrt_anons";
    }
    void kindsThatPlayNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, untick);
        // The data rows name the box as text and it is looked up here. Rows with an empty name
        // leave all boxes ticked.
        if (!untick.isEmpty())
            Tick(QHash<QString, CheckBox*>{{"chk_ogr_zili_cal", frm_melodiler->chk_ogr_zili_cal},
                                           {"chk_ogr_anons", frm_melodiler->chk_ogr_anons},
                                           {"chk_ogrt_anons", frm_melodiler->chk_ogrt_anons}}
                     .value(untick),
                 false);
        // A marker text: if it is gone after the call, the label was rewritten.
        frm_ana->lbl_kalan_sure->setText(QStringLiteral("-"));
        zilical(kind);
        QCOMPARE(PowerOns(), 1);
        QVERIFY(frm_ana->lbl_kalan_sure->text() != QStringLiteral("-"));   // lesson texts refreshed
        QCOMPARE(mp()->openCount, 0);
        QCOMPARE(frm_ana->Timer1->Interval(), 1000);
        QCOMPARE(BellDurationMs, 40000);
        QVERIFY(frm_muzik_list->MuzikDurdur->isChecked());
        QCOMPARE(Scripted(frm_muzik_list->MLP1)->Mode(), MediaMode::Playing);
        QVERIFY(frm_ana->MListTimer->Enabled());
        QVERIFY(MusicPlaying);
        QVERIFY(Dialogs::History().isEmpty());
        if (PulseRuns())
            QCOMPARE(SinkVolume(), 1234);
    }

    void missingFileShowsItsBoxWithoutWaitingInATick_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("path");
        QTest::newRow("missing wav") << "C" << QString(dir.path() + "/yok.wav");
        QTest::newRow("missing scrambled") << "G" << QString(dir.path() + "/yok.MLd");
        QTest::newRow("empty path") << "S" << QString();
        QTest::newRow("a folder") << "A" << dir.path();
        QTest::newRow("kind without a sound") << "X" << QString();
    }
    void missingFileShowsItsBoxWithoutWaitingInATick()
    {
        QFETCH(QString, kind);
        QFETCH(QString, path);
        // "X" has no controls, so Of would return null pointers for it. For the others the added
        // blanks check that the path is trimmed: the message below is expected to hold it without
        // them.
        if (kind != "X")
            Of(kind).path->setText(QStringLiteral(" ") + path + QStringLiteral(" "));
        // The timer is created switched off and fired by hand, so zilical runs inside a tick
        // without any real waiting. That is the situation in which the message box must not wait
        // for an answer.
        Timer tick(nullptr, 1000, false);
        tick.OnTimer = [&] { zilical(kind); };
        tick.Fire();
        QCOMPARE(Dialogs::History().size(), 1);
        const Dialogs::Request r = Dialogs::History().first();
        QCOMPARE(r.text, path + QStringLiteral("\rmelodisi yerinde bulunamadığı için zil çalınamadı."));
        QCOMPARE(r.caption, QStringLiteral("Dikkat. Dosya bulunamadı."));
        QCOMPARE(r.buttons, Dialogs::Ok);
        QCOMPARE(r.icon, Dialogs::NoIcon);
        QVERIFY(!r.waited);
        // The amplifier is switched on before the file is looked for, but the music is stopped
        // only after it is found. A missing file therefore leaves music, interval and flags as
        // they were.
        QCOMPARE(PowerOns(), 1);
        QCOMPARE(mp()->openCount, 0);
        QVERIFY(frm_muzik_list->MuzikDurdur->isChecked());
        QCOMPARE(Scripted(frm_muzik_list->MLP1)->Mode(), MediaMode::Playing);
        QVERIFY(frm_ana->MListTimer->Enabled());
        QCOMPARE(frm_ana->Timer1->Interval(), 1000);
        QVERIFY(MusicPlaying);
    }

    void shareableForMp3Only_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("padded");
        QTest::addColumn<bool>("shareable");
        QTest::newRow("mp3 with blanks") << "zil.mp3" << true << true;
        QTest::newRow("upper-case MP3") << "ZİL.MP3" << false << true;
        QTest::newRow("wav") << "zil.wav" << false << false;
        // Only the last extension counts, so "zil.mp3.ogg" is not taken for an mp3.
        QTest::newRow("mp3 in the stem") << "zil.mp3.ogg" << false << false;
    }
    void shareableForMp3Only()
    {
        QFETCH(QString, name);
        QFETCH(bool, padded);
        QFETCH(bool, shareable);
        const QString path = File(name);
        frm_melodiler->txt_ogrt_zili->setText(padded ? QStringLiteral("   ") + path + QStringLiteral("  ") : path);
        zilical(QStringLiteral("G"));
        QCOMPARE(mp()->openedPath, path);
        QCOMPARE(frm_melodiler->MP1->FileName, path);
        QCOMPARE(frm_melodiler->MP1->Shareable, shareable);
    }

    void scrambledSoundPlaysItsCachedCopy()
    {
        const QString src = Fixture::WriteFile(dir.path() + QStringLiteral("/Okul Zili.mp3"), QByteArray(3000, 'a'));
        EncodeMelodyFile(src);
        const QString mld = dir.path() + QStringLiteral("/Okul Zili.MLd");
        frm_melodiler->txt_cikis_zili->setText(mld);
        zilical(QStringLiteral("C"));
        const QString copy = mp()->openedPath;
        // The copy keeps the stem of the scrambled file's name, followed by "~" and a further
        // part, and ends in the extension of the sound inside.
        QVERIFY(copy.startsWith(DecodedMelodyCache() + QStringLiteral("Okul Zili~")));
        QVERIFY(copy.endsWith(QStringLiteral(".mp3")));
        QCOMPARE(Fixture::ReadFile(copy), QByteArray(3000, 'a'));
        // Decided by the decoded copy's .mp3 name, not by the .MLd path in the edit.
        QVERIFY(frm_melodiler->MP1->Shareable);
        // Changed since: decoded anew, the new sound rings.
        Fixture::WriteFile(src, QByteArray(3000, 'b'));
        EncodeMelodyFile(src);
        zilical(QStringLiteral("C"));
        // The new content has to come under a new name; the same path would mean that the old copy
        // was reused.
        QVERIFY(mp()->openedPath != copy);
        QCOMPARE(Fixture::ReadFile(mp()->openedPath), QByteArray(3000, 'b'));
    }

    void runningTaskMelodyIsStopped()
    {
        // Watches the stop action itself. The first call, with z_Player1 idle, must not trigger
        // it; the second, with it playing, must do so once.
        QSignalSpy stop(frm_ana->alanZiliDurdur1, &QAction::triggered);
        zilical(QStringLiteral("S"));
        QCOMPARE(stop.count(), 0);
        Scripted(frm_ayarlar->z_Player1)->SetMode(MediaMode::Playing);
        zilical(QStringLiteral("S"));
        QCOMPARE(stop.count(), 1);
    }

    // An error of the open leaves zilical after the music was stopped and the volume set,
    // before the interval, the flag and the play.
    void errorsReachTheCaller()
    {
        // The file exists on disk, so zilical gets past its own check and the error arises in the
        // player's open.
        ScriptedMediaBackend::FailingFiles() << frm_melodiler->txt_saygi_durusu->text();
        QVERIFY_THROWS_EXCEPTION(FileError, zilical(QStringLiteral("S")));
        QCOMPARE(Scripted(frm_muzik_list->MLP1)->Mode(), MediaMode::NotReady);
        QVERIFY(!frm_ana->MListTimer->Enabled());
        QVERIFY(!MusicPlaying);
        if (PulseRuns())
            QCOMPARE(SinkVolume(), frm_melodiler->T600->Position());
        QCOMPARE(mp()->playCount, 0);
        QCOMPARE(frm_ana->Timer1->Interval(), 1000);
        QCOMPARE(BellDurationMs, 40000);
        QVERIFY(!BellRinging);
        QCOMPARE(frm_ayarlar->mld_cal->text(), QStringLiteral("Melodiyi Çal"));
    }

    // The play time is the spin's value as the spin holds it: outside its range the nearest
    // bound, the minimum for a text that is no number; the bell always plays and its tick
    // comes back.
    void playTimeAsTheSpinHoldsIt_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("playMs");
        QTest::newRow("zero") << "G" << "0" << 1000;
        QTest::newRow("negative") << "G" << "-10" << 1000;
        QTest::newRow("past the range") << "G" << "99999999" << 60000;
        // 2147484 s would be 2147484000 ms, above the 32-bit limit of 2147483647. Bounding the
        // seconds to 60 before multiplying gives 60000.
        QTest::newRow("ms past 32 bits") << "G" << "2147484" << 60000;
        // Too long even for a 64-bit number, yet it counts as too large and gives the maximum, not
        // the minimum used for text like "abc".
        QTest::newRow("past 64 bits") << "G" << "99999999999999999999" << 60000;
        QTest::newRow("no number") << "G" << "abc" << 1000;
        QTest::newRow("silence up to 90 s") << "S" << "500" << 90000;
        QTest::newRow("alarm up to 180 s") << "A" << "181" << 180000;
    }
    void playTimeAsTheSpinHoldsIt()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(int, playMs);
        Of(kind).time->setText(text);
        zilical(kind);
        QCOMPARE(mp()->Mode(), MediaMode::Playing);
        QCOMPARE(BellDurationMs, playMs);
        QCOMPARE(frm_ana->Timer1->Interval(), playMs);
        QVERIFY(BellRinging);
    }

    void calPlaysAFileAndLeavesTheRestAlone_data()
    {
        QTest::addColumn<bool>("treeHasNode");
        QTest::newRow("empty tree") << false;
        QTest::newRow("tree with a node") << true;
    }
    void calPlaysAFileAndLeavesTheRestAlone()
    {
        QFETCH(bool, treeHasNode);
        if (treeHasNode)
            new QTreeWidgetItem(frm_melodiler->TreeView1, {QStringLiteral("Zil Sesleri")});
        const QString file = File(QStringLiteral("marş.MP3"));
        // The leading blank checks that cal trims its path as zilical does.
        cal(QStringLiteral(" ") + file);
        QCOMPARE(PowerOns(), 1);
        QCOMPARE(mp()->openedPath, file);
        QCOMPARE(mp()->Mode(), MediaMode::Playing);
        QVERIFY(MelodyPreviewPlaying);
        QVERIFY(frm_melodiler->MP1->Shareable);
        // The player becomes visible only if the tree has at least one node.
        QCOMPARE(frm_melodiler->MP1->Visible, treeHasNode);
        QCOMPARE(BellDurationMs, 40000);
        QCOMPARE(frm_ana->Timer1->Interval(), 1000);
        QVERIFY(!BellRinging);
        QCOMPARE(Scripted(frm_muzik_list->MLP1)->Mode(), MediaMode::Playing);
        QVERIFY(frm_ana->MListTimer->Enabled());
        QVERIFY(MusicPlaying);
        QVERIFY(Dialogs::History().isEmpty());
        // cal receives no kind, and the volume expected for it is that of T100, the control of
        // kind "O".
        if (PulseRuns())
            QCOMPARE(SinkVolume(), frm_melodiler->T100->Position());
    }

    void calWithAnUnplayableFileBeepsAndTells_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << false;
        QTest::newRow("refused by the player") << true;
    }
    void calWithAnUnplayableFileBeepsAndTells()
    {
        QFETCH(bool, exists);
        const QString file = exists ? File(QStringLiteral("bozuk.wav")) : dir.path() + QStringLiteral("/yok.wav");
        // Listed as failing in both rows, so the open is refused whether or not the file exists.
        // Unlike zilical, cal does not pass the error on to its caller but beeps and shows a
        // message.
        ScriptedMediaBackend::FailingFiles() << file;
        // Only the difference is compared, since the counter is not reset between tests.
        const int beeps = Beep::Count();
        cal(file);
        QCOMPARE(Beep::Count(), beeps + 1);
        QCOMPARE(Dialogs::History().size(), 1);
        QCOMPARE(Dialogs::History().first().text, QStringLiteral("Melodi çalda hata oluştu..."));
        QCOMPARE(Dialogs::History().first().caption, QStringLiteral("uyarı"));
        QCOMPARE(Dialogs::History().first().icon, Dialogs::NoIcon);
        QVERIFY(!MelodyPreviewPlaying);
        QCOMPARE(mp()->playCount, 0);
    }
};
REGISTER_TEST(TestBellPlayer)
#include "test_bellplayer.moc"
