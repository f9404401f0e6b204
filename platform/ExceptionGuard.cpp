/*
 * Catches exceptions at the edge of the event loop and turns each into one message for a single,
 * program-wide handler. Guarded and GuardedApplication::notify do the same for a function and for
 * an event, and both end in HandleApplicationException.
 */
#include "platform/ExceptionGuard.h"
#include "platform/Errors.h"

#include <QDebug>

namespace {
ApplicationExceptionHandler& CurrentHandler()
{
    static ApplicationExceptionHandler handler;
    return handler;
}
} // namespace

ApplicationExceptionHandler SetApplicationExceptionHandler(ApplicationExceptionHandler handler)
{
    ApplicationExceptionHandler previous = CurrentHandler();
    CurrentHandler() = std::move(handler);
    return previous;
}

void HandleApplicationException(const QString& message)
{
    // Until a handler is installed, or after an empty one is, the message goes to the log.
    if (CurrentHandler())
        CurrentHandler()(message);
    else
        qWarning().noquote() << "Tarvenix: unhandled error:" << message;
}

void HandleApplicationException(const std::exception& e)
{
    HandleApplicationException(ExceptionMessage(e));
}

void Guarded(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        HandleApplicationException(e);
    } catch (...) {
        HandleApplicationException(QStringLiteral("Bilinmeyen hata"));
    }
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        HandleApplicationException(e);
    } catch (...) {
        HandleApplicationException(QStringLiteral("Bilinmeyen hata"));
    }
    // After an exception the event is reported as not handled.
    return false;
}
