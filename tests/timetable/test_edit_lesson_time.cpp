// Editing a lesson time as a user does: the timetable window opened from the main window,
// a cell typed into through the in-place editor, then "Kaydet ve Kapat" with the editor
// still open. Run with
// TARVENIX_EDIT_PROGRAM_DIR set, it edits that program folder's settings file (the
// end-to-end test then lets the real program ring the new time).
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "foundation/SettingsFile.h"
#include "foundation/TextFile.h"
#include "platform/Dialogs.h"
#include "scheduler/AnaPencere.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"
#include "timetable/UZtablosu.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// The settings line of weekday d (1 = Monday) in the settings file.
constexpr int FirstDayLine = 163;

QStringList ReadLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return DecodeTextFile(f.readAll()).lines;
}
} // namespace

class TestEditLessonTime : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
        Dialogs::SetScript([](const Dialogs::Request& r) {
            return r.buttons == Dialogs::YesNo ? int(Dialogs::AnswerYes) : int(Dialogs::AnswerOk);
        });
    }

    // Wednesday's first lesson 10:30-10:31 becomes 10:32-10:33.
    void editAndSave()
    {
        QString dir = qEnvironmentVariable("TARVENIX_EDIT_PROGRAM_DIR");
        if (dir.isEmpty()) {
            // A program folder of our own with a settings file holding the old lesson.
            dir = Fixture::NewProgramDir();
            SaveSettings();
            QStringList lines = ReadLines(dir + QStringLiteral("Ayarlar.vmq"));
            QVERIFY(lines.size() > FirstDayLine + 7);
            lines[FirstDayLine + 3] = QStringLiteral("10:30-10:31") + QString(41, QChar(0xA7));
            ReplaceFile(dir + QStringLiteral("Ayarlar.vmq"), EncodeTextFile(lines, TextEncoding::Ansi));
        }
        if (!dir.endsWith(QLatin1Char('/')))
            dir += QLatin1Char('/');
        ProgramDir = dir;
        LoadSettings();
        Tfrm_ztablo* w = frm_ztablo;
        QCOMPARE(w->ZamanTablosu->Cell(1, 3), QStringLiteral("10:30-10:31"));

        TimetableWindowOpen = false;
        frm_ana->TB1->Click();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        StringGrid* grid = w->ZamanTablosu;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(3, 1)).center());
        QCOMPARE(QApplication::focusWidget(), w->saat1);
        QCOMPARE(w->saat1->text(), QStringLiteral("10:30-10:31"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10321033"));
        // Saved with the editor still open: its text goes in first.
        QTest::mouseClick(w->BitBtn4, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(grid->Cell(1, 3), QStringLiteral("10:32-10:33"));

        const QStringList saved = ReadLines(dir + QStringLiteral("Ayarlar.vmq"));
        QVERIFY(saved.size() > FirstDayLine + 7);
        QVERIFY(saved[FirstDayLine + 3].startsWith(QStringLiteral("10:32-10:33") + QChar(0xA7)));
    }
};
REGISTER_TEST(TestEditLessonTime)
#include "test_edit_lesson_time.moc"
