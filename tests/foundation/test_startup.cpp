// The program's location and the start-up's hint settings.
#include "app/ProgramStartup.h"
#include "foundation/ProgramState.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QWidget>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { savedProgramDir = ProgramDir; }
    void cleanup()
    {
        SetProgramFile(QString());
        ProgramDir = savedProgramDir;
    }

    void programDir_data()
    {
        QTest::addColumn<QString>("marker");     // what is made in the folder; empty: nothing
        QTest::addColumn<bool>("markerIsFolder");
        QTest::addColumn<bool>("fixedFolder");   // ProgramDir is ~/vordana/
        QTest::newRow("no marker") << "" << false << false;
        QTest::newRow("marker file") << "kod_yazim.modu" << false << true;
        QTest::newRow("marker in other case") << "KOD_Yazim.MODU" << false << true;
        QTest::newRow("a folder is no marker") << "kod_yazim.modu" << true << false;
        QTest::newRow("another name") << "kod_yazim.mod" << false << false;
    }
    void programDir()
    {
        QFETCH(QString, marker);
        QFETCH(bool, markerIsFolder);
        QFETCH(bool, fixedFolder);
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        if (markerIsFolder)
            QDir().mkpath(folder + marker);
        else if (!marker.isEmpty())
            Fixture::WriteFile(folder + marker, QByteArray());
        SetProgramFile(folder + QStringLiteral("Tarvenix"));

        const QString expected = fixedFolder ? QDir::homePath() + QStringLiteral("/vordana/") : folder;
        QCOMPARE(GetProgramDir(), expected);
        QCOMPARE(ProgramDir, expected);
    }

    void identity()
    {
        QCOMPARE(GetProgramTitle(), u"Norvela Okul Zili Programı v4.5"_qs);
        QCOMPARE(GetWindowsDir(), QString());
    }

    void hintSettings()
    {
        ApplyHintSettings(*qApp);
        QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 200);
        QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0, 0, 255));

        QWidget w;
        w.setToolTip(QStringLiteral("Zili aç"));
        w.resize(100, 100);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), w.mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(&w, &help);
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 1000);
        QCOMPARE(QToolTip::text(), u"Zili aç"_qs);
        QTest::qWait(3500);
        QVERIFY(QToolTip::isVisible());              // still there before 4000 ms
        QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 1500);
    }

private:
    QString savedProgramDir;
};

REGISTER_TEST(TestStartup)
#include "test_startup.moc"
