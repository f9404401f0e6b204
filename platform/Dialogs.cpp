#include "platform/Dialogs.h"
#include "platform/Timer.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <utility>

namespace {
std::function<int(const Dialogs::Request&)> script;
std::function<QString(const QString&)> fileScript;
QList<Dialogs::Request> history;
QString applicationTitle;
// Every box that stands, with the caption and text it was raised with.
struct StandingBox {
    QPointer<QMessageBox> box;
    QString caption, text;
};
QList<StandingBox> standingBoxes;

// Set TARVENIX_DIALOGS=auto to answer every box at once with its default (used by the
// tests that start the real program, where nobody can press a button).
bool AutoAnswer()
{
    return qEnvironmentVariable("TARVENIX_DIALOGS") == QLatin1String("auto");
}

QString Displayed(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void Log(const Dialogs::Request& r)
{
    // Every box is also written to the standard error stream, for the logs of an
    // unattended machine.
    QString line = QStringLiteral("%1: message [%2]: %3\n")
                       .arg(QCoreApplication::applicationName(), r.caption, Displayed(r.text));
    fputs(line.toUtf8().constData(), stderr);
    fflush(stderr);
}
} // namespace

namespace Dialogs {
namespace {
// noWait: an OK box that is shown without waiting also outside a tick.
int ShowBox(const QString& text, const QString& caption, Buttons buttons, Icon icon, bool noWait)
{
    Request r;
    r.text = text;
    r.caption = caption;
    r.buttons = buttons;
    r.icon = icon;
    // A Yes/No question is only raised by a user's command and always waits.
    r.waited = buttons != Ok || !(Timer::InAnyTick() || noWait);
    history.append(r);
    Log(r);
    if (script)
        return script(r);
    const int fallback = buttons == YesNo ? AnswerYes : AnswerOk;
    if (AutoAnswer())
        return fallback;

    // An OK box is not stacked again while the same box still stands, waited for or not
    // (a tick that fails at every run raises the same message each time; an error caught
    // in a command may be the one a tick's box already shows).
    standingBoxes.erase(std::remove_if(standingBoxes.begin(), standingBoxes.end(),
                                       [](const StandingBox& s) { return !s.box || !s.box->isVisible(); }),
                        standingBoxes.end());
    if (buttons == Ok)
        for (const StandingBox& standing : std::as_const(standingBoxes))
            if (standing.caption == caption && standing.text == text)
                return AnswerOk;

    auto* box = new QMessageBox();
    box->setAttribute(Qt::WA_DeleteOnClose);
    // An empty caption stays empty: the desktop would put the program's name in its place.
    box->setWindowTitle(caption.isEmpty() ? QStringLiteral(" ") : caption);
    box->setText(Displayed(text));
    switch (icon) {
    case Information: box->setIcon(QMessageBox::Information); break;
    case Warning: box->setIcon(QMessageBox::Warning); break;
    case Question: box->setIcon(QMessageBox::Question); break;
    case Critical: box->setIcon(QMessageBox::Critical); break;
    case NoIcon: break;
    }
    switch (buttons) {
    case Ok: box->setStandardButtons(QMessageBox::Ok); break;
    case YesNo: box->setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case OkCancel: box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    }
    standingBoxes.append({box, caption, text});
    if (!r.waited) {
        box->setModal(false);
        box->open();
        return AnswerOk;
    }
    // The window that was active gets the activation back when the box is answered, so its
    // focused control goes on taking the keys. A box raised before that activation has come
    // (one box right after another) gives it to the same window.
    static QPointer<QWidget> reactivated;
    const QPointer<QWidget> active = QApplication::activeWindow() ? QApplication::activeWindow() : reactivated.data();
    const int result = box->exec();
    if (active && active->isVisible() && !QApplication::activeModalWidget()) {
        reactivated = active;
        active->activateWindow();
    }
    switch (result) {
    case QMessageBox::Yes: return AnswerYes;
    case QMessageBox::No: return AnswerNo;
    case QMessageBox::Cancel: return AnswerCancel;
    default: return AnswerOk;
    }
}
} // namespace

int MessageBox(const QString& text, const QString& caption, Buttons buttons, Icon icon)
{
    return ShowBox(text, caption, buttons, icon, false);
}

void MessageBoxNoWait(const QString& text, const QString& caption, Icon icon)
{
    ShowBox(text, caption, Ok, icon, true);
}

void ShowMessage(const QString& text)
{
    MessageBox(text, ApplicationTitle(), Ok, NoIcon);
}

void SetApplicationTitle(const QString& title)
{
    applicationTitle = title;
}

QString ApplicationTitle()
{
    return applicationTitle.isEmpty() ? QCoreApplication::applicationName() : applicationTitle;
}

namespace {
// "A (*.a)|*.a|B|*.b;*.c" -> "A (*.a);;B (*.b *.c)": Qt takes the patterns from the
// descriptions, so a description without its patterns in brackets gets them.
QString QtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList descriptions;
    for (int i = 0; i < parts.size(); i += 2) {
        QString d = parts.at(i);
        if (!d.trimmed().endsWith(QLatin1Char(')')) && i + 1 < parts.size())
            d += QStringLiteral(" (") + QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' '))
                + QLatin1Char(')');
        else if (i + 1 >= parts.size() && !d.contains(QLatin1Char('(')))
            d.replace(QLatin1Char(';'), QLatin1Char(' '));   // "*.a;*.b" alone: its own patterns
        descriptions << d;
    }
    return descriptions.join(QStringLiteral(";;"));
}

