// The music list window with real drops and mouse events: files, lists, play lists and
// folder trees dropped onto the list, the row drag, the row mover, the hover pictures and
// the close's saves, over real files in a temporary program folder.
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "foundation/SettingsFile.h"
#include "music/MusicDrops.h"
#include "music/UMuzik_List.h"
#include "music/tasi.h"
#include "platform/Dialogs.h"
#include "platform/ExceptionGuard.h"
#include "scheduler/AnaPencere.h"
#include "MusicListFixture.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QUrl>

class TestMusicWindow : public QObject {
    Q_OBJECT
    Tfrm_muzik_list* m = nullptr;
    QString dir;
    QStringList errors;

    QString Touch(const QString& relative) { return Fixture::WriteFile(dir + relative, "RIFF"); }
    void SetList(const QStringList& paths) { SetMusicList(m, paths); }
    // A real drop of local paths onto the list's viewport; waits for a folder scan.
    void Drop(const QStringList& paths, QWidget* target = nullptr)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& p : paths)
            urls << QUrl::fromLocalFile(p);
        data.setUrls(urls);
        QWidget* on = target ? target : m->ListBox1->viewport();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(on, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(on, &drop);
        QTRY_VERIFY_WITH_TIMEOUT(!m->FolderScanRunning(), 10000);
    }
    QStringList Paths() const
    {
        QStringList out = m->ListBox2->Items();
        return out.replaceInStrings(dir, QStringLiteral("@"));
    }
    QStringList Rows() const { return m->ListBox1->Items(); }
    QList<int> Selected() const
    {
        QList<int> out;
        for (int i = 0; i < m->ListBox1->Count(); ++i)
            if (m->ListBox1->item(i)->isSelected())
                out << i;
        return out;
    }
    QPoint RowPoint(int i) const { return m->ListBox1->visualItemRect(m->ListBox1->item(i)).center(); }
    void Mouse(QWidget* on, QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, on->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(on, &e);
    }

