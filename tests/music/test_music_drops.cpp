// Music dropped onto the music list: the road of each dropped path, the masks, the folder
// scan over real folder trees (hidden folders, links, depth) and the play-list entries.
#include "music/MusicDrops.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {
QString Touch(const QString& path)
{
    return Fixture::WriteFile(path, "x");
}

QStringList Names(const QList<FoundMusicFile>& files, const QString& root)
{
    QStringList out;
    for (const FoundMusicFile& f : files)
        out << (f.folder + f.name).mid(root.size());
    return out;
}
} // namespace

class TestMusicDropValues : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;
    QString root;

private slots:
    void init()
    {
        root = tmp.path() + QStringLiteral("/") + QString::fromLatin1(QTest::currentTestFunction())
               + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') + QStringLiteral("/");
        QDir().mkpath(root);
    }

    // "-" names a path that does not exist, a trailing "/" a folder.
    void roads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("road");
        QTest::addColumn<QString>("folder");   // the folder scanned, relative to root
        QTest::newRow("sound file") << "a.mp3" << int(DropRoad::MusicFile) << "";
        QTest::newRow("list in capitals") << "LIST.JOV" << int(DropRoad::MusicList) << "";
        QTest::newRow("play list") << "b.M3U" << int(DropRoad::Playlist) << "";
        QTest::newRow("four-letter extension: its folder") << "c.flac" << int(DropRoad::FolderTree) << "/";
        QTest::newRow("folder") << "Muzik/" << int(DropRoad::FolderTree) << "/Muzik";
        // Only regular files and folders: nothing else becomes a track.
        QTest::newRow("missing play list") << "-yok.m3u" << int(DropRoad::Skipped) << "";
        QTest::newRow("folder named like a file") << "x.abc/" << int(DropRoad::Skipped) << "";
        QTest::newRow("missing folder") << "-Yok" << int(DropRoad::Skipped) << "";
        QTest::newRow("pls play list") << "liste.PLS" << int(DropRoad::Skipped) << "";
        QTest::newRow("FIFO named like a sound") << "|boru.mp3" << int(DropRoad::Skipped) << "";
        QTest::newRow("FIFO") << "|boru" << int(DropRoad::Skipped) << "";
        QTest::newRow("device named like a sound") << "!aygit.wav" << int(DropRoad::Skipped) << "";
    }
    void roads()
    {
        QFETCH(QString, name);
        QFETCH(int, road);
        QFETCH(QString, folder);
        // "|" a FIFO, "!" a device node of the test's own (zero's numbers).
        const bool special = name.startsWith('-') || name.startsWith('|') || name.startsWith('!');
        QString path = root + (special ? name.mid(1) : name);
        if (name.endsWith('/')) {
            path.chop(1);
            QDir().mkpath(path);
        } else if (name.startsWith('|')) {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (name.startsWith('!')) {
            if (mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
                QSKIP("no device node can be made here (not root)");
        } else if (!special) {
            Touch(path);
        }
        QString scanned;
        QCOMPARE(int(DroppedPathRoad(path, &scanned)), road);
        if (road == int(DropRoad::FolderTree))
            QCOMPARE(scanned, root.left(root.size() - 1) + folder);
    }

    void masks_data()
    {
        QTest::addColumn<QString>("masks");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        const QString music = QString::fromLatin1(DroppedMusicMasks);
        QTest::newRow("capital MP3") << music << "A.MP3" << true;
        QTest::newRow("five characters") << music << "a.mp3" << true;
        QTest::newRow("four characters never") << music << ".mp3" << false;
        QTest::newRow("mld") << music << "zil.Mld" << true;
        QTest::newRow("other") << music << "a.ogg" << false;
        QTest::newRow("one separator: first mask") << "*.mp3*.wav;" << "a.mp3" << true;
        QTest::newRow("one separator: no second") << "*.mp3*.wav;" << "a.wav" << false;
    }
    void masks()
    {
        QFETCH(QString, masks);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        QCOMPARE(MatchesMusicMasks(name, MusicMasks(masks)), matches);
    }

    void maskGroups()
    {
        QCOMPARE(MusicMasks(QStringLiteral("*.mp3*.wav;")), QStringList{"*.mp3"});
        QCOMPARE(MusicMasks(QString::fromLatin1(DroppedMusicMasks)),
                 (QStringList{"*.mp3", "*.wav", "*.mid", "*.mp2", "*.mld"}));
    }

    // The root's files first, then the subfolders level by level; a hidden folder, a link to
    // a parent and a link to a file's folder are left out, and the scan ends.
    void folderTree()
    {
        Touch(root + "kok.mp3");
        Touch(root + "notlar.txt");
        Touch(root + "B/b1.wav");
        Touch(root + "B/Alt/derin.mid");
        Touch(root + "A/a1.MP3");
        Touch(root + "A/a2.mp2");
        Touch(root + "A/Alt/x.mld");
        Touch(root + ".gizli/saklı.mp3");
        Touch(root + "A/.gizli.mp3");   // a hidden file is a file like any other
        QVERIFY(QFile::link(root, root + "A/dongu"));
        QVERIFY(QFile::link(root + "B", root + "baglanti"));
        QStringList errors;
        const QStringList folders = CollectSubfolders(root.left(root.size() - 1), &errors);
        QCOMPARE(folders, (QStringList{root, root + "A/", root + "B/", root + "A/Alt/", root + "B/Alt/"}));
        QVERIFY(errors.isEmpty());
        const FolderScan scan = ScanMusicFolderTree(root, QString::fromLatin1(DroppedMusicMasks));
        QCOMPARE(Names(scan.files, root),
                 (QStringList{"kok.mp3", "A/.gizli.mp3", "A/a1.MP3", "A/a2.mp2", "B/b1.wav", "A/Alt/x.mld",
                              "B/Alt/derin.mid"}));
        QCOMPARE(FoundFileRowText(3, scan.files[2]), QStringLiteral("3. /: A1.mp3"));
    }

    void depthBounded()
    {
        QString deep = root;
        for (int i = 0; i < MaxScanDepth + 3; ++i)
            deep += QStringLiteral("d/");
        Touch(deep + "dip.mp3");
        const QStringList folders = CollectSubfolders(root);
        QCOMPARE(folders.size(), MaxScanDepth + 1);
        QVERIFY(ScanMusicFolderTree(root, QString::fromLatin1(DroppedMusicMasks)).files.isEmpty());
    }

    void unlistableFolder()
    {
        if (geteuid() == 0)
            QSKIP("root reads every folder");
        Touch(root + "Kapali/a.mp3");
        QFile::setPermissions(root + "Kapali", QFileDevice::WriteOwner);
        QStringList errors;
        const QStringList folders = CollectSubfolders(root, &errors);
        QFile::setPermissions(root + "Kapali", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(folders, (QStringList{root, root + "Kapali/"}));
        QCOMPARE(errors, QStringList{root + "Kapali/"});
    }

    void playlists_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("paths");   // "@" stands for the play list's folder
        QTest::addColumn<QStringList>("rows");    // rows from 1
        QTest::newRow("extended, bare names")
            << QStringList{"#EXTM3U", "#EXTINF:123,Şarkı", "şarkı bir.mp3", "", "iki.MP3"}
            << QStringList{"@şarkı bir.mp3", "@iki.MP3"} << QStringList{"1. /: Şarkı bir.mp3", "2. /: İki.mp3"};
        QTest::newRow("absolute Linux paths")
            << QStringList{"/m/a.mp3", "/m/alt/b.wav", "/c.mid"} << QStringList{"/m/a.mp3", "/m/alt/b.wav", "/c.mid"}
            << QStringList{"1. /: A.mp3", "2. /: B.wav", "3. /: C.mid"};
        QTest::newRow("Windows list unchanged")
            << QStringList{"#EXTM3U", "c:\\Muzik\\a.mp3", "C:\\Muzik\\b.mp3", "d:x.wav"}
            << QStringList{"c:\\Muzik\\a.mp3", "C:\\Muzik\\b.mp3", "d:x.wav"}
            << QStringList{"1. C: A.mp3", "2. C: B.mp3", "3. D: D:x.wav"};
        QTest::newRow("one line") << QStringList{"tek.mp3"} << QStringList{"@tek.mp3"} << QStringList{"1. /: Tek.mp3"};
        QTest::newRow("two lines, relative with backslashes")
            << QStringList{"Alt\\a.mp3", "b.wav "} << QStringList{"@Alt/a.mp3", "@b.wav "}
            << QStringList{"1. /: A.mp3", "2. /: B.wav"};
        QTest::newRow("addresses skipped")
            << QStringList{"http://radyo.example/yayin", "a.mp3", "HTTPS://x/y.mp3", "file:///etc/passwd", "rtsp://z"}
            << QStringList{"@a.mp3"} << QStringList{"1. /: A.mp3"};
        QTest::newRow("only comments") << QStringList{"#EXTM3U", "#"} << QStringList{} << QStringList{};
    }
    void playlists()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, paths);
        QFETCH(QStringList, rows);
        const QString list = root + QStringLiteral("liste.m3u");
        const QList<PlaylistEntry> entries = PlaylistEntries(list, lines);
        QStringList gotPaths, gotRows;
        for (const PlaylistEntry& e : entries) {
            gotPaths << e.path;
            gotRows << PlaylistRowText(gotRows.size() + 1, e);
        }
        QCOMPARE(gotPaths, paths.replaceInStrings(QStringLiteral("@"), root));
        QCOMPARE(gotRows, rows);
    }
};

REGISTER_TEST(TestMusicDropValues)
#include "test_music_drops.moc"
