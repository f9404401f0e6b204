#include "platform/Controls.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionHeader>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <limits>

Panel::Panel(QWidget* parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAlignment(Qt::AlignCenter);
}

ToolButton::ToolButton(QWidget* parent) : QToolButton(parent)
{
    setCheckable(true);
}

void ToolButton::setDown(bool down)
{
    const bool blocked = blockSignals(true);
    setChecked(down);
    blockSignals(blocked);
}

MaskedEdit::MaskedEdit(QWidget* parent) : Edit(parent)
{
    setDragEnabled(false);
    setAcceptDrops(false);
}

void MaskedEdit::SetText(const QString& text)
{
    setText(text);
    setCursorPosition(0);
}

void MaskedEdit::PasteText(const QString& text)
{
    for (QChar c : WithoutControlCharacters(text)) {
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            continue;
        if (OnKeyPress && !OnKeyPress(c))
            return;
    }
}

void MaskedEdit::TakeFocusBack()
{
    QMetaObject::invokeMethod(
        this, [box = QPointer<MaskedEdit>(this)] {
            if (box && box->isVisible() && box->isEnabled())
                box->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
}

bool MaskedEdit::IsRealFocusChange(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
        && reason != Qt::MenuBarFocusReason;
}

bool MaskedEdit::event(QEvent* e)
{
    if (KeepsTab && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
            keyPressEvent(k);
            return true;
        }
    }
    return Edit::event(e);
}

void MaskedEdit::keyPressEvent(QKeyEvent* e)
{
    e->accept();
    if (!e->isAutoRepeat())
        pressedKeys.insert(e->key());
    if (OnKeyDown && OnKeyDown(e->key()))
        return;
    if (e->matches(QKeySequence::Paste)) {
        PasteText(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        return;
    }
    if (e->matches(QKeySequence::Copy)) {
        Edit::keyPressEvent(e);
        return;
    }
    switch (e->key()) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Home: case Qt::Key_End:
        if (!(e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
            Edit::keyPressEvent(e);   // the caret alone
        return;
    case Qt::Key_Backspace:
        if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && OnKeyPress)
            OnKeyPress(QLatin1Char('\b'));
        return;
    default:
        break;
    }
    const QString text = e->text();
    if (text.size() == 1 && text.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        && OnKeyPress)
        OnKeyPress(text.at(0));
}

void MaskedEdit::keyReleaseEvent(QKeyEvent* e)
{
    e->accept();
    if (e->isAutoRepeat() || !pressedKeys.remove(e->key()))
        return;
    if (OnKeyUp)
        OnKeyUp(e->key(), e->modifiers());
}

void MaskedEdit::focusInEvent(QFocusEvent* e)
{
    Edit::focusInEvent(e);
    if (IsRealFocusChange(e->reason()) && OnEnter)
        OnEnter();
}

void MaskedEdit::focusOutEvent(QFocusEvent* e)
{
    Edit::focusOutEvent(e);
    pressedKeys.clear();
    if (IsRealFocusChange(e->reason()) && OnExit)
        OnExit();
}

void MaskedEdit::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::MiddleButton) {
        // The X11 selection, typed at the caret the press has placed.
        if (QGuiApplication::clipboard()->supportsSelection())
            PasteText(QGuiApplication::clipboard()->text(QClipboard::Selection));
        e->accept();
        return;
    }
    Edit::mouseReleaseEvent(e);
}

void MaskedEdit::inputMethodEvent(QInputMethodEvent* e)
{
    const QString committed = e->commitString();
    e->accept();
    PasteText(committed);
}

void MaskedEdit::contextMenuEvent(QContextMenuEvent* e)
{
    // The built-in menu's commands would bypass the handlers; a box of this kind has only
    // the menu its owner gives it.
    e->accept();
}

void Button::Click()
{
    if (isEnabled()) {
        click();
        return;
    }
    emit clicked(false);
}

void ToolButton::Click()
{
    if (isEnabled()) {
        click();
        return;
    }
    if (isCheckable())
        setDown(!isChecked());
    emit clicked(isChecked());
}

