#pragma once

namespace Options {

// The targets of the generator's modifiers, stored as "target".
enum NoiseTarget : int {
    PitchTarget = 0,
    VolumeTarget = 1,
    PitchSineFrequencyTarget = 2,
    PitchSineAmplitudeTarget = 3,
    VolumeSineFrequencyTarget = 4,
    VolumeSineAmplitudeTarget = 5,
};
constexpr int kNoiseTargetCount = 6;

// Units of modifier values, stored as a gradient's "unit".
enum ModifierUnit : int { PercentUnit = 0, DecibelUnit = 1, CentsUnit = 2 };

// One entry of the fixed tree of 23 modifiers: roots have the parent 24,
// roots and groups the target 7.
struct ModifierTreeEntry {
    enum Kind {
        PitchRoot = 0,
        VolumeRoot = 1,
        Noise = 2,
        SineWithChildren = 3,
        Sine = 4,
        FrequencyGroup = 5,
        AmplitudeGroup = 6,
        Gradient = 7,
    };
    static constexpr int kCount = 23;
    static constexpr int kRootParent = 24;
    static constexpr int kNoTarget = 7;
    // The gradient of the tone's volume: the one gradient in dB.
    static constexpr int kVolumeGradient = 12;

    // The entry of index 0..22; callers pass only tree indexes.
    static const ModifierTreeEntry& at(int index);
    static bool isValidIndex(int index) { return index >= 0 && index < kCount; }

    int parent;
    int index;
    int kind;
    int target;
};

bool isPrimaryTarget(int target);
// Targets 0, 2 and 4.
bool isFrequencyTarget(int target);
// The unit of noise amplitudes and logarithmic gradients: cents for 0, 2 and
// 4, percent for the others (and for any target above 4).
int unitOfTarget(int target);
// The unit of sine amplitudes: 0 cents, 1 dB, 2 cents, 3 percent, 4 cents, 5
// percent; percent above 4.
int sineUnitOfTarget(int target);

// Value conversions between the three units; a value unchanged when the units
// are equal or one is unknown.
double convertUnit(int fromUnit, int toUnit, double value);
// Percent v / 100, dB 10^(v/20) (0 at or below -150), cents 2^(v/1200).
double toFactor(int unit, double value);
// Modulation amplitudes: a change of v percent, v dB or v cents as cents, and back.
double toCents(int unit, double value);
double fromCents(int unit, double value);

} // namespace Options
