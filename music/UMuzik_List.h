#pragma once
// The music list window: the break-music list (paths, display rows, played marks), its
// commands and files, the music player MLP1 with its buttons, volume and play order.
#include "foundation/TextFile.h"
#include "music/MusicList.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/DropListBox.h"
#include "platform/MediaPlayer.h"
#include "platform/PaintedLabel.h"
#include "platform/Timer.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QWidget>
#include <functional>
#include <random>
#include <thread>

class Tfrm_muzik_list : public QWidget {
    Q_OBJECT
public:
    Tfrm_muzik_list();

    Panel* Panel1;              // top bar
    Button* BitBtn2;            // "Müzük Ekle"
    Button* BitBtn3;            // "Tümünü Sil"
    Button* BitBtn4;            // "Seçilenleri Sil"
    Panel* Panel2;
    DropListBox* ListBox1;      // display rows; the drop target and the row drag
    ListBox* ListBox2;          // full paths (hidden)
    Button* SP1;                // play
    Button* Sp2;                // pause
    Button* Sp3;                // stop: reopens the track at its start and holds the music
    Button* Sp4;                // previous
    Button* Sp5;                // next
    RadioButton* rb_sirali;     // "Sıralı Çal"
    RadioButton* rb_karisik;    // "Karışık Çal"
    CheckBox* MuzikDurdur;      // hidden hold box: ticked = no automatic continuation
    PaintedLabel* lbl_ilerleme; // the position bar
    Button* BitBtn1;            // the bar's knob (disabled); its left shows the position
    Label* Label5;              // caption of the volume bar
    TrackBar* tb_muzik_sesi;    // music volume 0..65535
    Label* Label6;              // the music volume in percent
    MediaPlayer* MLP1;          // break music
    QLabel* Image1;             // hidden: the play button's lit picture
    QLabel* Image2;             // hidden: its normal picture
    QMenu* PopupMenu1;
    MenuItem* TmnSil1;          // clear all
    MenuItem* Seiliparalarisil1;// delete selected
    MenuItem* Adndeitir1;       // rename the selected file
    MenuItem* ListeYkle1;       // load a list
    MenuItem* Yenimzikekle1;    // add music files
    MenuItem* ListeyiKaydet1;   // save the list
    MenuItem* ptalEt1;          // "İptal Et": closes the menu
    Dialogs::FileDialog* OpenDialog1;
    Dialogs::FileDialog* SaveDialog1;

    // The nine characters a new file name may not hold (filled at creation).
    QString ForbiddenNameChars;
    // The encoding the list files are written in: that of the list file last read, when it
    // began with a byte-order mark, else Windows-1254.
    TextEncoding ListEncoding = TextEncoding::Ansi;
    // The generator of the shuffled order, seeded once at creation.
    std::mt19937 Random;
    int RandomBelow(int bound);
    bool PlayButtonLit = false;
    bool SeekDragging = false;
    // The row drag: a mouse button is down on the list; the row being dragged.
    bool RowDragging = false;
    quint16 RowDragIndex = 0;

    // Creation, activation, close.
    ~Tfrm_muzik_list() override;
    void FormCreate();
    void FormActivate();
    void FormCloseQuery();
    void FormClose();

    // The list (UMuzik_List.cpp). ListBox2 holds the paths, ListBox1 the rows, TrackStates
    // one played mark per entry, all kept in step by index.
    // Replaces the whole list (the settings reader): rows "k. " and the file name, every
    // entry unplayed.
    void ReplaceMusicList(const QStringList& paths);
    void RemoveMusicEntry(int i);
    // Every entry comes in here. A path that no line of a file can hold (a line break or
    // another control character in it) is left out, and one warning names it; while bounded,
    // so is every entry past MaxMusicEntries, with one warning a command.
    bool AppendEntry(const QString& path, const QString& row, bool bounded = true);
    void AddMusicFile(const QString& path);
    void AppendMusicListFile(const QString& fileName);
    // Every row anew in the full form of MusicRowText.
    void RebuildMusicDisplayList();
    // The program's own copy ProgramDir + "Liste.Jov".
    void SaveOwnMusicList();
    void TmnSil1Click();
    void Seiliparalarisil1Click();
    void Adndeitir1Click();
    void ListeYkle1Click();
    void Yenimzikekle1Click();
    void ListeyiKaydet1Click();

    // Dropped files and folders (UMuzik_List_Drops.cpp). The items of a drop are handled
    // in order; a folder is scanned off the window thread and its files join the list when
    // the scan ends, before the items dropped after it.
    void HandleDroppedMusicFiles(const QStringList& paths);
    void AddMusicFromFolderTree(const QString& folder, const QString& masks);
    void ImportPlaylist(const QString& fileName);
    bool FolderScanRunning() const { return ScanRunning; }

