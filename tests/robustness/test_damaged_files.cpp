// Damaged files in the place of every file the program reads through its windows: timetable
// backups (both layouts), settings backups, music lists, play lists, scrambled melodies and
// the wizard's history. Each damaged variant is either refused with a message, with nothing
// taken from it, or read whole; never a crash, a hang or a half-applied load. The variants
// are made from a good file at test time (the settings file itself is in tests/startup).
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "foundation/SettingsFile.h"
#include "foundation/TextFile.h"
#include "music/MusicDrops.h"
#include "music/UMuzik_List.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "scheduler/AnaPencere.h"
#include "sound/MelodyFile.h"
#include "support/AppFixture.h"
#include "support/FifoWatchdog.h"
#include "support/TestMain.h"
#include "timetable/Timetable.h"
#include "timetable/TimetableBackup.h"
#include "timetable/UZtablosu.h"
#include "timetable/WizardFormula.h"
#include "timetable/ZTsihirbaz.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

#include <functional>
#include <sys/stat.h>

namespace {

// One damaged variant: a name and what it puts in the file's place.
struct Damage {
    // Names the variant in RunOver's failure messages and warning, so a failed check can be traced
    // to the damage behind it.
    QString name;
    // Called after RunOver has cleared the path, so it may create a file, a folder, a FIFO or a
    // link there without looking for an older one.
    std::function<void(const QString& path)> make;
};

// Writes the bytes over whatever file is at path. A failed QVERIFY or QCOMPARE here returns from
// Put alone, not from the test, which is why RunOver asks currentTestFailed() after making a
// variant.
void Put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Cuts after each '\n' and leaves the line end on its piece, so joining the pieces gives the same
// bytes back: "a\r\nb" becomes "a\r\n" and "b". A text ending in '\n' gets no empty last piece,
// and an empty text gives an empty list.
QList<QByteArray> SplitKeepingEnds(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            lines << bytes.mid(start, i + 1 - start);
            start = i + 1;
        }
    // Keeps a last line that has no '\n'; without this the join would lose the tail of the text.
    if (start < bytes.size())
        lines << bytes.mid(start);
    return lines;
}

// The good file with line `line` (0-based) replaced by text.
QByteArray WithLine(const QByteArray& good, int line, const QByteArray& text)
{
    QList<QByteArray> lines = SplitKeepingEnds(good);
    // A line number past the end leaves the bytes as they were. The replaced line ends in CR LF
    // whatever its old end was.
    if (line < lines.size())
        lines[line] = text + "\r\n";
    return lines.join();
}

