#pragma once

#include <cstdint>
#include <memory>

class SliderSnapshot;

// The tone generator's render loop for one generated sound, at the document's sample rate and
// channel count. Main thread only.
class SoundRenderer {
public:
    virtual ~SoundRenderer() = default;
    virtual int64_t totalFrames() const = 0;
    // Writes up to maxFrames interleaved frames; 0 when the sound is complete or cancelled.
    virtual int32_t render(float* buffer, int32_t maxFrames) = 0;
    virtual bool needsNormalising() const = 0;
    virtual float peakMagnitude() const = 0;
    // One note slider per generated note from startSeconds on; none when the settings ask for none.
    virtual std::unique_ptr<SliderSnapshot> noteSliders(double startSeconds) = 0;
};
