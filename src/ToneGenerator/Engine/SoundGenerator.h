#pragma once

#include "Audio/Fades/CrossfadeCurveDouble.h"
#include "Settings/Options/ToneGeneratorOptions.h"
#include "ToneGenerator/Engine/NyquistGate.h"
#include "ToneGenerator/Modifiers/StepCurve.h"
#include "ToneGenerator/Render/ScratchBufferStack.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class NoteSliderSink;
class RandomGenerator;
class WaveViewLoadListener;

namespace SoundGeneratorPolicies {
class CoherentNoiseGenerator;
class GenerateClickTrack;
class ModifierStep;
class SoundRenderer;
class SpacingPolicy;
} // namespace SoundGeneratorPolicies

// Turns tone-generator settings into mono audio: a fundamental with
// overtones by additive synthesis (or white noise, or a click track), the
// pitch moved by steps, sweeps, irregularity and vibrato, the volume shaped
// by gradients, irregularity and tremolo, breath noise and an optional
// normalization. It renders block by block into `output` and keeps every
// phase across blocks. Frequencies inside are angular (radians per frame);
// pitch and volume modifications travel as cents.
// Threads: no lock; one thread at a time (the insert's, the benchmark's or the
// audio output thread's when streamed, whose owner serialises changes). Only
// `running` is atomic. Owns its render objects and noise generators.
class SoundGenerator {
public:
    using Options = ::Options::ToneGeneratorOptions;

    // A glide to a new fundamental prepared where allocating is allowed and
    // applied with applyFundamentalChange (no allocation).
    struct FundamentalChange {
        bool valid = false;
        double from = 0.0;
        double to = 0.0;
        uint32_t totalFrames = 0;
        uint32_t plannedFrames = 0;
        bool glide = false;
        std::unique_ptr<SoundGeneratorPolicies::StepCurve> curve;
    };

    explicit SoundGenerator(uint32_t blockSize = 0);
    ~SoundGenerator();
    SoundGenerator(const SoundGenerator&) = delete;
    SoundGenerator& operator=(const SoundGenerator&) = delete;

    void reset();
    void setOptions(const Options& options, uint32_t seed, bool resetFirst, double sampleRate);
    void configure(const Options& options, uint32_t seed, double sampleRate);
    void prepare(double seconds);
    void prepare() { prepare(m_options.duration); }
    void setPlannedDuration(double seconds);
    void rewind();
    void restartLoop();
    // Takes new start and end frequencies while playing; false when nothing changes now.
    bool changeFundamental(const Options& options);
    FundamentalChange prepareFundamentalChange(const Options& options) const;
    bool applyFundamentalChange(FundamentalChange& change);

    // The next block into output(); the frames delivered, 0 at the end of a pass or on
    // cancellation. progress may be null.
    uint32_t renderBlock(WaveViewLoadListener* progress);
    // renderBlock, then the counters and one progress report.
    uint32_t renderCounted(WaveViewLoadListener* progress);

    // The spacing, the partial count and the amplitudes (not scaled to a sum) without rendering.
    void updateHarmonicAmplitudes();
    // One note slider per pitch step; false without pitch steps.
    bool fillNoteSliders(NoteSliderSink& sink, double startSeconds) const;

    void setBlockSize(uint32_t frames) { m_blockSize = frames; }
    void setExtraFrames(uint32_t frames) { m_extraFrames = frames; }
    void setLooping(bool looping) { m_looping.store(looping ? 1 : 0); }
    void setMaxHarmonics(uint32_t count) { m_maxHarmonics = count; }
    void setRecordFundamental(bool record) { m_recordFundamental = record; }

