/*
 * Copies, moves, removes and measures files and folders; the overloads for other string types
 * convert and forward to the QString ones. Copies go through copyWhole, while moves try a rename
 * first and copy only when that cannot do it. The rename helper reports its reason in errno, which
 * has to be read before another call changes it. Walks over folder trees do not follow symbolic
 * links to folders.
 */
#include "Core/Files/FileOperations.h"

#include "Core/Files/Paths.h"
#include "Core/Files/WholeFileWriter.h"
#include "Core/Log/Logger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Moves source over target in one step, replacing target.
bool replaceByRename(const QString& source, const QString& target)
{
    // The error_code overload reports failure without throwing. A rename cannot cross volumes, so
    // callers need a fallback.
    std::error_code error;
    std::filesystem::rename(
        QFile::encodeName(source).toStdString(), QFile::encodeName(target).toStdString(), error);
    return !error;
}

// Copies source through WholeFileWriter, with the source's rights: target keeps what it held (or
// stays absent) until the copy is complete and on disk.
bool copyWhole(const QString& source, const QString& target)
{
    QFile in(source);
    struct stat status { };
    // The rights are read from the open handle, so they belong to the very file whose bytes are
    // copied.
    if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly) || ::fstat(in.handle(), &status) != 0)
        return false;
    WholeFileWriter out(target);
    // The mask strips the file type and keeps the permission bits: 0100644 becomes 0644.
    out.setPermissions(status.st_mode & 07777);
    if (!out.open())
        return false;
    constexpr qint64 kPiece = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray piece = in.read(kPiece);
        // An empty piece before the end of the file means that reading failed; returning without
        // commit leaves the target as it was.
        if (piece.isEmpty() || !out.write(piece))
            return false;
    }
    return in.error() == QFileDevice::NoError && out.commit();
}

bool copyOneFile(const QString& source, const QString& target, bool replace)
{
    if (!replace && QFileInfo::exists(target))
        return false;
    return copyWhole(source, target);
}

// rename(2) that never replaces: false, with errno EEXIST when something is at the new path and
// EXDEV when that lies on another volume.
bool renameWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // The kernel tests for an existing target and renames in one step, so nothing can appear at
    // the new path in between.
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // These two codes mean that the flag or the call is not supported; with other codes errno is
    // the real reason and stays for the caller.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system that cannot refuse by itself.
    if (QFileInfo::exists(to)) {
        // Gives the caller the same code that renameat2 would have set.
        errno = EEXIST;
        return false;
    }
    return ::rename(source.constData(), target.constData()) == 0;
}

// Moves to a path where nothing is. Across volumes the copy is made whole and the source removed
// only then; QFile::rename's own copy would leave a cut file at the new path when it fell short.
bool moveToFreePath(const QString& from, const QString& to)
{
    if (renameWithoutReplacing(from, to))
        return true;
    // Only a move to another volume is worth a copy; an occupied target or a refused permission
    // ends here.
    if (errno != EXDEV || !copyWhole(from, to))
        return false;
    if (QFile::remove(from))
        return true;
    // The source could not be removed, so the copy is taken back and a failed move does not leave
    // two files.
    QFile::remove(to);
    return false;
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
    // Hidden and System are needed to list dot files, broken links and special files, which would
    // otherwise stay behind unnoticed.
    const QFileInfoList entries = folder.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name | QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        // A link to a folder is removed as a link; going into it would delete files outside this
        // folder.
        bool removed = entry.isDir() && !entry.isSymLink() ? QDir(entry.filePath()).removeRecursively()
                                                           : QFile::remove(entry.filePath());
        // One failure does not stop the clearing, but it makes the final result false.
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
        // Children go first, so a chain of nested empty folders disappears in one pass. The folder
        // passed by the caller is itself kept.
        removeEmptySubfolders(subfolder.filePath());
        QDir inner(subfolder.filePath());
        // Hidden files are not listed here, but rmdir refuses a folder that still contains any, so
        // it survives.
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
    // The last part of the path is taken as a file name: "/a/b/c.wav" creates "/a/b" and not
    // "c.wav".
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
    // Tested before makePath, so a skipped copy does not create the folder.
    if (!replace && QFileInfo::exists(target))
        return;
    makePath(folder);
    copyOneFile(source, target, replace);
}

bool renameFile(const std::string& oldPath, const std::string& newPath, bool replace)
{
    QString from = q(oldPath);
    QString to = q(newPath);
    // Without permission to replace, or with nothing to replace, the move must not overwrite a
    // file that appears in the meantime.
    if (!replace || !QFileInfo::exists(to))
        return moveToFreePath(from, to);
    if (!QFileInfo::exists(from))
        return false;
    if (replaceByRename(from, to))
        return true;
    // Another volume: a whole copy replaces the target, then the old file goes.
    if (!copyWhole(from, to))
        return false;
    // Unlike in moveToFreePath, the copy is not taken back, since the target's former contents are
    // already gone. False here means that the target is new and the old file still exists.
    return QFile::remove(from);
}

bool moveFile(const QString& from, const QString& to)
{
    if (moveToFreePath(from, to))
        return true;
    logErrorQString(QStringLiteral("IO::moveFile '%1' to '%2' failed.").arg(from, to));
    return false;
}

bool copyFolder(const QString& sourceFolder, const QString& targetFolder, bool replace)
{
    QString source = withTrailingSlash(sourceFolder);
    QString target = withTrailingSlash(targetFolder);
    QDir from(source);
    // Hidden files and folders are not listed and therefore not copied.
    const QFileInfoList files = from.entryInfoList(QDir::Files);
    for (const QFileInfo& file : files) {
        QString targetFile = target + file.fileName();
        bool exists = QFileInfo::exists(targetFile);
        // A file kept at the target counts as success. A failed copy, in contrast, ends the whole
        // run and leaves what was copied so far.
        if (exists && !replace)
            continue;
        if (!copyOneFile(file.filePath(), targetFile, replace))
            return false;
    }
    // Leaving out links avoids endless recursion through a link to a parent folder.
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

bool syncFolder(const std::string& folder)
{
    // Syncing the folder itself puts its entries on disk, such as a name changed by a rename,
    // which syncing a file's contents need not do.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // These codes come from file systems that cannot sync a folder, which is not treated as a
    // failure.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
    const int error = errno;
    ::close(fd);
    // close may change errno, so the reason from fsync is put back for the caller.
    errno = error;
    return synced;
}

int64_t folderSize(const QString& path)
{
    if (path.isEmpty())
        return 0;
    int64_t total = 0;
    // An explicit stack replaces recursion, so deep trees do not use up the call stack. The sum is
    // of file lengths, not of disk blocks used.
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
    // An unknown amount is -1 and would turn into a huge unsigned number without the clamp.
    bytes = static_cast<uint64_t>(std::max<qint64>(storage.bytesAvailable(), 0));
    return true;
}

QString formatByteSize(int64_t bytes)
{
    static const char* const units[] = { "B", "KB", "MB", "GB" };
    double value = static_cast<double>(bytes);
    int unit = 0;
    // Division stops at GB, so 5 TB reads "5120GB". Rounding comes last: 1536 bytes are 1.5 KB and
    // read "2KB", and 1048575 bytes read "1024KB".
    while (value >= 1024.0 && unit < 3) {
        value /= 1024.0;
        ++unit;
    }
    return QString::number(std::llround(value)) + QLatin1String(units[unit]);
}

} // namespace IO
