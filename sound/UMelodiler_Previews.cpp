// The melodies window's stop button.
#include "foundation/ProgramState.h"
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "settings/UGenelAyarlar.h"
#include "sound/UMelodiler.h"

// Stops a task melody and what plays on MP1; MP1 is opened again with its file, ready to
// play once more.
void Tfrm_melodiler::sb8Click()
{
    if (Tfrm_ayarlar* a = frm_ayarlar; a && a->z_Player1->Playing()) {
        a->mld_cal->trigger();
        if (a->mld_cal->Tag == 1 || a->z_Player1->Playing()) {
            TaskPlaying = false;
            a->z_Player1->Close();
            a->mld_cal->Tag = 0;
            a->mld_cal->setText(QStringLiteral("Melodiyi Çal"));
            a->btn_melodi_cal->setText(a->mld_cal->text());
            a->z_Timer1->setInterval(1000);
            a->Timer2->setEnabled(false);
            MelodyPreviewPlaying = false;
        }
    }
    if (!MP1->Playing())
        return;
    try {
        ans->setEnabled(false);
        MP1->Close();
        MP1->Open();
        ans->setEnabled(false);
    } catch (const std::exception&) {
        Beep::MessageBeep(0);
        Dialogs::MessageBox(QStringLiteral("Şu anda çalan bir melodi olduğundan emin misiniz?"),
                            QStringLiteral("Dikkat..."), Dialogs::Ok, Dialogs::NoIcon);
    }
}
