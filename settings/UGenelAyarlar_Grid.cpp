// The task grid's editing: the grid never edits a cell itself; four editors hidden over
// the grid open on the current cell, and a pop-up menu fills cells from fixed choices.
#include "foundation/Procedureler.h"
#include "foundation/ProgramFolder.h"
#include "platform/Beep.h"
#include "platform/ColumnMenu.h"
#include "platform/Dialogs.h"
#include "platform/ExceptionGuard.h"
#include "platform/MediaPlayer.h"
#include "settings/TaskGridEditing.h"
#include "settings/UGenelAyarlar.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QProxyStyle>
#include <QMouseEvent>

int ClickedCol = 0;

namespace {
enum Column { TimeCol = 1, DayCol = 2, JobCol = 3, MelodyCol = 4, DurationCol = 5, LevelCol = 6, NoteCol = 7 };
constexpr int TaskRows = 51;       // rows 1..51 are edited and stored
constexpr int ScheduledRows = 50;  // rows 1..50 are scheduled
constexpr int DurationMax = 100;
constexpr int LevelMax = 180;

const char* const Titles[] = {"Saati", "Günü", "İş", "Melodi Adı", "Süre(sn)", "Seviye(%)", "Açıklama"};
const int ColumnWidths[] = {30, 60, 110, -1, 300, 70, 70, 300};
const char* const Days[] = {"Her gün", "Hafta içi", "Hafta sonu", "Pazartesi", "Salı",
                            "Çarşamba", "Perşembe", "Cuma", "Cumartesi", "Pazar"};

QString ColumnHint(int col)
{
    switch (col) {
    case TimeCol:
        return QStringLiteral("   Melodinin çalacağı saati giriniz. Lütfen sadece saati ve dakikayı yazınız.      \r"
                              "   Örnek: 08:30 gibi.\r");
    case DayCol:
        return QStringLiteral("   Bu bölümü kullanarak melodinin çalacağı günü seçebilirsiniz.     \r"
                              "   Pazartesi, Salı, Çarşamba, Perşembe, Cuma, Cumartesi,Pazar gibi  \r"
                              "   veya  Hafta içi, Hafta Sonu, Her gün olarak seçebilirsiniz...    ");
    case MelodyCol:
        return QStringLiteral("Çalacak olan melodiyi seçmek için kullanılır\r"
                              "Fare ile çift tıklayarak melodi seçim penceresini açabilirsiniz.");
    case DurationCol:
        return QStringLiteral("   Melodinin çalma süresi, Hassas artırma/eksiltme için + ve - tuşlarını kullanın.");
    case LevelCol:
        return QStringLiteral("   Melodinin ses seviyesi, Hassas artırma/eksiltme için + ve - tuşlarını kullanın.");
    default:
        return QString();
    }
}

bool IsEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// True when w is the editor or one of its parts (the spin edit's line).
bool Within(const QWidget* w, const QWidget* editor)
{
    return w && (w == editor || editor->isAncestorOf(w));
}
} // namespace

// ---- Creation and layout ------------------------------------------------------------------

namespace {
// The pop-up menu's pictures at 24 x 24 pixels.
class MenuPictureStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_SmallIconSize)
            return 24;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};
} // namespace

