// Where both programs find the shutdown program's access text: the program folder's access
// file, else the built-in text.
#include "foundation/ShutdownAccess.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestShutdownAccess : public QObject {
    Q_OBJECT
    static QString Write(const QString& folder, const QString& name, const QByteArray& bytes)
    {
        QFile f(folder + name);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return folder;
    }

private slots:
    void accessText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        const QString builtIn = QString::fromLatin1(DefaultShutdownAccessText);
        QTest::newRow("no file") << QString() << QByteArray() << builtIn;
        QTest::newRow("one line") << "kapat.anahtar" << QByteArray("01.09.2025\r\n") << "01.09.2025";
        QTest::newRow("without line end, blanks kept") << "kapat.anahtar" << QByteArray(" Okul zili ") << " Okul zili ";
        QTest::newRow("first line only") << "kapat.anahtar" << QByteArray("a\nb\n") << "a";
        QTest::newRow("name in another case") << "Kapat.ANAHTAR" << QByteArray("x1") << "x1";
        QTest::newRow("Turkish letters, Windows-1254") << "kapat.anahtar" << QByteArray("\xdd\xfe\xf0") << "İşğ";
        QTest::newRow("empty file") << "kapat.anahtar" << QByteArray() << builtIn;
        QTest::newRow("empty first line") << "kapat.anahtar" << QByteArray("\r\nabc\r\n") << builtIn;
        QTest::newRow("too large") << "kapat.anahtar" << QByteArray(5000, 'a') << builtIn;
    }
    void accessText()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        if (!name.isEmpty())
            Write(folder, name, bytes);
        QTEST(ShutdownAccessText(folder), "text");
    }

    // A folder or a pipe under the file's name is not read (a pipe would block).
    void notARegularFile()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        QVERIFY(QDir(folder).mkdir(QStringLiteral("kapat.anahtar")));
        QCOMPARE(ShutdownAccessText(folder), QString::fromLatin1(DefaultShutdownAccessText));
        QTemporaryDir other;
        const QString fifo = other.path() + QStringLiteral("/kapat.anahtar");
        QCOMPARE(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
        QCOMPARE(ShutdownAccessText(other.path() + QLatin1Char('/')), QString::fromLatin1(DefaultShutdownAccessText));
    }
};
REGISTER_TEST(TestShutdownAccess)
#include "test_shutdown_access.moc"
