#pragma once
// The one exception guard. Every entry from the event loop (events, clicks, timer ticks)
// runs through it; what it catches goes to the application exception handler in force.
#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

using ApplicationExceptionHandler = std::function<void(const QString& message)>;

// Installs the application exception handler (the main window installs the first one; the
// general settings window replaces it). Returns the previous handler.
ApplicationExceptionHandler SetApplicationExceptionHandler(ApplicationExceptionHandler handler);

// Hands one caught exception to the handler in force.
void HandleApplicationException(const std::exception& e);
void HandleApplicationException(const QString& message);

// Runs fn; an exception it raises goes to the application exception handler.
void Guarded(const std::function<void()>& fn);

// The application object: every event delivered by the loop runs inside the guard.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
