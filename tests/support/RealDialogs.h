#pragma once
// While alive, message boxes and file dialogs are really shown (offscreen) in place of the
// fixture's scripted answers, and answered the way a user does: a box by a key on its focus
// widget or a click on one of its buttons, a file dialog by the test's own handler.
#include <QFileDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

class RealDialogs : public QObject {
public:
    RealDialogs();
    ~RealDialogs() override;   // the fixture's scripts again
    // Every box seen, as "[caption] text", in the order they came.
    QStringList boxes;
    // The button clicked in each box; NoButton presses Enter on the box's focus widget.
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    // Handles each file dialog shown (typing a name and accepting, say); without one the
    // dialog is cancelled with Escape.
    std::function<void(QFileDialog*)> onFileDialog;
    // The file dialogs handled.
    int fileDialogs = 0;

    // Types a file name into a file dialog's name box as the user does (keys on the focus
    // widget) and presses Enter.
    static void TypeFileName(QFileDialog* dialog, const QString& name);

private:
    void Look();
    QTimer timer;
    QList<QPointer<QWidget>> seen;
};
