// The melodies window's melody library: the hidden folder list MelodiListesi and the tree
// TreeView1 over the library folder, adding, dropping, unmarking, scrambling and deleting.
#include "foundation/Procedureler.h"
#include "foundation/ProgramState.h"
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "settings/UGenelAyarlar.h"
#include "sound/MelodyFile.h"
#include "sound/MelodyLibrary.h"
#include "sound/UMelodiler.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QUrl>

namespace {
// Both values sit in column 0 of a node, apart from its text: the full path of its file and the
// icon index last set. NodePath and NodeIcon read them back, so a node can be given a new text
// without losing its file.
constexpr int PathRole = Qt::UserRole;
constexpr int IconRole = Qt::UserRole + 1;

// A tree node kept in the library's order.
class MelodyNode : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    // Sorting is on in the tree, so Qt uses this comparison to place a node when it is added or
    // its text changes. It looks at column 0 alone, whatever column is sorted.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        return MelodyNodeLess(text(0), other.text(0));
    }
};

// The image list: a coloured tile with a letter for each icon index.
QIcon IconOf(int index)
{
    // Each tile is drawn once per index and then kept for the life of the program. Drawing needs
    // QPixmap, so the first call for an index belongs on the window thread.
    static QHash<int, QIcon> icons;
    if (const auto it = icons.constFind(index); it != icons.constEnd())
        return *it;
    struct Look {
        int index;
        QColor colour;
        const char* letter;
    };
    static const Look looks[] = {
        {MelodyIcon::Wave, QColor(0x2e, 0x7d, 0x32), "W"},     {MelodyIcon::Scrambled, QColor(0x6a, 0x1b, 0x9a), "Ş"},
        {MelodyIcon::Mp3, QColor(0x15, 0x65, 0xc0), "♪"},      {MelodyIcon::Rmi, QColor(0xef, 0x6c, 0x00), "R"},
        {MelodyIcon::Midi, QColor(0xc6, 0x28, 0x28), "M"},     {MelodyIcon::Other, QColor(0x60, 0x7d, 0x8b), "•"},
        {MelodyIcon::NewMelody, QColor(0xf9, 0xa8, 0x25), "@"},
    };
    // An index that is not in the table keeps these defaults, a grey tile without a letter, and is
    // cached like the others.
    QColor colour = Qt::gray;
    QString letter;
    for (const Look& l : looks)
        if (l.index == index) {
            colour = l.colour;
            letter = QString::fromUtf8(l.letter);
        }
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, letter);
    // The painter has to let go of the pixmap before it is copied into the icon.
    p.end();
    return icons[index] = QIcon(pixmap);
}

void SetNodeIcon(QTreeWidgetItem* node, int index)
{
    // The number is stored beside the icon because a QIcon cannot tell which index it was made
    // from.
    node->setData(0, IconRole, index);
    node->setIcon(0, IconOf(index));
}

// A node for a file of the library, appended to the tree (which keeps it in its order).
QTreeWidgetItem* AddNode(QTreeWidget* tree, const QString& text, const QString& path, int icon)
{
    // The path and icon are set before the node joins the tree, so the sorted insert already sees
    // a complete node. From then on the tree owns it, and deleting the node takes it out of the
    // tree.
    auto* node = new MelodyNode(QStringList{text});
    node->setData(0, PathRole, path);
    SetNodeIcon(node, icon);
    tree->addTopLevelItem(node);
    return node;
}

const char* const AddFilter = "Yaygın Müzik Dosyaları|*.mp3;*.mp4;*.mid;*.MLD;*.wma;*.wav|Tüm Dosyalar|*.*";
} // namespace

QString Tfrm_melodiler::NodePath(const QTreeWidgetItem* node)
{
    // A null node gives an empty path, which the callers treat as no file.
    return node ? node->data(0, PathRole).toString() : QString();
}

int Tfrm_melodiler::NodeIcon(const QTreeWidgetItem* node)
{
    return node ? node->data(0, IconRole).toInt() : 0;
}

