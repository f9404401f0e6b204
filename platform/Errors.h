#pragma once
// Exceptions of the program. Routines that fail by raising throw one of these; every entry
// from the event loop runs through one guard (ExceptionGuard.h) that hands them to the
// application exception handler.
#include <QString>
#include <stdexcept>

class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& message) : std::runtime_error(message.toStdString()), text(message) {}
    QString message() const { return text; }
private:
    QString text;
};

// A text that is not a number, a time or a date where one is required.
class ConvertError : public AppError {
public:
    using AppError::AppError;
};

// A file that cannot be opened, read or written.
class FileError : public AppError {
public:
    using AppError::AppError;
};

// The message of any exception as a text.
inline QString ExceptionMessage(const std::exception& e)
{
    if (auto app = dynamic_cast<const AppError*>(&e))
        return app->message();
    return QString::fromLocal8Bit(e.what());
}
