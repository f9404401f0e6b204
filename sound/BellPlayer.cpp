#include "sound/BellPlayer.h"
#include "foundation/Procedureler.h"
#include "foundation/ProgramState.h"
#include "music/UMuzik_List.h"
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "scheduler/AnaPencere.h"
#include "settings/UGenelAyarlar.h"
#include "sound/MelodyFile.h"
#include "sound/Mute.h"
#include "sound/UMelodiler.h"
#include "sound/port.h"
#include "timetable/LessonTiming.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace {
// The controls of the melodies window that hold one kind's sound.
struct BellSoundControls {
    Edit* path = nullptr;
    SpinEdit* playTime = nullptr;
    TrackBar* volume = nullptr;
};

BellSoundControls ControlsOf(const QString& kind)
{
    Tfrm_melodiler* m = frm_melodiler;
    if (kind == QLatin1String("O")) return {m->txt_ogr_zili, m->SE100, m->T100};
    if (kind == QLatin1String("G")) return {m->txt_ogrt_zili, m->SE200, m->T200};
    if (kind == QLatin1String("C")) return {m->txt_cikis_zili, m->SE300, m->T300};
    if (kind == QLatin1String("I")) return {m->txt_ist_marsi, m->SE500, m->T500};
    if (kind == QLatin1String("S")) return {m->txt_saygi_durusu, m->SE600, m->T600};
    if (kind == QLatin1String("A")) return {m->txt_alarm_sesi, m->SE800, m->T800};
    if (kind == QLatin1String("1")) return {m->txt_Ogrt_anonsu, m->SE1000, m->T1000};
    if (kind == QLatin1String("2")) return {m->txt_Ogr_anonsu, m->SE900, m->T900};
    if (kind == QLatin1String("3")) return {m->txt_kitap_anonsu, m->SE1100, m->T1100};
    return {};
}

// The file name, trimmed, ends in "mp3" in any case.
bool EndsInMp3(const QString& fileName)
{
    const QString name = fileName.trimmed();
    if (name.size() <= 3)
        return false;
    return TurkishCase(name.right(3), QStringLiteral("I")) == TurkishCase(QStringLiteral("mp3"), QStringLiteral("I"));
}

const QString TaskStopCaption = QStringLiteral("Çalan Melodiyi Durdur");
} // namespace

void zilical(const QString& bellKind)
{
    QString kind = bellKind;
    AmplifierPowerOn();

    // Reading hour: the teacher announcement of a ticked lesson becomes the reading-hour one.
    const int lesson = DersNoGöster();
    if (lesson >= 1 && lesson <= 14 && frm_melodiler->okuma_saati->Checked(lesson - 1)
        && frm_melodiler->chk_ktp_anons->isChecked() && kind == QLatin1String("1"))
        kind = QStringLiteral("3");

    if (kind == QLatin1String("1") && !frm_melodiler->chk_ogrt_anons->isChecked())
        return;
    if (kind == QLatin1String("2") && !frm_melodiler->chk_ogr_anons->isChecked())
        return;
    if (kind == QLatin1String("3") && !frm_melodiler->chk_ktp_anons->isChecked())
        return;
    if (kind == QLatin1String("B") || TrimText(kind).isEmpty())
        return;
    if (kind == QLatin1String("O") && !frm_melodiler->chk_ogr_zili_cal->isChecked())
        return;

    const BellSoundControls sound = ControlsOf(kind);
    const QString named = sound.path ? sound.path->text().trimmed() : QString();
    QString path = named;
    if (IsScrambledMelodyPath(path))
        path = DecodeMelodyFile(path);   // empty for a scrambled file that names no playable copy

    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        // Shown without waiting inside a tick, so the bells go on while it stands.
        Dialogs::MessageBox(named + QLatin1Char('\r') + QStringLiteral("melodisi yerinde bulunamadığı için zil çalınamadı."),
                            QStringLiteral("Dikkat. Dosya bulunamadı."), Dialogs::Ok, Dialogs::NoIcon);
        return;
    }

    // Break music held by hand may start again in the next break.
    if (kind == QLatin1String("C") || kind == QLatin1String("G"))
        frm_muzik_list->MuzikDurdur->setChecked(false);
    frm_muzik_list->MLP1->Close();
    if (frm_ayarlar->z_Player1->Playing())
        frm_ana->alanZiliDurdur1->trigger();

    SetMasterVolume(sound.volume->Position(), QStringLiteral("zilical metodu"));

    frm_ana->MListTimer->setEnabled(false);
    frm_ana->MuzikGecikmesi->setEnabled(false);
    frm_ana->MuzikGecikmesi->Tag = 0;
    MusicPlaying = false;

    // The play time as its spin edit holds it (inside the spin's range), read before the
    // open so that nothing stops between opening and playing.
    const qint64 playMs = qint64(sound.playTime->Value()) * 1000;

    MediaPlayer* mp = frm_melodiler->MP1;
    mp->FileName = path;
    mp->Shareable = EndsInMp3(path);
    mp->Open();

    // The next bell tick comes when the play time is over and ends the bell.
    BellDurationMs = int(std::clamp<qint64>(playMs, 1, std::numeric_limits<int>::max()));
    frm_ana->Timer1->setInterval(BellDurationMs);

    BellRinging = true;
    if (kind == QLatin1String("1") || kind == QLatin1String("2") || kind == QLatin1String("3"))
        BellRinging = false;

    mp->Play();
    frm_ayarlar->mld_cal->setText(TaskStopCaption);
    frm_ayarlar->btn_melodi_cal->setText(TaskStopCaption);
}

void cal(const QString& fileName)
{
    MediaPlayer* mp = frm_melodiler->MP1;
    if (frm_melodiler->TreeView1->topLevelItemCount() > 0) {
        mp->Visible = true;
        frm_melodiler->ShowPlayerButtons();
    }
    mp->Close();

    QString path = fileName.trimmed();
    if (!path.isEmpty() && IsScrambledMelodyPath(path))
        path = DecodeMelodyFile(path);

    AmplifierPowerOn();
    // What plays now is no bell: the status tick does not replay it, whatever bell's play
    // time the bell tick still counts (the moment of silence's, before its anthem).
    BellRinging = false;
    mp->FileName = path;
    SetMasterVolume(frm_melodiler->T100->Position(), QStringLiteral("cal metodu"));
    mp->Shareable = GetShortExtension(path).compare(QLatin1String("mp3"), Qt::CaseInsensitive) == 0;

    try {
        mp->Open();
        MelodyPreviewPlaying = true;
        mp->Play();
    } catch (...) {
        Beep::MessageBeep(0);
        Dialogs::MessageBox(QStringLiteral("Melodi çalda hata oluştu..."), QStringLiteral("uyarı"), Dialogs::Ok,
                            Dialogs::NoIcon);
    }
}
