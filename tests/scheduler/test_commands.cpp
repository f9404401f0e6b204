// The main window's commands: the bell system's switch, the music button, the manual bells
// with their confirmations, the stop command, the window marks of the tool bar and the
// updater.
#include "foundation/ProgramState.h"
#include "foundation/UHata_Test.h"
#include "music/UMuzik_List.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/MediaPlayer.h"
#include "scheduler/AnaPencere.h"
#include "scheduler/UMinimum_Gorunum.h"
#include "settings/UGenelAyarlar.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/TestMain.h"
#include "timetable/Timetable.h"
#include "timetable/UZtablosu.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

namespace {
// The reply to the next yes/no dialog. init() sets it back to Yes, so a test that answers No does
// not affect the next one.
int answer = Dialogs::AnswerYes;
// Reads answer at each call, so a test can change its reply between two triggers without
// installing a new script. Dialogs with other buttons get OK.
int Scripted(const Dialogs::Request& r)
{
    return r.buttons == Dialogs::YesNo ? answer : int(Dialogs::AnswerOk);
}

// With all nine sound fields on one existing file, the checks at switch-on find nothing missing. A
// test can then break a single field.
void PointMelodiesAt(const QString& file)
{
    Tfrm_melodiler* m = frm_melodiler;
    for (Edit* e : {m->txt_ogr_zili, m->txt_ogrt_zili, m->txt_cikis_zili, m->txt_ist_marsi, m->txt_saygi_durusu,
                    m->txt_alarm_sesi, m->txt_Ogr_anonsu, m->txt_Ogrt_anonsu, m->txt_kitap_anonsu})
        e->setText(file);
}

void StopTimers()
{
    for (Timer* t : {frm_ana->Timer1, frm_ana->Timer2, frm_ana->MListTimer, frm_ana->MuzikGecikmesi,
                     frm_ana->timer_deger_yukle, frm_ana->timer_port_ac, frm_ayarlar->z_Timer1})
        t->setEnabled(false);
    // A bell that has played can leave a different interval on Timer1, so stopping the timer alone
    // would not restore the starting state.
    frm_ana->Timer1->setInterval(1500);
}

// Break music playing on the music player.
void PlayMusic(const QString& file)
{
    MediaPlayer* mlp1 = frm_muzik_list->MLP1;
    mlp1->FileName = file;
    mlp1->Open();
    mlp1->Play();
}
} // namespace

// The tests click and trigger the real controls, then read the results from the timers' enabled
// flags, the captions, the dialog history and two players: MP1 for bells and MLP1 for break music.
// The windows are shared by the whole class, so whatever init() does not reset carries over into
// later tests unless the test puts it back itself.
class TestMainCommands : public QObject {
    Q_OBJECT
    QString bellFile;

private slots:
    void initTestCase()
    {
        Fixture::EnsureWindows();
        Dialogs::SetScript(Scripted);
    }

    // Qt Test runs this before each test function and before each data row, so each row of the
    // confirmation test also starts with an empty dialog history.
    void init()
    {
        // Leaves the bell system off, which is why a test's first click on TB6 switches it on.
        StopTimers();
        answer = Dialogs::AnswerYes;
        Fixture::NewProgramDir();
        // Four bytes are enough, because the file only has to exist; playing goes through the
        // scripted backend.
        bellFile = Fixture::WriteFile(ProgramDir + QStringLiteral("Muzik/zil.wav"), "RIFF");
        PointMelodiesAt(bellFile);
        frm_ayarlar->chk_LPT1->setChecked(true);
        frm_melodiler->MP1->Close();
        frm_muzik_list->MLP1->Close();
        Fixture::SetTimeOfDay(QStringLiteral("07:00:00"));   // a Monday
        // All 41 cells of Monday are emptied before the two lessons are written, so no older
        // lesson reaches LoadTodayLessonRows().
        for (int c = 1; c <= 41; ++c)
            frm_ztablo->ZamanTablosu->setCell(c, 1, QString());
        // These two lessons fix the times used below: 08:45 falls inside the first, and 09:12 in
        // the break from 09:10 to 09:20.
        frm_ztablo->ZamanTablosu->setCell(1, 1, QStringLiteral("08:30-09:10"));
        frm_ztablo->ZamanTablosu->setCell(2, 1, QStringLiteral("09:20-10:00"));
        LoadTodayLessonRows();
        // Done last, so that dialogs raised during the set-up are not counted by the tests.
        Dialogs::ClearHistory();
    }

