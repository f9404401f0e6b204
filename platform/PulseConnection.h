#pragma once
// One short connection to the sound server (PulseAudio, or PipeWire serving its interface)
// on a private main loop: connecting and each operation wait a bounded time. It never
// starts a server of its own.
#include <QElapsedTimer>

struct pa_context;
struct pa_mainloop;
struct pa_operation;

class PulseConnection {
public:
    PulseConnection();
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    bool Ready() const { return ready; }
    pa_context* Context() const { return context; }

    // Runs the operation to its end; false when it failed to start or ran out of time.
    bool Finish(pa_operation* op);

private:
    // One pass of the loop, waiting at most until the time limit.
    bool Iterate();

    pa_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    bool ready = false;
    QElapsedTimer clock;
};
