#pragma once
// What tells one state of a file from another: the file (device and inode), its size and
// its modification and change times to the nanosecond. Any write or replacement of the file
// gives another identity.
#include <QByteArray>
#include <QString>

// Empty when the file cannot be examined.
QByteArray FileIdentity(const QString& path);
