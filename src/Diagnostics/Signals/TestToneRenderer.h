#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class WaveViewLoadListener;

// What a benchmark test signal sounds like: the tone generator settings that the benchmark sets.
// optionsXml, when not empty, is the generator's settings record as XML; the fields repeat what
// the benchmark itself reads of it.
struct TestToneSettings {
    QString optionsXml;
    int waveformType = 0;
    int fundamentalType = 0;
    double fundamentalFrom = 110.0;
    double fundamentalTo = 220.0;
    bool returnToStart = false;
    double transitionFraction = 50.0;
    double durationSeconds = 7.0;
    bool applyFormantFilter = false;
    int magnitudeType = 0;
    double breathiness = 0.0;
    int overtoneNumberType = 1;
    double harmonicAmplitudeDelta = -6.0;
    // The generator's working window; 0.05 s unless a test signal needs a shorter one.
    double workingWindowSeconds = 0.05;
    double vibratoRateHz = 0.0;
    double vibratoExtentCents = 0.0;
    // The FFT signal's modifiers beyond the fields above: the noise of target 0 enabled, and the
    // linear gradient of target 1 enabled from gradientFrom to gradientTo.
    bool noiseOnTarget0 = false;
    bool gradientOnTarget1 = false;
    double gradientFrom = 10.0;
    double gradientTo = 50.0;

    // Whether the fundamental follows a sequence of notes (types 1 to 5 and 8 to 11).
    bool useScaleSteps() const
    {
        return (fundamentalType >= 1 && fundamentalType <= 5) || (fundamentalType >= 8 && fundamentalType <= 11);
    }
};

// One note of a stepped sequence: its pitch in cents above fundamentalFrom and its start as a
// fraction of the signal.
struct TestToneNote {
    double cents = 0.0;
    double startFraction = 0.0;
};

// The tone generator as the benchmark needs it: renders a test signal block by block, mono, and
// names the notes of a stepped sequence. Made by the benchmark for one rendering, on its thread.
class TestToneRenderer {
public:
    virtual ~TestToneRenderer() = default;
    // Starts a job; sampleRate 0 takes the settings' own rate. Returns the total frame count.
    virtual int64_t startJob(const TestToneSettings& settings, int sampleRate, uint32_t seed) = 0;
    // Renders the next block and answers its frame count (at most bufferLength()), 0 at the end.
    // Reports min(frames rendered x 100 / total, 100) to the listener and answers 0 once it refuses.
    virtual int renderNextBuffer(WaveViewLoadListener* listener) = 0;
    virtual const float* buffer() const = 0;
    virtual int bufferLength() const = 0;
    // The note sequence over `points` points of the settings' time line and the length of the
    // glide between two notes in points; false when the settings have no sequence.
    virtual bool noteSequence(const TestToneSettings& settings, int points, std::vector<TestToneNote>& notes,
        int& glidePoints) const = 0;
};
