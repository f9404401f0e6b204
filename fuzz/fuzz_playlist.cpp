// The play-list import's reader: the file's lines as the music list reads them, the entries
// taken from them and the rows they show.
#include "FuzzInput.h"
#include "music/MusicDrops.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = DecodeTextFile(FuzzBytes(data, size)).lines;
    const QList<PlaylistEntry> entries = PlaylistEntries(QStringLiteral("/okul/listeler/hafta.m3u"), lines);
    FUZZ_REQUIRE(entries.size() <= lines.size());
    int n = 0;
    for (const PlaylistEntry& entry : entries) {
        FUZZ_REQUIRE(!entry.path.isEmpty());
        (void)PlaylistRowText(++n, entry);
    }
    return 0;
}