void Tfrm_ayarlar::CreateTaskGridEditors()
{
    // Keys, pastes and composed text all reach saat1KeyPress, one character at a time.
    saat1 = new MaskedEdit(this);
    saat1->setText(QStringLiteral("00:00"));
    saat1->OnKeyDown = [this](int key) {
        if (key != Qt::Key_Escape)
            return false;
        saat1->SetText(QStringLiteral("00:00"));
        return true;
    };
    saat1->OnKeyPress = [this](QChar key) { return saat1KeyPress(key); };
    saat1->OnKeyUp = [this](int key, Qt::KeyboardModifiers) { saat1KeyUp(key); };
    QFont bold = saat1->font();
    bold.setBold(true);
    saat1->setFont(bold);
    QPalette red = saat1->palette();
    red.setColor(QPalette::Text, Qt::red);
    saat1->setPalette(red);

    gun_list = new ComboBox(this);
    gun_list->addItem(QString());
    for (const char* day : Days)
        gun_list->addItem(QString::fromUtf8(day));
    gun_list->setMaxVisibleItems(11);
    gun_list->setCurrentIndex(-1);

    seviye = new SpinEdit(this, 0, DurationMax, 5);
    seviye->setContextMenuPolicy(Qt::NoContextMenu);   // its paste goes through the keys' rules
    seviye->findChild<QLineEdit*>()->setContextMenuPolicy(Qt::NoContextMenu);
    seviye->findChild<QLineEdit*>()->setAcceptDrops(false);
    seviye->setAcceptDrops(false);
    ack = new Edit(this);
    // The settings file ends each of a row's cells with "§": it is left out as typed or pasted.
    ack->setForbiddenCharacters(QString(RowCellEnd));

    for (QWidget* editor : {static_cast<QWidget*>(saat1), static_cast<QWidget*>(gun_list),
                            static_cast<QWidget*>(seviye), static_cast<QWidget*>(ack)}) {
        editor->hide();
        editor->installEventFilter(this);
    }
    seviye->findChild<QLineEdit*>()->installEventFilter(this);

    // The grid edits nothing itself; its presses, releases and keys are ours.
    ZGorevler->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ZGorevler->setSelectionMode(QAbstractItemView::SingleSelection);
    ZGorevler->setShowGrid(true);
    ZGorevler->viewport()->installEventFilter(this);
    ZGorevler->installEventFilter(this);

    // An editor's exit runs when the focus moves from it to another control of this window
    // (not to a message box or another program), as the toolkit's exit event does.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!now || now->window() != this)
            return;
        Guarded([&] {
            if (Within(old, saat1) && !Within(now, saat1))
                saat1Exit();
            else if (Within(old, gun_list) && !Within(now, gun_list))
                gun_listExit();
            else if (Within(old, seviye) && !Within(now, seviye))
                seviyeExit();
            else if (Within(old, ack) && !Within(now, ack))
                ackExit();
            if (Within(now, saat1) && !Within(old, saat1))
                saat1Enter();
        });
    });

    // The grid's pop-up menu.
    PopupMenu2 = new QMenu(this);
    const auto item = [this](const char* caption) {
        auto* it = new MenuItem(QString::fromUtf8(caption), this);
        PopupMenu2->addAction(it);
        return it;
    };
    const auto subMenu = [this](MenuItem* parent) {
        auto* menu = new QMenu(this);
        parent->setMenu(menu);
        return menu;
    };
    gunu_sec = item("Günü seç");
    QMenu* days = subMenu(gunu_sec);
    for (const char* day : Days) {
        auto* it = new MenuItem(QString::fromUtf8(day), this);
        days->addAction(it);
        connect(it, &QAction::triggered, this, [this, it] { ZGorevler->setCell(DayCol, Melodise1->Tag, it->text()); });
    }
    Melodi_turu = item("Melodi türünü seç");
    Melodi_turu->setVisible(false);
    calmaSuresi = item("Çalma Süresi");
    QMenu* durations = subMenu(calmaSuresi);
    QList<QAction*> durationItems;
    for (int s = 10; s <= 95; s += 5) {
        auto* it = new MenuItem(QString::number(s) + QStringLiteral(" sn"), this);
        it->setObjectName(QStringLiteral("N%1sn1").arg(s));
        durationItems << it;
        connect(it, &QAction::triggered, this,
                [this, s] { ZGorevler->setCell(DurationCol, Melodise1->Tag, QString::number(s)); });
    }
    ColumnMenu::Arrange(durations, durationItems, {9});   // a new column from "55 sn"
    SesSeviyesi1 = item("Ses Seviyesi");
    QMenu* levels = subMenu(SesSeviyesi1);
    QList<QAction*> levelItems;
    for (int v = 5; v <= 100; v += 5) {
        auto* it = new MenuItem(QStringLiteral("% ") + QString::number(v).rightJustified(2, QLatin1Char(' ')), this);
        it->setObjectName(QStringLiteral("N") + QString::number(v) + (v == 5 || v == 100 ? QStringLiteral("1") : QStringLiteral("2")));
        levelItems << it;
        connect(it, &QAction::triggered, this,
                [this, v] { ZGorevler->setCell(LevelCol, Melodise1->Tag, QString::number(v)); });
    }
    ColumnMenu::Arrange(levels, levelItems, {10});   // a new column from "% 55"
    Melodise1 = item("Melodi seç");
    Melodise1->setEnabled(false);
    // The play command lives in this menu (and on its button).
    ZGorevler->removeAction(mld_cal);
    PopupMenu2->addAction(mld_cal);
    PopupMenu2->addSeparator();
    Seilisatrsil1 = item("Seçili satırı sil");
    mnsil1 = item("Tümünü sil");
    PopupMenu2->addSeparator();
    ptal2 = item("İptal et");   // choosing it only closes the menu

    // The menu's pictures, at the image list's 24 x 24.
    const std::pair<QAction*, QStyle::StandardPixmap> pictures[] = {
        {gunu_sec, QStyle::SP_FileDialogContentsView}, {Melodi_turu, QStyle::SP_FileIcon},
        {calmaSuresi, QStyle::SP_BrowserReload},       {SesSeviyesi1, QStyle::SP_MediaVolume},
        {Melodise1, QStyle::SP_DialogOpenButton},      {mld_cal, QStyle::SP_MediaPlay},
        {Seilisatrsil1, QStyle::SP_TrashIcon},         {mnsil1, QStyle::SP_DialogResetButton},
        {ptal2, QStyle::SP_DialogCancelButton},
    };
    for (const auto& [action, picture] : pictures)
        action->setIcon(style()->standardIcon(picture));
    auto* pictureSize = new MenuPictureStyle();
    pictureSize->setParent(PopupMenu2);
    PopupMenu2->setStyle(pictureSize);

    connect(Melodise1, &QAction::triggered, this, [this] { ChooseMelody(true); });
    connect(Seilisatrsil1, &QAction::triggered, this, [this] { Seilisatrsil1Click(); });
    connect(mnsil1, &QAction::triggered, this, [this] { mnsil1Click(); });
    ZGorevler->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ZGorevler, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu2Popup();
        PopupMenu2->popup(ZGorevler->viewport()->mapToGlobal(at));
    });
}

