/*
 * Polls the top-level widgets every 20 ms and answers what it finds. The timer keeps firing inside
 * a modal dialog's own event loop, which is how a box can be answered while the code that opened
 * it is still waiting.
 */
#include "support/RealBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

RealBoxes::RealBoxes()
{
    script = Dialogs::SetScript(nullptr);
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this, &RealBoxes::Look);
    poll.start();
}

RealBoxes::~RealBoxes()
{
    Dialogs::SetScript(script);
    if (fileHandler)
        Dialogs::SetFileScript(fileScript);
}

void RealBoxes::ShowFileDialogs(std::function<void(QFileDialog*)> handler)
{
    // Only the first call saves the file script; a second would save the empty one set here, and
    // the destructor would restore that.
    if (!fileHandler)
        fileScript = Dialogs::SetFileScript(nullptr);
    fileHandler = std::move(handler);
}

void RealBoxes::TypeFileName(QFileDialog* dialog, const QString& name)
{
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!edit)
        return;
    edit->setFocus(Qt::OtherFocusReason);
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : edit;
    QTest::keyClicks(focus, name);
    QTest::keyClick(focus, Qt::Key_Return);
}

QString RealBoxes::Shown(QString text)
{
    // Pairs go first: otherwise "a\r\nb" would turn into two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void RealBoxes::Look()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (fileHandler && dialog && dialog->isVisible() && !handled.contains(dialog)) {
            handled << dialog;
            ++fileDialogs;
            // With the dialog as context, the timer is dropped if the dialog is destroyed earlier.
            QTimer::singleShot(5000, dialog, [dialog] {
                if (dialog->isVisible())
                    dialog->reject();
            });
            fileHandler(dialog);
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible() || answered.contains(box))
            continue;
        answered << box;
        texts << box->text();
        if (button != QMessageBox::NoButton && box->button(button)) {
            QTest::mouseClick(box->button(button), Qt::LeftButton);
        } else {
            QTest::keyPress(box, Qt::Key(key));
            // The key press may close and delete the box; the QPointer is then null and no release
            // is sent.
            if (releaseOnBox && answered.last())
                QTest::keyRelease(box, Qt::Key(key));
        }
        return;
    }
}
