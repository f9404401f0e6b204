/*
 * Runs socat as a child process that joins two pseudo-terminals, and holds one descriptor on each
 * side. Start must succeed before Read or DeviceSettings is used, as both work on those
 * descriptors.
 */
#include "support/PtyPair.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

bool PtyPair::Start(const QString& device, const QString& peerPath)
{
    socat.setProgram(QStringLiteral("socat"));
    socat.setArguments({QStringLiteral("pty,raw,echo=0,link=") + device,
                        QStringLiteral("pty,raw,echo=0,link=") + peerPath});
    socat.start();
    if (!socat.waitForStarted(3000))
        return false;
    QElapsedTimer t;
    t.start();
    // A started socat has not necessarily made its links yet, so both paths are awaited for up to
    // five seconds.
    while (!(QFileInfo::exists(device) && QFileInfo::exists(peerPath)) && t.elapsed() < 5000)
        QTest::qWait(20);
    // Non-blocking, so that the drain loop in Read ends when no bytes are waiting.
    peer = ::open(peerPath.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    holder = ::open(device.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (peer >= 0) {
        termios tio {};
        tcgetattr(peer, &tio);
        cfmakeraw(&tio);
        tcsetattr(peer, TCSANOW, &tio);
    }
    return peer >= 0 && holder >= 0;
}

PtyPair::~PtyPair()
{
    if (peer >= 0)
        ::close(peer);
    if (holder >= 0)
        ::close(holder);
    socat.terminate();
    socat.waitForFinished(2000);
}

QByteArray PtyPair::Read(int expected, int waitMs)
{
    QByteArray got;
    QElapsedTimer t;
    t.start();
    auto drain = [&] {
        char buf[256];
        ssize_t n;
        while ((n = ::read(peer, buf, sizeof buf)) > 0)
            got.append(buf, int(n));
    };
    while (got.size() < expected && t.elapsed() < waitMs) {
        drain();
        // qWait runs the event loop, letting program code on this thread send meanwhile.
        QTest::qWait(10);
    }
    // Bytes beyond the expected count get 150 ms to arrive, so surplus output shows up in the
    // result too.
    QTest::qWait(150);
    drain();
    return got;
}

termios PtyPair::DeviceSettings() const
{
    termios tio {};
    tcgetattr(holder, &tio);
    return tio;
}
