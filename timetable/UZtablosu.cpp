/*
 * Builds the weekly timetable window and runs its editing. One editor, saat1, is moved over the
 * grid's current cell: a mouse press or a released Enter or Tab checks its text, stores it in the
 * grid, closes the editor and opens it on the next cell. Losing the focus goes through the same
 * check, so the order of storing, clearing, moving the focus and changing the current cell matters
 * throughout. Edits stay in the grid until BitBtn4Click passes them on to today's rows and the
 * settings. The window closes only while TimetableCloseAllowed is set.
 */
#include "timetable/UZtablosu.h"
#include "foundation/ProgramState.h"
#include "foundation/RichEdit.h"
#include "foundation/SettingsFile.h"
#include "platform/Beep.h"
#include "platform/Dialogs.h"
#include "scheduler/AnaPencere.h"
#include "sound/UMelodiler.h"
#include "timetable/Timetable.h"
#include "timetable/TimetableEditing.h"
#include "timetable/ZTsihirbaz.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QScrollBar>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QShowEvent>
#include <QVBoxLayout>

Tfrm_ztablo* frm_ztablo = nullptr;

namespace {
const char* const LeadText = "     Öğrenci zili, derse giriş zilinden                    saniye önce çalsın. ";
// The lead spin sits in the gap of its label, after these words.
const char* const LeadTextBeforeSpin = "     Öğrenci zili, derse giriş zilinden ";
const char* const UsageText =
    "Yuarıdaki grid içine sadece derslerin giriş ve çıkış saatlerini yazınız. Eğer öğrenci zili çalmak "
    "isterseniz öğrenci zilinin derse giriş zilinden ne kadar önce çalacağını belirlemek için melodi "
    "ayarları bölümünü kullanabilirsiniz...";

QString Empty()
{
    return QString::fromLatin1(EmptyLessonTime);
}
} // namespace

// ---- The window ---------------------------------------------------------------------------

