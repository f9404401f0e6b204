#pragma once
// A timer with the rules of the original toolkit:
//  - Enabled is the on/off state; enabling a running timer does not restart it;
//  - changing Interval restarts the count (setting the same value changes nothing);
//  - an interval of 0 never fires;
//  - a handler never re-enters itself (a tick that comes while the handler is still
//    running, nested in a message pump, is dropped);
//  - each tick runs inside the exception guard;
//  - while a synchronous wait runs the event loop (a media open, TimerHold), no timer's
//    handler runs: a tick that falls due meanwhile runs once, from the event loop, after
//    the wait (unless its timer has been switched off by then).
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

    int Tag = 0;
    std::function<void()> OnTimer;

    // Runs the handler as the event loop would (guard and re-entry rule included).
    void Fire();
    // True while the handler of any timer runs (message boxes raised then do not block).
    static bool InAnyTick();

private:
    friend class TimerHold;
    void Update();
    void Due();
    static void RunHeldTicks();
    QTimer timer;
    bool enabled;
    int interval;
    bool running = false;
    bool held = false;          // a tick fell due while ticks were held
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
