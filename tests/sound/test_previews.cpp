// The melodies window's listen buttons, the announcement sequencer ans, the stops, the
// library melody's preview with the volume-reset option, the player's own buttons and
// the links, over the scripted media player.
#include "foundation/ProgramState.h"
#include "music/UMuzik_List.h"
#include "platform/Dialogs.h"
#include "platform/MediaPlayer.h"
#include "scheduler/AnaPencere.h"
#include "settings/UGenelAyarlar.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {
using Fixture::Scripted;
Tfrm_melodiler* W() { return frm_melodiler; }
ScriptedMediaBackend* MP() { return Scripted(W()->MP1); }

// LastBellAction as the other timers see it while the sequencer lets messages run.
QString SeenDuringTheStep()
{
    auto seen = std::make_shared<QString>(QStringLiteral("(nothing ran)"));
    QTimer::singleShot(0, [seen] { *seen = LastBellAction; });
    W()->ans->Fire();
    return *seen;
}
} // namespace

class TestPreviews : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString Sound(const char* name)
    {
        return Fixture::WriteFile(dir.path() + QLatin1Char('/') + QString::fromUtf8(name), QByteArray(64, 'x'));
    }

private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
        QVERIFY(dir.isValid());
        for (Timer* t : {frm_ana->Timer1, frm_ana->Timer2, frm_ana->Timer3, frm_ana->MListTimer, frm_ana->MuzikGecikmesi,
                         frm_ana->timer_deger_yukle, frm_ana->timer_port_ac, frm_ayarlar->z_Timer1, frm_ayarlar->Timer2})
            t->setEnabled(false);
        W()->txt_ogr_zili->setText(Sound("ogrenci.wav"));
        W()->txt_ogrt_zili->setText(Sound("ogretmen.wav"));
        W()->txt_cikis_zili->setText(Sound("cikis.wav"));
        W()->txt_ist_marsi->setText(Sound("marş.wav"));
        W()->txt_saygi_durusu->setText(Sound("saygi.wav"));
        W()->txt_alarm_sesi->setText(Sound("alarm.wav"));
        W()->txt_Ogr_anonsu->setText(Sound("ogrenci_anonsu.wav"));
        W()->txt_Ogrt_anonsu->setText(Sound("ogretmen_anonsu.wav"));
        W()->txt_kitap_anonsu->setText(Sound("kitap.wav"));
    }

    void init()
    {
        W()->ans->setEnabled(false);
        W()->PreviewSequenceState = 0;
        W()->GB2->hide();
        W()->MP1->Close();
        W()->SE100->setValue(10);
        W()->SE200->setValue(12);
        W()->SE600->setValue(60);
        W()->SE900->setValue(15);
        W()->SE1000->setValue(20);
        for (CheckBox* box : {W()->chk_ogr_zili_cal, W()->chk_ogr_anons, W()->chk_ogrt_anons})
            box->setChecked(true);
        W()->chk_ktp_anons->setChecked(false);
        Scripted(frm_ayarlar->z_Player1)->SetMode(MediaMode::NotReady);
        MelodyPreviewPlaying = false;
        LastBellAction = QStringLiteral("B");
        Fixture::Answers() = {};
        Dialogs::ClearHistory();
        Fixture::SetTimeOfDay(QStringLiteral("12:00:00"));
        Fixture::SetTodayRows({});
    }

    // The other timers, run while the sequencer lets messages through, see the student
    // announcement as the running bell; afterwards it is gone.
    void studentAnnouncementIsSeenWhileMessagesRun()
    {
        W()->Sb1->click();
        QCOMPARE(SeenDuringTheStep(), QStringLiteral("2"));
        QCOMPARE(MP()->openedPath, W()->txt_Ogr_anonsu->text());
        QCOMPARE(LastBellAction, QStringLiteral(" "));
        QVERIFY(W()->ans->Enabled());
    }

    // The sequence on the real timer, with play times of one second.
    void sequenceRunsOnItsOwnTimer()
    {
        W()->SE100->setValue(1);
        W()->SE900->setValue(1);
        W()->Sb1->click();
        QCOMPARE(MP()->openedPath, W()->txt_ogr_zili->text());
        QTRY_COMPARE_WITH_TIMEOUT(MP()->openedPath, W()->txt_Ogr_anonsu->text(), 4000);
        QTRY_VERIFY_WITH_TIMEOUT(!W()->ans->Enabled(), 3000);
    }

    void momentOfSilenceAsksFirst()
    {
        Fixture::Answers().yesNo = Dialogs::AnswerNo;
        const int opened = MP()->openCount;
        W()->saygi_durusu->Click();   // as the main window's menu clicks it
        QCOMPARE(Fixture::BoxesShown(), QStringList{Fixture::BoxOf(" Uyarı...", "Saygı Duruşu ve İstiklâk Marşını çalmak "
                                                                                "istiyormusunuz?",
                                                                   Dialogs::YesNo, Dialogs::Warning)});
        QVERIFY(!W()->ans->Enabled());
        QVERIFY(!MelodyPreviewPlaying);
        QCOMPARE(MP()->openCount, opened);
    }

    // The exit bell's button acts on a press of any mouse button and ends a sequence.
    void exitBellEndsARunningSequence()
    {
        W()->Sb1->click();
        QTest::mousePress(W()->sb3, Qt::RightButton);
        QTest::mouseRelease(W()->sb3, Qt::RightButton);
        QVERIFY(!W()->ans->Enabled());
        QCOMPARE(MP()->openedPath, W()->txt_cikis_zili->text());
    }

    void listenButtons_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("endsSequence");
        QTest::addColumn<bool>("preview");
        QTest::newRow("anthem") << 0 << false << true;
        QTest::newRow("moment of silence") << 1 << false << true;
        QTest::newRow("alarm") << 2 << true << true;
        QTest::newRow("student announcement") << 3 << true << false;
        QTest::newRow("teacher announcement") << 4 << true << false;
    }
    void listenButtons()
    {
        QFETCH(int, index);
        QFETCH(bool, endsSequence);
        QFETCH(bool, preview);
        const std::pair<ToolButton*, Edit*> buttons[] = {
            {W()->sb4, W()->txt_ist_marsi}, {W()->sb9, W()->txt_saygi_durusu}, {W()->sb7, W()->txt_alarm_sesi},
            {W()->sb6, W()->txt_Ogr_anonsu}, {W()->sb5, W()->txt_Ogrt_anonsu}};
        const auto [button, path] = buttons[index];
        W()->Sb1->click();
        MelodyPreviewPlaying = false;
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(MP()->openedPath, path->text());
        QCOMPARE(W()->ans->Enabled(), !endsSequence);
        QCOMPARE(MelodyPreviewPlaying, preview);
    }

    // A double click on a listen button is two clicks, as the original toolkit counts it:
    // the buttons that act on the press and those that act on the click ring twice.
    void doubleClickRingsTwice()
    {
        W()->show();
        QVERIFY(QTest::qWaitForWindowExposed(W()));
        for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{W()->sb3, W()->sb7, W()->sb4, W()->Sb1}) {
            W()->Page->setCurrentIndex(0);   // the bells' page
            QTRY_VERIFY(button->isVisible());
            W()->MP1->Close();
            const int plays = MP()->playCount;
            // Through the window as the desktop delivers it: press, release, double click, release.
            QTest::mouseDClick(W()->windowHandle(), Qt::LeftButton, {}, button->mapTo(W(), button->rect().center()));
            QCOMPARE(MP()->playCount - plays, 2);
        }
        W()->hide();
    }

    void readingHourAnnouncementNeedsItsBox()
    {
        const int opened = MP()->openCount;
        W()->SB11->Click();   // disabled while the box is unticked: a click in code
        QCOMPARE(Fixture::BoxesShown(),
                 QStringList{Fixture::BoxOf(" Uyarı...", " Kitap okulma anonsunu dinlemek için sağ taraftaki çal "
                                                         "seçeneğinin seçili olması gerekir. ====>",
                                            Dialogs::Ok, Dialogs::Warning)});
        QCOMPARE(MP()->openCount, opened);
        W()->chk_ktp_anons->setChecked(true);
        Dialogs::ClearHistory();
        W()->SB11->click();
        QVERIFY(Dialogs::History().isEmpty());
        QCOMPARE(MP()->openedPath, W()->txt_kitap_anonsu->text());
    }

    void anthemAloneAsks()
    {
        Fixture::Answers().yesNo = Dialogs::AnswerNo;
        const int opened = MP()->openCount;
        W()->SpeedButton3->click();
        QCOMPARE(Fixture::BoxesShown(), QStringList{Fixture::BoxOf(" Uyarı...", "İstiklâk Marşını şimdi çalmak "
                                                                                "istiyormusunuz?",
                                                                   Dialogs::YesNo, Dialogs::Warning)});
        QCOMPARE(MP()->openCount, opened);
        Fixture::Answers().yesNo = Dialogs::AnswerYes;
        W()->SpeedButton3->click();
        QCOMPARE(MP()->openedPath, W()->txt_ist_marsi->text());
        QVERIFY(MelodyPreviewPlaying);
    }

    void stopsWithNothingPlayingDoNothing()
    {
        const int opened = MP()->openCount, closed = MP()->closeCount;
        W()->ans->setEnabled(true);
        for (ToolButton* stop : {W()->sb8, W()->SpeedButton2, W()->SpeedButton4})
            stop->click();
        QCOMPARE(MP()->openCount, opened);
        QCOMPARE(MP()->closeCount, closed);
        QVERIFY(W()->ans->Enabled());   // only a playing MP1 stops the sequencer
        QVERIFY(Dialogs::History().isEmpty());
        W()->ans->setEnabled(false);
    }

    void stopEndsWhatPlaysAndTheSequence()
    {
        W()->Sb1->click();
        QVERIFY(W()->MP1->Playing());
        W()->SpeedButton4->click();
        QVERIFY(!W()->ans->Enabled());
        QVERIFY(!W()->MP1->Playing());
        QCOMPARE(MP()->openedPath, W()->txt_ogr_zili->text());   // open again, ready to play
        QVERIFY(W()->MP1->Mode() != MediaMode::NotReady);
    }

    // The library melody's preview switches the volume-reset option's restore on; the end of
    // the play, or Timer1 once the player is idle, ticks it again, once.
    void previewRestoresTheVolumeResetOption()
    {
        const QString library = W()->MelodiListesi->Directory() + QLatin1Char('/');
        Fixture::WriteFile(library + QStringLiteral("dinle.wav"), "x");
        W()->MelodiListesi->Update();
        W()->LoadMelodyTree(QString());
        W()->TreeView1->clearSelection();
        frm_ayarlar->chk_ses_sifirla->setChecked(true);
        VolumeResetWasOn = false;
        W()->sb_dinle->setEnabled(true);
        W()->sb_dinle->click();
        QCOMPARE(MP()->openedPath, library + QStringLiteral("dinle.wav"));
        QVERIFY(W()->MP1->Playing());
        QCOMPARE(W()->Timer1->Tag, 1);
        QVERIFY(VolumeResetWasOn);
        // A listening confirmed during a lesson switches the option off meanwhile.
        frm_ayarlar->chk_ses_sifirla->setChecked(false);

        W()->Timer1->setEnabled(true);
        W()->Timer1->Fire();   // still playing: nothing yet
        QVERIFY(!frm_ayarlar->chk_ses_sifirla->isChecked());
        QVERIFY(W()->Timer1->Enabled());

        frm_ayarlar->mld_cal->Tag = 1;
        frm_ayarlar->mld_cal->setText(QStringLiteral("Çalan Melodiyi Durdur"));
        MP()->Finish();   // MP1Notify
        QVERIFY(frm_ayarlar->chk_ses_sifirla->isChecked());
        QVERIFY(!VolumeResetWasOn);
        QCOMPARE(W()->Timer1->Tag, 0);
        QVERIFY(W()->Timer1->Enabled());
        QCOMPARE(frm_ayarlar->mld_cal->Tag, 0);
        QCOMPARE(frm_ayarlar->mld_cal->text(), QStringLiteral("Melodiyi Çal"));
        QCOMPARE(frm_ayarlar->btn_melodi_cal->text(), QStringLiteral("Melodiyi Çal"));

        // The popup item plays what is loaded; Timer1 restores once the player is idle.
        W()->Melodiyial1->trigger();
        QVERIFY(W()->MP1->Playing());
        QCOMPARE(W()->Timer1->Tag, 1);
        QVERIFY(!VolumeResetWasOn);
        frm_ayarlar->chk_ses_sifirla->setChecked(false);
        VolumeResetWasOn = true;
        MP()->SetMode(MediaMode::Stopped);
        W()->Timer1->Fire();
        QVERIFY(frm_ayarlar->chk_ses_sifirla->isChecked());
        QVERIFY(!VolumeResetWasOn);
        QCOMPARE(W()->Timer1->Tag, 0);
        QVERIFY(!W()->Timer1->Enabled());
        QFile::remove(library + QStringLiteral("dinle.wav"));
    }

    // The player's own Play button asks during a lesson; a No keeps it silent.
    void playerButtonsAskDuringALesson()
    {
        const QString anthem = W()->txt_ist_marsi->text();
        W()->TreeView1->clear();
        new QTreeWidgetItem(W()->TreeView1, {QStringLiteral("Zil")});
        W()->MP1->Visible = false;
        W()->sb4->click();
        QVERIFY(W()->MP1Bar->isVisibleTo(W()));
        W()->MP1Stop->click();
        QCOMPARE(W()->MP1->Mode(), MediaMode::Stopped);

        Fixture::SetTodayRows({QStringLiteral("11:40-12:20")});
        frm_ana->Timer1->setEnabled(true);
        Fixture::Answers().yesNo = Dialogs::AnswerNo;
        W()->sb8->hide();
        W()->MP1Play->click();
        QCOMPARE(Dialogs::History().size(), 1);
        QCOMPARE(W()->MP1->Mode(), MediaMode::Stopped);
        Fixture::Answers().yesNo = Dialogs::AnswerYes;
        W()->MP1Play->click();
        QVERIFY(W()->MP1->Playing());
        QVERIFY(W()->sb8->isVisibleTo(W()->TabSheet1));
        QCOMPARE(MP()->openedPath, anthem);
        frm_ana->Timer1->setEnabled(false);
        W()->TreeView1->clear();
    }

    void generalSettingsLink()
    {
        frm_ayarlar->hide();
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(W()->Label26, &enter);
        QCOMPARE(W()->Label26->font().pointSize(), 12);
        QVERIFY(W()->Label26->font().bold() && W()->Label26->font().underline());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(W()->Label26, &leave);
        QCOMPARE(W()->Label26->font().pointSize(), 10);
        QVERIFY(!W()->Label26->font().bold() && !W()->Label26->font().underline());
        QTest::mouseClick(W()->Label26, Qt::LeftButton);
        QVERIFY(frm_ayarlar->isVisible());
        frm_ayarlar->hide();
    }
};
REGISTER_TEST(TestPreviews)
#include "test_previews.moc"
