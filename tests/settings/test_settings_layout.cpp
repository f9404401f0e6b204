// The settings file's text encoding and line layout, over values.
#include "foundation/SettingsFile.h"
#include "platform/Errors.h"
#include "support/TestMain.h"

#include <QTest>

// Checks the text side of the settings file without windows or disk: bytes to lines and back,
// values to lines and back, and clock texts to milliseconds. InitialValues supplies a full set of
// sections, BuildSettingsLines turns it into the fixed lines, and the tests then change or cut
// those lines and hand them to ParseSettingsLines. A line's zero-based index is its meaning, so
// moving one line breaks the expected numbers throughout. The encoding tests stand apart and use
// DecodeTextFile and EncodeTextFile, with Utf16 building expected bytes by hand.
Q_DECLARE_METATYPE(TextEncoding)

namespace {
// Ends each entry of a multi-value line, the last one included, so seven empty cells are written
// as seven of these in a row.
const QString S = QString(QChar(0x00A7));

// Spells the bytes out without the codec under test, so a mistake there cannot cancel itself out
// in the comparison.
QByteArray Utf16(const QString& text, bool littleEndian)
{
    QByteArray b = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (QChar c : text) {
        // The shifts work on the number, not on memory, so the result does not depend on the
        // machine's byte order: "ş" is U+015F, giving hi 01 and lo 5F, stored as 5F 01 in little
        // endian.
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        if (littleEndian)
            b.append(lo).append(hi);
        else
            b.append(hi).append(lo);
    }
    return b;
}

// A complete set of values as the windows hold them at a first start.
SettingsValues InitialValues()
{
    SettingsValues v;
    MelodySection m;
    m.durationText.fill(QStringLiteral("10"));
    m.boxes = {true, true, true, true, true, false, false, false, false};
    m.readingHours.assign(ReadingHourItems, false);
    v.melody = m;
    GeneralSection g;
    g.com1Digit = QStringLiteral("0");
    g.breaks.assign(BreakMusicItems, false);
    for (int r = 1; r <= TaskRows; ++r)
        for (int c = 0; c < TaskCells; ++c)
            g.taskRows[r] << QString();
    v.general = g;
    TimetableSection t;
    t.leadText = QStringLiteral("120");
    v.timetable = t;
    MusicSection mu;
    mu.shuffled = true;
    mu.paths = QStringList();
    v.music = mu;
    return v;
}
} // namespace