Tfrm_ztablo::Tfrm_ztablo() : QWidget(nullptr, Qt::Window)
{
    // Set first, because FormCreate at the end of this constructor calls InitTimetableHeaders,
    // which returns at once while this pointer is null.
    frm_ztablo = this;
    setWindowTitle(QStringLiteral("  Z a m a n   T a b l o s u"));
    setWindowState(Qt::WindowMaximized);
    resize(1000, 600);

    auto button = [this](const char* caption) {
        auto* b = new ToolButton(this);
        b->setCheckable(false);
        b->setText(QString::fromUtf8(caption));
        return b;
    };
    BitBtn3 = button("Sihirbazı Kullan");
    BitBtn1 = button("Dosyaya Kaydet");
    BitBtn2 = button("Dosyadan Yükle");
    BitBtn6 = button("Yardım");
    BitBtn4 = button("&Kaydet ve Kapat    ");
    // Its click (or Alt+K) leaves the focus in the editor: the button checks the editor's
    // text itself, once.
    BitBtn4->setFocusPolicy(Qt::NoFocus);

    auto* leadBox = new QWidget(this);
    Label2 = new Label(QString::fromUtf8(LeadText), leadBox);
    txt_ogr_zili_cal_suresi = new SpinEdit(leadBox, 60, 300, 10);
    // Set before the Changed signal is connected further down, so this first value does not run
    // the lead check.
    txt_ogr_zili_cal_suresi->setText(QStringLiteral("120"));
    txt_ogr_zili_cal_suresi->setArrowsOnly(true);
    // The spin's place is measured from the words before the gap, so LeadTextBeforeSpin must stay
    // the beginning of LeadText, and the gap must stay wide enough for the spin's 64 pixels.
    const int spinLeft = Label2->fontMetrics().horizontalAdvance(QString::fromUtf8(LeadTextBeforeSpin));
    const int labelWidth = Label2->fontMetrics().horizontalAdvance(QString::fromUtf8(LeadText)) + 8;
    Label2->setGeometry(0, 4, labelWidth, 22);
    txt_ogr_zili_cal_suresi->setGeometry(spinLeft, 2, 64, 26);
    leadBox->setMinimumSize(labelWidth, 30);

    // Column 0 and row 0 hold the headers, which leaves 41 lessons by 7 days.
    ZamanTablosu = new StringGrid(42, 8, this);
    // The grid's own cell editing is off; a cell is edited through saat1, where the time rules
    // apply.
    ZamanTablosu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ZamanTablosu->setSelectionMode(QAbstractItemView::NoSelection);
    // Without tracking, moves would arrive only while a button is held and the usage text would
    // not appear on hovering.
    ZamanTablosu->viewport()->setMouseTracking(true);
    // A click moves the focus in ZamanTablosuMouseDown, after the editor has been left.
    ZamanTablosu->setFocusPolicy(Qt::TabFocus);
    // An item view receives its mouse events on the viewport, so the filter has to sit there and
    // not on the grid.
    ZamanTablosu->viewport()->installEventFilter(this);
    // As a child of the viewport the editor shares its coordinates with visualItemRect, columnAt
    // and rowAt, which place it and find its cell again.
    saat1 = new MaskedEdit(ZamanTablosu->viewport());
    saat1->setContextMenuPolicy(Qt::CustomContextMenu);
    saat1->KeepsTab = true;   // its release moves to the next cell
    saat1->OnKeyDown = [this](int key) { return saat1KeyDown(key); };
    saat1->OnKeyPress = [this](QChar key) { return saat1KeyPress(key); };
    saat1->OnKeyUp = [this](int key, Qt::KeyboardModifiers m) { saat1KeyUp(key, m & Qt::ControlModifier); };
    saat1->OnEnter = [this] { saat1Enter(); };
    saat1->OnExit = [this] { saat1Exit(); };
    saat1->SetText(Empty());
    saat1->hide();

    RichEdit1 = new RichEdit(this);
    RichEdit1->hide();
    Panel2 = new Panel(this);
    Panel2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Panel2->setMinimumHeight(44);
    Label4 = new Label(QString::fromUtf8(UsageText), Panel2);
    Label4->setWordWrap(true);
    Label4->setStyleSheet(QStringLiteral("color: blue"));
    Label4->hide();
    auto* hintLayout = new QHBoxLayout(Panel2);
    hintLayout->setContentsMargins(6, 2, 6, 2);
    hintLayout->addWidget(Label4);
    Zlist = new ListBox(this);
    Zlist->hide();
    Panel1 = new Panel(this);
    Panel1->setMinimumWidth(260);

    auto* top = new QHBoxLayout();
    for (QWidget* w : {static_cast<QWidget*>(BitBtn3), static_cast<QWidget*>(BitBtn1),
                       static_cast<QWidget*>(BitBtn2), static_cast<QWidget*>(BitBtn6)})
        top->addWidget(w);
    top->addStretch(1);
    top->addWidget(BitBtn4);
    auto* leadRow = new QHBoxLayout();
    leadRow->addWidget(leadBox);
    leadRow->addStretch(1);
    auto* middle = new QHBoxLayout();
    middle->addWidget(ZamanTablosu, 3);
    middle->addWidget(RichEdit1, 1);
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(Panel2, 1);
    bottom->addWidget(Panel1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(leadRow);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);

    // The editor's menu.
    PopupMenu2 = new QMenu(this);
    auto item = [](QMenu* menu, const char* caption) {
        auto* a = new MenuItem(QString::fromUtf8(caption), menu);
        menu->addAction(a);
        return a;
    };
    SatirKopyala1 = item(PopupMenu2, "Satır Kopyala");
    SatirYapistir1 = item(PopupMenu2, "Satır Yapıştır");
    // Enabled by the first row copy. The clear menu's own paste entry is not disabled, so the
    // handler checks for a copied row as well.
    SatirYapistir1->setEnabled(false);
    PopupMenu2->addSeparator();
    HucreyiKopyala1 = item(PopupMenu2, "Hücreyi Kopyala");
    HucreyiYapistir1 = item(PopupMenu2, "Hücreyi Yapıştır");
    HucreyiYapistir1->setEnabled(false);
    HucreTemizle1 = item(PopupMenu2, "Hücre Temizle ");
    PopupMenu2->addSeparator();
    TumunuSil1 = item(PopupMenu2, "Tümünü Sil");
    MevcutSatiriSil1 = item(PopupMenu2, "Mevcut Satırı Sil                ");
    HaftaIciniSil1 = item(PopupMenu2, "Hafta İçini Sil");
    HaftaSonunuSil1 = item(PopupMenu2, "Hafta Sonunu Sil");

    // The clear menu.
    PopupMenu1 = new QMenu(this);
    ZTablosunuTemizle1 = item(PopupMenu1, "ZTablosunu Temizle");
    PopupMenu1->addSeparator();
    Haftaici1 = item(PopupMenu1, "Hafta içi");
    HaftaSonu1 = item(PopupMenu1, "Hafta Sonu");
    PopupMenu1->addSeparator();
    Pazartesi1 = item(PopupMenu1, "Pazartesi");
    Sali1 = item(PopupMenu1, "Salı");
    Carsamba1 = item(PopupMenu1, "Çarşamba");
    Persembe1 = item(PopupMenu1, "Perşembe");
    Cuma1 = item(PopupMenu1, "Cuma");
    Cumartesi1 = item(PopupMenu1, "Cumartesi");
    Pazar1 = item(PopupMenu1, "Pazar");
    PopupMenu1->addSeparator();
    SatiriKopyala2 = item(PopupMenu1, "Satırı Kopyala.");
    SatiriYapistir2 = item(PopupMenu1, "Satırı Yapıştır.");
    PopupMenu1->addSeparator();
    Iptal1 = item(PopupMenu1, "İptal                        ");

    connect(saat1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu2->popup(saat1->mapToGlobal(p)); });
    BitBtn2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(BitBtn2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(BitBtn2->mapToGlobal(p)); });

    const std::pair<MenuItem*, void (Tfrm_ztablo::*)()> handlers[] = {
        {SatirKopyala1, &Tfrm_ztablo::SatirKopyala1Click},     {SatirYapistir1, &Tfrm_ztablo::SatirYapistir1Click},
        {HucreyiKopyala1, &Tfrm_ztablo::HucreyiKopyala1Click}, {HucreyiYapistir1, &Tfrm_ztablo::HucreyiYapistir1Click},
        {HucreTemizle1, &Tfrm_ztablo::HucreTemizle1Click},
        // The clear menu's row copy and paste act on the current row, like the editor's.
        {SatiriKopyala2, &Tfrm_ztablo::SatirKopyala1Click},    {SatiriYapistir2, &Tfrm_ztablo::SatirYapistir1Click},
    };
    // The handler is copied into a capture of its own name, since a structured binding cannot be
    // captured directly before C++20.
    for (const auto& [menuItem, handler] : handlers)
        connect(menuItem, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
    // The numbers are the scopes of ClearScopeRows; entries of both menus share them.
    const std::pair<MenuItem*, int> clears[] = {
        {TumunuSil1, 0},  {HaftaIciniSil1, 8}, {HaftaSonunuSil1, 9}, {ZTablosunuTemizle1, 0}, {Haftaici1, 8},
        {HaftaSonu1, 9},  {Pazartesi1, 1},     {Sali1, 2},           {Carsamba1, 3},          {Persembe1, 4},
        {Cuma1, 5},       {Cumartesi1, 6},     {Pazar1, 7},
    };
    for (const auto& [menuItem, scope] : clears)
        connect(menuItem, &QAction::triggered, this, [this, scope = scope] { ClearTimetableDays(scope); });
    connect(MevcutSatiriSil1, &QAction::triggered, this, [this] {
        const int row = ZamanTablosu->currentRow();
        // Row 0 is the header and -1 means no current cell; a number outside 1 to 7 must not go
        // on, as 0, 8 and 9 are scopes of several days.
        if (row >= 1 && row <= 7)
            ClearTimetableDays(row);
    });

    // The editor stays over its cell while the grid scrolls and its rows and columns are
    // resized.
    const auto follow = [this] {
        if (saat1->isVisible())
            PlaceEditorOverCurrentCell();
    };
    connect(ZamanTablosu->horizontalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(ZamanTablosu->verticalScrollBar(), &QScrollBar::valueChanged, this, follow);
    connect(ZamanTablosu->horizontalHeader(), &QHeaderView::sectionResized, this, follow);
    connect(ZamanTablosu->verticalHeader(), &QHeaderView::sectionResized, this, follow);

    connect(txt_ogr_zili_cal_suresi, &SpinEdit::Changed, this, [this] { txt_ogr_zili_cal_suresiChange(); });
    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QToolButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn4, &QToolButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BitBtn6, &QToolButton::clicked, this, [this] { BitBtn6Click(); });

    // The text is kept as a property on the button, where eventFilter reads it, so a further
    // button needs an entry here and no new handler.
    const std::pair<ToolButton*, const char*> hints[] = {
        {BitBtn3, "  Zaman tablosunu en kısa şelikde doldurmak için kullanılan bir sihirbazdır..."},
        {BitBtn1, "  Mevcut Zaman tablosunun yedeğini kaydetmek için kullanılır..."},
        {BitBtn2, "  Yedek Zaman tablolarından birini yüklemek için kullanılır..."},
        {BitBtn4, "  Zaman tablosundaki ayarları kaydedip çıkmak için kullanılır..."},
        {BitBtn6, "  Zaman tablosunun kullanımı ile ilgili yardımı görüntüler..."},
    };
    for (const auto& [b, text] : hints) {
        b->setProperty("hintText", QString::fromUtf8(text));
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
    // Runs last, as it fills the grid and the help view created above.
    FormCreate();
}

void Tfrm_ztablo::FormCreate()
{
    // Row 0 is the header, so 0 stands for no row copied yet.
    CopiedRowIndex = 0;
    CopiedCellText = Empty();
    RichEdit1->LoadFromFile(ProgramDir + QStringLiteral("yardim/ztablo.rtf"));

    ZamanTablosu->setRowHeight(0, 26);
    for (int r = 1; r < 8; ++r)
        ZamanTablosu->setRowHeight(r, 33);
    ZamanTablosu->setColumnWidth(0, 93);
    for (int c = 1; c < 42; ++c)
        ZamanTablosu->setColumnWidth(c, 90);
    ZamanTablosu->FixFirstRowAndColumn();
    // The editor works on the current cell, so there has to be one from the start. Note the
    // argument order: setCurrentCell takes row then column, while setCell and Cell take column
    // then row.
    ZamanTablosu->setCurrentCell(1, 1);
    InitTimetableHeaders();
    LoadTodayLessonRows();
    // The delayed start-up of the main window switches the bell tick on.
    if (frm_ana)
        frm_ana->Timer1->setEnabled(false);
}

void Tfrm_ztablo::FormShow()
{
    TimetableCloseAllowed = false;
}

void Tfrm_ztablo::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; those must not withdraw a permission to close that has been given.
    if (!event->spontaneous())
        FormShow();
}

