#pragma once
// The timetable wizard's formula: the first lesson's start "hh:mm" followed by the lengths
// in minutes of lesson, break, lesson, break, ... separated by "+". Plain code over values;
// the wizard window applies the results.
#include <QString>
#include <QStringList>
#include <array>

constexpr int WizardTimeCount = 80;     // WizardTimes holds 80 lessons (index 1..80)
constexpr int WizardLessonLimit = 41;   // lessons beyond the timetable's 41 slots are refused

struct WizardTimeList {
    enum Stop { Complete, TimeLimit, BadInput };
    std::array<QString, WizardTimeCount + 1> times;  // index 1..80: hh:mm-hh:mm, then empty
    QStringList lines;                               // the lesson list, one line per lesson
    Stop stop = Complete;
    QString error;                                   // BadInput: the conversion's message
};

// Computes the lessons of a formula whose every part, the last one too, is closed by "+".
// A lesson that would start or end at 24:00 or later, or a 42nd lesson, stops the
// computation with TimeLimit; a part that is not a number, a negative one, or a start that
// is not hh:mm stops it with BadInput. Either way the lessons before it are kept.
WizardTimeList BuildWizardTimeList(const QString& formula);

// The list line of lesson n from start to end (hh:mm each) and the part after its length.
QString WizardLessonLine(int n, const QString& start, const QString& end, const QString& breakPart);

// The trimmed formula text is complete enough to compute: longer than 5 characters, its
// first "+" (if any) not before position 6, and not ending with "+".
bool WizardFormulaReady(const QString& trimmed);

// The history after a transfer of formula: inserted first when no item equals it
// (letter case ignored), then at most 10 items.
QStringList WizardHistoryAfterTransfer(const QStringList& items, const QString& formula);

// The formulas the drop-down offers while there is no history file.
QStringList WizardBuiltInFormulas();

// One step of the demonstration: the text appended to the formula (or, at step 0, the
// whole formula), the notes and which day boxes are ticked (1 = Monday .. 7 = Sunday).
struct WizardDemoStep {
    QString formula;        // appended (step 0: replaces)
    QStringList notes;      // written into the notes label in order
    bool clearDays = false; // "Tüm Günler" ticked and unticked: all seven cleared
    QList<int> days;        // day boxes ticked after "Tüm Günler" is unticked
};
constexpr int WizardDemoSteps = 20;
WizardDemoStep WizardDemo(int step);
