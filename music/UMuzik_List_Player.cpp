// The music list window's player: starting an entry, the choosers of the next entry, pause,
// stop, the volume, the play order, the seek on the position bar and the lesson warnings.
#include "foundation/Procedureler.h"
#include "foundation/ProgramFolder.h"
#include "foundation/ProgramState.h"
#include "music/UMuzik_List.h"
#include "platform/Beep.h"
#include "platform/Errors.h"
#include "scheduler/AnaPencere.h"
#include "settings/UGenelAyarlar.h"
#include "sound/MelodyFile.h"
#include "sound/Mute.h"
#include "sound/UMelodiler.h"
#include "sound/port.h"
#include "timetable/LessonTiming.h"

#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>

namespace {
const char* const LessonCaption = " Uyarı-Norvela Okul Zili";
const char* const ConfirmText =
    "Şu anda ders saati içerisinde bulunmaktayız. Yinede bu melodiyi dinlemek istiyormusunuz?";
const char* const RefuseText =
    "Şu anda ders saati içerisinde bulunmaktayız. Bu yüzden listeden müzik dinlemenize müsade edemem. Kusura "
    "bakmayın.\rEğer derste değilseniz zil programını kapalı konuma getirip öyle müzik dinleyiniz. İyi çalışmalar "
    "dilerim. :-)) ";
const char* const SeekFailureText = "Bu işlemi yapmadan önce müzik listesinden bir dosya seçin.                    ";
} // namespace

// Both conditions must hold: a lesson number above zero and the main window's Timer1 running.
// Without the main window it is false, so the callers below may use frm_ana without a check once
// this has returned true.
bool Tfrm_muzik_list::LessonGuard() const
{
    return DersNoGöster() > 0 && frm_ana && frm_ana->Timer1->Enabled();
}

// The result is inverted against the question: true means do not play. Outside a lesson nothing is
// asked and it returns false, so callers can run it ahead of every start.
bool Tfrm_muzik_list::ConfirmListenDuringLesson()
{
    if (!LessonGuard())
        return false;
    const int answer = Dialogs::MessageBox(QString::fromUtf8(ConfirmText), QString::fromUtf8(LessonCaption),
                                           Dialogs::YesNo, Dialogs::Warning);
    // The main window's button is released and its caption reset after either answer, before the
    // answer is looked at.
    frm_ana->TB8->setDown(false);
    frm_ana->TB8->setText(QStringLiteral("Müzik Yayını Başlat  "));
    if (answer != Dialogs::AnswerYes)
        return true;
    if (frm_ayarlar)
        frm_ayarlar->chk_ses_sifirla->setChecked(false);
    if (frm_melodiler)
        SetMasterVolume(frm_melodiler->T100->Position(), QStringLiteral("muzik listesi ders saati onayi"));
    return false;
}

bool Tfrm_muzik_list::RefuseMusicDuringLesson()
{
    if (!LessonGuard())
        return false;
    Dialogs::MessageBox(QString::fromUtf8(RefuseText), QString::fromUtf8(LessonCaption), Dialogs::Ok,
                        Dialogs::Warning);
    frm_ana->TB8->setDown(false);
    frm_ana->TB8->setText(QStringLiteral("Müzik Yayını Başlat "));
    return true;
}

// Adds the row to the selection without clearing the others or moving the current row. An index
// outside the list gives no item and does nothing.
void Tfrm_muzik_list::SelectRow(int i)
{
    if (QListWidgetItem* item = ListBox1->item(i))
        item->setSelected(true);
}

void Tfrm_muzik_list::ClearPositionBar(int right)
{
    lbl_ilerleme->BrushColor = Qt::white;
    lbl_ilerleme->Rectangle(0, 0, right, 16);
}

