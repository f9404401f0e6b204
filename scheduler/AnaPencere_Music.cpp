// The main window's break-music driver: the break-music tick, the music delay and the
// music button TB8.
#include "foundation/ProgramState.h"
#include "music/UMuzik_List.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "scheduler/AnaPencere.h"
#include "settings/UGenelAyarlar.h"
#include "sound/Mute.h"
#include "sound/UMelodiler.h"
#include "sound/port.h"
#include "timetable/LessonTiming.h"

namespace {
// Every row is marked unplayable: there is nothing left to try.
bool EveryRowUnplayable(const ListBox* rows)
{
    for (int i = 0; i < rows->Count(); ++i)
        if (!IsMarkedUnplayable(rows->Item(i)))
            return false;
    return true;
}
} // namespace

void Tfrm_ana::MListTimerTimer()
{
    try {
        Tfrm_muzik_list* m = frm_muzik_list;
        SequentialPlay = m->rb_sirali->isChecked();

        // The hand-started task melody has stopped or ended: track ends count again.
        if (AlarmActive && frm_ayarlar->mld_cal->Tag == 0 && !frm_ayarlar->z_Player1->Playing())
            AlarmActive = false;

        const int breakNo = ShowBreakNumber();
        const int i = breakNo == 0 ? 0 : breakNo - 1;
        CheckListBox* breaks = frm_ayarlar->Muzik_cal_tenf_list;
        if (i < breaks->Count() && breaks->Checked(i) && breakNo > 0 && MuzikGecikmesi->Tag == 1 && !MusicPlaying
            && m->ListBox2->Count() > 0 && frm_ayarlar->chk_TeMuzikCal->isChecked() && !m->MLP1->Playing()
            && !frm_ayarlar->z_Player1->Playing() && !EveryRowUnplayable(m->ListBox1)) {
            if (ResumePosition > 0) {
                AmplifierPowerOn();
                m->PlayMusicAt(CurrentMusicIndex, ResumePosition);
                ResumePosition = -1;
            } else if (m->rb_sirali->isChecked()) {
                m->PlayMusicAt(CurrentMusicIndex, 0);
            } else {
                CurrentMusicIndex = DrawUntilUnplayed(TrackStates, m->ListBox2->Count(),
                                                      [m](int bound) { return m->RandomBelow(bound); });
                m->PlayMusicAt(CurrentMusicIndex, 0);
            }
        }

        PaintedLabel* bar = m->lbl_ilerleme;
        if (!MusicPlaying) {
            m->ClearPositionBar(258);
            return;
        }
        const qint64 length = m->MLP1->Length();
        const qint64 position = m->MLP1->Position();
        const PositionBarFigures f = PositionBarOf(length, position);
        if (!f.valid) {
            // No length (yet): an empty bar, and no division by it.
            m->ClearPositionBar(258);
            return;
        }
        m->setWindowTitle(f.caption);
        m->BitBtn1->move(f.knobLeft, m->BitBtn1->y());
        m->PaintPositionBar(f.knobLeft + 7);
        bar->BrushColor = Qt::white;
        bar->TextOut(259, 3, f.percentText);
        bar->BrushColor = Qt::blue;
        if (!AlarmActive && length - position <= 5)
            MusicPlaying = false;
    } catch (...) {
        // the next tick tries again
    }
}

void Tfrm_ana::MuzikGecikmesiTimer()
{
    Tfrm_muzik_list* m = frm_muzik_list;
    if (m->MuzikDurdur->isChecked())
        return;
    try {
        if (MuzikGecikmesi->Tag != 0 && frm_ayarlar->chk_TeMuzikCal->isChecked() && !frm_melodiler->MP1->Playing()
            && !m->MLP1->Playing() && DersNoGöster() < 1) {
            MusicPlaying = false;
            SetMasterVolume(m->tb_muzik_sesi->Position(), QStringLiteral("ana pencere MUZIK GECIKMESI TIMER"));
        }
        MuzikGecikmesi->Tag = 1;
    } catch (const std::exception& e) {
        Dialogs::ShowMessage(QStringLiteral("Hata:") + ExceptionMessage(e));
    }
}

void Tfrm_ana::TB8Click()
{
    Tfrm_muzik_list* m = frm_muzik_list;
    if ((DersNoGöster() > 0 && Timer1->Enabled()) || m->MLP1->Playing()) {
        if (m->MLP1->Playing()) {
            TB8->setText(QStringLiteral("Müzik Yayını Başlat  "));
            TB8->setDown(false);
            m->MuzikDurdur->setChecked(true);
            m->Sp3->click();
        } else {
            TB8->setDown(false);   // a click that starts nothing leaves the button up
        }
        return;
    }
    SetMasterVolume(m->tb_muzik_sesi->Position(), QStringLiteral("ana pencere TB8 CLICK"));
    TB8->setText(QStringLiteral("Müzik Yayınını Durdur  "));
    TB8->setDown(true);
    m->MuzikDurdur->setChecked(false);
    m->Sp5->click();
}
