// The self-test's examination over values: which findings, in which order, with which lines.
#include "foundation/SelfTest.h"
#include "support/TestMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
bool ValidRange(const QString& cell)
{
    return cell.size() == 11 && cell.at(2) == QLatin1Char(':') && cell.at(5) == QLatin1Char('-');
}

SelfTestInput EmptyInput()
{
    SelfTestInput in;
    in.validLessonTimeRange = ValidRange;
    return in;
}
} // namespace

class TestSelfTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString present;

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        present = dir.filePath(QStringLiteral("zil.mp3"));
        QFile f(present);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }

    // Nothing wrong (or no window to look at): only the all-clear line.
    void cleanConfigurationFindsNothing()
    {
        SelfTestInput in = EmptyInput();
        QCOMPARE(ExamineSettings(in).lines.size(), 1);
        in.musicPaths = QStringList{present, present};
        in.tasks.emplace();
        (*in.tasks)[3] = {QStringLiteral("09:00"), present};
        in.timetable.emplace();
        (*in.timetable)[1][1] = QStringLiteral("08:30-09:10");
        in.bells.emplace();
        for (SelfTestBell& b : *in.bells)
            b = {present, true};
        const SelfTestResult r = ExamineSettings(in);
        QVERIFY(!r.found);
        QVERIFY(r.missingMusic.empty());
        QCOMPARE(r.lines,
                 QStringList{u" --> Zil sisteminin çalışmasını engelleyecek herhangi bir hata tespit edilememiştir."_qs});
    }

    // Every section that finds something: the last section examined stands on top, each under
    // its heading and a blank line; a section's own lines in ascending order.
    void findingsStandInTheirSections()
    {
        const QString gone = dir.filePath(QStringLiteral("yok.mp3"));
        SelfTestInput in = EmptyInput();
        in.musicPaths = QStringList{gone, present, gone};
        in.tasks.emplace();
        (*in.tasks)[2] = {QStringLiteral("9:5"), QString()};
        (*in.tasks)[7] = {QString(), gone};
        (*in.tasks)[8] = {QString(), gone};
        in.timetable.emplace();
        (*in.timetable)[2][3] = QStringLiteral("bozuk");
        in.bells.emplace();
        for (SelfTestBell& b : *in.bells)
            b = {present, true};
        (*in.bells)[1] = {gone, true};
        (*in.bells)[3] = {gone, false};     // anthem not played: not looked for
        const SelfTestResult r = ExamineSettings(in);
        QVERIFY(r.found);
        QCOMPARE(r.missingMusic, (std::vector<int>{0, 2}));
        const QStringList expected = {
            QString(),
            u"Hata: MELODİ AYARLARI;"_qs,
            u"  - Seçilmiş olan öğretmen giriş melodisi yerinde yok. Başka bir melodi seçin"_qs,
            QString(),
            u"Hata: ZAMAN TABLOSU;"_qs,
            u"  - SALI günü 3. Dersin GİRİŞ/ÇIKIŞ Saati \"bozuk\" hatalı girilmiş..."_qs,
            QString(),
            u"Hata: GENEL AYARLAR-->ZAMANLANMIŞ GÖREVLER;"_qs,
            u"  - Zaman tablosunun 2. satırındaki saat bilgisi \"9:5\" hatalı girilmiş.."_qs,
            u"  - Zaman tablosunda 7. satırındaki <<"_qs + gone + u">> Melodi mevcut değil..."_qs,
            u"  - Zaman tablosunda 8. satırındaki <<"_qs + gone + u">> Melodi mevcut değil..."_qs,
            QString(),
            u"Uyarı: MÜZİK LİSTESİ;"_qs,
            u"  - "_qs + gone,
            u"  - "_qs + gone,
            u"  İsmli dosyalar yerinde olmadığı için Müzik Listesinden çıkarıldı."_qs,
        };
        QCOMPARE(r.lines, expected);
    }
};
REGISTER_TEST(TestSelfTest)
#include "test_selftest.moc"
