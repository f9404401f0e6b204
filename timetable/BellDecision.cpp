#include "timetable/BellDecision.h"

QString DecideBellAction(const QString&) { return QStringLiteral("B"); }
