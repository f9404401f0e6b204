// The time and number readers over any text: the settings file's times and numbers, the
// spin edits' numbers, the timetable's lesson ranges and the wizard's formula.
#include "FuzzInput.h"
#include "foundation/Procedureler.h"
#include "foundation/SettingsFile.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "timetable/Timetable.h"
#include "timetable/WizardFormula.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QStringList lines = DecodeTextFile(FuzzBytes(data, size)).lines;
    for (const QString& text : lines) {
        try {
            const int s = TimeTextToSeconds(text);
            (void)SecondsToTimeText(s);
        } catch (const ConvertError&) {
        }
        try {
            (void)StrToInt(text);
        } catch (const ConvertError&) {
        }
        if (const std::optional<int> ms = ParseTimeOfDay(text))
            FUZZ_REQUIRE(*ms >= 0);
        if (const std::optional<int> v = SpinEdit::ReadValue(text, -5, 99999))
            FUZZ_REQUIRE(*v >= -5 && *v <= 99999);
        // A range the validator accepts can always be read, start and end.
        if (IsValidLessonTimeRange(text) && !text.isEmpty()) {
            const int start = ReadLessonClock(text, 0);
            const int end = ReadLessonClock(text, 6);
            FUZZ_REQUIRE(start >= 0 && start < 24 * 3600 * 1000 && end >= 0 && end < 24 * 3600 * 1000);
        }
        (void)TodayRowOfCell(text);
        (void)LessonListLine(1, text);
        try {
            (void)ReadLessonClock(text, 0);
        } catch (const ConvertError&) {
        }
        const QString trimmed = text.trimmed();
        if (WizardFormulaReady(trimmed))
            (void)BuildWizardTimeList(trimmed);
        (void)BuildWizardTimeList(text);
    }
    return 0;
}
