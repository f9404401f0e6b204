#pragma once
// Text, time and path routines shared by the whole program. Their exact edge behaviour
// (fixed positions, what stays untouched) is part of every caller's behaviour.
#include <QString>
#include <QStringList>
#include <QDate>

// Trims as the toolkit does: blanks and control characters at both ends.
QString TrimText(const QString& s);
// Case conversion with the Turkish letter pairs; Mode's first letter: "B" upper case,
// "K" lower case, "I" lower case with a capital first letter (lower-case letters too).
// The text is trimmed first; any other mode returns the trimmed text.
QString TurkishCase(const QString& s, const QString& mode);
// Upper-cases the letter after every blank or dot (the first character never).
QString CapitalizeWords(const QString& s);
// Splits at one separator: empty inner fields stay, an empty last field is dropped.
QStringList SplitByChar(const QString& s, QChar separator);
// Splits at the last "/" or "\": Dir up to and including it, Name after it. Without one
// Dir and Name keep the values they had.
void SplitPathName(const QString& path, QString& dir, QString& name);
// The folder with one "/" at its end (added when missing).
QString WithTrailingSlash(const QString& folder);
// The characters after a "." among the last five of the trimmed path (0 to 4), else empty.
QString GetShortExtension(const QString& path);

// "HH:MM:SS" (positions 1-2, 4-5, 7-8) to seconds; a field that is not a number raises
// ConvertError.
int TimeTextToSeconds(const QString& text);
// Seconds to "HH:MM:SS"; negative gives "00:00:00".
QString SecondsToTimeText(int seconds);
// Milliseconds to "HH:MM:SS" (the remainder dropped; hours as wide as needed).
QString MillisecondsToTimeText(qint64 milliseconds);

// The text of a date as WeekdayOfDateText reads it (today's date for its callers).
QString DateText(const QDate& date);
// Weekday of a date text: DayNo 1 = Monday .. 7 = Sunday and its name (Sunday-first table,
// Tuesday in lower case). A text that is not a date raises ConvertError.
void WeekdayOfDateText(int& dayNo, const QString& dateText, QString& dayName);
// Name of weekday 1..7 ("Pazartesi" .. "Pazar"); any other number leaves Name unchanged.
void DayNameOfNumber(int number, QString& name);
// Weekday number of today (1 = Monday .. 7 = Sunday), through its date text.
int TodayWeekdayNo();

// A whole number of a text as the toolkit reads it (blanks around allowed); raises
// ConvertError when it is not one.
int StrToInt(const QString& text);

// The separator after each cell of a row in the settings file and the timetable backups.
inline constexpr QChar RowCellEnd = QChar(0x00A7);   // "§"
// What one line of a text file can hold: the text without control characters (a line
// break would split the line).
QString StorableLineText(const QString& text);
// What one cell of a row can hold: one line without "§" (it would split the cell).
QString StorableCellText(const QString& text);
bool IsStorableLineText(const QString& text);
bool IsStorableCellText(const QString& text);
// The warning for a chosen file whose name its line or its cell cannot hold, and its caption.
QString UnstorableNameText(const QString& path);
QString UnstorableNameCaption();
