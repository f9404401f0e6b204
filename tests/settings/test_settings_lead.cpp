// A settings load checks the student bell against the lead and the play times of the file
// it loads, not against those it replaces, and its boxes do not wait.
#include "foundation/ProgramState.h"
#include "foundation/SettingsFile.h"
#include "foundation/TextFile.h"
#include "platform/Dialogs.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"
#include "timetable/UZtablosu.h"

#include <QFile>
#include <QTest>

// Runs a real save and load through the windows. Each row puts old values into the window, saves,
// replaces three lines of the file and loads it, then checks the values, the lead in milliseconds
// and the box shown. The windows must exist first, which initTestCase sees to.
class TestSettingsLead : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
        // Answers each box with OK, so no row waits for a user.
        Dialogs::SetScript([](const Dialogs::Request&) { return int(Dialogs::AnswerOk); });
    }

    void theFilesOwnValuesAreCompared_data()
    {
        QTest::addColumn<QList<int>>("window");   // lead, student bell, student announcement
        QTest::addColumn<QList<int>>("file");
        QTest::addColumn<QList<int>>("loaded");   // lead, student bell
        QTest::addColumn<QString>("message");     // the one box shown, empty for none
        // The new bell of 50 and the old announcement of 50 make 100, too much for the old lead of
        // 60; a check against replaced values would show a box.
        QTest::newRow("a longer lead makes room") << QList<int>{60, 5, 50} << QList<int>{300, 50, 10}
                                                  << QList<int>{300, 50} << "";
        QTest::newRow("both fit") << QList<int>{300, 50, 10} << QList<int>{120, 60, 10} << QList<int>{120, 60} << "";
        // 30 + 30 equals the lead of 60, and that is already too tight: the lead becomes 70.
        QTest::newRow("lead too short") << QList<int>{120, 10, 10} << QList<int>{60, 30, 30} << QList<int>{70, 30}
                                        << "Öğrenci zili ile Öğretmen zili arasındaki süre 60";
        // 55 + 10 exceeds 60, so here the bell gives way, down to 45.
        QTest::newRow("student bell too long") << QList<int>{300, 10, 10} << QList<int>{60, 55, 10}
                                               << QList<int>{60, 45} << "Zilin çalma süresi 50 saniye";
    }
    void theFilesOwnValuesAreCompared()
    {
        QFETCH(QList<int>, window);
        QFETCH(QList<int>, file);
        QFETCH(QList<int>, loaded);
        QFETCH(QString, message);
        Fixture::NewProgramDir();
        SpinEdit* lead = frm_ztablo->txt_ogr_zili_cal_suresi;
        // Both play times drop to 1 first, so those left by the previous row cannot clash with the
        // new lead.
        frm_melodiler->SE900->setValue(1);
        frm_melodiler->SE100->setValue(1);
        lead->setValue(window[0]);
        frm_melodiler->SE100->setValue(window[1]);
        frm_melodiler->SE900->setValue(window[2]);
        SaveSettings();
        QFile f(ProgramDir + QStringLiteral("Ayarlar.vmq"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QStringList lines = DecodeTextFile(f.readAll()).lines;
        f.close();
        // Lead, student bell and student announcement, by line index.
        lines[161] = QString::number(file[0]);
        lines[23] = QString::number(file[1]);
        lines[31] = QString::number(file[2]);
        Fixture::WriteFile(ProgramDir + QStringLiteral("Ayarlar.vmq"), EncodeTextFile(lines, TextEncoding::Ansi));

        // Boxes from the setup must not count.
        Dialogs::ClearHistory();
        LoadSettings();
        QCOMPARE(lead->Value(), loaded[0]);
        QCOMPARE(frm_melodiler->SE100->Value(), loaded[1]);
        QCOMPARE(frm_melodiler->SE900->Value(), file[2]);
        // Follows the corrected lead: 70 gives 70000.
        QCOMPARE(StudentBellLeadMs, loaded[0] * 1000);
        QVERIFY(!LoadingStudentBellTimes);
        QCOMPARE(Dialogs::History().size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QVERIFY(Dialogs::History().first().text.startsWith(message));
            QVERIFY(!Dialogs::History().first().waited);
        }
    }
};
REGISTER_TEST(TestSettingsLead)
#include "test_settings_lead.moc"
