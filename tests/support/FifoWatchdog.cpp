/*
 * A worker naps 50 times for 100 ms, then releases whoever is stuck on the FIFO; the destructor
 * cuts this short within about one nap.
 */
#include "support/FifoWatchdog.h"

#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <unistd.h>

FifoWatchdog::FifoWatchdog(const QString& path) : name(QFile::encodeName(path))
{
    worker = std::thread([this] {
        for (int i = 0; i < 50 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (done)
            return;
        // O_NONBLOCK keeps the watchdog itself from hanging when the other end is missing.
        for (const int mode : {O_WRONLY | O_NONBLOCK, O_RDONLY | O_NONBLOCK}) {
            const int fd = ::open(name.constData(), mode);
            if (fd >= 0)
                ::close(fd);
        }
    });
}

FifoWatchdog::~FifoWatchdog()
{
    done = true;
    worker.join();
}
