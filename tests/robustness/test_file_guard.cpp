// The file writer's guards, over real files in a temporary program folder and the real
// windows offscreen: a settings file whose load was refused is never saved over (by any of
// the saves) until a load succeeds; every text a writer is handed is read back the way its
// reader reads it, and one the reader would refuse replaces nothing; a FIFO, a link to a
// device or a folder in the place of a written file (or of a melody to scramble) is refused
// at once and left as it is; a list file whose read was refused is not written over; the
// music list stops at the count the settings file can carry.
#include "foundation/ListFile.h"
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "foundation/SettingsFile.h"
#include "foundation/TextFile.h"
#include "music/MusicList.h"
#include "music/UMuzik_List.h"
#include "platform/Autostart.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/ExceptionGuard.h"
#include "scheduler/AnaPencere.h"
#include "scheduler/SettingsBackup.h"
#include "settings/UGenelAyarlar.h"
#include "sound/MelodyFile.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/FifoWatchdog.h"
#include "support/TestMain.h"
#include "timetable/TimetableBackup.h"
#include "timetable/UZtablosu.h"
#include "timetable/ZTsihirbaz.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <functional>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

const QString HeldText = QStringLiteral("Ayarlar kaydedilmedi: ayarlar dosyası");

QString SettingsPath()
{
    return ProgramDir + QStringLiteral("Ayarlar.vmq");
}

QByteArray GoodSettings()
{
    return Fixture::ReadFile(Fixture::SourceDir() + QStringLiteral("data/program/Ayarlar.vmq"));
}

QStringList GoodSettingsLines()
{
    return DecodeTextFile(GoodSettings()).lines;
}

QByteArray WithLine(const QByteArray& good, int line, const QByteArray& text)
{
    QList<QByteArray> lines = good.split('\n');
    lines[line] = text + '\r';
    return lines.join('\n');
}

// The boxes shown since the history was cleared that hold text.
int BoxesHolding(const QString& text)
{
    int n = 0;
    for (const Dialogs::Request& r : Dialogs::History())
        n += r.text.contains(text) ? 1 : 0;
    return n;
}

