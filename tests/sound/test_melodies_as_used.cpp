// The melodies window as the staff use it on a 1366x768 screen: keys and clicks go to the
// widget that has the focus, through the event loop, and the window's message boxes are
// really shown and answered with a key or a click.
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "platform/Beep.h"
#include "scheduler/AnaPencere.h"
#include "sound/ShutdownTimeEditor.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/RealBoxes.h"
#include "support/TestMain.h"
#include "support/Typing.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

namespace {
Tfrm_melodiler* Window()
{
    return frm_melodiler;
}

using Typing::Focus;
using Typing::Key;
using Typing::Type;

QByteArray SettingsBytes()
{
    return Fixture::ReadFile(ProgramDir + QStringLiteral("Ayarlar.vmq"));
}

// The shutdown-time box on its page, holding text, the caret at pos, with the focus.
void FocusTheShutdownTime(const QString& text, int pos)
{
    Window()->Page->setCurrentIndex(2);
    Window()->chk_Bil_kapat->setChecked(true);
    Window()->txt_BKSaati->setText(text);
    QTest::mouseClick(Window()->txt_BKSaati, Qt::LeftButton, {}, QPoint(2, Window()->txt_BKSaati->height() / 2));
    QTRY_COMPARE(Focus(), Window()->txt_BKSaati);
    Window()->txt_BKSaati->setCursorPosition(pos);
}
} // namespace