// Three layers drawn in this order: white over the full 258, yellow from 0 to right, then a blue
// stripe between heights 6 and 10. Clearing first is what lets the bar shrink when right is
// smaller than last time.
void Tfrm_muzik_list::PaintPositionBar(int right)
{
    ClearPositionBar(258);
    lbl_ilerleme->BrushColor = Qt::yellow;
    lbl_ilerleme->Rectangle(0, 0, right, 16);
    lbl_ilerleme->BrushColor = Qt::blue;
    lbl_ilerleme->Rectangle(0, 6, right, 10);
}

// The entry started is the one in CurrentMusicIndex, so callers set that before calling.
void Tfrm_muzik_list::PlayMusicAt(int, qint64 startPos)
{
    InStartTurn([this, startPos] { StartEntry(startPos); });
}

// Brings CurrentMusicIndex into range, then opens and plays that entry. A failed open or seek is
// handled here and returns normally; an exception from another step, such as decoding or Play,
// reaches the caller, where PlayWithRetries moves on to the next entry.
void Tfrm_muzik_list::StartEntry(qint64 startPos)
{
    const int n = ListBox1->Count();
    if (n == 0)
        return;
    bool fromNone = false;
    // Callers may leave the index one past the end or at -1. With 5 entries, 5 becomes 0 here, and
    // -1 becomes 0 just below.
    if (CurrentMusicIndex > n - 1)
        CurrentMusicIndex = 0;
    if (CurrentMusicIndex < 0) {
        CurrentMusicIndex = 0;
        fromNone = true;
    }
    const QString path = ListBox2->Item(CurrentMusicIndex).trimmed();
    // A missing file is no failure: its row is not marked and nothing is thrown. The index only
    // moves on, possibly to n, which the next start wraps to 0.
    if (!MusicFileExists(path)) {
        ++CurrentMusicIndex;
        return;
    }
    if (MusicPlaying)
        MLP1->Close();
    QString file = path;
    if (IsScrambledMelodyPath(file))
        file = DecodeMelodyFile(file);
    MLP1->FileName = file;
    SetMasterVolume(tb_muzik_sesi->Position(), QStringLiteral("muzik listesi PlayMusicAt"));
    MLP1->Shareable = QFileInfo(file).suffix().compare(QLatin1String("mp3"), Qt::CaseInsensitive) == 0;
    // The seek stands inside the try as well, so a file that opens but refuses the start position
    // also counts as unplayable.
    try {
        MLP1->Open();
        if (startPos > 0)
            MLP1->setPosition(startPos);
    } catch (const std::exception&) {
        MarkStartFailure();
        return;
    }
    MLP1->Play();
    MusicPlaying = true;
    // A held position belongs to the track that was cut: a track started from its
    // beginning drops it.
    if (startPos <= 0 && ResumePosition > 0)
        ResumePosition = -1;
    ClearPositionBar(255);
    // The played mark set here is what AllPlayed and the shuffled draw go by. The bounds check
    // keeps a mark list shorter than the rows from being written past its end.
    if (CurrentMusicIndex >= 0 && CurrentMusicIndex < int(TrackStates.size())) {
        SelectRow(fromNone ? 0 : CurrentMusicIndex);
        TrackStates[size_t(CurrentMusicIndex)].Caldimi = true;
    }
}

// Needs CurrentMusicIndex still on the row that failed, because the row is marked before the index
// moves on. Nothing is started from here: RetryWanted asks the loop in InStartTurn to do it, so a
// long run of bad files does not nest calls.
void Tfrm_muzik_list::MarkStartFailure()
{
    const int n = ListBox1->Count();
    const QString row = ListBox1->Item(CurrentMusicIndex);
    // A row that failed before keeps its single mark when it fails again.
    if (!IsMarkedUnplayable(row))
        ListBox1->setItemText(CurrentMusicIndex, MarkUnplayable(row));
    MusicPlaying = false;
    ++CurrentMusicIndex;
    if (CurrentMusicIndex > n - 1)
        CurrentMusicIndex = 0;
    // Made current and selected at the end of the turn, once for all the rows of the turn.
    if (!FailedRowRuns.isEmpty() && FailedRowRuns.last().second + 1 == CurrentMusicIndex)
        FailedRowRuns.last().second = CurrentMusicIndex;
    else
        FailedRowRuns.append({CurrentMusicIndex, CurrentMusicIndex});
    // The runs hold the rows moved to, not the rows that failed: failures at 3, 4 and 5 in a list
    // of 10 give the one run 4..6. A wrap from 9 to 0 begins a new run.
    FailedCurrentRow = CurrentMusicIndex;
    // Each failure marks one more row, so the tries end when every row is marked.
    if (AnyRowUnmarked())
        RetryWanted = true;
}

