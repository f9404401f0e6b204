// The melodies window's library tree: one node per file of the library folder.
#include "foundation/Procedureler.h"
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "sound/MelodyFile.h"
#include "sound/UMelodiler.h"

namespace {
// A file name as the tree shows it: lower case (Turkish rules), every word capitalised.
QString DisplayName(const QString& fileName)
{
    return TrimText(CapitalizeWords(QLatin1Char(' ') + TurkishCase(fileName, QStringLiteral("k"))));
}
} // namespace

void Tfrm_melodiler::LoadMelodyTree(const QString& filter)
{
    if (filter.isEmpty())
        TreeView1->clear();
    for (int i = 0; i < MelodiListesi->Count(); ++i) {
        const QString text = DisplayName(MelodiListesi->Item(i));
        new QTreeWidgetItem(TreeView1, QStringList{text});
        if (text.startsWith(QLatin1Char('@')))
            BitBtn2->show();   // a newly added melody; stays shown for the run
    }
}

void Tfrm_melodiler::LoadSelectedMelody()
{
    const QList<QTreeWidgetItem*> selected = TreeView1->selectedItems();
    const int index = selected.isEmpty() ? TreeView1->topLevelItemCount() - 1
                                         : TreeView1->indexOfTopLevelItem(selected.first());
    MelodiListesi->setItemIndex(index);
    Panel1->setText(QStringLiteral("  ") + MelodiListesi->FileName());
    if (MelodiListesi->Count() == 0)
        return;
    sb_dinle->setEnabled(true);
    MP1->Close();
    QString path = TrimText(MelodiListesi->FileName());
    if (!path.isEmpty() && TurkishCase(GetShortExtension(path), QStringLiteral("B")) == QLatin1String("MLD"))
        path = DecodeMelodyFile(path);
    MP1->FileName = path;
    MP1->Shareable = TurkishCase(GetShortExtension(path), QStringLiteral("I")) == TurkishCase(QStringLiteral("mp3"), QStringLiteral("I"));
    try {
        MP1->Open();
    } catch (const std::exception&) {
        Beep::MessageBeep(0);
        Dialogs::MessageBox(MP1->FileName + QStringLiteral(" dosyası bulunamadı. Lütfen dosyanın konumunu kotrol ediniz.. "),
                            QStringLiteral("uyarı"), Dialogs::Ok, Dialogs::NoIcon);
    }
}
