// From the library to the loudspeaker: a melody dropped onto the tree, unmarked, chosen as
// the exit bell and previewed through the real player is heard on the PulseAudio test
// server's null sink.
#include "foundation/ProgramState.h"
#include "platform/Dialogs.h"
#include "platform/MediaPlayer.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/RealBellPlayer.h"
#include "support/TestMain.h"

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
constexpr int Rate = 16000;
constexpr double Tone = 1250.0;
} // namespace

class TestLibrarySound : public QObject {
    Q_OBJECT
    QTemporaryDir outside;

private slots:
    void initTestCase()
    {
        if (const char* why = SoundServer::WhyNotRecordable())
            QSKIP(why);
        Fixture::EnsureWindows();
        QVERIFY(outside.isValid());
        frm_melodiler->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm_melodiler));
    }

    void droppedMelodyRingsAsTheExitBell()
    {
        Tfrm_melodiler* m = frm_melodiler;
        const QString source = Fixture::WriteFile(outside.path() + QStringLiteral("/Çıkış Zili.wav"), ToneWave(Tone, 1.5, Rate));

        // Dropped onto the library.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(source)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m->TreeView1->viewport(), &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m->TreeView1->viewport(), &drop);
        QVERIFY(QTest::qWaitFor([m] { return !m->LibraryBusy(); }, 10000));
        const QString library = m->MelodiListesi->Directory() + QLatin1Char('/');
        QVERIFY(QFileInfo::exists(library + QStringLiteral("@Çıkış Zili.wav")));
        QVERIFY(m->BitBtn2->isVisibleTo(m));

        // Unmarked.
        Fixture::Answers().yesNo = Dialogs::AnswerYes;
        m->BitBtn2->click();
        const QString bell = library + QStringLiteral("Çıkış Zili.wav");
        QVERIFY(QFileInfo::exists(bell));
        QCOMPARE(m->TreeView1->topLevelItemCount(), 1);
        QTreeWidgetItem* node = m->TreeView1->topLevelItem(0);
        QCOMPARE(node->text(0), QStringLiteral("Çıkış Zili.Wav"));

        // Chosen for the exit bell through the tree's menu.
        QTest::mouseClick(m->TreeView1->viewport(), Qt::LeftButton, {}, m->TreeView1->visualItemRect(node).center());
        m->Derstenkmelodisiyap1->trigger();
        QCOMPARE(m->txt_cikis_zili->text(), bell);
        m->SE300->setValue(2);
        m->T300->setPosition(52000);

        // The real player in MP1's place, the sink open and recorded.
        RealBellPlayer real(Rate);
        QVERIFY2(real.Start(), "parec delivered nothing");

        // The preview: the exit bell's listen button, pressed.
        QTest::mousePress(m->sb3, Qt::LeftButton);
        QTest::mouseRelease(m->sb3, Qt::LeftButton);
        QCOMPARE(real.Player().FileName, bell);
        QTest::qWait(2500);
        real.Stop();

        const QList<qint16> samples = real.Heard();
        QVERIFY2(samples.size() > Rate, "the recorder delivered too little");
        const double tone = PowerAt(samples, Tone, Rate);
        const double elsewhere = PowerAt(samples, 700.0, Rate);
        QVERIFY2(tone > 1e5 && tone > 100 * elsewhere,
                 qPrintable(QStringLiteral("tone %1, elsewhere %2").arg(tone).arg(elsewhere)));
    }
};
REGISTER_TEST(TestLibrarySound)
#include "test_library_sound.moc"
