#pragma once

#include "Core/Frames/FrameRange.h"

#include <cstdint>
#include <vector>

// The spectrum model of a window, as its update thread drives it. commitSpectrum takes the
// analyzer's mutex itself; commitWriteBuffer and getCurrentReadBufferFromUI guard the buffers with
// the model's own mutex. Called from the update thread, or in synchronous mode from the requester.
class FreqViewModelSpectrum {
public:
    // The published result the view draws.
    struct ReadBuffer {
        std::vector<float> values;
        FrameRange firstRange;
        FrameRange secondRange;
        // A result counts as present when it holds values and both its ranges are set.
        bool isPresent() const
        {
            return !values.empty() && secondRange.start != secondRange.end
                && firstRange.start < firstRange.end;
        }
    };

    virtual ~FreqViewModelSpectrum() = default;
    // Computes the spectrum at frame (an average when asked; the caller's flag means what the model
    // makes of it) into the write buffer.
    virtual void commitSpectrum(int32_t frame, int32_t dataLength, bool average) = 0;
    virtual bool isWriteBufferReady() const = 0;
    // Swaps the write and read buffers.
    virtual void commitWriteBuffer() = 0;
    virtual const ReadBuffer& getCurrentReadBufferFromUI() const = 0;
    // Below 1 until the model is set up.
    virtual int32_t setupCount() const = 0;
};
