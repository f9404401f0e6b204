// Line breaks, "§" and control characters typed and pasted (Ctrl+V, the middle button's
// selection) into every text cell of the task grid, and melody files whose names hold them
// chosen in the dialog; then "Kaydet ve Kapat": the settings file still loads, through the
// real load, and every cell reads back as the grid held it. With TARVENIX_E2E_FOLDER set,
// the program folder given there is edited (its settings loaded first), so that the
// end-to-end test can then start the real program on it.
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "foundation/SettingsFile.h"
#include "foundation/TextFile.h"
#include "platform/Dialogs.h"
#include "scheduler/AnaPencere.h"
#include "settings/UGenelAyarlar.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace {
const QString S = QString(QChar(0x00A7));

// What is typed or pasted: digits the time editor takes and "+" the number editor takes,
// among line breaks, "§", a tab, a form feed, DEL and NEL.
const QString Junk = QStringLiteral("1\r\n2") + S + QStringLiteral("3+\t4\f5\x7f") + QChar(0x85)
                     + QStringLiteral("+6\n") + S + S + QStringLiteral("Not\r\n");

enum class Way { Typed, CtrlV, Selection };

StringGrid* Grid()
{
    return frm_ayarlar->ZGorevler;
}

// Brings text into the editor that has the focus, as a user does.
void Bring(Way way, const QString& text)
{
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    switch (way) {
    case Way::Typed:
        // Each character a key (a line end the Enter key), sent to the widget that has the
        // focus at that moment.
        for (const QChar c : text) {
            const int key = c == QLatin1Char('\r') || c == QLatin1Char('\n') ? int(Qt::Key_Return)
                            : c.isLetterOrNumber() && c.unicode() < 0x80 ? int(c.toUpper().unicode())
                                                                        : int(Qt::Key_unknown);
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent event(type, key, Qt::NoModifier, QString(c));
                QApplication::sendEvent(QApplication::focusWidget(), &event);
            }
        }
        break;
    case Way::CtrlV:
        QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::Selection:
        if (QGuiApplication::clipboard()->supportsSelection()) {
            // At the text's left end: the press puts the caret before the first character.
            QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
            QTest::mouseClick(focus, Qt::MiddleButton, Qt::NoModifier, QPoint(1, focus->height() / 2));
        } else {
            // No selection on this platform: the path a middle-button press and release take,
            // the caret to the start, then the editors' own paste (time, number) or the line
            // edit's (deselect, insert at the caret).
            if (auto* line = qobject_cast<QLineEdit*>(focus))
                line->setCursorPosition(0);
            if (focus == frm_ayarlar->saat1) {
                frm_ayarlar->saat1->PasteText(text);
            } else if (frm_ayarlar->seviye->isAncestorOf(focus) || focus == frm_ayarlar->seviye) {
                frm_ayarlar->seviyePaste(text);
            } else {
                auto* line = qobject_cast<QLineEdit*>(focus);
                line->deselect();
                line->insert(text);
            }
        }
        break;
    }
}

bool Storable(const QString& cell)
{
    for (const QChar c : cell)
        if (c.category() == QChar::Other_Control || c == QChar(0x00A7))
            return false;
    return true;
}
} // namespace

class TestTaskGridPaste : public QObject {
    Q_OBJECT
private slots:
    void junkInEveryCellStillLoads()
    {
        const QString folder = Fixture::EditedProgramFolder();
        Dialogs::ClearHistory();
        frm_ana->TB2->click();
        frm_ayarlar->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(frm_ayarlar));

        // Rows 1..3: typed, Ctrl+V, selection; every text cell of the row: time, duration,
        // level, description. Row 4: the melody dialog's choices.
        const Way ways[] = {Way::Typed, Way::CtrlV, Way::Selection};
        for (int r = 1; r <= 3; ++r) {
            for (int col : {1, 5, 6, 7}) {
                Fixture::ClickCell(Grid(), col, r);
                QVERIFY2(QApplication::focusWidget() && QApplication::focusWidget() != Grid(),
                         qPrintable(QStringLiteral("no editor on (%1, %2)").arg(col).arg(r)));
                Bring(ways[r - 1], Junk);
                if (QTest::currentTestFailed())
                    return;
            }
            Fixture::ClickCell(Grid(), 2, r);   // the last editor leaves, storing its text
        }
        // The day and the duration's menu choices, so that row 1 is a whole task.
        for (int r = 1; r <= 3; ++r)
            Grid()->setCell(2, r, QStringLiteral("Her gün"));