// Refuses to close unless BitBtn4Click has given permission, and tells the user which button to
// use. A permitted close also clears the shared open flag and releases the tool-bar button.
void Tfrm_ztablo::FormClose(bool& allowed)
{
    if (!TimetableCloseAllowed) {
        allowed = false;
        Dialogs::MessageBox(QStringLiteral("Çıkış için Kaydet ve Kapat Butonunu Kullanınız."), QString(), Dialogs::Ok,
                            Dialogs::Warning);
        return;
    }
    allowed = true;
    TimetableWindowOpen = false;
    if (frm_ana)
        frm_ana->TB1->setDown(false);
    // The permission serves one close; the next needs a new one.
    TimetableCloseAllowed = false;
}

void Tfrm_ztablo::closeEvent(QCloseEvent* event)
{
    bool allowed = false;
    FormClose(allowed);
    event->setAccepted(allowed);
}

// Saves and closes. The editor is settled first because the rows loaded below come from the grid,
// which does not yet hold a text still being edited. Today's rows are then reloaded before the
// lesson list is rebuilt, and the settings are written at the end.
void Tfrm_ztablo::BitBtn4Click()
{
    // The text still in the editor is part of what is saved; a wrong one keeps the window
    // open with it.
    if (saat1->isVisible() && !LeaveEditor())
        return;
    // Must be set before the tool-bar click and the close below, since FormClose refuses without
    // it.
    TimetableCloseAllowed = true;
    LoadTodayLessonRows();
    FillTodayLessonList(QStringLiteral("E"));
    if (frm_ana)
        frm_ana->TB1->Click();
    // Shown without its tool-bar mark (TB1 has just opened it again instead): it closes all
    // the same, as its button says.
    if (isVisible()) {
        // Set a second time because a show in between runs FormShow, which takes the permission
        // back.
        TimetableCloseAllowed = true;
        close();
    }
    if (frm_melodiler)
        frm_melodiler->ResetMelodyWindowState();
    SaveSettings();
}

