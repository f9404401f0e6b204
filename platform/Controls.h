#pragma once
// Controls that keep the original toolkit's rules, so the windows hold the data and code
// can set a control exactly as a user would:
//  - setting a check box, radio button, track bar, spin edit or edit runs its handler
//    only when the value changes (connect to the change signals named below);
//  - a click in code (click(), trigger()) runs the click handler; Click() runs it even on a
//    disabled button, as the original toolkit's click in code does;
//  - radio buttons are exclusive among the radio buttons of the same parent, and code may
//    untick all of them;
//  - setting grid cells runs no handler;
//  - every control carries a Tag.
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStringList>
#include <QSet>
#include <QTableWidget>
#include <QToolButton>
#include <QValidator>
#include <functional>
#include <optional>

class QHeaderView;

// A label; its text is its caption.
class Label : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    int Tag = 0;
};

// A panel: a framed caption.
class Panel : public QLabel {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);
    int Tag = 0;
};

// Push button; its click handler is connected to clicked().
class Button : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    void Click();   // the click handler runs, also while the button is disabled
    int Tag = 0;
};

// Tool button with a held-down state (Down).
class ToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit ToolButton(QWidget* parent = nullptr);
    bool Down() const { return isChecked(); }
    void setDown(bool down);   // changes the look only; runs no handler
    void Click();              // the click handler runs, also while the button is disabled
    int Tag = 0;
};

// Check box: its click handler is connected to toggled(), which comes only on a change.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;
    int Tag = 0;
};

// Radio button: exclusive among the RadioButtons of its parent. Clicked() comes when the
// button becomes ticked (by the user or by code); unticking runs nothing. A click on the
// ticked button leaves it ticked (only code may untick all of them).
class RadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit RadioButton(const QString& text, QWidget* parent = nullptr);
    int Tag = 0;
signals:
    void Clicked();
protected:
    void nextCheckState() override;
};

// The text without control characters (line breaks among them).
QString WithoutControlCharacters(const QString& text);

// One-line edit; Changed comes with every change of the text (also by code). Whatever comes
// in (typed, pasted, dropped, set by code) holds no control character, so that it stays one
// line; the characters given to setForbiddenCharacters are left out as well.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr);
    explicit Edit(const QString& text, QWidget* parent = nullptr);
    void setForbiddenCharacters(const QString& characters);
    int Tag = 0;

    class OneLineRule;

private:
    OneLineRule* rule;
};

// One-line edit whose text changes only through its owner's key handlers, the base of the
// masked time editors:
//  - a typed character, or Backspace as '\b', goes to OnKeyPress, and so does every
//    character pasted (Ctrl+V, Shift+Insert, the X11 middle-click selection) or composed
//    by an input method, one after the other as if typed; a paste stops at the first
//    character OnKeyPress refuses, and control characters are not typed at all;
//  - every key goes to OnKeyDown first (true: taken); the caret keys then move the caret,
//    and every other editing key (cut, undo, redo, delete a word, ...) does nothing; no
//    drop and no built-in menu changes the text;
//  - OnKeyUp gets the release of a key whose press came to this box (not the release of
//    the key that closed a message box raised meanwhile);
//  - OnEnter and OnExit run only when the focus really comes or goes (a click, Tab, a
//    shortcut, code), not when a pop-up menu, a message box or another window takes it for
//    a while.
class MaskedEdit : public Edit {
    Q_OBJECT
public:
    explicit MaskedEdit(QWidget* parent = nullptr);
    std::function<bool(int key)> OnKeyDown;
    std::function<bool(QChar key)> OnKeyPress;   // false: the character is refused
    std::function<void(int key, Qt::KeyboardModifiers modifiers)> OnKeyUp;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    // Tab and Shift+Tab stay with the box (their release reaches OnKeyUp) instead of moving
    // the focus.
    bool KeepsTab = false;

    // The text, with the caret at its start (as the original toolkit sets a text).
    void SetText(const QString& text);
    // Types text at the caret through OnKeyPress, as a paste does.
    void PasteText(const QString& text);
    // Gives the focus back to the box once the focus change now running is over (the box
    // refused to be left).
    void TakeFocusBack();
    static bool IsRealFocusChange(Qt::FocusReason reason);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    QSet<int> pressedKeys;   // pressed while the box had the focus, not yet released
};