// The variants every file gets: empty, marks alone, cut short at many points, mixed line
// ends, stray bytes, a very long line, binary junk, a 50 MB file, and a folder, a FIFO or a
// link to /dev/zero in the file's place; then the file's own number and time lines.
QList<Damage> Variants(const QByteArray& good, const QList<std::pair<QString, QByteArray>>& own = {})
{
    QList<Damage> v;
    // The lambda stored in Damage captures its bytes by value, because it runs later in RunOver,
    // when the arrays built here are gone.
    const auto bytes = [&](const QString& name, const QByteArray& b) {
        v << Damage{name, [b](const QString& path) { Put(path, b); }};
    };
    bytes(QStringLiteral("empty"), QByteArray());
    bytes(QStringLiteral("UTF-8 mark alone"), QByteArray("\xEF\xBB\xBF"));
    bytes(QStringLiteral("UTF-16 mark alone"), QByteArray("\xFF\xFE"));
    // The mark plus one byte of a two-byte unit. The literal is split before "a" because 'a' is a
    // hex digit and would otherwise be read as part of the \xFE escape.
    bytes(QStringLiteral("half a UTF-16 character"), QByteArray("\xFF\xFE" "a", 3));
    for (int k = 1; k <= 24; ++k) {
        // Steps of one twenty-fifth of the file: 1000 bytes are cut at 40, 80 and so on up to 960.
        // With k ending at 24 the whole file is not among the cuts.
        const qsizetype at = good.size() * k / 25;
        bytes(QStringLiteral("cut at %1 of %2").arg(at).arg(good.size()), good.left(at));
    }
    bytes(QStringLiteral("cut one byte short"), good.left(good.size() - 1));
    // Drops the last '\n' and whatever follows it; a file ending in CR LF is left with a lone CR
    // at its end.
    bytes(QStringLiteral("cut inside the line end"), good.left(good.lastIndexOf('\n')));
    {
        QList<QByteArray> lines = SplitKeepingEnds(good);
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].endsWith("\r\n") && i % 3 != 0)
                lines[i] = lines[i].chopped(2) + (i % 3 == 1 ? "\n" : "\r");
        bytes(QStringLiteral("mixed line ends"), lines.join());
    }
    {
        QByteArray b = good;
        // The size is read again after each insertion, so the step grows slightly: 700 bytes are
        // hit at 100, 200, 301, 403 and so on. The length 5 is given because the literal begins
        // with a zero byte, which would otherwise end it at once.
        for (qsizetype at = b.size() / 7; at < b.size(); at += b.size() / 7)
            b.insert(at, QByteArray("\x00\xFF\x1A\x81\x8D", 5));
        bytes(QStringLiteral("stray bytes"), b);
    }
    bytes(QStringLiteral("very long line"), WithLine(good, 1, QByteArray(2 * 1024 * 1024, 'x')));
    {
        // The fixed seed gives the same junk on each run, so a failure can be repeated.
        QRandomGenerator random(21);
        QByteArray junk(4096, Qt::Uninitialized);
        for (char& c : junk)
            c = char(random.bounded(256));
        bytes(QStringLiteral("binary junk"), junk);
    }
    // The file begins with the good bytes and the rest reads as zeros, so a reader that checks
    // only the beginning would take it for a good file.
    v << Damage{QStringLiteral("50 MB file"), [good](const QString& path) {
                    Put(path, good);
                    QFile file(path);
                    QVERIFY(file.resize(50 * 1024 * 1024));   // sparse: quick to make
                }};
    v << Damage{QStringLiteral("folder"), [](const QString& path) { QVERIFY(QDir().mkpath(path)); }};
    // Opening a FIFO for reading blocks until a writer comes, so a load that opens the path
    // without looking at its type would wait; RunOver's watchdog and time limit are there for
    // this.
    v << Damage{QStringLiteral("FIFO"),
                [](const QString& path) { QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0); }};
    // The device reports no size and its zeros have no end, so a load that reads until the end of
    // the file would not finish.
    v << Damage{QStringLiteral("link to /dev/zero"),
                [](const QString& path) { QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path)); }};
    for (const auto& [name, b] : own)
        bytes(name, b);
    return v;
}

// Runs one load over every variant. load() returns normally for a file it read (other
// boxes may tell of values it took) and throws AppError, or shows a box holding refusalBox,
// for one it refused; state() is what a refused load must leave unchanged;
// readWhole(before) checks a load that was made.
struct Reader {
    QString path;
    // Left empty where a refusal is expected as a thrown AppError; RunOver then ignores the text
    // of the boxes.
    QString refusalBox;
    std::function<void()> load;
    // Taken before the load and again after a refusal, then compared for equality. A reader that
    // returns an empty list has nothing compared.
    std::function<QStringList()> state;
    // Gets the state taken just before the load. Where loads add up or leave values behind, it
    // must also undo them, or the next variant starts from damaged content.
    std::function<void(const QStringList& before)> readWhole;
};