// What a replace left beside a file: names "<name>.XXXXXX".
QStringList Leftovers(const QString& path)
{
    const QFileInfo info(path);
    QStringList found;
    for (const QString& name : info.absoluteDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (name.size() == info.fileName().size() + 7 && name.startsWith(info.fileName() + QLatin1Char('.')))
            found << name;
    return found;
}

// The kind of thing at a path, links not followed, and for a link its target's kind.
QString KindOf(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("missing");
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("link to ") + QFileInfo(path).symLinkTarget() + QStringLiteral(", ")
            + KindOf(QFileInfo(path).symLinkTarget());
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("FIFO");
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("folder of %1").arg(QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
    if (S_ISCHR(st.st_mode))
        return QStringLiteral("device %1,%2").arg(major(st.st_rdev)).arg(minor(st.st_rdev));
    return QStringLiteral("regular file of %1").arg(st.st_size);
}

} // namespace

// ---- A settings file whose load was refused -----------------------------------------------

class TestRefusedSettingsHeld : public QObject {
    Q_OBJECT

    // Every way the settings are saved, as the user (or the tick) meets it. Each returns
    // whether a message box was due (a user pressed something).
    QList<std::pair<QString, std::function<bool()>>> Saves()
    {
        return {
            {QStringLiteral("timetable's save and close"),
             [] {
                 frm_ztablo->show();
                 QTest::mouseClick(frm_ztablo->BitBtn4, Qt::LeftButton);
                 return true;
             }},
            {QStringLiteral("melodies' save and close"),
             [] {
                 frm_melodiler->show();
                 QTest::mouseClick(frm_melodiler->BitBtn4, Qt::LeftButton);
                 frm_melodiler->hide();   // a refused save keeps it open
                 return true;
             }},
            {QStringLiteral("general settings' save and close"),
             [] {
                 frm_ayarlar->show();
                 QTest::mouseClick(frm_ayarlar->btn_kaydet_kapat, Qt::LeftButton);
                 frm_ayarlar->hide();
                 return true;
             }},
            {QStringLiteral("music list's close"),
             [] {
                 frm_muzik_list->show();
                 frm_muzik_list->close();
                 return true;
             }},
            {QStringLiteral("the bell tick's save"),
             [] {
                 frm_ana->omur->Tag = 300;
                 Guarded([] { frm_ana->Timer1Timer(); });
                 return false;
             }},
            {QStringLiteral("backup"),
             [] {
                 Fixture::Answers().file = ProgramDir + QStringLiteral("Yedek/okul.yed");
                 Guarded([] { frm_ana->YedekAl1->trigger(); });
                 return true;
             }},
        };
    }

private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
        Fixture::StopTicks();
    }
    void init()
    {
        Fixture::DefaultProgramFolder();
        Fixture::Answers() = {};
        Dialogs::ClearHistory();
    }
    void cleanup()
    {
        for (QWidget* w : std::initializer_list<QWidget*>{frm_ztablo, frm_melodiler, frm_ayarlar, frm_muzik_list})
            w->hide();
        Fixture::StopTicks();
    }

    void noSaveReplacesIt_data()
    {
        QTest::addColumn<QByteArray>("refused");
        const QByteArray good = GoodSettings();
        QTest::newRow("a play time that is no number (line 24)") << WithLine(good, 24, "on saniye");
        QTest::newRow("a lead that is no number (line 161)") << WithLine(good, 161, "159.SATIR");
        QByteArray large = good;
        while (large.size() <= MaxTextFileBytes)
            large += QByteArray("/okul/muzik/") + QByteArray(100, 'y') + ".mp3\r\n";
        QTest::newRow("over the size bound") << large;
    }
    void noSaveReplacesIt()
    {
        QFETCH(QByteArray, refused);
        Fixture::WriteFile(SettingsPath(), refused);
        QVERIFY_THROWS_EXCEPTION(AppError, LoadSettings());
        QVERIFY(SettingsSaveHeld());

        for (const auto& [name, save] : Saves()) {
            Dialogs::ClearHistory();
            const bool told = save();
            QVERIFY2(Fixture::ReadFile(SettingsPath()) == refused, qPrintable(name + QStringLiteral(": the file changed")));
            QVERIFY2(Leftovers(SettingsPath()).isEmpty(), qPrintable(name));
            QVERIFY2(BoxesHolding(HeldText) == (told ? 1 : 0), qPrintable(name + QStringLiteral(": ") + Fixture::BoxesShown().join(QLatin1Char('|'))));
        }
        // The backup stopped at its save: no copy of the windows' defaults.
        QCOMPARE(QDir(ProgramDir + QStringLiteral("Yedek")).entryList(QDir::Files), QStringList());
        // The music list's own copy is still kept at its close.
        QVERIFY(QFileInfo::exists(ProgramFile(QStringLiteral("Liste.Jov"))));

        // Mended on disk and loaded: the saves work again.
        Fixture::WriteFile(SettingsPath(), GoodSettings());
        LoadSettings();
        QVERIFY(!SettingsSaveHeld());
        frm_ztablo->ZamanTablosu->setCell(5, 3, QStringLiteral("13:00-13:40"));
        Dialogs::ClearHistory();
        frm_ztablo->show();
        QTest::mouseClick(frm_ztablo->BitBtn4, Qt::LeftButton);
        QCOMPARE(BoxesHolding(HeldText), 0);
        const QStringList saved = ReadTextFile(SettingsPath()).lines;
        QCOMPARE(saved.at(166).split(QChar(0xA7)).at(4), QStringLiteral("13:00-13:40"));
    }

    // A whole backup restored over the refused file is the school's choice: it is loaded
    // whole, so its save replaces the refused file and lifts the hold.
    void restoringABackupLiftsIt()
    {
        const QString backup = Fixture::WriteFile(ProgramDir + QStringLiteral("Yedek/eski_01.01.2027.yed"),
                                                  WithLine(GoodSettings(), 24, "25"));
        Fixture::WriteFile(SettingsPath(), WithLine(GoodSettings(), 24, "x"));
        QVERIFY_THROWS_EXCEPTION(AppError, LoadSettings());
        Fixture::Answers().file = backup;
        Fixture::Answers().yesNo = Dialogs::AnswerYes;
        Guarded([] { frm_ana->YedekYkle1->trigger(); });
        QCOMPARE(BoxesHolding(HeldText), 0);
        QVERIFY(!SettingsSaveHeld());
        QCOMPARE(ReadTextFile(SettingsPath()).lines.at(24), QStringLiteral("25"));
    }

    // A file missing altogether holds nothing: the first save makes it.
    void aMissingFileIsMade()
    {
        QFile::remove(SettingsPath());
        QVERIFY_THROWS_EXCEPTION(FileError, LoadSettings());
        QVERIFY(!SettingsSaveHeld());
        SaveSettings();
        QVERIFY(QFileInfo(SettingsPath()).isFile());
    }
};

