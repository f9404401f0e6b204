// The music list window's drops: files, music lists, play lists and folders dragged onto
// the list from the desktop.
#include "foundation/ProgramState.h"
#include "music/MusicDrops.h"
#include "music/UMuzik_List.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>

void Tfrm_muzik_list::HandleDroppedMusicFiles(const QStringList& paths)
{
    PendingDrops << paths;
    if (!ScanRunning)
        HandlePendingDrops();
}

void Tfrm_muzik_list::HandlePendingDrops()
{
    try {
        while (!PendingDrops.isEmpty() && !ScanRunning) {
            const QString path = PendingDrops.takeFirst();
            QString folder;
            switch (DroppedPathRoad(path, &folder)) {
            case DropRoad::MusicList:
                AppendMusicListFile(path);
                break;
            case DropRoad::Playlist:
                ImportPlaylist(path);
                break;
            case DropRoad::MusicFile:
                AddMusicFile(path);
                break;
            case DropRoad::FolderTree:
                AddMusicFromFolderTree(folder, QString::fromLatin1(DroppedMusicMasks));
                break;
            case DropRoad::Skipped:
                break;
            }
        }
    } catch (...) {
        // A failed item ends the drop: what came before it stays, the rest is not handled.
        PendingDrops.clear();
        throw;
    }
}

void Tfrm_muzik_list::AddMusicFromFolderTree(const QString& folder, const QString& masks)
{
    ListBox1->setCursor(Qt::WaitCursor);
    ScanRunning = true;
    JoinScan();
    // The scan may take long on a large tree: it runs beside the window, which goes on
    // ringing bells; its files join the list when it ends.
    ScanThread = std::thread([this, folder, masks] {
        FolderScan scan = ScanMusicFolderTree(folder, masks);
        QMetaObject::invokeMethod(
            this,
            [this, scan] {
                JoinScan();
                ScanRunning = false;
                for (const FoundMusicFile& file : scan.files)
                    AppendEntry((file.folder + file.name).trimmed(), FoundFileRowText(ListBox1->Count() + 1, file));
                ListBox1->unsetCursor();
                for (const QString& bad : scan.errors)
                    Dialogs::MessageBox(QString::fromUtf8(FolderListErrorText) + bad, Dialogs::ApplicationTitle(),
                                        Dialogs::Ok, Dialogs::Information);
                HandlePendingDrops();
            },
            Qt::QueuedConnection);
    });
}

void Tfrm_muzik_list::JoinScan()
{
    if (ScanThread.joinable())
        ScanThread.join();
}

Tfrm_muzik_list::~Tfrm_muzik_list()
{
    JoinScan();
}

void Tfrm_muzik_list::ImportPlaylist(const QString& fileName)
{
    if (!QFileInfo(fileName).isFile())
        return;
    const QList<PlaylistEntry> entries = PlaylistEntries(fileName, ReadPlaylistFile(fileName));
    for (const PlaylistEntry& entry : entries)
        AppendEntry(entry.path, PlaylistRowText(ListBox2->Count() + 1, entry));
}
