#pragma once
// Computations of the main window's timers, as plain functions over values.
#include <QHash>
#include <QString>
#include <QtGlobal>

namespace Scheduler {

// The bell tick that comes when a bell's play time is over: the tick's interval has reached
// the play time (less 1 ms), compared as unsigned 32-bit numbers.
bool BellPlayTimeOver(int timerInterval, int bellDurationMs);

// The date label: the short date text with "/" and "-" made "."; a text of exactly 10
// characters also gets "." at its 3rd and 6th characters.
QString DateLabelText(const QString& shortDate);

// End of the shutdown minute in ms since midnight: the box's "HH:MM" + ":59", or 22:00:59
// when the box does not hold a valid time.
int ShutdownMinuteEnd(const QString& boxText);
// The daily shutdown is due: start <= now < end.
bool InShutdownMinute(int shutdownTime, int minuteEnd, int now);

// A bell or announcement rings once per moment: a moment's window is 5 s, so the same row
// and code seen again shortly after it rang (a play time under 5 s brings the next tick
// back inside the window) is the same moment.
class RingMemory {
public:
    static constexpr qint64 SameMomentMs = 6000;
    bool AlreadyRung(int row, const QString& code, qint64 nowMs) const;
    void Remember(int row, const QString& code, qint64 nowMs);
    void Clear() { rung.clear(); }
private:
    QHash<QString, qint64> rung;   // "row code" -> when it rang
};

// After a get-ready code the outputs stay on until the bell plays; the hold lapses when no
// get-ready code has come for this long (the bell tick repeats it every second).
constexpr qint64 GetReadyHoldMs = 5000;
bool GetReadyHoldActive(qint64 lastGetReadyMs, qint64 nowMs);

} // namespace Scheduler
