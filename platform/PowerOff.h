#pragma once
// Powering the computer off through logind on the system D-Bus
// (org.freedesktop.login1.Manager.PowerOff, not interactive). Whether this user may power
// the machine off is logind's and polkit's decision.
#include <QObject>
#include <QString>
#include <functional>

namespace PowerOff {
// Sends one request and returns at once. `answered` runs later on context's thread with an
// empty text when logind accepted the request, otherwise with the D-Bus error's name (for
// example "org.freedesktop.DBus.Error.AccessDenied"). It does not run once context is gone.
void Request(QObject* context, std::function<void(const QString& error)> answered);
} // namespace PowerOff
