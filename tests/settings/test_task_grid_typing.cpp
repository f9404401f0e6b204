// A task typed into the grid through its editors, as a user does, and saved with
// "Kaydet ve Kapat": the settings file on disk holds it. With TARVENIX_E2E_FOLDER set, the
// program folder given there is edited (its settings loaded first), so that the
// end-to-end test can then start the real program on it and hear the task.
#include "foundation/ProgramFolder.h"
#include "foundation/TextFile.h"
#include "platform/Dialogs.h"
#include "scheduler/AnaPencere.h"
#include "settings/UGenelAyarlar.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTest>

namespace {
const QString S = QString(QChar(0x00A7));

class TestTaskGridTyping : public QObject {
    Q_OBJECT
private slots:
    void typedTaskIsSaved()
    {
        const QString folder = Fixture::EditedProgramFolder();
        const QString time = qEnvironmentVariable("TARVENIX_E2E_TASK_TIME", QStringLiteral("10:30"));
        const QString melody = ProgramFile(QStringLiteral("Muzik/alarm.wav"));
        QVERIFY(QFile::exists(melody));

        frm_ana->TB2->click();
        frm_ayarlar->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frm_ayarlar));
        StringGrid* g = frm_ayarlar->ZGorevler;

        // Time: typed over "00:00", Enter.
        Fixture::ClickCell(g, 1, 1);
        QTest::keyClicks(frm_ayarlar->saat1, QString(time).remove(QLatin1Char(':')));
        QTest::keyClick(frm_ayarlar->saat1, Qt::Key_Return);
        // Day: the list's second item, "Her gün".
        Fixture::ClickCell(g, 2, 1);
        QTest::keyClick(frm_ayarlar->gun_list, Qt::Key_Home);   // the empty first item
        QTest::keyClick(frm_ayarlar->gun_list, Qt::Key_Down);
        QCOMPARE(frm_ayarlar->gun_list->Text(), QStringLiteral("Her gün"));
        QTest::keyClick(frm_ayarlar->gun_list, Qt::Key_Return);
        // Melody: double-click, chosen in the dialog.
        Dialogs::SetFileScript([&](const QString&) { return melody; });
        Fixture::ClickCell(g, 4, 1);
        Fixture::DoubleClickCell(g, 4, 1);
        Dialogs::SetFileScript([](const QString&) { return QString(); });
        // Duration 6 s: one arrow step of 5, then "+".
        Fixture::ClickCell(g, 5, 1);
        QTest::keyClick(frm_ayarlar->seviye, Qt::Key_Up);
        QTest::keyClick(frm_ayarlar->seviye, '+');
        QTest::keyClick(frm_ayarlar->seviye, Qt::Key_Return);
        // Level 100 %: twenty arrow steps.
        Fixture::ClickCell(g, 6, 1);
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(frm_ayarlar->seviye, Qt::Key_Up);
        QTest::keyClick(frm_ayarlar->seviye, Qt::Key_Return);
        // Description.
        Fixture::ClickCell(g, 7, 1);
        QTest::keyClicks(frm_ayarlar->ack, QStringLiteral("Toplanma zili"));
        QTest::keyClick(frm_ayarlar->ack, Qt::Key_Return);

        const QString row = time + S + QStringLiteral("Her gün") + S + S + melody + S + QStringLiteral("6") + S
                            + QStringLiteral("100") + S + QStringLiteral("Toplanma zili") + S;
        frm_ayarlar->btn_kaydet_kapat->click();
        QVERIFY(!frm_ayarlar->isVisible());
        QFile file(folder + QStringLiteral("Ayarlar.vmq"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = DecodeTextFile(file.readAll()).lines;
        QVERIFY(lines.size() > 106);
        QCOMPARE(lines[106], row);
    }
};
} // namespace

REGISTER_TEST(TestTaskGridTyping)
#include "test_task_grid_typing.moc"
