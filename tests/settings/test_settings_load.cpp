// A settings load either applies a file whole or nothing of it: what the load's handlers
// read is checked first, the handlers themselves cannot stop it half-way, spin numbers are
// taken as their spins hold them, and only small regular files are read.
#include "foundation/ProgramState.h"
#include "foundation/SettingsFile.h"
#include "foundation/UHata_Test.h"
#include "music/UMuzik_List.h"
#include "platform/Errors.h"
#include "scheduler/AnaPencere.h"
#include "settings/UGenelAyarlar.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"
#include "timetable/BellDecision.h"
#include "timetable/UZtablosu.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
QString SettingsPath()
{
    return ProgramDir + QStringLiteral("Ayarlar.vmq");
}

QStringList DefaultLines()
{
    return DecodeTextFile(Fixture::ReadFile(Fixture::SourceDir() + QStringLiteral("data/program/Ayarlar.vmq"))).lines;
}

QByteArray Ansi(const QStringList& lines)
{
    return EncodeTextFile(lines, TextEncoding::Ansi);
}

// The default lines with the first melody path and the music volume changed, so that
// both the first and the last section show whether they were applied.
QStringList Changed(int n, const QString& text)
{
    QStringList l = DefaultLines();
    l[3] = QStringLiteral("/changed.wav");
    l[178] = QStringLiteral("12345");
    l[n] = text;
    return l;
}
} // namespace