void Tfrm_ztablo::BitBtn3Click()
{
    Tfrm_zt_sihirbaz* wizard = frm_zt_sihirbaz;
    if (!wizard)
        return;
    wizard->show();
    // Unticked on every opening, so no day chosen in an earlier use is still selected.
    for (CheckBox* box : {wizard->tum_gunler, wizard->chk_pazartesi, wizard->chk_sali, wizard->chk_carsamba,
                          wizard->txt_persembe, wizard->chk_cuma, wizard->chk_cumartesi, wizard->chk_pazar})
        box->setChecked(false);
}

void Tfrm_ztablo::BitBtn6Click()
{
    // isHidden reports the view's own state, whether or not the window around it is on screen, so
    // the caption and the view stay in step.
    if (RichEdit1->isHidden()) {
        RichEdit1->show();
        BitBtn6->setText(QStringLiteral("Yardımı Gizle"));
    } else {
        RichEdit1->hide();
        BitBtn6->setText(QStringLiteral("Yardımı Göster"));
    }
}

// ---- Lead -----------------------------------------------------------------------------

void Tfrm_ztablo::txt_ogr_zili_cal_suresiChange()
{
    SpinEdit* lead = txt_ogr_zili_cal_suresi;
    // An emptied field is left alone until it holds a number again. The play times come from the
    // melody window, so nothing is checked before that window exists.
    if (lead->Text().isEmpty() || !frm_melodiler)
        return;
    // During a load the play times of the file being loaded.
    const auto& loading = LoadingStudentBellTimes;
    const int bell = loading ? loading->bellSec : frm_melodiler->SE100->Value();
    const int announcement = loading ? loading->announcementSec : frm_melodiler->SE900->Value();
    const int fitting = FittingStudentLead(lead->Value(), bell, announcement);
    // With a bell of 40 s and an announcement of 50 s the least lead is 95 s: 90 raises the
    // warning and becomes 100, while 95 stays without a message.
    if (fitting != lead->Value()) {
        const QString caption = QStringLiteral(" Uyarı...Değer Aşımı..");
        if (loading)
            Dialogs::MessageBoxNoWait(StudentLeadWarning(bell + announcement), caption, Dialogs::Warning);
        else
            Dialogs::MessageBox(StudentLeadWarning(bell + announcement), caption, Dialogs::Ok, Dialogs::Warning);
        lead->setValue(fitting);
    }
    lead->setValue(lead->Value());
}

