/*
 * Hands files, addresses and programs to Qt's desktop and process services and reports the outcome
 * as a return value.
 */
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace Shell {

bool OpenDocument(const QString& pathOrAddress)
{
    // An existing file wins, so a path holding "#" or "%" is not parsed as an address.
    const QUrl url = QFileInfo::exists(pathOrAddress) ? QUrl::fromLocalFile(pathOrAddress)
                                                      : QUrl(pathOrAddress, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    return QDesktopServices::openUrl(url);
}

bool StartDetached(const QString& program, const QStringList& arguments)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments);
}

QString FindProgram(const QString& name)
{
    return QStandardPaths::findExecutable(name);
}

} // namespace Shell
