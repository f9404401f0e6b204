// Message boxes: shown without waiting inside a tick, never stacked twice, carriage
// returns as line breaks, the application title as the plain message's caption.
#include "platform/Dialogs.h"
#include "platform/Timer.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {
QList<QMessageBox*> VisibleBoxes()
{
    QList<QMessageBox*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            boxes << box;
    return boxes;
}
} // namespace

class TestDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qunsetenv("TARVENIX_DIALOGS");
        savedScript = Dialogs::SetScript({});
    }
    void cleanupTestCase() { Dialogs::SetScript(savedScript); }
    void cleanup()
    {
        for (QMessageBox* box : VisibleBoxes())
            box->close();
        QTest::qWait(10);
    }

    void boxInATickDoesNotWaitAndIsNotStacked()
    {
        Timer tick(nullptr, 1000, false);
        int answers = 0;
        QString text = QStringLiteral("Ayar dosyası okunamadı");
        tick.OnTimer = [&] {
            answers += Dialogs::MessageBox(text, QStringLiteral("Hata"));
        };
        tick.Fire();
        tick.Fire();                       // the same box stands: not raised again
        QCOMPARE(answers, 2 * Dialogs::AnswerOk);
        QCOMPARE(VisibleBoxes().size(), 1);
        text = QStringLiteral("Başka bir hata");
        tick.Fire();                       // another text is a box of its own
        QCOMPARE(VisibleBoxes().size(), 2);

        cleanup();                         // once closed, the first may stand again
        text = QStringLiteral("Ayar dosyası okunamadı");
        tick.Fire();
        QCOMPARE(VisibleBoxes().size(), 1);
    }

    // One rule for every OK box, waited for or not: while a box stands, the same box
    // raised from a tick or from a command is not shown again.
    void equalBoxesNeverStandTwice()
    {
        const QString text = QStringLiteral("Dosya açılamadı");
        const auto standing = [&] {
            int n = 0;
            for (QMessageBox* box : VisibleBoxes())
                n += box->text() == text;
            return n;
        };
        // A command's box, waited for, stands; a tick raises the same one meanwhile.
        Timer tick(nullptr, 1000, false);
        tick.OnTimer = [&] { Dialogs::MessageBox(text, QStringLiteral("Hata"), Dialogs::Ok, Dialogs::Critical); };
        int whileWaiting = -1;
        QTimer::singleShot(0, [&] {
            tick.Fire();
            tick.Fire();
            whileWaiting = standing();
            QMessageBox* box = VisibleBoxes().value(0);
            QTest::keyClick(QApplication::focusWidget() && box->isAncestorOf(QApplication::focusWidget())
                                ? QApplication::focusWidget()
                                : static_cast<QWidget*>(box),
                            Qt::Key_Return);
        });
        QCOMPARE(Dialogs::MessageBox(text, QStringLiteral("Hata"), Dialogs::Ok, Dialogs::Critical),
                 int(Dialogs::AnswerOk));
        QCOMPARE(whileWaiting, 1);
        QTRY_COMPARE(standing(), 0);
        // A tick's box stands; the command's own is not raised (nor waited for).
        tick.Fire();
        QCOMPARE(Dialogs::MessageBox(text, QStringLiteral("Hata"), Dialogs::Ok, Dialogs::Critical),
                 int(Dialogs::AnswerOk));
        QCOMPARE(standing(), 1);
    }

    // A box whose caption is empty carries an empty title, not one the desktop fills in
    // with the program's name.
    void emptyCaptionStaysEmpty()
    {
        Dialogs::MessageBoxNoWait(QStringLiteral("Sağ Alt Köşedeki Kaydet ve Kapat Butonunu Kullanınız."), QString(),
                                  Dialogs::Warning);
        QCOMPARE(VisibleBoxes().size(), 1);
        QWindow* window = VisibleBoxes().first()->windowHandle();
        QVERIFY(window);
        QVERIFY(!window->title().isEmpty());   // an empty one is replaced by the program's name
        QVERIFY(window->title().trimmed().isEmpty());
        QVERIFY(!window->title().contains(QCoreApplication::applicationName()));
    }

    void carriageReturnsAreLineBreaks()
    {
        Dialogs::ClearHistory();
        Timer tick(nullptr, 1000, false);
        tick.OnTimer = [] { Dialogs::ShowMessage(QStringLiteral("bir\r\riki\r")); };
        tick.Fire();
        QCOMPARE(Dialogs::History().size(), 1);
        QCOMPARE(Dialogs::History().first().text, QStringLiteral("bir\r\riki\r"));
        QCOMPARE(Dialogs::History().first().waited, false);
        QCOMPARE(VisibleBoxes().size(), 1);
        QCOMPARE(VisibleBoxes().first()->text(), QStringLiteral("bir\n\niki\n"));
    }

    void plainMessageCarriesTheApplicationTitle()
    {
        Dialogs::SetScript([](const Dialogs::Request&) { return int(Dialogs::AnswerOk); });
        const QString saved = Dialogs::ApplicationTitle();
        Dialogs::SetApplicationTitle(QStringLiteral("Norvela Okul Zili Programı v4.5"));
        Dialogs::ClearHistory();
        Dialogs::ShowMessage(QStringLiteral("metin"));
        Dialogs::SetApplicationTitle(saved);
        Dialogs::SetScript({});
        QCOMPARE(Dialogs::History().size(), 1);
        QCOMPARE(Dialogs::History().first().caption, u"Norvela Okul Zili Programı v4.5"_qs);
        QCOMPARE(Dialogs::History().first().buttons, Dialogs::Ok);
    }

private:
    std::function<int(const Dialogs::Request&)> savedScript;
};

REGISTER_TEST(TestDialogs)
#include "test_dialogs.moc"
