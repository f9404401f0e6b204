#pragma once
// Window positions and "always on top" are requests to the window manager: under X11 they
// hold, under Wayland they do not. In a Wayland session the program asks Qt for its X11
// platform (Xwayland), with Wayland as the fallback, unless the user chose a platform.
#include <QByteArray>

namespace DisplayPlatform {
// The value for QT_QPA_PLATFORM, or empty to leave it as it is.
QByteArray Choose(const QByteArray& chosenPlatform, const QByteArray& sessionType, const QByteArray& waylandDisplay);
// Sets QT_QPA_PLATFORM from the environment; call before the application object exists.
void PreferX11UnderWayland();
// Whether the window platform Qt will take (QT_QPA_PLATFORM, else X11) finds its display
// server: an X11 display of this machine or a Wayland socket that answers. Without one Qt
// would abort the program when it makes the application object. Platforms without a
// display server (offscreen) and displays on other machines count as reachable.
bool DisplayReachable();
} // namespace DisplayPlatform