// Qt Test runs each private slot as a test, feeding it the rows of the slot with the same name
// plus "_data". The tests share no state; each builds its own lines, so their order does not
// matter.
class TestSettingsLayout : public QObject {
    Q_OBJECT
private slots:
    void windows1254CoversEveryByte()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = FromWindows1254(all);
        // One character per byte, the zero byte included, which works because the array carries
        // its length.
        QCOMPARE(text.size(), 256);
        QVERIFY(FitsWindows1254(text));
        // The way back must be exact even for bytes to which Windows-1254 assigns no character,
        // such as 0x81; otherwise loading and saving a file could change it.
        QCOMPARE(ToWindows1254(text), all);
        // The first six bytes are the places where Windows-1254 departs from Latin-1 in the upper
        // half; the others read the same in both.
        QCOMPARE(FromWindows1254("\xD0\xDD\xDE\xF0\xFD\xFE\xC7\xE7\xD6\xF6\xDC\xFC\xA7"),
                 QStringLiteral("ĞİŞğışÇçÖöÜü§"));
        // Latin-1 has control characters from 0x80 to 0x9F, so a plain Latin-1 conversion would
        // fail here.
        QCOMPARE(FromWindows1254("\x80\x9F"), QStringLiteral("€Ÿ"));
        QVERIFY(!FitsWindows1254(QStringLiteral("Ž")));        // in Windows-1252, not in 1254
        QVERIFY(!FitsWindows1254(QStringLiteral("音楽.mp3")));
    }

    void decodingSplitsLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<TextEncoding>("encoding");
        const QStringList ab{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << ab << TextEncoding::Ansi;
        QTest::newRow("CR only") << QByteArray("a\rb\r") << ab << TextEncoding::Ansi;
        QTest::newRow("LF only") << QByteArray("a\nb\n") << ab << TextEncoding::Ansi;
        // A last line without an end still counts, and an end after the last line adds no empty
        // one: both forms give two lines.
        QTest::newRow("no end on the last line") << QByteArray("a\r\nb") << ab << TextEncoding::Ansi;
        // Read in order: LF ends "a", each lone CR ends an empty line, CR LF ends "b" as one end,
        // and the final LF ends one more empty line.
        QTest::newRow("mixed, empty lines kept") << QByteArray("a\n\r\rb\r\n\n")
            << QStringList{"a", "", "", "b", ""} << TextEncoding::Ansi;
        QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"}
                                                << TextEncoding::Ansi;
        // No bytes give no lines, while a single line end gives one empty line.
        QTest::newRow("empty file") << QByteArray() << QStringList() << TextEncoding::Ansi;
        QTest::newRow("one line end") << QByteArray("\r\n") << QStringList{""} << TextEncoding::Ansi;
        QTest::newRow("Windows-1254") << QByteArray("\xDE\xFD\xF0\r\n") << QStringList{QStringLiteral("Şığ")}
                                      << TextEncoding::Ansi;
        // The mark decides the encoding: C5 9F is "ş" in UTF-8 but would be two characters in
        // Windows-1254.
        QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF\xC5\x9F\r\nb\r\n")
                                    << QStringList{QStringLiteral("ş"), "b"} << TextEncoding::Utf8Bom;
        QTest::newRow("UTF-16 LE mark") << Utf16(QStringLiteral("ş§\r\nb\r\n"), true)
                                        << QStringList{QStringLiteral("ş§"), "b"} << TextEncoding::Utf16LE;
        QTest::newRow("UTF-16 BE mark") << Utf16(QStringLiteral("ş\nb"), false)
                                        << QStringList{QStringLiteral("ş"), "b"} << TextEncoding::Utf16BE;
        // Only the file's own mark is taken off; one after it belongs to the first line.
        QTest::newRow("UTF-8 mark twice") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" "a\r\n")
                                          << QStringList{QStringLiteral("\uFEFFa")} << TextEncoding::Utf8Bom;
        // The length is given because the text holds a zero byte, at which the array would
        // otherwise stop. The literal is split so that "a" is not taken as another hex digit of
        // \xFE.
        QTest::newRow("UTF-16 LE mark twice") << QByteArray("\xFF\xFE\xFF\xFE" "a\0", 6)
                                              << QStringList{QStringLiteral("\uFEFFa")} << TextEncoding::Utf16LE;
    }
    void decodingSplitsLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QFETCH(TextEncoding, encoding);
        const TextFileContent c = DecodeTextFile(bytes);
        QCOMPARE(c.lines, lines);
        QCOMPARE(c.encoding, encoding);
    }

    void encodingEndsEveryLineAndKeepsTheMark()
    {
        const QStringList lines{QStringLiteral("Şarkı §"), QString()};
        // The empty second line gets its own CR LF, hence two ends in a row. Joining two lines
        // with a separator instead would lose the last one on reading.
        QCOMPARE(EncodeTextFile(lines, TextEncoding::Ansi), QByteArray("\xDE" "ark\xFD \xA7\r\n\r\n"));
        QCOMPARE(EncodeTextFile(lines, TextEncoding::Utf8Bom),
                 QByteArray("\xEF\xBB\xBF") + QStringLiteral("Şarkı §\r\n\r\n").toUtf8());
        QCOMPARE(EncodeTextFile(lines, TextEncoding::Utf16LE), Utf16(QStringLiteral("Şarkı §\r\n\r\n"), true));
        QCOMPARE(EncodeTextFile(lines, TextEncoding::Utf16BE), Utf16(QStringLiteral("Şarkı §\r\n\r\n"), false));
        QCOMPARE(EncodeTextFile({}, TextEncoding::Ansi), QByteArray());
        // A name in another script is written as UTF-8 with its mark, never with "?".
        const QByteArray other = EncodeTextFile({QStringLiteral("音楽.mp3")}, TextEncoding::Ansi);
        QVERIFY(other.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(DecodeTextFile(other).lines, QStringList{QStringLiteral("音楽.mp3")});
        // Text whose Windows-1254 bytes would read as a mark is written with a mark of its own.
        for (const QString& first : {QStringLiteral("ÿşa"), QStringLiteral("şÿa"), QStringLiteral("ï»¿a"),
                                     QStringLiteral("\uFEFFa")}) {
            // In Windows-1254 "ÿş" is FF FE, "şÿ" is FE FF and "ï»¿" is EF BB BF, each of them a
            // mark. U+FEFF has no byte there at all. Without an added mark the decoder would pick
            // the wrong encoding or drop the first characters.
            const QByteArray bytes = EncodeTextFile({first, QStringLiteral("b")}, TextEncoding::Ansi);
            QCOMPARE(DecodeTextFile(bytes).lines, (QStringList{first, QStringLiteral("b")}));
        }
    }

    void layoutHasEveryFixedLine_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << QStringLiteral("0.  M E L O D İ   A Y A R LA R I  ");
        QTest::newRow("6") << 6 << QStringLiteral("TOPLANMA ZİLİ VARDI. İPTAL EDİLDİ...");
        QTest::newRow("9") << 9 << QStringLiteral("ANDIMIZ VARDI. İPTAL EDİLDİ...");
        QTest::newRow("15") << 15 << QStringLiteral("15.");
        QTest::newRow("26") << 26 << QStringLiteral("10");
        QTest::newRow("49") << 49 << QStringLiteral("10");
        QTest::newRow("39") << 39 << QStringLiteral("39.");
        QTest::newRow("61") << 61
            << QStringLiteral("61. [ 63:OGRZİLİ, 64:İST MAR, 65:OGRT ANONSU, 66: OGR ANONSU, 67: KİTAP OKU ANONSU, 68: BİL. KAPAT");
        QTest::newRow("76") << 76 << QStringLiteral("76.");
        QTest::newRow("78") << 78 << QStringLiteral("78. ") + QString(57, QLatin1Char('-'));
        QTest::newRow("87") << 87 << QStringLiteral("87.");
        QTest::newRow("103") << 103 << QStringLiteral("103.");
        QTest::newRow("105") << 105 << QStringLiteral("105.[ 106-156 KADAR ZAMANLANMIŞ GÖREVLER LİSTESİ ]");
        QTest::newRow("157") << 157 << QStringLiteral("157.SATIR");
        QTest::newRow("159") << 159 << QStringLiteral("159.SATIR");
        QTest::newRow("162") << 162 << QStringLiteral("162. Z A M A N    T A B L OS U ");
        QTest::newRow("175") << 175 << QStringLiteral("175.");
        QTest::newRow("181") << 181 << QStringLiteral("181.");
        // The last fixed line; the music paths follow from 187.
        QTest::newRow("186") << 186 << QStringLiteral("186. M Ü Z İ K   L İ S T E S İ ");
    }
    void layoutHasEveryFixedLine()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        const QStringList lines = BuildSettingsLines(InitialValues());
        // Holds because the initial music list is empty; each path would add a line.
        QCOMPARE(lines.size(), SettingsFixedLines);
        QCOMPARE(lines.at(line), text);
    }

    // Ties each value to its line number, so a value written to the wrong line is caught even if
    // the reader makes the same mistake.
    void initialValuesStandOnTheirLines()
    {
        const QStringList l = BuildSettingsLines(InitialValues());
        QCOMPARE(l.at(3), QString());
        QCOMPARE(l.at(23), QStringLiteral("10"));
        QCOMPARE(l.at(43), QStringLiteral("0"));
        QCOMPARE(l.mid(63, 9), (QStringList{"E", "E", "E", "E", "E", "H", "H", "H", "H"}));
        QCOMPARE(l.at(72), QString(QStringLiteral("H") + S).repeated(14));
        QCOMPARE(l.at(80), QStringLiteral("10000"));
        QCOMPARE(l.at(84), QString(QStringLiteral("H") + S).repeated(40));
        QCOMPARE(l.at(106), S.repeated(7));
        QCOMPARE(l.at(156), S.repeated(7));
        QCOMPARE(l.at(161), QStringLiteral("120"));
        QCOMPARE(l.at(164), S.repeated(41));
        QCOMPARE(l.mid(178, 3), (QStringList{"0", "H", "E"}));
        // Written and read back, every value comes out as it went in.
        const SettingsValues back = ParseSettingsLines(l, SettingsSections());
        // Lines are compared, not structures: a value lost in reading shows up unless its default
        // writes the same text.
        QCOMPARE(BuildSettingsLines(back), l);
    }

    void valuesReadAsThePartsSay()
    {
        QStringList l = BuildSettingsLines(InitialValues());
        // A box is on for exactly "E". Lower case, a trailing blank and an empty line all read as
        // off, without an error.
        l[63] = QStringLiteral("e");
        l[64] = QStringLiteral("E ");
        l[65] = QString();
        // Reads as four entries: on, empty, "x" and off. The list is as long as the line's entries
        // and is not filled up to 14.
        l[72] = QStringLiteral("E") + S + S + QStringLiteral("x") + S + QStringLiteral("H") + S;
        l[106] = QStringLiteral("08:00") + S + QStringLiteral("Pzt") + S + S + QStringLiteral("a§b") + S;
        l[107] = QStringLiteral("1") + S + QStringLiteral("2") + S + QStringLiteral("3") + S + QStringLiteral("4")
            + S + QStringLiteral("5") + S + S + S;
        l[43] = QStringLiteral("  12");
        // Headings are found by position and their text is not compared, so an edited one does no
        // harm.
        l[0] = QStringLiteral("edited header");
        l[26] = QStringLiteral("something else");
        const SettingsValues v = ParseSettingsLines(l, SettingsSections());
        QVERIFY(!v.melody->boxes[0] && !v.melody->boxes[1] && !v.melody->boxes[2]);
        QCOMPARE(v.melody->volume[0], 12);
        const auto& rh = v.melody->readingHours;
        QCOMPARE(int(rh.size()), 4);
        // An entry has three states. The middle two hold no flag, while the last holds "off", so
        // it is compared with an explicit false rather than tested for being empty.
        QVERIFY(rh[0] == FlagEntry(true) && !rh[1] && !rh[2] && rh[3] == FlagEntry(false));
        // A "§" inside a cell splits it: the rest of the row moves one column right.
        QCOMPARE(v.general->taskRows[1], (QStringList{"08:00", "Pzt", "", "a", "b"}));
        // An empty Description: two "§" in a row, read back as an empty seventh cell.
        QCOMPARE(v.general->taskRows[2], (QStringList{"1", "2", "3", "4", "5", "", ""}));
        // Seven "§" give seven cells, not eight: the last one ends a cell and does not open
        // another.
        QCOMPARE(v.general->taskRows[3], QStringList(7, QString()));
    }

    void badFilesFailBeforeAnything_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        for (int n : {43, 44, 45, 47, 48, 50, 51, 52, 53, 80, 161, 178})
            QTest::addRow("line %d not a number", n) << n << QStringLiteral("12a");
        // An empty number line is an error, unlike an empty box line, which reads as off.
        QTest::newRow("line 80 empty") << 80 << QString();
        QTest::newRow("line 178 trailing blank") << 178 << QStringLiteral("5 ");
        // One entry more than the 14 the line has room for. An extra "H" or "E" fails, while other
        // extra text is passed over.
        QTest::newRow("line 72 with a 15th entry H") << 72 << QString(QStringLiteral("H") + S).repeated(15);
        QTest::newRow("line 84 with a 41st entry E")
            << 84 << QString(QStringLiteral("H") + S).repeated(40) + QStringLiteral("E") + S;
    }
    void badFilesFailBeforeAnything()
    {
        QFETCH(int, line);
        QFETCH(QString, text);
        QStringList l = BuildSettingsLines(InitialValues());
        // The lines are valid up to here, so this one change is what makes the parser throw.
        l[line] = text;
        QVERIFY_THROWS_EXCEPTION(ConvertError, ParseSettingsLines(l, SettingsSections()));
    }

    void lengthsOfAFile_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<int>("musicEntries");     // -1: the list is left as it was
        QTest::newRow("empty") << 0 << false << -1;
        QTest::newRow("14 lines") << 14 << false << -1;
        QTest::newRow("180 lines") << 180 << false << -1;
        // Index 180 is the last line that must exist. Up to 186 lines the heading at index 186 is
        // absent and the list stays untouched; with 187 it is there and the list is empty.
        QTest::newRow("181 lines") << 181 << true << -1;
        QTest::newRow("186 lines") << 186 << true << -1;
        QTest::newRow("187 lines") << 187 << true << 0;
        QTest::newRow("189 lines") << 189 << true << 2;
    }
    void lengthsOfAFile()
    {
        QFETCH(int, count);
        QFETCH(bool, loads);
        QFETCH(int, musicEntries);
        QStringList l = BuildSettingsLines(InitialValues());
        l << QStringLiteral("/a.mp3") << QStringLiteral("/b.mp3");
        l = l.mid(0, count);
        if (!loads) {
            QVERIFY_THROWS_EXCEPTION(ConvertError, ParseSettingsLines(l, SettingsSections()));
            return;
        }
        const SettingsValues v = ParseSettingsLines(l, SettingsSections());
        QCOMPARE(v.music->paths ? int(v.music->paths->size()) : -1, musicEntries);
        // Without the music window a file of 176 lines is complete.
        SettingsSections noMusic;
        noMusic.music = false;
        // Indexes 0 to 175 are enough then, and the result holds no music section at all.
        QVERIFY(!ParseSettingsLines(l.mid(0, 176), noMusic).music);
    }

    void extraFlagEntriesOfOtherTextArePassedOver()
    {
        QStringList l = BuildSettingsLines(InitialValues());
        // Sixteen entries: fourteen "E", an "x" and an empty one. The last two neither fail nor
        // lengthen the list.
        l[72] = QString(QStringLiteral("E") + S).repeated(14) + QStringLiteral("x") + S + S;
        const SettingsValues v = ParseSettingsLines(l, SettingsSections());
        QCOMPARE(int(v.melody->readingHours.size()), 14);
    }

    void timesOfDay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ms");     // -1: not a time
        QTest::newRow("HH:MM") << "22:30" << (22 * 60 + 30) * 60000;
        QTest::newRow("H:MM") << "8:05" << (8 * 60 + 5) * 60000;
        QTest::newRow("with seconds") << "12:30:15" << ((12 * 60 + 30) * 60 + 15) * 1000;
        // Blanks around the time are ignored, unlike the blank after a number in the settings
        // lines.
        QTest::newRow("blanks around") << " 07:00 " << 7 * 3600000;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("hour 24") << "24:00" << -1;
        QTest::newRow("minute 60") << "10:60" << -1;
        QTest::newRow("four fields") << "12:30:00:00" << -1;
        QTest::newRow("letters") << "ab:cd" << -1;
        QTest::newRow("no colon") << "1230" << -1;
    }
    void timesOfDay()
    {
        QFETCH(QString, text);
        QFETCH(int, ms);
        // A time cannot be negative, so -1 stands apart from midnight, which is 0.
        QCOMPARE(ParseTimeOfDay(text).value_or(-1), ms);
    }
};

// The include after this pulls in the generated meta-object code, which a Q_OBJECT class defined
// in a .cpp file needs.
REGISTER_TEST(TestSettingsLayout)
#include "test_settings_layout.moc"
