// What one line of a file can hold, as the edits keep it and as the list files are read:
// control characters and "§" kept out where text comes in, list files bounded in lines and
// refused when they hold data, play lists decoded as they come, and a data file found under
// one name whatever the case asked.
#include "foundation/ListFile.h"
#include "foundation/ProgramFolder.h"
#include "foundation/Procedureler.h"
#include "platform/Controls.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString S = QString(QChar(0x00A7));
}

class TestLineTexts : public QObject {
    Q_OBJECT
private slots:
    void storableTexts()
    {
        const QString junk = QStringLiteral("a\r\nb") + S + QStringLiteral("c\t\x01\x7f") + QChar(0x85) + QStringLiteral("d");
        QCOMPARE(StorableLineText(junk), QStringLiteral("ab") + S + QStringLiteral("cd"));
        QCOMPARE(StorableCellText(junk), QStringLiteral("abcd"));
        QVERIFY(IsStorableLineText(QStringLiteral("/müzik/şarkı ") + S + QStringLiteral(".mp3")));
        QVERIFY(!IsStorableCellText(QStringLiteral("/müzik/şarkı ") + S + QStringLiteral(".mp3")));
        QVERIFY(!IsStorableLineText(QStringLiteral("/m/a\nb.mp3")));
    }

    // Whatever way text comes into an edit or a spin edit, it stays one line; an edit's own
    // forbidden characters are left out too, and the caret stays on its character.
    void editsKeepOneLine()
    {
        Edit edit;
        edit.setText(QStringLiteral("ab\r\ncd"));
        QCOMPARE(edit.text(), QStringLiteral("abcd"));
        edit.setCursorPosition(2);
        edit.insert(QStringLiteral("x\ny"));
        QCOMPARE(edit.text(), QStringLiteral("abxycd"));
        QCOMPARE(edit.cursorPosition(), 4);
        edit.setForbiddenCharacters(S);
        edit.show();
        edit.setFocus();
        QGuiApplication::clipboard()->setText(S + QStringLiteral("1\t2\r\n"));
        edit.end(false);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("abxycd12"));
        ComboBox box;
        box.setEditable(true);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.lineEdit()->insert(QStringLiteral("5+\r\n10"));
        QCOMPARE(box.currentText(), QStringLiteral("5+10"));
        SpinEdit spin(nullptr, 0, 100);
        spin.setText(QStringLiteral("4\n5"));
        QCOMPARE(spin.Text(), QStringLiteral("45"));
        QCOMPARE(spin.Value(), 45);
    }

    // "lines": the lines read, "-" before it a refusal. Plain ASCII, Windows-1254 and UTF-8
    // play lists; data and too many lines refused.
    void listFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("playList");
        QTest::addColumn<QStringList>("lines");
        const QStringList refused{QStringLiteral("-")};
        QTest::newRow("ASCII") << QByteArray("a\r\nb\n") << true << QStringList{"a", "b"};
        QTest::newRow("1254 list") << QByteArray("\xFE" "ark\xFD\r\n") << false << QStringList{u"şarkı"_qs};
        QTest::newRow("1254 play list") << QByteArray("\xFE" "ark\xFD\r\n") << true << QStringList{u"şarkı"_qs};
        QTest::newRow("UTF-8 play list") << u"şarkı\n"_qs.toUtf8() << true << QStringList{u"şarkı"_qs};
        QTest::newRow("UTF-8 in a list reads as 1254, as ever")
            << u"ş\n"_qs.toUtf8() << false << QStringList{FromWindows1254(u"ş"_qs.toUtf8())};
        QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF") + u"ğ\r\n"_qs.toUtf8() << false << QStringList{u"ğ"_qs};
        QTest::newRow("UTF-16 mark") << QByteArray("\xFF\xFE" "a\0\r\0\n\0", 8) << false << QStringList{"a"};
        QTest::newRow("a tab is text") << QByteArray("a\tb\r\n") << false << QStringList{"a\tb"};
        QTest::newRow("NUL") << QByteArray("a\0b\r\n", 5) << false << refused;
        QTest::newRow("control character") << QByteArray("a\x01\r\n") << true << refused;
        QTest::newRow("byte 1254 leaves unassigned") << QByteArray("a\x81\r\n") << false << refused;
        QTest::newRow("as many lines as allowed") << QByteArray("a\n").repeated(MaxListFileLines) << false
                                                  << QStringList(MaxListFileLines, QStringLiteral("a"));
        QTest::newRow("one line more") << QByteArray("a\n").repeated(MaxListFileLines) + "a" << false << refused;
        QTest::newRow("one empty line more") << QByteArray("\r\n").repeated(MaxListFileLines + 1) << true << refused;
    }
    void listFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, playList);
        QFETCH(QStringList, lines);
        const ListBytes plain = playList ? ListBytes::Utf8OrAnsi : ListBytes::Ansi;
        if (lines == QStringList{QStringLiteral("-")}) {
            QVERIFY_THROWS_EXCEPTION(ListFileRefused, DecodeListFile(bytes, QStringLiteral("x"), MaxListFileLines, plain));
            return;
        }
        const TextFileContent content = DecodeListFile(bytes, QStringLiteral("x"), MaxListFileLines, plain);
        QCOMPARE(content.lines, lines);
        // A play list without a mark is written back as the program writes.
        if (playList && !bytes.startsWith("\xEF\xBB\xBF"))
            QCOMPARE(int(content.encoding), int(TextEncoding::Ansi));
    }

    // 8 MB of "a\n" (4 million lines, under the byte bound) is refused at once.
    void millionsOfLinesRefusedFast()
    {
        QTemporaryDir dir;
        const QString path = Fixture::WriteFile(dir.filePath(QStringLiteral("uzun.jov")),
                                                QByteArray("a\n").repeated(4 * 1024 * 1024 - 1));
        QElapsedTimer took;
        took.start();
        QVERIFY_THROWS_EXCEPTION(ListFileRefused, ReadListFile(path));
        QVERIFY2(took.elapsed() < 2000, qPrintable(QString::number(took.elapsed())));
    }

    // Every spelling finds the same one of several names that differ in case; a name found
    // alone is found whatever its case; none gives the name asked.
    void oneNameWhateverTheCase()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        QCOMPARE(FindFileIgnoringCase(folder, QStringLiteral("Liste.Jov")), folder + QStringLiteral("Liste.Jov"));
        Fixture::WriteFile(folder + QStringLiteral("liste.jov"), "a");
        QCOMPARE(FindFileIgnoringCase(folder, QStringLiteral("Liste.Jov")), folder + QStringLiteral("liste.jov"));
        Fixture::WriteFile(folder + QStringLiteral("Liste.Jov"), "b");
        const QString found = FindFileIgnoringCase(folder, QStringLiteral("liste.jov"));
        for (const char* asked : {"Liste.Jov", "LISTE.JOV", "liste.JOV"})
            QCOMPARE(FindFileIgnoringCase(folder, QString::fromLatin1(asked)), found);
    }
};

REGISTER_TEST(TestLineTexts)
#include "test_line_texts.moc"
