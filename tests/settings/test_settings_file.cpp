// Saving and loading the settings through the real windows and real files, and the
// configuration self-test.
#include "foundation/ProgramState.h"
#include "foundation/SettingsFile.h"
#include "foundation/UHata_Test.h"
#include "music/UMuzik_List.h"
#include "platform/Beep.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "scheduler/AnaPencere.h"
#include "settings/UGenelAyarlar.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"
#include "timetable/UZtablosu.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

namespace {
// The section sign that ends each field inside a settings line, the last field included.
const QString S = QString(QChar(0x00A7));

// A file that cannot be opened gives an empty array, so the comparison in the calling test fails
// and shows it.
QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Built from ProgramDir at each call, since init() gives every test a new program folder.
QString SettingsPath()
{
    return ProgramDir + QStringLiteral("Ayarlar.vmq");
}

// Reads the copy in the source tree, which the saves under test never write to, so it can serve as
// the reference.
QByteArray DefaultFile()
{
    return ReadBytes(Fixture::SourceDir() + QStringLiteral("data/program/Ayarlar.vmq"));
}

// Returns a new list at each call, so a test may change lines in it freely. Line numbers in this
// file are positions in this list, counted from 0.
QStringList DefaultLines()
{
    return DecodeTextFile(DefaultFile()).lines;
}

// One byte per character in Windows-1254, the encoding of the default file.
QByteArray Ansi(const QStringList& lines)
{
    return EncodeTextFile(lines, TextEncoding::Ansi);
}

// A fresh program folder holding the default settings file and our bell sounds, as the
// working folder (relative sound paths are the program folder's); the windows loaded
// from it.
void FreshProgramFolder()
{
    Fixture::DefaultProgramFolder();
}
} // namespace

