// The timetable's routines that read and write the windows: today's lesson rows and list,
// the period displays, and the bell decision with its effects.
#include "foundation/Procedureler.h"
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "foundation/UHata_Test.h"
#include "music/UMuzik_List.h"
#include "platform/Clock.h"
#include "scheduler/AnaPencere.h"
#include "scheduler/ubilgiEkrani.h"
#include "settings/UGenelAyarlar.h"
#include "sound/UMelodiler.h"
#include "timetable/BellDecision.h"
#include "timetable/LessonTiming.h"
#include "timetable/Timetable.h"
#include "timetable/UZtablosu.h"

#include <QCoreApplication>

namespace {
// The music stop before a bell: the track cut here resumes from its position in the next
// break with music (the stop button itself goes back to the start).
void StopBreakMusic()
{
    // While MuzikDurdur is checked nothing is done and an earlier ResumePosition is kept. The
    // position must be read before the click.
    if (frm_muzik_list->MLP1->Playing() && !frm_muzik_list->MuzikDurdur->isChecked()) {
        ResumePosition = frm_muzik_list->MLP1->Position();
        frm_muzik_list->Sp3->click();
    }
}
} // namespace

void LoadTodayLessonRows()
{
    if (!frm_ana || !frm_ztablo)
        return;
    // Both timers stop while the rows are replaced, so that no tick works with a half-filled day.
    // Their former state is put back rather than true, so a bell system that was off stays off.
    const bool bellTick = frm_ana->Timer1->Enabled();
    const bool statusTick = frm_ana->Timer2->Enabled();
    frm_ana->Timer1->setEnabled(false);
    frm_ana->Timer2->setEnabled(false);

    const int day = TodayWeekdayNo();
    for (int c = 1; c <= LessonSlots; ++c)
        TodayLessonRows[c] = TodayRowOfCell(frm_ztablo->ZamanTablosu->Cell(c, day));

    frm_ana->Timer1->setEnabled(bellTick);
    frm_ana->Timer2->setEnabled(statusTick);
    FillTodayLessonList(QStringLiteral("E"));
}

void FillTodayLessonList(const QString& mode)
{
    if (!frm_ana || !frm_ztablo)
        return;
    ListBox* list = frm_ana->Ders_List;
    if (mode != QLatin1String("E") && list->Count() > 0)
        return;
    list->Clear();
    const int day = TodayWeekdayNo();
    for (int c = 1; c <= LessonSlots; ++c) {
        const QString line = LessonListLine(c, frm_ztablo->ZamanTablosu->Cell(c, day));
        // Slots without a line are skipped, so a list row is not the slot number: with slot 2
        // empty, slot 3 stands in the second row.
        if (!line.isEmpty())
            list->Add(line);
    }
}

void WritePeriod(const PeriodTexts& t)
{
    if (frm_ana) {
        frm_ana->lbl_kalan_sure->setText(t.remaining);
        // A null clock leaves the label alone; an empty but non-null one clears it.
        if (!t.clock.isNull())
            frm_ana->lbl_saat->setText(t.clock);
    }
    if (frm_bilgi_ekrani) {
        frm_bilgi_ekrani->pnl_ders_no->setText(t.number);
        frm_bilgi_ekrani->pnl_kalan_sure->setText(t.panelRemaining);
        frm_bilgi_ekrani->pnl_gecen_sure->setText(t.panelElapsed);
        frm_bilgi_ekrani->pnl_saat->setText(t.panelClock);
        frm_bilgi_ekrani->pnl_kalan_sure->setVisible(true);
        frm_bilgi_ekrani->pnl_gecen_sure->setVisible(true);
        frm_bilgi_ekrani->Panel4->setVisible(true);
    }
}

// Takes a snapshot of the settings, lets DecideBell choose and carries out the result. The windows
// it reads must exist. pumpAfterBell is set to true or left alone, so the caller has to start it
// at false.
QString DecideBellAction(const QString& row, bool* pumpAfterBell)
{
    // One reading serves both the decision and the balloon text, so they speak of the same moment.
    const int now = Clock::MsecsOfDay();
    BellSettings s;
    s.leadMs = StudentBellLeadMs;
    s.studentBellSeconds = frm_melodiler->SE100->Value();
    s.teacherBellSeconds = frm_melodiler->SE200->Value();
    s.studentBellOn = frm_melodiler->chk_ogr_zili_cal->isChecked();
    s.teacherAnnouncementOn = frm_melodiler->chk_ogrt_anons->isChecked();
    s.studentAnnouncementOn = frm_melodiler->chk_ogr_anons->isChecked();
    s.musicPlaying = frm_muzik_list->MLP1->Playing();

    const BellOutcome o = DecideBell(row, now, s);

    Timer* delay = frm_ana->MuzikGecikmesi;
    // Reset comes before start: when the outcome asks for both, the delay begins again at its full
    // interval; the other way round would leave the timer off.
    if (o.resetDelay) {
        delay->setEnabled(false);
        delay->Tag = 0;
        delay->setInterval(MusicDelayInterval);
    }
    if (o.startDelay)
        delay->setEnabled(true);
    if (o.setDelayInterval)
        delay->setInterval(MusicDelayInterval);

    if (o.stopMusic) {
        // In case 9 a failed stop is logged and the rest of the outcome is still carried out;
        // otherwise the exception leaves the function and no code is returned.
        if (o.test == 9) {
            try {
                StopBreakMusic();
            } catch (...) {
                AddErrorLine(QStringLiteral(
                    "Hata-Anapencere:Öğrenci zilinden sonra müzük yayınını durdur. Satır no:554"));
            }
        } else {
            StopBreakMusic();
        }
    }

    // processEvents can run other handlers before this function returns. A caller that passes a
    // pointer is told to do it after the bell instead, except for code U, where it happens here at
    // once.
    if (o.pump && pumpAfterBell && o.code != QLatin1String("U"))
        *pumpAfterBell = true;
    else if (o.pump)
        QCoreApplication::processEvents();

    if (o.balloon != BellBalloon::None && !frm_ayarlar->chk_zil_bildirimi->isChecked()) {
        TrayIcon* tray = frm_ana->TrayIcon1;
        tray->BalloonTitle = GetProgramTitle();
        tray->BalloonHint = BalloonText(o.balloon, row, now);
        tray->ShowBalloonHint();
    }
    return o.code;
}
