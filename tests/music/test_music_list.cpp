// The music list window's list and its commands over real files in a temporary program
// folder: the load at creation, the list commands with their dialogs and texts, the rename,
// and the program's own copy written at the closes.
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "music/UMuzik_List.h"
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "platform/MediaPlayer.h"
#include "scheduler/AnaPencere.h"
#include "MusicListFixture.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {
// A file that cannot be opened gives a marker text instead of empty bytes, so that rename() can
// tell an untouched empty list file from a lost one.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Builds the expected bytes of a list file: every path, the last one too, ends in CR LF, and no
// paths give an empty file.
QByteArray Lines(const QStringList& lines)
{
    QByteArray out;
    for (const QString& l : lines)
        out += l.toUtf8() + "\r\n";
    return out;
}

// Answers the next file dialogs with these files (one answer a dialog, several files of one
// answer separated by line feeds) and records the dialogs' titles.
QStringList fileAnswers;
QStringList fileTitles;
// Replaces the queued answers and forgets the old titles, so fileTitles holds only the dialogs
// opened since the last call.
void AnswerFiles(const QStringList& answers)
{
    fileAnswers = answers;
    fileTitles.clear();
    Dialogs::SetFileScript([](const QString& title) {
        fileTitles << title;
        // Once the answers run out a dialog gets an empty string, which counts as cancelled;
        // AnswerFiles({}) therefore cancels every file dialog.
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    });
}

// The dialog script reads this at the moment a question comes up, so a test can change it after
// initTestCase has installed the script.
int yesNoAnswer = Dialogs::AnswerYes;
} // namespace

class TestMusicList : public QObject {
    Q_OBJECT
    Tfrm_muzik_list* m = nullptr;
    // The shared program folder, ending in a slash since names are appended directly. creation()
    // also uses it to put ProgramDir back.
    QString dir;

