// The self-test's window side: reads what it examines from the windows, fills the error
// list and acts on the findings.
#include "foundation/SelfTest.h"
#include "foundation/UHata_Test.h"
#include "music/UMuzik_List.h"
#include "scheduler/AnaPencere.h"
#include "settings/UGenelAyarlar.h"
#include "sound/UMelodiler.h"
#include "timetable/Timetable.h"
#include "timetable/UZtablosu.h"

// Also false while LoadTodayLessonRows refills the rows, because that routine switches Timer1 off
// for the duration.
bool BellSystemRunning()
{
    return frm_ana && frm_ana->Timer1->Enabled();
}

// Returns whether the examination found anything; without the test window it returns false and
// examines nothing. Input that belongs to a window that does not exist is left unset.
bool CheckSettings()
{
    if (!test)
        return false;
    SelfTestInput in;
    in.validLessonTimeRange = IsValidLessonTimeRange;
    if (Tfrm_muzik_list* m = frm_muzik_list)
        in.musicPaths = m->ListBox2->Items();
    if (Tfrm_ayarlar* a = frm_ayarlar) {
        std::array<SelfTestTask, 51> tasks;
        for (int r = 1; r <= 50; ++r)
            tasks[r] = {a->ZGorevler->Cell(1, r), a->ZGorevler->Cell(4, r)};
        in.tasks = tasks;
    }
    if (Tfrm_ztablo* z = frm_ztablo) {
        std::array<std::array<QString, 51>, 8> days;
        // Cell takes the column first, so column 3 of day 2 is Cell(3, 2) and lands in days[2][3].
        // Index 0 stays empty in both directions.
        for (int d = 1; d <= 7; ++d)
            for (int c = 1; c <= 50; ++c)
                days[d][c] = z->ZamanTablosu->Cell(c, d);
        in.timetable = days;
    }
    if (Tfrm_melodiler* w = frm_melodiler) {
        in.bells = std::array<SelfTestBell, SelfTestBells>{{
            {w->txt_ogr_zili->text(), w->chk_ogr_zili_cal->isChecked()},
            {w->txt_ogrt_zili->text(), true},
            {w->txt_cikis_zili->text(), true},
            {w->txt_ist_marsi->text(), w->chk_ist_marsi_cal->isChecked()},
            {w->txt_alarm_sesi->text(), true},
            {w->txt_Ogrt_anonsu->text(), w->chk_ogrt_anons->isChecked()},
            {w->txt_Ogr_anonsu->text(), w->chk_ogr_anons->isChecked()},
        }};
    }

    const SelfTestResult result = ExamineSettings(in);
    test->Memo1->setPlainText(result.lines.join(QLatin1Char('\n')));
    // Added after setPlainText, which discards whatever the memo held.
    if (!StandingErrorLine().isEmpty())
        test->Memo1->Add(StandingErrorLine());
    // Goes from last to first so that a removal does not shift the positions still to come: with 2
    // and 5 missing, 5 goes first and 2 still points at its entry.
    if (Tfrm_muzik_list* m = frm_muzik_list)
        for (auto i = result.missingMusic.rbegin(); i != result.missingMusic.rend(); ++i)
            m->RemoveMusicEntry(*i);
    if (result.found && frm_ana)
        frm_ana->btn_zili_kapat->click();
    if (frm_muzik_list)
        frm_muzik_list->RebuildMusicDisplayList();
    return result.found;
}