// ---- Clearing ---------------------------------------------------------------------------

void Tfrm_ztablo::ClearTimetableDays(int scope)
{
    // Noted before the question is asked: the message box can take the focus from the editor,
    // which then stores its text and hides, and its row could no longer be found.
    const int notedRow = saat1->isVisible() ? EditorCell().y() : 0;
    if (Dialogs::MessageBox(ClearScopeQuestion(scope), QStringLiteral("Ztablosu Temizle"), Dialogs::YesNo,
                            Dialogs::Warning)
        != Dialogs::AnswerYes)
        return;
    for (int row : ClearScopeRows(scope))
        for (int c = 1; c <= 41; ++c)
            ZamanTablosu->setCell(c, row, QString());
    // An editor left with its old time would write that time back into the cleared cell when it is
    // left. The empty time is stored as an empty cell instead.
    if (ClearResetsEditor(scope, notedRow))
        saat1->SetText(Empty());
}

// ---- The editor's menu ----------------------------------------------------------------------

void Tfrm_ztablo::SatirKopyala1Click()
{
    // Keeps the row's number and not its texts: a paste takes the row as it stands at that moment,
    // with any change made since the copy.
    CopiedRowIndex = ZamanTablosu->currentRow();
    SatirYapistir1->setEnabled(true);
}

void Tfrm_ztablo::SatirYapistir1Click()
{
    // Stops a paste without an earlier copy, which would otherwise fill the row from the header.
    if (CopiedRowIndex <= 0)
        return;
    const int row = ZamanTablosu->currentRow();
    // The point (-1, -1) equals no cell of the loop, so a hidden editor is not touched.
    const QPoint editorCell = saat1->isVisible() ? EditorCell() : QPoint(-1, -1);
    for (int c = 1; c < ZamanTablosu->ColCount(); ++c) {
        ZamanTablosu->setCell(c, row, ZamanTablosu->Cell(c, CopiedRowIndex));
        // The open editor follows its cell; with the older text in it, leaving the editor would
        // undo the paste for that one cell.
        if (editorCell == QPoint(c, row))
            saat1->SetText(ZamanTablosu->Cell(c, row));
    }
}

