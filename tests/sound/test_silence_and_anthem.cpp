// "Saygı Duruşu ve İstiklâl Marşını çal" on the real player, heard at the PulseAudio test
// server's null sink with the bell, status and sequencer ticks on their real timers: the
// moment of silence, one anthem, then nothing.
#include "foundation/ProgramState.h"
#include "platform/Dialogs.h"
#include "scheduler/AnaPencere.h"
#include "settings/UGenelAyarlar.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/RealBellPlayer.h"
#include "support/TestMain.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int Rate = 16000;
constexpr double SilenceTone = 500.0;
constexpr double AnthemTone = 1250.0;
constexpr int WindowSamples = Rate / 25;   // 40 ms

// The recording as runs of what was heard, 40 ms a window: "S" the silence's tone, "A" the
// anthem's, "." nothing; runs shorter than 120 ms are dropped, and the replays of the
// silence's melody within its play time count as one.
QString HeardSequence(const QList<qint16>& samples, QList<int>* quietTailMs)
{
    QString windows;
    for (qsizetype at = 0; at + WindowSamples <= samples.size(); at += WindowSamples) {
        const double s = PowerAt(samples.constData() + at, WindowSamples, SilenceTone, Rate);
        const double a = PowerAt(samples.constData() + at, WindowSamples, AnthemTone, Rate);
        windows += std::max(s, a) < 1e6 ? QLatin1Char('.') : s > a ? QLatin1Char('S') : QLatin1Char('A');
    }
    QString runs;
    int tail = 0;
    for (qsizetype i = 0; i < windows.size();) {
        qsizetype j = i;
        while (j < windows.size() && windows[j] == windows[i])
            ++j;
        if (windows[i] == QLatin1Char('.'))
            tail = int(j - i) * 40;
        else if (j - i >= 3) {
            if (windows[i] != QLatin1Char('S') || !runs.endsWith(QLatin1Char('S')))
                runs += windows[i];
            tail = 0;
        }
        i = j;
    }
    if (quietTailMs)
        *quietTailMs << tail;
    return runs;
}
} // namespace

class TestSilenceAndAnthem : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        if (const char* why = SoundServer::WhyNotRecordable())
            QSKIP(why);
        Fixture::EnsureWindows();
        QVERIFY(dir.isValid());
    }

    void silenceThenOneAnthem()
    {
        Tfrm_melodiler* m = frm_melodiler;
        for (Timer* t : {frm_ana->Timer1, frm_ana->Timer2, frm_ana->MListTimer, frm_ana->MuzikGecikmesi,
                         frm_ana->timer_deger_yukle, frm_ana->timer_port_ac, frm_ayarlar->z_Timer1, frm_ayarlar->Timer2})
            t->setEnabled(false);
        // A moment of silence longer than its play time of 4 s, so the bell tick at its end
        // finds it still playing and leaves the play time running, and a short anthem.
        m->txt_saygi_durusu->setText(Fixture::WriteFile(dir.filePath(QStringLiteral("saygi.wav")), ToneWave(SilenceTone, 4.5, Rate)));
        m->txt_ist_marsi->setText(Fixture::WriteFile(dir.filePath(QStringLiteral("marş.wav")), ToneWave(AnthemTone, 1.2, Rate)));
        m->SE600->setValue(4);
        m->T600->setPosition(52000);
        m->T100->setPosition(52000);
        frm_ayarlar->chk_ses_sifirla->setChecked(false);
        Fixture::SetTimeOfDay(QStringLiteral("12:00:00"));
        Fixture::SetTodayRows({});
        MelodyPreviewPlaying = false;
        LastBellAction = QStringLiteral("B");
        Fixture::Answers() = {};

        RealBellPlayer real(Rate);
        QVERIFY2(real.Start(), "parec delivered nothing");

        frm_ana->Timer1->setInterval(1000);
        frm_ana->Timer1->setEnabled(true);
        frm_ana->Timer2->setEnabled(true);
        m->saygi_durusu->Click();
        // The anthem 5 s after the silence began; the sequencer stops 5 s after that; then
        // quiet for long enough that a replay would have come several times.
        QTRY_VERIFY_WITH_TIMEOUT(!m->ans->Enabled(), 15000);
        QTest::qWait(3000);
        real.Stop();
        frm_ana->Timer1->setEnabled(false);
        frm_ana->Timer2->setEnabled(false);
        frm_ana->Timer1->setInterval(1500);
        MelodyPreviewPlaying = false;

        QList<int> tail;
        const QString heard = HeardSequence(real.Heard(), &tail);
        QCOMPARE(heard, QStringLiteral("SA"));
        QVERIFY2(tail.first() >= 5000, qPrintable(QStringLiteral("quiet for only %1 ms at the end").arg(tail.first())));
    }
};
REGISTER_TEST(TestSilenceAndAnthem)
#include "test_silence_and_anthem.moc"
