// The melody library on real files in the program folder's "Muzik": the tree's texts,
// icons and order, adding, dropping, unmarking, scrambling, deleting and selecting.
#include "foundation/ProgramState.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/MediaPlayer.h"
#include "settings/UGenelAyarlar.h"
#include "sound/BellPlayer.h"
#include "sound/MelodyFile.h"
#include "sound/MelodyLibrary.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"
#include "support/TickGaps.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <sys/stat.h>

namespace {
using Fixture::Scripted;

// Looks the window up at each call, so the helpers below work once initTestCase has made it.
Tfrm_melodiler* W() { return frm_melodiler; }
// Ends in a slash, so a file name can be appended directly. It asks the folder list for its
// directory, so the tests write where the window looks.
QString Library() { return W()->MelodiListesi->Directory() + QLatin1Char('/'); }

// The files on disk, not what the window shows. The order is by character code with capitals
// first, so "Zil.wav" comes before "inci.wav" and "@" before the letters; hidden files and folders
// are left out.
QStringList LibraryFiles()
{
    return QDir(Library()).entryList(QDir::Files, QDir::Name);
}

// The tree's nodes from top to bottom as "text|icon|file name".
QStringList Nodes()
{
    // A row reads for example "Okul Zılı.Mp3|3|OKUL ZILI.MP3". Icon and path are taken from the
    // node itself, so a comparison also shows whether a node carries the right file.
    QStringList nodes;
    QTreeWidget* tree = W()->TreeView1;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* node = tree->topLevelItem(i);
        nodes << QStringLiteral("%1|%2|%3")
                     .arg(node->text(0))
                     .arg(Tfrm_melodiler::NodeIcon(node))
                     .arg(QFileInfo(Tfrm_melodiler::NodePath(node)).fileName());
    }
    return nodes;
}

// The library's copies and scrambling, which run beside the window thread, are done and
// shown.
bool LibraryDone()
{
    // The wait keeps handling events, so the work's result can reach the window. After ten seconds
    // it gives up and returns false, hence the QVERIFY around the calls.
    return QTest::qWaitFor([] { return !W()->LibraryBusy(); }, 10000);
}

// What TB5 does before it shows the window.
void Reload()
{
    // The folder list is read again before the tree is rebuilt, so that both describe the same
    // state of the folder.
    W()->MelodiListesi->Update();
    W()->LoadMelodyTree(QString());
}

// Searches by the name on disk, because the node's text has other capitals. Returns null when no
// node has the file, which the delete test uses to see that a node is gone.
QTreeWidgetItem* NodeOf(const QString& fileName)
{
    QTreeWidget* tree = W()->TreeView1;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (QFileInfo(Tfrm_melodiler::NodePath(tree->topLevelItem(i))).fileName() == fileName)
            return tree->topLevelItem(i);
    return nullptr;
}

// A user's click on a file's node.
void ClickNode(const QString& fileName)
{
    // A failed check returns from this helper alone: the test is marked as failed, but its caller
    // goes on.
    QTreeWidgetItem* node = NodeOf(fileName);
    QVERIFY2(node, qPrintable(fileName));
    // visualItemRect counts from the viewport's corner, so the click goes to the viewport and not
    // to the tree widget.
    QTest::mouseClick(W()->TreeView1->viewport(), Qt::LeftButton, {},
                      W()->TreeView1->visualItemRect(node).center());
}

// A drag of local files that enters the target and is dropped there.
void Drop(QWidget* target, const QList<QUrl>& urls)
{
    // The data may live on the stack, since sendEvent returns after the event has been handled.
    // The enter event comes first, as in a real drag, to give the target its chance to accept.
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}
} // namespace

// The cases share one shown window and one library folder, which init empties before each of them.
// Most write files, call Reload and then act on the window as a user would. Adding, dropping and
// scrambling finish beside the window thread, so LibraryDone must come between such an action and
// the checks on its result.
class TestMelodyLibrary : public QObject {
    Q_OBJECT
    QTemporaryDir outside;   // where the user's own files lie

