// Scrambled melody files: the layout of the scrambled file, the round trip and the cache
// of decoded copies, on real files.
#include "foundation/ProgramState.h"
#include "platform/Errors.h"
#include "sound/MelodyFile.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <set>

namespace {
QByteArray Pattern(int size, int seed = 0)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + seed * 17 + i / 251) & 0xFF);
    return bytes;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Where the decoded copy of a scrambled file is: its name, its key, the source's extension.
QString CopyOf(const QString& mld, const QString& stem, const QString& extension)
{
    return DecodedMelodyCache() + stem + QLatin1Char('~') + DecodedCopyKey(mld) + QLatin1Char('.') + extension;
}

// What one group of 24 becomes: output byte k is input byte MelodyScramble[k].
QByteArray ScrambledGroup(const QByteArray& group)
{
    QByteArray out(24, '\0');
    for (int k = 0; k < 24; ++k)
        out[k] = group[MelodyScramble[k]];
    return out;
}
} // namespace

class TestMelodyFile : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString Folder() const { return dir.path() + QLatin1Char('/'); }

private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
        QVERIFY(dir.isValid());
    }

    void init()
    {
        // every test starts with an empty cache
        QDir cache(DecodedMelodyCache());
        for (const QString& f : cache.entryList(QDir::Files))
            cache.remove(f);
    }

    void tableIsAPermutationOtherThanIdentity()
    {
        std::set<int> values(MelodyScramble.begin(), MelodyScramble.end());
        QCOMPARE(int(values.size()), 24);
        QCOMPARE(*values.begin(), 0);
        QCOMPARE(*values.rbegin(), 23);
        bool identity = true;
        for (int k = 0; k < 24; ++k)
            identity = identity && MelodyScramble[k] == k;
        QVERIFY(!identity);
    }

    // Blocks of 2048 bytes; in each block only the complete groups of 24 are permuted.
    void layoutOfTheScrambledFile_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("blocks");
        QTest::newRow("10 bytes") << 10 << QList<int>{10};
        QTest::newRow("24 bytes") << 24 << QList<int>{24};
        QTest::newRow("2048 bytes") << 2048 << QList<int>{2048};
        QTest::newRow("5000 bytes") << 5000 << QList<int>{2048, 2048, 904};
        QTest::newRow("empty") << 0 << QList<int>{};
    }
    void layoutOfTheScrambledFile()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, blocks);
        const QByteArray source = Pattern(size);
        const QString src = Fixture::WriteFile(Folder() + QStringLiteral("zil %1.wav").arg(size), source);
        EncodeMelodyFile(src);
        const QString mld = Folder() + QStringLiteral("zil %1.MLd").arg(size);
        const QByteArray out = ReadAll(mld);
        QCOMPARE(out.size(), size + 3);
        QCOMPARE(out.left(3), QByteArray("wav"));
        const QByteArray body = out.mid(3);
        int start = 0;
        int unchanged = 0;
        for (int length : blocks) {
            const int groups = length / 24;
            for (int g = 0; g < groups; ++g) {
                const int at = start + g * 24;
                QCOMPARE(body.mid(at, 24), ScrambledGroup(source.mid(at, 24)));
            }
            const int rest = start + groups * 24;
            QCOMPARE(body.mid(rest, length - groups * 24), source.mid(rest, length - groups * 24));
            unchanged += length - groups * 24;
            start += length;
        }
        QCOMPARE(start, size);
        if (size == 2048)
            QCOMPARE(unchanged, 8);               // 85 groups, the last 8 bytes kept
        if (size == 5000)
            QCOMPARE(unchanged, 8 + 8 + 16);      // the last block: 37 groups and 16 bytes
        if (size == 10)
            QCOMPARE(body, source);
    }

    void roundTripGivesTheSourceBackUnderItsExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::newRow("mp3, several blocks") << "Okul Zili.mp3" << 10000;
        QTest::newRow("wav, one short block") << "kısa.wav" << 100;
        QTest::newRow("upper-case extension") << "ANONS.OGG" << 4096;
    }
    void roundTripGivesTheSourceBackUnderItsExtension()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        const QByteArray source = Pattern(size, 3);
        const QString src = Fixture::WriteFile(Folder() + name, source);
        EncodeMelodyFile(QStringLiteral("  ") + src + QStringLiteral(" "));
        const QString mld = ScrambledMelodyName(src);
        QVERIFY(QFileInfo::exists(mld));
        QVERIFY(ReadAll(mld).mid(3) != source || size < 24);
        const QString copy = DecodeMelodyFile(mld);
        QCOMPARE(copy, CopyOf(mld, name.left(name.size() - 4), name.right(3)));
        QCOMPARE(ReadAll(copy), source);
    }

    // The copy is reused while its scrambled file stays as it was; a file that changes (a
    // bad one mended, one of the same size written again) or another file of the same name
    // is decoded anew.
    void cacheIsKeyedByTheFileAsItIs()
    {
        const QString a = Fixture::WriteFile(Folder() + QStringLiteral("a/Zil.mp3"), Pattern(3000, 1));
        const QString b = Fixture::WriteFile(Folder() + QStringLiteral("b/Zil.mp3"), Pattern(3000, 2));
        const QString mldA = Folder() + QStringLiteral("a/Zil.MLd");
        // A bad file first: the header alone, an empty copy.
        Fixture::WriteFile(mldA, "mp3");
        const QString empty = DecodeMelodyFile(mldA);
        QCOMPARE(ReadAll(empty), QByteArray());

        EncodeMelodyFile(a);
        EncodeMelodyFile(b);
        const QString copy = DecodeMelodyFile(mldA);
        QVERIFY(copy != empty);
        QCOMPARE(ReadAll(copy), Pattern(3000, 1));
        QFile::remove(empty);
        // Unchanged: the same copy, not decoded again (its own bytes stay as they are).
        Fixture::WriteFile(copy, "kept");
        QCOMPARE(DecodeMelodyFile(mldA), copy);
        QCOMPARE(ReadAll(copy), QByteArray("kept"));

        // Written again with other bytes of the same size.
        Fixture::WriteFile(a, Pattern(3000, 9));
        EncodeMelodyFile(a);
        const QString again = DecodeMelodyFile(mldA);
        QVERIFY(again != copy);
        QCOMPARE(ReadAll(again), Pattern(3000, 9));

        // Another folder, same name: its own copy.
        const QString other = DecodeMelodyFile(Folder() + QStringLiteral("b/Zil.MLd"));
        QVERIFY(other != again);
        QCOMPARE(ReadAll(other), Pattern(3000, 2));
    }

    // A program folder without the cache folder (copied without its empty folders): the
    // decode makes the folder, the bell has its playable copy.
    void decodeMakesAMissingCacheFolder()
    {
        const QString src = Fixture::WriteFile(Folder() + QStringLiteral("Giriş.mp3"), Pattern(5000, 4));
        EncodeMelodyFile(src);
        QVERIFY(QDir(DecodedMelodyCache()).removeRecursively());
        QDir(ProgramDir).rmdir(QStringLiteral("yardim/resimler"));
        const QString copy = DecodeMelodyFile(ScrambledMelodyName(src));
        QCOMPARE(copy, CopyOf(ScrambledMelodyName(src), QStringLiteral("Giriş"), QStringLiteral("mp3")));
        QCOMPARE(ReadAll(copy), Pattern(5000, 4));
    }

    void missingScrambledFileComesBackUnchanged()
    {
        const QString missing = Folder() + QStringLiteral("yok.MLd");
        QCOMPARE(DecodeMelodyFile(missing), missing);
        QVERIFY(QDir(DecodedMelodyCache()).entryList(QDir::Files).isEmpty());
    }

    void encodingNamesTheFileBesideTheSource()
    {
        const QString src = Fixture::WriteFile(Folder() + QStringLiteral("zil.wav"), Pattern(50));
        EncodeMelodyFile(src);
        const QByteArray out = ReadAll(Folder() + QStringLiteral("zil.MLd"));
        QCOMPARE(out.left(3), QByteArray("wav"));
        QCOMPARE(ScrambledMelodyName(QStringLiteral("/x/Okul Zili .mp3 ")), QStringLiteral("/x/Okul Zili.MLd"));
    }

    void fileErrorsReachTheCaller()
    {
        QVERIFY_THROWS_EXCEPTION(FileError, EncodeMelodyFile(Folder() + QStringLiteral("yok.wav")));
        const QString src = Fixture::WriteFile(Folder() + QStringLiteral("c.wav"), Pattern(30));
        EncodeMelodyFile(src);
        // a cache folder that cannot be made: a file stands in the place of "yardim"
        const QString saved = ProgramDir;
        ProgramDir = Folder() + QStringLiteral("blocked/");
        Fixture::WriteFile(ProgramDir + QStringLiteral("yardim"), "x");
        QVERIFY_THROWS_EXCEPTION(FileError, DecodeMelodyFile(Folder() + QStringLiteral("c.MLd")));
        ProgramDir = saved;
    }
};
REGISTER_TEST(TestMelodyFile)
#include "test_melodyfile.moc"
