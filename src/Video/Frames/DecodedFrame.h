#pragma once

// One decoded picture on its way from a decoder thread to its consumer: an owned
// FFmpeg frame, its presentation time in seconds and the seek epoch it answers.
// Move-only; moving leaves the source empty (null frame). Destroying or
// overwriting a record that holds a frame frees it.

#include <cstdint>

struct AVFrame;

class DecodedFrame {
public:
    DecodedFrame() = default;
    // Takes ownership of frame.
    DecodedFrame(AVFrame* frame, double pts, uint64_t epoch);
    ~DecodedFrame();

    DecodedFrame(DecodedFrame&& other) noexcept;
    DecodedFrame& operator=(DecodedFrame&& other) noexcept;
    DecodedFrame(const DecodedFrame&) = delete;
    DecodedFrame& operator=(const DecodedFrame&) = delete;

    bool isEmpty() const { return frame == nullptr; }
    // Frees the frame (if any) and leaves the record empty.
    void reset();
    // Gives up ownership of the frame; the record becomes empty.
    AVFrame* release();

    AVFrame* frame = nullptr;
    double pts = 0.0;
    uint64_t epoch = 0;
};
