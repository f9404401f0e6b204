// The timetable window's backup file commands "Dosyaya Kaydet" and "Dosyadan Yükle".
#include "foundation/ListFile.h"
#include "foundation/ProgramFolder.h"
#include "foundation/TextFile.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "scheduler/AnaPencere.h"
#include "timetable/TimetableBackup.h"
#include "timetable/UZtablosu.h"


namespace {
const QString BackupFolderName = QStringLiteral("ZTablosu");

TimetableTexts GridTexts(const StringGrid* grid)
{
    TimetableTexts texts;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 42; ++c)
            texts[r][c] = grid->Cell(c, r);
    return texts;
}

void SetGridTexts(StringGrid* grid, const TimetableTexts& texts)
{
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 42; ++c)
            grid->setCell(c, r, texts[r][c]);
}

// The bell and status ticks are off while the grid is replaced and come back to the
// states they had, whatever fails.
class TicksHeld {
public:
    TicksHeld()
    {
        if (!frm_ana)
            return;
        bell = frm_ana->Timer1->Enabled();
        status = frm_ana->Timer2->Enabled();
        frm_ana->Timer1->setEnabled(false);
        frm_ana->Timer2->setEnabled(false);
    }
    ~TicksHeld()
    {
        if (!frm_ana)
            return;
        frm_ana->Timer1->setEnabled(bell);
        frm_ana->Timer2->setEnabled(status);
    }
    TicksHeld(const TicksHeld&) = delete;
    TicksHeld& operator=(const TicksHeld&) = delete;

private:
    bool bell = false;
    bool status = false;
};
} // namespace

void Tfrm_ztablo::BitBtn1Click()
{
    Zlist->setItems(TimetableBackupLines(GridTexts(ZamanTablosu)));
    const QString path = Dialogs::SaveFileName(QStringLiteral("Zaman Tablosu Kaydet"), ProgramFolder(BackupFolderName),
                                               QStringLiteral("Zaman Tablosu (*.Ztb)|*.Ztb"), QStringLiteral("Ztb"));
    if (path.isEmpty())
        return;
    // Read back by the loader's own reading before anything is replaced.
    ReplaceListFile(path, Zlist->Items(), TextEncoding::Ansi,
                    [](const TextFileContent& back) { TimetableFromBackupLines(back.lines, TimetableTexts()); });
}

void Tfrm_ztablo::BitBtn2Click()
{
    const QString path = Dialogs::OpenFileName(QStringLiteral("Zaman Tablosu Yükle"), ProgramFolder(BackupFolderName),
                                               QStringLiteral("Zil Programı- Zaman Tablosu (*.Ztb)|*.Ztb"),
                                               QStringLiteral("Ztb"));
    if (path.isEmpty())
        return;
    const QString damaged = QStringLiteral("Seçilen dosya eksik veya bozuk olduğu için yüklenemedi. "
                                           "Zaman tablosu değiştirilmedi.");
    try {
        Zlist->setItems(ReadListFile(path).lines);
    } catch (const ListFileRefused&) {
        // Data or an endless list, no timetable: nothing is asked and nothing changes.
        Dialogs::MessageBox(damaged, QStringLiteral(" Dikkat..."), Dialogs::Ok, Dialogs::Warning);
        return;
    }

    if (Dialogs::MessageBox(QStringLiteral("Bu zaman tablosunu yüklemek istediğinizden emin misiniz. Yükleme işlemini "
                                           "yapmadan önce aktif Zaman Tablosunu saklamanız önerilir. Zaman Tablosunu "
                                           "sakladıysanız bu uyarıyı dikkate almayın."),
                            QStringLiteral(" Dikkat..."), Dialogs::YesNo, Dialogs::Warning)
        != Dialogs::AnswerYes)
        return;

    bool refused = false;
    {
        const TicksHeld ticks;
        try {
            // The whole file is read before the grid is touched: an incomplete one changes nothing.
            SetGridTexts(ZamanTablosu, TimetableFromBackupLines(Zlist->Items(), GridTexts(ZamanTablosu)));
        } catch (const FileError&) {
            refused = true;
        }
    }
    // Told once the ticks run again: the bells go on while the box stands.
    if (refused)
        Dialogs::MessageBox(damaged, QStringLiteral(" Dikkat..."), Dialogs::Ok, Dialogs::Warning);
}
