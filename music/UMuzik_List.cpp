/*
 * Builds the music list window and keeps three parallel lists in step: ListBox1 holds the rows
 * shown, the hidden ListBox2 the paths, and TrackStates the played flags, so one index means the
 * same track in each. The constructor lays out the widgets, connects the signals and ends with
 * FormCreate, which fills the lists from a file in the program's folder. The load and add commands
 * go through AppendEntry, the deletion of selected rows through RemoveMusicEntry. A row's text
 * carries its position, so rows are made anew after a deletion. Closing the window saves the
 * settings and writes the list out.
 */
#include "music/UMuzik_List.h"
#include "foundation/Procedureler.h"
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "foundation/SettingsFile.h"
#include "foundation/TextFile.h"
#include "music/tasi.h"
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "scheduler/AnaPencere.h"
#include "timetable/LessonTiming.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QPainter>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Null until the constructor sets it as its first step, so code that can run before the window
// exists has to test it.
Tfrm_muzik_list* frm_muzik_list = nullptr;
bool SequentialPlay = false;

namespace {
// These three are plain UTF-8 bytes, so each use turns them into text with QString::fromUtf8.
const char* const ClearAllQuestion = "Listedeki tüm müzik dosyaları silmek istediğinizden emin misiniz?         ";
const char* const DeleteSelectedQuestion =
    "Listedeki seçili olan müzik dosyalarını silmek istediğinizden emin misiniz?         ";
const char* const PlayingRenameText = "Çalmakta olan bir parçanın ismini değiştiremezsiniz.";

Button* FlatButton(const QString& text, QWidget* parent, int x, int y, int w, int h)
{
    // The parent widget owns the button and deletes it, so callers keep a plain pointer.
    auto* b = new Button(text, parent);
    b->setGeometry(x, y, w, h);
    b->setCursor(Qt::PointingHandCursor);
    b->setFlat(true);
    return b;
}
// The play button's picture: a triangle pointing right.
QPixmap PlayPicture(const QColor& colour)
{
    // The same 17 by 17 size is set as SP1's icon size, so the picture is drawn unscaled.
    QPixmap picture(17, 17);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygon({QPoint(3, 1), QPoint(15, 8), QPoint(3, 15)}));
    return picture;
}
} // namespace

