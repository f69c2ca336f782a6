/*
 * Brings a path into one spelling, the one looked up as fullpath in the files table, and reads
 * name, size and modification time from the disk for that spelling.
 */
#include "Markers/Database/FileStatus.h"

#include <QDateTime>
#include <QFileInfo>
#include <QString>

std::string FileStatus::normalizedPath(const std::string& path)
{
    if (path.empty())
        return {};
    QString text = QString::fromStdString(path);
    // C:\a\b.wav and C:/a/b.wav must end as the same text.
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(text).absoluteFilePath().toStdString();
}

FileStatus FileStatus::of(const std::string& path)
{
    FileStatus status;
    status.path = normalizedPath(path);
    const QFileInfo info(QString::fromStdString(status.path));
    status.fileName = info.fileName().toStdString();
    status.exists = info.exists();
    if (status.exists) {
        status.size = info.size();
        status.lastChange = info.lastModified().toMSecsSinceEpoch();
    }
    return status;
}
