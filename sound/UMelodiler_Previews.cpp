// The melodies window's listen and stop buttons, the announcement sequencer ans, the
// player's own buttons and events, and the window's two links.
#include "foundation/ProgramState.h"
#include "foundation/SystemTools.h"
#include "music/UMuzik_List.h"
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "settings/UGenelAyarlar.h"
#include "sound/BellPlayer.h"
#include "sound/Mute.h"
#include "sound/UMelodiler.h"
#include "sound/port.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyle>

// False has two meanings: no task melody was playing, or the triggered command finished the stop
// by itself. Only when the command leaves its Tag at 1 or the player running is the state reset by
// hand below.
bool StopTaskMelody()
{
    Tfrm_ayarlar* a = frm_ayarlar;
    if (!a || !a->z_Player1->Playing())
        return false;
    a->mld_cal->trigger();
    if (a->mld_cal->Tag != 1 && !a->z_Player1->Playing())
        return false;
    TaskPlaying = false;
    a->z_Player1->Close();
    // The Tag and the two captions describe the same state and have to change together; the button
    // copies its text from the menu command.
    a->mld_cal->Tag = 0;
    a->mld_cal->setText(QStringLiteral("Melodiyi Çal"));
    a->btn_melodi_cal->setText(a->mld_cal->text());
    a->z_Timer1->setInterval(1000);
    a->Timer2->setEnabled(false);
    return true;
}

// Stops a task melody and what plays on MP1; MP1 is opened again with its file, ready to
// play once more.
void Tfrm_melodiler::sb8Click()
{
    // The preview flag is cleared only when StopTaskMelody had to complete the stop itself.
    if (StopTaskMelody())
        MelodyPreviewPlaying = false;
    if (!MP1->Playing())
        return;
    try {
        // The sequencer is stopped before the player, so a pending tick cannot start the
        // announcement or anthem just after the user asked for silence.
        ans->setEnabled(false);
        MP1->Close();
        MP1->Open();
        ans->setEnabled(false);
    } catch (const std::exception&) {
        // Reopening fails when the file has gone in the meantime; the sequencer is already off by
        // then.
        Beep::MessageBeep(0);
        Dialogs::MessageBox(QStringLiteral("Şu anda çalan bir melodi olduğundan emin misiniz?"),
                            QStringLiteral("Dikkat..."), Dialogs::Ok, Dialogs::NoIcon);
    }
}

// ---- Entry bells and the moment of silence with their announcement or anthem ----

namespace {
const char* const StudentNote =
    "\r        Öğrenci anonsu, anoslar sekmesinde seçildiği için zilden sonra öğrenci anonsu yapılacaktır.";
const char* const TeacherNote =
    "\r       Öğretmen anonsu, anoslar sekmesinde seçildiği için zilden sonra öğretmen anonsu yapılacaktır.";
} // namespace

void Tfrm_melodiler::StartPreviewSequence(int state, int firstSoundSec)
{
    // A sequence still waiting is dropped first, so its tick cannot arrive with the new state.
    ans->setEnabled(false);
    PreviewSequenceState = state;
    // Play time in milliseconds plus one second of pause: a bell of 10 s gives 11000 ms.
    ans->setInterval(firstSoundSec * 1000 + 1000);
    ans->setEnabled(true);
}

void Tfrm_melodiler::StartEntryBellSequence(CheckBox* announcement, const char* note, int state, SpinEdit* bell,
                                            const QString& kind)
{
    // The box decides only about the note here; the sequence starts either way. ansTimer looks at
    // the box again when the bell is over, so a change made meanwhile counts.
    if (announcement->isChecked()) {
        bilgi->setText(QString::fromUtf8(note));
        GB2->show();
    }
    StartPreviewSequence(state, bell->Value());
    zilical(kind);
}

void Tfrm_melodiler::Sb1Click()
{
    // State 2 makes ansTimer follow the bell of kind O with the announcement of kind 2.
    StartEntryBellSequence(chk_ogr_anons, StudentNote, 2, SE100, QStringLiteral("O"));
}

void Tfrm_melodiler::sb2Click()
{
    // State 1 makes ansTimer follow the bell of kind G with the announcement of kind 1.
    StartEntryBellSequence(chk_ogrt_anons, TeacherNote, 1, SE200, QStringLiteral("G"));
}

void Tfrm_melodiler::saygi_durusuClick()
{
    if (Dialogs::MessageBox(QStringLiteral("Saygı Duruşu ve İstiklâk Marşını çalmak istiyormusunuz?"),
                            QStringLiteral(" Uyarı..."), Dialogs::YesNo, Dialogs::Warning)
        != Dialogs::AnswerYes)
        return;
    MelodyPreviewPlaying = true;
    // With SE600 at 60 the anthem starts on the tick after 61000 ms. The timer is started before
    // the sound, so the wait counts from there.
    StartPreviewSequence(4, SE600->Value());
    zilical(QStringLiteral("S"));
}

