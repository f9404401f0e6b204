/*
 * Each public call opens its own PulseConnection and passes its requests for the default sink
 * through Finish. The callbacks write the answers through userdata into locals of the caller.
 * These start out as failure, so a request that brings no answer reads as failed.
 */
#include "platform/SystemVolume.h"

#include "platform/PulseConnection.h"

#include <pulse/pulseaudio.h>

namespace {
const char* const DefaultSink = "@DEFAULT_SINK@";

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
    // PulseAudio closes the answer with a call whose eol is non-zero and which carries no sink.
    if (eol == 0 && info)
        static_cast<SinkChannels*>(userdata)->channels = info->channel_map.channels;
}

bool Mute(PulseConnection& c, bool muted)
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
    PulseConnection c;
    return c.Ready() && Mute(c, muted);
}

bool UnmuteAndSetVolume(unsigned volume)
{
    PulseConnection c;
    if (!c.Ready())
        return false;
    // A failed unmute does not stop the volume from being set; it only makes the final result
    // false.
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