void Tfrm_ayarlar::SetUpTaskGrid()
{
    StringGrid* g = ZGorevler;
    // Row 0 and column 0 are the fixed cells: the grid's headers show them, so they stay in
    // view while the cells scroll; the cells keep their texts.
    for (int r = 1; r <= TaskRows; ++r)
        g->setCell(0, r, QString::number(r));
    QStringList rowNumbers;
    for (int r = 0; r < g->RowCount(); ++r)
        rowNumbers << g->Cell(0, r);
    g->setVerticalHeaderLabels(rowNumbers);
    g->verticalHeader()->show();
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->verticalHeader()->setSectionsClickable(false);
    g->verticalHeader()->setFixedWidth(ColumnWidths[0]);
    g->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    g->setRowHidden(0, true);
    g->setColumnHidden(0, true);
    g->horizontalHeader()->show();
    g->horizontalHeader()->setSectionsClickable(false);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    g->horizontalHeader()->setFixedHeight(22);
    g->horizontalHeader()->setHighlightSections(false);
    g->verticalHeader()->setHighlightSections(false);
    g->verticalHeader()->setMinimumSectionSize(1);
    for (int c = 1; c < g->ColCount(); ++c) {
        if (ColumnWidths[c] < 0)
            g->setColumnHidden(c, true);
        else
            g->setColumnWidth(c, ColumnWidths[c]);
    }
    for (int r = 0; r < g->RowCount(); ++r)
        g->setRowHeight(r, r == 16 || r == TaskRows ? 20 : 22);
}

