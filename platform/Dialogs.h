#pragma once
// Message boxes and file dialogs. A box raised while a timer tick runs is shown without
// waiting, so the bells go on while it stands. Tests answer boxes by script.
// Carriage returns in a text are shown as line breaks.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Dialogs {
enum Icon { NoIcon, Information, Warning, Question, Critical };
enum Buttons { Ok, YesNo, OkCancel };
enum Answer { AnswerOk = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

struct Request {
    QString text;
    QString caption;
    Buttons buttons = Ok;
    Icon icon = NoIcon;
    bool waited = true;   // false when shown without waiting (inside a tick)
};

// A message box; returns the answer (AnswerOk for a box shown without waiting).
int MessageBox(const QString& text, const QString& caption, Buttons buttons = Ok, Icon icon = NoIcon);
// A box with an OK button shown without waiting, wherever it is raised.
void MessageBoxNoWait(const QString& text, const QString& caption, Icon icon = NoIcon);
// The toolkit's plain message: OK button, the application title as caption.
void ShowMessage(const QString& text);
// The application title: the caption of every plain message (the program sets it first of
// all; until then the application's name).
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// File dialogs; an empty text when cancelled. The filter is in the toolkit's form
// "Description (*.ext)|*.ext" (pairs separated by "|"). A chosen name without an extension
// gets defaultExtension (without its dot), as the toolkit's dialogs add it.
QString OpenFileName(const QString& caption, const QString& folder, const QString& filter,
                     const QString& defaultExtension = QString());
QString SaveFileName(const QString& caption, const QString& folder, const QString& filter,
                     const QString& defaultExtension = QString());

// The toolkit's file dialog component. Filter in the "text|patterns|text|patterns" form,
// patterns separated by ";". Execute shows it and fills FileName (the first file) and
// Files; false when cancelled. A name chosen without an extension gets DefaultExt.
// Tests answer it through the file script (several files separated by line feeds).
struct FileDialog {
    QString Filter, InitialDir, Title, DefaultExt;
    bool MultiSelect = false;
    bool Save = false;
    bool ShowHidden = false;   // hidden files are listed too (with MultiSelect)
    QString FileName;
    QStringList Files;
    bool Execute();
};

// The toolkit's input box: offers value for editing; false when cancelled.
bool InputQuery(const QString& caption, const QString& prompt, QString& value);
// Test control: answers input boxes (nullopt = cancelled).
void SetInputScript(std::function<std::optional<QString>(const QString& caption, const QString& prompt,
                                                         const QString& value)>
                        script);

// Test control: a script answers every box (and file dialog, through fileScript);
// every box is recorded. SetScript returns the script it replaces.
std::function<int(const Request&)> SetScript(std::function<int(const Request&)> script);
// SetFileScript returns the file script it replaces.
std::function<QString(const QString& caption)> SetFileScript(std::function<QString(const QString& caption)> script);
const QList<Request>& History();
void ClearHistory();
} // namespace Dialogs
