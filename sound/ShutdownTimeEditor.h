#pragma once
// The shutdown-time box's editing rules over values: overwrite editing of "HH:MM" with the
// colon kept in place, and the check on leaving the box.
#include <QChar>
#include <QString>

struct ShutdownTimeKey {
    QString text;
    int caret = 0;
    bool beep = false;   // a refused digit
};

// One typed character at the caret (the number of characters before it): a digit, or
// Backspace as '\b'; any other character changes nothing. An empty box is edited as "00:00".
ShutdownTimeKey TypeIntoShutdownTime(const QString& text, int caret, QChar key);

// The text Escape puts into the box (the caret goes to the start).
inline const char* const ShutdownTimeOnEscape = "02:00";

// Leaving the box: an empty (trimmed) text passes; otherwise hour (characters 1-2), minute
// (4-5, when there are five characters) and second (7-8, when there are eight) must form a
// time below 24:00:00, or exactly 24:00:00. A field that is no number raises ConvertError.
bool ShutdownTimeAccepted(const QString& text);
inline const char* const ShutdownTimeInvalidText = " Bu geçerli bir saat değil. Lütfen geçerli bir saat girizin..";
