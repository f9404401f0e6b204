#pragma once
// The self-test's examination of the configuration, over the values the windows hold:
// which music entries are gone, which scheduled tasks, timetable cells and bell sound files
// are wrong, and the error list's lines that say so.
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The bell sound files the self-test looks for, in the order of their lines: student entry,
// teacher entry, exit, anthem, alarm, teacher announcement, student announcement.
constexpr int SelfTestBells = 7;

struct SelfTestBell {
    QString path;               // the box text as it stands
    bool tested = true;         // false: its play box is unticked
};

struct SelfTestTask {           // a scheduled-task row
    QString time;               // cell 1
    QString melody;             // cell 4
};

struct SelfTestInput {
    // Each section is absent when its window does not exist.
    std::optional<QStringList> musicPaths;
    std::optional<std::array<SelfTestTask, 51>> tasks;              // index 1..50
    std::optional<std::array<std::array<QString, 51>, 8>> timetable; // [day 1..7][column 1..50]
    std::optional<std::array<SelfTestBell, SelfTestBells>> bells;
    // Whether a timetable cell is a valid lesson time range.
    std::function<bool(const QString&)> validLessonTimeRange;
};

struct SelfTestResult {
    bool found = false;             // anything that stops the bells
    QStringList lines;              // the error list, whole
    std::vector<int> missingMusic;  // indexes of music entries whose files are gone, ascending
};

SelfTestResult ExamineSettings(const SelfTestInput& in);
