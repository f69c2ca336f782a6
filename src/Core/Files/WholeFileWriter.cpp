#include "Core/Files/WholeFileWriter.h"

#include "Core/Files/PartialFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace IO {

namespace {

// The file a chain of links ends at (the path itself when it is no link), so that the file is
// replaced and the link kept.
QString finalFile(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

} // namespace

WholeFileWriter::WholeFileWriter(const QString& path)
    : m_target(QFile::encodeName(finalFile(path)).toStdString())
{
}

WholeFileWriter::~WholeFileWriter()
{
    discard();
}

void WholeFileWriter::setPermissions(mode_t mode)
{
    m_mode = mode;
}

bool WholeFileWriter::open()
{
    if (m_failed || m_fd >= 0)
        return false;
    // The folder must be there already: a file saved into a folder that went away is not saved.
    struct stat folder { };
    if (::stat(PartialFile::folderOf(m_target).c_str(), &folder) != 0)
        return fail();
    if (!S_ISDIR(folder.st_mode)) {
        errno = ENOTDIR;
        return fail();
    }
    errno = 0;
    m_partial = PartialFile::reserve(m_target);
    if (m_partial.empty()) {
        // A name that cannot be cut to fit leaves errno as it was.
        if (errno == 0)
            errno = ENAMETOOLONG;
        return fail();
    }
    m_fd = ::open(m_partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    return m_fd >= 0 || fail();
}

bool WholeFileWriter::write(const char* data, size_t size)
{
    if (m_failed || m_fd < 0)
        return false;
    for (size_t done = 0; done < size;) {
        const ssize_t wrote = ::write(m_fd, data + done, size - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            if (wrote == 0)
                errno = ENOSPC;
            return fail();
        }
        done += static_cast<size_t>(wrote);
    }
    return true;
}

bool WholeFileWriter::write(const QByteArray& data)
{
    return write(data.constData(), static_cast<size_t>(data.size()));
}

bool WholeFileWriter::commit()
{
    if (m_failed || m_fd < 0)
        return false;
    if (!PartialFile::settle(m_fd, m_target, m_mode))
        return fail();
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 || !PartialFile::moveOver(m_partial, m_target))
        return fail();
    m_committed = true;
    return true;
}

QString WholeFileWriter::errorString() const
{
    return QString::fromLocal8Bit(m_reason.c_str());
}

bool WholeFileWriter::fail()
{
    if (m_reason.empty())
        m_reason = std::strerror(errno);
    m_failed = true;
    discard();
    return false;
}

void WholeFileWriter::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_committed && !m_partial.empty())
        ::unlink(m_partial.c_str());
    m_partial.clear();
}

bool writeWholeFile(const QString& path, const QByteArray& data, QString& reason)
{
    WholeFileWriter writer(path);
    if (writer.open() && writer.write(data) && writer.commit())
        return true;
    reason = writer.errorString();
    return false;
}

} // namespace IO