// ---- Read back before it is written -------------------------------------------------------

class TestReadBackGuard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Fixture::EnsureWindows(); }
    void init() { Fixture::DefaultProgramFolder(); }

    void refusedTextReplacesNothing_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("reader");        // 0 settings, 1 timetable backup, 2 a list (music list, wizard history)
        QTest::addColumn<QString>("why");       // a piece of the message
        const QStringList good = GoodSettingsLines();
        const auto with = [&good](int n, const QString& text) {
            QStringList l = good;
            l[n] = text;
            return l;
        };
        QTest::newRow("settings: a play time that is no number") << with(24, QStringLiteral("on")) << 0 << "geçerli bir tam sayı değil";
        QTest::newRow("settings: an empty lead") << with(161, QString()) << 0 << "geçerli bir tam sayı değil";
        QTest::newRow("settings: a fifteenth reading hour") << with(72, QStringLiteral("E§").repeated(15)) << 0
                                                           << "Liste sırası sınırların dışında";
        QTest::newRow("settings: cut at line 180") << good.mid(0, 180) << 0 << "Liste sırası sınırların dışında";
        QTest::newRow("settings: a line break in a task cell")
            << with(107, QStringLiteral("08:30§Her Gün§§zil\nsatır§10§80§§")) << 0 << "108. satır";
        QTest::newRow("settings: a carriage return in the shutdown time") << with(14, QStringLiteral("17:\r30")) << 0
                                                                           << "15. satır";
        QTest::newRow("settings: CR LF in a music path") << (good + QStringList{QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b\r\nc.mp3")})
                                                        << 0 << QStringLiteral("%1. satır").arg(good.size() + 2);
        QTest::newRow("settings: a character no encoding holds")
            << with(3, QStringLiteral("/m/") + QChar(0xD800) + QStringLiteral(".mp3")) << 0 << "4. satır";
        QStringList huge = good;
        while (huge.size() < 90000)
            huge << QStringLiteral("/okul/muzik/") + QString(100, QLatin1Char('y')) + QStringLiteral(".mp3");
        QTest::newRow("settings: over the reader's bound") << huge << 0 << "baytı aşıyor";
        QTest::newRow("timetable backup: six days") << QStringList(6, QStringLiteral("§").repeated(41)) << 1 << "yüklenemezdi";
        QStringList days(7, QStringLiteral("§").repeated(41));
        days[2] = QStringLiteral("08:30-09:10\n") + days[2];
        QTest::newRow("timetable backup: a line break in a cell") << days << 1 << "3. satır";
        QTest::newRow("music list: a line break in a path") << QStringList{QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b\nc.mp3")}
                                                           << 2 << "2. satır";
        QTest::newRow("wizard history: a carriage return") << QStringList{QStringLiteral("08:30\r40")} << 2 << "1. satır";
        QTest::newRow("music list: more lines than a list holds")
            << QStringList(MaxListFileLines + 1, QStringLiteral("/m/a.mp3")) << 2 << "50000 satırdan uzun";
        QTest::newRow("music list: a control character") << QStringList{QStringLiteral("/m/a") + QChar(1) + QStringLiteral(".mp3")}
                                                         << 2 << "bir metin dosyası değil";
    }
    void refusedTextReplacesNothing()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, reader);
        QFETCH(QString, why);
        const QString path = Fixture::WriteFile(ProgramDir + QStringLiteral("yazilan.txt"), "the good file\r\n");
        try {
            // Each file as its own writer writes it.
            if (reader == 0)
                ReplaceTextFile(path, lines, TextEncoding::Ansi, CheckSettingsFileText);
            else if (reader == 1)
                ReplaceListFile(path, lines, TextEncoding::Ansi,
                                [](const TextFileContent& c) { TimetableFromBackupLines(c.lines, TimetableTexts()); });
            else
                WriteMusicListFile(path, lines, TextEncoding::Ansi);
            QFAIL("the text was written");
        } catch (const FileError& e) {
            QVERIFY2(e.message().startsWith(QLatin1Char('"') + path + QStringLiteral("\" kaydedilemedi: ")), qPrintable(e.message()));
            QVERIFY2(e.message().contains(why), qPrintable(e.message()));
        }
        QCOMPARE(Fixture::ReadFile(path), QByteArray("the good file\r\n"));
        QCOMPARE(Leftovers(path), QStringList());
    }

    // The same guard in the settings save itself: a line break that came into a task cell
    // stops the save, with a message naming the file; the file stays as it was.
    void settingsSaveReadsBack()
    {
        SaveSettings();
        const QByteArray before = Fixture::ReadFile(SettingsPath());
        frm_ayarlar->ZGorevler->setCell(7, 2, QStringLiteral("teneffüs\r\nsonu"));
        try {
            SaveSettings();
            QFAIL("the save went through");
        } catch (const FileError& e) {
            QVERIFY2(e.message().contains(QStringLiteral("Ayarlar.vmq\" kaydedilemedi: 108. satır")), qPrintable(e.message()));
        }
        QCOMPARE(Fixture::ReadFile(SettingsPath()), before);
        frm_ayarlar->ZGorevler->setCell(7, 2, QString());
        SaveSettings();
    }

    // Texts that read back as they were go out as before, whatever their encoding.
    void goodTextIsWritten()
    {
        const QString path = ProgramDir + QStringLiteral("yeni.txt");
        const QStringList lines{QStringLiteral("Çalış §"), QString(), QStringLiteral("Ω")};
        ReplaceTextFile(path, lines, TextEncoding::Ansi);
        QCOMPARE(ReadTextFile(path).lines, lines);
        ReplaceTextFile(SettingsPath(), GoodSettingsLines(), TextEncoding::Ansi, CheckSettingsFileText);
        QCOMPARE(Fixture::ReadFile(SettingsPath()), GoodSettings());
    }
};