// Needs the tree, the folder list, the buttons and the menu items to exist already. It also
// creates LibraryWork, so it must run before anything that calls RunLibraryWork; only LibraryBusy
// copes with a null LibraryWork.
void Tfrm_melodiler::ConnectLibrary()
{
    TreeView1->setSortingEnabled(true);
    TreeView1->sortByColumn(0, Qt::AscendingOrder);
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    TreeView1->setMouseTracking(true);   // hot tracking
    // The selection stays visible while the tree has no focus.
    QPalette palette = TreeView1->palette();
    // The active colours are copied to the inactive group, so the highlight looks the same when
    // the focus moves to a path box or button.
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    TreeView1->setPalette(palette);
    // A drop target for files.
    TreeView1->setAcceptDrops(true);
    // In an item view the viewport gets the mouse and drag events, so it needs its own drop flag
    // and event filter. LibraryEvent takes mouse events from the viewport alone.
    TreeView1->viewport()->setAcceptDrops(true);
    TreeView1->viewport()->installEventFilter(this);
    TreeView1->installEventFilter(this);

    // A selection moved by the keyboard: the commands that take the folder list's file
    // (assign, scramble) take the file of the node now selected.
    connect(TreeView1, &QTreeWidget::itemSelectionChanged, this, [this] {
        // An empty selection is passed over here. The methods that clear the selection set the
        // folder list's index themselves, through FollowHighlightedNode or LoadSelectedMelody.
        if (!HighlightedMelodyPath().isEmpty())
            FollowHighlightedNode();
    });
    connect(MelodiListesi, &QListWidget::itemClicked, this, [this] { MelodiListesiClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(Melodiifrele1, &QAction::triggered, this, [this] { Melodiifrele1Click(); });
    connect(SeiliMelodiyiSil1, &QAction::triggered, this, [this] { SeiliMelodiyiSil1Click(); });
    LibraryWork = new LibraryJobs(this);
    // The copy job polls a stop flag between files; stopping at quit keeps a long copy from
    // holding up the program's end.
    connect(qApp, &QCoreApplication::aboutToQuit, LibraryWork, [this] { LibraryWork->StopAll(); });
}

bool Tfrm_melodiler::LibraryBusy() const
{
    return LibraryWork && LibraryWork->Busy();
}

void Tfrm_melodiler::RunLibraryWork(LibraryJobs::Work work, std::function<void(const QString& error)> show)
{
    TreeView1->setCursor(Qt::WaitCursor);
    // The wait cursor goes only when no job is left, so with two copies queued the end of the
    // first one leaves it on. It is restored before show runs because show may throw, as the one
    // in Melodiifrele1Click does.
    LibraryWork->Run(std::move(work), [this, show = std::move(show)](const QString& error) {
        if (!LibraryWork->Busy())
            TreeView1->unsetCursor();
        show(error);
    });
}

void Tfrm_melodiler::CopyIntoLibraryBeside(const QStringList& files)
{
    // The folder is read here, on the window thread, and captured by value together with the file
    // list. The worker must not touch widgets, and the list must outlive this call.
    const QString folder = MelodiListesi->Directory();
    RunLibraryWork(
        [files, folder](const std::atomic_bool& stop) {
            for (const QString& file : files) {
                // Checked before each file, and the same flag is handed to CopyIntoLibrary. Files
                // already copied when the stop comes stay in the library.
                if (stop)
                    return;
                CopyIntoLibrary(file, folder, &stop);
            }
        },
        [this](const QString&) {
            // The folder list is reread first, since LoadMelodyTree builds its nodes from the
            // list's entries and not from the disk.
            MelodiListesi->Update();
            LoadMelodyTree(QString());
        });
}

// The tree's mouse: a press on any button selects the node under the mouse (or none) and
// loads its melody; a left click loads it once more.
bool Tfrm_melodiler::LibraryEvent(QObject* watched, QEvent* event)
{
    // False means the event is not the library's, or is left to the tree's normal handling; true
    // swallows it.
    if (watched != TreeView1->viewport() && watched != TreeView1)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases. Without
        // accepting here Qt would not deliver the drop.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData() && drag->mimeData()->hasUrls()) {
            drag->acceptProposedAction();
            return true;
        }
        return false;
    }
    case QEvent::Drop:
        return HandleDroppedMelodies(static_cast<QDropEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched != TreeView1->viewport())
            return false;
        // The press is swallowed, so the tree does none of its own focusing and selecting; both
        // are done by hand here. treePressed remembers a left press for the release below.
        treePressed = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        TreeView1->setFocus(Qt::MouseFocusReason);
        TreeView1MouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        if (watched != TreeView1->viewport())
            return false;
        // A click counts only when a left press began on the viewport and the release is still
        // inside it. A press dragged out of the tree does not load the melody again.
        if (treePressed && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton
            && TreeView1->viewport()->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
            MelodiListesiClick();
        treePressed = false;
        return true;
    default:
        return false;
    }
}

