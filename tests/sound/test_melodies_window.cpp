// The melodies window: the select and assign families, the volume bars on the real sound
// server, the way the window is created, shown and closed.
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "foundation/RichEdit.h"
#include "foundation/TextFile.h"
#include "platform/Dialogs.h"
#include "platform/ExceptionGuard.h"
#include "scheduler/AnaPencere.h"
#include "platform/MediaPlayer.h"
#include "sound/UMelodiler.h"
#include "support/AppFixture.h"
#include "support/SoundServer.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

namespace {
// The run of blanks at the end belongs to the text. selectWithoutAMelodyWarns compares the whole
// string, so trimming it here would make that case fail.
const QString SelectWarning =
    QStringLiteral("<----- Lütfen, yandaki melodi listesinden bir melodi seçiniz.                  ");

// The reply that Scripted gives to yes/no questions. It is shared by all cases; init puts it back
// to Yes, and a case that needs No sets it just before the click.
int answer = Dialogs::AnswerYes;
// Stands in for the user: a box with yes/no buttons gets the current answer, any other box gets
// OK. The reply is looked up at the moment of the question, so a case can change it between two
// clicks.
int Scripted(const Dialogs::Request& r)
{
    return r.buttons == Dialogs::YesNo ? answer : int(Dialogs::AnswerOk);
}

// One melody kind as the window offers it: the select button, the box that holds the path, the
// menu item that assigns the same melody, the tab page the item brings forward, and the question's
// text up to the file name.
struct Kind {
    Button* select;
    Edit* path;
    MenuItem* item;
    int page;
    QString prefix;
};
// Reads the widgets through frm_melodiler at each call, so it may be used once initTestCase has
// made the windows. A table filled at program start would be built too early for that.
QList<Kind> Kinds()
{
    Tfrm_melodiler* m = frm_melodiler;
    return {
        {m->btn_ogr_zili_sec, m->txt_ogr_zili, m->Girimelodisiyap1, 0, "Öğrenci giriş melodisini [ "},
        {m->btn_ogrt_zili_sec, m->txt_ogrt_zili, m->retmenGiriMelodisiYap1, 0, "Öğretmen giriş melodisini [ "},
        {m->btn_cikis_zili_sec, m->txt_cikis_zili, m->Derstenkmelodisiyap1, 0, "Dersten çıkış melodisini [ "},
        {m->btn_ist_marsi_sec, m->txt_ist_marsi, m->stikllMarmeledisiyap1, 0, "İstklâl Marşı melodisini [ "},
        {m->btn_saygi_durusu_sec, m->txt_saygi_durusu, m->SaygDuruumelodisiyap1, 0, "Saygı Duruşu melodisini [ "},
        {m->btn_alarm_sec, m->txt_alarm_sesi, m->Alarmmelodisiyap1, 0, "Alarm sesini [ "},
        {m->btn_ogr_anonsu_sec, m->txt_Ogr_anonsu, m->renciAnanonsuyap1, 1, "Öğrenci anonsunu [ "},
        {m->btn_ogrt_anonsu_sec, m->txt_Ogrt_anonsu, m->retmenAnonsuolarakbelirle1, 1, "Öğretmen anonsunu [ "},
        {m->btn_kitap_okuma_anonsu_sec, m->txt_kitap_anonsu, m->KitapOkuma1, 1, "Kitap Okuma anonsunu [ "},
    };
}
} // namespace

