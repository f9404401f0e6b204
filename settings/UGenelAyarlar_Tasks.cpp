// The scheduled tasks of the general settings window: the task poll, the task melody's
// player and its play/stop command.
#include "settings/UGenelAyarlar.h"
#include "foundation/Procedureler.h"
#include "foundation/ProgramState.h"
#include "music/UMuzik_List.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/ExceptionGuard.h"
#include "scheduler/AnaPencere.h"
#include "settings/TaskRunner.h"
#include "sound/MelodyFile.h"
#include "sound/Mute.h"
#include "sound/UMelodiler.h"
#include "sound/port.h"

#include <QFileInfo>

namespace {
const char* const PlayCaption = "Melodiyi Çal";
const char* const StopCaption = "Çalan Melodiyi Durdur";
// Break music may start again this long after a task has ended.
constexpr int MusicAfterTaskMs = 5000;
} // namespace

void Tfrm_ayarlar::SetTaskCommandCaption(bool playing)
{
    mld_cal->Tag = playing ? 1 : 0;
    const QString caption = QString::fromUtf8(playing ? StopCaption : PlayCaption);
    mld_cal->setText(caption);
    btn_melodi_cal->setText(caption);
}

void Tfrm_ayarlar::RestoreVolumeReset()
{
    if (!VolumeResetWasOn)
        return;
    if (!chk_ses_sifirla->isChecked())
        chk_ses_sifirla->setChecked(true);
    VolumeResetWasOn = false;
}

// Break music held for a task may start again, through the music delay only.
void Tfrm_ayarlar::ReleaseMusicAfterTask()
{
    frm_muzik_list->MuzikDurdur->setChecked(false);
    frm_ana->MuzikGecikmesi->setInterval(MusicAfterTaskMs);
    frm_ana->MuzikGecikmesi->Tag = 0;
    frm_ana->MuzikGecikmesi->setEnabled(true);
}

void Tfrm_ayarlar::EndTask()
{
    TaskPlaying = false;
    AlarmActive = false;
    z_Player1->Close();
    z_Timer1->setEnabled(false);
    z_Timer1->setInterval(1000);
    z_Timer1->setEnabled(true);
    SetTaskCommandCaption(false);
    ReleaseMusicAfterTask();
    RestoreVolumeReset();
}

// The 5 s before a task of today: the amplifier on and held on until the melody plays,
// break music stopped.
void Tfrm_ayarlar::PrepareForTask()
{
    AmplifierPowerOn();
    frm_ana->LastGetReadyMs = Clock::Now().toMSecsSinceEpoch();
    if (frm_muzik_list->MLP1->Playing()) {
        try {
            frm_muzik_list->Sp3->Click();
        } catch (const std::exception& e) {
            Dialogs::ShowMessage(ExceptionMessage(e));
        }
    }
}

void Tfrm_ayarlar::FireTask(int row, int durationSec, int volumePercent)
{
    SetTaskCommandCaption(true);
    btn_melodi_cal->setEnabled(true);
    CurrentTaskRow = row;
    MediaPlayer* music = frm_muzik_list->MLP1;
    if (music->Playing()) {
        // Break music is held until the task ends.
        if (frm_ana->TB8->Down())
            frm_ana->TB8->Click();
        frm_ana->MuzikGecikmesi->setEnabled(false);
        frm_ana->MListTimer->setEnabled(false);
        frm_muzik_list->MuzikDurdur->setChecked(true);
        if (music->Playing())
            ResumePosition = music->Position();
        music->Close();
    }
    AmplifierPowerOn();
    frm_ana->MuzikGecikmesi->setEnabled(false);
    frm_ana->MuzikGecikmesi->Tag = 0;
    z_Timer1->setInterval(Tasks::PlayTimeMs(durationSec));
    if (!ZgorevCal(QLatin1Char('L'), durationSec, volumePercent))
        ReleaseMusicAfterTask();
}

