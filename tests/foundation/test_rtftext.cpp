// The help panes' RTF reader and the rich-text box that shows a help file.
#include "foundation/RichEdit.h"
#include "foundation/RtfText.h"
#include "support/AppFixture.h"
#include "platform/Errors.h"
#include "support/TestMain.h"

#include <QDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {
// Turns RTF bytes into HTML with RtfToHtml and loads that into a QTextDocument, so the checks look
// at the text and weight a reader would see and not at the markup. Small RTF samples written in
// the rows try one rule of the reader each. The help files of the source tree then go through
// RichEdit, which must also keep its text when a load fails.
QString PlainOf(const QByteArray& rtf)
{
    QTextDocument doc;
    doc.setHtml(RtfToHtml(rtf));
    return doc.toPlainText();
}

// The texts shown in bold.
QStringList BoldOf(const QByteArray& rtf)
{
    QTextDocument doc;
    doc.setHtml(RtfToHtml(rtf));
    QStringList bold;
    // A block is a paragraph and a fragment a run of one format within it, so each bold run gives
    // one entry, in reading order.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontWeight() >= QFont::Bold)
                bold << it.fragment().text();
    return bold;
}
} // namespace

class TestRtfText : public QObject {
    Q_OBJECT
private slots:
    void text_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("plain");
        QTest::newRow("paragraphs") << QByteArray("{\\rtf1\\ansi One\\par Two\\par}") << "One\nTwo";
        QTest::newRow("tables skipped")
            << QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Tahoma;}}{\\colortbl;\\red0\\green0\\blue255;}\\f0 Metin}")
            << "Metin";
        // The bytes must be read as Windows-1254: in Latin-1, 0xDD would be Ý and 0xFD ý, not İ
        // and ı.
        QTest::newRow("windows-1254 bytes") << QByteArray("{\\rtf1 \\'dd\\'f0\\'fe\\'fd\\'e7\\'f6\\'fc}") << "İğşıçöü";
        QTest::newRow("unicode with fallback") << QByteArray("{\\rtf1 a\\u351?b\\uc2\\u287xyc}") << "aşbğc";
        // RTF writes these numbers as signed 16-bit values: 65536 - 3920 = 61616, which is 0xF0B0.
        QTest::newRow("negative unicode") << QByteArray("{\\rtf1 \\u-3920?}") << QString(QChar(0xF0B0));
        QTest::newRow("escapes") << QByteArray("{\\rtf1 \\{x\\}\\\\ y\\tab z}") << "{x}\\ y\tz";
        QTest::newRow("ignorable destination") << QByteArray("{\\rtf1 {\\*\\generator Gen;}Yard\\'fdm}") << "Yardım";
        QTest::newRow("unknown words ignored") << QByteArray("{\\rtf1\\viewkind4\\uc1\\pard\\lang1055\\fs20 Tamam}")
                                               << "Tamam";
        // Closing braces beyond the outermost group do not end the reading: the b after them still
        // arrives.
        QTest::newRow("unbalanced braces") << QByteArray("{\\rtf1 a}}}b{") << "ab";
        QTest::newRow("cut in an escape") << QByteArray("{\\rtf1 a\\'f") << "a";
        // Without an RTF header the text is taken literally. "<metin>" has to survive the way
        // through HTML, where an unescaped one would vanish as a tag, and \r\n makes a single
        // break.
        QTest::newRow("not rtf: plain text") << QByteArray("Düz <metin>\r\nikinci") << "Düz <metin>\nikinci";
        QTest::newRow("not rtf, windows-1254") << QByteArray("Yard\xfdm") << "Yardım";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void text()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, plain);
        QCOMPARE(PlainOf(rtf), plain);
    }

    void boldRuns()
    {
        // Bold ends with its group in the first run and at \b0 in the second, which starts inside
        // a word: the d before it stays out.
        QCOMPARE(BoldOf("{\\rtf1 {\\b Ba\\'fel\\'fdk}\\par d\\b\\'fcz\\b0 metin}"), (QStringList{"Başlık", "üz"}));
        QCOMPARE(BoldOf("{\\rtf1 \\b a\\plain b}"), QStringList{"a"});
    }

    void theShippedHelpFilesRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("heading");
        QTest::newRow("ztablo") << "ztablo.rtf" << "Zaman Tablosu";
        QTest::newRow("giris_cikis") << "giris_cikis.rtf" << "Giriş-Çıkış Melodileri";
        QTest::newRow("ist_mars") << "ist_mars.rtf" << "İstiklal Marşı ve Saygı Duruşu";
        QTest::newRow("anonslar") << "anonslar.rtf" << "Öğretmen ve Öğrenci Anonsları";
        QTest::newRow("kapat") << "kapat.rtf" << "Bilgisayarı Otomatik Kapat";
        QTest::newRow("sihirbaz") << "sihirbaz.rtf" << "Zaman Tablosu Doldurma Sihirbazı";
    }
    void theShippedHelpFilesRead()
    {
        QFETCH(QString, name);
        QFETCH(QString, heading);
        RichEdit box;
        QVERIFY(box.LoadFromFile(Fixture::SourceDir() + QStringLiteral("data/program/yardim/") + name));
        // The line break after the heading shows that it stands as a paragraph of its own.
        QVERIFY(box.toPlainText().startsWith(heading + QLatin1Char('\n')));
        // A backslash left in the text would be a control word that was not consumed.
        QVERIFY(!box.toPlainText().contains(QLatin1Char('\\')));
    }

    // A help file that cannot be read leaves the text shown; as a help text it raises.
    void aMissingFileLeavesTheTextAsItWas()
    {
        RichEdit box;
        box.setPlainText(QStringLiteral("eski"));
        QVERIFY(!box.LoadFromFile(QDir::tempPath() + QStringLiteral("/yok/yok.rtf")));
        QCOMPARE(box.toPlainText(), QStringLiteral("eski"));
        // The path exists but cannot be read as a file, so testing for existence would not be
        // enough.
        QVERIFY(!box.LoadFromFile(QDir::tempPath()));   // a folder
        QCOMPARE(box.toPlainText(), QStringLiteral("eski"));
        // The same missing path that makes LoadFromFile return false raises here, and the old text
        // must outlast the exception too.
        QVERIFY_THROWS_EXCEPTION(FileError, box.LoadHelpFile(QDir::tempPath() + QStringLiteral("/yok/yok.rtf")));
        QCOMPARE(box.toPlainText(), QStringLiteral("eski"));
    }
};
REGISTER_TEST(TestRtfText)
#include "test_rtftext.moc"