void Tfrm_melodiler::TreeView1MouseDown(const QPoint& position)
{
    // The position is in viewport coordinates, as itemAt expects.
    if (QTreeWidgetItem* node = TreeView1->itemAt(position)) {
        TreeView1->setCurrentItem(node);
        node->setSelected(true);
    } else {
        // A press on the empty area leaves no node highlighted. LoadSelectedMelody then falls back
        // to the last node for the player, while HighlightedMelodyPath stays empty, so commands
        // that ask it for a file get none.
        TreeView1->clearSelection();
        TreeView1->setCurrentItem(nullptr);
    }
    LoadSelectedMelody();
}

void Tfrm_melodiler::MelodiListesiClick()
{
    LoadSelectedMelody();
}

// Has no fallback, unlike LoadSelectedMelody: scrambling must not act on a file the user did not
// highlight.
QString Tfrm_melodiler::HighlightedMelodyPath() const
{
    const QList<QTreeWidgetItem*> selected = TreeView1->selectedItems();
    return selected.isEmpty() ? QString() : NodePath(selected.first());
}

// The folder list's selection is the highlighted node's file, none when no node is
// highlighted: a selection the tree does not show is never left behind.
void Tfrm_melodiler::FollowHighlightedNode()
{
    const QString path = HighlightedMelodyPath();
    // The list holds bare names of one folder, so a node for folder/zil.mp3 is looked up as
    // zil.mp3. A name the list does not hold gives -1, which also means no selection.
    MelodiListesi->setItemIndex(path.isEmpty() ? -1 : MelodiListesi->Items().indexOf(QFileInfo(path).fileName()));
}

// An empty filter rebuilds the tree from the folder list, which must be up to date by then.
// Rebuilding frees the old nodes, so no node pointer may be kept across this call.
void Tfrm_melodiler::LoadMelodyTree(const QString& filter)
{
    const int count = MelodiListesi->Count();
    if (filter.isEmpty())
        TreeView1->clear();
    const QString folder = WithTrailingSlash(MelodiListesi->Directory());
    for (int i = 0; i < count; ++i) {
        const QString name = MelodiListesi->Item(i);
        const QString text = MelodyDisplayName(name);
        AddNode(TreeView1, text, folder + name, MelodyIconIndex(text, true));
        // One marked file is enough to bring up the button whose command takes the marks off.
        if (text.startsWith(QLatin1Char(NewMelodyMark)))
            BitBtn2->show();
    }
    // Clearing the tree dropped the highlight, so the folder list's old selection has to go as
    // well.
    FollowHighlightedNode();
}

void Tfrm_melodiler::AddMelodyTreeNode(const QString& text, const QString& path)
{
    // The folder list is not touched. RefreshMelodyTreeNodes later keeps this node if its path is
    // that of a listed file and deletes it otherwise.
    AddNode(TreeView1, text, path, MelodyIconIndex(text, false));
}

// Brings every node in line with the folder list: each listed file has one node, with its
// display text and extension icon; nodes of files no longer listed go.
void Tfrm_melodiler::RefreshMelodyTreeNodes()
{
    // Nodes are matched by full path. With nodes for a and b and a list of b and c, b is kept and
    // gets its text and icon again, c is added and a is deleted.
    const QString folder = WithTrailingSlash(MelodiListesi->Directory());
    QHash<QString, QTreeWidgetItem*> nodes;
    QList<QTreeWidgetItem*> surplus;
    for (int i = 0; i < TreeView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* node = TreeView1->topLevelItem(i);
        // When two nodes name the same file the first stays. The others are only collected here,
        // because deleting them inside the loop would shift the indexes it walks.
        if (nodes.contains(NodePath(node)))
            surplus << node;
        else
            nodes.insert(NodePath(node), node);
    }
    for (int i = 0; i < MelodiListesi->Count(); ++i) {
        const QString name = MelodiListesi->Item(i);
        const QString text = MelodyDisplayName(name);
        // take removes the match from the hash, so what remains after the loop belongs to files no
        // longer listed. Setting a text may move the node in the sorted tree, which does no harm
        // since nodes are found by path and not by position.
        if (QTreeWidgetItem* node = nodes.take(folder + name)) {
            node->setText(0, text);
            SetNodeIcon(node, MelodyIconIndex(text, false));
        } else {
            AddNode(TreeView1, text, folder + name, MelodyIconIndex(text, false));
        }
    }
    surplus += nodes.values();
    qDeleteAll(surplus);
    // The highlighted node may have been among those deleted.
    FollowHighlightedNode();
}

