/*
 * Joins seven numbers from stat, which follows symbolic links, into one comparable text.
 */
#include "platform/FileIdentity.h"

#include <QFile>

#include <sys/stat.h>

QByteArray FileIdentity(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QByteArray();
    QByteArray id;
    // The space keeps neighbours apart: 1 and 23 would otherwise equal 12 and 3.
    for (const long long n : {(long long)st.st_dev, (long long)st.st_ino, (long long)st.st_size,
                              (long long)st.st_mtim.tv_sec, (long long)st.st_mtim.tv_nsec,
                              (long long)st.st_ctim.tv_sec, (long long)st.st_ctim.tv_nsec})
        id += QByteArray::number(n) + ' ';
    return id;
}
