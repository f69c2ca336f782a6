/*
 * Binds and listens on a Unix socket file, and removes that file again on close. Opening first
 * classifies whatever occupies the path by lstat and a trial connect, and goes on only if nothing
 * is there or a dead socket could be unlinked. The device and inode noted after bind let close
 * recognise its own file later. The members are set once listen has succeeded, so a failed open
 * leaves the object closed.
 */
#include "Remote/Server/RemoteListenSocket.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QString systemError()
{
    return QString::fromLocal8Bit(strerror(errno));
}

bool makeAddress(const QByteArray& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    // The size is in encoded bytes, and one byte stays free for the terminating zero, which the
    // zeroed struct supplies. With Linux's 108-byte sun_path, a 107-byte path fits and a 108-byte
    // one is refused.
    if (path.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return true;
}

enum class Occupant { Nothing, StaleSocket, LiveSocket, Unknown, Other };

// What is at the path now. A socket that refuses the connection has nobody listening.
Occupant occupant(const QByteArray& path, const sockaddr_un& address)
{
    struct stat info { };
    // lstat judges the entry itself, so a symbolic link counts as Other even if it leads to a
    // socket.
    if (lstat(path.constData(), &info) != 0)
        return errno == ENOENT ? Occupant::Nothing : Occupant::Unknown;
    if (!S_ISSOCK(info.st_mode))
        return Occupant::Other;
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (probe < 0)
        return Occupant::Unknown;
    const int result = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // Saved before the probe is closed, since close may overwrite errno.
    const int error = result == 0 ? 0 : errno;
    ::close(probe);
    // On a non-blocking Unix socket, EAGAIN means the listener's backlog is full, so somebody is
    // listening.
    if (result == 0 || error == EAGAIN)
        return Occupant::LiveSocket;
    return error == ECONNREFUSED ? Occupant::StaleSocket : Occupant::Unknown;
}

} // namespace

RemoteListenSocket::~RemoteListenSocket()
{
    close();
}

bool RemoteListenSocket::open(const QString& path, const QString& name, QString* error)
{
    close();
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address;
    if (!makeAddress(encoded, address)) {
        *error = QStringLiteral("the socket path \"%1\" is too long").arg(path);
        return false;
    }
    switch (occupant(encoded, address)) {
    case Occupant::Nothing:
        break;
    case Occupant::LiveSocket:
        *error = QStringLiteral("\"%1\" is already in use by another instance").arg(name);
        return false;
    case Occupant::StaleSocket:
        // Left by an instance that crashed.
        if (unlink(encoded.constData()) != 0 && errno != ENOENT) {
            *error = QStringLiteral("cannot remove the stale socket \"%1\": %2").arg(path, systemError());
            return false;
        }
        break;
    case Occupant::Unknown:
        *error
            = QStringLiteral("cannot tell whether \"%1\" is a socket in use; it is left as it is").arg(path);
        return false;
    case Occupant::Other:
        *error = QStringLiteral("\"%1\" is there and is not a socket; it is left as it is").arg(path);
        return false;
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // The mode of the socket before bind becomes the file's: only this user may connect.
    if (fd < 0 || fchmod(fd, 0600) != 0
        || bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        *error = systemError();
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    struct stat info { };
    // The chmod sets exactly 0600 whatever the umask took away at bind. Identity is read before
    // listen, so no client can connect until it is known. From here on the file is ours, so a
    // failure also unlinks it.
    if (chmod(encoded.constData(), 0600) != 0 || lstat(encoded.constData(), &info) != 0
        || listen(fd, SOMAXCONN) != 0) {
        *error = systemError();
        ::close(fd);
        unlink(encoded.constData());
        return false;
    }
    m_fd = fd;
    m_path = path;
    m_device = info.st_dev;
    m_inode = info.st_ino;
    return true;
}

void RemoteListenSocket::close()
{
    if (m_fd < 0)
        return;
    ::close(m_fd);
    m_fd = -1;
    // Another instance may have replaced a file it took for stale meanwhile.
    const QByteArray encoded = QFile::encodeName(m_path);
    struct stat info { };
    // A file with another device or inode belongs to someone else by now and stays.
    if (lstat(encoded.constData(), &info) == 0 && info.st_dev == m_device && info.st_ino == m_inode)
        unlink(encoded.constData());
    m_path.clear();
}