// Brings the folder list, the path panel and MP1 in line with the selected node. On success MP1 is
// left open but silent; playing is up to the caller.
void Tfrm_melodiler::LoadSelectedMelody()
{
    const QList<QTreeWidgetItem*> selected = TreeView1->selectedItems();
    const int count = TreeView1->topLevelItemCount();
    // With nothing selected the last node is taken, index 2 of three. An empty tree gives null and
    // so an empty path.
    const QTreeWidgetItem* node = !selected.isEmpty() ? selected.first()
                                  : count > 0         ? TreeView1->topLevelItem(count - 1)
                                                      : nullptr;
    // The folder list follows the node by its file's name.
    const QString nodePath = NodePath(node);
    int entry = -1;
    if (!nodePath.isEmpty())
        entry = MelodiListesi->Items().indexOf(QFileInfo(nodePath).fileName());
    MelodiListesi->setItemIndex(entry);
    Panel1->setText(QStringLiteral("  ") + (entry >= 0 ? MelodiListesi->FileName() : nodePath));
    // With an empty library the player and the listen button are left as they are.
    if (MelodiListesi->Count() == 0)
        return;
    sb_dinle->setEnabled(true);
    // The library shares MP1 with the bells, so whatever is open on it is closed before the file
    // name changes.
    MP1->Close();
    BellRinging = false;   // a library melody on the bell player is no bell to replay

    QString path = TrimText(nodePath);
    try {
        QString playable = path;
        // A scrambled file is not played directly: DecodeMelodyFile returns the path of a playable
        // copy, or an empty string when there is none.
        if (IsScrambledMelodyPath(path) && !path.isEmpty())
            playable = DecodeMelodyFile(path);
        // Set before the throw below, because the message in the catch block takes its path from
        // here. When decoding gives nothing it is the scrambled file's own path.
        MP1->FileName = playable.isEmpty() ? path : playable;
        // The extension is that of the file really opened, so a scrambled melody is judged by its
        // decoded copy.
        MP1->Shareable = TurkishCase(GetShortExtension(MP1->FileName), QStringLiteral("I"))
                         == TurkishCase(QStringLiteral("mp3"), QStringLiteral("I"));
        if (playable.isEmpty())
            throw FileError(path);   // a scrambled file that names no playable copy
        MP1->Open();
    } catch (const std::exception&) {
        // Reached by the throw above and by a failing decode or open. The error ends here with a
        // message, and the callers are not told.
        MP1->Close();
        Beep::MessageBeep(0);
        Dialogs::MessageBox(MP1->FileName + QStringLiteral(" dosyası bulunamadı. Lütfen dosyanın konumunu kotrol ediniz.. "),
                            QStringLiteral("uyarı"), Dialogs::Ok, Dialogs::NoIcon);
    }
}

bool Tfrm_melodiler::HandleDroppedMelodies(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasUrls())
        return false;
    QStringList files;
    // Addresses that are not local files are skipped; only paths on disk can be copied.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    // The action is forced to copy, so a source that offered a move does not delete its files. The
    // copying itself runs after the drop has returned.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    CopyIntoLibraryBeside(files);
    return true;
}

void Tfrm_melodiler::BitBtn1Click()
{
    Dialogs::FileDialog open;
    open.Filter = QString::fromUtf8(AddFilter);
    open.InitialDir = QDir::homePath();
    open.DefaultExt = QStringLiteral("mp3");
    open.Title = QStringLiteral("Yeni Melodi Ekle");
    open.MultiSelect = true;
    open.ShowHidden = true;
    // Cancelling the dialog gives an empty list: nothing is copied, but the folder list and tree
    // are still reloaded.
    CopyIntoLibraryBeside(open.Execute() ? open.Files : QStringList());
}

