#pragma once

#include "Core/Frames/FrameRange.h"

#include <cstdint>
#include <memory>

// The request record of a frequency view as its spectrogram update thread carries it (the
// frequency views' record implements it): the thread keeps a pending copy, into which newer
// requests are merged, and the working copy that a step of the model computes and fills in.
// Threads: each copy belongs to one thread at a time; the update thread touches the pending copy
// under its own mutex only.
class FreqViewModelInput {
public:
    // Update levels: lower means more work; below 1 the frequency axis changed too.
    static constexpr int32_t kNothingPending = 8;

    virtual ~FreqViewModelInput() = default;

    virtual std::unique_ptr<FreqViewModelInput> clone() const = 0;
    // Folds a newer request of the same kind into this pending one; the lower level is kept.
    virtual void merge(const FreqViewModelInput& newer) = 0;
    virtual int32_t pendingLevel() const = 0;
    // Nothing pending.
    virtual void setClean() = 0;
    // The frames of the columns that the model's last step computed.
    virtual FrameRange changedFrames() const = 0;

protected:
    FreqViewModelInput() = default;
    FreqViewModelInput(const FreqViewModelInput&) = default;
    FreqViewModelInput& operator=(const FreqViewModelInput&) = default;
};