void Tfrm_ztablo::HucreyiKopyala1Click()
{
    // Taken from the editor and not from the cell, so a time that has been typed but not stored
    // yet is copied too.
    CopiedCellText = saat1->text();
    HucreyiYapistir1->setEnabled(true);
}

void Tfrm_ztablo::HucreyiYapistir1Click()
{
    // Changes the editor alone. The cell receives the time when the editor is left, after the
    // usual check.
    saat1->SetText(CopiedCellText);
}

void Tfrm_ztablo::HucreTemizle1Click()
{
    saat1->SetText(Empty());
}

// ---- Grid and editor ----------------------------------------------------------------------

QPoint Tfrm_ztablo::EditorCell() const
{
    // The editor begins one pixel left of its cell, so its corner belongs to the neighbouring
    // column. A point 10 pixels further in lies within the right cell.
    const QPoint p = saat1->geometry().topLeft() + QPoint(10, 10);
    return QPoint(ZamanTablosu->columnAt(p.x()), ZamanTablosu->rowAt(p.y()));
}

// Empties and hides the editor without storing. The text is cleared before the focus moves,
// because the loss of focus calls LeaveEditor again: that finds a blank text and does nothing,
// where a time still present would be stored a second time.
void Tfrm_ztablo::CloseEditor()
{
    saat1->clear();
    // The grid takes the focus, so that showing the editor again enters it afresh.
    if (saat1->hasFocus())
        ZamanTablosu->setFocus();
    saat1->hide();
}

void Tfrm_ztablo::PlaceEditorOverCurrentCell()
{
    const QRect cell = ZamanTablosu->visualItemRect(
        ZamanTablosu->item(ZamanTablosu->currentRow(), ZamanTablosu->currentColumn()));
    // Starts a pixel to the left and is as much wider, so the right edge stays that of the cell.
    saat1->setGeometry(cell.left() - 1, cell.top(), cell.width() + 1, cell.height() - 1);
}

// Shows the editor over the current cell with that cell's time. For an empty cell the text is left
// as it is, normally blank after CloseEditor, and saat1Enter then fills in the empty time once the
// focus arrives.
void Tfrm_ztablo::OpenEditorOnCurrentCell()
{
    const int col = ZamanTablosu->currentColumn();
    const int row = ZamanTablosu->currentRow();
    PlaceEditorOverCurrentCell();
    const QString text = ZamanTablosu->Cell(col, row);
    if (!text.trimmed().isEmpty())
        saat1->setText(text);
    // The first digit typed goes into the start hour's tens.
    saat1->setCursorPosition(0);
    saat1->show();
    saat1->setFocus(Qt::OtherFocusReason);
    if (saat1->text().isEmpty())   // it had the focus already: no focus-in came
        saat1Enter();
}

void Tfrm_ztablo::ZamanTablosuMouseDown(const QPoint& viewportPos)
{
    // The editor is left first, as the grid takes the focus; a wrong time keeps it where
    // it is.
    if (saat1->isVisible()) {
        // Moving the focus runs the check through saat1Exit; without the focus no such event would
        // come, so it is called directly. Either way it runs once, and a wrong time gives one
        // message.
        if (saat1->hasFocus())
            ZamanTablosu->setFocus(Qt::MouseFocusReason);
        else
            LeaveEditor();
        // After a refused time the editor is still shown, and the press ends here with the current
        // cell unchanged.
        if (saat1->isVisible())
            return;
    }
    const int col = ZamanTablosu->columnAt(viewportPos.x());
    const int row = ZamanTablosu->rowAt(viewportPos.y());
    // A press on a header or outside the cells, where the lookup gives -1, keeps the current cell
    // and reopens the editor on it.
    if (col >= 1 && row >= 1)
        ZamanTablosu->setCurrentCell(row, col);
    OpenEditorOnCurrentCell();
}

void Tfrm_ztablo::ZamanTablosuMouseMove()
{
    // The usage label lies on this same panel, so the panel's own hint text is cleared before the
    // label appears.
    Panel2->setText(QString());
    Label4->show();
}

void Tfrm_ztablo::ZamanTablosuMouseLeave()
{
    Label4->hide();
}

void Tfrm_ztablo::saat1Enter()
{
    // Typing overwrites characters that are already there. In a blank editor a digit would find no
    // position and be dropped, so the empty time is put in as soon as the focus arrives.
    if (saat1->text().isEmpty())
        saat1->SetText(Empty());
}