void Tfrm_melodiler::BitBtn2Click()
{
    if (Dialogs::MessageBox(QStringLiteral("Yeni eklenen melodilerin uyarılarını kaldırıp, normal simgesi ile "
                                           "görüntülenmesini istediğinizden emin misiniz?"),
                            QStringLiteral(" Uyarı..."), Dialogs::YesNo, Dialogs::Warning)
        != Dialogs::AnswerYes)
        return;
    const QString folder = WithTrailingSlash(MelodiListesi->Directory());
    // Each of these boxes may name a file about to be renamed and would otherwise point to a path
    // that is gone.
    Edit* const boxes[] = {txt_ogrt_zili, txt_ogr_zili, txt_cikis_zili, txt_saygi_durusu, txt_ist_marsi,
                           txt_alarm_sesi, txt_Ogrt_anonsu, txt_Ogr_anonsu, txt_kitap_anonsu};
    const QStringList entries = MelodiListesi->Items();
    for (const QString& entry : entries) {
        const QString oldName = TrimText(entry);
        // An empty result means there is nothing to take off, and the file is skipped.
        const QString newName = UnmarkedMelodyName(oldName);
        if (newName.isEmpty())
            continue;
        // A file that cannot be renamed keeps its name and every reference to it.
        if (!RenameReplacing(folder + entry, folder + newName))
            continue;
        // The rename used the entry exactly as listed, while references are compared with its
        // trimmed name.
        const QString oldPath = folder + oldName, newPath = folder + newName;
        for (Edit* box : boxes)
            if (SameMelodyPath(box->text(), oldPath))
                box->setText(newPath);
        // Row 0 is left out, and a shorter grid ends the loop early: with 31 rows the last one
        // visited is 30. Column 4 holds the task's melody in both the grid and TaskTable, and each
        // is checked on its own.
        if (StringGrid* grid = frm_ayarlar ? frm_ayarlar->ZGorevler : nullptr)
            for (int row = 1; row <= 50 && row < grid->RowCount(); ++row) {
                const QString cell = grid->Cell(4, row);
                if (!TrimText(cell).isEmpty() && SameMelodyPath(cell, oldPath))
                    grid->setCell(4, row, newPath);
                // The task runner reads its copy of the grid: it names the file that exists.
                if (!TrimText(TaskTable[row][4]).isEmpty() && SameMelodyPath(TaskTable[row][4], oldPath))
                    TaskTable[row][4] = newPath;
            }
    }
    MelodiListesi->Update();
    LoadMelodyTree(QString());
}

void Tfrm_melodiler::Melodiifrele1Click()
{
    const QString path = TrimText(HighlightedMelodyPath());
    // A file that is already scrambled is left alone without a message.
    if (IsScrambledMelodyPath(path))
        return;
    if (path.isEmpty()) {
        Dialogs::MessageBox(QStringLiteral("Melodi şifrelemek için lütfen bir melodi seçiniz..."),
                            QStringLiteral("Uyarı..."), Dialogs::Ok, Dialogs::Warning);
        return;
    }
    // The scrambled file holds three characters of the source's extension.
    if (!IsMelodyHeaderExtension(GetShortExtension(path)))
        return;
    // The path is captured by value, since the highlight may move to another node while the job
    // runs.
    RunLibraryWork([path](const std::atomic_bool&) { EncodeMelodyFile(path); },
                   [this, path](const QString& error) {
                       // What failed goes to the exception handler, as it would from the command.
                       if (!error.isEmpty())
                           throw FileError(error);
                       QString dir, name = path;
                       SplitPathName(path, dir, name);
                       // The extension check above makes the last four characters the dot and
                       // three letters: zil.mp3 is cut to zil and shown as zil.Mld.
                       AddMelodyTreeNode(name.left(name.size() - 4) + QStringLiteral(".Mld"), ScrambledMelodyName(path));
                       // The list must be reread before the refresh, which deletes nodes whose
                       // files are not listed and would take the new node with them.
                       MelodiListesi->Update();
                       RefreshMelodyTreeNodes();
                   });
}

// Deletes the file of the selected node, without a question.
void Tfrm_melodiler::SeiliMelodiyiSil1Click()
{
    const QList<QTreeWidgetItem*> selected = TreeView1->selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem* node = selected.first();
    const QString path = NodePath(node);
    // A node without a path, or whose file has already gone, is left in the tree.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    QFile::remove(path);
    // Whether the file still exists decides, not the result of remove. A file that could not be
    // deleted keeps its node.
    if (!QFileInfo::exists(path)) {
        delete node;
        // Qt may move the selection to a neighbour when the current node goes. Clearing it keeps a
        // second use of the command from deleting another file.
        TreeView1->clearSelection();
    }
    MelodiListesi->Update();
    FollowHighlightedNode();
}
