// The delayed start-up retries a settings file it could not load: the error list says so
// until a load succeeds, also through the self-tests meanwhile, and once the bell system
// runs the switch shows it on.
#include "foundation/ProgramState.h"
#include "foundation/SettingsFile.h"
#include "foundation/UHata_Test.h"
#include "scheduler/AnaPencere.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTest>

namespace {
int UnloadableLines()
{
    int n = 0;
    for (const QString& line : test->Memo1->Lines())
        n += line.startsWith(QStringLiteral("Ayarlar dosyası yüklenemedi")) ? 1 : 0;
    return n;
}
} // namespace

class TestStartRetry : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Fixture::DefaultProgramFolder();
        for (Timer* t : {frm_ana->Timer1, frm_ana->Timer2, frm_ana->Timer3, frm_ana->MListTimer,
                         frm_ana->MuzikGecikmesi, frm_ana->timer_deger_yukle, frm_ana->timer_port_ac})
            t->setEnabled(false);
        Fixture::SetTimeOfDay(QStringLiteral("12:00:00"));
    }

    void cleanupTestCase()
    {
        for (Timer* t : {frm_ana->Timer1, frm_ana->Timer2, frm_ana->MListTimer, frm_ana->MuzikGecikmesi})
            t->setEnabled(false);
    }

    void unloadableFileThenARetryThatSucceeds()
    {
        const QString file = ProgramDir + QStringLiteral("Ayarlar.vmq");
        QFile good(file);
        QVERIFY(good.open(QIODevice::ReadOnly));
        const QByteArray bytes = good.readAll();
        good.close();
        QVERIFY(QFile::remove(file));
        test->Memo1->Clear();

        frm_ana->timer_deger_yukle->setEnabled(true);
        frm_ana->timer_deger_yukleTimer();
        QCOMPARE(UnloadableLines(), 1);

        // The first activation's self-test finds the windows without their settings (an
        // exit bell without its file) and switches the bell system off.
        const QString exitBell = frm_melodiler->txt_cikis_zili->text();
        frm_melodiler->txt_cikis_zili->setText(QString());
        QVERIFY(CheckSettings());
        QCOMPARE(frm_ana->TB6->text(), QStringLiteral("Kapalı"));
        QCOMPARE(UnloadableLines(), 1);                 // listed again after the self-test's own lines
        QVERIFY(test->Memo1->Lines().last().startsWith(QStringLiteral("Ayarlar dosyası yüklenemedi")));
        frm_melodiler->txt_cikis_zili->setText(exitBell);

        frm_ana->timer_deger_yukleTimer();              // fails again: not listed twice
        QCOMPARE(UnloadableLines(), 1);
        QVERIFY(!frm_ana->Timer1->Enabled());

        QVERIFY(good.open(QIODevice::WriteOnly));
        good.write(bytes);
        good.close();
        frm_ana->timer_deger_yukleTimer();
        QVERIFY2(frm_ana->Timer1->Enabled(), qPrintable(test->Memo1->Lines().join(QLatin1Char('\n'))));
        QVERIFY(!frm_ana->timer_deger_yukle->Enabled());
        QVERIFY(frm_ana->TB6->Down());
        QCOMPARE(frm_ana->TB6->text(), QStringLiteral("Açık"));
        QCOMPARE(frm_ana->TB6->toolTip(), QStringLiteral("Zili Durdur..."));
        QCOMPARE(UnloadableLines(), 0);                 // the loaded file's self-test lists nothing of it
    }
};
REGISTER_TEST(TestStartRetry)
#include "test_start_retry.moc"