// Searches in a circle from the last unmarked row found, so a run of failures does not reread the
// marked rows at the top each time. With 5 rows and the hint at 3 the order is 3, 4, 0, 1, 2. An
// outdated hint costs time but cannot change the answer; an empty list gives false.
bool Tfrm_muzik_list::AnyRowUnmarked()
{
    const int n = ListBox1->Count();
    if (UnmarkedHint < 0 || UnmarkedHint >= n)
        UnmarkedHint = 0;
    for (int k = 0; k < n; ++k) {
        const int i = (UnmarkedHint + k) % n;
        if (!IsMarkedUnplayable(ListBox1->Item(i))) {
            UnmarkedHint = i;
            return true;
        }
    }
    return false;
}

void Tfrm_muzik_list::ShowFailedRows()
{
    // -1 means no start failed in this turn, so selection and current row stay as they are.
    if (FailedCurrentRow < 0)
        return;
    QItemSelection rows;
    // The list may have become shorter since the rows were noted, so a run that reaches past its
    // end is left out.
    for (const auto& [first, last] : std::as_const(FailedRowRuns))
        if (last < ListBox1->Count())
            rows.select(ListBox1->model()->index(first, 0), ListBox1->model()->index(last, 0));
    ListBox1->selectionModel()->select(rows, QItemSelectionModel::Select);
    // The Select flag keeps the rows selected just above; the row becomes current in addition to
    // them.
    if (FailedCurrentRow < ListBox1->Count())
        ListBox1->selectionModel()->setCurrentIndex(ListBox1->model()->index(FailedCurrentRow, 0),
                                                    QItemSelectionModel::Select);
    FailedRowRuns.clear();
    FailedCurrentRow = -1;
}

// Only the outermost call owns the turn, with its clock and retry loop. PlayWithRetries and
// PlayMusicAt both come through here, so their inner calls just run the start and leave
// RetryWanted to the outer loop.
void Tfrm_muzik_list::InStartTurn(const std::function<void()>& start)
{
    if (StartDepth > 0) {
        start();
        return;
    }
    // A start of its own replaces tries still waiting from an earlier turn.
    StartPending = false;
    RetryWanted = false;
    StartTurnClock.start();
    // The destructor closes the turn on each way out, an exception included. Otherwise StartDepth
    // would stay above zero and later starts would never get a retry loop.
    struct Turn {
        Tfrm_muzik_list* w;
        explicit Turn(Tfrm_muzik_list* w) : w(w) { ++w->StartDepth; }
        ~Turn()
        {
            --w->StartDepth;
            w->RetryWanted = false;
            w->ShowFailedRows();
        }
    } turn(this);
    start();
    while (RetryWanted) {
        // Cleared before the next try, so the loop goes on only if that try fails as well.
        RetryWanted = false;
        // Once the time is used up the remaining tries move to the timer, from the start of the
        // track and with a fresh count of one attempt per entry.
        if (StartTurnOver()) {
            ScheduleStartTurn(0, -1);
            break;
        }
        RetryAfterFailure();
    }
}

bool Tfrm_muzik_list::StartTurnOver() const
{
    return StartTurnClock.isValid() && StartTurnClock.elapsed() >= StartTurnMs;
}

