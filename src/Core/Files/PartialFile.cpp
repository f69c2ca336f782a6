/*
 * Carries a file from a reserved hidden name to its final one. A writer takes a name from
 * reserve(), writes and closes the file, then calls commit(), which sets the rights, flushes the
 * content and renames. The order matters: the content is on disk before the target's name points
 * to it.
 */
#include "Core/Files/PartialFile.h"

#include "Core/Files/FileOperations.h"
#include "Core/Files/UniqueNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PartialFile {

std::string fittedName(
    const std::string& folder, const std::string& prefix, const std::string& name, const std::string& tail)
{
    const long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const size_t longestName = nameMax > 0 ? static_cast<size_t>(nameMax) : NAME_MAX;
    // PATH_MAX counts the terminating zero; the path is folder + "/" + the name.
    const size_t longestPath = PATH_MAX - 1;
    const size_t fixed = prefix.size() + tail.size();
    if (fixed > longestName || folder.size() + 1 + fixed > longestPath)
        return {};
    // The check above keeps these unsigned subtractions from wrapping. With a 255-byte limit,
    // prefix "." and tail ".XXXXXX.partial" take 16 bytes, so a 250-byte name is cut to 239.
    size_t keep = std::min({ name.size(), longestName - fixed, longestPath - folder.size() - 1 - fixed });
    // Continuation bytes (10xxxxxx) belong to the character before them.
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return prefix + name.substr(0, keep) + tail;
}

std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    // "a/b" gives "a" and "b" gives "."; for "/b" the slash is at 0, and the minimum length of 1
    // keeps "/".
    return slash == std::string::npos ? "." : path.substr(0, std::max<size_t>(slash, 1));
}

std::string reserve(const std::string& target)
{
    const QFileInfo info(QString::fromStdString(target));
    if (!QDir().mkpath(info.absolutePath()))
        return {};
    const std::string folder = QFile::encodeName(info.absolutePath()).toStdString();
    const std::string name = fittedName(folder, ".", QFile::encodeName(info.fileName()).toStdString(), ".XXXXXX.partial");
    if (name.empty())
        return {};
    QString path;
    IO::makeTempFileName(path, QFile::decodeName(QByteArray::fromStdString(folder + "/" + name)));
    return path.toStdString();
}

bool settle(int fd, const std::string& target, std::optional<mode_t> mode)
{
    // The partial file was made private; the saved file gets the rights asked for, those the old
    // one had, or those of a new file.
    struct stat old {};
    if (!mode && ::stat(target.c_str(), &old) == 0) {
        // Keeps the permission, set-id and sticky bits and drops the file type.
        mode = old.st_mode & 07777;
    } else if (!mode) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // A umask of 022 gives 0644 here.
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, *mode);
    return ::fsync(fd) == 0;
}

bool moveOver(const std::string& partial, const std::string& target)
{
    if (std::rename(partial.c_str(), target.c_str()) != 0)
        return false;
    // If this fails, the rename has already happened: the target holds the new content and the
    // partial name is gone.
    return IO::syncFolder(folderOf(target));
}

bool commit(const std::string& partial, const std::string& target, std::optional<mode_t> mode)
{
    const int fd = ::open(partial.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool settled = settle(fd, target, mode);
    // close() may overwrite errno, and callers read the cause of a failed settle() from it.
    const int error = errno;
    ::close(fd);
    errno = error;
    return settled && moveOver(partial, target);
}

} // namespace PartialFile