// One step of a sequence: the second sound one second after the first one's play time,
// then the stop on the tick after that.
void Tfrm_melodiler::ansTimer()
{
    GB2->hide();
    // The last tick only turns the sequencer off; it does not touch the player.
    if (PreviewSequenceState == 20) {
        ans->setEnabled(false);
        return;
    }
    // No new interval is set for the anthem, so the closing tick comes after the same wait as the
    // first one.
    if (PreviewSequenceState == 4)
        cal(txt_ist_marsi->text());
    if (PreviewSequenceState == 2 && chk_ogr_anons->isChecked()) {
        // The announcement's play time without the extra second: 8 s gives 8000 ms until the
        // closing tick.
        ans->setInterval(SE900->Value() * 1000);
        zilical(QStringLiteral("2"));
        LastBellAction = QStringLiteral("2");
        // The timer is off while pending events are handled. A tick delivered there would enter
        // this method again with the state still 2 and ring the announcement twice.
        ans->setEnabled(false);
        QCoreApplication::processEvents();
        ans->setEnabled(true);
    }
    if (PreviewSequenceState == 1 && chk_ogrt_anons->isChecked()) {
        ans->setInterval(SE1000->Value() * 1000);
        zilical(QStringLiteral("1"));
        ans->setEnabled(true);
    }
    LastBellAction = QStringLiteral(" ");
    // Set last, since the tests above read the state. An unticked announcement box also ends here:
    // nothing is played and the next tick closes the sequence.
    PreviewSequenceState = 20;
}

namespace {
const QString Warning = QStringLiteral(" Uyarı...");

bool Asked(const QString& question)
{
    return Dialogs::MessageBox(question, Warning, Dialogs::YesNo, Dialogs::Warning) == Dialogs::AnswerYes;
}

void SetLinkFont(QWidget* label, bool hovered)
{
    QFont font = label->font();
    font.setPointSize(hovered ? 12 : 10);
    font.setBold(hovered);
    font.setUnderline(hovered);
    label->setFont(font);
}
} // namespace

QWidget* Tfrm_melodiler::CreatePlayerButtons()
{
    MP1Bar = new QWidget(this);
    MP1Play = new ToolButton(MP1Bar);
    MP1Stop = new ToolButton(MP1Bar);
    for (ToolButton* b : {MP1Play, MP1Stop})
        b->setCheckable(false);
    MP1Play->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    MP1Stop->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    auto* row = new QHBoxLayout(MP1Bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(MP1Play);
    row->addWidget(MP1Stop);
    // Stays hidden until ShowPlayerButtons copies the player's Visible flag to the bar.
    MP1Bar->hide();
    return MP1Bar;
}

void Tfrm_melodiler::ShowPlayerButtons()
{
    MP1Bar->setVisible(MP1->Visible);
}

// Needs the buttons, links, timer and player to exist, and CreatePlayerButtons to have run,
// because the bar's two buttons are connected here too.
void Tfrm_melodiler::ConnectPreviews()
{
    const std::pair<QAbstractButton*, void (Tfrm_melodiler::*)()> clicks[] = {
        {sb4, &Tfrm_melodiler::sb4Click},
        {sb6, &Tfrm_melodiler::sb6Click},
        {sb5, &Tfrm_melodiler::sb5Click},
        {SB11, &Tfrm_melodiler::SB11Click},
        {SpeedButton3, &Tfrm_melodiler::SpeedButton3Click},
        {sb_dinle, &Tfrm_melodiler::sb_dinleClick},
    };
    // The handler is captured through an initializer because a structured binding cannot be
    // captured by name in C++17.
    for (const auto& [button, handler] : clicks)
        connect(button, &QAbstractButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
    // These three act on the press of any mouse button.
    for (QWidget* w : {static_cast<QWidget*>(sb3), static_cast<QWidget*>(sb9), static_cast<QWidget*>(sb7)})
        w->installEventFilter(this);
    connect(Melodiyial1, &QAction::triggered, this, [this] { Melodiyial1Click(); });
    connect(MP1Play, &QToolButton::clicked, this, [this] { MP1Click(true); });
    connect(MP1Stop, &QToolButton::clicked, this, [this] { MP1Click(false); });
    connect(MP1, &MediaPlayer::Notified, this, [this] { MP1Notify(); });
    Timer1->OnTimer = [this] { Timer1Timer(); };
    for (Label* link : {Label26, Label7}) {
        // Without tracking, Qt sends mouse moves only while a button is held, and PreviewEvent
        // needs them for the hover look.
        link->setMouseTracking(true);
        link->installEventFilter(this);
    }
    // Starts the link in the same look that leaving it restores, so the first hover does not
    // change its resting size.
    SetLinkFont(Label26, false);
}

bool Tfrm_melodiler::PreviewEvent(QObject* watched, QEvent* event)
{
    // A double click's second press is a press too, as the original toolkit counts it.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        if (watched == sb3)
            sb3MouseDown();
        else if (watched == sb9)
            sb9MouseDown();
        else if (watched == sb7)
            sb7MouseDown();
        // The press is not swallowed, so the button still goes through its own pressed look and
        // click.
        return false;
    }
    if (watched == Label26 && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter))
        SetLinkFont(Label26, true);
    else if (watched == Label26 && event->type() == QEvent::Leave)
        SetLinkFont(Label26, false);
    if (event->type() == QEvent::MouseButtonRelease && (watched == Label26 || watched == Label7)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = static_cast<QWidget*>(watched);
        // Like a button, a link acts on the left release and only inside its label; dragging off
        // before letting go cancels it.
        if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            if (watched == Label26)
                Label26Click();
            else
                Label7Click();
            return true;
        }
    }
    return false;
}