private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
        m = frm_muzik_list;
        for (Timer* t : {frm_ana->Timer1, frm_ana->Timer2, frm_ana->MListTimer, frm_ana->MuzikGecikmesi,
                         frm_ana->timer_deger_yukle})
            t->setEnabled(false);
        SetApplicationExceptionHandler([this](const QString& message) { errors << message; });
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m));
    }

    void init()
    {
        dir = Fixture::NewProgramDir();
        SetList({});
        errors.clear();
        Dialogs::ClearHistory();
        MusicPlaying = false;
        CurrentMusicIndex = -1;
    }

    // Each item in the drop's order: a sound file, a list in capitals, a play list, a
    // folder named like a file (no track: left out), and a folder tree whose files join in breadth-first order
    // (hidden folder and link loop left out) before the item dropped after it.
    void dropRoads()
    {
        Touch("Muzik/tek.mp3");
        Fixture::WriteFile(dir + "LISTE.JOV", "/m/bir.mp3\r\nC:\\m\\iki.wav\r\n");
        Fixture::WriteFile(dir + "pl/yayin.m3u", "#EXTM3U\r\n#EXTINF:1,x\r\nuc.mp3\r\nhttp://x/y.mp3\r\n");
        QDir().mkpath(dir + "Klasor.abc");
        Touch("Agac/kok.wav");
        Touch("Agac/Alt/alt.mp3");
        Touch("Agac/Alt/notlar.txt");
        Touch("Agac/.gizli/gizli.mp3");
        QVERIFY(QFile::link(dir + "Agac", dir + "Agac/Alt/dongu"));
        Touch("son.MID");
        Drop({dir + "Muzik/tek.mp3", dir + "LISTE.JOV", dir + "pl/yayin.m3u", dir + "Klasor.abc", dir + "Agac",
              dir + "son.MID"});
        QCOMPARE(Paths(), (QStringList{"@Muzik/tek.mp3", "/m/bir.mp3", "C:\\m\\iki.wav", "@pl/uc.mp3",
                                       "@Agac/kok.wav", "@Agac/Alt/alt.mp3", "@son.MID"}));
        QCOMPARE(Rows(), (QStringList{"1. /: Tek.mp3", "2. /: Bir.mp3", "3. C: İki.wav", "4. /: Uc.mp3",
                                      "5. /: Kok.wav", "6. /: Alt.mp3", "7. /: Son.mıd"}));
        QCOMPARE(int(TrackStates.size()), 7);
        QVERIFY(errors.isEmpty());
        QCOMPARE(m->ListBox1->cursor().shape(), Qt::ArrowCursor);
    }

    // A four-letter extension scans the file's whole folder; a short play list imports.
    void fourLetterExtensionAndShortList()
    {
        Touch("Klasor/a.flac");
        Touch("Klasor/b.mp3");
        Touch("Klasor/Alt/c.wav");
        Fixture::WriteFile(dir + "iki.m3u", "a.mp3\nb.mp3\n");
        Drop({dir + "Klasor/a.flac", dir + "iki.m3u"});
        QCOMPARE(Paths(), (QStringList{"@Klasor/b.mp3", "@Klasor/Alt/c.wav", "@a.mp3", "@b.mp3"}));
    }

    // A list that cannot be read ends the drop: what came before stays, the rest is left.
    void failedItemEndsTheDrop()
    {
        Touch("a.mp3");
        Fixture::WriteFile(dir + "kilitli.jov", "/x.mp3\r\n");
        QFile::setPermissions(dir + "kilitli.jov", {});
        Touch("b.mp3");
        Drop({dir + "a.mp3", dir + "Muzik", dir + "kilitli.jov", dir + "b.mp3"});
        if (errors.isEmpty())
            QSKIP("root reads a file without read permission");
        QCOMPARE(Paths(), (QStringList{"@a.mp3"}));
        QCOMPARE(errors.size(), 1);
    }

    // A play list as a Linux player writes it (UTF-8 without a mark) and one written on
    // Windows (Windows-1254) both import their Turkish names; the entries' files exist.
    void playListsAsTheyCome_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QString name = QStringLiteral("şarkı bir.wav");
        QTest::newRow("UTF-8 without a mark") << (name + QStringLiteral("\n")).toUtf8();
        QTest::newRow("Windows-1254") << QByteArray("\xFE" "ark\xFD bir.wav\r\n");
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF") + (name + QStringLiteral("\r\n")).toUtf8();
    }
    void playListsAsTheyCome()
    {
        QFETCH(QByteArray, bytes);
        const QString track = Touch(QStringLiteral("pl/şarkı bir.wav"));
        Fixture::WriteFile(dir + "pl/liste.m3u", bytes);
        Drop({dir + "pl/liste.m3u"});
        QCOMPARE(m->ListBox2->Items(), QStringList{track});
        QCOMPARE(Rows(), QStringList{QStringLiteral("1. /: Şarkı bir.wav")});
        QVERIFY(errors.isEmpty());
    }

    // Lists of millions of short lines and lists of data are refused as they are read, in
    // little time, and add nothing; the drop's error names the list.
    void endlessAndBinaryListsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QByteArray noise(64 * 1024, '\0');
        QRandomGenerator random(11);
        for (char& b : noise)
            b = char(random.bounded(256));
        QTest::newRow("8 MB of short lines") << "uzun.jov" << QByteArray("a\n").repeated(4 * 1024 * 1024 - 1);
        QTest::newRow("8 MB of short play-list lines") << "uzun.m3u" << QByteArray("a\n").repeated(4 * 1024 * 1024 - 1);
        QTest::newRow("random bytes as a list") << "gurultu.jov" << noise;
        QTest::newRow("random bytes as a play list") << "gurultu.m3u" << noise;
        QTest::newRow("a NUL in a path") << "nul.jov" << QByteArray("/m/a.mp3\r\n/m/b\0.mp3\r\n", 22);
    }
    void endlessAndBinaryListsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        Touch("a.mp3");
        Fixture::WriteFile(dir + name, bytes);
        QElapsedTimer took;
        took.start();
        Drop({dir + "a.mp3", dir + name, dir + "a.mp3"});
        QVERIFY2(took.elapsed() < 3000, qPrintable(QString::number(took.elapsed())));
        QCOMPARE(Paths(), QStringList{"@a.mp3"});
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(name), qPrintable(errors.first()));
    }

    // A path that no line can hold (a line break in a file's name) is left out of the list,
    // with one warning for the whole drop; the others come in.
    void unstorablePathsLeftOut()
    {
        Touch("Agac/a.mp3");
        Touch("Agac/b\nc.mp3");
        Touch("Agac/d\re.mp3");
        Touch("Agac/f.mp3");
        Drop({dir + "Agac"});
        QCOMPARE(Paths(), (QStringList{"@Agac/a.mp3", "@Agac/f.mp3"}));
        QCOMPARE(int(TrackStates.size()), 2);
        QTRY_COMPARE(Dialogs::History().size(), 1);
        QCOMPARE(Dialogs::History().first().caption, QStringLiteral("Uyarı"));
        QVERIFY(Dialogs::History().first().text.contains(QStringLiteral("Bu dosya adı kaydedilemez")));
    }

    // With both "liste.jov" and "Liste.Jov" in the folder, the list is read from the one and
    // written back into the same one; the other is left as it was.
    void ownListIsOneFileWhateverItsCase()
    {
        const QString first = Touch("bir.mp3"), second = Touch("iki.mp3");
        Fixture::WriteFile(dir + "liste.jov", (second + "\r\n").toUtf8());
        Fixture::WriteFile(dir + "Liste.Jov", (first + "\r\n").toUtf8());
        const QString read = ProgramFile(QStringLiteral("liste.jov"));
        QCOMPARE(read, ProgramFile(QStringLiteral("Liste.Jov")));
        const QString other = read.endsWith(QStringLiteral("liste.jov")) ? dir + "Liste.Jov" : dir + "liste.jov";
        const QByteArray otherBytes = Fixture::ReadFile(other);
        m->FormCreate();
        const QString listed = m->ListBox2->Item(0);
        QCOMPARE(Fixture::ReadFile(read), (listed + "\r\n").toUtf8());
        Touch("uc.mp3");
        Drop({dir + "uc.mp3"});
        m->SaveOwnMusicList();
        QCOMPARE(Fixture::ReadFile(read), (listed + "\r\n" + dir + "uc.mp3\r\n").toUtf8());
        QCOMPARE(Fixture::ReadFile(other), otherBytes);
    }

    // Drops onto anything but the list add nothing.
    void onlyTheList()
    {
        Touch("a.mp3");
        Drop({dir + "a.mp3"}, m->ListBox2);
        Drop({dir + "a.mp3"}, m->Panel1);
        QCOMPARE(m->ListBox2->Count(), 0);
        Drop({dir + "a.mp3"});
        QCOMPARE(m->ListBox2->Count(), 1);
    }

    // Dragging the row at place 2 onto place 6 in one move shifts rows 3 to 6 up, each row
    // with its new number; the dragged row ends selected.
    void rowDrag()
    {
        QStringList paths;
        for (int i = 1; i <= 7; ++i)
            paths << QStringLiteral("/m/p%1.mp3").arg(i);
        SetList(paths);
        TrackStates[1].Caldimi = true;
        QWidget* vp = m->ListBox1->viewport();
        Mouse(vp, QEvent::MouseButtonPress, RowPoint(1), Qt::LeftButton);
        QVERIFY(m->RowDragging);
        QCOMPARE(int(m->RowDragIndex), 1);
        Mouse(vp, QEvent::MouseMove, RowPoint(5), Qt::LeftButton);
        Mouse(vp, QEvent::MouseButtonRelease, RowPoint(5), Qt::NoButton);
        QVERIFY(!m->RowDragging);
        QCOMPARE(m->ListBox2->Items(),
                 (QStringList{"/m/p1.mp3", "/m/p3.mp3", "/m/p4.mp3", "/m/p5.mp3", "/m/p6.mp3", "/m/p2.mp3", "/m/p7.mp3"}));
        QCOMPARE(Rows(), (QStringList{"1. /: P1.mp3", "2. /: P3.mp3", "3. /: P4.mp3", "4. /: P5.mp3", "5. /: P6.mp3",
                                      "6. /: P2.mp3", "7. /: P7.mp3"}));
        QVERIFY(TrackStates[5].Caldimi);
        QVERIFY(!TrackStates[1].Caldimi);
        QVERIFY(Selected().contains(5));
    }

    // A right-click opens the pop-up, which takes the release: moving the mouse over the
    // list afterwards drags nothing. Nor does a left press whose release went elsewhere.
    void rightClickDragsNoRow()
    {
        SetList({QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3"), QStringLiteral("/m/c.mp3")});
        const QStringList before = m->ListBox2->Items();
        QWidget* vp = m->ListBox1->viewport();
        QTest::mousePress(vp, Qt::RightButton, {}, RowPoint(0));
        QVERIFY(!m->RowDragging);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, RowPoint(0), vp->mapToGlobal(RowPoint(0)));
        QCoreApplication::sendEvent(vp, &menu);
        QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(m->PopupMenu1));
        QTest::mouseRelease(m->PopupMenu1, Qt::RightButton, {}, QPoint(-5, -5));
        QTest::keyClick(m->PopupMenu1, Qt::Key_Escape);
        QTRY_VERIFY(!m->PopupMenu1->isVisible());
        for (int row : {1, 2, 1})
            Mouse(vp, QEvent::MouseMove, RowPoint(row), Qt::NoButton);
        QCOMPARE(m->ListBox2->Items(), before);

        Mouse(vp, QEvent::MouseButtonPress, RowPoint(0), Qt::LeftButton);
        QVERIFY(m->RowDragging);
        Mouse(vp, QEvent::MouseMove, RowPoint(2), Qt::NoButton);   // the release was taken elsewhere
        QVERIFY(!m->RowDragging);
        Mouse(vp, QEvent::MouseMove, RowPoint(1), Qt::NoButton);
        QCOMPARE(m->ListBox2->Items(), before);
    }

    // A mouse-down below the last row drags the last row; on an empty list nothing starts.
    void mouseDownBelowTheRows()
    {
        SetList({QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3")});
        QWidget* vp = m->ListBox1->viewport();
        const QPoint below(20, vp->height() - 3);
        QCOMPARE(m->ListBox1->RowAt(below), -1);
        Mouse(vp, QEvent::MouseButtonPress, below, Qt::LeftButton);
        QVERIFY(m->RowDragging);
        QCOMPARE(int(m->RowDragIndex), 1);
        Mouse(vp, QEvent::MouseButtonRelease, below, Qt::NoButton);
        SetList({});
        m->RowDragging = false;
        Mouse(vp, QEvent::MouseButtonPress, below, Qt::LeftButton);
        QVERIFY(!m->RowDragging);
    }

    // A mouse-down on a multiple selection shows the row mover; Up with rows 0 and 1 swaps
    // them and keeps only the top one selected; Down with the last two does the same at the
    // bottom; a block moves as one; a move over a button with the left button held repeats.
    void rowMover()
    {
        SetList({QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b.mp3"), QStringLiteral("/m/c.mp3"),
                 QStringLiteral("/m/d.mp3")});
        TrackStates[0].Caldimi = true;
        satir_tasi->hide();
        QWidget* vp = m->ListBox1->viewport();
        Mouse(vp, QEvent::MouseButtonPress, RowPoint(0), Qt::LeftButton);
        Mouse(vp, QEvent::MouseButtonRelease, RowPoint(0), Qt::NoButton);
        QVERIFY(!satir_tasi->isVisible());
        QMouseEvent shift(QEvent::MouseButtonPress, RowPoint(1), vp->mapToGlobal(RowPoint(1)), Qt::LeftButton,
                          Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(vp, &shift);
        Mouse(vp, QEvent::MouseButtonRelease, RowPoint(1), Qt::NoButton);
        QCOMPARE(Selected(), (QList<int>{0, 1}));
        QVERIFY(satir_tasi->isVisible());
        QCOMPARE(satir_tasi->windowTitle(), QStringLiteral("Taşı"));

        satir_tasi->yuk->click();
        QCOMPARE(m->ListBox2->Items().mid(0, 2), (QStringList{"/m/b.mp3", "/m/a.mp3"}));
        QCOMPARE(Rows().mid(0, 2), (QStringList{"1. /: B.mp3", "2. /: A.mp3"}));
        QVERIFY(TrackStates[1].Caldimi);
        QCOMPARE(Selected(), QList<int>{0});

        m->ListBox1->clearSelection();
        m->ListBox1->item(2)->setSelected(true);
        m->ListBox1->item(3)->setSelected(true);
        satir_tasi->asa->click();
        QCOMPARE(m->ListBox2->Items(), (QStringList{"/m/b.mp3", "/m/a.mp3", "/m/d.mp3", "/m/c.mp3"}));
        QCOMPARE(Selected(), QList<int>{3});

        // A block of rows 1 and 2 moves up one place, twice by the held button's moves.
        m->ListBox1->clearSelection();
        m->ListBox1->item(2)->setSelected(true);
        m->ListBox1->item(3)->setSelected(true);
        Mouse(satir_tasi->yuk, QEvent::MouseMove, QPoint(10, 10), Qt::LeftButton);
        QCOMPARE(m->ListBox2->Items(), (QStringList{"/m/b.mp3", "/m/d.mp3", "/m/c.mp3", "/m/a.mp3"}));
        QCOMPARE(Selected(), (QList<int>{1, 2}));
        Mouse(satir_tasi->yuk, QEvent::MouseMove, QPoint(11, 10), Qt::LeftButton);
        Mouse(satir_tasi->yuk, QEvent::MouseMove, QPoint(12, 10), Qt::NoButton);   // not held: nothing
        QCOMPARE(m->ListBox2->Items(), (QStringList{"/m/d.mp3", "/m/c.mp3", "/m/b.mp3", "/m/a.mp3"}));
        QCOMPARE(Selected(), (QList<int>{0, 1}));
        QCOMPARE(Rows(), (QStringList{"1. /: D.mp3", "2. /: C.mp3", "3. /: B.mp3", "4. /: A.mp3"}));
        Mouse(satir_tasi->asa, QEvent::MouseMove, QPoint(10, 10), Qt::LeftButton);
        QCOMPARE(m->ListBox2->Items(), (QStringList{"/m/b.mp3", "/m/d.mp3", "/m/c.mp3", "/m/a.mp3"}));
        QCOMPARE(Selected(), (QList<int>{1, 2}));

        // The music window's close closes the mover too.
        m->close();
        QVERIFY(!satir_tasi->isVisible());
        m->show();
    }

    // A move over the play button lights it; a move over pause or the list puts it out,
    // unless music plays.
    void hoverPictures()
    {
        const auto centre = [this] { return QColor(m->SP1->icon().pixmap(17, 17).toImage().pixel(6, 8)); };
        m->PlayButtonLit = false;
        Mouse(m->SP1, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton);
        QVERIFY(m->PlayButtonLit);
        QCOMPARE(centre(), QColor(0, 200, 0));
        MusicPlaying = true;
        Mouse(m->Sp2, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton);
        Mouse(m->ListBox1->viewport(), QEvent::MouseMove, QPoint(3, 3), Qt::NoButton);
        QVERIFY(m->PlayButtonLit);
        MusicPlaying = false;
        Mouse(m->Sp2, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton);
        QVERIFY(!m->PlayButtonLit);
        QCOMPARE(centre(), QColor(Qt::black));
        m->PlayButtonLit = true;
        Mouse(m->ListBox1->viewport(), QEvent::MouseMove, QPoint(3, 3), Qt::NoButton);
        QVERIFY(!m->PlayButtonLit);
    }

    // Closing writes "Liste.Jov" and the settings file (read back from disk) even when
    // nothing changed; a dropped folder's files are in both.
    void closeSaves()
    {
        Touch("Agac/a.mp3");
        Drop({dir + "Agac"});
        m->close();
        const QByteArray list = Fixture::ReadFile(dir + "Liste.Jov");
        QCOMPARE(list, (dir + "Agac/a.mp3\r\n").toUtf8());
        const TextFileContent settings = DecodeTextFile(Fixture::ReadFile(dir + "Ayarlar.vmq"));
        const SettingsValues v = ParseSettingsLines(settings.lines, SettingsSections());
        QVERIFY(v.music && v.music->paths);
        QCOMPARE(*v.music->paths, QStringList{dir + "Agac/a.mp3"});
        QFile::remove(dir + "Liste.Jov");
        QFile::remove(dir + "Ayarlar.vmq");
        m->show();
        m->close();
        QCOMPARE(Fixture::ReadFile(dir + "Liste.Jov"), list);
        QVERIFY(QFile::exists(dir + "Ayarlar.vmq"));
        m->show();
    }

    // The window as laid out, and the mover's frame.
    void layout()
    {
        QCOMPARE(m->windowTitle(), QStringLiteral("Müzik Listesi"));
        QCOMPARE(m->geometry(), QRect(520, 122, 328, 503));
        QCOMPARE(m->ListBox1->geometry(), QRect(0, 0, 328, 329));
        QCOMPARE(m->lbl_ilerleme->geometry(), QRect(3, 378, 288, 17));
        QCOMPARE(m->BitBtn1->geometry(), QRect(3, 370, 12, 30));
        QList<int> xs;
        for (Button* b : {m->SP1, m->Sp2, m->Sp3, m->Sp4, m->Sp5})
            xs << b->x();
        QCOMPARE(xs, (QList<int>{3, 29, 46, 77, 101}));
        QCOMPARE(satir_tasi->size(), QSize(166, 33));
        QVERIFY(satir_tasi->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(satir_tasi->yuk->geometry(), QRect(5, 1, 57, 31));
        QCOMPARE(satir_tasi->asa->geometry(), QRect(72, 1, 57, 31));
    }
};

REGISTER_TEST(TestMusicWindow)
#include "test_music_window.moc"