void Tfrm_ayarlar::ShowTaskGridTitles()
{
    StringGrid* g = ZGorevler;
    QStringList titles{g->Cell(0, 0)};
    for (int c = 1; c < g->ColCount(); ++c) {
        g->setCell(c, 0, QString::fromUtf8(Titles[c - 1]));
        titles << g->Cell(c, 0);
    }
    g->setHorizontalHeaderLabels(titles);
    g->setRowHeight(16, 20);
    g->setColumnHidden(JobCol, true);
}

// ---- The grid's mouse and keys ------------------------------------------------------------

bool Tfrm_ayarlar::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // A paste into the number editor (Ctrl+V, Shift+Insert, the middle button's selection,
    // an input method) is typed, one character after another, under its keys' rules, as the
    // time editor's is by its masked edit.
    if (Within(qobject_cast<QWidget*>(watched), seviye)) {
        if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
            seviyePaste(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
            return true;
        }
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)
            && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
            if (type == QEvent::MouseButtonRelease && QGuiApplication::clipboard()->supportsSelection())
                seviyePaste(QGuiApplication::clipboard()->text(QClipboard::Selection));
            return true;
        }
        if (type == QEvent::InputMethod) {
            auto* input = static_cast<QInputMethodEvent*>(event);
            seviyePaste(input->commitString());
            input->accept();
            return true;
        }
    }
    if (watched == ZGorevler->viewport()) {
        if (type == QEvent::MouseButtonPress)
            ZGorevlerMouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
        else if (type == QEvent::MouseButtonRelease)
            ZGorevlerMouseUp();
        else if (type == QEvent::MouseButtonDblClick) {
            ZGorevlerDblClick();
        }
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool press = type == QEvent::KeyPress;
    if (watched == ZGorevler) {
        // Keys an editor left unused come up to the grid: they neither move its cell nor
        // close the editor.
        if (QApplication::focusWidget() != ZGorevler)
            return true;
        if (!press && !key->isAutoRepeat())
            ZGorevlerKeyUp(key->key());
        return false;
    }
    if (watched == gun_list) {
        if (!press && IsEnter(key->key())) {
            gun_listKeyUp(key->key());
            return true;
        }
        return false;
    }
    if (Within(static_cast<QWidget*>(watched), seviye)) {
        if (press) {
            switch (key->key()) {
            case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Tab: case Qt::Key_Backtab:
                return false;   // the arrows step by the increment
            default:
                if (!key->text().isEmpty())
                    seviyeKeyPress(key->text().at(0));
                return true;
            }
        }
        seviyeKeyUp(key->key());
        return true;
    }
    if (watched == ack) {
        if (!press) {
            ackKeyUp(key->key());
            return IsEnter(key->key());
        }
        return IsEnter(key->key());
    }
    return QWidget::eventFilter(watched, event);
}

void Tfrm_ayarlar::ZGorevlerMouseDown(const QPoint& at)
{
    StringGrid* g = ZGorevler;
    g->viewport()->update();
    const QModelIndex index = g->indexAt(at);
    ClickedCol = index.isValid() ? index.column() : -1;
    ClickedRow = index.isValid() ? index.row() : -1;
    if (ClickedCol >= 1 && ClickedRow >= 1)
        g->setCurrentCell(ClickedRow, ClickedCol);
    gunu_sec->setEnabled(ClickedCol == DayCol);
    Melodise1->setEnabled(ClickedCol == MelodyCol);
    // While a task melody plays the command stays as it is, so that it can stop it.
    if (ClickedCol >= 1 && ClickedRow >= 1 && !z_Player1->Playing()) {
        const bool melody = QFileInfo(g->Cell(ClickedCol, ClickedRow)).isFile();
        mld_cal->setEnabled(melody);
        btn_melodi_cal->setEnabled(melody);
    }
    Melodise1->Tag = ClickedRow;
    QString hint = ColumnHint(g->currentColumn());
    hint.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    g->setToolTip(hint);
}

void Tfrm_ayarlar::ZGorevlerMouseUp()
{
    HideCellEditors();
    OpenCellEditor();
}

