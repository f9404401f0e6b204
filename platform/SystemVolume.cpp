#include "platform/SystemVolume.h"

#include <QElapsedTimer>

#include <pulse/pulseaudio.h>

namespace {
constexpr int WaitLimitMs = 1500;
const char* const DefaultSink = "@DEFAULT_SINK@";

// One short connection to the server on a private main loop, iterated until the work is
// done or the time is up.
class Connection {
public:
    Connection()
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

    ~Connection()
    {
        if (context) {
            pa_context_disconnect(context);
            pa_context_unref(context);
        }
        if (loop)
            pa_mainloop_free(loop);
    }

    bool Ready() const { return ready; }
    pa_context* Context() const { return context; }

    // Runs the operation to its end; false when it failed to start or ran out of time.
    bool Finish(pa_operation* op)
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

private:
    // One pass of the loop, waiting at most until the time limit.
    bool Iterate()
    {
        const qint64 left = WaitLimitMs - clock.elapsed();
        if (left <= 0)
            return false;
        if (pa_mainloop_prepare(loop, int(left) * 1000) < 0)
            return false;
        if (pa_mainloop_poll(loop) < 0)
            return false;
        return pa_mainloop_dispatch(loop) >= 0;
    }

    pa_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    bool ready = false;
    QElapsedTimer clock;
};

struct Outcome {
    bool success = false;
};

void OnSuccess(pa_context*, int success, void* userdata)
{
    static_cast<Outcome*>(userdata)->success = success != 0;
}

struct SinkChannels {
    int channels = 0;
};

void OnSinkInfo(pa_context*, const pa_sink_info* info, int eol, void* userdata)
{
    if (eol == 0 && info)
        static_cast<SinkChannels*>(userdata)->channels = info->channel_map.channels;
}

bool Mute(Connection& c, bool muted)
{
    Outcome outcome;
    if (!c.Finish(pa_context_set_sink_mute_by_name(c.Context(), DefaultSink, muted ? 1 : 0, OnSuccess, &outcome)))
        return false;
    return outcome.success;
}
} // namespace

namespace SystemVolume {
bool SetMuted(bool muted)
{
    Connection c;
    return c.Ready() && Mute(c, muted);
}

bool UnmuteAndSetVolume(unsigned volume)
{
    Connection c;
    if (!c.Ready())
        return false;
    const bool unmuted = Mute(c, false);
    SinkChannels sink;
    if (!c.Finish(pa_context_get_sink_info_by_name(c.Context(), DefaultSink, OnSinkInfo, &sink)) || sink.channels <= 0)
        return false;
    pa_cvolume cv;
    pa_cvolume_set(&cv, unsigned(sink.channels), pa_volume_t(volume));
    Outcome outcome;
    if (!c.Finish(pa_context_set_sink_volume_by_name(c.Context(), DefaultSink, &cv, OnSuccess, &outcome)))
        return false;
    return unmuted && outcome.success;
}
} // namespace SystemVolume
