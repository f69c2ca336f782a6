#pragma once

#include "Core/Frames/FrameRange.h"

#include <cstdint>
#include <vector>

class WaveViewModelDataSource;
namespace Options {
class AnalyzerData;
}

// The long-term average spectrum of a stretch of a document's audio: the mean power of spectra
// taken at the long-term-average rate of the analysis settings ("ltasTimeResolution" spectra per
// second) with the spectrum's resolution and window, in dB, its highest bin at 0 dB.
// Threads: computed on the calling thread (the main thread for a user command); the source locks
// itself, so the views' analysis threads may read it meanwhile. A plain value otherwise.
class LongTermAverageSpectrum {
public:
    // Averages the mono audio of the windows that lie inside the frames (clipped to the data; an
    // empty range: all of it). False, with the spectrum emptied, when no analysis window fits.
    bool compute(WaveViewModelDataSource& source, const Options::AnalyzerData& settings, FrameRange frames);

    bool isEmpty() const { return m_levels.empty(); }
    // One dB value per bin; bin k lies at k * sampleRate / fftSize Hz.
    const std::vector<float>& levels() const { return m_levels; }
    int32_t fftSize() const { return m_fftSize; }
    double sampleRate() const { return m_sampleRate; }
    // The frames the averaged windows cover.
    const FrameRange& coveredFrames() const { return m_covered; }

private:
    std::vector<float> m_levels;
    int32_t m_fftSize = 0;
    double m_sampleRate = 0.0;
    FrameRange m_covered;
};
