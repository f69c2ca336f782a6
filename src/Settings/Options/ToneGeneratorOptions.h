#pragma once

#include "Core/Xml/XmlElement.h"
#include "Settings/Options/FilterParam.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Options {

// An irregularity (coherent noise) block of the modifier tree, by target.
struct NoiseParam {
    bool enabled = false;
    double frequency = 5.0; // Hz
    double amplitude = 1.0; // cents (targets 0, 2, 4) or percent (1, 3, 5)
    int numOvertones = 1;
    double lacunarity = 2.0;
    double dbDelta = -6.0;
};

// A sine-wave (vibrato or tremolo) block of the modifier tree, by target.
struct SineWaveParam {
    bool enabled = false;
    double frequency = 5.0; // Hz
    double amplitude = 50.0; // cents (0, 2, 4), dB (1) or percent (3, 5)
};

// A gradient block of the modifier tree, by target.
struct GradientParam {
    enum Type { StraightLine = 0, BellCurve = 1, Steps = 2 };

    // max(1, |round((to - from) / stepSize)|); 1 when stepSize is 0 or to equals from.
    int numSteps() const;

    bool enabled = false;
    int type = StraightLine;
    bool returnToStart = false;
    bool isLog = false;
    double from = 0.0;
    double to = 0.0;
    double stepSize = 0.0;
    int node = -1; // the modifier node it belongs to; not stored
};

// The tone generator's settings record: the live preset and every named
// generator profile. A plain value: copies are deep. Main thread only; the
// sound generator keeps a copy of its own.
class ToneGeneratorOptions {
public:
    enum WaveformType { SineWave = 0, WhiteNoise = 1 };
    enum FundamentalType {
        ConstantPitch = 0,
        SingleStep = 1,
        MajorScale = 2,
        MinorScale = 3,
        MajorTriad = 4,
        MinorTriad = 5,
        SweepLinear = 6,
        SweepLog = 7,
        FifthFourth = 8,
        Intervals = 9,
        SemitoneSteps = 10,
        NoteSliders = 11,
        ClickTrack = 12,
    };
    enum ModifierKind {
        PitchRoot,
        VolumeRoot,
        NoiseKind,
        SineKind,
        SineWithChildren,
        FrequencyGroup,
        AmplitudeGroup,
        GradientKind,
    };
    static constexpr int modifierNodeCount = 23;

    // One resonance node: the filter rows that shape the generated sound at
    // one point of the node time line. A plain value; copies carry every row.
    // Main thread only.
    class Node {
    public:
        // Back to the defaults, all rows removed.
        void reset();

        // Reads the attributes present and replaces the rows by the "Filter"
        // children of "Filters", then sorts them.
        void readElement(const XmlElement& element);
        // Writes the attributes ("lipdiameter" only when above 0) and, when
        // there are rows, "Filters" with one "Filter" per row; an earlier
        // "Filters" of the element is replaced.
        void writeElement(XmlElement& element) const;

        // Enabled rows before disabled ones, each group by ascending frequency;
        // with keepFirstTwo the first two rows stay in place.
        void sortFilters(bool keepFirstTwo);

        double timeFraction = 0.0; // 0..1 of the generated duration
        double smoothness = 20.0;
        double duration = 0.0; // 0: derived from smoothness
        uint32_t color = 0;
        std::vector<FilterParam> filters;
        double lipdiameter = 0.0; // 0: not set
    };

    ToneGeneratorOptions();

    // The modifier tree: parent (-1 for a root), kind and target (-1 for
    // roots and groups) of node 0 to 22; -1 and PitchRoot outside.
    static int modifierParent(int node);
    static ModifierKind modifierKind(int node);
    static int modifierTarget(int node);

    // Whether the node's block (noise, sine wave or gradient of its target)
    // exists and is enabled; false for roots and groups.
    bool isModifierEnabled(int node) const;
    // Whether the frequency group (node + 1) or the amplitude group
    // (node + 5) of sine-wave node 2 or 14 holds an enabled child.
    bool hasEnabledFrequencyModifiers(int node) const;
    bool hasEnabledAmplitudeModifiers(int node) const;
    // The gradient entry of a gradient node with from and to in the
    // generator's units: frequency targets (2, 4) as omega per frame when
    // linear, cents when logarithmic; amplitude targets (1, 3, 5) as factors
    // when linear, cents when logarithmic. A disabled default when missing.
    GradientParam gradientInGeneratorUnits(int node, double rate) const;

    // "Use note sliders" with fewer than two notes becomes "Constant Pitch";
    // with a note, fundamentalFrom becomes the first note's frequency.
    void normalizeCustomSteps();
    // Types 1 to 5 and 8 to 11.
    bool isStepwiseFundamental() const;

    double sampleRate = 44100.0; // Hz
    int rngSeedValue = 0; // 0: a fresh seed for every random object
    int waveformType = SineWave;
    int fundamentalType = ConstantPitch;
    double duration = 3.0; // s
    double fundamentalFrom = 110.0; // Hz
    double fundamentalTo = 220.0; // Hz
    bool returnToStart = false;
    bool limitToOneOctave = true;
    double transitionFraction = 20.0; // percent
    // The notes of "Use note sliders" in order (Hz): the frequencies of the
    // record's "CustomSteps" sliders.
    std::vector<float> customSteps;
    bool addSliderPerNote = false;
    double clickTempo = 120.0; // beats per minute
    int beatsPerMeasure = 4;
    int clickDuration = 10; // ms
    double breathiness = 0.0; // percent
    int overtoneNumberType = 0; // 0 at most numHarmonics, 1 up to Nyquist, 2 up to maxHarmonicFrequency
    int numHarmonics = 12;
    int maxHarmonicFrequency = 24000; // Hz
    int overtoneSpacingType = 0; // 0 harmonic, 1 octaves, 2 lacunarity, 3 addFactor
    double addFactor = 1.0;
    double lacunarity = 2.0;
    int overtoneAmplitudeType = 2; // 0 tilt, 1 dB per overtone, 2 half per octave, 3 flat, 4 custom
    double harmonicAmplitudeDelta = -6.02; // dB
    std::vector<double> customAmplitudes; // linear, from the fundamental
    bool harmonicSum = true; // scale the partials' amplitudes to a sum of 1
    bool applyFormantFilter = false;
    int formantModelType = 1; // 0 Fant, 1 BiQuad, 2 Cos, 3 Lorentz
    int magnitudeType = 0; // 0 after the filters, 1 before them, 2 none
    double fromMagnitude = 0.0; // dB
    double normalizationInterval = 0.25; // s
    bool compressDynamicRange = false;
    double fadeTime = 0.05; // s
    int selectedModifier = 0;
    std::map<int, NoiseParam> noiseParams; // by target
    std::map<int, SineWaveParam> sineWaveParams; // by target
    std::map<int, GradientParam> gradientParams; // by target
    Node defaultNode;
    std::vector<Node> nodes; // the resonance path
    int currentNodeIndex = -1; // -1: defaultNode
    int selectedFilterRow = -1;
    int numVisibleFilterParams = 6;
};

} // namespace Options
