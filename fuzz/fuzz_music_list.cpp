// The music list file's reader, through a real file, and the rows the list shows for its
// entries.
#include "FuzzInput.h"
#include "music/MusicList.h"
#include "platform/Errors.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("liste.lst"));
    {
        QFile file(path);
        FUZZ_REQUIRE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(FuzzBytes(data, size));
    }
    TextEncoding encoding = TextEncoding::Ansi;
    QStringList paths;
    try {
        paths = ReadMusicListFile(path, &encoding);
    } catch (const FileError&) {
        return 0;   // data or too many lines: refused, nothing to show
    }
    int n = 0;
    for (const QString& p : paths) {
        ++n;
        (void)MusicRowText(n, p);
        (void)MusicRowTextTurkish(n, p);
        (void)NamedRowText(n, p);
        (void)SplitForRename(p);
    }
    // What the list writes back reads as the same entries.
    WriteMusicListFile(path, paths, encoding);
    FUZZ_REQUIRE(ReadMusicListFile(path) == paths);
    return 0;
}
