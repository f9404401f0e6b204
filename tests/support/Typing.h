#pragma once
// Keys typed and text pasted as a user does: to the widget that has the focus, through the
// event loop.
#include <QString>
#include <QWidget>

class MaskedEdit;

namespace Typing {
QWidget* Focus();
void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Each character typed as its key.
void Type(const QString& keys);
// The "key" and "modifiers" columns, and a row for each key a line edit edits by itself.
void AddEditingShortcutRows();
// Pastes text into the edit, which has the focus, the way named: "Ctrl+V" or "Shift+Insert"
// from the clipboard, or "selection", the X11 selection with a middle click. Where the
// platform has no selection, the edit's own middle-click path must leave it as it was, and
// the text is typed from the start as the middle click would type it.
void Paste(MaskedEdit* edit, const QString& text, const QByteArray& way);
} // namespace Typing
