#pragma once

#include "Core/Xml/SchemaBase.h"
#include "Settings/Options/GradientParam.h"
#include "Settings/Options/ModifierTree.h"
#include "Settings/Options/NoiseParam.h"
#include "Settings/Options/SineWaveParam.h"
#include "Settings/Options/ToneGeneratorNode.h"

#include <map>
#include <string>
#include <vector>

namespace Options {

class ToneGeneratorOptions;

// Counts the pitch steps of a stepped fundamental. The generator implements it
// and installs it at start-up; without one every fundamental has no steps.
class PitchStepCounter {
public:
    virtual int stepCount(const ToneGeneratorOptions& options, int maxSteps) const = 0;

    // Not owned; nullptr uninstalls.
    static void install(const PitchStepCounter* counter);
    static const PitchStepCounter* installed();

protected:
    ~PitchStepCounter() = default;
};

// The tone generator's settings record: the live preset and every named
// generator preset (element "ToneGeneratorOptions"). A plain value: copies
// are deep. Main thread only; the sound generator keeps a copy of its own.
class ToneGeneratorOptions : public SchemaBase {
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
    enum FormantModel { FantModel = 0, BiQuadModel = 1, CosModel = 2, LorentzModel = 3 };
    using ModifierKind = ModifierTreeEntry::Kind;
    static constexpr ModifierKind PitchRoot = ModifierTreeEntry::PitchRoot;
    static constexpr ModifierKind VolumeRoot = ModifierTreeEntry::VolumeRoot;
    static constexpr ModifierKind NoiseKind = ModifierTreeEntry::Noise;
    static constexpr ModifierKind SineWithChildren = ModifierTreeEntry::SineWithChildren;
    static constexpr ModifierKind SineKind = ModifierTreeEntry::Sine;
    static constexpr ModifierKind FrequencyGroup = ModifierTreeEntry::FrequencyGroup;
    static constexpr ModifierKind AmplitudeGroup = ModifierTreeEntry::AmplitudeGroup;
    static constexpr ModifierKind GradientKind = ModifierTreeEntry::Gradient;
    static constexpr int modifierNodeCount = ModifierTreeEntry::kCount;
    static constexpr int kFileVersion = 3;
    static constexpr int kCustomAmplitudeCount = 100;

    // Bounds of the counts and lengths read from files.
    static constexpr int kMaxHarmonics = 1000;
    static constexpr int kMaxHarmonicFrequency = 1000000; // Hz
    static constexpr double kMaxDuration = 600.0; // s
    // The start and end frequencies the generator window offers.
    static constexpr double kMinFundamental = 0.1; // Hz
    static constexpr double kMaxFundamental = 20000.0; // Hz
    static constexpr double kMaxClickTempo = 1000.0; // beats per minute

    using Node = ToneGeneratorNode;
    using NoiseMap = std::map<int, NoiseParam>;
    using SineWaveMap = std::map<int, SineWaveParam>;
    using GradientMap = std::map<int, GradientParam>;

    // Reads the note frequencies of a stored slider part ("CustomSteps"). The
    // note-slider layer installs it; without one the notes stay empty while
    // the element itself is kept and written back.
    using CustomStepsReader = std::vector<float> (*)(const XmlElement& sliderPart);
    static void setCustomStepsReader(CustomStepsReader reader);

    ToneGeneratorOptions();
    ToneGeneratorOptions(const ToneGeneratorOptions&) = default;
    ToneGeneratorOptions& operator=(const ToneGeneratorOptions&) = default;
    ~ToneGeneratorOptions() override;

    void resetToDefaults();
    bool isValid() const { return true; }
    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "ToneGeneratorOptions"; }
    // Becomes a copy of the preset and, unless asked or the preset overwrites
    // all, keeps its own resonances and fundamental range.
    void applyPreset(const ToneGeneratorOptions& preset, bool applyResonances, bool applyFundamental);

    // Bounded setters: a value out of range leaves the field.
    void setWaveformType(int value);
    void setFundamentalType(int value);
    void setOvertoneNumberType(int value);
    void setOvertoneSpacingType(int value);
    void setOvertoneAmplitudeType(int value);
    void setFormantModelType(int value);
    void setMagnitudeType(int value);
    void setFundamentalFrom(double hz) { fundamentalFrom = hz; }
    void setFundamentalTo(double hz) { fundamentalTo = hz; }
    // Exactly 100 entries; the first min(n, 100) from the values.
    void setCustomAmplitudes(const std::vector<double>& values);
    // Index 0..99; the list grows with zeros to reach it.
    void setCustomAmplitude(int index, double value);

    // The note sliders' slider part: kept as stored, the notes read from it.
    void setCustomSteps(const XmlElement& sliderPart);
    const std::string& customStepsElement() const { return m_customStepsXml; }

    bool isLinearSweep() const { return fundamentalType == SweepLinear; }
    bool isConstantPitch() const { return fundamentalType == ConstantPitch; }
    // Types 1 to 5 and 8 to 11.
    bool hasPitchSteps() const;
    bool hasPitch() const { return waveformType == SineWave && fundamentalType != ClickTrack; }
    // "Use note sliders" with fewer than two notes becomes "Constant Pitch";
    // with a note, fundamentalFrom becomes the first note's frequency.
    void validateCustomSteps();
    // Steps of a stepped fundamental minus one (0 for the other types).
    int numberOfSteps(int maxSteps) const;

