#pragma once

#include "Analysis/Spectrum/FreqViewModelInput.h"

#include <algorithm>
#include <memory>

// A spectrogram request as the update thread sees one: its level, the frames per pixel and the
// changed columns that the model fills in. A merge keeps the lower level and takes the rest.
struct ModelInputDouble : FreqViewModelInput {
    explicit ModelInputDouble(int32_t levelAsked = kNothingPending, int32_t pixelFrames = 1)
        : level(levelAsked)
        , framesPerPixel(pixelFrames)
    {
    }
    std::unique_ptr<FreqViewModelInput> clone() const override
    {
        return std::make_unique<ModelInputDouble>(*this);
    }
    void merge(const FreqViewModelInput& newer) override
    {
        const auto& other = static_cast<const ModelInputDouble&>(newer);
        const int32_t lower = std::min(level, other.level);
        *this = other;
        level = lower;
    }
    int32_t pendingLevel() const override { return level; }
    void setClean() override { level = kNothingPending; }
    FrameRange changedFrames() const override
    {
        return FrameRange(firstChangedColumn * framesPerPixel, endChangedColumn * framesPerPixel);
    }

    int32_t level;
    int32_t framesPerPixel;
    int32_t firstChangedColumn = 0;
    int32_t endChangedColumn = 0;
};