RadioButton::RadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent)
{
    setAutoExclusive(false);
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        if (parentWidget()) {
            for (auto* sibling : parentWidget()->findChildren<RadioButton*>(QString(), Qt::FindDirectChildrenOnly))
                if (sibling != this)
                    sibling->setChecked(false);
        }
        emit Clicked();
    });
}

void RadioButton::nextCheckState()
{
    if (!isChecked())
        setChecked(true);
}

QString WithoutControlCharacters(const QString& text)
{
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text)
        if (c.category() != QChar::Other_Control)
            clean += c;
    return clean;
}

namespace {
// Takes the control characters and the forbidden ones out of a text, the caret kept on the
// same character.
void KeepOneLine(QString& input, int& pos, const QString& forbidden)
{
    QString clean;
    clean.reserve(input.size());
    int caret = pos;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (c.category() == QChar::Other_Control || forbidden.contains(c)) {
            if (i < pos)
                --caret;
            continue;
        }
        clean += c;
    }
    if (clean.size() != input.size()) {
        input = clean;
        pos = qMax(0, caret);
    }
}
} // namespace

// A validator that changes the text it is given: the line edit then takes the changed text,
// for a key, a paste, a drop or a setText alike.
class Edit::OneLineRule : public QValidator {
public:
    using QValidator::QValidator;
    QString forbidden;
    State validate(QString& input, int& pos) const override
    {
        KeepOneLine(input, pos, forbidden);
        return Acceptable;
    }
};

bool ComboBox::event(QEvent* event)
{
    // The line edit of an editable box is made by the box; it is polished before it is shown.
    if (event->type() == QEvent::ChildPolished && lineEdit() && !lineEdit()->validator())
        lineEdit()->setValidator(new Edit::OneLineRule(lineEdit()));
    return QComboBox::event(event);
}

Edit::Edit(QWidget* parent) : QLineEdit(parent), rule(new OneLineRule(this))
{
    setValidator(rule);
}

Edit::Edit(const QString& text, QWidget* parent) : Edit(parent)
{
    setText(text);
}

void Edit::setForbiddenCharacters(const QString& characters)
{
    rule->forbidden = characters;
    setText(text());
}

QValidator::State SpinEdit::validate(QString& input, int& pos) const
{
    KeepOneLine(input, pos, QString());
    return QValidator::Acceptable;
}

SpinEdit::SpinEdit(QWidget* parent, int minValue, int maxValue, int increment)
    : QAbstractSpinBox(parent), MinValue(minValue), MaxValue(maxValue), Increment(increment)
{
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    lineEdit()->setText(QString::number(minValue));
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { emit Changed(); });
}

void SpinEdit::setArrowsOnly(bool on)
{
    lineEdit()->setReadOnly(on);
}

QString SpinEdit::Text() const
{
    return lineEdit()->text();
}

void SpinEdit::setText(const QString& text)
{
    if (text != lineEdit()->text())
        lineEdit()->setText(text);
}

std::optional<int> SpinEdit::ReadValue(const QString& text, int minValue, int maxValue)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
        negative = t.at(i++) == QLatin1Char('-');
    if (i == t.size())
        return std::nullopt;
    constexpr qint64 Far = qint64(1) << 40;   // beyond every int: stays the nearest bound
    qint64 v = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = std::min(Far, v * 10 + (c.unicode() - '0'));
    }
    if (negative)
        v = -v;
    if (maxValue != minValue)
        return int(std::clamp<qint64>(v, minValue, std::max(minValue, maxValue)));
    return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int SpinEdit::Value() const
{
    return ReadValue(Text(), MinValue, MaxValue).value_or(MinValue);
}

void SpinEdit::setValue(int value)
{
    if (MaxValue != MinValue)
        value = qBound(MinValue, value, MaxValue);
    setText(QString::number(value));
}

void SpinEdit::stepBy(int steps)
{
    setValue(Value() + steps * Increment);
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}