// Spin edit: an edit whose text may hold anything; Value reads it as a whole number (the
// minimum when it is not one), and both reading and setting Value clamp to
// MinValue..MaxValue (unless both are equal). Changed comes with every change of the text.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr, int minValue = 0, int maxValue = 100, int increment = 1);
    QString Text() const;
    void setText(const QString& text);
    int Value() const;
    void setValue(int value);
    int MinValue, MaxValue, Increment;
    // A text read as such a spin holds it: a whole number (blanks around and a sign
    // allowed) brought into the range; nullopt when the text is no number.
    static std::optional<int> ReadValue(const QString& text, int minValue, int maxValue);
    int Tag = 0;
    // Only the arrows change the value; the text cannot be typed into.
    void setArrowsOnly(bool on);

    void stepBy(int steps) override;
    // No control character comes into the text, whichever way it comes.
    QValidator::State validate(QString& input, int& pos) const override;
signals:
    void Changed();
protected:
    StepEnabled stepEnabled() const override;
};

// Track bar: Position runs the change handler (valueChanged) only when it changes;
// positions outside the range are clamped.
class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(QWidget* parent = nullptr, int minValue = 0, int maxValue = 65535);
    int Position() const { return value(); }
    void setPosition(int p) { setValue(p); }
    int Tag = 0;
};

// List box of text lines.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;
    int Count() const { return count(); }
    QString Item(int i) const;
    void setItemText(int i, const QString& text);
    void Add(const QString& text);
    void Insert(int i, const QString& text);
    void Delete(int i);
    void Clear() { clear(); }
    QStringList Items() const;
    void setItems(const QStringList& lines);
    int ItemIndex() const { return currentRow(); }
    void setItemIndex(int i) { setCurrentRow(i); }
    int Tag = 0;
};

// The file list box of a folder: its entries are the names of the regular files and the
// folders that match the mask (patterns separated by ";", letter case ignored), ordered
// by name; FileName is the full path of the selected entry, empty when none is selected.
class FileListBox : public ListBox {
    Q_OBJECT
public:
    using ListBox::ListBox;
    QString Directory() const { return directory; }
    void setDirectory(const QString& folder);   // and reads it
    void setMask(const QString& mask);           // and reads the folder again
    void Update();                               // reads the folder again; keeps the selection by name
    QString FileName() const;

private:
    QString directory;
    QString mask = QStringLiteral("*.*");
};

// List box whose items carry a tick. Setting a tick runs no handler.
class CheckListBox : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;
    void Add(const QString& text, bool checked = false);
    int Count() const { return count(); }
    bool Checked(int i) const;
    void setChecked(int i, bool on);
    // The items in columns of the given number of rows, down and then across; the box is
    // as high as that many rows, whatever its font and style.
    void setRowsPerColumn(int rows);
    int Tag = 0;

protected:
    bool event(QEvent* event) override;

private:
    void FitRows();
    int rowsPerColumn = 0;
};

// String grid of ColCount x RowCount text cells, addressed (column, row) as in the
// original toolkit. Row 0 and column 0 are the fixed header cells. Setting cells runs no
// handler.
class StringGrid : public QTableWidget {
    Q_OBJECT
public:
    StringGrid(int colCount, int rowCount, QWidget* parent = nullptr);
    int ColCount() const { return columnCount(); }
    int RowCount() const { return rowCount(); }
    QString Cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);
    int Tag = 0;
    // Row 0 and column 0 become the grid's fixed row and column, as high and as wide as
    // they are now: they stay in view while the other cells scroll, show the texts of their
    // cells, and the user resizes the other rows and columns by their edges there, and the
    // fixed row and column themselves by their inner edges.
    void FixFirstRowAndColumn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowFixedTexts(const QModelIndex& from, const QModelIndex& to);
    bool ResizeFixedCells(QObject* watched, QEvent* event);
    QWidget* corner = nullptr;
    QHeaderView* sizingFixed = nullptr;   // the fixed row or column being resized
    int sizingGrip = 0;
};

// Combo box; Text is the chosen entry's text (empty when none is chosen). An editable one
// keeps its text one line, as an Edit does.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    QString Text() const { return currentIndex() < 0 ? QString() : currentText(); }
    int Tag = 0;
protected:
    bool event(QEvent* event) override;
};

// Memo: lines of text the user may read and edit.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;
    QStringList Lines() const;
    int Count() const { return Lines().size(); }
    void Add(const QString& line);
    void InsertFirst(const QString& line);
    void Clear() { clear(); }
    int Tag = 0;
};

// Menu item; its click handler is connected to triggered().
class MenuItem : public QAction {
    Q_OBJECT
public:
    using QAction::QAction;
    int Tag = 0;
};
