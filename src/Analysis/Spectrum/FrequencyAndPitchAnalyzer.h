#pragma once

#include "Analysis/Spectrum/FrequencyAnalyzer.h"

class PitchFilterBase;
struct PitchRecord;

// A frequency analyzer that also hands each block to a pitch detector, which may weigh its harmonic
// candidates on this analyzer's power spectrum. Thread rules as FrequencyAnalyzer; the detector is
// not owned, is set once before the first initialize and is used on the same thread.
class FrequencyAndPitchAnalyzer : public FrequencyAnalyzer {
public:
    void setDetector(PitchFilterBase* detector) { m_detector = detector; }
    PitchFilterBase* detector() const { return m_detector; }

    // The plain set-up, then the detector's window is centred in the block: offset F/2 - W/2. A
    // detector window longer than the block gets offset 0 and no power spectrum.
    void initialize(double sampleRate, int32_t points, int32_t frames, int32_t windowFunction,
        double logAddFactor) override;

    // block holds framesPerUpdate() samples; the detector reads no further than its end. Returns
    // whether the record holds a pitch.
    bool calculatePitch(const float* block, PitchRecord& record, float previousPitch);

    int32_t detectorOffset() const { return m_detectorOffset; }

private:
    int32_t m_detectorOffset = 0;
    PitchFilterBase* m_detector = nullptr;
};