class TestMelodiesAsUsed : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
        frm_ana->TB5->Click();   // shown maximised, as its tool button shows it
        QVERIFY(Window()->isVisible());
        Window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window()));
    }

    void init()
    {
        if (!Window()->isVisible()) {
            MelodiesWindowOpen = false;
            frm_ana->TB5->Click();
        }
        Window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Window()));
    }

    // Editing keys of a line edit do not bypass the box's rules.
    void editingShortcutsDoNothing_data()
    {
        Typing::AddEditingShortcutRows();
    }
    void editingShortcutsDoNothing()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        RealBoxes boxes;
        for (int pos : {0, 2, 3, 5}) {
            FocusTheShutdownTime(QStringLiteral("12:34"), pos);
            Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(Window()->txt_BKSaati->text(), QStringLiteral("12:34"));
            Window()->txt_BKSaati->selectAll();
            Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(Window()->txt_BKSaati->text(), QStringLiteral("12:34"));
        }
        // What stays is a time the box's check reads.
        QVERIFY(ShutdownTimeAccepted(Window()->txt_BKSaati->text()));
        QVERIFY(boxes.texts.isEmpty());
    }

    // Paste is typed through the same rules.
    void pasteIsTyped_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("beeps");
        QTest::newRow("a time") << "23:45" << "23:45" << 0;
        QTest::newRow("junk around the digits") << QString::fromUtf8("§1\r\n9:x05") << "19:05" << 0;
        QTest::newRow("only junk") << QString::fromUtf8(":0\b\r\n§") << "02:34" << 0;
        QTest::newRow("a refused digit stops it") << "2745" << "22:34" << 1;
    }
    void pasteIsTyped()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(int, beeps);
        RealBoxes boxes;
        for (const char* way : {"Ctrl+V", "Shift+Insert", "selection"}) {
            FocusTheShutdownTime(QStringLiteral("12:34"), 0);
            QCOMPARE(Window()->txt_BKSaati->text(), QStringLiteral("12:34"));
            const int before = Beep::Count();
            Typing::Paste(Window()->txt_BKSaati, pasted, way);
            QCOMPARE(Window()->txt_BKSaati->text(), text);
            QCOMPARE(Beep::Count() - before, beeps);
        }
        QVERIFY(boxes.texts.isEmpty());
    }

    // A pop-up menu or another window taking the focus is no leaving of the box: a wrong
    // time raises its message only when the focus really moves on.
    void onlyARealLeaveChecks()
    {
        RealBoxes boxes;
        FocusTheShutdownTime(QStringLiteral("17:30"), 0);
        Type(QStringLiteral("2"));
        QCOMPARE(Window()->txt_BKSaati->text(), QStringLiteral("27:30"));
        QMenu menu;
        menu.addAction(QStringLiteral("x"));
        menu.popup(Window()->txt_BKSaati->mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(QApplication::activePopupWidget() == &menu);
        menu.close();
        QTRY_COMPARE(Focus(), Window()->txt_BKSaati);
        QVERIFY(boxes.texts.isEmpty());
        // Tab moves on: the message, and the focus back in the box on its page.
        Key(Qt::Key_Tab);
        QCOMPARE(boxes.texts, QStringList{QString::fromUtf8(ShutdownTimeInvalidText)});
        QTRY_COMPARE(Focus(), Window()->txt_BKSaati);
        QCOMPARE(Window()->Page->currentIndex(), 2);
        QTest::qWait(100);
        QCOMPARE(Focus(), Window()->txt_BKSaati);
        QCOMPARE(boxes.texts.size(), 1);
        Key(Qt::Key_Escape);
    }

    // The return from the window's own boxes leaves its page, its open mark and the focus
    // as they were; "Kaydet ve Kapat" saves no wrong shutdown time.
    void theWindowsOwnBoxesChangeNothing()
    {
        RealBoxes boxes;
        Tfrm_melodiler* m = Window();
        // Opened afresh from the main window's tool button.
        m->hide();
        frm_ana->show();
        frm_ana->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), frm_ana);
        MelodiesWindowOpen = false;
        QTest::mouseClick(frm_ana->TB5, Qt::LeftButton);
        QTRY_COMPARE(QApplication::activeWindow(), m);
        QVERIFY(MelodiesWindowOpen);
        QCOMPARE(m->Page->currentIndex(), 0);   // shown on page 0

        // A melody assigned on page 1, the question answered Yes with a click.
        const QString file = ProgramFile(QStringLiteral("Muzik")) + QStringLiteral("/anons.wav");
        Fixture::WriteFile(file, "RIFF");
        m->MelodiListesi->Update();
        m->LoadMelodyTree(QString());
        QTreeWidgetItem* node = nullptr;
        for (int i = 0; i < m->TreeView1->topLevelItemCount(); ++i)
            if (Tfrm_melodiler::NodePath(m->TreeView1->topLevelItem(i)) == file)
                node = m->TreeView1->topLevelItem(i);
        QVERIFY(node);
        QTest::mouseClick(m->TreeView1->viewport(), Qt::LeftButton, {}, m->TreeView1->visualItemRect(node).center());
        m->Page->setCurrentIndex(1);
        boxes.button = QMessageBox::Yes;
        QTest::mouseClick(m->btn_ogr_anonsu_sec, Qt::LeftButton);
        QTRY_COMPARE(boxes.texts.size(), 1);
        QVERIFY(boxes.texts.first().startsWith(QStringLiteral("Öğrenci anonsunu [ ")));
        QCOMPARE(m->txt_Ogr_anonsu->text(), file);
        QTest::qWait(100);
        QCOMPARE(m->Page->currentIndex(), 1);

        // A refused close: the mark stays cleared while the window stands.
        boxes.button = QMessageBox::NoButton;
        QVERIFY(!m->close());
        QCOMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts.last(), QStringLiteral("Sağ Alt Köşedeki Kaydet ve Kapat Butonunu Kullanınız."));
        QTest::qWait(100);
        QVERIFY(m->isVisible());
        QVERIFY(!MelodiesWindowOpen);
        QCOMPARE(m->Page->currentIndex(), 1);

        // A wrong shutdown time on page 2: the message, the focus back, and no save.
        const QByteArray saved = SettingsBytes();
        FocusTheShutdownTime(QStringLiteral("17:30"), 0);
        Type(QStringLiteral("2"));
        QTest::mouseClick(m->chk_otomatik_kapat, Qt::LeftButton);   // the focus moves on
        QCOMPARE(boxes.texts.size(), 3);
        QCOMPARE(boxes.texts.last(), QString::fromUtf8(ShutdownTimeInvalidText));
        QTRY_COMPARE(Focus(), m->txt_BKSaati);
        QTest::qWait(100);
        QCOMPARE(Focus(), m->txt_BKSaati);
        QCOMPARE(m->Page->currentIndex(), 2);
        QTest::mouseClick(m->BitBtn4, Qt::LeftButton);
        QTRY_COMPARE(boxes.texts.size(), 4);
        QTRY_COMPARE(Focus(), m->txt_BKSaati);
        Key(Qt::Key_K, Qt::AltModifier);   // the button's shortcut: the same, once
        QTRY_COMPARE(boxes.texts.size(), 5);
        QTest::qWait(300);
        QCOMPARE(boxes.texts.size(), 5);
        QVERIFY(m->isVisible());
        QCOMPARE(m->txt_BKSaati->text(), QStringLiteral("27:30"));
        QCOMPARE(SettingsBytes(), saved);
        QTRY_COMPARE(Focus(), m->txt_BKSaati);
        // Mended, the button saves and closes.
        Key(Qt::Key_Escape);
        const int shown = boxes.texts.size();
        QTest::mouseClick(m->BitBtn4, Qt::LeftButton);
        QTRY_VERIFY(!m->isVisible());
        QCOMPARE(boxes.texts.size(), shown);
        QVERIFY(SettingsBytes().contains("02:00"));
    }
};
REGISTER_TEST_ON_SCREEN(TestMelodiesAsUsed, 1366, 768)
#include "test_melodies_as_used.moc"
