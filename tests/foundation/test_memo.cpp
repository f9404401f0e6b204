// The memo's lines: inserting on top keeps the order and costs the same however many lines
// stand below.
#include "platform/Controls.h"
#include "support/TestMain.h"

#include <QElapsedTimer>
#include <QTest>

// Puts lines on top of a fresh Memo and reads them back through Lines(), once for their order and
// once for the time ten thousand inserts take.
class TestMemo : public QObject {
    Q_OBJECT
private slots:
    void insertFirstKeepsTheOrder()
    {
        Memo memo;
        memo.InsertFirst(QStringLiteral("b"));
        memo.Add(QStringLiteral("c"));
        memo.InsertFirst(QStringLiteral("a"));
        // A null QString still makes a line of its own, read back as "".
        memo.InsertFirst(QString());
        QCOMPARE(memo.Lines(), QStringList({"", "a", "b", "c"}));
    }

    void insertFirstOverThousandsOfLines()
    {
        Memo memo;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < 10000; ++i)
            memo.InsertFirst(QString::number(i));
        // Read before Lines() builds its list, so the 2000 ms bound covers the inserts alone.
        const qint64 elapsed = t.elapsed();
        const QStringList lines = memo.Lines();
        QCOMPARE(lines.size(), 10000);
        QCOMPARE(lines.first(), QStringLiteral("9999"));
        QCOMPARE(lines.last(), QStringLiteral("0"));
        QVERIFY2(elapsed < 2000, qPrintable(QString::number(elapsed)));
    }
};
REGISTER_TEST(TestMemo)
#include "test_memo.moc"