// ---- Only regular files -------------------------------------------------------------------

class TestOnlyRegularFiles : public QObject {
    Q_OBJECT

    struct Writer {
        QString name;
        std::function<QString()> path;   // where the file lands
        std::function<void()> write;
    };
    static QList<Writer> Writers()
    {
        return {
            {QStringLiteral("settings file"), [] { return SettingsPath(); }, [] { SaveSettings(); }},
            {QStringLiteral("settings backup"),
             [] { return SettingsBackupFileName(ProgramDir + QStringLiteral("Yedek/okul.yed"), frm_ana->Tarih->text()); },
             [] {
                 Fixture::Answers().file = ProgramDir + QStringLiteral("Yedek/okul.yed");
                 frm_ana->YedekAl1Click();
             }},
            {QStringLiteral("timetable backup"), [] { return ProgramDir + QStringLiteral("ZTablosu/hafta.Ztb"); },
             [] {
                 Fixture::Answers().file = ProgramDir + QStringLiteral("ZTablosu/hafta.Ztb");
                 frm_ztablo->BitBtn1Click();
             }},
            {QStringLiteral("music list"), [] { return ProgramDir + QStringLiteral("MuzikList/okul.Jov"); },
             [] {
                 Fixture::Answers().file = ProgramDir + QStringLiteral("MuzikList/okul.Jov");
                 frm_muzik_list->ListeyiKaydet1Click();
             }},
            {QStringLiteral("own music list"), [] { return ProgramDir + QStringLiteral("Liste.Jov"); },
             [] { frm_muzik_list->SaveOwnMusicList(); }},
            {QStringLiteral("wizard history"), [] { return Tfrm_zt_sihirbaz::HistoryFileName(); },
             [] { frm_zt_sihirbaz->btn_aktarClick(); }},
            {QStringLiteral("scrambled melody"), [] { return ProgramDir + QStringLiteral("Muzik/sifre.MLd"); },
             [] { EncodeMelodyFile(Fixture::WriteFile(ProgramDir + QStringLiteral("Muzik/sifre.wav"), "RIFF melody")); }},
            {QStringLiteral("autostart entry"), [] { return Autostart::EntryPath(); },
             [] { Autostart::Write(ProgramDir + QStringLiteral("Tarvenix")); }},
            {QStringLiteral("melody to scramble"), [] { return ProgramDir + QStringLiteral("Muzik/kaynak.wav"); },
             [] { EncodeMelodyFile(ProgramDir + QStringLiteral("Muzik/kaynak.wav")); }},
        };
    }

private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
        Fixture::StopTicks();
    }
    void init()
    {
        Fixture::DefaultProgramFolder();
        Fixture::Answers() = {};
    }

    void refusedAndLeftAsItIs_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<QString>("kind");
        const QList<Writer> writers = Writers();
        for (int w = 0; w < writers.size(); ++w)
            for (const char* kind : {"FIFO", "link to a device", "folder", "link to a folder"})
                QTest::addRow("%s, %s", qPrintable(writers[w].name), kind) << w << QString::fromLatin1(kind);
    }
    void refusedAndLeftAsItIs()
    {
        QFETCH(int, writer);
        QFETCH(QString, kind);
        const Writer w = Writers().at(writer);
        const QString path = w.path();
        QDir().mkpath(QFileInfo(path).absolutePath());
        Fixture::RemoveFileOrFolder(path);
        // Everything it could harm is the test's own: a device node of /dev/zero's numbers
        // made here, never a system one.
        const QString own = ProgramDir + QStringLiteral("own-zero");
        const QString ownFolder = ProgramDir + QStringLiteral("own-folder");
        if (kind == QLatin1String("FIFO")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        } else if (kind == QLatin1String("link to a device")) {
            if (::geteuid() != 0)
                QSKIP("a device node of the test's own needs root");
            QFile::remove(own);
            QCOMPARE(::mknod(QFile::encodeName(own).constData(), S_IFCHR | 0600, makedev(1, 5)), 0);
            QVERIFY(QFile::link(own, path));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QVERIFY(QDir().mkpath(ownFolder));
            QVERIFY(QFile::link(ownFolder, path));
        }
        const QString before = KindOf(path);
        QElapsedTimer elapsed;
        elapsed.start();
        {
            const FifoWatchdog watchdog(path);
            QVERIFY_THROWS_EXCEPTION(FileError, w.write());
        }
        QVERIFY2(elapsed.elapsed() < 4000, "the writer waited on the FIFO");
        QCOMPARE(KindOf(path), before);
        QCOMPARE(Leftovers(path), QStringList());
        if (kind == QLatin1String("link to a device")) {
            QCOMPARE(KindOf(own), QStringLiteral("device 1,5"));
            QCOMPARE(Leftovers(own), QStringList());
            QFile::remove(own);
        }
        Fixture::RemoveFileOrFolder(path);
        QDir(ownFolder).removeRecursively();
    }

    // A link to a regular file replaces the file it names, the temporary copy beside it, and
    // the link stays a link.
    void aLinkToAFileReplacesTheFile()
    {
        const QString target = Fixture::WriteFile(ProgramDir + QStringLiteral("elsewhere/real.Jov"), "old\r\n");
        const QString link = ProgramDir + QStringLiteral("MuzikList/link.Jov");
        QDir().mkpath(ProgramDir + QStringLiteral("MuzikList"));
        QVERIFY(QFile::link(target, link));
        WriteMusicListFile(link, {QStringLiteral("/m/a.mp3")}, TextEncoding::Ansi);
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(Fixture::ReadFile(target), QByteArray("/m/a.mp3\r\n"));
        QCOMPARE(ReplacedFilePath(link), target);
    }
};

