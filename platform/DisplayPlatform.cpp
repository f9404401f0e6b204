/*
 * Decides which window platform Qt is asked for and checks, by connecting to sockets, whether a
 * display server answers for it. PreferX11UnderWayland passes the environment to Choose and writes
 * the result back to QT_QPA_PLATFORM, the variable DisplayReachable then reads. It therefore has
 * to run first: a Wayland session with nothing chosen is then tested for X11 and next for Wayland,
 * otherwise for X11 alone.
 */
#include "platform/DisplayPlatform.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Whether a server listens on the Unix socket (abstract when the name starts with '@').
bool SocketAnswers(const QByteArray& name)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The name must be shorter than sun_path, so that a path keeps its closing zero: with the 108
    // bytes of Linux, 107 is the longest accepted.
    if (name.isEmpty() || size_t(name.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    // Every byte within the length belongs to an abstract name, so no closing zero is counted
    // there; a path counts one more, already zero from the initialisation above.
    socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(name.size()));
    if (name.startsWith('@'))
        address.sun_path[0] = '\0';
    else
        length += 1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
    ::close(fd);
    return connected;
}

// DISPLAY is [host]:number[.screen]; a display of this machine listens on the X11 socket
// of its number.
bool X11DisplayReachable(const QByteArray& display)
{
    const int colon = display.lastIndexOf(':');
    if (colon < 0)
        return false;
    const QByteArray host = display.left(colon);
    if (host.startsWith('/'))
        return SocketAnswers(host + display.mid(colon));
    if (!host.isEmpty() && host != "unix")
        return true;
    QByteArray number = display.mid(colon + 1);
    // Cuts the screen off: ":0.1" leaves "0" and leads to /tmp/.X11-unix/X0, tried first as an
    // abstract name and then as a file.
    number = number.left(number.indexOf('.') < 0 ? number.size() : number.indexOf('.'));
    bool ok = false;
    number.toUInt(&ok);
    if (!ok)
        return false;
    const QByteArray path = "/tmp/.X11-unix/X" + number;
    return SocketAnswers('@' + path) || SocketAnswers(path);
}

bool WaylandDisplayReachable()
{
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = "wayland-0";
    // An absolute name is the socket's own path; any other, such as the default, is looked for in
    // XDG_RUNTIME_DIR and cannot be found without it.
    if (name.startsWith('/'))
        return SocketAnswers(name);
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && SocketAnswers(runtime + '/' + name);
}
} // namespace

namespace DisplayPlatform {
QByteArray Choose(const QByteArray& chosenPlatform, const QByteArray& sessionType, const QByteArray& waylandDisplay)
{
    if (!chosenPlatform.isEmpty())
        return {};
    if (sessionType.toLower() != "wayland" && waylandDisplay.isEmpty())
        return {};
    return QByteArrayLiteral("xcb;wayland");
}

void PreferX11UnderWayland()
{
    const QByteArray platform = Choose(qgetenv("QT_QPA_PLATFORM"), qgetenv("XDG_SESSION_TYPE"), qgetenv("WAYLAND_DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

bool DisplayReachable()
{
    QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    if (platforms.isEmpty())
        platforms = "xcb";
    // The first platform of the list that can start is taken.
    for (const QByteArray& entry : platforms.split(';')) {
        const QByteArray name = entry.left(entry.indexOf(':') < 0 ? entry.size() : entry.indexOf(':')).trimmed();
        if (name == "xcb") {
            if (X11DisplayReachable(qgetenv("DISPLAY")))
                return true;
        } else if (name.startsWith("wayland")) {
            if (WaylandDisplayReachable())
                return true;
        } else if (!name.isEmpty()) {
            return true;
        }
    }
    return false;
}
} // namespace DisplayPlatform
