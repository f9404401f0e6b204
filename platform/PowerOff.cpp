/*
 * Sends logind's PowerOff call asynchronously and hands the outcome to one callback as an error
 * name, empty on success. Without a bus connection the answer is posted through the event loop,
 * otherwise a watcher delivers it, so neither path calls back inside Request.
 */
#include "platform/PowerOff.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>

namespace PowerOff {
void Request(QObject* context, std::function<void(const QString& error)> answered)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        QString error = bus.lastError().name();
        // An empty text would read as success, so an error without a name gets a generic one; the
        // reply handler does the same.
        if (error.isEmpty())
            error = QStringLiteral("org.freedesktop.DBus.Error.NoServer");
        // Answered like a reply: after the caller has returned.
        QTimer::singleShot(0, context, [answered, error] { answered(error); });
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PowerOff"));
    call << false;  // not interactive: no password prompt
    // context is both the watcher's parent and the receiver below, so destroying it drops the
    // pending answer.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [answered](QDBusPendingCallWatcher* w) {
                         const QDBusPendingReply<> reply = *w;
                         // Deferred, because the watcher is still emitting the signal that runs
                         // this lambda.
                         w->deleteLater();
                         QString error;
                         if (reply.isError()) {
                             error = reply.error().name();
                             if (error.isEmpty())
                                 error = QStringLiteral("org.freedesktop.DBus.Error.Failed");
                         }
                         answered(error);
                     });
}
} // namespace PowerOff