    // The row drag and the row mover's moves (UMuzik_List_Rows.cpp).
    void ListBox1MouseDown(Qt::MouseButton button, const QPoint& at);
    void ListBox1MouseMove(Qt::MouseButtons buttons, const QPoint& at);
    void ListBox1MouseUp();
    void SP1MouseMove();
    void Sp2MouseMove();
    // Entries i and i - 1 change places (path, row and state), both rows anew in the full
    // form; selectUpper: the row at i - 1 ends selected and the one at i unselected, else
    // the other way round.
    void SwapWithPrevious(int i, bool selectUpper);
    void MoveSelectedUp();
    void MoveSelectedDown();

    // The player (UMuzik_List_Player.cpp).
    void PlayMusicAt(int index, qint64 startPos);
    void PlaySelectedMusic();
    void SP1Click();
    void Sp2Click();
    void Sp3Click();
    void Sp4Click();
    void Sp5Click();
    void ListBox1DblClick();
    void MLP1Notify();
    void tb_muzik_sesiChange();
    void rb_siraliClick();
    void rb_karisikClick();
    void SavePlayOrder();
    // The seek on the bar: x in the bar's coordinates; leftHeld: the left button alone.
    void FormMouseMove(bool leftHeld, int x, int y);
    bool SetPlayButtonGlyph(Button* button, const QString& mode);
    // A lesson runs with the bell system on.
    bool LessonGuard() const;
    // During a lesson asks whether to listen; true when the answer was No (music refused).
    bool ConfirmListenDuringLesson();
    // During a lesson refuses music with a message; true when refused.
    bool RefuseMusicDuringLesson();
    // The bar emptied (white over its width).
    void ClearPositionBar(int right);
    // The bar white, then yellow up to right with a blue stripe in its middle.
    void PaintPositionBar(int right);
    // Tries of unplayable rows still waiting for the next turn of the event loop.
    bool StartTriesPending() const { return StartPending; }
    // How long one turn of starts may try unplayable rows before the rest waits for the
    // events that came meanwhile (the ticks among them).
    static constexpr qint64 StartTurnMs = 5;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Steps 1 to 9 of a start of the entry CurrentMusicIndex; a file that does not open
    // runs the failure path.
    void StartEntry(qint64 startPos);
    void MarkStartFailure();
    // Starts from CurrentMusicIndex, on an error the next entry, one attempt per entry
    // (attempts: those left, -1 for one per entry); true when a start raised nothing.
    bool PlayWithRetries(qint64 startPos, int attempts = -1);
    // The failure path's go at the next row: PlaySelectedMusic's steps from
    // CurrentMusicIndex, which is the list's current row by then.
    void RetryAfterFailure();
    // Runs a start as one turn: the failure path's tries go on in a loop for StartTurnMs,
    // then at the next turn of the event loop (nested starts join the running turn).
    void InStartTurn(const std::function<void()>& start);
    bool StartTurnOver() const;
    void ScheduleStartTurn(qint64 startPos, int attempts);
    void ContinueStartTurn();
    // The rows the failure path made current and selected in this turn, shown at its end.
    void ShowFailedRows();
    // Some row is not marked unplayable (looked for from the last such row found).
    bool AnyRowUnmarked();
    void AdvanceIndex();
    void SelectRow(int i);

    int StartDepth = 0;
    QElapsedTimer StartTurnClock;
    bool RetryWanted = false;           // a failure asks for the next row
    bool StartPending = false;          // the tries go on at the next turn
    qint64 PendingStartPos = 0;
    int PendingAttempts = -1;
    Timer* StartTurnTimer = nullptr;    // the next turn, after the events waiting (ticks run first)
    QList<QPair<int, int>> FailedRowRuns;   // rows first..last selected by the failure path
    int FailedCurrentRow = -1;
    int UnmarkedHint = 0;

    // Drops waiting for a folder scan to end, and the scan's thread.
    QStringList PendingDrops;
    bool ScanRunning = false;
    bool ListFullWarned = false;
    std::thread ScanThread;
    void HandlePendingDrops();
    void JoinScan();
    // A warning for a path left out by AppendEntry is on its way.
    bool UnstorableWarningDue = false;
};

extern Tfrm_muzik_list* frm_muzik_list;

// True: break music in list order; false: shuffled. Set by SavePlayOrder.
extern bool SequentialPlay;
