#pragma once
// Message boxes really shown (offscreen) while an object of this class lives: the dialog
// script is off, and each box that comes up is answered as a user answers it, by a key
// pressed on it (Enter: its default button) or a click on one of its buttons; its text is
// kept.
#include "platform/Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

class RealBoxes : public QObject {
    Q_OBJECT
public:
    RealBoxes();
    ~RealBoxes() override;
    // The texts of the boxes answered so far, in order (line breaks as the box shows them).
    QStringList texts;
    // How the next boxes are answered: the button clicked, or (NoButton) the key pressed.
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    int key = Qt::Key_Return;
    // False: only the key's press reaches the box, which closes on it; its release goes to
    // the widget that has the focus then (the test sends it).
    bool releaseOnBox = true;
    // A text as a box shows it (carriage returns as line breaks).
    static QString Shown(QString text);

    // File dialogs really shown too: each is handed to handler (which types a name and
    // accepts, say); one still standing a while later is cancelled, so the test goes on.
    void ShowFileDialogs(std::function<void(QFileDialog*)> handler);
    int fileDialogs = 0;   // the file dialogs handled so far
    // Types a name into a file dialog's name box with keys on the focus widget, then Enter.
    static void TypeFileName(QFileDialog* dialog, const QString& name);

private:
    void Look();
    QTimer poll;
    QList<QPointer<QMessageBox>> answered;
    QList<QPointer<QFileDialog>> handled;
    std::function<int(const Dialogs::Request&)> script;
    std::function<QString(const QString&)> fileScript;
    std::function<void(QFileDialog*)> fileHandler;
};
