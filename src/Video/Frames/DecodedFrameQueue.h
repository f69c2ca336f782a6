#pragma once

// Bounded first-in first-out queue of decoded pictures between one decoder
// thread (the producer) and any number of consumers.
//
// Threads: every operation takes the queue's mutex for its whole run; waits
// release it. The queue owns the frames it holds; taking a record moves its
// frame to the taker. Once stopped or finished the flags stay set: records
// still held are handed out, and takers return false instead of blocking once
// the queue is empty. A stopped queue refuses new records.

#include "Video/Frames/DecodedFrame.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

class DecodedFrameQueue {
public:
    explicit DecodedFrameQueue(int capacity = 8);
    ~DecodedFrameQueue();
    DecodedFrameQueue(const DecodedFrameQueue&) = delete;
    DecodedFrameQueue& operator=(const DecodedFrameQueue&) = delete;

    // Blocks while full. False when stopped: nothing was queued and the caller
    // keeps its frame.
    bool push(DecodedFrame& record);
    // Blocks until a record comes; false once empty and stopped or finished.
    bool pop(DecodedFrame& out);
    // Waits at most ms milliseconds.
    bool popFor(DecodedFrame& out, int64_t ms);
    bool tryPop(DecodedFrame& out);
    // The front record's time and epoch without taking it.
    bool peekFront(double& time, uint64_t& epoch) const;
    // Moves every record, oldest first, to the end of out.
    void drainTo(std::vector<DecodedFrame>& out);
    void clear();
    void requestStop();
    void markFinished();

    int capacity() const { return m_capacity; }
    int size() const;
    bool isStopped() const;
    bool isFinished() const;

private:
    void takeFront(DecodedFrame& out);

    mutable std::mutex m_mutex;
    std::condition_variable m_notEmpty;
    std::condition_variable m_notFull;
    std::deque<DecodedFrame> m_records;
    int m_capacity;
    bool m_stopped = false;
    bool m_finished = false;
};
