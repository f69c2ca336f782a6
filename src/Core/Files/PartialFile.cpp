#include "Core/Files/PartialFile.h"

#include "Core/Files/UniqueNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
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
    size_t keep = std::min({ name.size(), longestName - fixed, longestPath - folder.size() - 1 - fixed });
    // Continuation bytes (10xxxxxx) belong to the character before them.
    while (keep > 0 && keep < name.size() && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return prefix + name.substr(0, keep) + tail;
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

bool commit(const std::string& partial, const std::string& target)
{
    const int fd = ::open(partial.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The partial file was made private; the saved file gets the rights the old one had, or
    // those of a new file.
    struct stat old {};
    mode_t mode = 0;
    if (::stat(target.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (!synced)
        return false;
    // rename(2) replaces the target in one step: readers see the old file or the new one.
    return std::rename(partial.c_str(), target.c_str()) == 0;
}

bool writeWhole(const std::string& target, const char* data, size_t size, std::string& reason)
{
    errno = 0;
    const std::string partial = reserve(target);
    if (partial.empty()) {
        reason = errno != 0 ? std::strerror(errno) : "cannot create a file in its folder";
        return false;
    }
    const auto fail = [&] {
        reason = std::strerror(errno);
        ::unlink(partial.c_str());
        return false;
    };
    const int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return fail();
    for (size_t done = 0; done < size;) {
        const ssize_t wrote = ::write(fd, data + done, size - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            if (wrote == 0)
                errno = ENOSPC;
            const int error = errno;
            ::close(fd);
            errno = error;
            return fail();
        }
        done += static_cast<size_t>(wrote);
    }
    if (::close(fd) != 0 || !commit(partial, target))
        return fail();
    return true;
}

} // namespace PartialFile