void Tfrm_muzik_list::ScheduleStartTurn(qint64 startPos, int attempts)
{
    StartPending = true;
    PendingStartPos = startPos;
    PendingAttempts = attempts;
    // The timer is made at the first need, switched off, and reused afterwards; ContinueStartTurn
    // switches it off at each tick, so it fires once per schedule.
    if (!StartTurnTimer) {
        StartTurnTimer = new Timer(this, 1, false);
        StartTurnTimer->OnTimer = [this] { ContinueStartTurn(); };
    }
    StartTurnTimer->setEnabled(true);
}

void Tfrm_muzik_list::ContinueStartTurn()
{
    StartTurnTimer->setEnabled(false);
    // A start made in the meantime clears StartPending but leaves the timer running, so a late
    // tick can find nothing to do.
    if (!StartPending)
        return;
    StartPending = false;
    // Whatever sounds or holds the music since (a lesson, a bell, a task melody, a track
    // started otherwise, an emptied list) ends the tries; the break tick starts music again
    // when allowed.
    if (ListBox1->Count() == 0 || LessonGuard() || MusicPlaying || MLP1->Playing()
        || (frm_melodiler && frm_melodiler->MP1->Playing())
        || (frm_ayarlar && frm_ayarlar->z_Player1->Playing()))
        return;
    // Copied first, because the turn below may schedule again and overwrite both members.
    const qint64 startPos = PendingStartPos;
    const int attempts = PendingAttempts;
    bool started = false;
    InStartTurn([&] { started = PlayWithRetries(startPos, attempts); });
    if (started)
        MuzikDurdur->setChecked(false);
}

void Tfrm_muzik_list::AdvanceIndex()
{
    ++CurrentMusicIndex;
    if (CurrentMusicIndex > ListBox1->Count() - 1)
        CurrentMusicIndex = 0;
}

// Counts only starts that throw; a file that fails to open returns normally and is carried on by
// InStartTurn's loop. With 4 entries, if two starts throw and the time is then up, the timer gets
// the 2 attempts left.
bool Tfrm_muzik_list::PlayWithRetries(qint64 startPos, int attempts)
{
    bool started = false;
    InStartTurn([&] {
        const int n = ListBox1->Count();
        for (int left = attempts < 0 ? std::max(1, n) : attempts; left > 0; --left) {
            try {
                PlayMusicAt(CurrentMusicIndex, startPos);
                started = true;
                return;
            } catch (const std::exception&) {
                AdvanceIndex();
            }
            if (left > 1 && StartTurnOver()) {
                ScheduleStartTurn(startPos, left - 1);
                return;
            }
        }
    });
    // Still false when the rest was handed to the timer. Callers then leave the hold box alone,
    // and ContinueStartTurn unticks it if a later attempt succeeds.
    return started;
}

// Goes by CurrentMusicIndex, not the list's current row, since failed rows become current only
// when the turn ends. The lesson question comes again for each retry, as a lesson may have begun
// since.
void Tfrm_muzik_list::RetryAfterFailure()
{
    if (ConfirmListenDuringLesson())
        return;
    if (PlayWithRetries(0))
        MuzikDurdur->setChecked(false);
}

void Tfrm_muzik_list::PlaySelectedMusic()
{
    if (ConfirmListenDuringLesson())
        return;
    CurrentMusicIndex = ListBox1->currentRow();
    if (PlayWithRetries(0))
        MuzikDurdur->setChecked(false);
}

void Tfrm_muzik_list::SP1Click()
{
    const bool refused = RefuseMusicDuringLesson();
    CurrentMusicIndex = ListBox1->currentRow();
    if (refused || LessonGuard())
        return;
    MuzikDurdur->setChecked(false);
    if (AllPlayed(TrackStates))
        ClearPlayed(TrackStates);
    // ResumePosition decides what play means: above zero the selected row continues from there,
    // negative it starts from its beginning, and zero picks another entry. In list order the index
    // may pass the last row here; StartEntry wraps it.
    if (ResumePosition == 0 && ListBox2->Count() > 0) {
        if (SequentialPlay)
            ++CurrentMusicIndex;
        else
            CurrentMusicIndex = DrawUntilUnplayed(TrackStates, ListBox2->Count(), [this](int b) { return RandomBelow(b); });
    }
    PlayWithRetries(ResumePosition);
}

