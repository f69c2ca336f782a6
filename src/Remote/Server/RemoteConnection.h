#pragma once

#include <QByteArray>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

// One client's socket as the server's threads share it. Replies are written at once, by the
// thread that has them, as far as the socket takes them; the rest waits in order until the
// socket thread sees the socket writable. Past the bound of what may wait, the connection is
// dropped: its socket is shut down and the socket thread removes it. Also counts the client's
// requests that wait in the queue or run.
// Threads: sendLine, sendLineLater, waitingBytes and requestDone from any thread (the output is guarded
// by the connection's mutex); flush, requestQueued, close and the pause and read-end marks on the
// socket thread. wake is called from whichever thread needs the socket thread to look at the
// connection again (more output, a drop, a request done while reading is paused or has ended).
class RemoteConnection {
public:
    RemoteConnection(int fd, int64_t maxWaitingBytes, std::function<void()> wake);
    ~RemoteConnection();
    RemoteConnection(const RemoteConnection&) = delete;
    RemoteConnection& operator=(const RemoteConnection&) = delete;

    int fd() const { return m_fd; }

    // Appends the line and a line feed after what waits, and writes what the socket takes.
    void sendLine(const QByteArray& line);
    // Appends the line and a line feed without writing; the socket thread flushes after a batch.
    void sendLineLater(const QByteArray& line);
    // Writes what waits as far as the socket takes it; what still waits then, or -1 once the
    // connection is dropped or its peer is gone.
    int64_t flush();
    int64_t waitingBytes() const;
    // Dropped because more than the bound waited to be sent.
    bool isOverflowed() const { return m_overflowed.load(); }
    int64_t maxWaitingBytes() const { return m_maxWaitingBytes; }
    void close();

    // Asks the socket thread to look at the connection; one request waits at a time.
    void requestWake();
    // The socket thread is looking: the next request posts again.
    void woken() { m_wakePosted.store(false); }

    // The client's requests handed to the queue and not done yet, and their bytes.
    void requestQueued(int64_t bytes);
    void requestDone(int64_t bytes);
    int queuedRequests() const { return m_queuedRequests.load(); }
    int64_t queuedBytes() const { return m_queuedBytes.load(); }
    // Set by the socket thread while it does not read: the queue's completions then wake it.
    void setPaused(bool paused) { m_paused.store(paused); }
    bool isPaused() const { return m_paused.load(); }
    // The client will send nothing more: the last completion wakes the socket thread.
    void setReadEnded() { m_readEnded.store(true); }
    bool isReadEnded() const { return m_readEnded.load(); }

private:
    // Under the mutex. Writes from the front of what waits; false when the peer is gone.
    bool writeWaiting();
    // Under the mutex; false when the bound was passed and the connection dropped.
    bool appendLine(const QByteArray& line);

    mutable std::mutex m_mutex;
    int m_fd;
    // What waits is m_out from m_written on.
    QByteArray m_out;
    qsizetype m_written = 0;
    int64_t m_maxWaitingBytes;
    std::function<void()> m_wake;
    std::atomic<bool> m_broken { false };
    std::atomic<bool> m_overflowed { false };
    std::atomic<bool> m_wakePosted { false };
    std::atomic<int> m_queuedRequests { 0 };
    std::atomic<int64_t> m_queuedBytes { 0 };
    std::atomic<bool> m_paused { false };
    std::atomic<bool> m_readEnded { false };
};
