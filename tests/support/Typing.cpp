/*
 * Sends keys and clicks through Qt Test to the widget that has the focus at that moment. The focus
 * is looked up again for each key, so a key that moves it sends the next one elsewhere. Paste uses
 * Key for its shortcuts, so the edit must already hold the focus.
 */
#include "support/Typing.h"

#include "platform/Controls.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace Typing {
QWidget* Focus()
{
    return QApplication::focusWidget();
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(Focus(), key, modifiers);
}

void Type(const QString& keys)
{
    // A character outside Latin-1 would become 0 here, so keys must stay within it.
    for (QChar c : keys)
        QTest::keyClick(Focus(), c.toLatin1());
}

void AddEditingShortcutRows()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+K") << int(Qt::Key_K) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Backspace") << int(Qt::Key_Backspace) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << int(Qt::ControlModifier);
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+U") << int(Qt::Key_U) << int(Qt::ControlModifier);
}

void Paste(MaskedEdit* edit, const QString& text, const QByteArray& way)
{
    if (way == "selection") {
        if (QGuiApplication::clipboard()->supportsSelection()) {
            QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
            QTest::mouseClick(edit, Qt::MiddleButton, {}, QPoint(2, 4));
        } else {
            // No selection here: the line edit's own middle-click path does nothing,
            // and the box types the selection's text as the middle click would.
            const QString before = edit->text();
            QTest::mouseClick(edit, Qt::MiddleButton, {}, QPoint(2, 4));
            // A failed comparison returns from Paste only; the calling test goes on.
            QCOMPARE(edit->text(), before);
            // The click lands at the left edge, so the text goes in at position 0.
            edit->setCursorPosition(0);
            edit->PasteText(text);
        }
    } else {
        QGuiApplication::clipboard()->setText(text);
        if (way == "Ctrl+V")
            Key(Qt::Key_V, Qt::ControlModifier);
        else
            Key(Qt::Key_Insert, Qt::ShiftModifier);
    }
}
} // namespace Typing
