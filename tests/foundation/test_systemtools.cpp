// The desktop ties: the autostart entry, the tool table, the melody page, the updater's
// check number and the standard buttons' Turkish texts.
#include "foundation/ProgramState.h"
#include "foundation/SystemTools.h"
#include "platform/Autostart.h"
#include "platform/Errors.h"
#include "platform/Translations.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteExecutable(const QString& path, const QByteArray& text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

class TestAutostart : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString config;
    // A program folder whose path holds everything the Exec line must escape.
    QString programFile;

private slots:
    void init()
    {
        config = dir.path() + QStringLiteral("/config-%1").arg(QTest::currentTestFunction());
        qputenv("XDG_CONFIG_HOME", config.toUtf8());
        const QString folder = dir.path() + QStringLiteral("/Okul Zili \"A\" %u $HOME `x` b\\s");
        QVERIFY(QDir().mkpath(folder));
        programFile = folder + QStringLiteral("/Tarvenix");
        QFile(programFile).open(QIODevice::WriteOnly);
    }

    void tickedAndAbsentWritesTheEntryWithItsFolder()
    {
        QVERIFY(!QDir(config).exists());
        UpdateAutoStartEntry(true, programFile);
        const QByteArray entry = ReadAll(config + QStringLiteral("/autostart/tarvenix.desktop"));
        // Quoting rule first, then the file's string escape (a backslash becomes four).
        QVERIFY2(entry.contains(QStringLiteral("Exec=\"%1/Okul Zili \\\\\"A\\\\\" %%u \\\\$HOME \\\\`x\\\\` b\\\\\\\\s/Tarvenix\"\n")
                                    .arg(dir.path()).toUtf8()),
                 entry.constData());
        QCOMPARE(Autostart::EntryProgram(), programFile);
    }

    void tickedKeepsAnEntryOfAnotherExistingProgram()
    {
        const QString other = dir.path() + QStringLiteral("/other-program");
        QFile(other).open(QIODevice::WriteOnly);
        Autostart::Write(other);
        const QByteArray before = ReadAll(Autostart::EntryPath());
        UpdateAutoStartEntry(true, programFile);
        QCOMPARE(ReadAll(Autostart::EntryPath()), before);
        QCOMPARE(Autostart::EntryProgram(), other);
    }

    void tickedRewritesAnEntryWhoseProgramIsGone()
    {
        Autostart::Write(dir.path() + QStringLiteral("/moved-away/Tarvenix"));
        UpdateAutoStartEntry(true, programFile);
        QCOMPARE(Autostart::EntryProgram(), programFile);
    }

    void untickedRemovesTheEntryAndTwiceIsHarmless()
    {
        UpdateAutoStartEntry(true, programFile);
        QVERIFY(Autostart::Present());
        UpdateAutoStartEntry(false, programFile);
        QVERIFY(!Autostart::Present());
        UpdateAutoStartEntry(false, programFile);
        QVERIFY(!Autostart::Present());
    }

    void aFolderThatCannotBeMadeIsSkipped()
    {
        QFile(config).open(QIODevice::WriteOnly);   // a file where the folder would go
        UpdateAutoStartEntry(true, programFile);
        QVERIFY(!Autostart::Present());
    }

    void theProgramFileIsTheRunningExecutablesName()
    {
        ProgramDir = QStringLiteral("/srv/okul/");
        QCOMPARE(AutoStartProgramFile(),
                 QStringLiteral("/srv/okul/") + QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    }
};

class TestSystemTools : public QObject {
    Q_OBJECT
    QTemporaryDir bin;
    QByteArray savedPath;

    QString Ran(const QString& program) { return bin.path() + QStringLiteral("/") + program + QStringLiteral(".ran"); }
    void StandIn(const QString& program)
    {
        WriteExecutable(bin.path() + QStringLiteral("/") + program,
                        QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\n").arg(Ran(program)).toUtf8());
    }

private slots:
    void initTestCase()
    {
        savedPath = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8());
    }
    void cleanupTestCase() { qputenv("PATH", savedPath); }

