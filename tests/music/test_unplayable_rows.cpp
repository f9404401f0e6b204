// Unplayable rows in the music list, on the real media player with real files: however
// many there are, the play button and the break-music tick return at once and the timers
// keep their rhythm while the rows are tried turn by turn; a list whose every row fails is
// tried once; a good track after many bad ones plays.
#include "foundation/ProgramState.h"
#include "music/UMuzik_List.h"
#include "platform/Errors.h"
#include "platform/MediaPlayer.h"
#include "platform/Timer.h"
#include "scheduler/AnaPencere.h"
#include "settings/UGenelAyarlar.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/SoundServer.h"
#include "support/TestMain.h"
#include "support/TickGaps.h"
#include "MusicListFixture.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The largest gap between the ticks of a 100 ms timer while fn runs the event loop.
qint64 LargestTickGap(const std::function<void()>& fn)
{
    TickGaps ticks(100);
    fn();
    ticks.Stop();
    return ticks.LargestToStop();
}

int MarkedRows(Tfrm_muzik_list* m)
{
    int marked = 0;
    for (int i = 0; i < m->ListBox1->Count(); ++i)
        marked += IsMarkedUnplayable(m->ListBox1->Item(i)) ? 1 : 0;
    return marked;
}
} // namespace

class TestUnplayableRows : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    Tfrm_muzik_list* m = nullptr;
    MediaPlayer* scripted = nullptr;
    std::unique_ptr<MediaPlayer> real;

    QStringList JunkFiles(int count)
    {
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            const QString path = dir.filePath(QStringLiteral("bozuk%1.mp3").arg(i, 5, 10, QLatin1Char('0')));
            if (!QFileInfo::exists(path))
                Fixture::WriteFile(path, QByteArray(64, '\x5a'));
            paths << path;
        }
        return paths;
    }
    // The break tick's conditions met: break 1, music in breaks on and allowed.
    void AllowBreakMusic()
    {
        Fixture::SetTodayRows({QStringLiteral("08:00-08:40"), QStringLiteral("08:50-09:30")});
        Fixture::SetTimeOfDay(QStringLiteral("08:45:00"));
        frm_ayarlar->Muzik_cal_tenf_list->setChecked(0, true);
        frm_ayarlar->chk_TeMuzikCal->setChecked(true);
        frm_ana->MuzikGecikmesi->Tag = 1;
    }
    // Holds the music: the tries waiting for their turn end.
    void Hold()
    {
        m->MuzikDurdur->setChecked(false);
        m->MuzikDurdur->setChecked(true);
        QVERIFY(!m->StartTriesPending());
    }