void Tfrm_muzik_list::Sp5Click()
{
    if (RefuseMusicDuringLesson() || LessonGuard())
        return;
    MuzikDurdur->setChecked(false);
    if (AllPlayed(TrackStates))
        ClearPlayed(TrackStates);
    if (ListBox2->Count() == 0)
        return;
    if (SequentialPlay)
        AdvanceIndex();
    else
        CurrentMusicIndex = DrawUntilUnplayed(TrackStates, ListBox2->Count(), [this](int b) { return RandomBelow(b); });
    AmplifierPowerOn();
    PlayWithRetries(0);
}

void Tfrm_muzik_list::Sp4Click()
{
    if (RefuseMusicDuringLesson() || LessonGuard())
        return;
    MuzikDurdur->setChecked(false);
    // Steps back with a wrap: from row 0 to the last row. In an empty list the index becomes -1
    // and StartEntry returns at once.
    --CurrentMusicIndex;
    if (CurrentMusicIndex < 0)
        CurrentMusicIndex = ListBox1->Count() - 1;
    PlayMusicAt(CurrentMusicIndex, 0);
}

void Tfrm_muzik_list::ListBox1DblClick()
{
    if (RefuseMusicDuringLesson())
        return;
    ClearPlayed(TrackStates);
    const int clicked = ListBox1->currentRow();
    ListBox1->clearSelection();
    if (clicked >= 0) {
        SelectRow(clicked);
        // One row before the click, because the next button advances by one: a double click on row
        // 4 sets 3 and plays 4, and row 0 goes through -1.
        CurrentMusicIndex = clicked - 1;
    }
    // Sp5Click draws at random when SequentialPlay is off, which would miss the clicked row. List
    // order is therefore ticked around the click and the shuffled order restored after it.
    if (rb_karisik->isChecked()) {
        rb_sirali->setChecked(true);
        Sp5->click();
        rb_karisik->setChecked(true);
    } else {
        Sp5->click();
    }
}

void Tfrm_muzik_list::MLP1Notify()
{
    // Music goes on by itself only when the track has reached its end, outside lessons and with
    // the hold box unticked.
    if (CurrentLessonNo > 0 || MuzikDurdur->isChecked() || MLP1->Position() != MLP1->Length())
        return;
    if (ListBox2->Count() == 0)
        return;
    if (AllPlayed(TrackStates)) {
        ClearPlayed(TrackStates);
        // Each start adds its row to the selection, so a new round begins with none selected.
        ListBox1->clearSelection();
    }
    if (rb_sirali->isChecked())
        AdvanceIndex();
    else if (rb_karisik->isChecked())
        CurrentMusicIndex = DrawUntilUnplayed(TrackStates, ListBox2->Count(), [this](int b) { return RandomBelow(b); });
    else
        return;
    PlayMusicAt(CurrentMusicIndex, 0);
}

void Tfrm_muzik_list::Sp2Click()
{
    if (ListBox2->Count() == 0)
        return;
    // Ticked before the player is paused, so a notification arriving from the pause cannot start
    // the next track. If nothing was playing, the box is unticked again below.
    MuzikDurdur->setChecked(true);
    if (MLP1->Playing()) {
        // Read while the track still plays; SP1Click passes it on to continue from this point.
        ResumePosition = MLP1->Position();
        MLP1->Pause();
        if (frm_ana) {
            frm_ana->MListTimer->setEnabled(false);
            frm_ana->MuzikGecikmesi->setEnabled(false);
        }
    } else {
        MuzikDurdur->setChecked(false);
    }
}