// The cases run in the order of their declaration on one shared window. What a case leaves in the
// tree, the folder list, the check boxes or the global flags is there for the next, which is why
// many of them end by putting things back.
class TestMelodiesWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the other cases. The script is installed here so that a message box is
    // answered in code and a click() that raises one can return.
    void initTestCase()
    {
        Fixture::EnsureWindows();
        Dialogs::SetScript(Scripted);
    }

    // Runs before each case and each data row, so neither a No nor the boxes of an earlier case
    // can reach the next one's checks.
    void init()
    {
        answer = Dialogs::AnswerYes;
        Dialogs::ClearHistory();
    }

    // With no file chosen, the button and the menu item of each kind must both warn and leave the
    // path box alone.
    void selectWithoutAMelodyWarns()
    {
        frm_melodiler->MelodiListesi->Update();
        // Set after Update, so that nothing the refill may have chosen counts; -1 is the list's
        // index for no file.
        frm_melodiler->MelodiListesi->setItemIndex(-1);
        for (const Kind& k : Kinds()) {
            // A path that no library file has: a box that was overwritten or emptied is told apart
            // from one that was left alone.
            k.path->setText(QStringLiteral("/eski.wav"));
            Dialogs::ClearHistory();
            k.select->click();
            k.item->trigger();
            // One warning from the button and one from the item. A third box would mean that the
            // item also asks its own question although there is no file to assign.
            QCOMPARE(Dialogs::History().size(), 2);
            for (const Dialogs::Request& r : Dialogs::History()) {
                QCOMPARE(r.text, SelectWarning);
                QCOMPARE(r.caption, QStringLiteral(" Uyarı..."));
                QCOMPARE(r.icon, Dialogs::Warning);
            }
            QCOMPARE(k.path->text(), QStringLiteral("/eski.wav"));
        }
    }

    // With a file highlighted, the item asks before it assigns. No must keep the old path, Yes
    // must store the file's full path; the first is tried through the menu item, the second
    // through the button.
    void selectAndAssignAsk()
    {
        Tfrm_melodiler* m = frm_melodiler;
        const QString library = ProgramFile(QStringLiteral("Muzik"));
        Fixture::WriteFile(library + QStringLiteral("/zil.wav"), "RIFF");
        // Lies in the same folder to show that the list filters by extension: one name is expected
        // back, not two.
        Fixture::WriteFile(library + QStringLiteral("/okul.txt"), "not a melody");
        m->MelodiListesi->Update();
        QCOMPARE(m->MelodiListesi->Items(), QStringList{"zil.wav"});   // the mask
        m->LoadMelodyTree(QString());
        m->TreeView1->setCurrentItem(m->TreeView1->topLevelItem(0));   // the highlighted node
        const QString file = library + QStringLiteral("/zil.wav");
        QCOMPARE(m->MelodiListesi->FileName(), file);
        for (const Kind& k : Kinds()) {
            k.path->setText(QStringLiteral("/eski.wav"));
            // No comes first, while the box still holds the old path; after a Yes the unchanged
            // box could no longer be observed.
            answer = Dialogs::AnswerNo;
            Dialogs::ClearHistory();
            // Starts from the other page, so that the check below proves the item switched it: a
            // kind on page 0 starts on page 1, a kind on page 1 starts on page 0.
            m->Page->setCurrentIndex(k.page == 0 ? 1 : 0);
            k.item->trigger();
            QCOMPARE(m->Page->currentIndex(), k.page);
            QCOMPARE(Dialogs::History().size(), 1);
            QCOMPARE(Dialogs::History().first().text,
                     k.prefix + file + QStringLiteral(" ] olarak değiştirmek istiyormusunuz?"));
            QCOMPARE(Dialogs::History().first().buttons, Dialogs::YesNo);
            QCOMPARE(k.path->text(), QStringLiteral("/eski.wav"));
            answer = Dialogs::AnswerYes;
            k.select->click();
            QCOMPARE(k.path->text(), file);
        }
        // A disabled select button still runs for the assign item (a click in code).
        m->chk_ist_marsi_cal->setChecked(false);
        QVERIFY(!m->btn_ist_marsi_sec->isEnabled());
        // The loop above has already stored this same file in the box. Emptied, it can get the
        // path back only from the trigger that follows.
        m->txt_ist_marsi->clear();
        m->stikllMarmeledisiyap1->trigger();
        QCOMPARE(m->txt_ist_marsi->text(), file);
        // The check box, the tree and the list's index are put back, since the later cases use the
        // same window.
        m->chk_ist_marsi_cal->setChecked(true);
        m->TreeView1->clear();
        m->MelodiListesi->setItemIndex(-1);
    }

    // The bars run from 0 to 65535, the same scale as the sink's volume, and the label shows whole
    // percent, cut and not rounded: 32767 * 100 / 65535 is 49.99, shown as %49. Position 0 mutes
    // the sink, and a move up from 0 unmutes it.
    void volumeBarsSetTheSinkVolume()
    {
        // QSKIP leaves the function, so it stands before the global flag is touched and there is
        // nothing to put back.
        if (!SoundServer::Runs())
            QSKIP("needs the test PulseAudio server (scripts/pulse.sh start)");
        // The checks read the volume from the server itself, so the flag is off during the loop
        // and gets its former value at the end.
        const bool wasBlocked = VolumeChangesBlocked;
        VolumeChangesBlocked = false;
        const std::pair<TrackBar*, Label*> bars[] = {{frm_melodiler->T300, frm_melodiler->L3},
                                                     {frm_melodiler->T1100, frm_melodiler->L17}};
        for (const auto& [bar, label] : bars) {
            SoundServer::SetSinkMuted(true);
            // Makes the next move a real change, whatever position the bar had before, and has the
            // sink muted when that move starts.
            bar->setPosition(0);
            bar->setPosition(32767);
            QCOMPARE(label->text(), QStringLiteral("%49"));
            QVERIFY(!SoundServer::SinkMuted());
            for (int v : SoundServer::SinkVolumes())
                QCOMPARE(v, 32767);
            bar->setPosition(65535);
            QCOMPARE(label->text(), QStringLiteral("%100"));
            for (int v : SoundServer::SinkVolumes())
                QCOMPARE(v, 65535);
            bar->setPosition(0);
            QCOMPARE(label->text(), QStringLiteral("%0"));
            QVERIFY(SoundServer::SinkMuted());
        }
        VolumeChangesBlocked = wasBlocked;
    }

    // Closing the window in the usual way is refused with a hint, while BitBtn4 saves the settings
    // and closes it. The refused attempt still resets the window's state.
    void closesOnlyThroughKaydetVeKapat()
    {
        Tfrm_melodiler* m = frm_melodiler;
        // Each state that the reset clears is first set the other way: the button down, the timer
        // started by show(), both flags true. Otherwise the check after the refused close could
        // pass without a reset.
        frm_ana->TB5->setDown(true);
        m->show();
        QVERIFY(m->Timer1->Enabled());
        MelodiesWindowOpen = true;
        ShutdownLaunched = true;
        QVERIFY(!m->close());
        QVERIFY(m->isVisible());
        QCOMPARE(Dialogs::History().last().text, QStringLiteral("Sağ Alt Köşedeki Kaydet ve Kapat Butonunu Kullanınız."));
        QCOMPARE(Dialogs::History().last().caption, QString());
        // The reset has run all the same.
        QVERIFY(!MelodiesWindowOpen && !frm_ana->TB5->Down() && !m->Timer1->Enabled() && !ShutdownLaunched);

        // With the old settings file gone, the one read below must have been written by the click
        // on BitBtn4.
        QFile::remove(ProgramDir + QStringLiteral("Ayarlar.vmq"));
        m->txt_alarm_sesi->setText(QStringLiteral("/yeni/alarm.wav"));
        m->BitBtn4->click();
        QVERIFY(!m->isVisible());
        // The permission to close is taken back after use. The second round below relies on it:
        // the window is shown again and close() must be refused once more.
        QVERIFY(!m->MelodiesCloseAllowed);
        QFile file(ProgramDir + QStringLiteral("Ayarlar.vmq"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(DecodeTextFile(file.readAll()).lines.contains(QStringLiteral("/yeni/alarm.wav")));

        m->show();
        Dialogs::ClearHistory();
        QVERIFY(!m->close());
        QCOMPARE(Dialogs::History().size(), 1);
        m->BitBtn4->click();
        QVERIFY(!m->isVisible());
    }

    // FormCreate makes the folders it needs. The loss of "Muzik" is told to the user; the picture
    // folder is made again without a box, hence a single box for two missing folders.
    void aMissingLibraryFolderIsMadeAgain()
    {
        // Kept before the new program folder is made, because the case must leave ProgramDir as it
        // found it.
        const QString saved = ProgramDir;
        const QString dir = Fixture::NewProgramDir();
        QDir(dir + QStringLiteral("Muzik")).removeRecursively();
        QDir(dir + QStringLiteral("yardim/resimler")).removeRecursively();
        frm_melodiler->FormCreate();
        QCOMPARE(Dialogs::History().size(), 1);
        const Dialogs::Request r = Dialogs::History().first();
        QCOMPARE(r.text, QLatin1Char('"') + dir + QStringLiteral("Muzik\" Klasörü bulunamadı.\r Yeniden oluşturulacak."));
        QCOMPARE(r.caption, QStringLiteral("Dikkat"));
        QCOMPARE(r.icon, Dialogs::NoIcon);
        QVERIFY(QDir(dir + QStringLiteral("Muzik")).exists());
        QVERIFY(QDir(dir + QStringLiteral("yardim/resimler/melodi")).exists());
        QCOMPARE(frm_melodiler->MelodiListesi->Directory(), dir + QStringLiteral("Muzik"));
        Dialogs::ClearHistory();
        // Now that the folders exist, a second call has nothing to report.
        frm_melodiler->FormCreate();
        QVERIFY(Dialogs::History().isEmpty());
        // The folder list still points into the temporary folder here. The FormCreate call in
        // helpPages, the next case, sets it again from the restored ProgramDir.
        ProgramDir = saved;
    }

    // The help buttons load a page into RichEdit1, and the raised state marks the button of the
    // page on show. A page that cannot be loaded leaves the text as it was.
    void helpPages()
    {
        Tfrm_melodiler* m = frm_melodiler;
        const QString help = Fixture::SourceDir() + QStringLiteral("data/program/yardim/");
        // Just two of the pages are copied. kapat.rtf stays out on purpose, since the click on
        // sb23 below needs a file that cannot be found.
        for (const char* name : {"giris_cikis.rtf", "anonslar.rtf"})
            QFile::copy(help + QString::fromLatin1(name), ProgramDir + QStringLiteral("yardim/") + QString::fromLatin1(name));
        m->FormCreate();
        QVERIFY(m->RichEdit1->toPlainText().startsWith(QStringLiteral("Giriş-Çıkış Melodileri")));
        QVERIFY(m->Sb20->autoRaise());
        m->sb22->click();
        QVERIFY(m->RichEdit1->toPlainText().startsWith(QStringLiteral("Öğretmen ve Öğrenci Anonsları")));
        QVERIFY(m->sb22->autoRaise() && !m->Sb20->autoRaise());
        // No such file here: the error goes to the exception handler, the text stays.
        QStringList errors;
        // The handler writes into the local list by reference, so the former one is put back
        // straight after the click, before any check can leave the function.
        const ApplicationExceptionHandler saved =
            SetApplicationExceptionHandler([&errors](const QString& message) { errors << message; });
        // Sent as a mouse event, so that the error arises while an event is being delivered and
        // not in a direct call from the test.
        QTest::mouseClick(m->sb23, Qt::LeftButton);
        SetApplicationExceptionHandler(saved);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().contains(QStringLiteral("kapat.rtf")), qPrintable(errors.first()));
        QVERIFY(m->RichEdit1->toPlainText().startsWith(QStringLiteral("Öğretmen ve Öğrenci Anonsları")));
        QCOMPARE(m->Page->tabText(3), QStringLiteral("Yardım"));
    }

    // The reading-hour lessons in two columns of seven: 1..7 down the first, 8..14 the second.
    void readingHourLessonsInTwoColumns()
    {
        // Positions are known only once the list is laid out: the window must be exposed, page 1
        // in front and the reading box ticked, which brings the list into view.
        Tfrm_melodiler* m = frm_melodiler;
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m));
        m->Page->setCurrentIndex(1);
        m->chk_ktp_anons->setChecked(true);
        CheckListBox* list = m->okuma_saati;
        // The list may become visible only after further events, so this retries for a while
        // instead of checking once.
        QTRY_VERIFY(list->isVisible());
        QSet<int> columns;
        for (int i = 0; i < list->Count(); ++i) {
            const QRect r = list->visualRect(list->model()->index(i, 0));
            // Each lesson must lie wholly inside the visible area, so none needs scrolling; on
            // failure the message names the lesson.
            QVERIFY2(list->viewport()->rect().contains(r), qPrintable(list->item(i)->text()));
            // Rows of one column share their left edge, so the number of distinct x values is the
            // number of columns.
            columns.insert(r.x());
        }
        QCOMPARE(columns.size(), 2);
        // Index 7 is the eighth lesson: level with index 0 at the top, and to the right of index
        // 6, the last one of the first column.
        QCOMPARE(list->visualRect(list->model()->index(7, 0)).top(), list->visualRect(list->model()->index(0, 0)).top());
        QVERIFY(list->visualRect(list->model()->index(7, 0)).left() > list->visualRect(list->model()->index(6, 0)).left());
        m->chk_ktp_anons->setChecked(false);
        m->Page->setCurrentIndex(0);
        m->hide();
    }

    // Follows a file from the folder through the tree into the folder list, the player and a path
    // box. The tree shows an altered name, while every path keeps the name on disk.
    void theTreeSelectsALibraryFile()
    {
        Tfrm_melodiler* m = frm_melodiler;
        const QString library = ProgramFile(QStringLiteral("Muzik"));
        // Files left by earlier cases would add nodes, and the count of two below would not hold.
        for (const QString& f : QDir(library).entryList(QDir::Files))
            QFile::remove(library + QLatin1Char('/') + f);
        Fixture::WriteFile(library + QStringLiteral("/OKUL ZILI.MP3"), "ID3");
        Fixture::WriteFile(library + QStringLiteral("/@yeni.wav"), "RIFF");
        m->MelodiListesi->Update();
        // isHidden tells the button's own state even while the window is not shown. The marked
        // file is already listed here; it is the tree's load that brings the button up.
        QVERIFY(m->BitBtn2->isHidden());
        m->LoadMelodyTree(QString());
        QCOMPARE(m->TreeView1->topLevelItemCount(), 2);
        QCOMPARE(m->TreeView1->topLevelItem(0)->text(0), QStringLiteral("@yeni.Wav"));
        QCOMPARE(m->TreeView1->topLevelItem(1)->text(0), QStringLiteral("Okul Zılı.Mp3"));
        QVERIFY(!m->BitBtn2->isHidden());
        // Selected in code, without a mouse click, so LoadSelectedMelody is called by hand.
        m->TreeView1->topLevelItem(1)->setSelected(true);
        m->LoadSelectedMelody();
        QCOMPARE(m->MelodiListesi->FileName(), library + QStringLiteral("/OKUL ZILI.MP3"));
        QCOMPARE(m->Panel1->text(), QStringLiteral("  ") + library + QStringLiteral("/OKUL ZILI.MP3"));
        QVERIFY(m->sb_dinle->isEnabled());
        QCOMPARE(m->MP1->FileName, library + QStringLiteral("/OKUL ZILI.MP3"));
        QVERIFY(m->MP1->Shareable);
        // Now the select buttons take it.
        m->txt_ogrt_zili->clear();
        m->btn_ogrt_zili_sec->click();
        QCOMPARE(m->txt_ogrt_zili->text(), library + QStringLiteral("/OKUL ZILI.MP3"));
        m->MP1->Close();
        m->MelodiListesi->setItemIndex(-1);
    }

    // The first interval is the seconds in the kind's box plus one, in milliseconds: 10 gives
    // 11000, 20 gives 21000, 60 gives 61000. An announcement gets its seconds as they are, 15
    // giving 15000. Without a second sound the interval stays as it was.
    void listenSequences_data()
    {
        QTest::addColumn<QString>("start");          // "student", "teacher", "silence"
        QTest::addColumn<bool>("announcement");     // the kind's announcement box
        QTest::addColumn<int>("firstInterval");
        QTest::addColumn<QString>("first");         // the file of the first sound
        QTest::addColumn<QString>("second");        // of the second; empty: none
        QTest::addColumn<int>("secondInterval");
        QTest::newRow("student bell and its announcement") << "student" << true << 11000 << "O" << "2" << 15000;
        QTest::newRow("student bell alone") << "student" << false << 11000 << "O" << "" << 11000;
        QTest::newRow("teacher bell and its announcement") << "teacher" << true << 21000 << "G" << "1" << 8000;
        QTest::newRow("moment of silence and the anthem") << "silence" << true << 61000 << "S" << "I" << 61000;
    }
    // Plays each preview by firing its timer by hand, so no row waits for real seconds: the first
    // Fire moves on to the second sound, if there is one, and the second Fire ends the sequence.
    void listenSequences()
    {
        QFETCH(QString, start);
        QFETCH(bool, announcement);
        QFETCH(int, firstInterval);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, secondInterval);
        Tfrm_melodiler* m = frm_melodiler;
        const QHash<QString, Edit*> paths = {{"O", m->txt_ogr_zili}, {"G", m->txt_ogrt_zili}, {"S", m->txt_saygi_durusu},
                                             {"I", m->txt_ist_marsi}, {"2", m->txt_Ogr_anonsu}, {"1", m->txt_Ogrt_anonsu}};
        // Each kind gets a file of its own, so the player's FileName tells which kind was loaded.
        for (auto it = paths.begin(); it != paths.end(); ++it)
            it.value()->setText(Fixture::WriteFile(ProgramDir + QStringLiteral("Muzik/kind_") + it.key()
                                                       + QStringLiteral(".wav"), "RIFF"));
        // Five different numbers, so that an interval can be traced to one box.
        m->SE100->setText(QStringLiteral("10"));
        m->SE200->setText(QStringLiteral("20"));
        m->SE600->setText(QStringLiteral("60"));
        m->SE900->setText(QStringLiteral("15"));
        m->SE1000->setText(QStringLiteral("8"));
        m->chk_ogr_anons->setChecked(announcement);
        m->chk_ogrt_anons->setChecked(announcement);
        // Cleared first, so that the check after the start shows which previews set it: the moment
        // of silence does, the two bells do not.
        MelodyPreviewPlaying = false;
        if (start == QLatin1String("student"))
            m->Sb1->click();
        else if (start == QLatin1String("teacher"))
            m->sb2->click();
        else
            m->saygi_durusu->click();
        // The panel announces what comes next, so it shows for a bell whose announcement follows,
        // and not for a bell alone or the moment of silence.
        QCOMPARE(m->GB2->isHidden(), !announcement || start == QLatin1String("silence"));
        if (start == QLatin1String("student") && announcement)
            QVERIFY(m->bilgi->text().startsWith(QStringLiteral("\r        Öğrenci anonsu")));
        QCOMPARE(MelodyPreviewPlaying, start == QLatin1String("silence"));
        QVERIFY(m->ans->Enabled());
        QCOMPARE(m->ans->Interval(), firstInterval);
        QCOMPARE(m->MP1->FileName, paths[first]->text());
        m->ans->Fire();
        QVERIFY(m->GB2->isHidden());
        // With no second sound the player keeps the first file.
        QCOMPARE(m->MP1->FileName, second.isEmpty() ? paths[first]->text() : paths[second]->text());
        QCOMPARE(m->ans->Interval(), secondInterval);
        QCOMPARE(m->PreviewSequenceState, 20);
        QCOMPARE(LastBellAction, QStringLiteral(" "));
        m->ans->Fire();
        QVERIFY(!m->ans->Enabled());
        m->MP1->Close();
        MelodyPreviewPlaying = false;
        if (frm_ana)
            frm_ana->Timer1->setInterval(1500);
    }

    // The hint is filled when the pointer enters the box, so a path set in code shows up at the
    // next Enter event.
    void pathHintsShowThePath()
    {
        Tfrm_melodiler* m = frm_melodiler;
        m->txt_ogrt_zili->setText(QStringLiteral("/okul/zil/ogretmen.mp3"));
        // An Enter event, whatever the variable is called; it is sent to both widgets in turn.
        QEvent move(QEvent::Enter);
        QCoreApplication::sendEvent(m->txt_ogrt_zili, &move);
        QCOMPARE(m->txt_ogrt_zili->toolTip(), QStringLiteral("/okul/zil/ogretmen.mp3"));
        // The button keeps this text until the pointer enters it, and then takes the other one.
        QCOMPARE(m->BitBtn2->toolTip(), QStringLiteral("Bu işlem sonunda müzik listesindeki yeni eklenen melodilerin "
                                                       "simgesi normal simgelerine döner."));
        QCoreApplication::sendEvent(m->BitBtn2, &move);
        QCOMPARE(m->BitBtn2->toolTip(),
                 QStringLiteral("Yeni eklenen melodilerin simgesini normal hale getirmek için burayı kullanınız."));
    }
};
REGISTER_TEST(TestMelodiesWindow)
#include "test_melodies_window.moc"
