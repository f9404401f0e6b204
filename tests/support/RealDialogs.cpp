/*
 * Takes the scripted answers away, then looks every 20 ms for visible boxes and file dialogs and
 * handles each one once. The timer also runs inside a modal dialog's event loop, so the waiting
 * caller gets its answer.
 */
#include "RealDialogs.h"
#include "support/AppFixture.h"
#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

RealDialogs::RealDialogs()
{
    Dialogs::SetScript(nullptr);
    Dialogs::SetFileScript(nullptr);
    timer.setInterval(20);
    connect(&timer, &QTimer::timeout, this, [this] { Look(); });
    timer.start();
}

RealDialogs::~RealDialogs()
{
    timer.stop();
    // Installs the fixture's scripts, whatever was set before this object was made.
    Fixture::ScriptDialogs();
}

void RealDialogs::TypeFileName(QFileDialog* dialog, const QString& name)
{
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit)
        return;
    edit->setFocus(Qt::OtherFocusReason);
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : edit;
    QTest::keyClicks(focus, name);
    QTest::keyClick(focus, Qt::Key_Return);
}

void RealDialogs::Look()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // A destroyed widget's QPointer becomes null, so a new dialog that happens to get the same
        // address still counts as unseen.
        if (!w->isVisible() || seen.contains(QPointer<QWidget>(w)))
            continue;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            seen << box;
            // The text is taken before the answer, which may close and delete the box.
            boxes << QStringLiteral("[%1] %2").arg(box->windowTitle(), box->text());
            if (answer != QMessageBox::NoButton && box->button(answer)) {
                QTest::mouseClick(box->button(answer), Qt::LeftButton);
            } else {
                QWidget* focus = QApplication::focusWidget();
                // Focus can lie outside the box, so the key goes to the focus widget only if the
                // box contains it, else to the box itself.
                QTest::keyClick(focus && box->isAncestorOf(focus) ? focus : box, Qt::Key_Return);
            }
        } else if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
            seen << dialog;
            ++fileDialogs;
            if (onFileDialog)
                onFileDialog(dialog);
            else
                QTest::keyClick(dialog, Qt::Key_Escape);
            // A dialog that stays (a question it asked was refused) ends, so the test goes on.
            QTimer::singleShot(5000, dialog, [dialog] {
                if (dialog->isVisible())
                    dialog->reject();
            });
        }
    }
}
