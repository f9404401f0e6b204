#include "scheduler/SettingsBackup.h"

QString SettingsBackupFileName(const QString& chosenPath, const QString& dateLabel)
{
    const int slash = qMax(chosenPath.lastIndexOf(QLatin1Char('/')), chosenPath.lastIndexOf(QLatin1Char('\\')));
    QString name = chosenPath.mid(slash + 1);
    name.remove(QStringLiteral(".yed"), Qt::CaseSensitive);
    return chosenPath.left(slash + 1) + name + QLatin1Char('_') + dateLabel + QStringLiteral(".yed");
}