void Tfrm_ayarlar::ZGorevlerKeyUp(int key)
{
    HideCellEditors();
    if (IsEnter(key))
        OpenCellEditor();
}

void Tfrm_ayarlar::ZGorevlerDblClick()
{
    if (ZGorevler->currentColumn() == MelodyCol)
        ChooseMelody(false);
}

void Tfrm_ayarlar::HideCellEditors()
{
    for (QWidget* editor : {static_cast<QWidget*>(saat1), static_cast<QWidget*>(gun_list),
                            static_cast<QWidget*>(seviye), static_cast<QWidget*>(ack)})
        editor->hide();
}

void Tfrm_ayarlar::PlaceEditor(QWidget* editor, int col, int row)
{
    const QRect cell = ZGorevler->visualRect(ZGorevler->model()->index(row, col));
    editor->setGeometry(cell.left() - 1, cell.top(), cell.width() + 1, cell.height() - 1);
    editor->show();
    editor->raise();
    editor->setFocus();
}

void Tfrm_ayarlar::OpenCellEditor()
{
    StringGrid* g = ZGorevler;
    const int c = g->currentColumn();
    const int r = g->currentRow();
    if (r < 1)
        return;
    const QString cell = g->Cell(c, r);
    const bool filled = !TrimText(cell).isEmpty();
    switch (c) {
    case TimeCol:
        if (filled)
            saat1->setText(cell);
        PlaceEditor(saat1, c, r);
        break;
    case DayCol:
        gun_list->setCurrentIndex(gun_list->findText(cell, Qt::MatchExactly));
        PlaceEditor(gun_list, c, r);
        break;
    case DurationCol:
    case LevelCol:
        seviye->MaxValue = c == DurationCol ? DurationMax : LevelMax;
        if (filled)
            seviye->setValue(StrToInt(cell));   // a cell that is no number raises; the editor stays hidden
        PlaceEditor(seviye, c, r);
        break;
    case NoteCol:
        if (!cell.isEmpty())
            ack->setText(cell);
        PlaceEditor(ack, c, r);
        ack->selectAll();
        break;
    default:
        break;   // the melody is chosen by double-click or the menu
    }
}

void Tfrm_ayarlar::StoreIntoCurrentCell(const QString& text)
{
    // A cell is one field of its row's line in the settings file.
    ZGorevler->setCell(ZGorevler->currentColumn(), ZGorevler->currentRow(), StorableCellText(text));
}

void Tfrm_ayarlar::seviyePaste(const QString& text)
{
    for (const QChar c : WithoutControlCharacters(text))
        seviyeKeyPress(c);
}

// ---- The time editor ----------------------------------------------------------------------

void Tfrm_ayarlar::saat1Enter()
{
    if (saat1->text().isEmpty())
        saat1->setText(QStringLiteral("00:00"));
    saat1->deselect();
    saat1->setCursorPosition(0);
}

bool Tfrm_ayarlar::saat1KeyPress(QChar key)
{
    const TaskGrid::TimeKeyResult r = TaskGrid::TimeEditorKey(saat1->text(), saat1->cursorPosition(), key);
    if (r.beep)
        Beep::MessageBeep();
    saat1->setText(r.text);
    saat1->setCursorPosition(r.caret);
    return !r.beep;
}

void Tfrm_ayarlar::saat1KeyUp(int key)
{
    if (!IsEnter(key) || saat1->text().isEmpty())
        return;
    StoreIntoCurrentCell(TaskGrid::StoredTime(saat1->text()));
    saat1->clear();
    saat1->hide();
    int r = ZGorevler->currentRow();
    if (r < ScheduledRows)
        ++r;
    ZGorevler->setCurrentCell(r, TimeCol);
    const QString cell = ZGorevler->Cell(TimeCol, r);
    if (!TrimText(cell).isEmpty())
        saat1->setText(cell);
    PlaceEditor(saat1, TimeCol, r);
    saat1Enter();
}

