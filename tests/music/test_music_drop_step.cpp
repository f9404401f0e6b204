// The in-process step of the end-to-end test of dropped music (tests/e2e/test_dropped_music):
// with TARVENIX_DROP_PROGRAM_DIR and TARVENIX_DROP_FOLDER set it loads that program folder's
// settings into the windows, drops the folder onto the music list as the desktop does and
// closes the music window, which saves the settings and "Liste.Jov" there. Without them it
// is skipped.
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "foundation/SettingsFile.h"
#include "music/UMuzik_List.h"
#include "scheduler/AnaPencere.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"

#include <QMimeData>
#include <QTest>
#include <QUrl>

class TestMusicDropIntoProgram : public QObject {
    Q_OBJECT
private slots:
    void dropFolderAndClose()
    {
        const QString programDir = qEnvironmentVariable("TARVENIX_DROP_PROGRAM_DIR");
        const QString folder = qEnvironmentVariable("TARVENIX_DROP_FOLDER");
        if (programDir.isEmpty() || folder.isEmpty())
            QSKIP("run by tests/e2e/test_dropped_music");
        Fixture::EnsureWindows();
        ProgramDir = programDir.endsWith('/') ? programDir : programDir + QLatin1Char('/');
        SetProgramFile(ProgramDir + QStringLiteral("Tarvenix"));
        LoadSettings();
        for (Timer* t : {frm_ana->Timer1, frm_ana->Timer2, frm_ana->MListTimer, frm_ana->MuzikGecikmesi,
                         frm_ana->timer_deger_yukle})
            t->setEnabled(false);
        Tfrm_muzik_list* m = frm_muzik_list;
        const int before = m->ListBox2->Count();
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m));

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(folder)});
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m->ListBox1->viewport(), &enter);
        QDragMoveEvent move(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m->ListBox1->viewport(), &move);
        QVERIFY(move.isAccepted());
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m->ListBox1->viewport(), &drop);
        QTRY_VERIFY_WITH_TIMEOUT(!m->FolderScanRunning(), 20000);
        QVERIFY(m->ListBox2->Count() > before);
        for (const QString& path : m->ListBox2->Items())
            std::printf("music list: %s\n", qPrintable(path));
        m->close();
    }
};

REGISTER_TEST(TestMusicDropIntoProgram)
#include "test_music_drop_step.moc"
