#include "platform/SoundCards.h"
#include "platform/PulseConnection.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

#include <pulse/pulseaudio.h>

namespace {
constexpr int PollIntervalMs = 500;

void CountSink(pa_context*, const pa_sink_info* info, int eol, void* userdata)
{
    if (eol == 0 && info)
        ++*static_cast<int*>(userdata);
}

// Whether a sound server answers with at least one sink. Asked of the server itself: the
// media devices' view is taken once, when first asked, and does not see a server that
// comes up later.
bool ServerHasSink()
{
    PulseConnection c;
    int sinks = 0;
    return c.Ready() && c.Finish(pa_context_get_sink_info_list(c.Context(), CountSink, &sinks)) && sinks > 0;
}
} // namespace

namespace SoundCards {
int OutputDeviceCount()
{
    return int(QMediaDevices::audioOutputs().size());
}

int WaitForOutputDevices(int waitMs)
{
    QElapsedTimer waited;
    waited.start();
    if (!ServerHasSink()) {
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(PollIntervalMs);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (ServerHasSink() || waited.elapsed() >= waitMs)
                loop.quit();
        });
        poll.start();
        loop.exec();
    }
    return OutputDeviceCount();
}
} // namespace SoundCards