void Tfrm_ztablo::saat1Exit()
{
    LeaveEditor();
}

// Checks the editor's text and stores it in the current cell, returning false when the time was
// refused and the editor stays open. It has to run before the current cell changes, or the time
// would land in the wrong cell.
bool Tfrm_ztablo::LeaveEditor()
{
    const QString text = saat1->text();
    switch (CheckLessonTimeOnLeave(text)) {
    case EditorLeave::Nothing:
        // A blank text stores nothing and does not close the editor; this is also the path taken
        // when CloseEditor gives the focus away.
        return true;
    case EditorLeave::Refuse:
        Dialogs::ShowMessage(InvalidLessonTimeMessage());
        saat1->TakeFocusBack();
        return false;
    case EditorLeave::Store:
        // An untouched "00:00-00:00" becomes an empty cell here, so opening and leaving an empty
        // cell does not create a lesson.
        ZamanTablosu->setCell(ZamanTablosu->currentColumn(), ZamanTablosu->currentRow(), CellTextOfEditor(text));
        CloseEditor();
        return true;
    }
    return true;
}

bool Tfrm_ztablo::saat1KeyDown(int key)
{
    if (key == Qt::Key_Delete)
        return true;
    if (key == Qt::Key_Escape) {
        // Escape does not bring back the cell's old time: it puts in the empty one, and leaving
        // the editor then empties the cell.
        saat1->SetText(Empty());
        return true;
    }
    return false;
}

// Passes the text, caret and key to TypeIntoLessonTime and applies the result. A refused digit
// changes nothing and is answered with a beep and a message.
bool Tfrm_ztablo::saat1KeyPress(QChar key)
{
    const TimeKeyResult r = TypeIntoLessonTime(saat1->text(), saat1->cursorPosition(), key);
    if (r.refused) {
        Beep::MessageBeep(0);
        Dialogs::ShowMessage(InvalidDigitMessage());
        return false;
    }
    if (r.text != saat1->text())
        saat1->setText(r.text);
    // Comes after the text, because setting a line edit's text moves its cursor to the end.
    saat1->setCursorPosition(r.caret);
    return true;
}

// Enter or Tab, on release, stores the time and moves the editor one lesson on within the same
// day. The cell is written and the editor closed before the current cell moves, so nothing is
// stored under the new position.
void Tfrm_ztablo::saat1KeyUp(int key, bool ctrl)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Tab && key != Qt::Key_Backtab)
        return;
    const QString text = saat1->text();
    // A wrong time is not stored: the same check and message as on leaving the editor.
    if (CheckLessonTimeOnLeave(text) == EditorLeave::Refuse) {
        Dialogs::ShowMessage(InvalidLessonTimeMessage());
        return;
    }
    const int row = ZamanTablosu->currentRow();
    const int col = ZamanTablosu->currentColumn();
    ZamanTablosu->setCell(col, row, CellTextOfEditor(text));
    CloseEditor();
    // Ctrl alone decides the direction. The ends hold: from column 41 the next cell is 41 again,
    // and with Ctrl column 1 stays 1, so the row never changes.
    const int next = ctrl ? qMax(1, col - 1) : qMin(41, col + 1);
    ZamanTablosu->setCurrentCell(row, next);
    OpenEditorOnCurrentCell();
}

// ---- Hints ----------------------------------------------------------------------------

void Tfrm_ztablo::SetHint(QWidget*, const QString& text)
{
    Panel2->setText(text);
}

bool Tfrm_ztablo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ZamanTablosu->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            ZamanTablosuMouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
            // The press ends here and does not reach the grid, whose own handling would move the
            // current cell before the editor had been left.
            return true;
        case QEvent::MouseMove:
            ZamanTablosuMouseMove();
            break;
        case QEvent::Leave:
            ZamanTablosuMouseLeave();
            break;
        default:
            break;
        }
        // Moves and leaves are only observed and go on to the grid as usual.
        return QWidget::eventFilter(watched, event);
    }
    // The other watched objects are the buttons with a hint: moving over one shows its text in the
    // panel, leaving it clears the panel.
    if (auto* b = qobject_cast<ToolButton*>(watched)) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            SetHint(b, b->property("hintText").toString());
        else if (event->type() == QEvent::Leave)
            SetHint(b, QString());
    }
    return QWidget::eventFilter(watched, event);
}
