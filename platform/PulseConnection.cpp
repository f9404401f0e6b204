/*
 * Drives a PulseAudio main loop by hand on the calling thread: the constructor iterates until the
 * context is ready or has failed, Finish until an operation ends. Both draw on one clock that is
 * started once, so if connecting takes 400 ms, 1100 ms remain for all later operations together.
 */
#include "platform/PulseConnection.h"

#include <pulse/pulseaudio.h>

namespace {
constexpr int WaitLimitMs = 1500;
}

PulseConnection::PulseConnection()
{
    loop = pa_mainloop_new();
    if (!loop)
        return;
    context = pa_context_new(pa_mainloop_get_api(loop), "Tarvenix");
    if (!context)
        return;
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return;
    clock.start();
    for (;;) {
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_READY) {
            ready = true;
            return;
        }
        if (!PA_CONTEXT_IS_GOOD(state) || !Iterate())
            return;
    }
}

PulseConnection::~PulseConnection()
{
    // The context goes before the loop it runs on; either may be null when the constructor
    // returned early.
    if (context) {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
    if (loop)
        pa_mainloop_free(loop);
}

// Takes over the caller's reference to op, on a timeout too. True means only that op is no longer
// running; its own callback tells the result.
bool PulseConnection::Finish(pa_operation* op)
{
    if (!op)
        return false;
    bool done = true;
    while (pa_operation_get_state(op) == PA_OPERATION_RUNNING) {
        if (!Iterate()) {
            pa_operation_cancel(op);
            done = false;
            break;
        }
    }
    pa_operation_unref(op);
    return done;
}

bool PulseConnection::Iterate()
{
    const qint64 left = WaitLimitMs - clock.elapsed();
    if (left <= 0)
        return false;
    // The timeout is in microseconds: at most 1500 * 1000, which fits an int.
    if (pa_mainloop_prepare(loop, int(left) * 1000) < 0)
        return false;
    if (pa_mainloop_poll(loop) < 0)
        return false;
    return pa_mainloop_dispatch(loop) >= 0;
}
