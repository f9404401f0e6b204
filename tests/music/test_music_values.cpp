// The music list's computations over values: row texts, the minutes-and-seconds text, the
// position bar's figures, the rename's pieces, the draws of the shuffled order, and the
// list files in a temporary folder.
#include "music/MusicList.h"
#include "platform/Errors.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks the music list's value functions with Qt Test, without opening the list's window. Most
// tests come in pairs: a slot ending in _data fills a table of inputs and expected results, and
// the slot of the same name runs once per row, fetching the columns by name and type. The draws,
// the forbidden characters, the unplayable mark and the missing file are plain single tests. No
// state is shared between the slots, so they depend on no order.
class TestMusicValues : public QObject {
    Q_OBJECT
private slots:
    void rowTexts_data()
    {
        // Picks the function under test. The full form trims the path and capitalises c to C, yet
        // leaves ş small before the colon; the Turkish form turns i into İ and does not trim.
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("row");
        QTest::newRow("full, Windows path") << "full" << 3 << "C:\\Muzik\\yaz GUNU.mp3" << "3. C: Yaz gunu.mp3";
        QTest::newRow("full, lower drive") << "full" << 1 << "  c:\\a\\b.mp3" << "1. C: B.mp3";
        QTest::newRow("full, Linux path") << "full" << 12 << "/home/okul/Muzik/İKİ.wav" << "12. /: İki.wav";
        QTest::newRow("full, no separator") << "full" << 4 << "şarkı.mp3" << "4. ş: Şarkı.mp3";
        QTest::newRow("Turkish drive") << "turkish" << 5 << "i:\\x\\ılık.mp3" << "5. İ: Ilık.mp3";
        QTest::newRow("Turkish drive, untrimmed") << "turkish" << 2 << " /m/a.mp3" << "2. : A.mp3";
        QTest::newRow("named") << "named" << 2 << "/m/YAZ.MP3" << "2. Yaz.mp3";
        QTest::newRow("plain") << "plain" << 7 << "YAZ.MP3" << "7. YAZ.MP3";
    }
    void rowTexts()
    {
        QFETCH(QString, form);
        QFETCH(int, n);
        QFETCH(QString, path);
        QFETCH(QString, row);
        // Any form other than the three named here runs PlainRowText, so a new form needs its own
        // branch.
        const QString got = form == "full"      ? MusicRowText(n, path)
                          : form == "turkish" ? MusicRowTextTurkish(n, path)
                          : form == "named"   ? NamedRowText(n, path)
                                              : PlainRowText(n, path);
        QCOMPARE(got, row);
    }

