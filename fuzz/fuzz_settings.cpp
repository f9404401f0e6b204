// The settings file's reader: the bytes decoded as the load decodes them, then the whole
// line layout read. A file the reader accepts must be written back into one it accepts
// again with the same values.
#include "FuzzInput.h"
#include "foundation/SettingsFile.h"
#include "platform/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TextFileContent content = DecodeTextFile(FuzzBytes(data, size));
    // The encoding a save would use writes the lines back unchanged.
    FUZZ_REQUIRE(DecodeTextFile(EncodeTextFile(content.lines, content.encoding)).lines == content.lines);
    SettingsValues values;
    try {
        values = ParseSettingsLines(content.lines, SettingsSections());
    } catch (const ConvertError&) {
        return 0;
    }
    const QStringList written = BuildSettingsLines(values);
    const QStringList again = BuildSettingsLines(ParseSettingsLines(written, SettingsSections()));
    FUZZ_REQUIRE(again == written);
    return 0;
}