    // Writes a file outside the library and returns its path. init does not empty this folder, so
    // a second call with the same name replaces the content and the file stays until the test
    // object goes.
    QString Outside(const QString& name, const QByteArray& bytes)
    {
        return Fixture::WriteFile(outside.path() + QLatin1Char('/') + name, bytes);
    }

private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
        QVERIFY(outside.isValid());
        // Shown, so that the tree has its size and takes the mouse.
        W()->show();
        QVERIFY(QTest::qWaitForWindowExposed(W()));
    }

    // Gives each case an empty library, an empty tree, default answers and a closed player.
    void init()
    {
        // Waits first: a copy still running from the case before could put its file into the
        // folder after it was emptied.
        QVERIFY(LibraryDone());
        for (const QString& name : QDir(Library()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(Library() + name);
        // Some cases make folders with melody names, and these would show up as nodes in the next
        // case.
        for (const QString& name : QDir(Library()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QDir(Library() + name).removeRecursively();
        Reload();
        Fixture::Answers() = {};
        Dialogs::ClearHistory();
        W()->MP1->Close();
        W()->Panel1->clear();
    }

    // Each word and the extension get a capital, the rest small letters, by Turkish rules: "I"
    // becomes "ı" and "İ" becomes "i". A leading "@" counts as the first character, so the letter
    // after it stays small. Outer blanks go, the one before the dot stays.
    void displayForm_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::newRow("Turkish dotless i") << "OKUL ZILI.MP3" << "Okul Zılı.Mp3";
        QTest::newRow("marked") << "@zil.mp3" << "@zil.Mp3";
        QTest::newRow("Turkish letters") << "İSTİKLAL MARŞI.wav" << "İstiklal Marşı.Wav";
        QTest::newRow("blanks") << " giriş zili .mid" << "Giriş Zili .Mid";
    }
    void displayForm()
    {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QCOMPARE(MelodyDisplayName(file), text);
    }

    // The icon follows the extension in the node's text. With markRule a leading "@" comes first
    // and gives 16; without it a marked file gets the icon of its extension, 1 for a wav.
    void icons_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("markRule");
        QTest::addColumn<int>("icon");
        QTest::newRow("wav") << "Zil.Wav" << true << 1;
        QTest::newRow("scrambled") << "Marş.Mld" << true << 2;
        QTest::newRow("mp3") << "Okul Zılı.Mp3" << true << 3;
        QTest::newRow("RMI only in capitals") << "a.RMI" << true << 5;
        // The Turkish capital of "i" is "İ", so "Rmi" turns into "RMİ", which is not "RMI", and
        // falls to 7, the icon of unknown extensions. "Mid" and "MID" both give 6.
        QTest::newRow("Rmi: dotted capital") << "a.Rmi" << true << 7;
        QTest::newRow("Mid: dotted capital") << "a.Mid" << true << 6;
        QTest::newRow("MID") << "a.MID" << true << 6;
        QTest::newRow("other") << "a.Ogg" << true << 7;
        QTest::newRow("no extension") << "Zil" << true << 7;
        QTest::newRow("marked") << "@zil.Wav" << true << 16;
        QTest::newRow("marked, refresh") << "@zil.Wav" << false << 1;
    }
    void icons()
    {
        QFETCH(QString, text);
        QFETCH(bool, markRule);
        QFETCH(int, icon);
        QCOMPARE(MelodyIconIndex(text, markRule), icon);
    }

    // "ç" follows "c" and "ı" precedes "i", whatever the case of the letters. By character code
    // "Zil" would come before "dan", and "çan" and "ılık" would come last.
    void treeOrderIsTurkishAndIgnoresCase()
    {
        for (const char* name : {"Zil.wav", "çan.wav", "inci.wav", "ılık.wav", "Can.wav", "dan.wav", "@yeni.mp3"})
            Fixture::WriteFile(Library() + QString::fromUtf8(name), "x");
        Reload();
        QCOMPARE(Nodes(), (QStringList{"@yeni.Mp3|16|@yeni.mp3", "Can.Wav|1|Can.wav", "Çan.Wav|1|çan.wav",
                                       "Dan.Wav|1|dan.wav", "Ilık.Wav|1|ılık.wav", "İnci.Wav|1|inci.wav",
                                       "Zil.Wav|1|Zil.wav"}));
        QVERIFY(W()->BitBtn2->isVisibleTo(W()));
    }

    // Files added through the dialog are copied under a name with "@" in front. A marked copy that
    // is already there is kept, even when the source has changed since.
    void addCopiesWithTheMarkAndKeepsAnExistingFile()
    {
        // The scripted dialog answer holds two paths parted by a line break, as if the user had
        // picked two files at once.
        Fixture::Answers().file = Outside(QStringLiteral("zil.mp3"), "first") + QLatin1Char('\n')
                                  + Outside(QStringLiteral("OKUL ZILI.MP3"), "second");
        W()->BitBtn1->click();
        QVERIFY(LibraryDone());
        QCOMPARE(LibraryFiles(), (QStringList{"@OKUL ZILI.MP3", "@zil.mp3"}));
        QCOMPARE(Nodes(), (QStringList{"@okul Zılı.Mp3|16|@OKUL ZILI.MP3", "@zil.Mp3|16|@zil.mp3"}));
        QVERIFY(W()->BitBtn2->isVisibleTo(W()));

        // Same name, other content. The library must keep "first", and the tree must not gain a
        // third node.
        Fixture::Answers().file = Outside(QStringLiteral("zil.mp3"), "changed");
        W()->BitBtn1->click();
        QVERIFY(LibraryDone());
        QCOMPARE(Fixture::ReadFile(Library() + QStringLiteral("@zil.mp3")), QByteArray("first"));
        QCOMPARE(W()->TreeView1->topLevelItemCount(), 2);

        // Cancelled: the tree is rebuilt from what the folder holds.
        Fixture::Answers().file.clear();
        W()->BitBtn1->click();
        QVERIFY(LibraryDone());
        QCOMPARE(W()->TreeView1->topLevelItemCount(), 2);
    }

    // Of the four addresses dropped, one is a local file that exists. The folder, the missing file
    // and the web address must be passed over without stopping the copy of the first.
    void filesDroppedOnTheTreeJoinTheLibrary()
    {
        const QString wav = Outside(QStringLiteral("Çıkış.wav"), "wave");
        // The folder has a melody's extension, so its name alone would not keep it out.
        QDir().mkpath(outside.path() + QStringLiteral("/klasor.mp3"));
        const QList<QUrl> urls{QUrl::fromLocalFile(wav), QUrl::fromLocalFile(outside.path() + QStringLiteral("/klasor.mp3")),
                               QUrl::fromLocalFile(outside.path() + QStringLiteral("/yok.mp3")),
                               QUrl(QStringLiteral("https://example.org/zil.mp3"))};
        // A drop elsewhere in the window is not the library's.
        Drop(W()->Panel1, urls);
        QVERIFY(LibraryFiles().isEmpty());
        Drop(W()->TreeView1->viewport(), urls);
        QVERIFY(LibraryDone());
        QCOMPARE(LibraryFiles(), QStringList{"@Çıkış.wav"});
        QCOMPARE(Nodes(), QStringList{"@çıkış.Wav|16|@Çıkış.wav"});
        QCOMPARE(Fixture::ReadFile(Library() + QStringLiteral("@Çıkış.wav")), QByteArray("wave"));
    }

    // The student box and a task row name the marked file in other letters; both follow the
    // rename, and an existing unmarked file is replaced.
    void unmarkRenamesAndRewritesTheReferences()
    {
        // The differing contents tell afterwards which of the two files survived under the name
        // zil.mp3.
        Fixture::WriteFile(Library() + QStringLiteral("@zil.mp3"), "new");
        Fixture::WriteFile(Library() + QStringLiteral("zil.mp3"), "old");
        Fixture::WriteFile(Library() + QStringLiteral("@marş.wav"), "m");
        Fixture::WriteFile(Library() + QStringLiteral("okul.wav"), "o");
        Reload();
        // References are matched without regard to case. After the rename they take the name on
        // disk, "zil.mp3", and not the spelling they had, "Zil.MP3".
        const QString inOtherCase = W()->MelodiListesi->Directory() + QStringLiteral("/@Zil.MP3");
        W()->txt_ogr_zili->setText(inOtherCase);
        // Names a file without a mark, so the rewriting must leave it as it is.
        W()->txt_cikis_zili->setText(Library() + QStringLiteral("okul.wav"));
        StringGrid* grid = frm_ayarlar->ZGorevler;
        // The grid takes column before row and TaskTable row before column: Cell(4, 7) and
        // TaskTable[7][4] are the same field, held in two places, and both must follow the rename.
        grid->setCell(4, 7, inOtherCase);
        TaskTable[7][4] = inOtherCase;
        grid->setCell(4, 8, Library() + QStringLiteral("@marş.wav"));

        // A No must change nothing: the question appears and the four files are still there.
        Fixture::Answers().yesNo = Dialogs::AnswerNo;
        W()->BitBtn2->click();
        QCOMPARE(Fixture::BoxesShown(),
                 QStringList{Fixture::BoxOf(" Uyarı...", "Yeni eklenen melodilerin uyarılarını kaldırıp, normal simgesi "
                                                         "ile görüntülenmesini istediğinizden emin misiniz?",
                                            Dialogs::YesNo, Dialogs::Warning)});
        QCOMPARE(LibraryFiles().size(), 4);

        Fixture::Answers().yesNo = Dialogs::AnswerYes;
        W()->BitBtn2->click();
        // Four files become three, because the renamed "@zil.mp3" takes the place of the old
        // "zil.mp3".
        QCOMPARE(LibraryFiles(), (QStringList{"marş.wav", "okul.wav", "zil.mp3"}));
        QCOMPARE(Fixture::ReadFile(Library() + QStringLiteral("zil.mp3")), QByteArray("new"));
        QCOMPARE(W()->txt_ogr_zili->text(), Library() + QStringLiteral("zil.mp3"));
        QCOMPARE(W()->txt_cikis_zili->text(), Library() + QStringLiteral("okul.wav"));
        QCOMPARE(grid->Cell(4, 7), Library() + QStringLiteral("zil.mp3"));
        QCOMPARE(TaskTable[7][4], Library() + QStringLiteral("zil.mp3"));
        QCOMPARE(grid->Cell(4, 8), Library() + QStringLiteral("marş.wav"));
        QCOMPARE(Nodes(), (QStringList{"Marş.Wav|1|marş.wav", "Okul.Wav|1|okul.wav", "Zil.Mp3|3|zil.mp3"}));
        // init does not touch the settings window, so the task rows are emptied here for the cases
        // that follow.
        grid->setCell(4, 7, QString());
        grid->setCell(4, 8, QString());
        TaskTable[7][4].clear();
    }

    // A rename that cannot be done leaves the file, its mark and the box as they were.
    void unmarkThatFailsLosesNothing()
    {
        Fixture::WriteFile(Library() + QStringLiteral("@zil.mp3"), "new");
        // The inner folder keeps "zil.mp3" from being empty, so it can neither be replaced by a
        // file nor removed as an empty folder.
        QDir().mkpath(Library() + QStringLiteral("zil.mp3/dolu"));   // a folder stands in the way
        Reload();
        W()->txt_ogr_zili->setText(Library() + QStringLiteral("@zil.mp3"));
        W()->BitBtn2->click();
        QCOMPARE(Fixture::ReadFile(Library() + QStringLiteral("@zil.mp3")), QByteArray("new"));
        QCOMPARE(W()->txt_ogr_zili->text(), Library() + QStringLiteral("@zil.mp3"));
        QCOMPARE(Nodes(), (QStringList{"@zil.Mp3|16|@zil.mp3", "Zil.Mp3|3|zil.mp3"}));   // the folder is listed
    }

    // A click on a node must reach the panel, the folder list, the player and the listen button
    // together. Shareable differs by type: off for the wav, on for the mp3.
    void selectingLoadsTheNodesFile()
    {
        Fixture::WriteFile(Library() + QStringLiteral("a.wav"), "a");
        Fixture::WriteFile(Library() + QStringLiteral("b.mp3"), "b");
        Reload();
        // Switched off first, so that the check after the click shows that selecting a melody
        // enables it.
        W()->sb_dinle->setEnabled(false);
        ClickNode(QStringLiteral("a.wav"));
        QCOMPARE(W()->Panel1->text(), QStringLiteral("  ") + Library() + QStringLiteral("a.wav"));
        QCOMPARE(W()->MelodiListesi->FileName(), Library() + QStringLiteral("a.wav"));
        QCOMPARE(Scripted(W()->MP1)->openedPath, Library() + QStringLiteral("a.wav"));
        QVERIFY(!W()->MP1->Shareable);
        QVERIFY(W()->sb_dinle->isEnabled());
        ClickNode(QStringLiteral("b.mp3"));
        QVERIFY(W()->MP1->Shareable);

        // Below the last node: nothing selected, the last file is the current melody, and
        // "Seçili Melodiyi Sil" deletes nothing.
        const QRect last = W()->TreeView1->visualItemRect(W()->TreeView1->topLevelItem(1));
        // Twenty pixels under the second and last node, where the tree is empty.
        QTest::mouseClick(W()->TreeView1->viewport(), Qt::LeftButton, {}, QPoint(5, last.bottom() + 20));
        QVERIFY(W()->TreeView1->selectedItems().isEmpty());
        QCOMPARE(W()->MelodiListesi->FileName(), Library() + QStringLiteral("b.mp3"));
        QCOMPARE(Scripted(W()->MP1)->openedPath, Library() + QStringLiteral("b.mp3"));
        W()->SeiliMelodiyiSil1->trigger();
        QCOMPARE(LibraryFiles().size(), 2);
        QVERIFY(Dialogs::History().isEmpty());
    }

    // Moved by the keyboard, the selection takes the folder list's file along.
    void keyboardSelectionNamesTheFolderListsFile()
    {
        for (const char* name : {"çan.wav", "Zil.wav"})
            Fixture::WriteFile(Library() + QString::fromUtf8(name), "x");
        Reload();
        ClickNode(QStringLiteral("çan.wav"));
        QTest::keyClick(W()->TreeView1, Qt::Key_Down);
        QCOMPARE(Tfrm_melodiler::NodePath(W()->TreeView1->selectedItems().value(0)), Library() + QStringLiteral("Zil.wav"));
        QCOMPARE(W()->MelodiListesi->FileName(), Library() + QStringLiteral("Zil.wav"));
    }

    // The commands take the highlighted node's file and no other: no file is chosen at the
    // window's creation nor kept after the tree is rebuilt, and with nothing highlighted
    // (a click below the nodes) the select button and "Melodi Şifrele" ask for a melody.
    void commandsActOnTheHighlightedNodeOnly()
    {
        for (const char* name : {"a.wav", "b.wav"})
            Fixture::WriteFile(Library() + QString::fromLatin1(name), "RIFF");
        // The folder already holds two files here, so a list that chose its first entry by itself
        // would be noticed.
        W()->FormCreate();
        QCOMPARE(W()->MelodiListesi->ItemIndex(), -1);
        Reload();
        // Ticked so that the select button is enabled; a mouse click on a disabled button does
        // nothing.
        W()->chk_ogr_zili_cal->setChecked(true);
        const QString warning = Fixture::BoxOf(
            " Uyarı...", "<----- Lütfen, yandaki melodi listesinden bir melodi seçiniz.                  ", Dialogs::Ok,
            Dialogs::Warning);
        // The text may come from an earlier case, so it is compared with what it was and not with
        // a fixed value.
        const QString before = W()->txt_ogr_zili->text();
        QTest::mouseClick(W()->btn_ogr_zili_sec, Qt::LeftButton);
        QCOMPARE(Fixture::BoxesShown(), QStringList{warning});
        QCOMPARE(W()->txt_ogr_zili->text(), before);

        ClickNode(QStringLiteral("a.wav"));
        Reload();   // as the main window's button does before it shows the window
        QVERIFY(W()->MelodiListesi->FileName().isEmpty());
        Dialogs::ClearHistory();
        QTest::mouseClick(W()->btn_ogr_zili_sec, Qt::LeftButton);
        QCOMPARE(Fixture::BoxesShown(), QStringList{warning});

        const QRect last = W()->TreeView1->visualItemRect(W()->TreeView1->topLevelItem(1));
        // This click makes the last file the folder list's current one, as
        // selectingLoadsTheNodesFile shows. The command must still ask for a melody, because it
        // goes by the highlighted node.
        QTest::mouseClick(W()->TreeView1->viewport(), Qt::LeftButton, {}, QPoint(5, last.bottom() + 20));
        Dialogs::ClearHistory();
        W()->Melodiifrele1->trigger();
        QCOMPARE(Fixture::BoxesShown(),
                 QStringList{Fixture::BoxOf("Uyarı...", "Melodi şifrelemek için lütfen bir melodi seçiniz...",
                                            Dialogs::Ok, Dialogs::Warning)});
        QCOMPARE(LibraryFiles(), (QStringList{"a.wav", "b.wav"}));

        ClickNode(QStringLiteral("a.wav"));
        // Goes to whichever widget has the focus, as a real key press would, so it also shows that
        // the click left the focus in the tree.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);   // b.wav highlighted
        Dialogs::ClearHistory();
        QTest::mouseClick(W()->btn_ogr_zili_sec, Qt::LeftButton);
        QCOMPARE(W()->txt_ogr_zili->text(), Library() + QStringLiteral("b.wav"));
    }

    // The folder list shows the folders that match the mask, but no pipe.
    void folderListHoldsFilesAndFoldersOnly()
    {
        Fixture::WriteFile(Library() + QStringLiteral("zil.wav"), "RIFF");
        QVERIFY(QDir().mkpath(Library() + QStringLiteral("Eski.mp3")));
        // Made with the system call, which returns 0 on success; encodeName turns the path into
        // the bytes that the file system uses.
        QCOMPARE(mkfifo(QFile::encodeName(Library() + QStringLiteral("boru.mp3")).constData(), 0600), 0);
        Reload();
        QCOMPARE(W()->MelodiListesi->Items(), (QStringList{"Eski.mp3", "zil.wav"}));
        QCOMPARE(W()->TreeView1->topLevelItemCount(), 2);
        // init lists plain files and folders, and a pipe is neither, so it would stay behind.
        QFile::remove(Library() + QStringLiteral("boru.mp3"));
    }

    // When the file behind a node is gone, the click must give a message and leave the player
    // without a medium.
    void aFileThatWillNotOpenIsReported()
    {
        Fixture::WriteFile(Library() + QStringLiteral("a.wav"), "a");
        Reload();
        QFile::remove(Library() + QStringLiteral("a.wav"));   // gone behind the tree's back
        ClickNode(QStringLiteral("a.wav"));
        // value(0) yields an empty string when no box was shown, so the comparison fails normally
        // instead of reading past the end of the list.
        QCOMPARE(Fixture::BoxesShown().value(0),
                 Fixture::BoxOf("uyarı", Library() + QStringLiteral("a.wav dosyası bulunamadı. Lütfen dosyanın konumunu "
                                                                    "kotrol ediniz.. "),
                                Dialogs::Ok, Dialogs::NoIcon));
        QCOMPARE(W()->MP1->Mode(), MediaMode::NotReady);
    }

    // Without a node to load, the panel shows just its two leading blanks, the listen button stays
    // off and no box appears.
    void emptyLibrarySelectsNothing()
    {
        W()->sb_dinle->setEnabled(false);
        // The player counts its opens over the whole run, so the count is compared with its value
        // from before the call.
        const int opened = Scripted(W()->MP1)->openCount;
        W()->LoadSelectedMelody();
        QCOMPARE(W()->Panel1->text(), QStringLiteral("  "));
        QVERIFY(!W()->sb_dinle->isEnabled());
        QCOMPARE(Scripted(W()->MP1)->openCount, opened);
        QVERIFY(Dialogs::History().isEmpty());
    }

    // The tree's order and the folder list's order differ ("ı" and "ç" sort apart from
    // their code points): the selected node's own file goes, no other.
    void deleteRemovesTheSelectedNodesFile()
    {
        for (const char* name : {"inci.wav", "ılık.wav", "Zil.wav", "çan.wav"})
            Fixture::WriteFile(Library() + QString::fromUtf8(name), "x");
        Reload();
        QCOMPARE(W()->MelodiListesi->Items(), (QStringList{"inci.wav", "Zil.wav", "çan.wav", "ılık.wav"}));
        for (const char* name : {"ılık.wav", "çan.wav"}) {
            ClickNode(QString::fromUtf8(name));
            W()->SeiliMelodiyiSil1->trigger();
            QVERIFY(!QFileInfo::exists(Library() + QString::fromUtf8(name)));
            QVERIFY(!NodeOf(QString::fromUtf8(name)));
        }
        QCOMPARE(LibraryFiles(), (QStringList{"Zil.wav", "inci.wav"}));
        QCOMPARE(W()->TreeView1->topLevelItemCount(), 2);
        // Nothing is selected after a delete: a second delete removes nothing.
        W()->SeiliMelodiyiSil1->trigger();
        QCOMPARE(LibraryFiles().size(), 2);
    }

    // A large file dropped onto the library is copied beside the window thread: the drop
    // returns at once, a timer's ticks keep their rhythm while the copy runs, and the tree
    // shows the file once it is whole. A copy stopped halfway (the program's end) leaves
    // nothing behind.
    void largeCopyLeavesTheTicksRunning()
    {
        const QString big = outside.path() + QStringLiteral("/büyük.wav");
        // 512 * 1048576 = 536870912 bytes, enough for the copy to be still running when the drop
        // has returned.
        const qint64 size = 512LL << 20;
        {
            QFile file(big);
            // Setting the length gives the file its size without writing half a gigabyte first.
            // The inner block closes it before the copy starts.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(size));
        }
        // Started before the drop, so that a stall inside the drop itself shows up as a gap too.
        TickGaps ticks(50);
        Drop(W()->TreeView1->viewport(), {QUrl::fromLocalFile(big)});
        const qint64 dropMs = ticks.ElapsedMs();
        // Checked before anything else handles events: were the copy made within the drop, the
        // library would no longer be busy here.
        QVERIFY(W()->LibraryBusy());
        QVERIFY(LibraryDone());
        const qint64 copyMs = ticks.ElapsedMs();
        ticks.Stop();
        const qint64 largest = ticks.Largest();
        // Printed on success as well, so that the time limits below can be judged against the
        // machine at hand.
        qInfo("the drop returned after %lld ms, the copy took %lld ms; largest tick gap %lld ms", dropMs, copyMs,
              largest);
        QVERIFY2(dropMs < 50, qPrintable(QString::number(dropMs)));
        QVERIFY2(largest < 120, qPrintable(QString::number(largest)));
        QCOMPARE(QFileInfo(Library() + QStringLiteral("@büyük.wav")).size(), size);
        QVERIFY(NodeOf(QStringLiteral("@büyük.wav")));
        QFile::remove(Library() + QStringLiteral("@büyük.wav"));

        // The stop flag is already set when the copy starts. The call must then return false, and
        // the listing includes hidden files so that a partial copy under a hidden name would be
        // seen too.
        const std::atomic_bool stop{true};
        QVERIFY(!CopyIntoLibrary(big, W()->MelodiListesi->Directory(), &stop));
        QCOMPARE(QDir(Library()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QFile::remove(big);
    }

    // Scrambling writes a second file with the extension MLd and keeps the source. Decoding that
    // file must give back the source byte for byte.
    void scramblingWritesTheFileBesideItsSource()
    {
        QByteArray source;
        // Cut to a byte, i * 7 runs through all 256 values before it repeats, because 7 is odd; i
        // = 37 gives 259, stored as 3. Zero bytes and line ends are thus part of the content.
        for (int i = 0; i < 5000; ++i)
            source += char(i * 7);
        Fixture::WriteFile(Library() + QStringLiteral("marş.wav"), source);
        Fixture::WriteFile(Library() + QStringLiteral("@yeni.mp3"), "y");
        Reload();

        // Nothing selected yet: a question to choose one.
        W()->MelodiListesi->setItemIndex(-1);
        W()->Melodiifrele1->trigger();
        QVERIFY(LibraryDone());
        QCOMPARE(Fixture::BoxesShown(), QStringList{Fixture::BoxOf("Uyarı...", "Melodi şifrelemek için lütfen bir melodi "
                                                                               "seçiniz...",
                                                                   Dialogs::Ok, Dialogs::Warning)});

        ClickNode(QStringLiteral("marş.wav"));
        W()->Melodiifrele1->trigger();
        QVERIFY(LibraryDone());
        QCOMPARE(LibraryFiles(), (QStringList{"@yeni.mp3", "marş.MLd", "marş.wav"}));
        QCOMPARE(Fixture::ReadFile(Library() + QStringLiteral("marş.wav")), source);
        // The refresh shows every file by its extension, the mark's icon too.
        QCOMPARE(Nodes(), (QStringList{"@yeni.Mp3|3|@yeni.mp3", "Marş.Mld|2|marş.MLd", "Marş.Wav|1|marş.wav"}));
        // DecodeMelodyFile returns the path of the decoded copy, so the comparison reads that file
        // and not the scrambled one.
        QCOMPARE(Fixture::ReadFile(DecodeMelodyFile(Library() + QStringLiteral("marş.MLd"))), source);

        // An already scrambled file is left alone.
        ClickNode(QStringLiteral("marş.MLd"));
        Dialogs::ClearHistory();
        W()->Melodiifrele1->trigger();
        QVERIFY(LibraryDone());
        QCOMPARE(LibraryFiles().size(), 3);
        QVERIFY(Dialogs::History().isEmpty());
    }

    // A scrambled file's header names the decoded copy's extension: only three letters or
    // digits name one, so no header writes outside the cache.
    void aScrambledFileWithAForeignHeaderIsNotPlayable_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("parent folder") << QByteArray("/..") + QByteArray(100, 'x');
        QTest::newRow("separator") << QByteArray("a/b") + QByteArray(100, 'x');
        // The length is given because the literal holds a zero byte; without it the array would
        // end after "w".
        QTest::newRow("control character") << QByteArray("w\0v", 3) + QByteArray(100, 'x');
        QTest::newRow("shorter than a header") << QByteArray("wa");
    }
    // A refused file must leave no trace on disk, and both the bell and the library must report it
    // under the name of the scrambled file.
    void aScrambledFileWithAForeignHeaderIsNotPlayable()
    {
        QFETCH(QByteArray, content);
        const QString mld = Fixture::WriteFile(Library() + QStringLiteral("kötü.MLd"), content);
        // Both folders are listed before the decoding and again after it, so that a file written
        // to either place would show up.
        const QStringList cacheBefore = QDir(DecodedMelodyCache()).entryList(QDir::Files);
        const QStringList programBefore = QDir(ProgramDir + QStringLiteral("yardim/resimler")).entryList(QDir::Files);
        QCOMPARE(DecodeMelodyFile(mld), QString());
        QCOMPARE(QDir(DecodedMelodyCache()).entryList(QDir::Files), cacheBefore);
        QCOMPARE(QDir(ProgramDir + QStringLiteral("yardim/resimler")).entryList(QDir::Files), programBefore);

        // The bell reports it as a missing file, naming the scrambled file.
        W()->txt_cikis_zili->setText(mld);
        // The bell "C" takes its melody from the box filled just above.
        zilical(QStringLiteral("C"));
        QCOMPARE(Fixture::BoxesShown().value(0),
                 Fixture::BoxOf("Dikkat. Dosya bulunamadı.", mld + QStringLiteral("\rmelodisi yerinde bulunamadığı için "
                                                                                  "zil çalınamadı."),
                                Dialogs::Ok, Dialogs::NoIcon));
        // The library reports it when it is selected.
        Reload();
        Dialogs::ClearHistory();
        ClickNode(QStringLiteral("kötü.MLd"));
        QCOMPARE(Fixture::BoxesShown().value(0),
                 Fixture::BoxOf("uyarı", mld + QStringLiteral(" dosyası bulunamadı. Lütfen dosyanın konumunu kotrol ediniz.. "),
                                Dialogs::Ok, Dialogs::NoIcon));
        QCOMPARE(W()->MP1->Mode(), MediaMode::NotReady);
    }

    // The header has room for exactly three characters, so an extension of two, like "ra", is
    // refused with a FileError.
    void scramblingRefusesAnExtensionTheHeaderCannotHold()
    {
        const QString src = Outside(QStringLiteral("zil.ra"), "xx");
        QVERIFY_THROWS_EXCEPTION(FileError, EncodeMelodyFile(src));
        QVERIFY(!QFileInfo::exists(outside.path() + QStringLiteral("/z.MLd")));
        QVERIFY(IsMelodyHeaderExtension(QStringLiteral("mp3")));
        // Counted in characters, not bytes, and letters outside ASCII are accepted: these three
        // take six bytes in UTF-8.
        QVERIFY(IsMelodyHeaderExtension(QStringLiteral("şçğ")));
        QVERIFY(!IsMelodyHeaderExtension(QStringLiteral("mpeg")));
        // Three characters long, but the dot is neither a letter nor a digit.
        QVERIFY(!IsMelodyHeaderExtension(QStringLiteral("m.3")));
    }
};
REGISTER_TEST(TestMelodyLibrary)
#include "test_melody_library.moc"
