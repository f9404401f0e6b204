#include "platform/Dialogs.h"
#include "platform/Timer.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTextStream>
#include <cstdio>
#include <utility>

namespace {
std::function<int(const Dialogs::Request&)> script;
std::function<QString(const QString&)> fileScript;
QList<Dialogs::Request> history;
QString applicationTitle;
QList<QPointer<QMessageBox>> standingBoxes; // boxes shown without waiting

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
    QString line = QStringLiteral("Tarvenix: message [%1]: %2\n").arg(r.caption, Displayed(r.text));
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

    // A box shown without waiting is not stacked again while the same box still stands
    // (a tick that fails at every run raises the same message each time).
    if (!r.waited)
        for (const QPointer<QMessageBox>& standing : std::as_const(standingBoxes))
            if (standing && standing->isVisible() && standing->windowTitle() == caption
                && standing->text() == Displayed(text))
                return AnswerOk;

    auto* box = new QMessageBox();
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(caption);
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
    if (!r.waited) {
        box->setModal(false);
        box->open();
        standingBoxes.removeAll(QPointer<QMessageBox>());
        standingBoxes.append(box);
        return AnswerOk;
    }
    const int result = box->exec();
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

QString OpenFileName(const QString& caption, const QString& folder, const QString& filter)
{
    if (fileScript)
        return fileScript(caption);
    if (AutoAnswer())
        return QString();
    return QFileDialog::getOpenFileName(nullptr, caption, folder, filter);
}

QString SaveFileName(const QString& caption, const QString& folder, const QString& filter)
{
    if (fileScript)
        return fileScript(caption);
    if (AutoAnswer())
        return QString();
    return QFileDialog::getSaveFileName(nullptr, caption, folder, filter);
}

std::function<int(const Request&)> SetScript(std::function<int(const Request&)> s)
{
    return std::exchange(script, std::move(s));
}
void SetFileScript(std::function<QString(const QString&)> s) { fileScript = std::move(s); }
const QList<Request>& History() { return history; }
void ClearHistory() { history.clear(); }
} // namespace Dialogs
