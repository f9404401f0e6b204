#include "foundation/ProgramFolder.h"
#include "foundation/Procedureler.h"
#include "foundation/ProgramState.h"
#include "platform/Errors.h"
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
const char* const ProgramTitle = "Norvela Okul Zili Programı v4.5";

QString programFileOverride;
} // namespace

QString GetProgramTitle()
{
    return QString::fromUtf8(ProgramTitle);
}

QString GetWindowsDir()
{
    return QString();
}

QString FindFileIgnoringCase(const QString& folder, const QString& name)
{
    QDir dir(folder);
    const QString exact = dir.filePath(name);
    if (name.contains(QLatin1Char('/')))
        return exact;   // a path below the folder: only as written
    // Where several names differ only in case ("liste.jov", "Liste.Jov"), every spelling
    // finds the same one, the first in name order, so that what is read is what is written.
    const QString wanted = name.toLower();
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.toLower() == wanted)
            return dir.filePath(entry);
    return exact;
}

QString ProgramFile(const QString& name)
{
    return FindFileIgnoringCase(ProgramDir, name);
}

QString ProgramFolder(const QString& name)
{
    const QString folder = ProgramFile(name);
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        throw FileError(QStringLiteral("\"%1\" klasörü oluşturulamadı.").arg(folder));
    return folder;
}

void SetProgramFile(const QString& path)
{
    programFileOverride = path;
}

QString GetProgramDir()
{
    const QString programFile =
        programFileOverride.isEmpty() ? QCoreApplication::applicationFilePath() : programFileOverride;
    QString dir, name;
    SplitPathName(programFile, dir, name);
    // Only a file counts as the marker (its content is not read).
    if (QFileInfo(FindFileIgnoringCase(dir, QStringLiteral("kod_yazim.modu"))).isFile())
        dir = QDir::homePath() + QStringLiteral("/vordana/");
    ProgramDir = dir;
    return dir;
}

bool IsAlreadyRunning()
{
    // The lock lives in the folder the program works in, so that copies started from
    // different folders that share the developer folder are one program. A folder that does
    // not exist takes no lock; the folder check then stops the start.
    return !SingleInstance::Acquire(ProgramDir.isEmpty() ? GetProgramDir() : ProgramDir);
}

void FinalizeProgramGlobals()
{
    SingleInstance::Release();
}
