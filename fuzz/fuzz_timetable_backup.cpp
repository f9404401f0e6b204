// The timetable backup's reader (both layouts) over any file, and the backup written from
// the grid it gives.
#include "FuzzInput.h"
#include "platform/Errors.h"
#include "timetable/TimetableBackup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = DecodeTextFile(FuzzBytes(data, size)).lines;
    TimetableTexts grid;
    try {
        grid = TimetableFromBackupLines(lines, TimetableTexts());
    } catch (const FileError&) {
        return 0;
    }
    (void)TimetableBackupLines(grid);
    return 0;
}
