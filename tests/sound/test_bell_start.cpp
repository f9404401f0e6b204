// A bell starts with its outputs on and its volume set, also when the player's open runs
// the event loop for a while and the status tick falls due meanwhile (real timers).
#include "foundation/ProgramState.h"
#include "platform/MediaPlayer.h"
#include "platform/ParallelPort.h"
#include "scheduler/AnaPencere.h"
#include "settings/UGenelAyarlar.h"
#include "sound/BellPlayer.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/SoundServer.h"
#include "support/TestMain.h"

#include <QSignalBlocker>
#include <QTest>

class TestBellStart : public QObject {
    Q_OBJECT
    QList<int> lpt;

private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
        for (Timer* t : {frm_ana->Timer1, frm_ana->Timer2, frm_ana->Timer3, frm_ana->MListTimer, frm_ana->MuzikGecikmesi,
                         frm_ana->timer_deger_yukle, frm_ana->timer_port_ac})
            t->setEnabled(false);
        ParallelPort::SetRecorder([this](unsigned short a, unsigned char v) {
            if (a == 0x378)
                lpt << v;
        });
    }

    void cleanupTestCase()
    {
        ParallelPort::SetRecorder({});
        frm_ana->Timer1->setEnabled(false);
        frm_ana->Timer2->setEnabled(false);
        frm_melodiler->MP1->Close();
    }

    // The status tick switches the outputs off and mutes the sound while nothing plays in a
    // lesson; it must not run between the bell's AmplifierPowerOn and its Play.
    void statusTickWaitsForTheOpen()
    {
        const bool pulse = SoundServer::Runs();
        VolumeChangesBlocked = !pulse;
        for (CheckBox* box : {frm_ayarlar->chk_Com1, frm_ayarlar->chk_Com2, frm_ayarlar->chk_usb_port,
                              frm_ayarlar->chk_anfi_acik_kalsin, frm_ayarlar->chk_TeMuzikCal, frm_ayarlar->chk_LPT1,
                              frm_ayarlar->chk_ses_sifirla}) {
            const QSignalBlocker block(box);
            box->setChecked(box == frm_ayarlar->chk_LPT1 || box == frm_ayarlar->chk_ses_sifirla);
        }
        Fixture::SetTodayRows({"11:30-12:30"});
        Fixture::SetTimeOfDay(QStringLiteral("12:00:00"));   // in the lesson
        frm_melodiler->txt_ogrt_zili->setText(Fixture::WriteFile(ProgramDir + QStringLiteral("Muzik/zil.wav"), "RIFF"));
        frm_melodiler->SE200->setText(QStringLiteral("10"));
        frm_melodiler->T200->setPosition(30000);
        frm_ana->LastGetReadyMs = -1;
        frm_ana->omur->Tag = 0;                               // the next status tick mutes
        if (pulse)
            SoundServer::SetSinkMuted(false);

        int ticksInOpen = -1;
        auto* backend = Fixture::Scripted(frm_melodiler->MP1);
        backend->WhileOpening = [&] {
            const int before = frm_ana->TickCount();
            QTest::qWait(700);                                // several status ticks fall due
            ticksInOpen = frm_ana->TickCount() - before;
        };
        frm_ana->Timer1->setInterval(60000);
        frm_ana->Timer1->setEnabled(true);                    // the bell system is on
        frm_ana->Timer2->setInterval(100);
        frm_ana->Timer2->setEnabled(true);
        lpt.clear();

        zilical(QStringLiteral("G"));
        backend->WhileOpening = nullptr;
        QCOMPARE(ticksInOpen, 0);
        QCOMPARE(frm_melodiler->MP1->Mode(), MediaMode::Playing);
        QCOMPARE(lpt, QList<int>({1}));
        if (pulse)
            QVERIFY(!SoundServer::SinkMuted());

        // The held tick runs after the bell has started, and finds it playing.
        QTRY_VERIFY_WITH_TIMEOUT(frm_ana->TickCount() >= 3, 2000);
        QVERIFY2(!lpt.contains(0), qPrintable(QString::number(lpt.size())));
        if (pulse)
            QVERIFY(!SoundServer::SinkMuted());
        frm_ana->Timer2->setInterval(1500);
    }
};
REGISTER_TEST(TestBellStart)
#include "test_bell_start.moc"