    void minSecText_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "00:00";
        QTest::newRow("2:05") << qint64(125000) << "02:05";
        QTest::newRow("12:34") << qint64(754000) << "12:34";
        QTest::newRow("59:59") << qint64(3599000) << "59:59";
        // 256 minutes and 7 seconds: the minutes wrap at 256, so 256 shows as 00 and only the
        // seconds remain.
        QTest::newRow("minutes in one byte") << qint64(256 * 60000 + 7000) << "00:07";
        QTest::newRow("negative") << qint64(-1500) << "00:00";
    }
    void minSecText()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(MillisecondsToMinSecText(ms), text);
    }

    void positionBar_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("knob");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("caption");
        // The knob runs from 0 to 250 and fractions are dropped: 250 * 50000 / 200000 = 62.5 gives
        // 62. The caption shows the time left, 150000 ms, as 02:30.
        QTest::newRow("quarter") << qint64(200000) << qint64(50000) << true << 62 << "25%  "
                                 << "Müzik Listesi,   Kalan süre...: 02:30";
        QTest::newRow("end") << qint64(200000) << qint64(200000) << true << 250 << "100%  "
                             << "Müzik Listesi,   Kalan süre...: 00:00";
        // 9000000 * 250 is 2250000000, more than a 32-bit int holds, so the product needs 64 bits.
        // The results are 208.3 and 83.3, cut to 208 and 83.
        QTest::newRow("three hours, no overflow") << qint64(10800000) << qint64(9000000) << true << 208 << "83%  "
                                                  << "Müzik Listesi,   Kalan süre...: 30:00";
        // Without a positive length there is nothing to divide by: the figures are marked invalid,
        // with knob 0 and empty texts, and the test compares those too.
        QTest::newRow("length 0") << qint64(0) << qint64(0) << false << 0 << "" << "";
        QTest::newRow("length unknown") << qint64(-1) << qint64(5000) << false << 0 << "" << "";
    }
    void positionBar()
    {
        QFETCH(qint64, length);
        QFETCH(qint64, position);
        QFETCH(bool, valid);
        QFETCH(int, knob);
        QFETCH(QString, percent);
        QFETCH(QString, caption);
        const PositionBarFigures f = PositionBarOf(length, position);
        QCOMPARE(f.valid, valid);
        QCOMPARE(f.knobLeft, knob);
        QCOMPARE(f.percentText, percent);
        QCOMPARE(f.caption, caption);
    }

    void renameParts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("ending");
        // The path is trimmed first, then the base loses the space left before its ending. The
        // folder keeps its closing separator.
        QTest::newRow("Linux") << " /m/YAZ gunu .mp3 " << "/m/" << "Yaz gunu" << ".mp3";
        QTest::newRow("Windows") << "C:\\Muzik\\ŞARKI.mp3" << "C:\\Muzik\\" << "Şarkı" << ".mp3";
        // The ending is the last four characters, wherever the dot stands, so the dot of a longer
        // extension stays in the base.
        QTest::newRow("four letters") << "/m/parca.flac" << "/m/" << "Parca." << "flac";
        QTest::newRow("no folder") << "a.mp3" << "" << "A" << ".mp3";
        // A name shorter than four characters goes wholly into the ending and leaves the base
        // empty.
        QTest::newRow("short name") << "/m/ab" << "/m/" << "" << "ab";
    }
    void renameParts()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QFETCH(QString, base);
        QFETCH(QString, ending);
        const RenameParts p = SplitForRename(path);
        QCOMPARE(p.folder, folder);
        QCOMPARE(p.base, base);
        QCOMPARE(p.ending, ending);
    }

    void forbiddenCharacters()
    {
        const QString chars = ForbiddenNameCharacters();
        QCOMPARE(chars, QStringLiteral("/\\*?<>|\":"));
        for (const QChar c : chars)
            QVERIFY(HasForbiddenCharacter(QStringLiteral("a") + c + QStringLiteral("b"), chars));
        QVERIFY(!HasForbiddenCharacter(QStringLiteral("Yaz günü - 2"), chars));
        // The message names the same nine characters in another order, so it is compared as a text
        // of its own.
        QCOMPARE(ForbiddenNameText(),
                 QStringLiteral("Bir dosya adında  / \\ \" ? * < > | : karakterleri bulunamaz."));
    }

    void draws()
    {
        std::vector<ParDur> states(3);
        states[0].Caldimi = states[1].Caldimi = true;
        // Entries 0 and 1 are played, so the draws 0, 1 and 0 are rejected and the fourth, 2, is
        // taken. The fifth value stays unused.
        QList<int> script{0, 1, 0, 2, 1};
        int draws = 0;
        const auto next = [&](int bound) {
            // QCOMPARE returns without a value when it fails, which a lambda returning int cannot
            // do; the inner void lambda takes that return.
            [&] { QCOMPARE(bound, 3); }();
            ++draws;
            return script.takeFirst();
        };
        QCOMPARE(DrawUntilUnplayed(states, 3, next), 2);
        QCOMPARE(draws, 4);

        // Every entry played: after 1001 draws the last one stands.
        states[2].Caldimi = true;
        draws = 0;
        // The 1001st draw gives 1001 % 3 = 2, an entry already played: the limit ends the search,
        // and the caller still gets an index.
        QCOMPARE(DrawUntilUnplayed(states, 3, [&](int) { return ++draws % 3; }), 1001 % 3);
        QCOMPARE(draws, 1001);

        QVERIFY(AllPlayed(states));
        // An empty list counts as all played.
        QVERIFY(AllPlayed({}));
        ClearPlayed(states);
        QVERIFY(!AllPlayed(states) && !states[0].Caldimi && !states[2].Caldimi);
    }

    void unplayableMark()
    {
        const QString marked = MarkUnplayable(QStringLiteral("2. /: Bozuk.wma"));
        QCOMPARE(marked, QStringLiteral("*2. /: Bozuk.wma----> [ Desteknenmiyor. ]"));
        // Marking a marked row changes nothing, so repeated marking does not pile up stars and
        // suffixes.
        QCOMPARE(MarkUnplayable(marked), marked);
        QVERIFY(IsMarkedUnplayable(marked));
    }

    // A list file reads and writes back byte for byte, in Windows-1254 or in the encoding
    // of its byte-order mark; blank lines are entries.
    void listFileRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<int>("encoding");
        // The literal is broken after \xfe because the following a is a hex digit and would join
        // the escape. Spaces around a path are kept, and the final line break adds no fourth
        // entry.
        QTest::newRow("Windows-1254") << QByteArray("C:\\M\xfc" "zik\\\xfe" "ark\xfd.mp3\r\n\r\n /home/a b/\xe7.wav \r\n")
                                      << QStringList{"C:\\Müzik\\şarkı.mp3", "", " /home/a b/ç.wav "}
                                      << int(TextEncoding::Ansi);
        QTest::newRow("UTF-8 mark") << QByteArray("\xef\xbb\xbf/m/\xe9\x9f\xb3\xe6\xa5\xbd.mp3\r\n")
                                    << QStringList{"/m/音楽.mp3"} << int(TextEncoding::Utf8Bom);
        // The size is given because the text holds zero bytes, at which a QByteArray built from
        // the bare literal would stop.
        QTest::newRow("UTF-16 LE mark") << QByteArray("\xff\xfe/\0a\0\r\0\n\0", 10) << QStringList{"/a"}
                                        << int(TextEncoding::Utf16LE);
    }
    void listFileRoundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, paths);
        QFETCH(int, encoding);
        QTemporaryDir dir;
        const QString in = Fixture::WriteFile(dir.filePath("in.Jov"), bytes);
        TextEncoding found = TextEncoding::Ansi;
        QCOMPARE(ReadMusicListFile(in, &found), paths);
        QCOMPARE(int(found), encoding);
        const QString out = dir.filePath("out.Jov");
        // Writing in the encoding just found is what brings the byte-order mark back.
        WriteMusicListFile(out, paths, found);
        QFile f(out);
        // Opened without the Text flag, so the line breaks are compared as stored.
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
    }

    void missingListFileRaises()
    {
        // A missing file raises FileError and is not taken for an empty list.
        QVERIFY_THROWS_EXCEPTION(FileError, ReadMusicListFile(QStringLiteral("/nonexistent/yok.Jov")));
    }
};

// The .moc include has to follow the class, since the code moc generates for a Q_OBJECT class in a
// .cpp needs its full definition.
REGISTER_TEST(TestMusicValues)
#include "test_music_values.moc"
