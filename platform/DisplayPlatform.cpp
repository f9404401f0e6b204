#include "platform/DisplayPlatform.h"

#include <QtGlobal>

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
} // namespace DisplayPlatform
