#include "foundation/ShutdownAccess.h"
#include "foundation/ProgramFolder.h"
#include "foundation/TextFile.h"

#include <QFile>
#include <QFileInfo>

QString ShutdownAccessText(const QString& folder)
{
    constexpr qint64 MaxBytes = 4096;
    const QFileInfo info(FindFileIgnoringCase(folder, QString::fromLatin1(ShutdownAccessFileName)));
    // Only a regular file: a pipe or a device in its place would block or never end.
    if (info.isFile() && info.size() <= MaxBytes) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly)) {
            const QStringList lines = DecodeTextFile(file.read(MaxBytes)).lines;
            if (!lines.isEmpty() && !lines.first().isEmpty())
                return lines.first();
        }
    }
    return QString::fromLatin1(DefaultShutdownAccessText);
}