// The window has no parent widget, so no other widget deletes it. The widgets, then the
// connections, then FormCreate is the order to keep: FormCreate fills both list boxes, checks a
// radio button and sets the player's file, and all of these must exist by then.
Tfrm_muzik_list::Tfrm_muzik_list() : QWidget(nullptr, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                                   | Qt::WindowCloseButtonHint)
{
    frm_muzik_list = this;
    setWindowTitle(QStringLiteral("Müzik Listesi"));
    setGeometry(520, 122, 328, 503);
    setFixedSize(328, 503);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    setFont(font);

    Panel1 = new Panel(this);
    Panel1->setGeometry(0, 0, 328, 41);
    BitBtn2 = new Button(QStringLiteral("Müzük Ekle"), Panel1);
    BitBtn2->setGeometry(0, 0, 107, 41);
    BitBtn3 = new Button(QStringLiteral("Tümünü Sil"), Panel1);
    BitBtn3->setGeometry(107, 0, 101, 41);
    BitBtn4 = new Button(QStringLiteral("Seçilenleri Sil"), Panel1);
    BitBtn4->setGeometry(208, 0, 120, 41);

    Panel2 = new Panel(this);
    Panel2->setGeometry(0, 41, 328, 462);
    ListBox1 = new DropListBox(Panel2);
    ListBox1->setGeometry(0, 0, 328, 329);
    ListBox1->setFrameShape(QFrame::NoFrame);
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Rows of one line each: a changed row does not lay out the whole list again, however
    // long it is.
    ListBox1->setUniformItemSizes(true);
    ListBox1->setStyleSheet(QStringLiteral("QListWidget { background: green; color: lime; font-weight: bold; }"));
    ListBox2 = new ListBox(Panel2);
    ListBox2->hide();

    SP1 = FlatButton(QStringLiteral("▶"), Panel2, 3, 333, 25, 25);
    Sp2 = FlatButton(QStringLiteral("❚❚"), Panel2, 29, 333, 25, 25);
    Sp3 = FlatButton(QStringLiteral("■"), Panel2, 46, 333, 25, 25);
    Sp4 = FlatButton(QStringLiteral("◀◀"), Panel2, 77, 333, 25, 25);
    Sp5 = FlatButton(QStringLiteral("▶▶"), Panel2, 101, 333, 25, 25);
    rb_sirali = new RadioButton(QStringLiteral("Sıralı Çal"), Panel2);
    rb_karisik = new RadioButton(QStringLiteral("Karışık Çal"), Panel2);
    QFont order(QStringLiteral("Book Antiqua"));
    order.setPointSize(9);
    order.setBold(true);
    rb_sirali->setFont(order);
    rb_sirali->setStyleSheet(QStringLiteral("color: teal;"));
    rb_sirali->setGeometry(132, 335, 95, 20);
    rb_karisik->setFont(order);
    rb_karisik->setStyleSheet(QStringLiteral("color: blue;"));
    rb_karisik->setGeometry(228, 335, 98, 20);
    // Hidden and used as a flag: checking it holds the music, and the toggled connection below
    // reacts to the change.
    MuzikDurdur = new CheckBox(QStringLiteral("Geçici olarak çalma"), Panel2);
    MuzikDurdur->hide();

    lbl_ilerleme = new PaintedLabel(288, 17, Panel2);
    lbl_ilerleme->move(3, 378);
    // Tracking makes moves arrive with no button pressed, so eventFilter can report a hover over
    // the bar as well as a drag.
    lbl_ilerleme->setMouseTracking(true);
    lbl_ilerleme->installEventFilter(this);
    BitBtn1 = new Button(Panel2);
    BitBtn1->setGeometry(3, 370, 12, 30);
    BitBtn1->setEnabled(false);
    Label5 = new Label(QStringLiteral("Müzik Sesi Seviyesi"), Panel2);
    Label5->setStyleSheet(QStringLiteral("color: navy;"));
    Label5->setGeometry(3, 404, 200, 16);
    tb_muzik_sesi = new TrackBar(Panel2, 0, 65535);
    tb_muzik_sesi->setOrientation(Qt::Horizontal);
    tb_muzik_sesi->setPageStep(1000);
    tb_muzik_sesi->setTickInterval(3000);
    tb_muzik_sesi->setTickPosition(QSlider::TicksBelow);
    tb_muzik_sesi->setGeometry(3, 422, 265, 30);
    Label6 = new Label(QStringLiteral("%0"), Panel2);
    QFont bold = font;
    bold.setBold(true);
    Label6->setFont(bold);
    Label6->setGeometry(272, 428, 50, 16);

    MLP1 = new MediaPlayer(this);
    MLP1->Visible = false;
    MLP1->Shareable = true;
    // Image1 and Image2 are hidden holders of the green and the black play picture. SP1 starts
    // with the black one, and its text is emptied so that the icon stands alone.
    Image1 = new QLabel(this);
    Image1->setPixmap(PlayPicture(QColor(0, 200, 0)));
    Image1->hide();
    Image2 = new QLabel(this);
    Image2->setPixmap(PlayPicture(Qt::black));
    Image2->hide();
    SP1->setText(QString());
    SP1->setIcon(QIcon(Image2->pixmap()));
    SP1->setIconSize(QSize(17, 17));

    PopupMenu1 = new QMenu(this);
    TmnSil1 = new MenuItem(QStringLiteral("&Listenin Tümünü Sil"), this);
    Seiliparalarisil1 = new MenuItem(QStringLiteral("Seçili parçalari &sil"), this);
    Adndeitir1 = new MenuItem(QStringLiteral("Seçli Dosyanın Adını &değiştir"), this);
    ListeYkle1 = new MenuItem(QStringLiteral("Müzik Listesi &Yükle"), this);
    Yenimzikekle1 = new MenuItem(QStringLiteral("Müzik Dosyası Yükle"), this);
    ListeyiKaydet1 = new MenuItem(QStringLiteral("Mevcut Listeyi &Kaydet"), this);
    ptalEt1 = new MenuItem(QStringLiteral("İptal Et"), this);
    // The order here is the order in the menu. addAction does not take ownership; the items belong
    // to the window, their parent.
    for (MenuItem* item : {TmnSil1, Seiliparalarisil1, Adndeitir1, ListeYkle1, Yenimzikekle1, ListeyiKaydet1, ptalEt1})
        PopupMenu1->addAction(item);
    ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a point inside the widget, while popup needs a screen position.
    connect(ListBox1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(ListBox1->mapToGlobal(at)); });

    // Both dialogs are made once and used again by the commands, so a filter, title or folder set
    // by one command stays until another sets it.
    OpenDialog1 = new Dialogs::FileDialog();
    OpenDialog1->MultiSelect = true;
    SaveDialog1 = new Dialogs::FileDialog();
    SaveDialog1->Save = true;
    SaveDialog1->Filter = QStringLiteral("Zil Programı Müzik Listesi (*.Jov)|*.Jov");

    // A menu item and a panel button share one handler where both exist, so a change to the
    // handler reaches both.
    connect(TmnSil1, &QAction::triggered, this, [this] { TmnSil1Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { TmnSil1Click(); });
    connect(Seiliparalarisil1, &QAction::triggered, this, [this] { Seiliparalarisil1Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { Seiliparalarisil1Click(); });
    connect(Adndeitir1, &QAction::triggered, this, [this] { Adndeitir1Click(); });
    connect(ListeYkle1, &QAction::triggered, this, [this] { ListeYkle1Click(); });
    connect(Yenimzikekle1, &QAction::triggered, this, [this] { Yenimzikekle1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { Yenimzikekle1Click(); });
    connect(ListeyiKaydet1, &QAction::triggered, this, [this] { ListeyiKaydet1Click(); });

    connect(SP1, &QPushButton::clicked, this, [this] { SP1Click(); });
    connect(Sp2, &QPushButton::clicked, this, [this] { Sp2Click(); });
    connect(Sp3, &QPushButton::clicked, this, [this] { Sp3Click(); });
    connect(Sp4, &QPushButton::clicked, this, [this] { Sp4Click(); });
    connect(Sp5, &QPushButton::clicked, this, [this] { Sp5Click(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
    connect(MLP1, &MediaPlayer::Notified, this, [this] { MLP1Notify(); });
    // Music held: the tries that wait for the next turn start nothing.
    connect(MuzikDurdur, &QCheckBox::toggled, this, [this](bool held) {
        if (held)
            StartPending = false;
    });
    connect(tb_muzik_sesi, &QSlider::valueChanged, this, [this] { tb_muzik_sesiChange(); });
    connect(rb_sirali, &RadioButton::Clicked, this, [this] { rb_siraliClick(); });
    connect(rb_karisik, &RadioButton::Clicked, this, [this] { rb_karisikClick(); });
    connect(ListBox1, &DropListBox::MouseDown, this, [this](Qt::MouseButton button, QPoint at) { ListBox1MouseDown(button, at); });
    connect(ListBox1, &DropListBox::MouseMove, this, [this](Qt::MouseButtons buttons, QPoint at) { ListBox1MouseMove(buttons, at); });
    connect(ListBox1, &DropListBox::MouseUp, this, [this] { ListBox1MouseUp(); });
    connect(ListBox1, &DropListBox::FilesDropped, this,
            [this](const QStringList& paths) { HandleDroppedMusicFiles(paths); });
    ListBox1->setMouseTracking(true);
    // eventFilter watches these two buttons for moves; tracking delivers the moves while no button
    // is held.
    for (Button* b : {SP1, Sp2}) {
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
    // A scan still running at exit ends before the program does.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { JoinScan(); });
    FormCreate();
}

// Runs once, from the end of the constructor. It fills the paths and rows together, gives each
// track a fresh state, picks the play order and readies the first track whose file exists, without
// starting it.
void Tfrm_muzik_list::FormCreate()
{
    // Drops reach the list alone (the list's own drop handling), never the whole program.
    ListBox1->setAcceptDrops(true);
    ListBox1->Clear();
    ListBox2->Clear();
    ForbiddenNameChars = ForbiddenNameCharacters();
    const QString own = ProgramFile(QStringLiteral("liste.jov"));
    QStringList paths;
    try {
        // The file test keeps a missing list from being treated as a failed read. ListEncoding is
        // changed only when the read succeeds, so after a refused file it keeps its earlier value.
        if (QFileInfo(own).isFile())
            paths = ReadMusicListFile(own, &ListEncoding);
    } catch (const FileError&) {
        // an unreadable copy leaves the list empty, as a missing one does
    }
    if (!paths.isEmpty()) {
        ListBox2->setItems(paths);
        // The rows are gathered first and set in one call, one for each path and in the same
        // order, which the shared index depends on.
        QStringList rows;
        for (int i = 0; i < paths.size(); ++i)
            rows << MusicRowText(i + 1, paths[i]);
        ListBox1->setItems(rows);
    }

    Random.seed(std::random_device{}());

    // The file's presence alone decides the play order; its content is not read.
    if (QFileInfo::exists(ProgramFile(QStringLiteral("sirali.cal"))))
        rb_sirali->setChecked(true);
    else
        rb_karisik->setChecked(true);

    // -1 stands for no current track, a value that no row index can equal.
    CurrentMusicIndex = -1;
    // Sized from ListBox2, the list of paths, so that every index valid there has a state. An
    // empty list gives an empty vector.
    TrackStates.assign(size_t(ListBox2->Count()), ParDur());
    // Stops at the first path whose file exists. When entries 0 and 1 are missing and 2 is there,
    // row 2 is selected and its path handed to the player; when none exists, nothing is selected.
    for (int i = 0; i < ListBox2->Count(); ++i) {
        if (MusicFileExists(ListBox2->Item(i))) {
            ListBox1->item(i)->setSelected(true);
            MLP1->Close();
            MLP1->FileName = ListBox2->Item(i);
            break;
        }
    }
}

// FormClose can throw when a save fails. The exception then leaves this method before accept() is
// reached.
void Tfrm_muzik_list::closeEvent(QCloseEvent* event)
{
    FormCloseQuery();
    FormClose();
    event->accept();
}

void Tfrm_muzik_list::FormCloseQuery()
{
    if (frm_ana)
        frm_ana->TB3->setDown(false);
}

void Tfrm_muzik_list::FormActivate()
{
    ListBox1->setAcceptDrops(true);
}

// FormActivate runs before the base class handles the event, and the event is passed on in either
// case, so normal activation still takes place.
bool Tfrm_muzik_list::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(event);
}

// Watches SP1, Sp2 and the position bar. It calls the matching handler and then returns the base
// class's answer, so the widgets still receive their own events.
bool Tfrm_muzik_list::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == SP1)
            SP1MouseMove();
        else if (watched == Sp2)
            Sp2MouseMove();
    }
    if (watched == lbl_ilerleme && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        // An exact comparison: a second mouse button or a held Ctrl or Shift turns the move into a
        // plain hover, not a drag.
        const bool leftAlone = move->buttons() == Qt::LeftButton && move->modifiers() == Qt::NoModifier;
        FormMouseMove(leftAlone, int(move->position().x()), int(move->position().y()));
    }
    // The bar holds the mouse from the press on, so the release of a drag comes here
    // wherever it happens: the seek is made then, not at a later hover over the bar.
    if (watched == lbl_ilerleme && event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        // button() names the button just released. SeekDragging keeps an ordinary release from
        // seeking, and passing false tells FormMouseMove that the left button is no longer down.
        if (release->button() == Qt::LeftButton && SeekDragging)
            FormMouseMove(false, int(release->position().x()), int(release->position().y()));
    }
    return QWidget::eventFilter(watched, event);
}

// Puts away what belongs to the open window first: the satir_tasi window, the open flag, the main
// window's button and its timer. Saving comes last because it can throw, and the steps before it
// are then already done.
void Tfrm_muzik_list::FormClose()
{
    if (satir_tasi)
        satir_tasi->close();
    MusicListWindowOpen = false;
    if (frm_ana)
        frm_ana->TB3->setDown(false);
    // frm_ana is tested first, as Timer1 and MListTimer are reached through it. The timer is left
    // alone unless the other three conditions hold as well.
    if (frm_ana && frm_ana->Timer1->Enabled() && ShowBreakNumber() == 0 && StripLessonNo != 0)
        frm_ana->MListTimer->setEnabled(false);
    // The list's own copy is kept whatever the settings save meets.
    try {
        SaveSettings();
    } catch (...) {
        // The bare throw passes the first exception on after the list is written. Should this
        // write throw too, its exception goes out instead.
        SaveOwnMusicList();
        throw;
    }
    SaveOwnMusicList();
}

// Writes the paths, not the row texts, in the encoding that the loads left in ListEncoding. A
// failed write throws FileError to the caller.
void Tfrm_muzik_list::SaveOwnMusicList()
{
    WriteMusicListFile(ProgramFile(QStringLiteral("Liste.Jov")), ListBox2->Items(), ListEncoding);
}

int Tfrm_muzik_list::RandomBelow(int bound)
{
    // Both ends of the distribution are inclusive, hence bound - 1: a bound of 5 gives 0 to 4.
    // bound must be at least 1, since the range would otherwise end before it starts.
    return std::uniform_int_distribution<int>(0, bound - 1)(Random);
}

// ---- The list ------------------------------------------------------------------------------

void Tfrm_muzik_list::ReplaceMusicList(const QStringList& paths)
{
    // All three are emptied together; a leftover in one would shift its indexes against the other
    // two.
    ListBox1->Clear();
    ListBox2->Clear();
    TrackStates.clear();
    // A settings file that loaded carries no more than its reader takes: all of it stays.
    int k = 0;
    for (const QString& path : paths)
        AppendEntry(path, PlainRowText(++k, MusicFileName(path)), false);
}

// Adds one track to the three lists, or to none of them: both refusals come before the first
// change. Returns false when the path is refused. The caller supplies the row text, because its
// form differs between the commands, and passes bounded as false to go past the limit.
bool Tfrm_muzik_list::AppendEntry(const QString& path, const QString& row, bool bounded)
{
    if (!IsStorableLineText(path)) {
        // One box for a whole drop, scan or load, shown once the command has ended.
        if (!UnstorableWarningDue) {
            UnstorableWarningDue = true;
            // The zero timer fires once control is back in the event loop, so a loop that adds
            // many paths finishes first. path is captured by copy because the caller's string may
            // be gone by then. Having this as the context drops the call if the window is
            // destroyed.
            QTimer::singleShot(0, this, [this, path] {
                // Cleared before the box opens, so a refusal that happens while it is shown can
                // announce itself with a box of its own.
                UnstorableWarningDue = false;
                Dialogs::MessageBox(UnstorableNameText(path), UnstorableNameCaption(), Dialogs::Ok, Dialogs::Warning);
            });
        }
        return false;
    }
    // With 9999 entries one more is taken; with 10000 it is refused.
    if (bounded && ListBox2->Count() >= MaxMusicEntries) {
        // One warning for a whole drop, scan or load: the rest of it is refused silently.
        if (!ListFullWarned) {
            ListFullWarned = true;
            // The flag falls back when the event loop runs again, so the next command that meets a
            // full list warns anew.
            QTimer::singleShot(0, this, [this] { ListFullWarned = false; });
            Beep::MessageBeep(0);
            Dialogs::MessageBoxNoWait(MusicListFullText(), QStringLiteral("Uyarı"), Dialogs::Warning);
        }
        return false;
    }
    // The one place where a single entry joins the three lists; a further list indexed by track
    // would have to grow here too.
    ListBox2->Add(path);
    ListBox1->Add(row);
    TrackStates.push_back(ParDur());
    return true;
}

// Removes the same index from the three lists and ignores an index outside the paths. The
// remaining rows keep their old numbers, so the caller has to call RebuildMusicDisplayList after
// its last removal.
void Tfrm_muzik_list::RemoveMusicEntry(int i)
{
    if (i < 0 || i >= ListBox2->Count())
        return;
    ListBox2->Delete(i);
    if (i < ListBox1->Count())
        ListBox1->Delete(i);
    if (i < int(TrackStates.size()))
        TrackStates.erase(TrackStates.begin() + i);
}

void Tfrm_muzik_list::AddMusicFile(const QString& path)
{
    const QString trimmed = path.trimmed();
    // The new row's number is the present count plus one: with four rows the added track is number
    // 5.
    AppendEntry(trimmed, MusicRowTextTurkish(ListBox1->Count() + 1, trimmed));
}

// Adds a list file's paths after those already present. The read comes first, so a refused file
// throws FileError before anything is added.
void Tfrm_muzik_list::AppendMusicListFile(const QString& fileName)
{
    TextEncoding encoding = TextEncoding::Ansi;
    const QStringList lines = ReadMusicListFile(fileName, &encoding);
    if (lines.isEmpty()) {
        ListBox1->unsetCursor();
        return;
    }
    // An Ansi file does not change the encoding, so loading one after a Unicode list keeps the
    // Unicode encoding for later saves.
    if (encoding != TextEncoding::Ansi)
        ListEncoding = encoding;
    for (const QString& line : lines)
        AppendEntry(line, MusicRowTextTurkish(ListBox1->Count() + 1, line));
}

// Makes every row again from the paths, numbered from 1, which closes the gaps a deletion leaves:
// after the second of three tracks goes, the row that began "3. " begins "2. ".
void Tfrm_muzik_list::RebuildMusicDisplayList()
{
    QStringList rows;
    for (int i = 0; i < ListBox2->Count(); ++i)
        rows << MusicRowText(i + 1, ListBox2->Item(i));
    ListBox1->setItems(rows);
}

// ---- The list commands ---------------------------------------------------------------------

void Tfrm_muzik_list::TmnSil1Click()
{
    // Any answer other than yes ends the command, so closing the box deletes nothing.
    if (Dialogs::MessageBox(QString::fromUtf8(ClearAllQuestion), QStringLiteral(" Dikkat..."), Dialogs::YesNo,
                            Dialogs::Warning)
        != Dialogs::AnswerYes)
        return;
    ListBox1->Clear();
    ListBox2->Clear();
    TrackStates.clear();
}

// Removes the selected rows one at a time and then renumbers the rest. The selection lives in
// ListBox1 alone; RemoveMusicEntry takes the matching path and state along.
void Tfrm_muzik_list::Seiliparalarisil1Click()
{
    if (Dialogs::MessageBox(QString::fromUtf8(DeleteSelectedQuestion), QStringLiteral(" Dikkat..."), Dialogs::YesNo,
                            Dialogs::Warning)
        != Dialogs::AnswerYes)
        return;
    // Counted before the loop, because each removal makes the selection smaller.
    const int k = ListBox1->selectedItems().size();
    for (int n = 0; n < k; ++n) {
        // The search starts from the top after each removal, since later rows move up by one. With
        // rows 1 and 3 selected, the first pass removes 1, the old row 3 becomes 2, and the second
        // pass finds it there.
        for (int i = 0; i < ListBox1->Count(); ++i) {
            if (ListBox1->item(i)->isSelected()) {
                RemoveMusicEntry(i);
                break;
            }
        }
    }
    RebuildMusicDisplayList();
}

// Renames the current track's file on disk and then its entry. The name is checked before the disk
// is touched, and the lists change only after the rename has succeeded, so a refused or failed one
// leaves the list as it was.
void Tfrm_muzik_list::Adndeitir1Click()
{
    const int i = ListBox1->currentRow();
    // currentRow is -1 when no row is current.
    if (i < 0 || i >= ListBox2->Count())
        return;
    const QString old = ListBox2->Item(i).trimmed();
    const RenameParts parts = SplitForRename(old);
    QString name = parts.base;
    if (!Dialogs::InputQuery(QStringLiteral("İsim Değiştir..."), QStringLiteral("Yeni adı giriniz...."), name))
        return;
    if (HasForbiddenCharacter(name, ForbiddenNameChars)) {
        Beep::MessageBeep(0);
        Dialogs::MessageBox(ForbiddenNameText(), QStringLiteral("Uyarı"), Dialogs::Ok, Dialogs::Warning);
        return;
    }
    if (!IsStorableLineText(name)) {
        Beep::MessageBeep(0);
        Dialogs::MessageBox(UnstorableNameText(name), UnstorableNameCaption(), Dialogs::Ok, Dialogs::Warning);
        return;
    }
    // Tested after the input box has closed, because playback may have started or moved on to this
    // track while it was open.
    if (i == CurrentMusicIndex && MusicPlaying) {
        Beep::MessageBeep(0);
        Dialogs::MessageBox(QString::fromUtf8(PlayingRenameText), QStringLiteral("Uyarı"), Dialogs::Ok,
                            Dialogs::Warning);
        return;
    }
    // The ending comes from the old name, so the user edits the rest only: "/m/", "yeni" and
    // ".mp3" give "/m/yeni.mp3". If the result equals the old path, that file exists and the
    // command ends below with nothing done.
    const QString renamed = parts.folder.trimmed() + name + parts.ending;
    // A rename never replaces another file (QFile::rename refuses an existing target too).
    if (QFileInfo::exists(renamed) || !QFile::rename(old, renamed))
        return;
    ListBox1->setItemText(i, PlainRowText(i + 1, name));
    ListBox2->setItemText(i, renamed);
    // Writes every path of the list, not just the changed one. LastLoadedFile is empty when the
    // last load began with a sound file, and then no list file is written.
    if (!LastLoadedFile.trimmed().isEmpty())
        WriteMusicListFile(LastLoadedFile, ListBox2->Items(), ListEncoding);
}

// Adds the chosen files to the present list without clearing it: a "jov" file contributes the
// paths inside it, any other file its own path. Cancelling leaves the list and LastLoadedFile
// unchanged.
void Tfrm_muzik_list::ListeYkle1Click()
{
    OpenDialog1->Filter = QStringLiteral("Müzik Listesi (*.jov)|*.jov;*.mp3;*.mid;*.wav;*.rmi;*.avi;*.mld");
    const QString folder = ProgramFile(QStringLiteral("MuzikList"));
    // Creates the folder if needed, so that the dialog has a place to open in; an existing folder
    // is no error for mkpath.
    QDir().mkpath(folder);
    OpenDialog1->InitialDir = folder;
    OpenDialog1->DefaultExt = QStringLiteral("Jov");
    OpenDialog1->Title = QStringLiteral("Müzik Listesi Yükle");
    if (!OpenDialog1->Execute())
        return;
    // The rename saves the list back into it: a list file, never a sound file chosen first
    // (and never one whose read is refused: the file writer keeps that one as it is).
    LastLoadedFile = TurkishCase(GetShortExtension(OpenDialog1->FileName).trimmed(), QStringLiteral("K")) == QLatin1String("jov")
        ? OpenDialog1->FileName
        : QString();
    for (const QString& file : OpenDialog1->Files) {
        // The extension is lower-cased before the comparison, so "JOV" and "Jov" count as list
        // files too.
        if (TurkishCase(GetShortExtension(file).trimmed(), QStringLiteral("K")) == QLatin1String("jov"))
            AppendMusicListFile(file);
        else
            AppendEntry(file, QString());
    }
    // The sound files above were added with an empty row text, so this pass is needed to give them
    // one. It also puts the older rows into the same short form.
    QStringList rows;
    for (int i = 0; i < ListBox2->Count(); ++i)
        rows << NamedRowText(i + 1, ListBox2->Item(i));
    ListBox1->setItems(rows);
    // A load starts a new pass: tracks played before it count as unplayed again.
    ClearPlayed(TrackStates);
}

// Adds sound files to the end of the list by their paths. It shares OpenDialog1 with the list
// load, which is why it sets the filter, folder, title and extension again before each use.
void Tfrm_muzik_list::Yenimzikekle1Click()
{
    OpenDialog1->Filter =
        QStringLiteral("Yaygın Müzik Dosyaları|*.mp3;*.mp4;*.mid;*.MLD;*.wma;*.wav|Tüm Dosyalar|*.*");
    OpenDialog1->InitialDir = ProgramFile(QStringLiteral("muzik"));
    OpenDialog1->Title = QStringLiteral("Muzik dosyası ekle");
    OpenDialog1->DefaultExt = QStringLiteral("mp3");
    if (!OpenDialog1->Execute())
        return;
    const int before = ListBox1->Count();
    for (int j = 0; j < OpenDialog1->Files.size(); ++j) {
        const QString& file = OpenDialog1->Files[j];
        AppendEntry(file, PlainRowText(before + 1 + j, MusicFileName(file)));
    }
}

// Saves the paths to a file the user names; played flags and row texts are not part of it.
// LastLoadedFile stays as it is, so a later rename still writes to the list that was loaded, not
// to this one.
void Tfrm_muzik_list::ListeyiKaydet1Click()
{
    const QString folder = ProgramFile(QStringLiteral("MuzikList"));
    // The filter is changed only when the folder has to be created; otherwise the dialog keeps the
    // one it has.
    if (!QFileInfo(folder).isDir()) {
        SaveDialog1->Filter = QStringLiteral("Müzik Listesi (*.jov)|*.Jov");
        QDir().mkpath(folder);
    }
    SaveDialog1->InitialDir = folder;
    SaveDialog1->Title = QStringLiteral("Müzik Listesi Kaydet");
    SaveDialog1->DefaultExt = QStringLiteral("Jov");
    // An accepted dialog with an empty name is treated like a cancelled one, so the writer is
    // given a name in every case.
    if (!SaveDialog1->Execute() || SaveDialog1->FileName.isEmpty())
        return;
    WriteMusicListFile(SaveDialog1->FileName, ListBox2->Items(), ListEncoding);
}