    const float* output() const { return m_output.data(); }
    const std::vector<float>& outputBuffer() const { return m_output; }
    const Options& options() const { return m_options; }
    double sampleRate() const { return m_sampleRate; }
    uint32_t blockSize() const { return m_blockSize; }
    uint32_t bufferFrames() const { return m_bufferFrames; }
    uint32_t totalFrames() const { return m_totalFrames; }
    uint32_t plannedFrames() const { return m_plannedFrames; }
    uint32_t remainingFrames() const { return m_remainingFrames; }
    uint32_t producedFrames() const { return m_producedFrames; }
    uint32_t blockCount() const { return m_blockCount; }
    uint32_t fadeFrames() const { return m_fadeFrames; }
    uint32_t harmonicCount() const { return m_harmonicCount; }
    uint32_t firstGatedHarmonic() const { return m_firstGatedHarmonic; }
    double targetGain() const { return m_targetGain; }
    bool isLooping() const { return m_looping.load() != 0; }
    bool isRunning() const { return m_running.load() == 1; }
    const std::vector<double>& harmonicAmplitude() const { return m_harmonicAmplitude; }
    const std::vector<double>& fundamentalTrack() const { return m_fundamentalTrack; }

    // The largest magnitude of a buffer scaled to peak; silence stays as it is.
    static void normalize(float* samples, uint32_t count, double peak);
    // Chunks of interval seconds (at least one frame) each scaled to peak, or the whole buffer
    // when chunked is false or the interval is 0.
    static void normalizeChunks(
        float* samples, uint32_t count, double peak, bool chunked, double interval, double rate);

private:
    using Renderer = std::unique_ptr<SoundGeneratorPolicies::SoundRenderer>;

    void applyLengthRule();
    void buildPitchSide();
    void buildVolumeSide();
    uint32_t partialCount(double lowest) const;
    void resetModifiers();
    RandomGenerator& random();
    uint32_t renderHarmonics(WaveViewLoadListener* progress);
    void partialPhases(uint32_t h, uint32_t n, uint32_t out, uint32_t carry);

    // Modifier assembly over the modifier tree.
    void addToSum(Renderer& sum, Renderer item);
    std::optional<int> collectChildren(int group, Renderer& sum);
    Renderer makeSineModifier(int node);
    Renderer makeGradient(int node);
    double sineAmplitudeCents(int target) const;

    std::atomic<uint8_t> m_running { 1 };
    std::atomic<uint8_t> m_looping { 0 };
    Options m_options;
    double m_sampleRate = 0.0;
    double m_radiansPerHz = 0.0;
    uint32_t m_blockSize = 0;
    uint32_t m_extraFrames = 0;
    uint32_t m_bufferFrames = 0;
    uint32_t m_totalFrames = 0;
    uint32_t m_plannedFrames = 0;
    uint32_t m_remainingFrames = 0;
    uint32_t m_producedFrames = 0;
    uint32_t m_blockCount = 0;
    uint32_t m_previousBlockFrames = 0;
    uint32_t m_maxHarmonics = 1000;
    uint32_t m_harmonicCount = 0;
    uint32_t m_firstGatedHarmonic = 0x7fffffffu;
    uint32_t m_fadeFrames = 0;
    double m_targetGain = 1.0;
    SoundGeneratorPolicies::ScratchBufferStack m_scratch;
    Renderer m_fundamental;
    Renderer m_pitchModifier;
    Renderer m_volumeModifier;
    std::unique_ptr<SoundGeneratorPolicies::GenerateClickTrack> m_clickTrack;
    SoundGeneratorPolicies::ModifierStep* m_pitchSteps = nullptr;
    bool m_fundamentalChanged = false;
    std::unique_ptr<SoundGeneratorPolicies::SpacingPolicy> m_spacing;
    std::array<std::unique_ptr<SoundGeneratorPolicies::CoherentNoiseGenerator>, 6> m_noiseGenerators;
    std::vector<double> m_mix;
    std::vector<double> m_work;
    std::vector<double> m_harmonicPhase;
    std::vector<double> m_harmonicAmplitude;
    std::vector<SoundGeneratorPolicies::NyquistGate::PartialState> m_gateStates;
    std::vector<double> m_savedOmega;
    std::vector<double> m_omega;
    CrossfadeCurveDouble m_fadeWindow;
    SoundGeneratorPolicies::NyquistGate m_gate;
    std::vector<float> m_output;
    std::vector<float> m_breathNoise;
    std::unique_ptr<RandomGenerator> m_random;
    uint32_t m_seed = 0;
    bool m_recordFundamental = false;
    std::vector<double> m_fundamentalTrack;
};
