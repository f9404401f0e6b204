#pragma once
// Scheduled tasks over values: a task row's moments, the days it runs on and its volume.
#include <QString>
#include <optional>

namespace Tasks {
// A task's play window and its pre-window are 5 s long.
inline constexpr int WindowMs = 5000;
// The level of a row whose level cell is empty.
inline constexpr int DefaultVolumePercent = 40;

// The moments of a task row in ms since midnight and its play time.
struct TaskMoments {
    int start = 0;          // Time + ":00"
    int windowEnd = 0;      // Time + ":05"
    int preStart = 0;       // start - 5000
    int durationSec = 0;
};
// The moments of a row's Time and DurationSec texts; none (the row is skipped) when the
// time is empty or malformed, or the duration is no whole number or not above 0.
std::optional<TaskMoments> TaskMomentsOf(const QString& time, const QString& durationSec);

enum class TaskPhase { Outside, PreWindow, PlayWindow };
// PreWindow: preStart < now < start; PlayWindow: start <= now <= windowEnd.
TaskPhase PhaseAt(const TaskMoments& moments, int nowMs);

// "Hafta Sonu" when the weekday name is exactly "Cumartesi" or "Pazar", else "Hafta İçi".
QString WeekPartOf(const QString& todayName);
// A row's Day runs today: today's weekday name, the week part ("Hafta içi", "Hafta sonu")
// or "Her gün", in any letter case.
bool DayMatches(const QString& day, const QString& todayName);

// The VolumePercent text as a whole number; an empty text counts as 40; none when it is no
// whole number.
std::optional<int> VolumePercentOf(const QString& text);
// The system volume level of a percentage (percent x 65535 div 100, at most 65535); 0 for a
// percentage of 0 or below, which leaves the volume unchanged.
int VolumeLevelOf(int percent);

// A play time in seconds as a timer interval in ms (at most the longest interval).
int PlayTimeMs(int durationSec);

// The whole number of a task cell; throws ConvertError when it is none or, for a play
// time, when it is not above 0.
int TaskDurationOf(const QString& text);
} // namespace Tasks
