#pragma once
// A timer with the rules of the original toolkit:
//  - Enabled is the on/off state; enabling a running timer does not restart it;
//  - setting Interval restarts the count, also when the value is the same;
//  - an interval of 0 never fires;
//  - a handler never re-enters itself (a tick that comes while the handler is still
//    running, nested in a message pump, is dropped);
//  - each tick runs inside the exception guard;
//  - while a synchronous wait runs the event loop (a media open, TimerHold), no timer's
//    handler runs: a tick that falls due meanwhile runs once, from the event loop, after
//    the wait (unless its timer has been switched off by then).
// A timer held on the second (SetOnTheSecond) keeps an interval of 1000 ms on the clock's
// whole seconds: each tick falls due a few ms after a whole second of Clock, the first
// whole second at least half a second ahead (so a restarted count waits 0.5 .. 1.5 s).
// Its other intervals count as usual.
#include <QObject>
#include <QTimer>
#include <functional>

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr, int interval = 1000, bool enabled = true);

    bool Enabled() const { return enabled; }
    void setEnabled(bool on);
    int Interval() const { return interval; }
    void setInterval(int ms);
    void SetOnTheSecond(bool on);
    // For drivers that run the ticks on a test clock: how long after msOfDay a count
    // started then falls due, and how many counts have been started so far.
    int DelayFrom(int msOfDay) const;
    quint64 Counts() const { return counts; }
    static constexpr int SecondLagMs = 5;   // how long after the whole second a tick falls due
    // Milliseconds from msOfDay to the next tick of a timer held on the second.
    static int MsToNextSecondTick(int msOfDay);

    int Tag = 0;
    std::function<void()> OnTimer;

    // Runs the handler as the event loop would (guard and re-entry rule included).
    void Fire();
    // True while the handler of any timer runs (message boxes raised then do not block).
    static bool InAnyTick();

private:
    friend class TimerHold;
    void Update();
    void Arm();
    void Due();
    static void RunHeldTicks();
    QTimer timer;
    bool enabled;
    int interval;
    bool running = false;
    bool held = false;          // a tick fell due while ticks were held
    bool onTheSecond = false;
    quint64 counts = 0;
    static int ticksRunning;
    static int holds;
};

// Holds every timer's ticks for its lifetime (nested holds count).
class TimerHold {
public:
    TimerHold();
    ~TimerHold();
    TimerHold(const TimerHold&) = delete;
    TimerHold& operator=(const TimerHold&) = delete;
};
