#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class FormantFilterResponse;
class FormantInterpolator;
class SoundGenerator;
class SpectralFilter;
class WaveViewLoadListener;

namespace Options {
class ToneGeneratorOptions;
}

// Shapes a sound generator's output with the resonance filters of the
// settings (an FFT overlap-add filter, optionally moving along the resonance
// path) and normalizes the level after the filters when asked. Block mode
// filters whole generator blocks (the insert into a document); streaming
// mode delivers one hop of half the FFT size per call with a smoothed level
// (live playback).
// Threads: no lock; its owner serialises every call (the live player under
// the output's mutex). The generator is not owned; the filter objects are.
class ResonanceFilterStage {
public:
    static constexpr int32_t fftSize = 4096;

    ResonanceFilterStage(SoundGenerator* generator, bool streaming);
    ~ResonanceFilterStage();
    ResonanceFilterStage(const ResonanceFilterStage&) = delete;
    ResonanceFilterStage& operator=(const ResonanceFilterStage&) = delete;

    void configure(const Options::ToneGeneratorOptions& options, uint32_t seed, double sampleRate);
    void configureFilter(const Options::ToneGeneratorOptions& options, double sampleRate);
    // New resonances of the default node: a glide over the following hops when streaming.
    void updateFilter(const Options::ToneGeneratorOptions& options);
    void rewind();
    // The next frames into output(); 0 at the end of a pass or on cancellation.
    uint32_t render(WaveViewLoadListener* progress);

    const float* output() const { return m_output.data(); }
    uint32_t hop() const { return m_hop; }
    bool isFiltering() const { return m_filter != nullptr; }
    double currentGain() const { return m_currentGain; }
    const FormantFilterResponse* response() const { return m_response.get(); }

private:
    uint32_t renderBlock(WaveViewLoadListener* progress);
    uint32_t renderHop(WaveViewLoadListener* progress);
    void filterBlock(uint32_t frames);
    void smoothLevel();

    SoundGenerator* m_generator;
    std::unique_ptr<FormantFilterResponse> m_response;
    std::unique_ptr<SpectralFilter> m_filter;
    std::unique_ptr<FormantInterpolator> m_path;
    double m_startGain = 0.0;
    double m_targetGain = 0.0;
    double m_currentGain = 0.0;
    double m_startSlope = 0.0;
    double m_endSlope = 0.0;
    double m_previousGain = 0.0;
    double m_slopeEstimate = 0.0;
    int32_t m_rampLength = 1024;
    double m_rampStep = 1.0 / 1024.0;
    int32_t m_rampPosition = 0;
    std::vector<float> m_previousInput;
    std::vector<float> m_output;
    bool m_streaming;
    bool m_first = true;
    uint32_t m_hop = 0;
    int64_t m_pending = 0;
    uint32_t m_offset = 0;
    double m_sampleRate = 44100.0;
};