TrackBar::TrackBar(QWidget* parent, int minValue, int maxValue) : QSlider(Qt::Horizontal, parent)
{
    setRange(minValue, maxValue);
}

QString ListBox::Item(int i) const
{
    const QListWidgetItem* it = item(i);
    return it ? it->text() : QString();
}

void ListBox::setItemText(int i, const QString& text)
{
    if (QListWidgetItem* it = item(i))
        it->setText(text);
}

void ListBox::Add(const QString& text) { addItem(text); }
void ListBox::Insert(int i, const QString& text) { insertItem(i, text); }

void ListBox::Delete(int i)
{
    delete takeItem(i);
}

QStringList ListBox::Items() const
{
    QStringList lines;
    lines.reserve(count());
    for (int i = 0; i < count(); ++i)
        lines << item(i)->text();
    return lines;
}

void ListBox::setItems(const QStringList& lines)
{
    clear();
    addItems(lines);
}

void FileListBox::setDirectory(const QString& folder)
{
    directory = folder;
    Update();
}

void FileListBox::setMask(const QString& m)
{
    mask = m;
    Update();
}

void FileListBox::Update()
{
    const QString selected = ItemIndex() >= 0 ? Item(ItemIndex()) : QString();
    QStringList patterns = mask.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& p : patterns)
        p = p.trimmed();
    QStringList names;
    if (!directory.isEmpty()) {
        QDir dir(directory);
        dir.setNameFilters(patterns);
        // Regular files and folders, hidden ones too; no pipes, sockets or devices.
        const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                                                        QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& entry : entries)
            if (entry.isFile() || entry.isDir())
                names << entry.fileName();
    }
    setItems(names);
    if (!selected.isEmpty())
        setItemIndex(names.indexOf(selected));
}

QString FileListBox::FileName() const
{
    const int i = ItemIndex();
    if (i < 0 || i >= Count())
        return QString();
    QString folder = directory;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + Item(i);
}

void CheckListBox::Add(const QString& text, bool checked)
{
    auto* it = new QListWidgetItem(text, this);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CheckListBox::setRowsPerColumn(int rows)
{
    rowsPerColumn = rows;
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setUniformItemSizes(true);
    // A scroll bar would take from the height and push items into a further column.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FitRows();
}

void CheckListBox::FitRows()
{
    // Half a row more than the rows: the list wraps before an item that only just fits.
    if (rowsPerColumn > 0 && count() > 0) {
        const int row = sizeHintForRow(0);
        setFixedHeight(row * rowsPerColumn + row / 2 + 2 * frameWidth());
    }
}

bool CheckListBox::event(QEvent* event)
{
    const bool handled = QListWidget::event(event);
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::Show:
        FitRows();
        break;
    default:
        break;
    }
    return handled;
}

bool CheckListBox::Checked(int i) const
{
    const QListWidgetItem* it = item(i);
    return it && it->checkState() == Qt::Checked;
}

void CheckListBox::setChecked(int i, bool on)
{
    if (QListWidgetItem* it = item(i)) {
        const bool blocked = blockSignals(true);
        it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        blockSignals(blocked);
    }
}

StringGrid::StringGrid(int colCount, int rowCount, QWidget* parent) : QTableWidget(rowCount, colCount, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    for (int c = 0; c < colCount; ++c)
        for (int r = 0; r < rowCount; ++r) {
            auto* it = new QTableWidgetItem();
            if (c == 0 || r == 0) {
                it->setFlags(Qt::ItemIsEnabled);
                it->setBackground(palette().button());
            }
            setItem(r, c, it);
        }
}