// ---- List files whose read was refused; the list's bound ---------------------------------

class TestMusicListFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
        Fixture::StopTicks();
    }
    void init()
    {
        Fixture::DefaultProgramFolder();
        Fixture::Answers() = {};
        LastLoadedFile.clear();
        MusicPlaying = false;
        frm_muzik_list->ReplaceMusicList({});
        Dialogs::SetInputScript({});
    }
    void cleanup() { Dialogs::SetInputScript({}); }

    // The rename saves the list back into the last list file loaded, never into one whose
    // read was refused nor into a sound file chosen first.
    void renameNeverWritesOverARefusedList_data()
    {
        QTest::addColumn<QByteArray>("chosen");   // "big" or a file name
        QTest::newRow("list over the size bound") << QByteArray("big.Jov");
        QTest::newRow("a sound file chosen first") << QByteArray("parca.mp3");
    }
    void renameNeverWritesOverARefusedList()
    {
        QFETCH(QByteArray, chosen);
        const QString path = ProgramDir + QStringLiteral("MuzikList/") + QString::fromLatin1(chosen);
        QByteArray bytes;
        if (chosen.endsWith(".Jov")) {
            while (bytes.size() <= MaxTextFileBytes)
                bytes += "/okul/muzik/" + QByteArray(100, 'z') + ".mp3\r\n";
        } else {
            bytes = "RIFF a sound";
        }
        Fixture::WriteFile(path, bytes);
        const QString song = Fixture::WriteFile(ProgramDir + QStringLiteral("Muzik/eski.mp3"), "x");
        frm_muzik_list->AddMusicFile(song);
        Fixture::Answers().file = path;
        try {
            frm_muzik_list->ListeYkle1Click();
        } catch (const FileError&) {
            // the list file is refused
        }
        frm_muzik_list->ListBox1->setCurrentRow(0);
        Dialogs::SetInputScript([](const QString&, const QString&, const QString&) -> std::optional<QString> {
            return QStringLiteral("Yeni");
        });
        try {
            frm_muzik_list->Adndeitir1Click();
        } catch (const FileError& e) {
            QVERIFY2(e.message().contains(QStringLiteral("son okunuşunda yüklenemediği için")), qPrintable(e.message()));
        }
        QVERIFY(QFileInfo::exists(ProgramDir + QStringLiteral("Muzik/Yeni.mp3")));
        QCOMPARE(QFileInfo(path).size(), qint64(bytes.size()));
        QCOMPARE(Fixture::ReadFile(path), bytes);
    }

    // The program's own list refused at the window's creation (too large) is kept as it
    // is: the list starts empty, and its close does not write the empty list over it.
    void aRefusedOwnListIsKept()
    {
        QByteArray bytes;
        while (bytes.size() <= MaxTextFileBytes)
            bytes += "/okul/muzik/" + QByteArray(100, 'z') + ".mp3\r\n";
        const QString own = Fixture::WriteFile(ProgramDir + QStringLiteral("liste.jov"), bytes);
        Tfrm_muzik_list* saved = frm_muzik_list;
        auto* w = new Tfrm_muzik_list();
        frm_muzik_list = saved;
        QCOMPARE(w->ListBox2->Count(), 0);
        QVERIFY_THROWS_EXCEPTION(FileError, w->SaveOwnMusicList());
        delete w;
        QCOMPARE(QFileInfo(own).size(), qint64(bytes.size()));
        QCOMPARE(Fixture::ReadFile(own), bytes);
        // Mended: read again, it may be written again.
        Fixture::WriteFile(own, "/m/a.mp3\r\n");
        QCOMPARE(ReadMusicListFile(own), QStringList{QStringLiteral("/m/a.mp3")});
        frm_muzik_list->SaveOwnMusicList();
    }

    // The list stops at MaxMusicEntries with one warning; that many long paths still make a
    // settings file well inside its reader's bound.
    void theListStopsWhereTheSettingsFileWould()
    {
        const QString path = QStringLiteral("/okul/müzik/") + QString(240, QLatin1Char('x')) + QStringLiteral(".mp3");
        frm_muzik_list->ReplaceMusicList(QStringList(MaxMusicEntries - 2, path));
        Dialogs::ClearHistory();
        const QString list = Fixture::WriteFile(ProgramDir + QStringLiteral("MuzikList/bes.Jov"),
                                                QByteArray("/m/1.mp3\r\n/m/2.mp3\r\n/m/3.mp3\r\n/m/4.mp3\r\n/m/5.mp3\r\n"));
        Fixture::Answers().file = list;
        frm_muzik_list->ListeYkle1Click();
        frm_muzik_list->AddMusicFile(QStringLiteral("/m/6.mp3"));
        QCOMPARE(frm_muzik_list->ListBox2->Count(), MaxMusicEntries);
        QCOMPARE(frm_muzik_list->ListBox1->Count(), MaxMusicEntries);
        QCOMPARE(int(TrackStates.size()), MaxMusicEntries);
        QCOMPARE(frm_muzik_list->ListBox2->Item(MaxMusicEntries - 1), QStringLiteral("/m/2.mp3"));
        QCOMPARE(BoxesHolding(MusicListFullText()), 1);
        QCOMPARE(MusicListFullText(), QStringLiteral("Müzik listesi dolu: listede en fazla 10000 parça olabilir. Diğer "
                                                     "dosyalar listeye eklenmedi."));
        // A later command that finds the list full says so again.
        QTest::qWait(0);
        QCoreApplication::processEvents();
        frm_muzik_list->AddMusicFile(QStringLiteral("/m/7.mp3"));
        QCOMPARE(BoxesHolding(MusicListFullText()), 2);

        SaveSettings();
        const qint64 size = QFileInfo(SettingsPath()).size();
        QVERIFY2(size < MaxTextFileBytes / 2, qPrintable(QString::number(size)));
        LoadSettings();
        QCOMPARE(frm_muzik_list->ListBox2->Count(), MaxMusicEntries);
        frm_muzik_list->ReplaceMusicList({});
    }
};

REGISTER_TEST(TestRefusedSettingsHeld)
REGISTER_TEST(TestReadBackGuard)
REGISTER_TEST(TestOnlyRegularFiles)
REGISTER_TEST(TestMusicListFiles)
#include "test_file_guard.moc"
