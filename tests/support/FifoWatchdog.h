#pragma once
// Ends any wait on a FIFO at a path after a few seconds while an object of this class lives:
// it opens and closes the FIFO's write end (a reader waiting in its open sees the end), then
// its read end (so does a writer), so that a reader or writer that opens one fails the test
// instead of hanging it.
#include <QByteArray>
#include <QString>

#include <atomic>
#include <thread>

class FifoWatchdog {
public:
    explicit FifoWatchdog(const QString& path);
    ~FifoWatchdog();
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

private:
    QByteArray name;
    std::atomic<bool> done{false};
    std::thread worker;
};
