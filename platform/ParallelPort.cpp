#include "platform/ParallelPort.h"

#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
std::function<void(unsigned short, unsigned char)>& Recorder()
{
    static std::function<void(unsigned short, unsigned char)> recorder;
    return recorder;
}

// The claimed device, kept for the whole run once it could be had, so the data lines keep
// their state between writes.
int device = -1;

bool Claim()
{
    if (device >= 0)
        return true;
    const int fd = ::open("/dev/parport0", O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (::ioctl(fd, PPCLAIM) != 0) {
        ::close(fd);
        return false;
    }
    device = fd;
    return true;
}
} // namespace

namespace ParallelPort {
void WriteData(unsigned short address, unsigned char value)
{
    if (Recorder()) {
        Recorder()(address, value);
        return;
    }
    if (address != 0x378 || !Claim())
        return;
    unsigned char data = value;
    if (::ioctl(device, PPWDATA, &data) != 0) {
        // the port went away; try again on the next write
        ::ioctl(device, PPRELEASE);
        ::close(device);
        device = -1;
    }
}

void SetRecorder(std::function<void(unsigned short, unsigned char)> recorder)
{
    Recorder() = std::move(recorder);
}
} // namespace ParallelPort
