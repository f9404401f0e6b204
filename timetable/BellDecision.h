#pragma once
// The bell decision: the time of day and one of today's rows to a BellActionCode.
#include <QString>

// Returns "B", "U", "O", "G", "C", "1" or "2" for a row of 11 characters; a row whose
// times do not convert raises ConvertError.
QString DecideBellAction(const QString& row);
