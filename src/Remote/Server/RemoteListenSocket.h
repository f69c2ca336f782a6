#pragma once

#include <QString>

#include <sys/types.h>

// The listening end of the remote control's Unix socket, bound with mode 0600 at a path in a
// private folder (RemoteSocketPath). A socket file at the path that nobody answers on was left
// by a crashed instance and is replaced; one that answers belongs to a running instance; anything
// else at the path is never touched, and listening fails.
// Threads: used by one thread at a time.
class RemoteListenSocket {
public:
    RemoteListenSocket() = default;
    ~RemoteListenSocket();
    RemoteListenSocket(const RemoteListenSocket&) = delete;
    RemoteListenSocket& operator=(const RemoteListenSocket&) = delete;

    // Listens on the path (name for the messages); false with the reason in error.
    bool open(const QString& path, const QString& name, QString* error);
    // Stops listening and removes the socket file if it is still the one bound here.
    void close();

    bool isOpen() const { return m_fd >= 0; }
    // Non-blocking, close-on-exec.
    int fd() const { return m_fd; }

private:
    int m_fd = -1;
    QString m_path;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};