private slots:
    void initTestCase()
    {
        if (!SoundServer::Runs())
            QSKIP("needs the test PulseAudio server (scripts/pulse.sh start)");
        Fixture::EnsureWindows();
        QVERIFY(dir.isValid());
        m = frm_muzik_list;
        for (Timer* t : {frm_ana->Timer1, frm_ana->Timer2, frm_ana->MListTimer, frm_ana->MuzikGecikmesi,
                         frm_ana->timer_deger_yukle, frm_ayarlar->z_Timer1, frm_ayarlar->Timer2})
            t->setEnabled(false);
        MediaPlayer::UseRealBackend();
        real = std::make_unique<MediaPlayer>();
        MediaPlayer::UseScriptedBackend();
        scripted = m->MLP1;
        m->MLP1 = real.get();
        // The media framework's first load in a process, and its first refusal, set it up
        // (about 45 ms each, once), which a running program has done by its first break.
        real->FileName = Fixture::WriteFile(dir.filePath(QStringLiteral("ilk.wav")), ToneWave(440, 0.2, 16000));
        real->Open();
        real->Close();
        real->FileName = Fixture::WriteFile(dir.filePath(QStringLiteral("ilk.mp3")), QByteArray(64, '\x5a'));
        QVERIFY_THROWS_EXCEPTION(FileError, real->Open());
        m->rb_sirali->setChecked(true);
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m));
    }
    void cleanupTestCase()
    {
        if (!m || !scripted)
            return;
        m->MLP1->Close();
        m->MLP1 = scripted;
        real.reset();
        m->hide();
        SetMusicList(m, {});
    }
    void init()
    {
        m->MLP1->Close();
        MusicPlaying = false;
        ResumePosition = -1;
        CurrentMusicIndex = -1;
        m->MuzikDurdur->setChecked(false);
    }

    // 30,000 rows that do not open: the play button and the break tick each return within
    // 50 ms, the rows are tried on while a timer's ticks keep their 100 ms rhythm.
    void manyRowsCostATurnEach()
    {
        SetMusicList(m, JunkFiles(30000));
        m->ListBox1->setCurrentRow(0);
        QElapsedTimer call;
        qint64 playMs = 0;
        const qint64 gapWhilePlaying = LargestTickGap([&] {
            call.start();
            QTest::mouseClick(m->SP1, Qt::LeftButton);
            playMs = call.elapsed();
            QTest::qWait(2000);
        });
        const int triedByPlay = MarkedRows(m);
        Hold();
        qInfo("play returned after %lld ms; %d rows tried in 2 s; largest tick gap %lld ms", playMs, triedByPlay,
              gapWhilePlaying);
        QVERIFY2(playMs < 50, qPrintable(QString::number(playMs)));
        QVERIFY2(triedByPlay > 20, qPrintable(QString::number(triedByPlay)));
        QVERIFY2(gapWhilePlaying < 160, qPrintable(QString::number(gapWhilePlaying)));
        QVERIFY(!MusicPlaying && !m->MLP1->Playing());

        m->RebuildMusicDisplayList();
        m->MuzikDurdur->setChecked(false);
        AllowBreakMusic();
        CurrentMusicIndex = 0;
        qint64 tickMs = 0;
        const qint64 gapAfterTick = LargestTickGap([&] {
            call.start();
            frm_ana->MListTimerTimer();
            tickMs = call.elapsed();
            QTest::qWait(1000);
        });
        const int triedByTick = MarkedRows(m);
        Hold();
        qInfo("break tick returned after %lld ms; %d rows tried in 1 s; largest tick gap %lld ms", tickMs,
              triedByTick, gapAfterTick);
        QVERIFY2(tickMs < 50, qPrintable(QString::number(tickMs)));
        QVERIFY2(triedByTick > 10, qPrintable(QString::number(triedByTick)));
        QVERIFY2(gapAfterTick < 160, qPrintable(QString::number(gapAfterTick)));
    }

    // A bell sounding on the bell player ends the tries waiting for their turn: no music
    // is started over it.
    void aBellEndsTheTries()
    {
        SetMusicList(m, JunkFiles(2000));
        m->ListBox1->setCurrentRow(0);
        m->Sp5->click();
        QVERIFY(m->StartTriesPending());
        Fixture::Scripted(frm_melodiler->MP1)->SetMode(MediaMode::Playing);
        QTRY_VERIFY(!m->StartTriesPending());
        const int marked = MarkedRows(m);
        QTest::qWait(200);
        Fixture::Scripted(frm_melodiler->MP1)->SetMode(MediaMode::NotReady);
        QCOMPARE(MarkedRows(m), marked);
        QVERIFY(marked < 2000);
    }

    // Every row fails: each is tried and marked once, then nothing more is tried.
    void everyRowFailingStopsOnce()
    {
        SetMusicList(m, JunkFiles(60));
        m->ListBox1->setCurrentRow(0);
        m->Sp5->click();
        QTRY_VERIFY_WITH_TIMEOUT(MarkedRows(m) == 60 && !m->StartTriesPending(), 20000);
        const int index = CurrentMusicIndex;
        QTest::qWait(300);
        QVERIFY(!m->StartTriesPending());
        QCOMPARE(CurrentMusicIndex, index);
        QVERIFY(!MusicPlaying);
        // The failing rows were made current and selected, the last one current.
        QCOMPARE(m->ListBox1->currentRow(), index);
        QVERIFY(m->ListBox1->item(index)->isSelected());
        // Nothing is left to try: the break tick starts nothing.
        AllowBreakMusic();
        frm_ana->MListTimerTimer();
        QVERIFY(!m->StartTriesPending());
        QCOMPARE(CurrentMusicIndex, index);
        QVERIFY(!MusicPlaying);
    }

    // A good track after 300 bad ones plays, started by the break tick.
    void goodTrackAfterManyBadOnes()
    {
        QStringList paths = JunkFiles(300);
        paths << Fixture::WriteFile(dir.filePath(QStringLiteral("iyi.wav")), ToneWave(440, 2.0, 16000));
        SetMusicList(m, paths);
        AllowBreakMusic();
        CurrentMusicIndex = 0;
        frm_ana->MListTimerTimer();
        QTRY_VERIFY_WITH_TIMEOUT(m->MLP1->Playing(), 20000);
        QCOMPARE(m->MLP1->FileName, paths.last());
        QCOMPARE(CurrentMusicIndex, 300);
        QVERIFY(MusicPlaying);
        QCOMPARE(MarkedRows(m), 300);
        m->MLP1->Close();
        MusicPlaying = false;
    }
};
REGISTER_TEST(TestUnplayableRows)
#include "test_unplayable_rows.moc"
