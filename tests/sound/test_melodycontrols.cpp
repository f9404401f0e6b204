// The bell sound controls of the melodies window that the bell player reads: the volume
// bars' labels, the student-bell duration check and the enable boxes.
#include "foundation/ProgramState.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"
#include "timetable/UZtablosu.h"

#include <QTest>

// Drives the live melodies and timetable windows through their own widgets and checks what the
// handlers leave behind in labels, texts, enabled states and the dialog history. The windows are
// global and shared by the tests, so the setup creates them before a test uses frm_melodiler or
// frm_ztablo. The lead time lives in the timetable window and the announcement time in the
// melodies window; the duration check reads both. After each test function or data row both fields
// go back to 120 and 10.
class TestMelodyControls : public QObject {
    Q_OBJECT
    bool wasBlocked = true;

private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
        // The flag is global, so its earlier value is kept here and put back once the last test
        // has run.
        wasBlocked = VolumeChangesBlocked;
        VolumeChangesBlocked = true;     // the system volume is tested on its own
    }
    void cleanupTestCase() { VolumeChangesBlocked = wasBlocked; }
    void cleanup()
    {
        // Runs after every data row too, so a lead such as "" or "99999" does not carry over into
        // the next row's gap.
        frm_ztablo->txt_ogr_zili_cal_suresi->setText(QStringLiteral("120"));
        frm_melodiler->SE900->setText(QStringLiteral("10"));
    }

    void volumeBarsShowTheirPercent_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::newRow("65535") << 65535 << "%100";
        QTest::newRow("32768") << 32768 << "%50";
        // The percentage is cut off, not rounded: 32767 * 100 / 65535 is 49.998 and shows as %49,
        // while 32768 gives 50.0008 and %50.
        QTest::newRow("32767") << 32767 << "%49";
        QTest::newRow("0") << 0 << "%0";
    }
    void volumeBarsShowTheirPercent()
    {
        QFETCH(int, position);
        QFETCH(QString, text);
        Tfrm_melodiler* m = frm_melodiler;
        // The label numbers do not follow the bar numbers (T600 goes with L9, T900 with L16), so
        // the pairs are spelled out.
        const std::pair<TrackBar*, Label*> bars[] = {{m->T100, m->L1}, {m->T200, m->L2},   {m->T300, m->L3},
                                                     {m->T500, m->L4}, {m->T600, m->L9},   {m->T800, m->L6},
                                                     {m->T900, m->L16}, {m->T1000, m->L5}, {m->T1100, m->L17}};
        for (const auto& [bar, label] : bars) {
            // Moves the bar off the wanted position first, so the next call is a real change even
            // when the bar already stood there.
            bar->setPosition(position == 0 ? 1 : 0);
            bar->setPosition(position);
            QCOMPARE(label->text(), text);
        }
    }

    void studentBellDurationFitsTheGap_data()
    {
        QTest::addColumn<QString>("lead");
        QTest::addColumn<QString>("announcement");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("gapShown");     // empty: no message
        QTest::addColumn<QString>("final");
        // The gap is lead minus announcement, 120 - 10 = 110. A value equal to the gap passes, and
        // the typed text stays although it lies above the spin's range.
        QTest::newRow("110 fits") << "120" << "10" << "110" << "" << "110";
        // 110 - 5 is clamped into the spin's range 1..60
        QTest::newRow("111 is lowered") << "120" << "10" << "111" << "110" << "60";
        // 60 - 20 leaves 40. 41 exceeds it, so the message names 40 and the field gets 40 - 5 =
        // 35.
        QTest::newRow("gap 40: 41 is lowered to 35") << "60" << "20" << "41" << "40" << "35";
        // The gap is 0, and 0 - 5 = -5 is raised to the spin's lower bound 1.
        QTest::newRow("no gap ends at 1") << "60" << "60" << "20" << "0" << "1";
        // Read as 0, the text does not exceed the gap of 0, so it stays as typed without a
        // message.
        QTest::newRow("unreadable counts as 0") << "60" << "60" << "x" << "" << "x";
        QTest::newRow("empty text") << "60" << "60" << "" << "" << "";
        // The lead and the announcement's play time as their spins hold them: a text that is
        // no number is the spin's minimum, a number outside the range its nearest bound.
        QTest::newRow("announcement no number") << "60" << "on" << "60" << "59" << "54";
        // An empty announcement counts as 1, which makes the gap 60 - 1 = 59, and 59 still fits.
        QTest::newRow("announcement empty") << "60" << "" << "59" << "" << "59";
        // An empty lead counts as 60: the gap is 60 - 10 = 50, so 51 is lowered to 45.
        QTest::newRow("lead empty") << "" << "10" << "51" << "50" << "45";
        QTest::newRow("lead past its range") << "99999" << "10" << "60" << "" << "60";
    }
    void studentBellDurationFitsTheGap()
    {
        QFETCH(QString, lead);
        QFETCH(QString, announcement);
        QFETCH(QString, value);
        QFETCH(QString, gapShown);
        QFETCH(QString, final);
        Tfrm_melodiler* m = frm_melodiler;
        // No row uses 5, so writing the row's value later is always a change. Lead and
        // announcement have to be in place before that, because the check reads them.
        m->SE100->setText(QStringLiteral("5"));
        frm_ztablo->txt_ogr_zili_cal_suresi->setText(lead);
        m->SE900->setText(announcement);
        // Cleared after the setup writes, so only a message caused by the tested value can be in
        // the history.
        Dialogs::ClearHistory();
        m->SE100->setText(value);
        QCOMPARE(m->SE100->Text(), final);
        if (gapShown.isEmpty()) {
            QVERIFY(Dialogs::History().isEmpty());
            return;
        }
        // Must hold before first() is called, which needs a list that is not empty.
        QVERIFY(!Dialogs::History().isEmpty());
        const Dialogs::Request r = Dialogs::History().first();
        QCOMPARE(r.text, QStringLiteral("Zilin çalma süresi ") + gapShown + QStringLiteral(" saniye değerini geçemez. Çünkü ")
                             + gapShown
                             + QStringLiteral(" saniye sonra öğretmen zili çalacak dolayısı ile öğretmen zili ile öğrenci "
                                              "zili çakışacak. Eğer süreyi illede artımak istiyorsanız hemen aşağıdaki "
                                              "öğretmen zili ile öğrenci zili arasındaki süreyi artırmalısınız."));
        QCOMPARE(r.caption, QStringLiteral(" Uyarı..."));
        QCOMPARE(r.icon, Dialogs::Warning);
    }

    void enableBoxesSwitchTheirControls()
    {
        Tfrm_melodiler* m = frm_melodiler;
        m->chk_ist_marsi_cal->setChecked(false);
        for (QWidget* w : std::initializer_list<QWidget*>{m->txt_ist_marsi, m->btn_ist_marsi_sec, m->SE500, m->sb4, m->T500})
            QVERIFY(!w->isEnabled());
        m->chk_ist_marsi_cal->setChecked(true);
        for (QWidget* w : std::initializer_list<QWidget*>{m->txt_ist_marsi, m->btn_ist_marsi_sec, m->SE500, m->sb4, m->T500})
            QVERIFY(w->isEnabled());

        m->chk_ogr_zili_cal->setChecked(false);
        // isHidden() reports the widget's own state, so the check works even if the window around
        // it is not shown.
        QVERIFY(frm_ztablo->txt_ogr_zili_cal_suresi->isHidden() && frm_ztablo->Label2->isHidden());
        QVERIFY(!m->SE100->isEnabled() && !m->Sb1->isEnabled() && !m->T100->isEnabled());
        m->chk_ogr_zili_cal->setChecked(true);
        QVERIFY(!frm_ztablo->txt_ogr_zili_cal_suresi->isHidden() && !frm_ztablo->Label2->isHidden());

        m->chk_ktp_anons->setChecked(false);
        QVERIFY(m->okuma_saati->isHidden() && m->Label33->isHidden() && !m->SE1100->isEnabled());
        QVERIFY(m->T1100->isEnabled());      // announcement volumes stay enabled
        m->chk_ktp_anons->setChecked(true);
        QVERIFY(!m->okuma_saati->isHidden() && m->SE1100->isEnabled());

        // Set by hand, so that ticking the box can be seen to clear it.
        ShutdownLaunched = true;
        m->chk_Bil_kapat->setChecked(true);
        QVERIFY(!ShutdownLaunched && m->txt_BKSaati->isEnabled());
        m->chk_Bil_kapat->setChecked(false);
        QVERIFY(!m->txt_BKSaati->isEnabled());
        m->chk_otomatik_kapat->setChecked(true);
        QVERIFY(m->chk_cumartesi->isEnabled() && m->chk_pazar->isEnabled());
        m->chk_otomatik_kapat->setChecked(false);
        QVERIFY(!m->chk_cumartesi->isEnabled() && !m->chk_pazar->isEnabled());
    }
};
REGISTER_TEST(TestMelodyControls)
#include "test_melodycontrols.moc"