    // The modifier tree: parent (-1 for a root), kind and target (-1 for
    // roots and groups) of node 0 to 22; -1 and PitchRoot outside.
    static int modifierParent(int node);
    static ModifierKind modifierKind(int node);
    static int modifierTarget(int node);
    static const ModifierTreeEntry& modifierTreeEntry(int index) { return ModifierTreeEntry::at(index); }
    static int targetOfModifier(int index) { return ModifierTreeEntry::at(index).target; }

    // Lookups that never create: the record or the static default of its target.
    static const NoiseParam& getModifierParam(const NoiseMap& map, int target);
    static const SineWaveParam& getModifierParam(const SineWaveMap& map, int target);
    static const GradientParam& getModifierParam(const GradientMap& map, int target);
    // By tree entry; a disabled plain record for roots and groups.
    const ModifierParam& getModifierParam(int index) const;
    // The entry's record, created with the creation defaults; null for roots and groups.
    ModifierParam* modifierParam(int index);
    SineWaveParam& sineWaveParam(int target);

    bool isModifierEnabled(int node) const;
    void setModifierEnabled(int index, bool on);
    void disableAllModifiers();
    bool hasEnabledChildModifiers(int index) const;
    // Whether the frequency group (node + 1) or the amplitude group
    // (node + 5) of sine-wave node 2 or 14 holds an enabled child.
    bool hasEnabledFrequencyModifiers(int node) const;
    bool hasEnabledAmplitudeModifiers(int node) const;
    bool hasEnabledSineModifiers(int node) const;
    void showModifier(int index, ModifierParam::Client& client) const;

    // The five gradients of the tree exist, each knowing its entry.
    void resetGradients();
    // Files of version 2 and older: noise and sine amplitudes into today's units.
    void convertModifierAmplitudes();
    // The step gradient of selectedModifier after an edit of field 0 (from),
    // 1 (to), 2 (number of steps) or 3 (step size).
    void setStepsGradient(int changedField, int steps, double from, double to, double stepSize);
    // A gradient's from and to as factors, scaled by the sine wave it modifies.
    void gradientFactors(const GradientParam& gradient, int index, double& fromFactor, double& toFactor,
        double& scale) const;
    // The generator's view of the entry's gradient at a sample rate.
    void gradientRenderParams(GradientParam& out, const ModifierTreeEntry& entry, double rate) const;
    // The gradient entry of a gradient node with from and to in the
    // generator's units: frequency targets (2, 4) as omega per frame when
    // linear, cents when logarithmic; amplitude targets (1, 3, 5) as factors
    // when linear, cents when logarithmic. A disabled default when missing.
    GradientParam gradientInGeneratorUnits(int node, double rate) const;

    // Resonance nodes.
    Node& currentNode();
    const Node& currentNode() const;
    Node* selectedNode();
    std::vector<FilterParam>& currentFilters() { return currentNode().filters; }
    void setFormants(double f1, double f2);
    void setCurrentNodeFilters(const Node& source);
    void setNodeTimes(const std::vector<double>& times, double smoothness, double duration);
    void setNumVisibleFilterParams(int n, const Node& source);
    void updateVisibleFilterCount(const Node& source);
    // Every node gets the default node's row count and enabled flags.
    void syncNodeFilters();

    bool overwriteAll = false;
    double sampleRate = 44100.0; // Hz
    int rngSeedValue = 0; // 0: a fresh seed for every random object
    int waveformType = SineWave;
    int fundamentalType = ConstantPitch;
    double duration = 3.0; // s
    bool addToEndOfFile = true;
    double fundamentalFrom = 110.0; // Hz
    double fundamentalTo = 220.0; // Hz
    bool returnToStart = false;
    bool limitToOneOctave = true;
    double transitionFraction = 20.0; // percent
    // The notes of "Use note sliders" in order (Hz), read from the stored
    // slider part.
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
    bool normalizeHarmonicAmplitudes = true; // scale the partials' amplitudes to a sum of 1
    bool applyFormantFilter = false;
    int formantModelType = BiQuadModel;
    int magnitudeType = 0; // 0 after the filters, 1 before them, 2 none
    // dB; below full scale, so that a normalised tone keeps headroom for what follows the generator.
    double fromMagnitude = -1.0;
    double toMagnitude = -100.0; // dB, stored only
    double normalizationInterval = 0.25; // s
    bool compressDynamicRange = false;
    double crossfadeDuration = 0.05; // s
    int selectedModifier = 0;
    NoiseMap noiseParams; // by target
    SineWaveMap sineWaveParams; // by target
    GradientMap gradientParams; // by target
    Node defaultNode;
    std::vector<Node> nodes; // the resonance path, by ascending timeFraction
    int currentNodeIndex = -1; // the node being edited; -1 or out of range: defaultNode
    int selectedFilterIndex = -1; // the row dragged in a frequency view
    int numVisibleFilterParams = 6;

private:
    void readCustomAmplitudes(const XmlElement& element);
    void readModifiers(const XmlElement& element);
    void writeModifiers(XmlElement& element) const;

    std::string m_customStepsXml; // the stored slider part, as written
};

} // namespace Options
