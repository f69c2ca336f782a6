#include "AudioFiles/Saving/PartialFile.h"

#include "Core/Files/UniqueNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PartialFile {

std::string reserve(const std::string& target)
{
    const QFileInfo info(QString::fromStdString(target));
    if (!QDir().mkpath(info.absolutePath()))
        return {};
    QString path;
    IO::makeTempFileName(path, info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX.partial"));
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

} // namespace PartialFile
