// The play-order radio buttons of the music list window: one of them is always ticked by
// the user, and the marker file follows it.
#include "foundation/ProgramState.h"
#include "music/UMuzik_List.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"

#include <QFileInfo>
#include <QTest>

class TestPlayOrder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fixture::EnsureWindows(); }

    // Mouse clicks and the space key as the user gives them, on the ticked button and on the
    // other one.
    void clickOnTheTickedButtonKeepsIt_data()
    {
        QTest::addColumn<bool>("sequential");   // the button ticked before
        QTest::addColumn<bool>("onTicked");     // the click goes to that button
        QTest::addColumn<bool>("key");          // space instead of the mouse
        QTest::newRow("sequential, click it") << true << true << false;
        QTest::newRow("shuffled, click it") << false << true << false;
        QTest::newRow("sequential, space on it") << true << true << true;
        QTest::newRow("sequential, click shuffled") << true << false << false;
        QTest::newRow("shuffled, click sequential") << false << false << false;
    }
    void clickOnTheTickedButtonKeepsIt()
    {
        QFETCH(bool, sequential);
        QFETCH(bool, onTicked);
        QFETCH(bool, key);
        Tfrm_muzik_list* w = frm_muzik_list;
        (sequential ? w->rb_sirali : w->rb_karisik)->setChecked(true);
        QCOMPARE(SequentialPlay, sequential);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        RadioButton* target = (sequential == onTicked) ? w->rb_sirali : w->rb_karisik;
        if (key) {
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Space);
        } else {
            QTest::mouseClick(target, Qt::LeftButton);
        }
        w->hide();
        const bool nowSequential = onTicked ? sequential : !sequential;
        QCOMPARE(w->rb_sirali->isChecked(), nowSequential);
        QCOMPARE(w->rb_karisik->isChecked(), !nowSequential);
        QCOMPARE(SequentialPlay, nowSequential);
        QCOMPARE(QFileInfo::exists(ProgramDir + QStringLiteral("sirali.cal")), nowSequential);
    }
};
REGISTER_TEST(TestPlayOrder)
#include "test_play_order.moc"