    void theBellSystemSwitch()
    {
        Tfrm_ana* a = frm_ana;
        a->TB6->Click();   // off -> on
        QVERIFY(a->Timer1->Enabled() && a->Timer2->Enabled() && frm_ayarlar->z_Timer1->Enabled());
        QVERIFY(a->TB6->Down());
        QCOMPARE(a->TB6->text(), QStringLiteral("Açık"));
        QCOMPARE(a->TB6->toolTip(), QStringLiteral("Zili Durdur..."));
        QCOMPARE(a->windowTitle(), QStringLiteral("Zil Programı"));
        QVERIFY(a->Label3->isHidden() && a->Image4->isHidden());
        a->TB6->Click();   // on -> off
        // Timer2 is not in this check: the status tick has work with the bells off too, such as
        // replaying a manual bell.
        QVERIFY(!a->Timer1->Enabled() && !a->MListTimer->Enabled() && !a->MuzikGecikmesi->Enabled()
                && !frm_ayarlar->z_Timer1->Enabled());
        QVERIFY(!a->TB6->Down());
        QCOMPARE(a->TB6->text(), QStringLiteral("Kapalı"));
        QCOMPARE(a->TB6->toolTip(), QStringLiteral("Zili çalıştır..."));
    }

    void switchingOnDuringALessonStopsTheMusic()
    {
        Fixture::SetTimeOfDay(QStringLiteral("08:45:00"));
        PlayMusic(bellFile);
        // Both timers are started by hand because init() left them off; otherwise finding them off
        // at the end would show nothing.
        frm_ana->MListTimer->setEnabled(true);
        frm_ana->MuzikGecikmesi->setEnabled(true);
        frm_ana->TB6->Click();
        QVERIFY(frm_ana->Timer1->Enabled());
        QVERIFY(!frm_muzik_list->MLP1->Playing());
        QVERIFY(!frm_ana->MListTimer->Enabled() && !frm_ana->MuzikGecikmesi->Enabled());
    }

    void switchingOnWithErrorsSwitchesOffAgain()
    {
        frm_melodiler->txt_cikis_zili->setText(ProgramDir + QStringLiteral("Muzik/yok.wav"));
        // Hidden first, so that finding the window visible afterwards shows that the click opened
        // it.
        test->hide();
        frm_ana->TB6->Click();
        QVERIFY(!frm_ana->Timer1->Enabled());
        QVERIFY(!frm_ana->TB6->Down());
        QVERIFY(test->isVisible());
        QVERIFY(!test->Memo1->Lines().isEmpty());
        test->hide();
    }

    void theMusicButton()
    {
        Tfrm_ana* a = frm_ana;
        // During a lesson with the bell system on and no music: nothing starts.
        Fixture::SetTimeOfDay(QStringLiteral("08:45:00"));
        // Setting the timer directly puts the bell system on without the checks and music handling
        // of a TB6 click.
        a->Timer1->setEnabled(true);
        frm_muzik_list->MuzikDurdur->setChecked(true);
        a->TB8->Click();
        QVERIFY(!a->TB8->Down());
        QVERIFY(!frm_muzik_list->MLP1->Playing());
        QVERIFY(frm_muzik_list->MuzikDurdur->isChecked());
        // In a break with music playing: it stops and is held.
        Fixture::SetTimeOfDay(QStringLiteral("09:12:00"));
        PlayMusic(bellFile);
        frm_muzik_list->MuzikDurdur->setChecked(false);
        // PlayMusic() bypasses the button, so its pressed state is set by hand to match the
        // playing music.
        a->TB8->setDown(true);
        a->TB8->Click();
        QVERIFY(!frm_muzik_list->MLP1->Playing());
        QVERIFY(frm_muzik_list->MuzikDurdur->isChecked());
        QVERIFY(!a->TB8->Down());
        QCOMPARE(a->TB8->text(), QStringLiteral("Müzik Yayını Başlat  "));
    }