        // Melody files whose names a row cannot hold: refused with a warning, cell unchanged.
        const QString melody = ProgramFile(QStringLiteral("Muzik/alarm.wav"));
        const QString inRow = melody.left(melody.lastIndexOf(QLatin1Char('/')) + 1);
        for (const QString& name : {QStringLiteral("zil") + S + QStringLiteral("1.wav"), QStringLiteral("zil\n2.wav"),
                                    QStringLiteral("zil\r3.wav")}) {
            const QString bad = Fixture::WriteFile(inRow + name, Fixture::ReadFile(melody));
            Dialogs::ClearHistory();
            Dialogs::SetFileScript([&](const QString&) { return bad; });
            Fixture::ClickCell(Grid(), 4, 4);
            Fixture::DoubleClickCell(Grid(), 4, 4);
            Dialogs::SetFileScript([](const QString&) { return QString(); });
            QCOMPARE(Grid()->Cell(4, 4), QString());
            QCOMPARE(Dialogs::History().size(), 1);
            QCOMPARE(Dialogs::History().first().caption, QStringLiteral("Uyarı"));
            QVERIFY(Dialogs::History().first().text.endsWith(
                QStringLiteral("Bu dosya adı kaydedilemez: bir dosya adında satır sonu gibi görünmeyen karakterler ve § "
                               "bulunamaz.")));
            QFile::remove(bad);
        }
        Dialogs::SetFileScript([&](const QString&) { return melody; });
        Fixture::ClickCell(Grid(), 4, 1);
        Fixture::DoubleClickCell(Grid(), 4, 1);
        Dialogs::SetFileScript([](const QString&) { return QString(); });
        QCOMPARE(Grid()->Cell(4, 1), melody);

        QStringList cells;
        const QRegularExpression time(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"));
        for (int r = 1; r <= 51; ++r)
            for (int c = 1; c <= 7; ++c) {
                const QString cell = Grid()->Cell(c, r);
                QVERIFY2(Storable(cell), qPrintable(QStringLiteral("(%1, %2): %3").arg(c).arg(r).arg(cell)));
                if (c == 1 && !cell.isEmpty())
                    QVERIFY2(time.match(cell).hasMatch(), qPrintable(cell));
                if ((c == 5 || c == 6) && !cell.isEmpty())
                    QVERIFY2(cell.toInt() > 0, qPrintable(cell));
                cells << cell;
            }
        // A paste comes in whole, under each editor's rules: the digits overwrite the time
        // (the fifth at the end is refused), each "+" adds one, the description keeps its
        // letters. The description editor opens on an empty cell with the text it held last
        // (row 2's, all selected); the middle button adds the selection where it is pressed.
        for (int r = 2; r <= 3; ++r) {
            QCOMPARE(Grid()->Cell(1, r), QStringLiteral("12:34"));
            QCOMPARE(Grid()->Cell(5, r), QStringLiteral("2"));
            QCOMPARE(Grid()->Cell(6, r), QStringLiteral("2"));
        }
        QCOMPARE(Grid()->Cell(7, 2), QStringLiteral("123+45+6Not"));
        QCOMPARE(Grid()->Cell(7, 3), QStringLiteral("123+45+6Not123+45+6Not"));

        frm_ayarlar->btn_kaydet_kapat->click();
        QVERIFY(!frm_ayarlar->isVisible());
        QFile file(folder + QStringLiteral("Ayarlar.vmq"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = DecodeTextFile(file.readAll()).lines;
        QVERIFY(lines.size() >= 187);
        for (int n = 106; n <= 156; ++n)
            QCOMPARE(lines[n].count(QChar(0x00A7)), 7);

        // The real load takes the file, and every cell reads back.
        for (int r = 1; r <= 51; ++r)
            for (int c = 1; c <= 7; ++c)
                Grid()->setCell(c, r, QStringLiteral("?"));
        LoadSettings();
        QStringList loaded;
        for (int r = 1; r <= 51; ++r)
            for (int c = 1; c <= 7; ++c)
                loaded << Grid()->Cell(c, r);
        QCOMPARE(loaded, cells);
    }
};

REGISTER_TEST(TestTaskGridPaste)
#include "test_task_grid_paste.moc"