void Tfrm_muzik_list::Sp3Click()
{
    // Stopped means back at the start: the next play begins the track anew.
    if (!MLP1->FileName.isEmpty())
        MLP1->Open();
    if (ListBox2->Count() > 0)
        MuzikDurdur->setChecked(true);
}

void Tfrm_muzik_list::tb_muzik_sesiChange()
{
    const int position = tb_muzik_sesi->Position();
    // Whole-number division cuts the percentage down: 32767 shows 49, and only 65535 shows 100.
    Label6->setText(QStringLiteral("%") + QString::number(position * 100 / 65535));
    SetMasterVolume(position, QStringLiteral("muzik listesi tb_muzik_sesi change"));
}

void Tfrm_muzik_list::rb_siraliClick() { SavePlayOrder(); }
void Tfrm_muzik_list::rb_karisikClick() { SavePlayOrder(); }

// The order is stored as the mere presence of an empty marker file: present for list order, absent
// for shuffled.
void Tfrm_muzik_list::SavePlayOrder()
{
    const QString marker = ProgramFile(QStringLiteral("sirali.cal"));
    if (rb_sirali->isChecked()) {
        try {
            ReplaceFile(marker, QByteArray());
        } catch (const FileError&) {
            // the play order still changes for this run
        }
        SequentialPlay = true;
    } else if (rb_karisik->isChecked()) {
        SequentialPlay = false;
        if (QFileInfo::exists(marker))
            QFile::remove(marker);
    }
}

// A drag has two phases: calls with the button held only move the knob and paint, and the first
// call without it does the one seek. Moves with no drag before them end at the SeekDragging check.
void Tfrm_muzik_list::FormMouseMove(bool leftHeld, int x, int y)
{
    if (ListBox2->Count() == 0)
        return;
    if (leftHeld) {
        if (ConfirmListenDuringLesson())
            return;
        SeekDragging = true;
        PaintPositionBar(BitBtn1->x() + 5);
        setWindowTitle(QStringLiteral("Aranıyor... X: ") + QString::number(x));
        BitBtn1->move(qBound(1, x, 250), BitBtn1->y());
        return;
    }
    if (!SeekDragging)
        return;
    SeekDragging = false;
    if (MLP1->Mode() == MediaMode::NotReady) {
        Beep::MessageBeep(0);
        setWindowTitle(MLP1->FileName);
        Dialogs::MessageBox(QString::fromUtf8(SeekFailureText), QStringLiteral("Uyarı..."), Dialogs::Ok,
                            Dialogs::Warning);
        BitBtn1->move(3, BitBtn1->y());
        return;
    }
    // The bar has 250 steps and the length is divided first: 180000 gives 720 a step, so x = 100
    // seeks to 72000. The remainder is dropped, so the bar's end can lie up to 249 units before
    // the track's end.
    const qint64 length = MLP1->Length();
    if (MusicPlaying)
        MLP1->Stop();
    // Released beside the bar, the seek goes to the bar's end, as the knob shows.
    MLP1->setPosition(length / 250 * qBound(0, x, 250));
    MLP1->Play();
    MusicPlaying = true;
    setWindowTitle(QStringLiteral("Değil X: ") + QString::number(x) + QStringLiteral(" Y: ") + QString::number(y));
}

// Only SP1 changes its picture; for another button it just returns true. Mode "A" means lit, any
// other text normal. If the picture is missing the icon stays, but PlayButtonLit still follows the
// mode.
bool Tfrm_muzik_list::SetPlayButtonGlyph(Button* button, const QString& mode)
{
    if (button != SP1)
        return true;
    const bool lit = mode == QLatin1String("A");
    const QPixmap picture = (lit ? Image1 : Image2)->pixmap();
    if (!picture.isNull())
        SP1->setIcon(QIcon(picture));
    PlayButtonLit = lit;
    return true;
}
