#pragma once

#include <QMutex>

#include <cstddef>
#include <vector>

// Hands recorded input bytes from the audio input thread to the engine tick without allocating on
// the audio thread. The storage is reserved on the main thread; a buffer that does not fit is
// dropped whole and counted. Each hand-over that fills more than half of the storage doubles the
// storage for the next one, again on the main thread.
// Threads: append runs on the audio input thread; everything else on the main thread. The mutex
// is held only for a copy into reserved storage or a swap.
class InputByteQueue {
public:
    // Empties the queue and reserves at least bytes for it.
    void reset(size_t bytes);
    // Audio thread: appends the buffer when it fits; false when it was dropped.
    bool append(const void* data, size_t byteCount);
    // Main thread: moves the pending bytes into out (replacing its content; its storage is reused).
    void takeInto(std::vector<char>& out);
    // Bytes dropped since the last call.
    size_t takeDropped();
    size_t reserved() const;

private:
    mutable QMutex m_mutex;
    std::vector<char> m_pending;
    std::vector<char> m_spare;
    size_t m_target = 0;
    size_t m_dropped = 0;
};