void Tfrm_ayarlar::z_Timer1Timer()
{
    if (chk_Zgorev_devre_disi->isChecked()) {
        z_Timer1->setEnabled(false);
        return;
    }
    // The tick after the play time ends the task.
    if (TaskPlaying) {
        EndTask();
        return;
    }
    if (frm_melodiler->MP1->Playing())
        return;   // a bell or announcement: the poll waits

    const QDateTime now = Clock::Now();
    const int nowMs = now.time().msecsSinceStartOfDay();
    int dayNo = 0;
    QString todayName;
    WeekdayOfDateText(dayNo, DateText(now.date()), todayName);
    for (int r = 1; r <= 50; ++r) {
        auto& task = TaskTable[r];
        const auto moments = Tasks::TaskMomentsOf(task[1], task[5]);
        if (!moments)
            continue;
        const auto percent = Tasks::VolumePercentOf(task[6]);
        if (!percent || !Tasks::DayMatches(task[2], todayName))
            continue;
        const Tasks::TaskPhase phase = Tasks::PhaseAt(*moments, nowMs);
        if (phase == Tasks::TaskPhase::PreWindow) {
            PrepareForTask();
            continue;
        }
        if (phase != Tasks::TaskPhase::PlayWindow)
            continue;
        if (TrimText(task[6]).isEmpty())
            task[6] = QString::number(Tasks::DefaultVolumePercent);
        // A moment fires once, also when a short melody has ended inside its window.
        const qint64 moment = now.toMSecsSinceEpoch() - nowMs + moments->start;
        if (moment == lastFiredMoment)
            continue;
        lastFiredMoment = moment;
        FireTask(r, moments->durationSec, *percent);
        return;
    }
}

bool Tfrm_ayarlar::ZgorevCal(QChar, int durationSec, int volumePercent)
{
    const QString cell = ZGorevler->Cell(4, CurrentTaskRow);
    QString path = TrimText(cell);
    const auto failed = [this] {
        z_Timer1->setInterval(1000);
        z_Timer1->setEnabled(true);
        SetTaskCommandCaption(false);
        return false;
    };
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        Dialogs::MessageBox(cell + QChar(13) + QStringLiteral("melodisi yerinde bulunamadığı için zil çalınamadı."),
                            QStringLiteral("Dikkat. Dosya bulunamadı."));
        return failed();
    }
    if (TaskPlaying)
        z_Player1->Close();
    const QString extension = GetShortExtension(path);
    try {
        if (IsScrambledMelodyPath(path))
            path = DecodeMelodyFile(path);
        if (frm_muzik_list->MLP1->Playing())
            frm_muzik_list->MLP1->Close();
        if (z_Player1->Playing())
            z_Player1->Close();
        z_Player1->FileName = path;
        z_Player1->Shareable =
            TurkishCase(extension, QStringLiteral("I")) == TurkishCase(QStringLiteral("mp3"), QStringLiteral("I"));
        if (chk_ses_sifirla->isChecked()) {
            chk_ses_sifirla->setChecked(false);   // its handler sets the volume to 30000
            VolumeResetWasOn = true;
        }
        const int level = Tasks::VolumeLevelOf(volumePercent);
        if (level > 0)
            SetMasterVolume(level, QStringLiteral("ZgorevCal genel ayarlar"));
        z_Player1->Open();
    } catch (const std::exception& e) {
        // A file that will not play: reported, and the command is idle again.
        RestoreVolumeReset();
        failed();
        HandleApplicationException(e);
        return false;
    }
    z_Timer1->setInterval(Tasks::PlayTimeMs(durationSec));
    Timer2->setEnabled(true);
    z_Player1->Play();
    TaskPlaying = true;
    return true;
}

void Tfrm_ayarlar::Timer2Timer()
{
    if (!TaskPlaying) {
        Timer2->setEnabled(false);
        return;
    }
    // A melody shorter than its task's play time repeats until the task ends.
    if (!z_Player1->Playing()) {
        if (z_Player1->Position() >= z_Player1->Length())
            z_Player1->setPosition(0);
        z_Player1->Play();
    }
}

void Tfrm_ayarlar::mld_calClick()
{
    if (ClickedRow == 0)
        ClickedRow = CurrentTaskRow;
    if (mld_cal->Tag == 0) {
        const int duration = Tasks::TaskDurationOf(ZGorevler->Cell(5, ClickedRow));
        const int level = StrToInt(ZGorevler->Cell(6, ClickedRow));
        CurrentTaskRow = ClickedRow;
        AmplifierOn = false;   // the power command is sent again
        AmplifierPowerOn();
        if (!ZgorevCal(QLatin1Char('L'), duration, level))
            return;
        AlarmActive = true;
        SetTaskCommandCaption(true);
        return;
    }
    TaskPlaying = false;
    AlarmActive = false;
    z_Player1->Close();
    SetTaskCommandCaption(false);
    z_Timer1->setInterval(1000);
    Timer2->setEnabled(false);
}
