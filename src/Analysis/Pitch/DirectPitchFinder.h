#pragma once

#include "Analysis/Spectrum/FrequencyAndPitchAnalyzer.h"

#include <cstdint>
#include <memory>
#include <vector>

class PitchDataSource;
class WaveViewModelDataSource;
struct PitchRecord;
namespace Options {
class AnalyzerData;
}
namespace tartini {
class Tartini3;
}

// The pitch at one frame of a document's audio, by its own detector and analyzer. One thread at a
// time. The audio and pitch sources are not owned and must outlive their use here.
class DirectPitchFinder {
public:
    DirectPitchFinder();
    ~DirectPitchFinder();
    DirectPitchFinder(const DirectPitchFinder&) = delete;
    DirectPitchFinder& operator=(const DirectPitchFinder&) = delete;

    // pitchSource may be null.
    void initialize(
        WaveViewModelDataSource* source, const Options::AnalyzerData& settings, PitchDataSource* pitchSource);
    // Frequency in Hz at the frame; 0 when nothing was found.
    double calculatePitch(int32_t frame);
    // Whether record holds a frequency above 0.
    bool calculatePitch(int32_t frame, PitchRecord& record);

    const FrequencyAndPitchAnalyzer& analyzer() const { return m_analyzer; }

private:
    WaveViewModelDataSource* m_source = nullptr;
    PitchDataSource* m_pitchSource = nullptr;
    std::vector<float> m_samples;
    std::unique_ptr<tartini::Tartini3> m_detector;
    FrequencyAndPitchAnalyzer m_analyzer;
};