// For each variant: clear the path, put the damage there, note the state, load under a time limit,
// then check either that nothing changed or that the file was read whole. It stops at the first
// failing variant, since the state after it can't be relied on.
void RunOver(const QList<Damage>& variants, const Reader& reader)
{
    for (const Damage& d : variants) {
        // The previous variant may have left a folder, a FIFO or a link. Writing through a
        // leftover link would go to /dev/zero instead of making a new file.
        Fixture::RemoveFileOrFolder(reader.path);
        d.make(reader.path);
        if (QTest::currentTestFailed())
            return;
        const QStringList before = reader.state();
        // Boxes from making the variant or from earlier loads must not count as this load's
        // refusal.
        Dialogs::ClearHistory();
        QString refused;
        QElapsedTimer elapsed;
        elapsed.start();
        {
            // The inner block ends the watchdog's life with the load, before the time and the
            // state are checked.
            const FifoWatchdog watchdog(reader.path);
            try {
                reader.load();
            } catch (const AppError& e) {
                refused = e.message();
                // An empty refused means "loaded" further down, so an error without a message
                // would send the variant to the wrong check.
                QVERIFY2(!refused.isEmpty(), qPrintable(d.name));
            }
        }
        QVERIFY2(elapsed.elapsed() < 4000, qPrintable(d.name + QStringLiteral(": the load waited")));
        // Boxes without the refusal text are passed over: a load may report single values and
        // still have read the file.
        for (const Dialogs::Request& r : Dialogs::History())
            if (!reader.refusalBox.isEmpty() && r.text.contains(reader.refusalBox))
                refused += r.text;
        if (!refused.isEmpty())
            QVERIFY2(reader.state() == before, qPrintable(d.name + QStringLiteral(": refused, yet changed")));
        else
            reader.readWhole(before);
        // A check that fails inside readWhole returns from that lambda alone and does not name the
        // variant, so the name is logged here and the loop is left.
        if (QTest::currentTestFailed()) {
            qWarning("variant: %s", qPrintable(d.name));
            return;
        }
    }
    // Removes the last variant, so that code run later does not meet a damaged file at this path.
    Fixture::RemoveFileOrFolder(reader.path);
}

// Both sub and the result end in a slash, so callers append the file name directly. mkpath also
// succeeds when the folder is already there.
QString FolderOf(const QString& sub)
{
    const QString dir = ProgramDir + sub;
    QDir().mkpath(dir);
    return dir;
}

StringGrid* Grid()
{
    return frm_ztablo->ZamanTablosu;
}

} // namespace

class TestDamagedFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
    }
    void init()
    {
        Fixture::DefaultProgramFolder();
        // Clears answers set by the previous test, such as its file path; yesNo is then set so
        // that a question asked during a load is answered with yes.
        Fixture::Answers() = {};
        Fixture::Answers().yesNo = Dialogs::AnswerYes;
    }
    void cleanupTestCase()
    {
        frm_ana->Timer1->setEnabled(false);
        frm_ana->Timer2->setEnabled(false);
    }

    void timetableBackups_data()
    {
        QTest::addColumn<bool>("older");
        QTest::newRow("seven lines") << false;
        QTest::newRow("older layout, a cell a line") << true;
    }
    void timetableBackups()
    {
        QFETCH(bool, older);
        QByteArray good;
        QList<std::pair<QString, QByteArray>> own;
        const QByteArray cell = "08:30-09:10";
        if (older) {
            QStringList lines;
            for (int k = 0; k < 200; ++k)
                lines << (k % 25 ? QString::fromLatin1(cell) : QStringLiteral("r%1").arg(k / 25));
            good = EncodeTextFile(lines, TextEncoding::Ansi);
            for (const QByteArray& bad : {QByteArray("25:99-26:00"), QByteArray("08:-1-09:10"), QByteArray("-08:30-09:10"),
                                          QByteArray("99999999999999999999"), QByteArray("abc")})
                own << std::pair{QStringLiteral("cell ") + QString::fromLatin1(bad), WithLine(good, 30, bad)};
        } else {
            TimetableTexts grid;
            for (int d = 1; d <= 5; ++d)
                for (int c = 1; c <= 8; ++c)
                    grid[d][c] = QString::fromLatin1(cell);
            good = EncodeTextFile(TimetableBackupLines(grid), TextEncoding::Ansi);
            // Each bad text fills a whole line of 41 cells, each closed by the \xA7 byte, so the
            // line keeps its cell count and only the contents are wrong.
            for (const QByteArray& bad : {QByteArray("25:99-26:00"), QByteArray("08:-1-09:10"), QByteArray("08:30-09:1"),
                                          QByteArray("99999999999999999999"), QByteArray("abc")})
                own << std::pair{QStringLiteral("cell ") + QString::fromLatin1(bad),
                                 WithLine(good, 2, (bad + "\xA7").repeated(41))};
            // One separator fewer than the 41 used above, so here the cell count is wrong and not
            // the contents.
            own << std::pair{QStringLiteral("a line of 40 cells"), WithLine(good, 6, QByteArray("\xA7").repeated(40))};
        }
        Reader r;
        r.path = FolderOf(QStringLiteral("ZTablosu/")) + QStringLiteral("hafta.Ztb");
        // BitBtn2Click takes no path; the answer prepared here is how the load is led to the
        // damaged file.
        Fixture::Answers().file = r.path;
        r.refusalBox = QStringLiteral("Seçilen dosya eksik veya bozuk");
        r.load = [] { frm_ztablo->BitBtn2Click(); };
        r.state = Fixture::TimetableCells;
        r.readWhole = [&r](const QStringList&) {
            // Cells that are no lesson range are kept as texts and never become lessons.
            LoadTodayLessonRows();
            FillTodayLessonList(QStringLiteral("E"));
            for (int d = 1; d <= 7; ++d)
                for (int c = 1; c <= 41; ++c) {
                    // Cell takes the column first and the day second, the reverse of grid[d][c]
                    // above.
                    const QString text = Grid()->Cell(c, d);
                    // A cell such as "25:99-26:00" may stay in the grid, but if it is not a valid
                    // range it must give no row for today.
                    QVERIFY(TodayRowOfCell(text).isEmpty() || IsValidLessonTimeRange(text));
                }
            (void)r;
        };
        RunOver(Variants(good, own), r);
    }

    void settingsBackups()
    {
        const QString settings = ProgramDir + QStringLiteral("Ayarlar.vmq");
        // The good backup is what the program itself writes from the default settings, so the file
        // must be saved before it is read.
        SaveSettings();
        const QByteArray good = Fixture::ReadFile(settings);
        QList<std::pair<QString, QByteArray>> own;
        // The numbers are 0-based lines of the saved file and must follow if SaveSettings changes
        // its order. 4294967296 is 2 to the 32nd, which becomes 0 if cut to 32 bits; the run of
        // twenty nines does not fit in 64 bits either.
        const QList<std::tuple<QString, int, QByteArray>> lines{
            {QStringLiteral("play time not a number"), 23, "abc"},
            {QStringLiteral("play time huge"), 23, "99999999999999999999"},
            {QStringLiteral("play time negative"), 24, "-40"},
            {QStringLiteral("volume not a number"), 43, "x"},
            {QStringLiteral("volume huge"), 44, "4294967296"},
            {QStringLiteral("shutdown time 25:99"), 14, "25:99"},
            {QStringLiteral("shutdown time 08:-1"), 14, "08:-1"},
            {QStringLiteral("music delay negative"), 80, "-1"},
            {QStringLiteral("lead huge"), 161, "-99999999999999999999"},
            {QStringLiteral("timetable cell 25:99"), 164, QByteArray("25:99-26:00\xA7").repeated(41)},
            {QStringLiteral("timetable cell 08:-1"), 165, QByteArray("08:-1-09:10\xA7").repeated(41)},
            {QStringLiteral("music volume huge"), 178, "4294967296"},
        };
        for (const auto& [name, line, text] : lines)
            own << std::pair{name, WithLine(good, line, text)};
        Reader r;
        r.path = FolderOf(QStringLiteral("Yedek/")) + QStringLiteral("okul.yed");
        Fixture::Answers().file = r.path;
        r.load = [] { frm_ana->YedekYkle1Click(); };
        // The settings file and what the windows would save.
        r.state = [settings] {
            // The file must be read before SaveSettings writes over it. The pair shows both a
            // changed file on disk and changed values in the windows, and hex keeps each byte
            // comparable as text. Calling this rewrites the settings file.
            const QByteArray file = Fixture::ReadFile(settings);
            SaveSettings();
            return QStringList{QString::fromLatin1(file.toHex()), QString::fromLatin1(Fixture::ReadFile(settings).toHex())};
        };
        r.readWhole = [settings, good](const QStringList&) {
            // A backup that loads is saved whole as the settings file, and it loads again.
            const QByteArray saved = Fixture::ReadFile(settings);
            // Read before LoadSettings runs, so the line count is that of the file the restore
            // itself left behind.
            QVERIFY(DecodeTextFile(saved).lines.size() >= SettingsFixedLines);
            LoadSettings();
            // Back to the good settings for the next variant.
            Fixture::WriteFile(settings, good);
            // The good file has to be back on disk before this call, as the values are read from
            // there. Without both steps, values from a damaged backup would be part of the next
            // variant's state.
            LoadSettings();
        };
        RunOver(Variants(good, own), r);
    }

    void musicLists()
    {
        QByteArray good;
        for (int i = 1; i <= 40; ++i)
            good += QStringLiteral("/okul/müzik/parça %1.mp3\r\n").arg(i).toUtf8();
        // The names hold letters outside ASCII, written as UTF-8; the mark at the front tells the
        // encoding.
        good.prepend("\xEF\xBB\xBF");
        Reader r;
        r.path = FolderOf(QStringLiteral("MuzikList/")) + QStringLiteral("liste.Jov");
        frm_muzik_list->ListBox1->Clear();
        frm_muzik_list->ListBox2->Clear();
        // Fills the lists with the 40 good rows first, so that a refused load has something to
        // lose and a successful one must add after them.
        frm_muzik_list->AppendMusicListFile(Fixture::WriteFile(r.path, good));
        r.load = [&r] { frm_muzik_list->AppendMusicListFile(r.path); };
        // Paths first, then the shown rows. Both lists have the same number of rows, so the first
        // half of the state is the paths.
        r.state = [] { return frm_muzik_list->ListBox2->Items() + frm_muzik_list->ListBox1->Items(); };
        r.readWhole = [&r](const QStringList& before) {
            const QStringList paths = frm_muzik_list->ListBox2->Items();
            // With 40 rows in each list the state has 80 entries, so had is 40. The rows before
            // that index must be the same after the load.
            const int had = int(before.size() / 2);
            QCOMPARE(paths.mid(0, had), before.mid(0, had));
            QCOMPARE(paths.size(), frm_muzik_list->ListBox1->Count());
            QCOMPARE(paths.size() - had, ReadTextFile(r.path).lines.size());
            // Back to the list of the good file.
            while (frm_muzik_list->ListBox2->Count() > had) {
                // Rows are taken off the end of both lists together, so that a path and its shown
                // row keep the same index.
                frm_muzik_list->ListBox2->Delete(frm_muzik_list->ListBox2->Count() - 1);
                frm_muzik_list->ListBox1->Delete(frm_muzik_list->ListBox1->Count() - 1);
            }
        };
        RunOver(Variants(good), r);

        // The list's own copy at start: a damaged one leaves the list empty or read whole.
        Reader own;
        own.path = ProgramFile(QStringLiteral("liste.jov"));
        own.load = [] { frm_muzik_list->FormCreate(); };
        // Nothing is compared after a refusal here; the checks apply to a FormCreate that returns
        // normally.
        own.state = [] { return QStringList(); };
        own.readWhole = [&own](const QStringList&) {
            const QStringList paths = frm_muzik_list->ListBox2->Items();
            // Exact equality also means that rows from the previous variant must not remain when
            // the list is filled again.
            QVERIFY(paths.isEmpty() || paths == ReadTextFile(own.path).lines);
            QCOMPARE(frm_muzik_list->ListBox1->Count(), paths.size());
        };
        RunOver(Variants(good), own);
    }

    void playLists()
    {
        // One entry of each kind: a relative path, an absolute one, a Windows path and a stream
        // address. The literal is split after \xE7 because the following 'a' would be read as
        // another hex digit.
        const QByteArray good = "#EXTM3U\r\n#EXTINF:123,Par\xE7" "a\r\nmuzik/a.mp3\r\n/okul/b.wav\r\n"
                                "C:\\Muzik\\c.mp3\r\nhttp://radyo.example/akis\r\n";
        Reader r;
        r.path = FolderOf(QStringLiteral("MuzikList/")) + QStringLiteral("hafta.m3u");
        frm_muzik_list->ListBox1->Clear();
        frm_muzik_list->ListBox2->Clear();
        r.load = [&r] { frm_muzik_list->ImportPlaylist(r.path); };
        r.state = [] { return frm_muzik_list->ListBox2->Items() + frm_muzik_list->ListBox1->Items(); };
        r.readWhole = [&r](const QStringList& before) {
            // Something other than a regular file is passed over; a file adds all its entries.
            QStringList expected;
            // isFile() follows links, so the link to /dev/zero counts as no regular file, like the
            // folder and the FIFO; expected then stays empty.
            if (QFileInfo(r.path).isFile())
                for (const PlaylistEntry& entry : PlaylistEntries(r.path, ReadTextFile(r.path).lines))
                    expected << entry.path;
            QCOMPARE(frm_muzik_list->ListBox2->Items(), expected);
            QCOMPARE(frm_muzik_list->ListBox1->Count(), expected.size());
            // Holds because both lists are cleared before the first variant and again after each
            // successful load; the comparison with expected relies on it.
            QVERIFY(before.isEmpty());
            frm_muzik_list->ListBox1->Clear();
            frm_muzik_list->ListBox2->Clear();
        };
        RunOver(Variants(good), r);
    }

    void scrambledMelodies()
    {
        QByteArray sound;
        // The value wraps at 256, and as 7 shares no factor with 256, the 5000 bytes take on each
        // of the 256 values: i = 37 gives 259, stored as 3.
        for (int i = 0; i < 5000; ++i)
            sound += char(i * 7);
        // The three letters of the extension stand unscrambled in front; the sound bytes follow
        // them.
        const QByteArray good = "wav" + ScrambleMelodyBytes(sound);
        Reader r;
        r.path = FolderOf(QStringLiteral("Muzik/")) + QStringLiteral("zil.MLD");
        QString played;
        r.load = [&] {
            // Empties the cache first, so that a copy left by an earlier load cannot pass for this
            // one's result.
            QDir(DecodedMelodyCache()).removeRecursively();
            played = DecodeMelodyFile(r.path);
        };
        r.state = [] { return QStringList(); };
        r.readWhole = [&](const QStringList&) {
            // A header that holds no extension of three letters or digits names no copy:
            // nothing to play, nothing written.
            const QByteArray header = Fixture::ReadFile(r.path).left(3);
            if (played.isEmpty()) {
                QVERIFY(header.size() < 3 || !IsMelodyHeaderExtension(FromWindows1254(header)));
                QVERIFY(QDir(DecodedMelodyCache()).entryList(QDir::Files).isEmpty());
                return;
            }
            // The copy is a whole regular file in the cache: the bytes after the header.
            const QFileInfo copy(played);
            QVERIFY2(copy.isFile(), qPrintable(played));
            // absolutePath() gives no slash at its end while the cache path carries one, so it is
            // added before comparing.
            QCOMPARE(copy.absolutePath() + QLatin1Char('/'), QFileInfo(DecodedMelodyCache()).absoluteFilePath());
            // The good file of 5003 bytes gives a copy of 5000. The max keeps a file shorter than
            // the header from asking for a negative size.
            QCOMPARE(copy.size(), std::max<qint64>(0, QFileInfo(r.path).size() - 3));
            QDir(DecodedMelodyCache()).removeRecursively();
        };
        RunOver(Variants(good), r);
    }

    void wizardHistory()
    {
        const QByteArray good = EncodeTextFile(WizardBuiltInFormulas(), TextEncoding::Ansi);
        QList<std::pair<QString, QByteArray>> own;
        // The last text repeats a 12-byte formula 200 times, 2400 bytes on one line; left(24)
        // keeps the variant's name short.
        for (const QByteArray& bad : {QByteArray("25:99+40+10+40+"), QByteArray("08:-1+40+10+"),
                                      QByteArray("08:30+99999999999999999999+"), QByteArray("08:30+-40+10+"),
                                      QByteArray("08:30+40+10+").repeated(200)})
            own << std::pair{QStringLiteral("formula ") + QString::fromLatin1(bad.left(24)), WithLine(good, 0, bad)};
        Reader r;
        r.path = Tfrm_zt_sihirbaz::HistoryFileName();
        r.load = [] { frm_zt_sihirbaz->FormShow(); };
        r.state = [] { return frm_zt_sihirbaz->FormulaItems(); };
        r.readWhole = [&r](const QStringList&) {
            const QStringList items = frm_zt_sihirbaz->FormulaItems();
            // The items must be exactly the file's lines, so damaged formulas are kept as they
            // stand and nothing from the previous variant remains.
            QCOMPARE(items, ReadTextFile(r.path).lines);
            // The result is dropped: the call is made to see that a damaged formula, such as one
            // with a negative or huge length, neither crashes nor hangs the calculation.
            for (const QString& formula : items)
                (void)BuildWizardTimeList(formula.trimmed());
        };
        RunOver(Variants(good, own), r);
    }
};

REGISTER_TEST(TestDamagedFiles)
#include "test_damaged_files.moc"
