#include "Core/Files/FileOperations.h"

#include "Core/Log/Logger.h"
#include "Core/Files/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>

#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

namespace IO {

namespace {

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

QString q(const char* text)
{
    return QString::fromUtf8(text);
}

// A new empty file beside target whose name no one else uses; the caller
// fills it and moves it over target. Empty when it cannot be made.
QString reserveSiblingFile(const QString& target)
{
    QTemporaryFile file(QFileInfo(target).absolutePath() + QStringLiteral("/.") + QFileInfo(target).fileName()
        + QStringLiteral(".XXXXXX"));
    file.setAutoRemove(false);
    return file.open() ? file.fileName() : QString();
}

// Moves source over target in one step, replacing target.
bool replaceByRename(const QString& source, const QString& target)
{
    std::error_code error;
    std::filesystem::rename(
        QFile::encodeName(source).toStdString(), QFile::encodeName(target).toStdString(), error);
    return !error;
}

// Copies source to a temporary file beside target, then moves that over
// target, so that target stays whole until the copy is complete.
bool copyReplacing(const QString& source, const QString& target)
{
    if (!QFileInfo(source).isFile())
        return false;
    QString temporary = reserveSiblingFile(target);
    if (temporary.isEmpty())
        return false;
    QFile::remove(temporary);
    if (QFile::copy(source, temporary) && replaceByRename(temporary, target))
        return true;
    QFile::remove(temporary);
    return false;
}

bool copyOneFile(const QString& source, const QString& target, bool replace)
{
    if (replace && QFileInfo::exists(target))
        return copyReplacing(source, target);
    return QFile::copy(source, target);
}

} // namespace

bool fileExists(const QString& path)
{
    return QFile::exists(path);
}

bool fileExists(const char* path)
{
    return fileExists(q(path));
}

bool fileExists(const std::string& path)
{
    return fileExists(q(path));
}

bool removeFile(const QString& path)
{
    return QFile::remove(path);
}

bool removeFile(const char* path)
{
    return removeFile(q(path));
}

bool removeFile(const std::string& path)
{
    return removeFile(q(path));
}

bool moveToTrash(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    return QFile::moveToTrash(path);
}

bool removeFolder(const QString& path)
{
    // QDir("") is the current folder.
    if (path.isEmpty())
        return false;
    return QDir(path).removeRecursively();
}

bool removeFolder(const char* path)
{
    return removeFolder(q(path));
}

bool removeFolder(const std::string& path)
{
    return removeFolder(q(path));
}

bool clearFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    QDir folder(path);
    if (!folder.exists())
        return false;
    bool allRemoved = true;
    const QFileInfoList entries = folder.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name | QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        bool removed = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                           : QFile::remove(entry.filePath());
        allRemoved = allRemoved && removed;
    }
    return allRemoved;
}

void removeEmptySubfolders(const QString& path)
{
    QDir folder(path);
    if (path.isEmpty() || !folder.exists())
        return;
    const QFileInfoList subfolders
        = folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& subfolder : subfolders) {
        removeEmptySubfolders(subfolder.filePath());
        QDir inner(subfolder.filePath());
        if (inner.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
            folder.rmdir(subfolder.fileName());
    }
}

bool createParentFolder(const char* path)
{
    QString folder = QFileInfo(absoluteFilePath(q(path))).path();
    return QDir().mkpath(folder);
}

bool makeWritableFolder(const QString& path, bool checkWritable)
{
    QString folder = QFileInfo(absoluteFilePath(path)).path();
    if (!QDir().mkpath(folder))
        return false;
    return !checkWritable || QFileInfo(folder).isWritable();
}

bool makePath(const QString& path)
{
    return !path.isEmpty() && QDir().mkpath(path);
}

bool copyFile(const std::string& source, const std::string& target, bool replace)
{
    return copyFile(q(source), q(target), replace);
}

bool copyFile(const QString& source, const QString& target, bool replace)
{
    return copyOneFile(source, target, replace);
}

void copyFileToFolder(const QString& source, const QString& folder, bool replace)
{
    QString target = withTrailingSlash(folder) + QFileInfo(source).fileName();
    if (!replace && QFileInfo::exists(target))
        return;
    makePath(folder);
    copyOneFile(source, target, replace);
}

bool renameFile(const std::string& oldPath, const std::string& newPath, bool replace)
{
    QString from = q(oldPath);
    QString to = q(newPath);
    if (!replace || !QFileInfo::exists(to))
        return QFile::rename(from, to);
    if (!QFileInfo::exists(from))
        return false;
    if (replaceByRename(from, to))
        return true;
    // Another volume: copy beside the target, move that over it, then remove
    // the old file (or the new copy again when the old one stays).
    if (!copyReplacing(from, to))
        return false;
    return QFile::remove(from);
}

bool moveFile(const QString& from, const QString& to)
{
    if (QFile::rename(from, to))
        return true;
    if (QFile::copy(from, to)) {
        if (QFile::remove(from))
            return true;
        QFile::remove(to);
    }
    logErrorQString(QStringLiteral("IO::moveFile '%1' to '%2' failed.").arg(from, to));
    return false;
}

bool copyFolder(const QString& sourceFolder, const QString& targetFolder, bool replace)
{
    QString source = withTrailingSlash(sourceFolder);
    QString target = withTrailingSlash(targetFolder);
    QDir from(source);
    const QFileInfoList files = from.entryInfoList(QDir::Files);
    for (const QFileInfo& file : files) {
        QString targetFile = target + file.fileName();
        bool exists = QFileInfo::exists(targetFile);
        if (exists && !replace)
            continue;
        if (!copyOneFile(file.filePath(), targetFile, replace))
            return false;
    }
    const QFileInfoList subfolders = from.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& subfolder : subfolders) {
        QString targetSubfolder = target + subfolder.fileName();
        if (!QDir().mkpath(targetSubfolder))
            return false;
        if (!copyFolder(subfolder.filePath(), targetSubfolder, replace))
            return false;
    }
    return true;
}

int64_t folderSize(const QString& path)
{
    if (path.isEmpty())
        return 0;
    int64_t total = 0;
    std::vector<QString> stack { path };
    while (!stack.empty()) {
        QDir folder(stack.back());
        stack.pop_back();
        const QFileInfoList entries = folder.entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks);
        for (const QFileInfo& entry : entries) {
            if (entry.isDir())
                stack.push_back(entry.filePath());
            else if (entry.isFile())
                total += entry.size();
        }
    }
    return total;
}

bool freeSpace(const char* path, uint64_t& bytes)
{
    QStorageInfo storage(q(path));
    if (!storage.isValid() || !storage.isReady()) {
        bytes = 0;
        return false;
    }
    bytes = static_cast<uint64_t>(std::max<qint64>(storage.bytesAvailable(), 0));
    return true;
}

QString formatByteSize(int64_t bytes)
{
    static const char* const units[] = { "B", "KB", "MB", "GB" };
    double value = static_cast<double>(bytes);
    int unit = 0;
    while (value >= 1024.0 && unit < 3) {
        value /= 1024.0;
        ++unit;
    }
    return QString::number(std::llround(value)) + QLatin1String(units[unit]);
}

} // namespace IO