    // Makes a file that merely has to exist: its four bytes are no playable sound.
    QString Sound(const QString& name) { return Fixture::WriteFile(dir + QStringLiteral("Muzik/") + name, "RIFF"); }
    void SetList(const QStringList& paths) { SetMusicList(m, paths); }
    QStringList Rows() const { return m->ListBox1->Items(); }
    QStringList Paths() const { return m->ListBox2->Items(); }
    // Collects the marks from the global TrackStates, which runs parallel to the rows and paths:
    // index i in all three is the same entry.
    QList<bool> Played() const
    {
        QList<bool> out;
        for (const ParDur& s : TrackStates)
            out << s.Caldimi;
        return out;
    }

private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
        m = frm_muzik_list;
        dir = ProgramDir;
        // With the timers off, no tick can start music or change the shared state while a test is
        // running.
        for (Timer* t : {frm_ana->Timer1, frm_ana->Timer2, frm_ana->MListTimer, frm_ana->MuzikGecikmesi,
                         frm_ana->timer_deger_yukle})
            t->setEnabled(false);
        Dialogs::SetScript([](const Dialogs::Request& r) {
            return r.buttons == Dialogs::YesNo ? yesNoAnswer : int(Dialogs::AnswerOk);
        });
    }

    // Runs before every data row, not just every test function, because the windows and the
    // globals live on from one row to the next.
    void init()
    {
        Dialogs::ClearHistory();
        yesNoAnswer = Dialogs::AnswerYes;
        AnswerFiles({});
        Dialogs::SetInputScript({});
        // A successful rename rewrites the file remembered here, so a name left by an earlier load
        // must not remain.
        LastLoadedFile.clear();
        MusicPlaying = false;
        CurrentMusicIndex = -1;
        m->ListEncoding = TextEncoding::Ansi;
    }

    // Creation reads "liste.jov" whatever the case of its name, builds the full rows and
    // hands the first entry whose file exists to the player.
    void creation_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QStringList>("names");     // "-" = a missing file
        QTest::addColumn<int>("selected");
        QTest::newRow("second exists") << "liste.jov" << QStringList{"-yok.mp3", "var.mp3"} << 1;
        QTest::newRow("upper-case name") << "LISTE.JOV" << QStringList{"bir.mp3", "iki.mp3"} << 0;
        QTest::newRow("only entry missing") << "Liste.Jov" << QStringList{"-yok.mp3"} << -1;
        QTest::newRow("no file") << "" << QStringList{} << -1;
    }
    void creation()
    {
        QFETCH(QString, fileName);
        QFETCH(QStringList, names);
        QFETCH(int, selected);
        // Each row gets a fresh folder, so a list file from the row before cannot be found under
        // another spelling.
        const QString folder = Fixture::NewProgramDir();
        QStringList paths;
        // A leading "-" is cut off and the path is listed without making the file: "-yok.mp3"
        // becomes Muzik/yok.mp3, which does not exist.
        for (const QString& name : names)
            paths << (name.startsWith('-') ? folder + QStringLiteral("Muzik/") + name.mid(1)
                                           : Fixture::WriteFile(folder + QStringLiteral("Muzik/") + name, "x"));
        if (!fileName.isEmpty())
            Fixture::WriteFile(folder + fileName, Lines(paths));
        Tfrm_muzik_list* saved = frm_muzik_list;
        auto* w = new Tfrm_muzik_list();
        // The shared window and folder are put back before the first comparison, because a failing
        // QCOMPARE leaves the function at once and would otherwise pass the temporary ones on to
        // later tests.
        frm_muzik_list = saved;
        ProgramDir = dir;
        QCOMPARE(w->ListBox2->Items(), paths);
        QStringList rows;
        for (int i = 0; i < paths.size(); ++i)
            rows << MusicRowText(i + 1, paths[i]);
        QCOMPARE(w->ListBox1->Items(), rows);
        // TrackStates is global, so creating this second window has replaced the shared window's
        // marks too; tests that need a list set their own first.
        QCOMPARE(int(TrackStates.size()), paths.size());
        // The chosen entry is only selected and handed to the player. It does not become the
        // current entry, so the index stays at -1 even when a file was found.
        QCOMPARE(CurrentMusicIndex, -1);
        // All selected rows are gathered rather than just the expected one checked, so an
        // additional selection fails the test as well.
        QList<int> sel;
        for (int i = 0; i < w->ListBox1->Count(); ++i)
            if (w->ListBox1->item(i)->isSelected())
                sel << i;
        QCOMPARE(sel, selected < 0 ? QList<int>{} : QList<int>{selected});
        QCOMPARE(w->MLP1->FileName, selected < 0 ? QString() : paths[selected]);
        QCOMPARE(w->ForbiddenNameChars, ForbiddenNameCharacters());
        delete w;
    }

    void addAndAppendKeepTheirBlanks()
    {
        SetList({});
        // Adding a file drops the blanks around the path but keeps the one inside the name,
        // whereas appending a list keeps a line's leading blanks. The second row therefore has no
        // drive character before its colon.
        m->AddMusicFile(QStringLiteral("  /m/a b.mp3  "));
        const QString list = Fixture::WriteFile(dir + QStringLiteral("MuzikList/l.Jov"), "  /m/c.mp3\r\nc:\\d\\e.wav\r\n");
        m->AppendMusicListFile(list);
        QCOMPARE(Paths(), (QStringList{"/m/a b.mp3", "  /m/c.mp3", "c:\\d\\e.wav"}));
        QCOMPARE(Rows(), (QStringList{"1. /: A b.mp3", "2. : C.mp3", "3. C: E.wav"}));
        QCOMPARE(Played(), (QList<bool>{false, false, false}));
        // An empty list file appends nothing.
        m->AppendMusicListFile(Fixture::WriteFile(dir + QStringLiteral("MuzikList/bos.Jov"), ""));
        QCOMPARE(Paths().size(), 3);
    }

    void clearAll_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(Dialogs::AnswerYes);
        QTest::newRow("no") << int(Dialogs::AnswerNo);
    }
    void clearAll()
    {
        QFETCH(int, answer);
        SetList({"/a.mp3", "/b.mp3"});
        yesNoAnswer = answer;
        m->BitBtn3->click();
        QCOMPARE(Dialogs::History().size(), 1);
        const Dialogs::Request r = Dialogs::History().first();
        QCOMPARE(r.caption, QStringLiteral(" Dikkat..."));
        QCOMPARE(r.text, QStringLiteral("Listedeki tüm müzik dosyaları silmek istediğinizden emin misiniz?         "));
        QCOMPARE(r.icon, Dialogs::Warning);
        // Yes must empty the rows, the paths and the marks together, and No must leave both
        // entries in all three; a difference between them would break the shared index.
        const int left = answer == Dialogs::AnswerYes ? 0 : 2;
        QCOMPARE(Paths().size(), left);
        QCOMPARE(Rows().size(), left);
        QCOMPARE(int(TrackStates.size()), left);
    }

    // Entries 1 and 3 of 0..4 go; the rest are renumbered and keep their own marks.
    void deleteSelected()
    {
        SetList({"/m/s0.mp3", "/m/s1.mp3", "/m/s2.mp3", "/m/s3.mp3", "/m/s4.mp3"});
        // The marks sit on the first and last entries, so the last one has to move with its path:
        // s4 goes from index 4 to index 2 once s1 and s3 are gone.
        TrackStates[0].Caldimi = TrackStates[4].Caldimi = true;
        m->ListBox1->item(1)->setSelected(true);
        // Two separate rows are selected because removing index 1 shifts the other to index 2; a
        // deletion that ignored the shift would take s4 instead of s3.
        m->ListBox1->item(3)->setSelected(true);
        m->Seiliparalarisil1->trigger();
        QCOMPARE(Dialogs::History().last().text,
                 QStringLiteral("Listedeki seçili olan müzik dosyalarını silmek istediğinizden emin misiniz?         "));
        QCOMPARE(Paths(), (QStringList{"/m/s0.mp3", "/m/s2.mp3", "/m/s4.mp3"}));
        QCOMPARE(Rows(), (QStringList{"1. /: S0.mp3", "2. /: S2.mp3", "3. /: S4.mp3"}));
        QCOMPARE(Played(), (QList<bool>{true, false, true}));
    }

    // A list file and a sound file in one load: both appended after the list, every mark
    // cleared, rows "n. Name", the first file remembered.
    void load()
    {
        SetList({"/m/eski.mp3"});
        TrackStates[0].Caldimi = true;
        // Removed so that the load command has to make the folder again, which is checked after
        // the dialog.
        QDir(dir + QStringLiteral("MuzikList")).removeRecursively();
        const QString list = Fixture::WriteFile(dir + QStringLiteral("liste1.JOV"), "/m/BIR.mp3\r\n/m/iki.wav\r\n");
        // Only a path, with no file written here: the load is expected to list it all the same,
        // like the two /m entries in the list file.
        const QString single = dir + QStringLiteral("Muzik/tek.MP3");
        AnswerFiles({list + QLatin1Char('\n') + single});
        m->ListeYkle1->trigger();
        QCOMPARE(fileTitles, QStringList{"Müzik Listesi Yükle"});
        QCOMPARE(m->OpenDialog1->Filter, QStringLiteral("Müzik Listesi (*.jov)|*.jov;*.mp3;*.mid;*.wav;*.rmi;*.avi;*.mld"));
        QCOMPARE(m->OpenDialog1->InitialDir, dir + QStringLiteral("MuzikList"));
        QVERIFY(QFileInfo(dir + QStringLiteral("MuzikList")).isDir());
        QCOMPARE(m->OpenDialog1->DefaultExt, QStringLiteral("Jov"));
        // With several files in one answer the first is remembered, here the list and not the
        // sound file after it.
        QCOMPARE(LastLoadedFile, list);
        QCOMPARE(Paths(), (QStringList{"/m/eski.mp3", "/m/BIR.mp3", "/m/iki.wav", single}));
        QCOMPARE(Rows(), (QStringList{"1. Eski.mp3", "2. Bır.mp3", "3. İki.wav", "4. Tek.mp3"}));
        QCOMPARE(Played(), (QList<bool>{false, false, false, false}));

        // Cancelled: nothing changes.
        AnswerFiles({});
        m->ListeYkle1->trigger();
        QCOMPARE(Paths().size(), 4);
    }

    void addFiles()
    {
        SetList({"/m/a.mp3"});
        AnswerFiles({QStringLiteral("/x/Bir.MP3\n/x/iki.wav")});
        m->BitBtn2->click();
        QCOMPARE(fileTitles, QStringList{"Muzik dosyası ekle"});
        QCOMPARE(m->OpenDialog1->Filter,
                 QStringLiteral("Yaygın Müzik Dosyaları|*.mp3;*.mp4;*.mid;*.MLD;*.wma;*.wav|Tüm Dosyalar|*.*"));
        QCOMPARE(m->OpenDialog1->InitialDir, dir + QStringLiteral("Muzik"));   // "muzik", found by any case
        QCOMPARE(m->OpenDialog1->DefaultExt, QStringLiteral("mp3"));
        QVERIFY(m->OpenDialog1->MultiSelect);
        QCOMPARE(Paths(), (QStringList{"/m/a.mp3", "/x/Bir.MP3", "/x/iki.wav"}));
        // Unlike a load, adding leaves the existing row in its full form and shows new names
        // exactly as they are spelled, with no change of case.
        QCOMPARE(Rows(), (QStringList{"1. /: A.mp3", "2. Bir.MP3", "3. iki.wav"}));
        QCOMPARE(int(TrackStates.size()), 3);
    }

    // Saving replaces an existing file without a question; the filter changes when the
    // folder had to be made; the list round trips through save and load byte for byte.
    void saveAndLoadRoundTrip()
    {
        // The literal is broken after \xfe because the following "a" is a hexadecimal digit and
        // would be read as part of the escape.
        const QByteArray bytes("C:\\M\xfc" "zik\\\xfe" "ark\xfd.mp3\r\n/home/okul/m\xfczik/yaz.wav\r\n");
        const QString original = Fixture::WriteFile(dir + QStringLiteral("orijinal.Jov"), bytes);
        SetList({});
        AnswerFiles({original});
        m->ListeYkle1->trigger();
        QCOMPARE(Rows(), (QStringList{"1. Şarkı.mp3", "2. Yaz.wav"}));

        // The load may have made the folder, so it is removed again to have the save command find
        // none.
        QDir(dir + QStringLiteral("MuzikList")).removeRecursively();
        const QString target = dir + QStringLiteral("MuzikList/kayit");
        AnswerFiles({target});
        m->ListeyiKaydet1->trigger();
        QCOMPARE(fileTitles, QStringList{"Müzik Listesi Kaydet"});
        QCOMPARE(m->SaveDialog1->Filter, QStringLiteral("Müzik Listesi (*.jov)|*.Jov"));
        QCOMPARE(m->SaveDialog1->InitialDir, dir + QStringLiteral("MuzikList"));
        QCOMPARE(ReadAll(target + QStringLiteral(".Jov")), bytes);   // the default extension

        // Different old content shows that the second save replaces the file completely. This time
        // the answer already carries the extension, which must not be added twice.
        Fixture::WriteFile(target + QStringLiteral(".Jov"), "eski icerik\r\n");
        AnswerFiles({target + QStringLiteral(".Jov")});
        m->ListeyiKaydet1->trigger();
        QCOMPARE(ReadAll(target + QStringLiteral(".Jov")), bytes);
        QVERIFY(Dialogs::History().isEmpty());
    }

    void rename_data()
    {
        QTest::addColumn<QString>("answer");       // "-" cancels
        QTest::addColumn<bool>("playing");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("renamed");
        QTest::newRow("renamed") << "Yeni Ad" << false << "" << true;
        QTest::newRow("cancelled") << "-" << false << "" << false;
        QTest::newRow("forbidden character")
            << "a/b" << false << "Bir dosya adında  / \\ \" ? * < > | : karakterleri bulunamaz." << false;
        QTest::newRow("colon") << "a:b" << false << "Bir dosya adında  / \\ \" ? * < > | : karakterleri bulunamaz."
                               << false;
        QTest::newRow("playing entry") << "Yeni Ad" << true << "Çalmakta olan bir parçanın ismini değiştiremezsiniz."
                                       << false;
        QTest::newRow("existing target") << "Diger" << false << "" << false;
    }
    void rename()
    {
        QFETCH(QString, answer);
        QFETCH(bool, playing);
        QFETCH(QString, message);
        QFETCH(bool, renamed);
        const QString old = Sound(QStringLiteral("eski ad.mp3"));
        const QString other = Sound(QStringLiteral("Diger.mp3"));
        // Sound() gives both files the same bytes, so this one gets its own content; otherwise a
        // rename that overwrote it would go unnoticed in the "existing target" row.
        Fixture::WriteFile(other, "other");
        SetList({QStringLiteral("/m/ilk.mp3"), old});
        // The remembered list starts out empty: a successful rename must fill it with the whole
        // current list, and a refused one must leave it empty.
        const QString list = Fixture::WriteFile(dir + QStringLiteral("MuzikList/son.Jov"), "");
        LastLoadedFile = list;
        m->ListBox1->setCurrentRow(1);
        // The entry is the current one in every row and only MusicPlaying differs, so being
        // current alone must not block the rename.
        CurrentMusicIndex = 1;
        MusicPlaying = playing;
        QString offered;
        // The script refers to locals of this function; init() replaces it before the next row
        // runs.
        Dialogs::SetInputScript([&](const QString& caption, const QString& prompt, const QString& value) -> std::optional<QString> {
            offered = caption + QLatin1Char('|') + prompt + QLatin1Char('|') + value;
            if (answer == QLatin1String("-"))
                return std::nullopt;
            return answer;
        });
        // The counter keeps running across tests, so only the difference counts.
        const int beeps = Beep::Count();
        m->Adndeitir1->trigger();
        // The offered name comes without its extension and with a capital first letter, although
        // the file is called "eski ad.mp3".
        QCOMPARE(offered, QStringLiteral("İsim Değiştir...|Yeni adı giriniz....|Eski ad"));
        if (message.isEmpty()) {
            QVERIFY(Dialogs::History().isEmpty());
        } else {
            QCOMPARE(Dialogs::History().size(), 1);
            QCOMPARE(Dialogs::History().first().text, message);
            QCOMPARE(Dialogs::History().first().caption, QStringLiteral("Uyarı"));
            QCOMPARE(Beep::Count(), beeps + 1);
        }
        // The answer has no extension; the renamed file is expected to keep the old one, so "Yeni
        // Ad" gives "Yeni Ad.mp3".
        const QString target = dir + QStringLiteral("Muzik/") + answer + QStringLiteral(".mp3");
        if (renamed) {
            QVERIFY(!QFileInfo::exists(old));
            QVERIFY(QFileInfo::exists(target));
            QCOMPARE(Paths()[1], target);
            // After a rename the row holds just the number and the new name, without the drive
            // part and extension that MusicRowText gives.
            QCOMPARE(Rows()[1], QStringLiteral("2. Yeni Ad"));
            QCOMPARE(ReadAll(list), Lines({QStringLiteral("/m/ilk.mp3"), target}));
            // The files are removed so that the next row starts without a leftover target.
            QFile::remove(target);
        } else {
            QVERIFY(QFileInfo::exists(old));
            QCOMPARE(Paths()[1], old);
            QCOMPARE(Rows()[1], MusicRowText(2, old));
            QCOMPARE(ReadAll(other), QByteArray("other"));
            QCOMPARE(ReadAll(list), QByteArray());
        }
        QFile::remove(old);
        QFile::remove(other);
    }

    // Closing during a lesson with the bell system on stops the break-music tick; closing in
    // a break leaves it running. Either way the window's mark and TB3 go off.
    void closeStopsTheTickInALesson_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("tickRuns");
        QTest::newRow("lesson") << "08:10:00" << false;
        QTest::newRow("break") << "08:45:00" << true;
    }
    void closeStopsTheTickInALesson()
    {
        QFETCH(QString, time);
        QFETCH(bool, tickRuns);
        Fixture::SetTodayRows({QStringLiteral("08:00-08:40"), QStringLiteral("08:50-09:30")});
        Fixture::SetTimeOfDay(time);
        StripLessonNo = 1;
        // The mark and the button are set by hand, so that the close has something to clear.
        MusicListWindowOpen = true;
        frm_ana->TB3->setDown(true);
        frm_ana->Timer1->setEnabled(true);
        frm_ana->MListTimer->setEnabled(true);
        m->show();
        m->close();
        // Timer1 stands for the bell system and has to be on only during the close; it goes off
        // before the comparisons, which may end the function early.
        frm_ana->Timer1->setEnabled(false);
        QCOMPARE(frm_ana->MListTimer->Enabled(), tickRuns);
        frm_ana->MListTimer->setEnabled(false);
        QVERIFY(!MusicListWindowOpen);
        QVERIFY(!frm_ana->TB3->Down());
        QVERIFY(QFileInfo::exists(ProgramFile(QStringLiteral("Liste.Jov"))));
    }

    // Both closes write the program's own copy; "liste.jov" and "Liste.Jov" are one file.
    void ownCopyAtTheCloses()
    {
        SetList({QStringLiteral("/m/bir.mp3"), QStringLiteral("C:\\m\\iki.wav")});
        QFile::remove(dir + QStringLiteral("Liste.Jov"));
        // Only the lower-case spelling is present, so the close must find and overwrite it rather
        // than make a second file beside it.
        Fixture::WriteFile(dir + QStringLiteral("liste.jov"), "eski\r\n");
        m->FormClose();
        const QByteArray expected("/m/bir.mp3\r\nC:\\m\\iki.wav\r\n");
        QCOMPARE(ReadAll(dir + QStringLiteral("liste.jov")), expected);
        QVERIFY(!QFileInfo::exists(dir + QStringLiteral("Liste.Jov")));
        QVERIFY(QFileInfo::exists(dir + QStringLiteral("Ayarlar.vmq")));

        // With neither spelling left, the main window's close has to create the file, and does so
        // as "Liste.Jov".
        QFile::remove(dir + QStringLiteral("liste.jov"));
        SetList({QStringLiteral("/m/uc.mp3")});
        frm_ana->FormClose();
        QCOMPARE(ReadAll(dir + QStringLiteral("Liste.Jov")), QByteArray("/m/uc.mp3\r\n"));
    }
};

REGISTER_TEST(TestMusicList)
#include "test_music_list.moc"
