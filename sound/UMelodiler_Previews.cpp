// The melodies window's stop button and its listen sequences.
#include "foundation/ProgramState.h"
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "settings/UGenelAyarlar.h"
#include "sound/BellPlayer.h"
#include "sound/UMelodiler.h"

#include <QCoreApplication>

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
    if (StopTaskMelody())
        MelodyPreviewPlaying = false;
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

// ---- Entry bells and the moment of silence with their announcement or anthem ----

namespace {
const char* const StudentNote =
    "\r        Öğrenci anonsu, anoslar sekmesinde seçildiği için zilden sonra öğrenci anonsu yapılacaktır.";
const char* const TeacherNote =
    "\r       Öğretmen anonsu, anoslar sekmesinde seçildiği için zilden sonra öğretmen anonsu yapılacaktır.";
} // namespace

void Tfrm_melodiler::StartPreviewSequence(int state, int firstSoundSec)
{
    ans->setEnabled(false);
    PreviewSequenceState = state;
    ans->setInterval(firstSoundSec * 1000 + 1000);
    ans->setEnabled(true);
}

void Tfrm_melodiler::StartEntryBellSequence(CheckBox* announcement, const char* note, int state, SpinEdit* bell,
                                            const QString& kind)
{
    if (announcement->isChecked()) {
        bilgi->setText(QString::fromUtf8(note));
        GB2->show();
    }
    StartPreviewSequence(state, bell->Value());
    zilical(kind);
}

void Tfrm_melodiler::Sb1Click()
{
    StartEntryBellSequence(chk_ogr_anons, StudentNote, 2, SE100, QStringLiteral("O"));
}

void Tfrm_melodiler::sb2Click()
{
    StartEntryBellSequence(chk_ogrt_anons, TeacherNote, 1, SE200, QStringLiteral("G"));
}

void Tfrm_melodiler::saygi_durusuClick()
{
    if (Dialogs::MessageBox(QStringLiteral("Saygı Duruşu ve İstiklâk Marşını çalmak istiyormusunuz?"),
                            QStringLiteral(" Uyarı..."), Dialogs::YesNo, Dialogs::Warning)
        != Dialogs::AnswerYes)
        return;
    MelodyPreviewPlaying = true;
    StartPreviewSequence(4, SE600->Value());
    zilical(QStringLiteral("S"));
}

// One step of a sequence: the second sound one second after the first one's play time,
// then the stop on the tick after that.
void Tfrm_melodiler::ansTimer()
{
    GB2->hide();
    if (PreviewSequenceState == 20) {
        ans->setEnabled(false);
        return;
    }
    if (PreviewSequenceState == 4)
        cal(txt_ist_marsi->text());
    if (PreviewSequenceState == 2 && chk_ogr_anons->isChecked()) {
        ans->setInterval(SE900->Value() * 1000);
        zilical(QStringLiteral("2"));
        LastBellAction = QStringLiteral("2");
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
    PreviewSequenceState = 20;
}
