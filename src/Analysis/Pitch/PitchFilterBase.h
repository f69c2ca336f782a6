#pragma once

#include "Analysis/Pitch/PitchRecord.h"

class PowerSpectrumBuffer;
namespace Options {
class AnalyzerData;
}

// A pitch detector: finds the fundamental of one window of mono samples.
// A detector is used by one thread at a time (a view's analysis thread or a
// pitch-track job); the spectrum it is given is filled on that thread.
class PitchFilterBase {
public:
    virtual ~PitchFilterBase() = default;

    virtual void initTartini(int sampleRate, const Options::AnalyzerData& settings) = 0;
    virtual void setMinFrequency(double frequency) = 0;
    virtual void setMinimumClarity(double clarity) = 0;
    // The spectrum of the same moment (not owned), or null.
    virtual void setPowerSpectrumBuffer(const PowerSpectrumBuffer* buffer) = 0;
    // Samples per window.
    virtual int getPitchFilterSize() const = 0;
    // Analyses one window from samples, of which sampleCount are readable;
    // a window longer than that reads zeros beyond them. previousFrequency
    // is the pitch of the previous window in Hz, 0 when none. Returns true
    // when record holds a pitch.
    virtual bool findPitch(const float* samples, int sampleCount, PitchRecord& record,
                           float previousFrequency) = 0;
    virtual void copyAutoCorrBuff(PitchRecord& record) const = 0;
};
