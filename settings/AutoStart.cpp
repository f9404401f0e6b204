/*
 * Matches the system's auto-start entry to the settings window's box; frm_ayarlar must exist.
 */
#include "settings/AutoStart.h"
#include "foundation/SystemTools.h"
#include "settings/UGenelAyarlar.h"

void UpdateAutoStart()
{
    UpdateAutoStartEntry(frm_ayarlar->chk_oto_calis->isChecked(), AutoStartProgramFile());
}