// Most tests take the same path: write a settings file, LoadSettings fills the windows and the
// buffer ayar_list, SaveSettings builds the file again, and the bytes are compared. Windows,
// buffer and globals such as ShutdownTime and TrackStates outlive a single test, so each one
// starts by loading the default folder.
class TestSettingsFile : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        FreshProgramFolder();
    }

    void defaultFileSavesBackByteForByte()
    {
        QVERIFY(DefaultLines().size() == SettingsFixedLines);
        // Without the old file, the bytes compared below can come only from the save.
        QFile::remove(SettingsPath());
        SaveSettings();
        QCOMPARE(ReadBytes(SettingsPath()), DefaultFile());
        // After a save the buffer holds the lines just written.
        QCOMPARE(frm_ana->ayar_list->Items(), DefaultLines());
        QVERIFY(Dialogs::History().isEmpty());
        // 22:30 in milliseconds since midnight: 1350 minutes, or 81000000.
        QCOMPARE(ShutdownTime, (22 * 60 + 30) * 60000);
    }

    void defaultFolderPassesTheSelfTest()
    {
        // Switched on because a finding would switch the bell system off; that it is still on
        // afterwards is part of a passed check.
        frm_ana->Timer1->setEnabled(true);
        // The return value says whether something was found, so false is the good result.
        QCOMPARE(CheckSettings(), false);
        QCOMPARE(test->Memo1->Lines(),
                 QStringList{QStringLiteral(" --> Zil sisteminin çalışmasını engelleyecek herhangi bir hata tespit edilememiştir.")});
        QVERIFY(frm_ana->Timer1->Enabled());
        frm_ana->Timer1->setEnabled(false);
    }

    void roundTripKeepsEveryByte_data()
    {
        QTest::addColumn<bool>("utf8");
        QTest::newRow("Windows-1254") << false;
        QTest::newRow("UTF-8 with its mark") << true;
    }
    // Gives many kinds of line a value other than the default, so that a field dropped or
    // reformatted on its way through the windows changes the bytes.
    void roundTripKeepsEveryByte()
    {
        QFETCH(bool, utf8);
        QStringList l = DefaultLines();
        l[3] = QStringLiteral("C:\\Müzik\\Öğrenci Şarkısı ÇİĞ.mp3");
        l[14] = QStringLiteral("07:05");
        l[43] = QStringLiteral("65535");
        l[66] = QStringLiteral("H");
        // 14 fields: E, twelve times H, and E. badFileAppliesNothing shows that 15 are refused.
        l[72] = QStringLiteral("E") + S + QString(QStringLiteral("H") + S).repeated(12) + QStringLiteral("E") + S;
        l[80] = QStringLiteral("25000");
        l[84] = QString(QStringLiteral("E") + S + QStringLiteral("H") + S).repeated(20);
        l[98] = QStringLiteral("E");
        l[102] = QStringLiteral("COM7");
        // One row of the task table, with seven fields. Its Turkish letters also test the
        // encoding.
        l[106] = QStringLiteral("09:00") + S + QStringLiteral("Her Gün") + S + QStringLiteral("M") + S
            + QStringLiteral("/x/ş.mp3") + S + QStringLiteral("30") + S + QStringLiteral("80") + S
            + QStringLiteral("Açıklama") + S;
        l[178] = QStringLiteral("40000");
        l[179] = QStringLiteral("H");
        l[180] = QStringLiteral("E");
        // The default file ends with the fixed lines, so lines appended here are music tracks. The
        // second uses a Windows path, to see that its folder is also left out of the shown name.
        l << QStringLiteral("/müzik/bir.mp3") << QStringLiteral("C:\\Şarkılar\\iki.mp3");
        const QByteArray bytes = utf8 ? EncodeTextFile(l, TextEncoding::Utf8Bom) : Ansi(l);
        Fixture::WriteFile(SettingsPath(), bytes);
        LoadSettings();
        QCOMPARE(frm_melodiler->txt_ogr_zili->text(), l[3]);
        QCOMPARE(frm_muzik_list->ListBox1->Items(), (QStringList{"1. bir.mp3", "2. iki.mp3"}));
        // TrackStates must hold one entry per track of the list.
        QCOMPARE(int(TrackStates.size()), 2);
        SaveSettings();
        QCOMPARE(ReadBytes(SettingsPath()), bytes);
        // A second round starts from the file the program wrote itself, and must not change it
        // either.
        LoadSettings();
        SaveSettings();
        QCOMPARE(ReadBytes(SettingsPath()), bytes);
    }

    void textOutsideWindows1254IsWrittenAsUtf8()
    {
        // These two characters have no code in Windows-1254, so the save cannot keep the encoding
        // the file was loaded with.
        frm_muzik_list->ReplaceMusicList({QStringLiteral("/müzik/音楽.mp3")});
        SaveSettings();
        const QByteArray bytes = ReadBytes(SettingsPath());
        // The three bytes of the UTF-8 mark. The whole file changes its encoding, and the load
        // below must bring back both the new track and the older texts.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        LoadSettings();
        QCOMPARE(frm_muzik_list->ListBox2->Items(), QStringList{QStringLiteral("/müzik/音楽.mp3")});
        QCOMPARE(frm_melodiler->txt_ogr_zili->text(), QStringLiteral("Muzik/ogrenci_giris_zili.wav"));
    }

    void utf16FileLoadsAndIsWrittenBackInUtf16()
    {
        const QByteArray bytes = EncodeTextFile(DefaultLines(), TextEncoding::Utf16LE);
        QVERIFY(bytes.startsWith("\xFF\xFE"));
        Fixture::WriteFile(SettingsPath(), bytes);
        LoadSettings();
        // The encoding is remembered from the load, and the save uses it; that is how the file
        // returns in UTF-16 although its text would fit Windows-1254.
        QCOMPARE(SettingsBufferEncoding(), TextEncoding::Utf16LE);
        SaveSettings();
        QCOMPARE(ReadBytes(SettingsPath()), bytes);
    }

    void otherLineEndsLoadTheSame_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("CR only") << QByteArray("\r");
        QTest::newRow("LF only") << QByteArray("\n");
    }
    void otherLineEndsLoadTheSame()
    {
        QFETCH(QByteArray, lineEnd);
        QByteArray bytes = DefaultFile();
        // The default file ends its lines with CR and LF; each pair becomes the single character
        // of the row.
        bytes.replace("\r\n", lineEnd);
        Fixture::WriteFile(SettingsPath(), bytes);
        // Emptied so that the path checked below must come from this load and not from the one in
        // init().
        frm_melodiler->txt_ogr_zili->clear();
        LoadSettings();
        QCOMPARE(frm_melodiler->txt_ogr_zili->text(), QStringLiteral("Muzik/ogrenci_giris_zili.wav"));
        SaveSettings();
        // The save writes CR and LF again, whatever the loaded file used.
        QCOMPARE(ReadBytes(SettingsPath()), DefaultFile());
    }

    // Every file that would fail to load applies nothing: the windows, the buffer and so the
    // next save keep what they held.
    void badFileAppliesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QStringList l = DefaultLines();
        auto changed = [&l](int n, const QString& text) {
            QStringList c = l;
            c[0] = QStringLiteral("changed");
            c[3] = QStringLiteral("/changed.wav");
            c[n] = text;
            return Ansi(c);
        };
        QTest::newRow("empty file") << QByteArray();
        // One line short of the smallest accepted file, as 181 lines still load in
        // musicListFollowsTheFileLength.
        QTest::newRow("180 lines") << Ansi(l.mid(0, 180));
        QTest::newRow("100 lines") << Ansi(l.mid(0, 100));
        // Each of these lines must hold a number, so a word in any one of them refuses the whole
        // file.
        for (int n : {43, 44, 45, 47, 48, 50, 51, 52, 53, 80, 161, 178})
            QTest::addRow("line %d not a number", n) << changed(n, QStringLiteral("on"));
        // 15 fields, one more than the round trip test loads.
        QTest::newRow("line 72 overlong") << changed(72, QString(QStringLiteral("E") + S).repeated(15));
        QTest::newRow("line 84 overlong") << changed(84, QString(QStringLiteral("E") + S).repeated(41));
        QByteArray garbage(5000, '\0');
        // A fixed seed gives the same bytes at every run, so a failure can be repeated.
        QRandomGenerator random(1254);
        for (char& c : garbage)
            c = char(random.bounded(256));
        QTest::newRow("binary garbage") << garbage;
        QTest::newRow("UTF-16 mark, short") << QByteArray("\xFF\xFE\x41\x00\x0D\x00\x0A");
    }
    void badFileAppliesNothing()
    {
        QFETCH(QByteArray, bytes);
        // Taken before the load, to show afterwards that the refused file left no trace in the
        // buffer.
        const QStringList bufferBefore = frm_ana->ayar_list->Items();
        Fixture::WriteFile(SettingsPath(), bytes);
        QVERIFY_THROWS_EXCEPTION(ConvertError, LoadSettings());
        QCOMPARE(frm_ana->ayar_list->Items(), bufferBefore);
        QCOMPARE(frm_melodiler->txt_ogr_zili->text(), QStringLiteral("Muzik/ogrenci_giris_zili.wav"));
        // Nothing is saved over the refused file until a load succeeds.
        QVERIFY_THROWS_EXCEPTION(FileError, SaveSettings());
        // The refused save must not have touched the file either, so its contents can still be
        // rescued.
        QCOMPARE(ReadBytes(SettingsPath()), bytes);
        Fixture::WriteFile(SettingsPath(), DefaultFile());
        // A successful load lifts the ban on saving, and the next save works as usual.
        LoadSettings();
        SaveSettings();
        QCOMPARE(ReadBytes(SettingsPath()), DefaultFile());
    }

    void missingFileRaisesAndAppliesNothing()
    {
        QFile::remove(SettingsPath());
        QVERIFY_THROWS_EXCEPTION(FileError, LoadSettings());
        // The same rule for a file named by the caller instead of the one in the program folder.
        QVERIFY_THROWS_EXCEPTION(FileError, LoadSettings(ProgramDir + QStringLiteral("yok.yed")));
        // The buffer still holds the default lines that init() loaded.
        QCOMPARE(frm_ana->ayar_list->Items(), DefaultLines());
    }

    void musicListFollowsTheFileLength_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("paths");
        const QStringList kept{QStringLiteral("/eski.mp3")};
        QTest::newRow("186 lines keep the list") << 186 << kept;
        QTest::newRow("181 lines keep the list") << 181 << kept;
        QTest::newRow("187 lines empty it") << 187 << QStringList();
        QTest::newRow("188 lines replace it") << 188 << QStringList{QStringLiteral("/yeni.mp3")};
    }
    void musicListFollowsTheFileLength()
    {
        QFETCH(int, count);
        QFETCH(QStringList, paths);
        // Gives the window a list beforehand, so that keeping, emptying and replacing it can be
        // told apart.
        frm_muzik_list->ReplaceMusicList({QStringLiteral("/eski.mp3")});
        QStringList l = DefaultLines();
        l << QStringLiteral("/yeni.mp3");
        // The full list has 188 lines, the new track being the last; mid cuts it to the length of
        // the row.
        Fixture::WriteFile(SettingsPath(), Ansi(l.mid(0, count)));
        LoadSettings();
        QCOMPARE(frm_muzik_list->ListBox2->Items(), paths);
        // The track states and the shown names must stay as long as the list of paths, including
        // when it becomes empty.
        QCOMPARE(int(TrackStates.size()), int(paths.size()));
        QCOMPARE(frm_muzik_list->ListBox1->Count(), int(paths.size()));
    }

    void severalOutputsLeaveTheLastOne_data()
    {
        QTest::addColumn<QList<int>>("yesLines");
        QTest::addColumn<QString>("ticked");
        QTest::newRow("LPT1 and USB") << QList<int>{96, 101} << QStringLiteral("usb");
        QTest::newRow("LPT1, COM1, COM2") << QList<int>{96, 98, 99} << QStringLiteral("com2");
        QTest::newRow("all four") << QList<int>{96, 98, 99, 101} << QStringLiteral("usb");
        QTest::newRow("COM1 alone") << QList<int>{98} << QStringLiteral("com1");
        QTest::newRow("none") << QList<int>{} << QString();
    }
    void severalOutputsLeaveTheLastOne()
    {
        QFETCH(QList<int>, yesLines);
        QFETCH(QString, ticked);
        QStringList l = DefaultLines();
        for (int n : yesLines)
            l[n] = QStringLiteral("E");
        Fixture::WriteFile(SettingsPath(), Ansi(l));
        LoadSettings();
        const QStringList names{QStringLiteral("lpt1"), QStringLiteral("com1"), QStringLiteral("com2"),
                                QStringLiteral("usb")};
        const CheckBox* boxes[] = {frm_ayarlar->chk_LPT1, frm_ayarlar->chk_Com1, frm_ayarlar->chk_Com2,
                                   frm_ayarlar->chk_usb_port};
        // An empty expected name matches none of the four, so the last row demands that no box is
        // ticked.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(boxes[i]->isChecked(), names[i] == ticked);
        QCOMPARE(frm_ayarlar->cbx_usb_port->isEnabled(), ticked == QLatin1String("usb"));
    }

    void generalValuesAndCopies()
    {
        QStringList l = DefaultLines();
        // 500 ms lies below the minimum of the delay box. The box therefore holds 5 and the timer
        // gets 5000 ms, while MusicDelayText shows 00:00:00.
        l[80] = QStringLiteral("500");
        l[92] = QStringLiteral("E");
        l[102] = QStringLiteral("com3");
        // Just five fields, so the load may fill columns 1 to 5 of the first task row and must
        // leave column 6 as it is.
        l[106] = QStringLiteral("1") + S + QStringLiteral("2") + S + QStringLiteral("3") + S + QStringLiteral("4") + S
            + QStringLiteral("5") + S;
        // The file holds seconds and the program milliseconds: 90 becomes 90000.
        l[161] = QStringLiteral("90");
        // Set before the load, as these cells must survive it. setCell takes the column first,
        // while TaskTable, checked below, is indexed by row first.
        frm_ayarlar->ZGorevler->setCell(6, 1, QStringLiteral("alt"));
        frm_ayarlar->ZGorevler->setCell(7, 1, QStringLiteral("yedi"));
        Fixture::WriteFile(SettingsPath(), Ansi(l));
        LoadSettings();
        QCOMPARE(frm_ayarlar->txt_MGecikme->Value(), 5);
        QCOMPARE(MusicDelayText, QStringLiteral("00:00:00"));
        QCOMPARE(frm_ana->MuzikGecikmesi->Interval(), 5000);
        QCOMPARE(MusicDelayInterval, 5000);
        QVERIFY(BeepWhenBellOff);
        QCOMPARE(frm_ayarlar->cbx_usb_port->Text(), QStringLiteral("COM3"));
        QCOMPARE(frm_ayarlar->ZGorevler->Cell(5, 1), QStringLiteral("5"));
        QCOMPARE(frm_ayarlar->ZGorevler->Cell(6, 1), QStringLiteral("alt"));   // beyond the fields
        QCOMPARE(TaskTable[1][6], QStringLiteral("alt"));
        QCOMPARE(StudentBellLeadMs, 90000);
        // A port name that is not in the list chooses no entry (nothing opens it) and is
        // saved back as the file holds it.
        l[102] = QStringLiteral("LPT9");
        Fixture::WriteFile(SettingsPath(), Ansi(l));
        LoadSettings();
        QCOMPARE(frm_ayarlar->cbx_usb_port->Text(), QString());
        QCOMPARE(frm_ayarlar->UsbPortName(), QStringLiteral("LPT9"));
        SaveSettings();
        QCOMPARE(frm_ana->ayar_list->Item(102), QStringLiteral("LPT9"));
    }

    void shutdownTimeOnLoadAndSave()
    {
        QStringList l = DefaultLines();
        l[14] = QString();
        Fixture::WriteFile(SettingsPath(), Ansi(l));
        // Set to a value the load must replace, so the check below does not pass on an old one.
        ShutdownTime = 0;
        LoadSettings();
        // A whole day in milliseconds is past the last moment of any day, so the clock never
        // reaches it.
        QCOMPARE(ShutdownTime, MsecsPerDay);
        QCOMPARE(frm_melodiler->txt_BKSaati->text(), QString());

        // An empty box is "no timed shutdown": no message.
        ShutdownTime = 5;
        SaveSettings();
        QVERIFY(Dialogs::History().isEmpty());
        // The 5 set before the save is gone: saving works the shutdown time out again from the
        // box.
        QCOMPARE(ShutdownTime, MsecsPerDay);
        QCOMPARE(DecodeTextFile(ReadBytes(SettingsPath())).lines.at(14), QString());

        // A wrong time gets the message, shown without waiting; the time is kept.
        frm_melodiler->txt_BKSaati->setText(QStringLiteral("25:99"));
        // A recognisable value, to show that a wrong entry leaves the time in force unchanged.
        ShutdownTime = 12345;
        SaveSettings();
        QCOMPARE(Dialogs::History().size(), 1);
        const Dialogs::Request r = Dialogs::History().first();
        QCOMPARE(r.caption, QStringLiteral("Hata..."));
        QCOMPARE(r.text, QStringLiteral("Bilgisayarın kapanış saati yanlış girilmiş. Lütfen kapanış saatini "
                                        "[saat:dakika] formatında giriniz?\r   Örn: 12:30 veya 08:10 gibi"));
        QCOMPARE(r.icon, Dialogs::Warning);
        QVERIFY(!r.waited);
        QCOMPARE(ShutdownTime, 12345);
        // The wrong text is still written to the file as typed; only the time in use is protected.
        QCOMPARE(DecodeTextFile(ReadBytes(SettingsPath())).lines.at(14), QStringLiteral("25:99"));

        // Spaces around the time are accepted: 16:45 is 1005 minutes, or 60300000 ms.
        frm_melodiler->txt_BKSaati->setText(QStringLiteral(" 16:45 "));
        SaveSettings();
        QCOMPARE(ShutdownTime, (16 * 60 + 45) * 60000);
    }

    void anUnreadableLeadTimeIsSavedAsItsMinimum()
    {
        // The lead spin's change handler sets its value again to itself: a text that is no
        // number reads as the minimum.
        frm_ztablo->txt_ogr_zili_cal_suresi->setText(QStringLiteral("iki"));
        QCOMPARE(frm_ztablo->txt_ogr_zili_cal_suresi->Text(), QStringLiteral("60"));
        SaveSettings();
        QCOMPARE(DecodeTextFile(ReadBytes(SettingsPath())).lines.at(161), QStringLiteral("60"));
        QCOMPARE(StudentBellLeadMs, 60000);
        frm_ztablo->txt_ogr_zili_cal_suresi->setText(QStringLiteral("120"));
    }

    void unwritableFileRaises()
    {
        QFile::remove(SettingsPath());
        // A file cannot be created where a folder of that name stands, so the write fails on any
        // account, whatever its rights.
        QDir().mkpath(SettingsPath());      // a folder in the file's place
        QVERIFY_THROWS_EXCEPTION(FileError, SaveSettings());
        // The buffer is still filled with the full set of fixed lines, although writing them
        // failed.
        QCOMPARE(frm_ana->ayar_list->Count(), SettingsFixedLines);
        // Takes the folder away so that the name is free for a file again.
        QDir().rmdir(SettingsPath());
    }

    // Plants faults in each section next to entries that must not be reported, then compares the
    // whole report, so a line too many fails as surely as one missing.
    void selfTestFindingsInEverySection()
    {
        const QString dir = ProgramDir;
        const QString kept = Fixture::WriteFile(dir + QStringLiteral("var.mp3"), "x");
        // Two missing files around an existing one: the check has to remove the first and last
        // entries and keep the middle one.
        frm_muzik_list->ReplaceMusicList({dir + QStringLiteral("yok1.mp3"), kept, dir + QStringLiteral("yok2.mp3")});
        // The hour needs two digits: 8:00 is reported, while 08:00 in row 5 is not.
        frm_ayarlar->ZGorevler->setCell(1, 2, QStringLiteral("8:00"));
        // The spaces around the path do not appear in the report, which shows it trimmed.
        frm_ayarlar->ZGorevler->setCell(4, 2, QStringLiteral(" /yok/gorev.mp3 "));
        frm_ayarlar->ZGorevler->setCell(1, 5, QStringLiteral("08:00"));
        frm_ayarlar->ZGorevler->setCell(1, 51, QStringLiteral("99"));        // row 51 is not examined
        // The first number is the lesson and the second the day: the report names lesson 3 on
        // Tuesday and lesson 41 on Sunday.
        frm_ztablo->ZamanTablosu->setCell(3, 2, QStringLiteral("25:00-09:00"));
        frm_ztablo->ZamanTablosu->setCell(41, 7, QStringLiteral("x"));
        frm_melodiler->txt_ogrt_zili->clear();
        frm_melodiler->txt_Ogr_anonsu->setText(QStringLiteral("/yok.wav"));
        frm_melodiler->chk_ogr_anons->setChecked(true);
        frm_melodiler->txt_ist_marsi->setText(QStringLiteral("/yok.wav"));
        // The file set for it is missing too, but an unticked melody must not be reported.
        frm_melodiler->chk_ist_marsi_cal->setChecked(false);
        frm_ana->Timer1->setEnabled(true);
        // Must not be in the report below: each run starts with an empty memo.
        test->Memo1->Add(QStringLiteral("an earlier line"));

        QVERIFY(CheckSettings());
        // Each section opens with an empty line and its heading. The missing tracks are listed
        // from the end of the music list, so yok2 comes before yok1.
        const QStringList expected{
            QString(),
            QStringLiteral("Hata: MELODİ AYARLARI;"),
            QStringLiteral("  - Seçilmiş olan Öğrenci Anonsu dosyası yerinde yok. Başka bir anons seçin veya anonsu iptal edin.."),
            QStringLiteral("  - Seçilmiş olan öğretmen giriş melodisi yerinde yok. Başka bir melodi seçin"),
            QString(),
            QStringLiteral("Hata: ZAMAN TABLOSU;"),
            QStringLiteral("  - SALI günü 3. Dersin GİRİŞ/ÇIKIŞ Saati \"25:00-09:00\" hatalı girilmiş..."),
            QStringLiteral("  - PAZAR günü 41. Dersin GİRİŞ/ÇIKIŞ Saati \"x\" hatalı girilmiş..."),
            QString(),
            QStringLiteral("Hata: GENEL AYARLAR-->ZAMANLANMIŞ GÖREVLER;"),
            QStringLiteral("  - Zaman tablosunun 2. satırındaki saat bilgisi \"8:00\" hatalı girilmiş.."),
            QStringLiteral("  - Zaman tablosunda 2. satırındaki <</yok/gorev.mp3>> Melodi mevcut değil..."),
            QString(),
            QStringLiteral("Uyarı: MÜZİK LİSTESİ;"),
            QStringLiteral("  - ") + dir + QStringLiteral("yok2.mp3"),
            QStringLiteral("  - ") + dir + QStringLiteral("yok1.mp3"),
            QStringLiteral("  İsmli dosyalar yerinde olmadığı için Müzik Listesinden çıkarıldı."),
        };
        QCOMPARE(test->Memo1->Lines(), expected);
        QVERIFY(!frm_ana->Timer1->Enabled());          // the bell system is off
        // Missing tracks are taken out of the list itself, and their track states go with them.
        QCOMPARE(frm_muzik_list->ListBox2->Items(), QStringList{kept});
        QCOMPARE(int(TrackStates.size()), 1);
        QCOMPARE(frm_muzik_list->ListBox1->Items(), QStringList{QStringLiteral("1. /: Var.mp3")});

        // Put right, the next run finds nothing; a line added later stands below.
        for (int r : {2, 5, 51})
            for (int c : {1, 4})
                frm_ayarlar->ZGorevler->setCell(c, r, QString());
        // The music list needs no repair, as the first run already removed its missing files.
        frm_ztablo->ZamanTablosu->setCell(3, 2, QString());
        frm_ztablo->ZamanTablosu->setCell(41, 7, QString());
        frm_melodiler->txt_ogrt_zili->setText(QStringLiteral("Muzik/ogretmen_giris_zili.wav"));
        frm_melodiler->chk_ogr_anons->setChecked(false);
        QVERIFY(!CheckSettings());
        // The one line left is the message that no error was found.
        QCOMPARE(test->Memo1->Count(), 1);
    }

    void selfTestBellFileRules_data()
    {
        QTest::addColumn<bool>("boxTicked");
        QTest::addColumn<bool>("found");
        QTest::newRow("student bell missing, box unticked") << false << false;
        QTest::newRow("student bell missing, box ticked") << true << true;
    }
    // The student bell's path is emptied in both rows; it counts as a finding only while its box
    // is ticked.
    void selfTestBellFileRules()
    {
        QFETCH(bool, boxTicked);
        QFETCH(bool, found);
        frm_melodiler->txt_ogr_zili->clear();
        frm_melodiler->chk_ogr_zili_cal->setChecked(boxTicked);
        QCOMPARE(CheckSettings(), found);
        // Index 2, because an empty line and the section heading come first.
        if (found)
            QCOMPARE(test->Memo1->Lines().at(2),
                     QStringLiteral("  - Seçilmiş olan öğrenci giriş melodisi yerinde yok. Başka bir melodi seçin."));
    }

    // The timer's handler is called directly instead of waiting out its 30 s interval.
    void errorWindowClosesWhenTheBellSystemRuns()
    {
        test->show();
        const int beeps = Beep::Count();
        test->FormActivate();
        // Showing the window may beep by itself, so the count is taken after show() and exactly
        // one more is expected from the activation.
        QCOMPARE(Beep::Count(), beeps + 1);
        QVERIFY(test->Timer1->Enabled());
        QCOMPARE(test->Timer1->Interval(), 30000);
        // While the bell system is off the handler must leave the window open; once it runs, the
        // same call closes the window and stops the timer.
        frm_ana->Timer1->setEnabled(false);
        test->Timer1Timer();
        QVERIFY(test->isVisible());
        frm_ana->Timer1->setEnabled(true);
        test->Timer1Timer();
        QVERIFY(!test->isVisible());
        QVERIFY(!test->Timer1->Enabled());
        // Switched off again, as the main timer is shared with the tests that follow.
        frm_ana->Timer1->setEnabled(false);
        QCOMPARE(test->windowTitle(), QStringLiteral("Hata Tespiti ve Bazı Ayarlar"));
    }
};

REGISTER_TEST(TestSettingsFile)
#include "test_settings_file.moc"
