// The shared text, time and path routines, case by case.
#include "foundation/Procedureler.h"
#include "platform/Errors.h"
#include "support/TestMain.h"

#include <QTest>

// Runs the routines over tables of inputs and expected results. Each slot ending in _data fills a
// table, and Qt Test then calls the slot of the same name without that ending once per row, where
// QFETCH takes the columns by name and type. Routines that hand results back through reference
// arguments get variables set beforehand, so a row can tell a value left alone from one that was
// cleared. Texts that must be refused have slots of their own, which expect ConvertError. The rows
// share no state, so a new case needs only a new row.
class TestProcedureler : public QObject {
    Q_OBJECT
private slots:
    void turkishCase_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dotted i upper") << u"istanbul"_qs << "B" << u"İSTANBUL"_qs;
        QTest::newRow("dotless i upper") << u"ılık"_qs << "B" << u"ILIK"_qs;
        // Holds both i and ı, which must part into İ and I. QString::toUpper() knows no Turkish
        // rule and would turn both into I.
        QTest::newRow("all Turkish upper") << u"çşıöğüi"_qs << "B" << u"ÇŞIÖĞÜİ"_qs;
        QTest::newRow("lower-case mode letter") << u"istanbul"_qs << "b" << u"İSTANBUL"_qs;
        QTest::newRow("only the first letter counts") << u"abc"_qs << "Bxyz" << u"ABC"_qs;
        QTest::newRow("I lowers to dotless") << u"IŞIK"_qs << "K" << u"ışık"_qs;
        QTest::newRow("dotted capital lowers to i") << u"İZMİR"_qs << "k" << u"izmir"_qs;
        QTest::newRow("all Turkish lower") << u"ÇĞIİÖŞÜ"_qs << "K" << u"çğıiöşü"_qs;
        // Both halves follow the Turkish pairs: the leading i becomes İ, and the rest is lowered,
        // DERS to ders.
        QTest::newRow("first capital") << u"ilk DERS"_qs << "I" << u"İlk ders"_qs;
        QTest::newRow("first capital lower mode") << u"ILIK su"_qs << "i" << u"Ilık su"_qs;
        QTest::newRow("first capital of a Turkish letter") << u"ÇAY"_qs << "I" << u"Çay"_qs;
        QTest::newRow("trimmed, blanks and tabs") << u"  Mp3\t "_qs << "B" << u"MP3"_qs;
        // Only x changes here: â and é are outside the Turkish alphabet's case pairs and stay
        // small, where a general upper-casing would give Â and É.
        QTest::newRow("other letters keep their case") << u"âé Âx"_qs << "B" << u"âé ÂX"_qs;
        QTest::newRow("other letters keep their case lower") << u"ÂÉ x"_qs << "K" << u"ÂÉ x"_qs;
        QTest::newRow("digits and signs") << u"a1-ö.mp3"_qs << "B" << u"A1-Ö.MP3"_qs;
        QTest::newRow("unknown mode: trimmed only") << u"  Abc ı "_qs << "X" << u"Abc ı"_qs;
        // The mode letter is compared as it is. İ is not taken for I, otherwise the result would
        // be "Abc".
        QTest::newRow("capital dotted I is no mode") << u"abc"_qs << u"İ"_qs << u"abc"_qs;
        QTest::newRow("empty mode: trimmed only") << u" aB "_qs << "" << u"aB"_qs;
        QTest::newRow("all blank") << u"   "_qs << "B" << u""_qs;
        // After trimming there is no first letter to raise, so this mode has to cope with an empty
        // text.
        QTest::newRow("all blank first capital") << u"  "_qs << "I" << u""_qs;
        QTest::newRow("empty") << u""_qs << "K" << u""_qs;
    }
    void turkishCase()
    {
        QFETCH(QString, text);
        QFETCH(QString, mode);
        QFETCH(QString, expected);
        QCOMPARE(TurkishCase(text, mode), expected);
    }

    // A letter is raised when a blank or a dot stands right before it. The first character has
    // nothing before it and the last position is not visited, so both keep their case. A text of
    // three characters or fewer after trimming comes back as it was.
    void capitalizeWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three characters unchanged") << u" ab"_qs << u" ab"_qs;
        // Trimmed, this is "a b", three characters long, so the length rule applies although seven
        // were passed in. The trimming only serves the count: the outer blanks are still in the
        // result.
        QTest::newRow("three after trimming, not trimmed") << u"  a b  "_qs << u"  a b  "_qs;
        QTest::newRow("two words with a blank in front") << u" ali veli"_qs << u" Ali Veli"_qs;
        QTest::newRow("last position not visited") << u" ali x"_qs << u" Ali x"_qs;
        QTest::newRow("dot and blank") << u"son. bir"_qs << u"son. Bir"_qs;
        // The dot counts like a blank, so an extension is raised too: ".mp3" becomes ".Mp3".
        QTest::newRow("after a dot, Turkish letters") << u" okul zılı.mp3"_qs << u" Okul Zılı.Mp3"_qs;
        QTest::newRow("first character never") << u"ali veli"_qs << u"ali Veli"_qs;
        QTest::newRow("dotted i") << u" iki işi"_qs << u" İki İşi"_qs;
        QTest::newRow("digits stay") << u" 1. ders"_qs << u" 1. Ders"_qs;
        QTest::newRow("trailing blanks kept") << u" ab cd  "_qs << u" Ab Cd  "_qs;
        QTest::newRow("dot at the end") << u"abc. "_qs << u"abc. "_qs;
    }
    void capitalizeWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(CapitalizeWords(text), expected);
    }

    // A separator closes a field instead of standing between two, so a text that ends in one has
    // no empty field after it. That differs from QString::split(), which would give "E§H§E§" a
    // fourth, empty field.
    void splitByChar_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("three yes/no entries") << u"E§H§E§"_qs << QStringList{"E", "H", "E"};
        QTest::newRow("inner empty kept, last empty dropped") << u"a§§b§"_qs << QStringList{"a", "", "b"};
        QTest::newRow("leading separator") << u"§a"_qs << QStringList{"", "a"};
        // Each separator closes one empty field, which makes two; only the empty rest after the
        // last one is dropped.
        QTest::newRow("two separators alone") << u"§§"_qs << QStringList{"", ""};
        QTest::newRow("no separator") << u"abc"_qs << QStringList{"abc"};
        QTest::newRow("blanks are kept") << u" a §b "_qs << QStringList{" a ", "b "};
        // No fields at all, not one empty field, so a caller must not count on a first entry.
        QTest::newRow("empty text") << u""_qs << QStringList{};
    }
    void splitByChar()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, fields);
        QCOMPARE(SplitByChar(text, QChar(u'§')), fields);
    }

    // The cut comes after the last slash or backslash, whichever stands later. The folder keeps
    // its separator, so folder and name joined give the trimmed path again.
    void splitPathName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("name");
        QTest::newRow("backslash") << u"C:\\Okul\\zil.mp3"_qs << u"C:\\Okul\\"_qs << u"zil.mp3"_qs;
        QTest::newRow("slash") << u"/home/okul/zil.mp3"_qs << u"/home/okul/"_qs << u"zil.mp3"_qs;
        QTest::newRow("last of mixed separators") << u"C:\\a/b\\c.wav"_qs << u"C:\\a/b\\"_qs << u"c.wav"_qs;
        QTest::newRow("trailing blanks belong to neither") << u"/a/b.mp3  "_qs << u"/a/"_qs << u"b.mp3"_qs;
        QTest::newRow("ends in a separator") << u"/a/b/"_qs << u"/a/b/"_qs << u""_qs;
        QTest::newRow("root") << u"/x"_qs << u"/"_qs << u"x"_qs;
        QTest::newRow("blank in the name kept") << u"/a/b c.mp3"_qs << u"/a/"_qs << u"b c.mp3"_qs;
        // The expected values are the ones the test puts in beforehand: without a separator
        // neither argument is written, and the name does not receive the text.
        QTest::newRow("no separator: both unchanged") << u"zil.mp3"_qs << u"old dir"_qs << u"old name"_qs;
        QTest::newRow("empty: both unchanged") << u""_qs << u"old dir"_qs << u"old name"_qs;
    }
    void splitPathName()
    {
        QFETCH(QString, path);
        QFETCH(QString, dir);
        QFETCH(QString, name);
        QString gotDir = QStringLiteral("old dir"), gotName = QStringLiteral("old name");
        SplitPathName(path, gotDir, gotName);
        QCOMPARE(gotDir, dir);
        QCOMPARE(gotName, name);
    }

    // The extension is what follows the last dot, provided it is one to four characters long. In
    // "x.mpeg" four characters follow the dot and are returned; in "song.flac2" five follow and
    // the result is empty.
    void getShortExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("ext");
        QTest::newRow("three letters") << u"a.mp3"_qs << u"mp3"_qs;
        QTest::newRow("four letters") << u"x.mpeg"_qs << u"mpeg"_qs;
        QTest::newRow("five letters: none") << u"song.flac2"_qs << u""_qs;
        QTest::newRow("ends in a dot") << u"song."_qs << u""_qs;
        // Separators are not looked at. The dot belongs to the folder "a.b", yet the three
        // characters after it, "b\c", are returned as the extension.
        QTest::newRow("separator inside") << u"C:\\a.b\\c"_qs << u"b\\c"_qs;
        QTest::newRow("slash inside") << u"/a.b/c"_qs << u"b/c"_qs;
        QTest::newRow("scrambled melody") << u"/okul/melodi/zil.MLD"_qs << u"MLD"_qs;
        QTest::newRow("last dot wins") << u"a.b.c"_qs << u"c"_qs;
        QTest::newRow("blanks trimmed") << u"  zil.wav  "_qs << u"wav"_qs;
        QTest::newRow("no dot") << u"/okul/zil"_qs << u""_qs;
        // The whole text must have at least four characters: ".mp" has three and gives nothing,
        // ".mp3" has four and gives "mp3".
        QTest::newRow("shorter than four") << u".mp"_qs << u""_qs;
        QTest::newRow("four characters") << u".mp3"_qs << u"mp3"_qs;
        QTest::newRow("empty") << u""_qs << u""_qs;
    }
    void getShortExtension()
    {
        QFETCH(QString, path);
        QFETCH(QString, ext);
        QCOMPARE(GetShortExtension(path), ext);
    }

    // Hours, minutes and seconds are read from fixed places, two characters each at 0, 3 and 6.
    // What stands between or after them has no say in the result.
    void timeTextToSeconds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("seconds");
        QTest::newRow("midnight") << u"00:00:00"_qs << 0;
        QTest::newRow("lesson") << u"08:30:15"_qs << 8 * 3600 + 30 * 60 + 15;
        QTest::newRow("last second") << u"23:59:59"_qs << 86399;
        // 25 * 3600 + 99 * 60 + 99 = 96039: each field is only multiplied and added, with no upper
        // limit.
        QTest::newRow("no range check") << u"25:99:99"_qs << 96039;
        QTest::newRow("separators not examined") << u"01x02y03"_qs << 3723;
        QTest::newRow("rest of the text ignored") << u"00:01:00 ders"_qs << 60;
    }
    void timeTextToSeconds()
    {
        QFETCH(QString, text);
        QFETCH(int, seconds);
        QCOMPARE(TimeTextToSeconds(text), seconds);
    }

    // Each field must be a number as it stands. A blank after the digit or a missing field raises,
    // and is not read as 0.
    void timeTextToSecondsRaises_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters in the hours") << u"ab:00:00"_qs;
        QTest::newRow("letters in the seconds") << u"00:00:x1"_qs;
        QTest::newRow("trailing blank in a field") << u"0 :00:00"_qs;
        QTest::newRow("empty") << u""_qs;
    }
    void timeTextToSecondsRaises()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(ConvertError, TimeTextToSeconds(text));
    }

    // Below zero the text stays at 00:00:00 and does not wrap into the day before. Hours are not
    // wrapped at 24 either: 90000 / 3600 gives 25.
    void secondsToTimeText_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative") << -1 << u"00:00:00"_qs;
        QTest::newRow("far negative") << -86400 << u"00:00:00"_qs;
        QTest::newRow("zero") << 0 << u"00:00:00"_qs;
        QTest::newRow("nine and ten") << 9 * 3600 + 10 * 60 + 9 << u"09:10:09"_qs;
        QTest::newRow("last second of the day") << 86399 << u"23:59:59"_qs;
        QTest::newRow("past a day") << 90000 << u"25:00:00"_qs;
        QTest::newRow("99 hours") << 99 * 3600 + 59 * 60 + 59 << u"99:59:59"_qs;
    }
    void secondsToTimeText()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(SecondsToTimeText(seconds), text);
    }

    void millisecondsToTimeText_data()
    {
        // The column is qint64, so the rows cast their numbers: Qt Test compares the type of each
        // value with its column and stops on a plain int.
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("below a second") << qint64(999) << u"00:00:00"_qs;
        QTest::newRow("one second") << qint64(1000) << u"00:00:01"_qs;
        QTest::newRow("bell duration") << qint64(40000) << u"00:00:40"_qs;
        // 3723999 ms is 3723 whole seconds, or 1 h 2 min 3 s; the 999 ms left over do not round it
        // up.
        QTest::newRow("remainder dropped") << qint64(3723999) << u"01:02:03"_qs;
        QTest::newRow("last millisecond of the day") << qint64(86399999) << u"23:59:59"_qs;
        QTest::newRow("100 hours: three digits") << qint64(360000000) << u"100:00:00"_qs;
    }
    void millisecondsToTimeText()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(MillisecondsToTimeText(ms), text);
    }

    void timeTextRoundTrip()
    {
        // 7 shares no factor with 60, so the steps pass through every value of the seconds field,
        // and through every minute of the day, with 12343 rounds instead of 86400.
        for (int s = 0; s < 86400; s += 7)
            QCOMPARE(TimeTextToSeconds(SecondsToTimeText(s)), s);
    }

    void weekdayOfDateText_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("dayNo");
        QTest::addColumn<QString>("name");
        QTest::newRow("Monday") << QDate(2026, 12, 28) << 1 << u"Pazartesi"_qs;
        // Only this name starts small; DayNameOfNumber gives the same day as "Salı". The two
        // spellings are checked separately, so neither table can stand in for the other.
        QTest::newRow("Tuesday in lower case") << QDate(2026, 12, 29) << 2 << u"salı"_qs;
        QTest::newRow("Wednesday") << QDate(2026, 12, 30) << 3 << u"Çarşamba"_qs;
        QTest::newRow("Thursday") << QDate(2026, 12, 31) << 4 << u"Perşembe"_qs;
        QTest::newRow("Friday") << QDate(2027, 1, 1) << 5 << u"Cuma"_qs;
        QTest::newRow("Saturday") << QDate(2027, 1, 2) << 6 << u"Cumartesi"_qs;
        QTest::newRow("Sunday") << QDate(2027, 1, 3) << 7 << u"Pazar"_qs;
        QTest::newRow("leap day") << QDate(2028, 2, 29) << 2 << u"salı"_qs;
    }
    void weekdayOfDateText()
    {
        QFETCH(QDate, date);
        QFETCH(int, dayNo);
        QFETCH(QString, name);
        int gotNo = 0;
        QString gotName;
        // The date passes through DateText first, so this also holds the two routines to one date
        // format.
        WeekdayOfDateText(gotNo, DateText(date), gotName);
        QCOMPARE(gotNo, dayNo);
        QCOMPARE(gotName, name);
    }

    void weekdayOfDateTextReadsShortDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("dayNo");
        // Day first: 3 January 2027 is a Sunday, 7. Read month first it would be 1 March, a
        // Monday, and give 1.
        QTest::newRow("leading zeros") << u"03.01.2027"_qs << 7;
        QTest::newRow("without leading zeros") << u"1.1.2027"_qs << 5;
        QTest::newRow("blanks around") << u" 29.12.2026  "_qs << 2;
    }
    void weekdayOfDateTextReadsShortDates()
    {
        QFETCH(QString, text);
        QFETCH(int, dayNo);
        int got = 0;
        QString name;
        WeekdayOfDateText(got, text, name);
        QCOMPARE(got, dayNo);
    }

    void weekdayOfDateTextRaises_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("not a date") << u"bugün"_qs;
        // Well formed but not in the calendar: it must raise and not roll over into March.
        QTest::newRow("no such day") << u"31.02.2026"_qs;
        QTest::newRow("empty") << u""_qs;
    }
    void weekdayOfDateTextRaises()
    {
        QFETCH(QString, text);
        int dayNo = 9;
        QString name = QStringLiteral("old");
        QVERIFY_THROWS_EXCEPTION(ConvertError, WeekdayOfDateText(dayNo, text, name));
    }

    // Numbers run from 1 for Monday to 7 for Sunday. Any of the three numbers outside that range
    // leaves the caller's text alone, so "old" is expected back.
    void dayNameOfNumber_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << u"Pazartesi"_qs;
        QTest::newRow("2 capitalised here") << 2 << u"Salı"_qs;
        QTest::newRow("3") << 3 << u"Çarşamba"_qs;
        QTest::newRow("4") << 4 << u"Perşembe"_qs;
        QTest::newRow("5") << 5 << u"Cuma"_qs;
        QTest::newRow("6") << 6 << u"Cumartesi"_qs;
        QTest::newRow("7") << 7 << u"Pazar"_qs;
        QTest::newRow("0 leaves the name") << 0 << u"old"_qs;
        QTest::newRow("8 leaves the name") << 8 << u"old"_qs;
        QTest::newRow("-1 leaves the name") << -1 << u"old"_qs;
    }
    void dayNameOfNumber()
    {
        QFETCH(int, number);
        QFETCH(QString, name);
        QString got = QStringLiteral("old");
        DayNameOfNumber(number, got);
        QCOMPARE(got, name);
    }
};

REGISTER_TEST(TestProcedureler)
#include "test_procedureler.moc"
