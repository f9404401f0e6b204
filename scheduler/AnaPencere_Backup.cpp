// The main window's settings backup and restore: "Yedek Al" and "Yedek Yükle".
#include "foundation/ProgramFolder.h"
#include "foundation/SettingsFile.h"
#include "foundation/TextFile.h"
#include "foundation/UHata_Test.h"
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "scheduler/AnaPencere.h"
#include "scheduler/SettingsBackup.h"

namespace {
const QString BackupFolderName = QStringLiteral("Yedek");
}

void Tfrm_ana::CreateBackupMenuItems()
{
    YedekAl1 = new MenuItem(QStringLiteral("Yedek Al"), this);
    YedekYkle1 = new MenuItem(QStringLiteral("Yedek Yükle"), this);
    connect(YedekAl1, &QAction::triggered, this, [this] { YedekAl1Click(); });
    connect(YedekYkle1, &QAction::triggered, this, [this] { YedekYkle1Click(); });
}

void Tfrm_ana::YedekAl1Click()
{
    SaveSettings();
    const QString path = Dialogs::SaveFileName(QStringLiteral("Yedek Al..."), ProgramFolder(BackupFolderName),
                                               QStringLiteral("Yedek Al (*.yed)|*.yed"), QStringLiteral("yed"));
    if (path.isEmpty())
        return;
    ReplaceTextFile(SettingsBackupFileName(path, Tarih->text()), ayar_list->Items(), SettingsBufferEncoding(),
                    CheckSettingsFileText);
}

void Tfrm_ana::YedekYkle1Click()
{
    const QString path = Dialogs::OpenFileName(QStringLiteral("Dosyadan Yedek Yükle..."), ProgramFolder(BackupFolderName),
                                               QStringLiteral("Dosyadan Yedek Yükle (*.yed)|*.yed"), QStringLiteral("yed"));
    if (path.isEmpty())
        return;
    if (Dialogs::MessageBox(QStringLiteral("Bu ayar dosyasını yüklemek istediğinizden emin misiniz. Yükleme işlemini yapmadan "
                                           "önce mevcut ayarları saklamanız önerilir. Daha önceden ayarları sakladıysanız bu "
                                           "uyarıyı dikkate almayınız."),
                            QStringLiteral(" Dikkat..."), Dialogs::YesNo, Dialogs::Warning)
        != Dialogs::AnswerYes)
        return;
    // The backup is checked whole before any of it applies: a damaged one raises here and
    // leaves the windows and the settings file as they were.
    LoadSettings(path);
    SaveSettings();
    // The self-test switches the bell system off itself when it finds anything.
    if (CheckSettings()) {
        Beep::MessageBeep(0);
        if (test)
            test->show();
    }
}
