// Settings backups ("Yedek Al") and their restore ("Yedek Yükle") through the main window's
// menu items, with real files in a fresh program folder.
#include "foundation/ProgramState.h"
#include "foundation/SettingsFile.h"
#include "foundation/TextFile.h"
#include "foundation/UHata_Test.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "scheduler/AnaPencere.h"
#include "scheduler/SettingsBackup.h"
#include "support/AppFixture.h"
#include "support/RealBoxes.h"
#include "support/TestMain.h"
#include "timetable/UZtablosu.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

namespace {

// Built from ProgramDir on each call instead of being kept in a constant, because init() prepares
// the program folder anew before each test.
QString SettingsPath()
{
    return ProgramDir + QStringLiteral("Ayarlar.vmq");
}

} // namespace

// The tests work on the global windows frm_ana, frm_ztablo and test. A typical one queues the file
// dialog's answer in Fixture::Answers(), triggers a menu item, then compares files byte for byte
// and looks at the window values. Because those windows outlive a single test, init() puts the
// shared state back and some tests also empty the timetable cell they filled.
class TestSettingsBackup : public QObject {
    Q_OBJECT
    QString backups;

private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
    }
    // init() leaves both timers running after each test, so they are stopped here once the last
    // one is done.
    void cleanupTestCase()
    {
        frm_ana->Timer1->setEnabled(false);
        frm_ana->Timer2->setEnabled(false);
    }

    // Qt Test runs this before each test function and again before each data row, so rows don't
    // see one another's files or answers.
    void init()
    {
        Fixture::DefaultProgramFolder();
        backups = ProgramDir + QStringLiteral("Yedek/");
        // The fixed day is where the suffix 26.12.2026 in the expected file names comes from.
        // ShowDateAndDay() has to follow it so that the main window shows the same day.
        Fixture::SetNow(QStringLiteral("2026-12-26 10:00:00"));
        frm_ana->ShowDateAndDay();
        // Clears the file chosen by the previous test. cancelledDialogsAndTheBackupFolder() relies
        // on this: it sets no file, which stands for a cancelled dialog.
        Fixture::Answers() = {};
        // The restore tests read Timer1 as the sign that the bells run, so it must start enabled:
        // finding it off later then shows that the restore stopped it.
        frm_ana->Timer1->setEnabled(true);
        frm_ana->Timer2->setEnabled(true);
        if (test)
            test->hide();
    }

    void menuItems()
    {
        // An action's associated objects need not be menus, so the cast keeps the menus only.
        // Comparing the whole list also fails if an item sits in a second menu.
        for (MenuItem* item : {frm_ana->YedekAl1, frm_ana->YedekYkle1}) {
            QStringList menus;
            for (QObject* o : item->associatedObjects())
                if (auto* menu = qobject_cast<QMenu*>(o))
                    menus << menu->title();
            QCOMPARE(menus, QStringList{"&İşlemler"});
        }
        QCOMPARE(frm_ana->YedekAl1->text(), QStringLiteral("Yedek Al"));
        QCOMPARE(frm_ana->YedekYkle1->text(), QStringLiteral("Yedek Yükle"));
    }

    void backupName_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // The rows pin the rule: each ".yed" in the name part is removed, matching case, then "_",
        // the date and ".yed" are appended. So "eski.yedek" loses ".yed" from its middle and
        // becomes "eskiek", while "Okul.YED" stays whole. Folders keep their ".yed", with either
        // slash as separator.
        QTest::newRow("Okul.yed") << "/okul/Yedek/Okul.yed" << "/okul/Yedek/Okul_26.12.2026.yed";
        QTest::newRow("every occurrence") << "/okul/eski.yedek" << "/okul/eskiek_26.12.2026.yed";
        QTest::newRow("twice") << "/okul/a.yed.yed" << "/okul/a_26.12.2026.yed";
        QTest::newRow("letter case kept") << "/okul/Okul.YED" << "/okul/Okul.YED_26.12.2026.yed";
        QTest::newRow("folder named a.yed") << "/okul/a.yed/Okul.yed" << "/okul/a.yed/Okul_26.12.2026.yed";
        QTest::newRow("Windows path") << "C:\\Yedek.yed\\Okul.yed" << "C:\\Yedek.yed\\Okul_26.12.2026.yed";
        QTest::newRow("name alone") << "Okul.yed" << "Okul_26.12.2026.yed";
    }
    void backupName()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QCOMPARE(SettingsBackupFileName(chosen, QStringLiteral("26.12.2026")), written);
    }

    void backupHoldsTheSettingsText_data()
    {
        QTest::addColumn<QString>("chosen");   // relative to the program folder
        QTest::addColumn<QString>("written");
        QTest::newRow("Okul.yed") << "Yedek/Okul.yed" << "Yedek/Okul_26.12.2026.yed";
        QTest::newRow("no extension") << "Yedek/Okul" << "Yedek/Okul_26.12.2026.yed";
        QTest::newRow("eski.yedek") << "Yedek/eski.yedek" << "Yedek/eskiek_26.12.2026.yed";
        QTest::newRow("folder a.yed") << "Yedek/a.yed/Okul.yed" << "Yedek/a.yed/Okul_26.12.2026.yed";
    }
    void backupHoldsTheSettingsText()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        // Creates Yedek as well as the a.yed folder inside it, which the last row writes into.
        QDir().mkpath(backups + QStringLiteral("a.yed"));
        // Changed in the window only. Finding this time in the settings file afterwards proves
        // that the menu item saved the window's values before it made the backup.
        frm_ztablo->ZamanTablosu->setCell(1, 1, QStringLiteral("08:30-09:10"));
        Fixture::Answers().file = ProgramDir + chosen;
        frm_ana->YedekAl1->trigger();
        // The settings file was saved first, and the backup holds exactly its text.
        const QByteArray settings = Fixture::ReadFile(SettingsPath());
        QVERIFY(settings.contains("08:30-09:10"));
        QCOMPARE(Fixture::ReadFile(ProgramDir + written), settings);
        QCOMPARE(DecodeTextFile(settings).lines, frm_ana->ayar_list->Items());
        QVERIFY(Dialogs::History().isEmpty());
        const QFileInfo file(ProgramDir + written);
        // The written file is alone in its folder, so nothing was left under the name that was
        // chosen.
        QCOMPARE(QDir(file.path()).entryList(QDir::Files), QStringList{file.fileName()});
        frm_ztablo->ZamanTablosu->setCell(1, 1, QString());
    }

    void backupKeepsTheBufferEncoding()
    {
        QStringList lines = DecodeTextFile(Fixture::ReadFile(SettingsPath())).lines;
        // The same lines are written back with a byte order mark, so the encoding is the only
        // difference. LoadSettings() must follow for the program to meet it before the backup
        // saves again.
        Fixture::WriteFile(SettingsPath(), EncodeTextFile(lines, TextEncoding::Utf8Bom));
        LoadSettings();
        Fixture::Answers().file = backups + QStringLiteral("Okul.yed");
        frm_ana->YedekAl1->trigger();
        const QByteArray bytes = Fixture::ReadFile(backups + QStringLiteral("Okul_26.12.2026.yed"));
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(bytes, Fixture::ReadFile(SettingsPath()));
    }

    void secondBackupTheSameDayReplacesTheFirst()
    {
        Fixture::Answers().file = backups + QStringLiteral("Okul.yed");
        frm_ana->YedekAl1->trigger();
        frm_ztablo->txt_ogr_zili_cal_suresi->setValue(150);
        frm_ana->YedekAl1->trigger();
        QCOMPARE(QDir(backups).entryList(QDir::Files), QStringList{"Okul_26.12.2026.yed"});
        // Index 161 holds the duration set above. value() gives an empty string for a list that is
        // too short, so a truncated backup fails the comparison instead of reading out of range.
        QCOMPARE(DecodeTextFile(Fixture::ReadFile(backups + QStringLiteral("Okul_26.12.2026.yed"))).lines.value(161),
                 QStringLiteral("150"));
    }

    // The save dialog itself, the name of an existing backup typed and Enter: no question
    // comes and the dated backup is written.
    void realSaveDialogAsksNothing()
    {
        // Puts a file under the very name that will be typed, the case in which a save dialog
        // would normally ask about overwriting.
        Fixture::WriteFile(backups + QStringLiteral("Okul.yed"), "eski");
        RealBoxes real;
        real.ShowFileDialogs([](QFileDialog* dialog) { RealBoxes::TypeFileName(dialog, QStringLiteral("Okul.yed")); });
        frm_ana->YedekAl1->trigger();
        QCOMPARE(real.fileDialogs, 1);
        QVERIFY2(real.texts.isEmpty(), qPrintable(real.texts.join(QLatin1Char('\n'))));
        QCOMPARE(Fixture::ReadFile(backups + QStringLiteral("Okul_26.12.2026.yed")), Fixture::ReadFile(SettingsPath()));
    }

    void cancelledDialogsAndTheBackupFolder()
    {
        QDir(backups).removeRecursively();
        frm_ana->YedekAl1->trigger();        // the settings are saved, no backup written
        QVERIFY(QDir(backups).exists());
        QVERIFY(QDir(backups).entryList(QDir::Files).isEmpty());
        // Removed a second time so that the restore item has to create the folder itself and can't
        // lean on the one the backup item made.
        QDir(backups).removeRecursively();
        frm_ana->YedekYkle1->trigger();      // no question without a file
        QVERIFY(QDir(backups).exists());
        QVERIFY(Dialogs::History().isEmpty());
    }

    void restore()
    {
        Fixture::Answers().file = backups + QStringLiteral("Okul.yed");
        frm_ztablo->ZamanTablosu->setCell(2, 1, QStringLiteral("09:20-10:00"));
        frm_ana->YedekAl1->trigger();
        const QByteArray backup = Fixture::ReadFile(backups + QStringLiteral("Okul_26.12.2026.yed"));
        frm_ztablo->ZamanTablosu->setCell(2, 1, QString());
        frm_ztablo->txt_ogr_zili_cal_suresi->setValue(150);
        // Without this save the settings file would still equal the backup, and the byte
        // comparison after the restore would prove nothing.
        SaveSettings();

        Fixture::Answers().file = backups + QStringLiteral("Okul_26.12.2026.yed");
        const int beeps = Beep::Count();
        // No yes/no answer is set, so the one that init() leaves in place lets the restore go
        // ahead; restoreAnsweredNo() has to set AnswerNo explicitly.
        frm_ana->YedekYkle1->trigger();
        const QString question = QStringLiteral(
                "Bu ayar dosyasını yüklemek istediğinizden emin misiniz. Yükleme işlemini "
                "yapmadan önce mevcut ayarları saklamanız önerilir. Daha önceden ayarları "
                "sakladıysanız bu uyarıyı dikkate almayınız.");
        QCOMPARE(Fixture::BoxesShown(),
                 QStringList{Fixture::BoxOf(QStringLiteral(" Dikkat..."), question, Dialogs::YesNo, Dialogs::Warning)});
        QCOMPARE(frm_ztablo->ZamanTablosu->Cell(2, 1), QStringLiteral("09:20-10:00"));
        QCOMPARE(frm_ztablo->txt_ogr_zili_cal_suresi->Value(), 120);
        QCOMPARE(Fixture::ReadFile(SettingsPath()), backup);
        QVERIFY(frm_ana->Timer1->Enabled());   // no errors: the bells run on
        QCOMPARE(Beep::Count(), beeps);
        QVERIFY(!test->isVisible());
    }

    void restoreAnsweredNo()
    {
        Fixture::Answers().file = backups + QStringLiteral("Okul.yed");
        frm_ana->YedekAl1->trigger();
        frm_ztablo->txt_ogr_zili_cal_suresi->setValue(150);
        SaveSettings();
        const QByteArray settings = Fixture::ReadFile(SettingsPath());
        Fixture::Answers().yesNo = Dialogs::AnswerNo;
        Fixture::Answers().file = backups + QStringLiteral("Okul_26.12.2026.yed");
        frm_ana->YedekYkle1->trigger();
        QCOMPARE(frm_ztablo->txt_ogr_zili_cal_suresi->Value(), 150);
        QCOMPARE(Fixture::ReadFile(SettingsPath()), settings);
    }

    void restoreWithConfigurationErrors()
    {
        QStringList lines = DecodeTextFile(Fixture::ReadFile(SettingsPath())).lines;
        // Only the part before the § sign is swapped, so the line keeps its structure. The file
        // still loads, and the impossible hour 25 is reported by the check of the loaded settings:
        // the restore is kept and saved, but the bells stop.
        lines[164] = QStringLiteral("25:00-26:00") + lines[164].mid(lines[164].indexOf(QChar(0x00A7)));   // Monday's first lesson
        Fixture::Answers().file = Fixture::WriteFile(backups + QStringLiteral("hatali.yed"), EncodeTextFile(lines, TextEncoding::Ansi));
        const int beeps = Beep::Count();
        frm_ana->YedekYkle1->trigger();
        QCOMPARE(frm_ztablo->ZamanTablosu->Cell(1, 1), QStringLiteral("25:00-26:00"));
        QCOMPARE(DecodeTextFile(Fixture::ReadFile(SettingsPath())).lines.value(164), lines[164]);
        QVERIFY(!frm_ana->Timer1->Enabled());   // the bell system is off
        QVERIFY(!frm_ana->TB6->Down());
        QVERIFY(Beep::Count() > beeps);
        QVERIFY(test->isVisible());
        QVERIFY(test->Memo1->Lines().contains(QStringLiteral("  - PAZARTESİ günü 1. Dersin GİRİŞ/ÇIKIŞ Saati \"25:00-26:00\" hatalı girilmiş...")));
    }

    void damagedBackupChangesNothing_data()
    {
        // A value of -1 in either column means that this kind of damage is not applied. Keeping
        // 120 lines cuts the file off before index 161, and keeping 0 leaves no lines at all.
        QTest::addColumn<int>("keptLines");
        QTest::addColumn<int>("badLine");
        QTest::newRow("cut short") << 120 << -1;
        QTest::newRow("lead not a number") << -1 << 161;
        QTest::newRow("empty") << 0 << -1;
    }
    void damagedBackupChangesNothing()
    {
        QFETCH(int, keptLines);
        QFETCH(int, badLine);
        frm_ztablo->ZamanTablosu->setCell(1, 1, QStringLiteral("08:30-09:10"));
        SaveSettings();
        const QByteArray settings = Fixture::ReadFile(SettingsPath());
        QStringList lines = DecodeTextFile(settings).lines;
        for (QString& line : lines)
            line.replace(QStringLiteral("08:30-09:10"), QStringLiteral("11:00-11:40"));
        if (keptLines >= 0)
            lines = lines.mid(0, keptLines);
        if (badLine >= 0)
            lines[badLine] = QStringLiteral("yüz");
        Fixture::Answers().file = Fixture::WriteFile(backups + QStringLiteral("bozuk.yed"), EncodeTextFile(lines, TextEncoding::Ansi));
        // The handler is called directly, not through trigger(), because Qt does not support
        // exceptions passing through its signal and slot calls.
        QVERIFY_THROWS_EXCEPTION(AppError, frm_ana->YedekYkle1Click());
        QCOMPARE(Fixture::ReadFile(SettingsPath()), settings);
        QCOMPARE(frm_ztablo->ZamanTablosu->Cell(1, 1), QStringLiteral("08:30-09:10"));
        QVERIFY(frm_ana->Timer1->Enabled());
        frm_ztablo->ZamanTablosu->setCell(1, 1, QString());
    }
};
REGISTER_TEST(TestSettingsBackup)
#include "test_settings_backup.moc"