class TestSettingsLoad : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        Fixture::DefaultProgramFolder();
    }

    // Lines that a handler of the load reads as a number (the play times that the student
    // bell's check compares, the lead it compares them with) fail the check when they hold
    // no number: nothing is applied, the buffer stays, the next save writes the good file.
    void linesTheHandlersReadAreChecked_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        for (int n : {23, 24, 25, 27, 28, 30, 31, 32, 33})
            QTest::addRow("line %d not a number", n) << n << QStringLiteral("on");
        QTest::newRow("line 31 empty") << 31 << QString();
        QTest::newRow("line 23 blank") << 23 << QStringLiteral("  ");
        QTest::newRow("line 161 empty") << 161 << QString();
        QTest::newRow("line 161 a fraction") << 161 << QStringLiteral("90.5");
        QTest::newRow("line 81 not a number") << 81 << QStringLiteral("x");
    }
    void linesTheHandlersReadAreChecked()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        const QByteArray good = Fixture::ReadFile(SettingsPath());
        const QStringList bufferBefore = frm_ana->ayar_list->Items();
        const QString other = Fixture::WriteFile(ProgramDir + QStringLiteral("diger.vmq"), Ansi(Changed(line, text)));
        QVERIFY_THROWS_EXCEPTION(ConvertError, LoadSettings(other));
        QCOMPARE(frm_ana->ayar_list->Items(), bufferBefore);
        QCOMPARE(SettingsBufferEncoding(), TextEncoding::Ansi);
        QCOMPARE(frm_melodiler->txt_ogr_zili->text(), QStringLiteral("Muzik/ogrenci_giris_zili.wav"));
        QCOMPARE(frm_muzik_list->tb_muzik_sesi->Position(), 30000);
        SaveSettings();
        QCOMPARE(Fixture::ReadFile(SettingsPath()), good);
    }

    // What the handlers meet in the windows or the folder cannot stop a load half-way: the
    // file is applied whole and becomes the buffer.
    void handlersCannotStopTheLoad_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("student announcement's play time empty") << "SE900";
        QTest::newRow("student-bell lead empty") << "lead";
        QTest::newRow("marker file cannot be written") << "write marker";
        QTest::newRow("marker file cannot be removed") << "remove marker";
        QTest::newRow("autostart entry cannot be written") << "write autostart";
        QTest::newRow("autostart entry cannot be removed") << "remove autostart";
    }
    void handlersCannotStopTheLoad()
    {
        QFETCH(QString, failure);
        QStringList l = Changed(23, QStringLiteral("45"));   // runs the student bell's check
        if (failure == QLatin1String("SE900"))
            frm_melodiler->SE900->setText(QString());
        if (failure == QLatin1String("lead"))
            frm_ztablo->txt_ogr_zili_cal_suresi->setText(QString());
        // A folder in a marker's place: neither written nor removed, not even by root.
        if (failure == QLatin1String("write marker")) {
            QVERIFY(QDir().mkpath(ProgramDir + QStringLiteral("chk_zil_bildirimi.kapali")));
            l[100] = QStringLiteral("E");
        }
        if (failure == QLatin1String("remove marker")) {
            QVERIFY(QDir().mkpath(ProgramDir + QStringLiteral("chk_bilgi_ekrani.acik")));
            l[82] = QStringLiteral("H");
        }
        // The same for the autostart entry (a folder of its own as the configuration folder).
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        if (failure.endsWith(QLatin1String("autostart"))) {
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(ProgramDir + QStringLiteral("config")));
            QVERIFY(QDir().mkpath(ProgramDir + QStringLiteral("config/autostart/tarvenix.desktop")));
            l[93] = failure.startsWith(QLatin1String("write")) ? QStringLiteral("E") : QStringLiteral("H");
            frm_ayarlar->chk_oto_calis->setChecked(l[93] == QLatin1String("H"));   // so that the load changes it
        }
        Fixture::WriteFile(SettingsPath(), Ansi(l));
        bool loaded = true;
        try {
            LoadSettings();
        } catch (const std::exception& e) {
            loaded = false;
            qWarning("%s", e.what());
        }
        if (config.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", config);
        QVERIFY(loaded);
        QCOMPARE(frm_melodiler->txt_ogr_zili->text(), QStringLiteral("/changed.wav"));
        QCOMPARE(frm_muzik_list->tb_muzik_sesi->Position(), 12345);
        QCOMPARE(frm_ana->ayar_list->Items(), l);
    }

    // A spin edit's line is read as the spin holds it: outside its range the nearest bound,
    // which the bell player's timer, the bell decision and the next save then use.
    void spinNumbersAsTheSpinsHoldThem_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("saved");
        QTest::newRow("play time 0") << 24 << "0" << "1" << "1";
        QTest::newRow("play time -10") << 24 << "-10" << "1" << "1";
        QTest::newRow("play time 2147484") << 24 << "2147484" << "60" << "60";
        QTest::newRow("play time past 64 bits") << 24 << "99999999999999999999999" << "60" << "60";
        QTest::newRow("play time with blanks") << 24 << " 12 " << "12" << "12";
        QTest::newRow("silence up to 90") << 28 << "500" << "90" << "90";
        QTest::newRow("alarm up to 180") << 30 << "400" << "180" << "180";
        QTest::newRow("lead 360000") << 161 << "360000" << "300" << "300";
        QTest::newRow("lead 2147484") << 161 << "2147484" << "300" << "300";
        QTest::newRow("lead 0") << 161 << "0" << "60" << "60";
        QTest::newRow("lead 90") << 161 << "90" << "90" << "90";
        QTest::newRow("music delay past 32 bits") << 80 << "99999999999" << "10000" << "10000000";
        QTest::newRow("COM1 digit 12") << 81 << "12" << "9" << "9";
    }
    void spinNumbersAsTheSpinsHoldThem()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(QString, held);
        QFETCH(QString, saved);
        QStringList l = DefaultLines();
        l[line] = text;
        Fixture::WriteFile(SettingsPath(), Ansi(l));
        LoadSettings();
        const QHash<int, SpinEdit*> spins = {{24, frm_melodiler->SE200}, {28, frm_melodiler->SE600},
                                             {30, frm_melodiler->SE800}, {161, frm_ztablo->txt_ogr_zili_cal_suresi},
                                             {80, frm_ayarlar->txt_MGecikme}, {81, frm_ayarlar->txt_com1_deger_gonder}};
        QCOMPARE(spins.value(line)->Text(), held);
        if (line == 161) {
            QCOMPARE(StudentBellLeadMs, held.toInt() * 1000);
            // The decision of the day's first lesson reads it without raising.
            Fixture::SetTodayRows({QStringLiteral("08:30-09:10")});
            Fixture::SetTimeOfDay(QStringLiteral("08:30:01"));
            frm_melodiler->chk_ogr_zili_cal->setChecked(true);
            QCOMPARE(DecideBellAction(QStringLiteral("08:30-09:10")), QStringLiteral("G"));
        }
        SaveSettings();
        QCOMPARE(DecodeTextFile(Fixture::ReadFile(SettingsPath())).lines.at(line), saved);
    }

    // Only a regular file of bounded size is read: a FIFO, a device, a folder or a file too
    // large is refused at once with a file error, and nothing is applied.
    void onlySmallRegularFilesAreRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("folder") << "folder";
        QTest::newRow("too large") << "large";
        QTest::newRow("link to a good file") << "link";
    }
    void onlySmallRegularFilesAreRead()
    {
        QFETCH(QString, kind);
        const QString path = ProgramDir + QStringLiteral("Ayarlar.yed");
        const QStringList l = Changed(3, QStringLiteral("/changed.wav"));
        std::thread unblock;
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            // Should the open wait for a writer, one comes after 3 s (and the time shows it).
            unblock = std::thread([p = QFile::encodeName(path)] {
                ::usleep(3000000);
                const int fd = ::open(p.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            });
        } else if (kind == QLatin1String("zero")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("large")) {
            // A good file followed by junk lines: a reader that cut it short would load it.
            QByteArray bytes = Ansi(l) + "\r\n";
            bytes += QByteArray(int(MaxTextFileBytes), 'x');
            Fixture::WriteFile(path, bytes);
        } else {
            Fixture::WriteFile(ProgramDir + QStringLiteral("iyi.vmq"), Ansi(l));
            QVERIFY(QFile::link(ProgramDir + QStringLiteral("iyi.vmq"), path));
        }
        const QStringList bufferBefore = frm_ana->ayar_list->Items();
        QElapsedTimer t;
        t.start();
        bool refused = false;
        try {
            LoadSettings(path);
        } catch (const FileError& e) {
            refused = true;
            QVERIFY2(QString::fromUtf8(e.what()).contains(path), e.what());
        } catch (const std::exception&) {
        }
        const qint64 elapsed = t.elapsed();
        if (unblock.joinable())
            unblock.join();
        if (kind == QLatin1String("link")) {
            QVERIFY(!refused);
            QCOMPARE(frm_melodiler->txt_ogr_zili->text(), QStringLiteral("/changed.wav"));
            return;
        }
        QVERIFY(refused);
        QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed)));
        QCOMPARE(frm_ana->ayar_list->Items(), bufferBefore);
        QCOMPARE(frm_melodiler->txt_ogr_zili->text(), QStringLiteral("Muzik/ogrenci_giris_zili.wav"));
    }

    // A lost music stick: thousands of music entries whose files are gone are listed and
    // removed in time linear in the list, twice at start-up.
    void selfTestOverThousandsOfMissingMusicFiles()
    {
        QStringList paths;
        for (int i = 0; i < 5000; ++i)
            paths << QStringLiteral("/media/usb/muzik/parca-%1.mp3").arg(i);
        frm_muzik_list->ReplaceMusicList(paths);
        QElapsedTimer t;
        t.start();
        QVERIFY(CheckSettings());
        const QStringList lines = test->Memo1->Lines();
        QVERIFY(!CheckSettings());
        const qint64 elapsed = t.elapsed();
        QCOMPARE(lines.size(), 5000 + 3);
        QCOMPARE(lines.at(2), QStringLiteral("  - /media/usb/muzik/parca-4999.mp3"));
        QCOMPARE(frm_muzik_list->ListBox2->Count(), 0);
        QCOMPARE(frm_muzik_list->ListBox1->Count(), 0);
        QCOMPARE(int(TrackStates.size()), 0);
        qInfo("two self-tests over 5000 missing files: %lld ms", elapsed);
        QVERIFY2(elapsed < 3000, qPrintable(QString::number(elapsed)));
    }
};
REGISTER_TEST(TestSettingsLoad)
#include "test_settings_load.moc"