    void confirmationsOfTheManualBells_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("question");
        QTest::newRow("exit") << "CikisZiliCal1"
                              << "Dersten çıkış zilini elle çalmak istediğinizden gerçekten emin misiniz?";
        QTest::newRow("anthem") << "IstiklalMarsiCal1"
                                << "İstiklâl Marşı melodisini elle çalmak istediğinizden gerçekten emin misiniz?";
        // The texts are compared character by character, so the uneven spacing here must match the
        // program's.
        QTest::newRow("alarm") << "AlarmCal2"
                               << " A C İ L   Ç I K I Ş   Alarmını Ç A  L M A K istediğinizden G E R Ç E K T E N  "
                                  "emin misiniz?";
    }
    // Each item is triggered twice: No must leave the bell player silent, and Yes must start it.
    void confirmationsOfTheManualBells()
    {
        QFETCH(QString, item);
        QFETCH(QString, question);
        // Each item named in the data table needs an entry here: a const QHash returns a null
        // pointer for an unknown key, and trigger() would be called on it.
        const QHash<QString, MenuItem*> items = {{"CikisZiliCal1", frm_ana->CikisZiliCal1},
                                                 {"IstiklalMarsiCal1", frm_ana->IstiklalMarsiCal1},
                                                 {"AlarmCal2", frm_ana->AlarmCal2}};
        // The alarm gets its own file because the other melodies share bellFile; only then does
        // the FileName check show that the alarm was chosen.
        const QString alarm = Fixture::WriteFile(ProgramDir + QStringLiteral("Muzik/alarm.wav"), "RIFF");
        frm_melodiler->txt_alarm_sesi->setText(alarm);
        answer = Dialogs::AnswerNo;
        items[item]->trigger();
        QCOMPARE(Dialogs::History().size(), 1);
        QCOMPARE(Dialogs::History().first().text, question);
        QCOMPARE(Dialogs::History().first().caption, QStringLiteral(" Uyarı..."));
        QCOMPARE(Dialogs::History().first().buttons, Dialogs::YesNo);
        QVERIFY(!frm_melodiler->MP1->Playing());
        answer = Dialogs::AnswerYes;
        // Enabled beforehand so that the alarm row can see the command disable it.
        frm_melodiler->ans->setEnabled(true);
        items[item]->trigger();
        QVERIFY(frm_melodiler->MP1->Playing());
        if (item == QLatin1String("AlarmCal2")) {
            QCOMPARE(frm_melodiler->MP1->FileName, alarm);
            QVERIFY(!frm_melodiler->ans->Enabled());
        }
        frm_melodiler->MP1->Close();
        frm_ana->Timer1->setInterval(1500);
    }

    void theEntryBellsClickTheListenButtonsEvenWhenDisabled()
    {
        QSignalSpy student(frm_melodiler->Sb1, &QToolButton::clicked);
        QSignalSpy teacher(frm_melodiler->sb2, &QToolButton::clicked);
        QSignalSpy silence(frm_melodiler->saygi_durusu, &QPushButton::clicked);
        frm_melodiler->chk_ogr_zili_cal->setChecked(false);
        // QAbstractButton::click() does nothing on a disabled button, so the count of 1 below
        // shows that the menu command gets its click through anyway.
        QVERIFY(!frm_melodiler->Sb1->isEnabled());
        frm_ana->OgrenciZiliCal1->trigger();
        frm_ana->OgretmenZiliCal2->trigger();
        QCOMPARE(Dialogs::History().size(), 2);
        frm_ana->SaygiDurusuCal1->trigger();      // no question of its own: the button's only
        QCOMPARE(Dialogs::History().size(), 3);
        QCOMPARE(Dialogs::History().last().text, QStringLiteral("Saygı Duruşu ve İstiklâk Marşını çalmak istiyormusunuz?"));
        QCOMPARE(student.count(), 1);
        QCOMPARE(teacher.count(), 1);
        QCOMPARE(silence.count(), 1);
        // These three lines clear what the first round left behind, so that the answer No is what
        // holds the next click back.
        frm_melodiler->ans->setEnabled(false);
        frm_melodiler->MP1->Close();
        MelodyPreviewPlaying = false;
        answer = Dialogs::AnswerNo;
        frm_ana->OgrenciZiliCal2->trigger();
        QCOMPARE(student.count(), 1);
        frm_melodiler->chk_ogr_zili_cal->setChecked(true);
    }

    // With the bell system off only the bell tick would end a bell: its melody plays again
    // at every end until the stop command.
    void aManualBellWithTheBellsOffReplaysUntilStopped()
    {
        QVERIFY(!frm_ana->Timer1->Enabled());
        // The replay needs a known melody length, here 2 s. The entry is removed at the end
        // because the table outlives the test.
        ScriptedMediaBackend::Lengths().insert(bellFile, 2000);
        frm_ana->CikisZiliCal1->trigger();
        MediaPlayer* mp1 = frm_melodiler->MP1;
        auto* backend = Fixture::Scripted(mp1);
        QVERIFY(mp1->Playing());
        // Each round ends the melody and calls the status tick by hand. One tick must add exactly
        // one play: a count of 1 before the loop would be 4 after it.
        for (int end = 0; end < 3; ++end) {
            const int plays = backend->playCount;
            backend->Finish();
            QVERIFY(!mp1->Playing());
            frm_ana->Timer2Timer();
            QCOMPARE(backend->playCount, plays + 1);
            QVERIFY(mp1->Playing());
        }
        frm_ana->alanZiliDurdur1->trigger();
        QVERIFY(!mp1->Playing());
        QCOMPARE(mp1->FileName, bellFile);   // opened again, ready to play
        // Counted after the stop, so three more ticks show that the replay itself has ended, not
        // just the current sound.
        const int plays = backend->playCount;
        for (int tick = 0; tick < 3; ++tick)
            frm_ana->Timer2Timer();
        QCOMPARE(backend->playCount, plays);
        ScriptedMediaBackend::Lengths().remove(bellFile);
        frm_ana->Timer1->setInterval(1500);
    }

    void theStopCommandWhileNothingPlays()
    {
        frm_ana->alanZiliDurdur2->trigger();
        frm_ana->alanZiliDurdur1->trigger();
        QVERIFY(Dialogs::History().isEmpty());
        QVERIFY(!frm_melodiler->MP1->Playing());
    }

    void toolBarMarks()
    {
        Tfrm_ana* a = frm_ana;
        a->TB2->Click();
        QVERIFY(SettingsWindowOpen && a->TB2->Down() && frm_ayarlar->isVisible());
        a->TB3->Click();
        QVERIFY(MusicListWindowOpen && a->TB3->Down() && frm_muzik_list->isVisible());
        a->TB5->Click();
        QVERIFY(MelodiesWindowOpen && a->TB5->Down() && frm_melodiler->isVisible());
        // Asked to close, the melodies window refuses: its own button saves and closes.
        a->TB5->Click();
        // The flag and the button's mark drop at the request to close, even though the window
        // stays visible.
        QVERIFY(!MelodiesWindowOpen && !a->TB5->Down());
        QVERIFY(frm_melodiler->isVisible());
        frm_melodiler->BitBtn4->click();
        QVERIFY(!frm_melodiler->isVisible());
    }

    void minimisedViewAndBack()
    {
        Tfrm_ana* a = frm_ana;
        a->show();
        // The double click goes to the client area, not the window itself, and the main window
        // must be showing first for its hiding to mean anything.
        QTest::mouseDClick(a->client, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!a->isVisible());
        QVERIFY(frm_minimum->isVisible() && frm_minimum->Tag == 1 && frm_minimum->Timer1->Enabled());
        a->NormalGorunumeGec1->trigger();
        QVERIFY(a->isVisible());
        QVERIFY(!frm_minimum->isVisible());
        // The tray icon's double click hides and shows the window.
        emit a->TrayIcon1->DoubleClicked();
        QVERIFY(!a->isVisible());
        emit a->TrayIcon1->DoubleClicked();
        QVERIFY(a->isVisible());
        a->hide();
    }

    void theUpdater()
    {
        frm_ana->GuncellemeKontrolEt1->trigger();
        QCOMPARE(Dialogs::History().size(), 1);
        // The program folder is new and holds no updater yet, so the first trigger ends in this
        // message.
        QCOMPARE(Dialogs::History().first().text, QStringLiteral("\"c:\\vordana\\tazvero.exe\" dosyası bulunamadı..."));
        QCOMPARE(Dialogs::History().first().caption, Dialogs::ApplicationTitle());

        // The program folder's updater gets the version and the check number as arguments.
        const QString out = ProgramDir + QStringLiteral("args.txt");
        // A shell script stands in for the updater and writes one argument per line: 4.5 and 17
        // would give two lines, which the split below turns into two entries.
        const QString updater = Fixture::WriteFile(
            ProgramDir + QStringLiteral("tazvero"),
            QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(out).toUtf8());
        // Without the execute permission the script could not be started.
        QFile::setPermissions(updater, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Dialogs::ClearHistory();
        frm_ana->GuncellemeKontrolEt1->trigger();
        QVERIFY(Dialogs::History().isEmpty());
        // The updater runs as a separate process, so the test polls. It waits for content, not
        // mere existence, because the shell creates the output file before printf writes to it.
        QTRY_VERIFY(QFileInfo(out).size() > 0);
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList args = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(args.size(), 2);
        QCOMPARE(args[0], QStringLiteral("4.5"));
        bool number = false;
        args[1].toInt(&number);
        // Only checks that the second argument parses as an integer; its value is left open.
        QVERIFY(number);
    }
};
REGISTER_TEST(TestMainCommands)
#include "test_commands.moc"
