#include "platform/Autostart.h"
#include "platform/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

QString AutostartFolder()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart");
}

// The string escape of a desktop file's values, undone: \s \n \t \r \\.
QString UnescapeValue(const QString& value)
{
    QString out;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c != u'\\' || i + 1 >= value.size()) {
            out += c;
            continue;
        }
        const QChar n = value.at(++i);
        if (n == u's') out += u' ';
        else if (n == u'n') out += u'\n';
        else if (n == u't') out += u'\t';
        else if (n == u'r') out += u'\r';
        else if (n == u'\\') out += u'\\';
        else { out += c; out += n; }
    }
    return out;
}

// The first argument of an Exec value (after the string unescape): quoted or bare.
QString FirstExecArgument(const QString& exec)
{
    QString arg;
    int i = 0;
    while (i < exec.size() && exec.at(i) == u' ')
        ++i;
    if (i < exec.size() && exec.at(i) == u'"') {
        for (++i; i < exec.size() && exec.at(i) != u'"'; ++i) {
            QChar c = exec.at(i);
            if (c == u'\\' && i + 1 < exec.size())
                c = exec.at(++i);
            else if (c == u'%' && i + 1 < exec.size() && exec.at(i + 1) == u'%')
                ++i;
            arg += c;
        }
        return arg;
    }
    for (; i < exec.size() && exec.at(i) != u' '; ++i) {
        if (exec.at(i) == u'%' && i + 1 < exec.size() && exec.at(i + 1) == u'%')
            ++i;
        arg += exec.at(i);
    }
    return arg;
}

} // namespace

namespace Autostart {

QString EntryPath()
{
    return AutostartFolder() + QStringLiteral("/tarvenix.desktop");
}

QString ExecArgument(const QString& argument)
{
    // Quoting rule: inside double quotes, '"', '`', '$' and '\' take a backslash; a field
    // code's '%' is written twice.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    quoted += u'"';
    // Then the string escape of the file: every backslash doubles, line ends are escaped.
    QString value;
    for (const QChar c : quoted) {
        if (c == u'\\') value += QStringLiteral("\\\\");
        else if (c == u'\n') value += QStringLiteral("\\n");
        else if (c == u'\t') value += QStringLiteral("\\t");
        else if (c == u'\r') value += QStringLiteral("\\r");
        else value += c;
    }
    return value;
}

QString EntryProgram()
{
    QFile file(EntryPath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QStringList lines = QString::fromUtf8(file.read(64 * 1024)).split(u'\n');
    bool inEntry = false;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.startsWith(u'['))
            inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(QLatin1String("Exec=")))
            return FirstExecArgument(UnescapeValue(line.mid(5)));
    }
    return QString();
}

bool Present()
{
    return QFileInfo::exists(EntryPath());
}

bool Write(const QString& programFile)
{
    if (!QDir().mkpath(AutostartFolder()))
        return false;
    // Only a regular file (or none) is replaced: never a folder, a FIFO or a device, nor
    // what a link names of them.
    const QFileInfo existing(EntryPath());
    if ((existing.exists() && !existing.isFile()) || (existing.isSymLink() && !existing.exists()))
        throw FileError(QStringLiteral("%1 yazılamadı: bu adda bir dosya değil, başka bir şey var.").arg(EntryPath()));
    QSaveFile file(EntryPath());
    const QByteArray text = QStringLiteral(
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Tarvenix\n"
        "Comment=Okul zili programı\n"
        "Exec=%1\n"
        "Terminal=false\n"
        "X-GNOME-Autostart-enabled=true\n").arg(ExecArgument(programFile)).toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw FileError(QStringLiteral("%1 yazılamadı.").arg(EntryPath()));
    return true;
}

void Remove()
{
    QFile file(EntryPath());
    if (file.exists() && !file.remove())
        throw FileError(QStringLiteral("%1 silinemedi.").arg(EntryPath()));
}

} // namespace Autostart