// ---- Listen buttons ----

void Tfrm_melodiler::sb3MouseDown()
{
    // Cancels a waiting sequence, so its second sound does not cut into the exit bell.
    ans->setEnabled(false);
    zilical(QStringLiteral("C"));
}

// cal is given a file path, whereas zilical is given a kind such as C or S.
void Tfrm_melodiler::sb4Click() { cal(txt_ist_marsi->text()); }

void Tfrm_melodiler::sb9MouseDown()
{
    MelodyPreviewPlaying = true;
    zilical(QStringLiteral("S"));
}

void Tfrm_melodiler::sb7MouseDown()
{
    MelodyPreviewPlaying = true;
    ans->setEnabled(false);
    zilical(QStringLiteral("A"));
}

void Tfrm_melodiler::sb6Click()
{
    zilical(QStringLiteral("2"));
    // Stopped after the call, so the sequencer is off when this returns whatever zilical did with
    // it.
    ans->setEnabled(false);
}

void Tfrm_melodiler::sb5Click()
{
    zilical(QStringLiteral("1"));
    ans->setEnabled(false);
}

void Tfrm_melodiler::SB11Click()
{
    // The message does not end the method; zilical is called in both cases.
    if (!chk_ktp_anons->isChecked())
        Dialogs::MessageBox(QStringLiteral(" Kitap okulma anonsunu dinlemek için sağ taraftaki çal seçeneğinin seçili "
                                           "olması gerekir. ====>"),
                            Warning, Dialogs::Ok, Dialogs::Warning);
    zilical(QStringLiteral("3"));
    ans->setEnabled(false);
}

void Tfrm_melodiler::SpeedButton3Click()
{
    if (Asked(QStringLiteral("İstiklâk Marşını şimdi çalmak istiyormusunuz?")))
        cal(txt_ist_marsi->text());
}

// ---- The library melody ----

void Tfrm_melodiler::sb_dinleClick()
{
    if (frm_ayarlar->chk_ses_sifirla->isChecked()) {
        // Tag 1 means the volume-reset option has to be restored when the melody ends. MP1Notify
        // or Timer1Timer does it, whichever comes first.
        Timer1->Tag = 1;
        VolumeResetWasOn = true;
    }
    // The order matters: loading opens the file on MP1, and the amplifier has to have power before
    // the sound starts.
    LoadSelectedMelody();
    AmplifierPowerOn();
    MP1->Play();
    SetMasterVolume(T100->Position(), QStringLiteral("sb_dinle"));
}

void Tfrm_melodiler::Melodiyial1Click()
{
    if (frm_ayarlar->chk_ses_sifirla->isChecked())
        Timer1->Tag = 1;
    // Unlike sb_dinleClick this loads nothing and plays what MP1 has open. A press on a tree node
    // has already loaded it through TreeView1MouseDown.
    MP1->Play();
    SetMasterVolume(T100->Position(), QStringLiteral("Melodiyi çal"));
}

void Tfrm_melodiler::Timer1Timer()
{
    // The tick waits while the melody plays and does nothing when no restore is due. It catches an
    // end that MP1Notify did not handle.
    if (MP1->Playing() || Timer1->Tag != 1)
        return;
    frm_ayarlar->RestoreVolumeReset();
    Timer1->Tag = 0;
    Timer1->setEnabled(false);
}

// ---- The player's own events and buttons ----

void Tfrm_melodiler::MP1Notify()
{
    frm_ayarlar->SetTaskCommandCaption(false);
    if (Timer1->Tag == 1) {
        frm_ayarlar->RestoreVolumeReset();
        // Clearing the Tag keeps Timer1Timer from restoring the option a second time.
        Timer1->Tag = 0;
    }
}

void Tfrm_melodiler::MP1Click(bool playButton)
{
    if (!playButton) {
        // Stopping is not subject to the lesson question below; only playing is.
        MP1->Stop();
        return;
    }
    // True when a lesson runs and the user refused the listening.
    if (frm_muzik_list->ConfirmListenDuringLesson())
        return;
    MP1->Play();
    sb8->setVisible(true);
}

// ---- Links ----

void Tfrm_melodiler::Label26Click()
{
    // The window may already be open behind this one, where show alone would not bring it to the
    // front.
    frm_ayarlar->show();
    frm_ayarlar->raise();
    frm_ayarlar->activateWindow();
}

void Tfrm_melodiler::Label7Click()
{
    OpenMelodyDownloadPage();
}