void StringGrid::FixFirstRowAndColumn()
{
    horizontalHeader()->setFixedHeight(rowHeight(0));
    verticalHeader()->setFixedWidth(columnWidth(0));
    setRowHidden(0, true);
    setColumnHidden(0, true);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Interactive);
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        header->setMinimumSectionSize(8);
        header->show();
    }
    // The fixed column's width and the fixed row's height by their inner edges.
    horizontalHeader()->viewport()->installEventFilter(this);
    verticalHeader()->viewport()->installEventFilter(this);
    ShowFixedTexts(model()->index(0, 0), model()->index(rowCount() - 1, columnCount() - 1));
    connect(model(), &QAbstractItemModel::dataChanged, this, &StringGrid::ShowFixedTexts);
    // The corner cell shows its text too.
    setCornerButtonEnabled(false);
    for (QAbstractButton* b : findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (QString::fromLatin1(b->metaObject()->className()) == QLatin1String("QTableCornerButton")) {
            corner = b;
            corner->installEventFilter(this);
        }
}

void StringGrid::ShowFixedTexts(const QModelIndex& from, const QModelIndex& to)
{
    if (from.row() == 0)
        for (int c = std::max(1, from.column()); c <= to.column(); ++c) {
            if (!horizontalHeaderItem(c))
                setHorizontalHeaderItem(c, new QTableWidgetItem());
            horizontalHeaderItem(c)->setText(Cell(c, 0));
        }
    if (from.column() == 0)
        for (int r = std::max(1, from.row()); r <= to.row(); ++r) {
            if (!verticalHeaderItem(r))
                setVerticalHeaderItem(r, new QTableWidgetItem());
            verticalHeaderItem(r)->setText(Cell(0, r));
        }
    if (corner && from.row() == 0 && from.column() == 0)
        corner->update();
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == corner && event->type() == QEvent::Paint) {
        QPainter painter(corner);
        QStyleOptionHeader option;
        option.initFrom(corner);
        option.state |= QStyle::State_Enabled;
        option.rect = corner->rect();
        option.text = Cell(0, 0);
        option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.position = QStyleOptionHeader::OnlyOneSection;
        corner->style()->drawControl(QStyle::CE_Header, &option, &painter, corner);
        return true;
    }
    if (ResizeFixedCells(watched, event))
        return true;
    return QTableWidget::eventFilter(watched, event);
}

bool StringGrid::ResizeFixedCells(QObject* watched, QEvent* event)
{
    QHeaderView* header = watched == verticalHeader()->viewport()     ? verticalHeader()
                          : watched == horizontalHeader()->viewport() ? horizontalHeader()
                                                                      : nullptr;
    if (!header)
        return false;
    const bool across = header == verticalHeader();   // the fixed column's width
    constexpr int Grip = 4;
    constexpr int Least = 8;
    constexpr int Most = 600;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint p = mouse->position().toPoint();
        const int at = across ? p.x() : p.y();
        const int extent = across ? header->width() : header->height();
        if (event->type() == QEvent::MouseButtonPress) {
            if (mouse->button() != Qt::LeftButton || at < extent - Grip)
                return false;
            sizingFixed = header;
            sizingGrip = extent - at;   // the edge keeps its distance to the mouse
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            if (sizingFixed != header)
                return false;
            sizingFixed = nullptr;
            return true;
        }
        if (sizingFixed == header) {
            const int size = qBound(Least, at + sizingGrip, Most);
            if (across)
                header->setFixedWidth(size);
            else
                header->setFixedHeight(size);
            return true;
        }
        if (at >= extent - Grip) {
            header->viewport()->setCursor(across ? Qt::SplitHCursor : Qt::SplitVCursor);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

QString StringGrid::Cell(int col, int row) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void StringGrid::setCell(int col, int row, const QString& text)
{
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return;
    const bool blocked = blockSignals(true);
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem();
        setItem(row, col, it);
    }
    it->setText(text);
    blockSignals(blocked);
}

QStringList Memo::Lines() const
{
    const QString text = toPlainText();
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

void Memo::Add(const QString& line)
{
    appendPlainText(line);
}

void Memo::InsertFirst(const QString& line)
{
    if (document()->isEmpty()) {
        setPlainText(line);
        return;
    }
    // In place at the start: the cost does not grow with the lines below.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(line + QLatin1Char('\n'));
}