QString WithDefaultExtension(const QString& path, const QString& extension)
{
    if (path.isEmpty() || extension.isEmpty())
        return path;
    const int slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    if (path.indexOf(QLatin1Char('.'), slash + 1) >= 0)
        return path;
    return path + QLatin1Char('.') + extension;
}

// A save dialog replaces a chosen file that exists without asking, as the toolkit's do
// when not told otherwise.
QString FileName(bool save, const QString& caption, const QString& folder, const QString& filter,
                 const QString& extension)
{
    // An existing file chosen to be opened is taken as it is.
    const auto chosen = [save, &extension](const QString& path) {
        return !save && QFileInfo::exists(path) ? path : WithDefaultExtension(path, extension);
    };
    if (fileScript)
        return chosen(fileScript(caption));
    if (AutoAnswer())
        return QString();
    QFileDialog dialog(nullptr, caption, folder, QtFilter(filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(extension);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, save);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return chosen(dialog.selectedFiles().first());
}
} // namespace

QString OpenFileName(const QString& caption, const QString& folder, const QString& filter,
                     const QString& defaultExtension)
{
    return FileName(false, caption, folder, filter, defaultExtension);
}

QString SaveFileName(const QString& caption, const QString& folder, const QString& filter,
                     const QString& defaultExtension)
{
    return FileName(true, caption, folder, filter, defaultExtension);
}

namespace {
std::function<std::optional<QString>(const QString&, const QString&, const QString&)> inputScript;
}

bool FileDialog::Execute()
{
    QStringList chosen;
    if (MultiSelect && !Save) {
        if (fileScript)
            chosen = fileScript(Title).split(QLatin1Char('\n'));
        else if (!AutoAnswer() && ShowHidden) {
            QFileDialog dialog(nullptr, Title, InitialDir, QtFilter(Filter));
            dialog.setFileMode(QFileDialog::ExistingFiles);
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setFilter(dialog.filter() | QDir::Hidden);
            if (dialog.exec() == QDialog::Accepted)
                chosen = dialog.selectedFiles();
        } else if (!AutoAnswer())
            chosen = QFileDialog::getOpenFileNames(nullptr, Title, InitialDir, QtFilter(Filter));
    } else {
        chosen << Dialogs::FileName(Save, Title, InitialDir, Filter, DefaultExt);
    }
    chosen.removeAll(QString());
    if (chosen.isEmpty())
        return false;
    Files = chosen;
    FileName = chosen.first();
    return true;
}

bool InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    if (inputScript) {
        const std::optional<QString> answer = inputScript(caption, prompt, value);
        if (!answer)
            return false;
        value = *answer;
        return true;
    }
    if (AutoAnswer())
        return false;
    bool ok = false;
    const QString text = QInputDialog::getText(nullptr, caption, prompt, QLineEdit::Normal, value, &ok);
    if (ok)
        value = text;
    return ok;
}

void SetInputScript(std::function<std::optional<QString>(const QString&, const QString&, const QString&)> s)
{
    inputScript = std::move(s);
}

std::function<int(const Request&)> SetScript(std::function<int(const Request&)> s)
{
    return std::exchange(script, std::move(s));
}
std::function<QString(const QString&)> SetFileScript(std::function<QString(const QString&)> s)
{
    return std::exchange(fileScript, std::move(s));
}
const QList<Request>& History() { return history; }
void ClearHistory() { history.clear(); }
} // namespace Dialogs