    void theFirstInstalledCandidateRunsWithItsArguments_data()
    {
        QTest::addColumn<QString>("exeName");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("arguments");
        QTest::newRow("volume, old name") << "sndvol32.exe" << QStringList{"gnome-control-center"}
                                          << "gnome-control-center" << "sound";
        QTest::newRow("volume, other case") << " SNDVOL.EXE " << QStringList{"pavucontrol"} << "pavucontrol" << "";
        QTest::newRow("calculator, first of two") << "calc.exe" << QStringList{"xcalc", "mate-calc"}
                                                  << "mate-calc" << "";
        QTest::newRow("text editor") << "Notepad.exe" << QStringList{"mousepad"} << "mousepad" << "";
        QTest::newRow("paint, upper case") << "MSPAINT.EXE" << QStringList{"pinta"} << "pinta" << "";
        QTest::newRow("paint") << "Mspaint.exe" << QStringList{"gimp"} << "gimp" << "";
        QTest::newRow("date and time") << "timedate.cpl" << QStringList{"gnome-control-center"}
                                       << "gnome-control-center" << "datetime";
    }
    void theFirstInstalledCandidateRunsWithItsArguments()
    {
        QFETCH(QString, exeName);
        QFETCH(QStringList, installed);
        QFETCH(QString, expected);
        QFETCH(QString, arguments);
        for (const QString& name : QDir(bin.path()).entryList(QDir::Files))
            QFile::remove(bin.path() + QStringLiteral("/") + name);
        for (const QString& program : installed)
            StandIn(program);
        RunSystemTool(exeName);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Ran(expected)), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(ReadAll(Ran(expected))).trimmed(), arguments, 2000);
        for (const QString& program : installed)
            if (program != expected)
                QVERIFY(!QFile::exists(Ran(program)));
    }

    void aMissingToolDoesNothing()
    {
        for (const QString& name : QDir(bin.path()).entryList(QDir::Files))
            QFile::remove(bin.path() + QStringLiteral("/") + name);
        const int before = QApplication::topLevelWidgets().size();
        RunSystemTool(QStringLiteral("calc.exe"));
        RunSystemTool(QStringLiteral("explorer.exe"));
        QTest::qWait(200);
        QCOMPARE(QApplication::topLevelWidgets().size(), before);
        QVERIFY(QDir(bin.path()).entryList(QDir::Files).isEmpty());
    }

    void theMelodyPageIsAWebAddressOrOurLocalPage_data()
    {
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no setting") << QByteArray() << "LOCAL";
        QTest::newRow("https") << QByteArray("  https://okul.example/melodiler \r\n") << "https://okul.example/melodiler";
        QTest::newRow("http") << QByteArray("HTTP://okul.example/m") << "HTTP://okul.example/m";
        QTest::newRow("a program") << QByteArray("/usr/bin/xterm") << "LOCAL";
        QTest::newRow("a local file address") << QByteArray("file:///bin/sh") << "LOCAL";
    }
    void theMelodyPageIsAWebAddressOrOurLocalPage()
    {
        QFETCH(QByteArray, setting);
        QFETCH(QString, expected);
        const QString dir = Fixture::NewProgramDir();
        if (!setting.isNull())
            Fixture::WriteFile(dir + QString::fromLatin1(MelodyPageSettingName), setting);
        if (expected == QLatin1String("LOCAL"))
            expected = dir + QStringLiteral("yardim/melodiler1.htm");
        QCOMPARE(MelodyDownloadPageAddress(), expected);
    }

    void theUpdaterTokenKeepsToTheMinute()
    {
        const QDateTime at(QDate(2026, 12, 28), QTime(8, 30, 0));
        QCOMPARE(UpdaterTokenOf(at.addSecs(59)), UpdaterTokenOf(at));
        QVERIFY(UpdaterTokenOf(at.addSecs(60)) != UpdaterTokenOf(at));
        // The formula is shared with the updater: it must not drift.
        QCOMPARE(UpdaterTokenOf(at), QStringLiteral("-483294959"));
        bool negative = false, positive = false;
        for (int day = 0; day < 60; ++day) {
            const QString token = UpdaterTokenOf(at.addDays(day));
            (token.startsWith(u'-') ? negative : positive) = true;
        }
        QVERIFY(negative && positive);
    }
};

class TestTurkishButtons : public QObject {
    Q_OBJECT
private slots:
    void theStandardButtonsSpeakTurkish()
    {
        QVERIFY(Translations::InstallTurkish(*QCoreApplication::instance()));
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel);
        auto text = [&](QMessageBox::StandardButton b) { return box.button(b)->text().remove(u'&'); };
        QCOMPARE(text(QMessageBox::Yes), QStringLiteral("Evet"));
        QCOMPARE(text(QMessageBox::No), QStringLiteral("Hayır"));
        QCOMPARE(text(QMessageBox::Ok), QStringLiteral("Tamam"));
        QCOMPARE(text(QMessageBox::Cancel), QStringLiteral("İptal"));
    }
};

REGISTER_TEST(TestAutostart)
REGISTER_TEST(TestSystemTools)
REGISTER_TEST(TestTurkishButtons)
#include "test_systemtools.moc"