void Tfrm_ayarlar::saat1Exit()
{
    const QString t = TrimText(saat1->text());
    if (t.isEmpty())
        return;
    // A text from a file whose hours or minutes are no digits raises here; its cell stays.
    if (!TaskGrid::IsValidEditorTime(t))
        Dialogs::ShowMessage(QStringLiteral(" Bu geçerli bir saat değil. Lütfen geçerli bir tarih girizin.."));
    // Stored even when invalid: the window's close refuses it.
    const QString text = saat1->text();
    saat1->clear();
    if (!text.isEmpty())
        StoreIntoCurrentCell(TaskGrid::StoredTime(text));
    saat1->hide();
}

// ---- The day list, the number editor and the description -----------------------------------

void Tfrm_ayarlar::gun_listKeyUp(int key)
{
    if (!IsEnter(key))
        return;
    ZGorevler->setFocus();   // runs the list's exit, which stores the day
    Beep::MessageBeep();
    gun_list->setCurrentIndex(gun_list->findText(QStringLiteral("Her gün")));
    gun_list->hide();
}

void Tfrm_ayarlar::gun_listExit()
{
    StoreIntoCurrentCell(gun_list->Text());
}

void Tfrm_ayarlar::seviyeKeyPress(QChar key)
{
    if (key == QLatin1Char('+'))
        seviye->setValue(seviye->Value() + 1);
    else if (key == QLatin1Char('-'))
        seviye->setValue(seviye->Value() - 1);
}

void Tfrm_ayarlar::seviyeKeyUp(int key)
{
    if (!IsEnter(key))
        return;
    ZGorevler->setFocus();   // runs the exit, which stores the value
    seviye->hide();
}

void Tfrm_ayarlar::seviyeExit()
{
    if (seviye->Value() < 0)
        return;
    StoreIntoCurrentCell(seviye->Value() == 0 ? QString() : seviye->Text());
    seviye->setValue(0);
    seviye->hide();
}

void Tfrm_ayarlar::ackKeyUp(int key)
{
    if (!IsEnter(key))
        return;
    StoreIntoCurrentCell(ack->text());
    ZGorevler->setFocus();   // before the clear: the exit stores the text too
    ack->clear();
    ack->hide();
}

void Tfrm_ayarlar::ackExit()
{
    StoreIntoCurrentCell(ack->text());
}

// ---- The pop-up menu and the melody dialog --------------------------------------------------

void Tfrm_ayarlar::PopupMenu2Popup()
{
    gunu_sec->setVisible(ClickedCol == DayCol);
    calmaSuresi->setVisible(ClickedCol == DurationCol);
    SesSeviyesi1->setVisible(ClickedCol == LevelCol);
    Melodi_turu->setVisible(false);
}

void Tfrm_ayarlar::ChooseMelody(bool fromMenu)
{
    const QString filter = fromMenu
        ? QStringLiteral("*.mid;*.mp3;*.wma;*.mld;*.wav;*.rmi;*.mpg")
        : QStringLiteral("Yaygın Müzik Dosyaları|*.mp3;*.mp4;*.mid;*.MLD;*.wma;*.wav|Tüm Dosyalar|*.*");
    const QString path = Dialogs::OpenFileName(QStringLiteral("Melodi Seç"), ProgramFile(QStringLiteral("muzik")), filter);
    if (TrimText(path).isEmpty())
        return;
    if (!IsStorableCellText(path)) {
        Dialogs::MessageBox(UnstorableNameText(path), UnstorableNameCaption(), Dialogs::Ok, Dialogs::Warning);
        return;
    }
    ZGorevler->setCell(MelodyCol, Melodise1->Tag, path);
}

void Tfrm_ayarlar::Seilisatrsil1Click()
{
    if (ClickedRow < 1 || ClickedRow > TaskRows)
        return;   // never the titles
    for (int c = TimeCol; c <= NoteCol; ++c)
        ZGorevler->setCell(c, ClickedRow, QString());
}

void Tfrm_ayarlar::mnsil1Click()
{
    for (int r = 1; r <= ScheduledRows; ++r)
        for (int c = TimeCol; c <= NoteCol; ++c)
            ZGorevler->setCell(c, r, QString());
}
