/*
 * Turns a set of tone options into blocks of mono samples. Configuring sizes the buffers, then
 * builds a pitch side that yields radians per frame and a volume side that scales the mix. Each
 * sine block integrates the shared m_omega buffer into phases, partial after partial, with the
 * spacing policy moving that buffer on to the next partial in between. Volume changes, breath
 * noise and normalising follow in that order. Streamed sine blocks are computed two fade lengths
 * ahead, so state is carried from block to block and partials must be rendered in ascending order.
 */
#include "ToneGenerator/Engine/SoundGenerator.h"

#include "Analysis/Random/RandomGenerator.h"
#include "Core/Math/RandomSeeds.h"
#include "Engine/Documents/WaveViewLoadListener.h"
#include "ToneGenerator/Modifiers/AddCentsToValue.h"
#include "ToneGenerator/Modifiers/CompoundModifier.h"
#include "ToneGenerator/Modifiers/ModifierBellCurve2.h"
#include "ToneGenerator/Modifiers/ModifierDependentStep.h"
#include "ToneGenerator/Modifiers/ModifierLinearGradient.h"
#include "ToneGenerator/Modifiers/ModifierLinearGradientReturn.h"
#include "ToneGenerator/Modifiers/ModifierStep.h"
#include "ToneGenerator/Modifiers/MultiplyConstant.h"
#include "ToneGenerator/Modifiers/MultiplyVector.h"
#include "ToneGenerator/Modifiers/StepCurve.h"
#include "ToneGenerator/Modifiers/SumCents.h"
#include "ToneGenerator/Render/AmplitudeLaw.h"
#include "ToneGenerator/Render/CentsMath.h"
#include "ToneGenerator/Render/CoherentNoiseGenerator.h"
#include "ToneGenerator/Render/GenerateClickTrack.h"
#include "ToneGenerator/Render/GenerateConstant.h"
#include "ToneGenerator/Render/GenerateNoise.h"
#include "ToneGenerator/Render/GenerateSimpleSineWave.h"
#include "ToneGenerator/Render/GenerateSineWave.h"
#include "ToneGenerator/Render/SpacingPolicy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace SoundGeneratorPolicies;

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// The largest int32_t, so that frame counts also fit signed positions such as those of the gate's
// events.
constexpr uint32_t kMaxFrames = 0x7fffffffu;
// Nested scratch buffers of the deepest modifier tree (sums within a modulated vibrato).
constexpr std::size_t kStreamScratchDepth = 8;

// ceil(seconds * rate) as a frame count; negative or undefined lengths give 0.
uint32_t framesFor(double seconds, double rate)
{
    const double frames = std::ceil(seconds * rate);
    // The negated test also catches NaN, which fails any comparison. The cap below comes before
    // the cast because converting a double beyond the range of uint32_t is undefined.
    if (!(frames > 0.0))
        return 0;
    return frames >= double(kMaxFrames) ? kMaxFrames : static_cast<uint32_t>(frames);
}

// For these types buildPitchSide makes a curve only if the two fundamentals are positive and more
// than 0.001 cents apart.
bool isStepType(int type)
{
    return (type >= 1 && type <= 5) || (type >= 8 && type <= 10);
}

// Targets 0, 2 and 4 pass their amplitude on as it is; the others convert it from percent. Either
// way the result can be added to other offsets in cents.
double noiseAmplitudeCents(int target, double amplitude)
{
    return target == 0 || target == 2 || target == 4 ? amplitude : percentToCents(amplitude);
}

} // namespace

SoundGenerator::SoundGenerator(uint32_t blockSize)
    : m_blockSize(blockSize)
{
    reset();
}

SoundGenerator::~SoundGenerator() = default;

void SoundGenerator::reset()
{
    m_sampleRate = 0.0;
    m_radiansPerHz = 0.0;
    m_bufferFrames = 0;
    m_plannedFrames = 0;
    m_remainingFrames = 0;
    m_producedFrames = 0;
    m_blockCount = 0;
    m_previousBlockFrames = 0;
    m_scratch.rewind();
    // This points into the tree owned by m_pitchModifier, so it is cleared along with it. The
    // modifiers are also released before the noise generators, whose raw pointers they were given.
    m_pitchSteps = nullptr;
    m_fundamental.reset();
    m_pitchModifier.reset();
    m_volumeModifier.reset();
    m_clickTrack.reset();
    for (auto& noise : m_noiseGenerators)
        noise.reset();
    m_fundamentalChanged = false;
    m_mix.clear();
    m_output.clear();
    m_breathNoise.clear();
    m_work.clear();
    m_omega.clear();
    // prepare only resizes this list, so states left here would carry over into the next sound.
    m_gateStates.clear();
    m_gate.clearEvents();
}

void SoundGenerator::setOptions(const Options& options, uint32_t seed, bool resetFirst, double sampleRate)
{
    if (resetFirst)
        reset();
    m_options = options;
    m_options.validateCustomSteps();
    // A sampleRate of 0 means the rate stored in the options.
    m_sampleRate = sampleRate != 0.0 ? sampleRate : m_options.sampleRate;
    // A rate from a damaged file would divide by zero everywhere.
    if (!(m_sampleRate > 0.0) || !std::isfinite(m_sampleRate))
        m_sampleRate = 44100.0;
    m_seed = seed;
}

// The order matters: reset zeroes the sample rate that setOptions then stores, and prepare derives
// its frame counts and radians from that rate.
void SoundGenerator::configure(const Options& options, uint32_t seed, double sampleRate)
{
    reset();
    setOptions(options, seed, false, sampleRate);
    prepare(m_options.duration);
}

// Sets the planned length and restarts the frame and block counts. A loop longer than one block is
// extended by two fades and rounded up to whole blocks: 22050 frames with fades of 448 and blocks
// of 512 make 22946, hence 45 blocks or 23040 frames. Otherwise the extra frames are simply added.
// The 64-bit sums cannot wrap before the cap is applied.
void SoundGenerator::applyLengthRule()
{
    if (isLooping() && m_blockSize > 0 && m_blockSize < m_totalFrames) {
        const uint64_t frames = uint64_t(m_totalFrames) + 2ull * m_fadeFrames;
        const uint64_t blocks = (frames + m_blockSize - 1) / m_blockSize;
        m_plannedFrames = uint32_t(std::min<uint64_t>(blocks * m_blockSize, kMaxFrames));
    } else {
        m_plannedFrames = uint32_t(std::min<uint64_t>(uint64_t(m_extraFrames) + m_totalFrames, kMaxFrames));
    }
    m_remainingFrames = m_plannedFrames;
    m_producedFrames = 0;
    m_blockCount = 0;
}

// Builds everything a render needs from the stored options. The steps depend on each other: the
// length rule uses the fade length, the modifiers use the frame counts and noise generators, and
// the partial count uses the spacing policy.
void SoundGenerator::prepare(double seconds)
{
    m_running.store(1);
    if (!(m_sampleRate > 0.0))
        m_sampleRate = m_options.sampleRate > 0.0 ? m_options.sampleRate : 44100.0;
    m_radiansPerHz = kTwoPi / m_sampleRate;

    const double fade = std::max(m_options.crossfadeDuration * m_sampleRate, 0.0);
    const auto fadeBase = static_cast<uint32_t>(std::min(fade, 1e7));
    // Rounds up to a multiple of 16: 10 ms at 44100 Hz is 441 frames and becomes 448.
    m_fadeFrames = (fadeBase + 15u) / 16u * 16u;
    m_fadeWindow.setLength(int(m_fadeFrames));

    const bool sine = m_options.waveformType == Options::SineWave;
    const bool click = m_options.fundamentalType == Options::ClickTrack;
    // A streamed sine needs room for its lookahead: blocks of 512 with fades of 448 need 1408
    // frames. Without a block size the buffer holds one minute, 2646000 frames at 44100 Hz.
    if (m_blockSize != 0 && sine && !click)
        m_bufferFrames = m_blockSize + 2 * m_fadeFrames;
    else if (m_blockSize != 0)
        m_bufferFrames = m_blockSize; // noise and clicks keep their state and need no lookahead
    else
        m_bufferFrames = static_cast<uint32_t>(std::llround(60.0 * m_sampleRate));
    m_mix.resize(m_bufferFrames);
    m_output.resize(m_bufferFrames);
    m_breathNoise.resize(m_bufferFrames);
    m_work.resize(m_bufferFrames);
    m_savedOmega.resize(m_bufferFrames);
    m_omega.resize(m_bufferFrames);
    // The gate keeps raw pointers into these vectors, so binding has to follow the resizing, and
    // any later resize needs a new bind.
    m_gate.bind(&m_fadeWindow.values(), m_omega.data(), m_work.data(), m_fadeFrames);
    m_gate.reserve(1024);

    m_totalFrames = framesFor(seconds, m_sampleRate);
    applyLengthRule();

    for (int target = 0; target < 6; ++target) {
        const auto it = m_options.noiseParams.find(target);
        if (it == m_options.noiseParams.end() || !it->second.enabled)
            continue;
        // A seed of 0 asks for a fresh random one per target; any other seed makes the noise
        // repeatable.
        const uint32_t seed = m_seed != 0 ? m_seed : randomNumber();
        m_noiseGenerators[target] = std::make_unique<CoherentNoiseGenerator>(
            it->second, noiseAmplitudeCents(target, it->second.amplitude), seed, m_sampleRate);
    }

    // Must exist before the pitch side is built, because partialCount asks it how many partials
    // fit.
    m_spacing = SpacingPolicy::create(m_options);
    m_spacing->setOmega(m_omega.data());
    buildPitchSide();

    // Starts at the top of the range so that the count made in the first block can lower it.
    m_firstGatedHarmonic = 0x7fffffffu;
    // A negative phase marks a partial that has not sounded yet; partialPhases replaces it at its
    // first block.
    m_harmonicPhase.assign(m_harmonicCount, -1.0);
    m_harmonicCount = AmplitudeLaw::fill(m_options, m_harmonicCount, true, m_harmonicAmplitude);
    m_harmonicPhase.resize(m_harmonicCount);
    m_gateStates.resize(m_harmonicCount);
    // Decibels to linear gain: -20 dB gives 0.1. It serves as the peak when the output is
    // normalised.
    m_targetGain = std::pow(10.0, m_options.fromMagnitude / 20.0);
    buildVolumeSide();

    // A streamed generator renders on the audio thread: what its blocks need is made here.
    if (m_blockSize != 0) {
        m_scratch.reserve(kStreamScratchDepth, m_bufferFrames);
        // Called for its side effect: the first call creates the generator, which would otherwise
        // happen inside a block.
        if (!sine || m_options.breathiness > 0.0)
            random();
    }
}

// Counts the partials to render at the lowest pitch of the sound, where the most fit below
// Nyquist; the gate silences those that rise above it later. With whole multiples at 44100 Hz, 100
// Hz leaves room for 220 and 200 Hz for 110. Type 2 also limits by frequency and type 0 by number,
// and m_maxHarmonics caps the result. Waveforms other than sine need one at most.
uint32_t SoundGenerator::partialCount(double lowest) const
{
    if (m_options.waveformType != Options::SineWave)
        return std::min<uint32_t>(m_maxHarmonics, 1);
    const double nyquist = m_sampleRate / 2.0;
    uint32_t n = m_spacing->countBelow(lowest, nyquist);
    if (m_options.overtoneNumberType == 2)
        n = m_spacing->countBelow(lowest, std::min(nyquist, double(m_options.maxHarmonicFrequency)));
    else if (m_options.overtoneNumberType == 0)
        n = std::min<uint32_t>(n, uint32_t(std::max(m_options.numHarmonics, 0)));
    return std::min(m_maxHarmonics, n);
}

// Builds the source of the fundamental in radians per frame and, apart from it, the offsets in
// cents applied on top. A click track replaces both and leaves no harmonics. The pitch steps are
// made before the vibrato because a stepped gradient within it may follow their curve.
void SoundGenerator::buildPitchSide()
{
    const int type = m_options.fundamentalType;
    double f1 = m_options.fundamentalFrom;
    double f2 = m_options.fundamentalTo;
    const std::vector<float>& notes = m_options.customSteps;
    // With note sliders the first and last notes stand in for the two fundamentals.
    if (type == Options::NoteSliders && !notes.empty()) {
        f1 = notes.front();
        f2 = notes.back();
    }
    const double omega1 = f1 * m_radiansPerHz;
    const double omega2 = f2 * m_radiansPerHz;
    const bool ret = m_options.returnToStart;

    m_pitchSteps = nullptr;
    m_pitchModifier.reset();
    m_clickTrack.reset();
    m_fundamental.reset();

    if (type == Options::ClickTrack) {
        GenerateClickTrack::Settings click;
        click.accentOmega = omega1;
        click.beatOmega = omega2;
        const double tempo = m_options.clickTempo > 0.0 ? m_options.clickTempo : 1.0;
        // At 120 beats per minute and 44100 Hz this is 22050 frames.
        click.samplesPerBeat = m_sampleRate / (tempo / 60.0);
        click.beatsPerMeasure = m_options.beatsPerMeasure;
        // Extends a click to whole half periods, where a sine crosses zero, and limits it to one
        // beat. For 1000 Hz and 5.2 ms, 10.4 half periods become 11, and 11 times 22.05 frames
        // rounds to 243.
        auto clickLength = [&](double f) -> uint32_t {
            const double beat = std::floor(click.samplesPerBeat);
            // A frequency of 0 or below has no half period: the click lasts its duration.
            const double frames = f > 0.0
                ? std::round(m_sampleRate / (2.0 * f) * std::ceil(2.0 * f * m_options.clickDuration / 1000.0))
                : std::round(m_sampleRate * m_options.clickDuration / 1000.0);
            return static_cast<uint32_t>(std::clamp(std::min(frames, beat), 0.0, double(kMaxFrames)));
        };
        click.accentLength = clickLength(f1);
        click.beatLength = clickLength(f2);
        m_clickTrack = std::make_unique<GenerateClickTrack>(&m_scratch, click);
        m_harmonicCount = 0;
        return;
    }

    Renderer pitch;
    const double cents = centsBetween(f1, f2);
    bool moves = false;
    // A linear sweep moves the frequency itself. The other types keep a constant fundamental and
    // move it through cents, so that equal steps are equal intervals.
    if (type == Options::SweepLinear) {
        moves = true;
        if (ret)
            m_fundamental
                = std::make_unique<ModifierLinearGradientReturn>(&m_scratch, omega1, omega2, m_totalFrames);
        else
            m_fundamental
                = std::make_unique<ModifierLinearGradient>(&m_scratch, omega1, omega2, m_totalFrames);
    } else {
        m_fundamental = std::make_unique<GenerateConstant>(&m_scratch, omega1);
        if (type == Options::SweepLog) {
            moves = true;
            // An interval in cents is a logarithm of a ratio and needs two positive frequencies;
            // without them the sweep stays at 0 cents.
            const double to = f1 > 0.0 && f2 > 0.0 ? cents : 0.0;
            if (ret)
                pitch = std::make_unique<ModifierLinearGradientReturn>(&m_scratch, 0.0, to, m_totalFrames);
            else
                pitch = std::make_unique<ModifierLinearGradient>(&m_scratch, 0.0, to, m_totalFrames);
        } else {
            bool noGlide = true;
            if (isStepType(type))
                noGlide = std::fabs(cents) <= 0.001 || !(f1 > 0.0 && f2 > 0.0);
            else if (type == Options::NoteSliders)
                noGlide = false;
            // The step modifier is made even when nothing glides, because applyFundamentalChange
            // needs one to swap a curve into.
            auto step = std::make_unique<ModifierStep>(&m_scratch, noGlide);
            if (!noGlide) {
                // The curve spans the planned frames, which the length rule may have extended,
                // while the sweeps above span the total frames.
                step->curve().buildPitchCurve(
                    m_plannedFrames, ret, type, &notes, f1, f2, m_options.transitionFraction);
                step->reset();
            }
            moves = !noGlide;
            // A borrowed pointer, taken before ownership moves into the modifier tree. It is valid
            // as long as that tree lives.
            m_pitchSteps = step.get();
            pitch = std::move(step);
        }
    }
    // Steps, noise and vibrato are added up in cents and applied once, since adding cents
    // multiplies frequency ratios.
    Renderer sum;
    if (pitch)
        addToSum(sum, std::move(pitch));
    if (m_noiseGenerators[0])
        addToSum(sum, std::make_unique<GenerateNoise>(&m_scratch, m_noiseGenerators[0].get()));
    if (m_options.isModifierEnabled(2)) {
        if (Renderer vibrato = makeSineModifier(2))
            addToSum(sum, std::move(vibrato));
    }
    if (sum)
        m_pitchModifier = std::make_unique<AddCentsToValue>(&m_scratch, std::move(sum));

    // For a fall from 440 to 220 Hz the partials are counted at 220, or the end of the sound would
    // lack overtones. A constant pitch ignores the second frequency.
    const double lowest = moves && f2 < f1 ? f2 : f1;
    m_harmonicCount = partialCount(lowest);
}

// Noise, tremolo and a logarithmic gradient are summed in cents of level. A linear gradient is a
// factor rather than an offset, so it cannot join that sum and is chained to it as a
// multiplication. With none of them enabled the modifier stays null and renderBlock skips it.
void SoundGenerator::buildVolumeSide()
{
    Renderer sum;
    if (m_noiseGenerators[1])
        addToSum(sum, std::make_unique<GenerateNoise>(&m_scratch, m_noiseGenerators[1].get()));
    if (m_options.isModifierEnabled(14)) {
        if (Renderer tremolo = makeSineModifier(14))
            addToSum(sum, std::move(tremolo));
    }
    const auto gradient = m_options.gradientParams.find(1);
    const bool hasGradient = gradient != m_options.gradientParams.end() && gradient->second.enabled;
    if (hasGradient && gradient->second.isLog) {
        if (Renderer g = makeGradient(12))
            addToSum(sum, std::move(g));
    }
    m_volumeModifier.reset();
    if (sum)
        m_volumeModifier = std::make_unique<AddCentsToValue>(&m_scratch, std::move(sum));
    if (hasGradient && !gradient->second.isLog) {
        if (Renderer g = makeGradient(12)) {
            auto multiply = std::make_unique<MultiplyVector>(&m_scratch, std::move(g));
            if (m_volumeModifier)
                m_volumeModifier = std::make_unique<CompoundModifier>(
                    &m_scratch, std::move(m_volumeModifier), std::move(multiply));
            else
                m_volumeModifier = std::move(multiply);
        }
    }
}

// Takes ownership of the item. The first item is kept bare, the second wraps both in a SumCents,
// and a third is appended to that, so a single source needs no sum.
void SoundGenerator::addToSum(Renderer& sum, Renderer item)
{
    if (!sum) {
        sum = std::move(item);
        return;
    }
    if (auto* cents = dynamic_cast<SumCents*>(sum.get())) {
        cents->append(std::move(item));
        return;
    }
    auto combined = std::make_unique<SumCents>(&m_scratch, std::move(sum));
    combined->append(std::move(item));
    sum = std::move(combined);
}

// Brings the amplitude to cents whatever its unit: target 1 is in decibels, 3 and 5 are in
// percent, the rest are in cents already. A target without stored parameters counts as 0.
double SoundGenerator::sineAmplitudeCents(int target) const
{
    const auto it = m_options.sineWaveParams.find(target);
    const double a = it == m_options.sineWaveParams.end() ? 0.0 : it->second.amplitude;
    switch (target) {
    case 1:
        return a * centsPerDecibel;
    case 3:
    case 5:
        return percentToCents(a);
    default:
        return a;
    }
}

// Adds the enabled children of a group to the sum and returns the node of an enabled linear
// gradient instead of adding it, since the caller has to multiply by it. The walk stops at the
// first node with another parent, so it relies on children being numbered directly after their
// group. Enabled gradient and sine nodes need stored parameters, because at() throws without them.
std::optional<int> SoundGenerator::collectChildren(int group, Renderer& sum)
{
    std::optional<int> linear;
    if (group > 21)
        return linear;
    for (int node = group + 1; node < Options::modifierNodeCount && Options::modifierParent(node) == group;
         ++node) {
        if (!m_options.isModifierEnabled(node))
            continue;
        const int target = Options::modifierTarget(node);
        switch (Options::modifierKind(node)) {
        case Options::GradientKind:
            if (m_options.gradientParams.at(target).isLog) {
                if (Renderer g = makeGradient(node))
                    addToSum(sum, std::move(g));
            } else {
                linear = node;
            }
            break;
        case Options::NoiseKind:
            if (m_noiseGenerators[target])
                addToSum(sum, std::make_unique<GenerateNoise>(&m_scratch, m_noiseGenerators[target].get()));
            break;
        case Options::SineKind: {
            const ::Options::SineWaveParam& sine = m_options.sineWaveParams.at(target);
            // The frequency is passed in cycles per frame. A sine at this depth is a plain one, so
            // the nesting ends here.
            addToSum(sum,
                std::make_unique<GenerateSimpleSineWave>(
                    &m_scratch, sine.frequency / m_sampleRate, sineAmplitudeCents(target)));
            break;
        }
        default:
            break;
        }
    }
    return linear;
}

// Builds a vibrato or tremolo sine in one of three forms: a plain sine when nothing modulates it,
// a GenerateSineWave when its frequency is modulated, or a plain sine followed by amplitude
// modifiers. Returns null without stored parameters or when the enabled children yield no
// modifier, and the callers then leave it out.
SoundGenerator::Renderer SoundGenerator::makeSineModifier(int node)
{
    const int target = Options::modifierTarget(node);
    const auto it = m_options.sineWaveParams.find(target);
    if (it == m_options.sineWaveParams.end())
        return nullptr;
    const double a = sineAmplitudeCents(target);
    const double f = it->second.frequency;
    if (!m_options.hasEnabledFrequencyModifiers(node) && !m_options.hasEnabledAmplitudeModifiers(node))
        return std::make_unique<GenerateSimpleSineWave>(&m_scratch, f / m_sampleRate, a);

    Renderer s1;
    // The frequency group sits one node after the sine and the amplitude group five: 3 and 7 for
    // node 2, 15 and 19 for node 14.
    const std::optional<int> l1 = collectChildren(node + 1, s1);
    Renderer frequency;
    // A linear gradient supplies values of its own, to which the summed cents are applied; without
    // one the bare cents are the modulation. The flag !l1 passed to GenerateSineWave below tells
    // these two cases apart.
    if (l1) {
        Renderer g = makeGradient(*l1);
        if (g && s1)
            frequency = std::make_unique<CompoundModifier>(
                &m_scratch, std::move(g), std::make_unique<AddCentsToValue>(&m_scratch, std::move(s1)));
        else
            frequency = std::move(g);
    } else {
        frequency = std::move(s1);
    }

    Renderer s2;
    const std::optional<int> l2 = collectChildren(node + 5, s2);
    Renderer amplitude;
    if (s2)
        amplitude = std::make_unique<AddCentsToValue>(&m_scratch, std::move(s2));
    // The gradient scales the amplitude after the cents have been applied, as on the volume side.
    if (l2) {
        if (Renderer g2 = makeGradient(*l2)) {
            auto multiply = std::make_unique<MultiplyVector>(&m_scratch, std::move(g2));
            if (amplitude)
                amplitude = std::make_unique<CompoundModifier>(
                    &m_scratch, std::move(amplitude), std::move(multiply));
            else
                amplitude = std::move(multiply);
        }
    }

    if (frequency)
        return std::make_unique<GenerateSineWave>(&m_scratch, f * m_radiansPerHz, !l1, std::move(frequency),
            std::move(amplitude), std::make_unique<MultiplyConstant>(&m_scratch, a));
    if (amplitude)
        return std::make_unique<CompoundModifier>(&m_scratch,
            std::make_unique<GenerateSimpleSineWave>(&m_scratch, f / m_sampleRate, a), std::move(amplitude));
    return nullptr;
}

// Makes the modifier for a gradient node, with its ends converted to the units of the generator.
// Null means no stored parameters or an unknown type, so callers check the result.
SoundGenerator::Renderer SoundGenerator::makeGradient(int node)
{
    const int target = Options::modifierTarget(node);
    const auto stored = m_options.gradientParams.find(target);
    if (stored == m_options.gradientParams.end())
        return nullptr;
    const ::Options::GradientParam g = m_options.gradientInGeneratorUnits(node, m_sampleRate);
    switch (g.type) {
    case ::Options::GradientParam::Steps: {
        // When the pitch itself moves in steps, the gradient follows that curve and changes
        // together with the notes. Otherwise it gets a curve of its own with the stored number of
        // steps.
        if (!m_pitchSteps || m_pitchSteps->noGlide()) {
            auto step = std::make_unique<ModifierStep>(&m_scratch, false);
            step->curve().buildValueCurve(m_totalFrames, g.returnToStart, stored->second.numSteps(), g.from,
                g.to, m_options.transitionFraction);
            step->reset();
            return step;
        }
        return std::make_unique<ModifierDependentStep>(&m_scratch, &m_pitchSteps->curve(), g.from, g.to);
    }
    case ::Options::GradientParam::BellCurve:
        return std::make_unique<ModifierBellCurve2>(&m_scratch, g.from, g.to, m_totalFrames, g.returnToStart);
    case ::Options::GradientParam::StraightLine:
        if (g.returnToStart)
            return std::make_unique<ModifierLinearGradientReturn>(&m_scratch, g.from, g.to, m_totalFrames);
        return std::make_unique<ModifierLinearGradient>(&m_scratch, g.from, g.to, m_totalFrames);
    default:
        return nullptr;
    }
}

// Also restarts the count, as applyLengthRule resets the remaining and produced frames.
void SoundGenerator::setPlannedDuration(double seconds)
{
    m_totalFrames = framesFor(seconds, m_sampleRate);
    applyLengthRule();
}

void SoundGenerator::resetModifiers()
{
    if (m_pitchModifier)
        m_pitchModifier->reset();
    if (m_volumeModifier)
        m_volumeModifier->reset();
}

// Starts again from the first frame. The harmonic phases are left alone, so each sine goes on from
// the phase it had.
void SoundGenerator::rewind()
{
    m_remainingFrames = m_plannedFrames;
    m_producedFrames = 0;
    m_blockCount = 0;
    if (m_fundamental)
        m_fundamental->reset();
    resetModifiers();
}

// Begins the next pass of a loop and takes up a fundamental changed since the last one. A plain
// repeat only restores the counters and resets the modifiers.
void SoundGenerator::restartLoop()
{
    if (m_fundamentalChanged) {
        m_fundamentalChanged = false;
        // Sweeps and click tracks have no step modifier to adjust, so everything is rebuilt.
        if (!m_pitchSteps) {
            prepare(m_options.duration);
            return;
        }
        // A glide has set the length to a quarter second; this returns to the full duration.
        m_totalFrames = framesFor(m_options.duration, m_sampleRate);
        applyLengthRule();
        // During a glide from 440 to 660 Hz the constant stays at 440 and the curve supplies the
        // rest. Here the constant moves to 660, and for a constant pitch the finished curve is
        // switched off below.
        if (auto* constant = dynamic_cast<GenerateConstant*>(m_fundamental.get()))
            constant->setValue(m_options.fundamentalFrom * m_radiansPerHz);
        if (m_options.fundamentalType != Options::ConstantPitch) {
            m_pitchSteps->setNoGlide(false);
            m_pitchSteps->curve().buildPitchCurve(m_plannedFrames, m_options.returnToStart,
                m_options.fundamentalType, &m_options.customSteps, m_options.fundamentalFrom,
                m_options.fundamentalTo, m_options.transitionFraction);
            m_pitchSteps->reset();
        } else {
            m_pitchSteps->setNoGlide(true);
        }
    }
    m_remainingFrames = m_plannedFrames;
    m_producedFrames = 0;
    m_blockCount = 0;
    if (m_fundamental)
        m_fundamental->reset();
    resetModifiers();
}

// Works out a change without touching the generator, allocating the curve here so that applying it
// only has to swap. A type other than constant pitch gets a valid change without a glide, which is
// taken up at the next restart. A constant pitch gets a glide from the old to the new frequency.
SoundGenerator::FundamentalChange SoundGenerator::prepareFundamentalChange(const Options& options) const
{
    FundamentalChange change;
    change.from = options.fundamentalFrom;
    change.to = options.fundamentalTo;
    if (options.fundamentalType != Options::ConstantPitch) {
        change.valid = true;
        return change;
    }
    if (!m_pitchSteps)
        return change;
    const double previous = m_options.fundamentalFrom;
    const double next = options.fundamentalFrom;
    const double cents = centsBetween(next, previous);
    // Differences under one cent are ignored: 440 to 440.2 Hz is about 0.8 cents.
    if (std::fabs(cents) < 1.0)
        return change;
    change.valid = true;
    change.glide = true;
    // A quarter second, stretched by the length rule to whole blocks.
    change.totalFrames = framesFor(0.25, m_sampleRate);
    if (isLooping() && m_blockSize > 0 && m_blockSize < change.totalFrames) {
        // The same rounding as in applyLengthRule: 11025 frames plus two fades of 448 make 11921,
        // which 24 blocks of 512 extend to 12288.
        const uint64_t frames = uint64_t(change.totalFrames) + 2ull * m_fadeFrames;
        change.plannedFrames = uint32_t((frames + m_blockSize - 1) / m_blockSize * m_blockSize);
    } else {
        change.plannedFrames = m_extraFrames + change.totalFrames;
    }
    change.curve = std::make_unique<StepCurve>();
    change.curve->buildPitchCurve(
        change.plannedFrames, false, StepCurve::SingleStep, nullptr, previous, next, 100.0);
    return change;
}

// Returns false and changes nothing for a change that is not valid. Without a glide only the
// stored fundamentals change, and restartLoop acts on them.
bool SoundGenerator::applyFundamentalChange(FundamentalChange& change)
{
    if (!change.valid)
        return false;
    if (change.glide && m_pitchSteps) {
        // The curve counts from the pitch the last change set; a glide that was still running had
        // not moved the constant there yet.
        if (auto* constant = dynamic_cast<GenerateConstant*>(m_fundamental.get()))
            constant->setValue(m_options.fundamentalFrom * m_radiansPerHz);
        m_totalFrames = change.totalFrames;
        m_plannedFrames = change.plannedFrames;
        m_pitchSteps->setNoGlide(false);
        // A swap: the old curve goes with the change, where it may be freed.
        std::swap(m_pitchSteps->curve(), *change.curve);
        m_pitchSteps->reset();
        m_remainingFrames = m_plannedFrames;
        m_producedFrames = 0;
        m_blockCount = 0;
        if (m_fundamental)
            m_fundamental->reset();
        resetModifiers();
    }
    // Stored last, since the glide above needs the previous fundamental as its starting point.
    m_options.fundamentalFrom = change.from;
    m_options.fundamentalTo = change.to;
    m_fundamentalChanged = true;
    return true;
}

bool SoundGenerator::changeFundamental(const Options& options)
{
    FundamentalChange change = prepareFundamentalChange(options);
    return applyFundamentalChange(change);
}

// Created on first use; a seed of 0 draws a random one.
RandomGenerator& SoundGenerator::random()
{
    if (!m_random)
        m_random = createRNG(m_seed != 0 ? m_seed : randomNumber(), 0, 0.0, 1.0);
    return *m_random;
}

// Renders one block into m_output and returns its frames, 0 at the end of the sound or after a
// stop. The mix is kept in double until the volume modifier has run.
uint32_t SoundGenerator::renderBlock(WaveViewLoadListener* progress)
{
    uint32_t n = 0;
    const bool sine = m_options.waveformType == Options::SineWave;
    if (!sine) {
        n = std::min(m_remainingFrames, m_bufferFrames);
        if (n > 0) {
            random().fill(m_output.data(), int(n));
            for (uint32_t i = 0; i < n; ++i) {
                // Noise is brought down to a tenth and copied to m_mix, because that is the buffer
                // the volume modifier works on.
                m_output[i] *= 0.1f;
                m_mix[i] = m_output[i];
            }
        }
    } else {
        n = renderHarmonics(progress);
    }
    if (n == 0)
        return 0;
    if (m_volumeModifier)
        m_volumeModifier->apply(m_mix.data(), n);
    for (uint32_t i = 0; i < n; ++i)
        m_output[i] = static_cast<float>(m_mix[i]);
    if (sine && m_options.breathiness > 0.0) {
        // A breathiness of 30 mixes 70 percent tone with 30 percent noise; values above 100 count
        // as 100.
        const auto b = static_cast<float>(std::min(m_options.breathiness, 100.0) / 100.0);
        random().fill(m_breathNoise.data(), int(n));
        for (uint32_t i = 0; i < n; ++i)
            m_output[i] = m_output[i] * (1.0f - b) + m_breathNoise[i] * b;
    }
    // Comes last so that the measured peak includes the volume changes and the breath noise.
    if (m_options.magnitudeType == 1)
        normalizeChunks(m_output.data(), n, m_targetGain, m_options.compressDynamicRange,
            m_options.normalizationInterval, m_sampleRate);
    return n;
}

// Renders a block and moves the counters on. They change only after the block, because
// partialPhases reads m_blockCount to recognise the first one.
uint32_t SoundGenerator::renderCounted(WaveViewLoadListener* progress)
{
    const uint32_t n = renderBlock(progress);
    ++m_blockCount;
    m_producedFrames += n;
    // The minimum keeps the unsigned count from wrapping below 0.
    m_remainingFrames -= std::min(n, m_remainingFrames);
    if (progress && m_plannedFrames != 0) {
        const double percent = std::min(100.0, double(m_producedFrames) * 100.0 / double(m_plannedFrames));
        // A listener that returns false stops the rendering: renderHarmonics tests m_running for
        // every partial and gives up with 0 frames.
        if (!progress->setProgress(percent, 100.0))
            m_running.store(0);
    }
    return n;
}

// Computes n frames of the fundamental but delivers only the first `out`; the rest are lookahead
// for the gate. Partials are summed into m_mix in ascending order, since each one's omega values
// are derived from those of the one before.
uint32_t SoundGenerator::renderHarmonics(WaveViewLoadListener* progress)
{
    const uint32_t n = std::min(m_remainingFrames, m_bufferFrames);
    if (n == 0)
        return 0;
    if (m_clickTrack) {
        m_clickTrack->render(m_mix.data(), n);
        return n;
    }
    const uint32_t twoFade = 2 * m_fadeFrames;
    uint32_t carry = 0;
    if (m_fadeFrames > 0 && twoFade < m_previousBlockFrames) {
        // The lookahead of the last block is the start of this one. With 1408 computed and 512
        // delivered, saved frames 512 to 1407 become frames 0 to 895, so the fundamental is not
        // rendered twice.
        std::copy_n(m_savedOmega.begin() + (m_previousBlockFrames - twoFade), twoFade, m_omega.begin());
        carry = twoFade;
    }
    m_previousBlockFrames = n;
    // Once the rest of the sound fits the buffer there is nothing to look ahead to, and all of it
    // is delivered: with 1024 frames left and room for 1408, this block returns 1024.
    const uint32_t lookahead = n < m_bufferFrames || n == m_remainingFrames ? 0 : twoFade;
    const uint32_t out = n - lookahead;
    std::fill_n(m_mix.begin(), out, 0.0);
    if (m_harmonicCount == 0)
        return out;
    for (uint32_t h = 0; h < m_harmonicCount; ++h) {
        partialPhases(h, n, out, carry);
        // Recorded now because the next partial overwrites m_omega. An omega of 0.0627 at 44100 Hz
        // reads back as about 440 Hz.
        if (h == 0 && m_recordFundamental) {
            m_fundamentalTrack.resize(out);
            for (uint32_t i = 0; i < out; ++i)
                m_fundamentalTrack[i] = m_omega[i] * m_sampleRate / kTwoPi;
        }
        if (progress && m_plannedFrames != 0) {
            const double p
                = ((double(h) + 1.0) / double(m_harmonicCount) * double(out) + double(m_producedFrames))
                * 100.0 / double(m_plannedFrames);
            if (!progress->setProgress(std::clamp(p, 0.0, 100.0), 100.0))
                m_running.store(0);
        }
        if (m_running.load() != 1)
            return 0;
        for (uint32_t i = 0; i < out; ++i)
            m_work[i] = std::sin(m_work[i]);
        // The fades scale samples, so they follow the sine; applied to phases they would bend the
        // pitch. fadeBase moves on afterwards, as the event positions count from the start of this
        // block.
        if (h >= m_firstGatedHarmonic) {
            m_gate.applyFades(m_gateStates[h], out);
            m_gateStates[h].fadeBase += out;
        }
        const double amplitude = m_harmonicAmplitude[h];
        for (uint32_t i = 0; i < out; ++i)
            m_mix[i] += m_work[i] * amplitude;
    }
    return out;
}

// Fills m_work with the phases of partial h for the delivered frames. The call for h = 0 renders
// the fundamental and decides which partials need the gate, so it has to come first in a block.
void SoundGenerator::partialPhases(uint32_t h, uint32_t n, uint32_t out, uint32_t carry)
{
    const uint32_t lookahead = n - out;
    if (h == 0) {
        const uint32_t first = m_blockCount != 0 ? carry : 0;
        // Frames still to be rendered: the first block has no carried frames and needs all n, a
        // later one with lookahead needs 512 after 896 carried of 1408, and one without lookahead
        // fills whatever is left up to n.
        const uint32_t fresh = lookahead == 0 ? n - first : (m_blockCount != 0 ? out : n);
        m_fundamental->render(m_omega.data() + first, fresh);
        if (m_pitchModifier)
            m_pitchModifier->apply(m_omega.data() + first, fresh);
        m_spacing->prepare(n);
        // Saved before the higher partials change the buffer; the next block takes its carried
        // frames from this copy.
        std::copy_n(m_omega.begin(), n, m_savedOmega.begin());
        const double maxOmega = *std::max_element(m_omega.begin(), m_omega.begin() + n);
        // Counts the partials that stay below pi even at the highest pitch of the block. For whole
        // multiples of 0.5 that is 6, as 3.0 is below pi and 3.5 is not, so index 6 is the first
        // one gated.
        const uint32_t c = m_spacing->countBelow(maxOmega, std::numbers::pi);
        if (c <= m_firstGatedHarmonic) {
            m_firstGatedHarmonic = c;
        } else {
            // More partials fit below Nyquist: they leave the gate only once none is busy.
            bool busy = false;
            const uint32_t last = std::min(c, m_harmonicCount);
            for (uint32_t k = std::max(m_firstGatedHarmonic, 1u) - 1; k < last; ++k)
                busy = busy || m_gateStates[k].isBusy();
            if (!busy)
                m_firstGatedHarmonic = c;
        }
    } else {
        // Only the delivered frames are advanced from partial to partial. The lookahead matters to
        // gated partials alone, so it is computed for those directly from the partial's number, h
        // + 1.
        m_spacing->advance(out);
        if (h >= m_firstGatedHarmonic && lookahead >= 1)
            m_spacing->direct(out, lookahead, h + 1);
    }
    double x = m_harmonicPhase[h];
    // Offsets the first addition below, so that a new partial starts at phase 0 and its sine at 0.
    if (x < 0.0)
        x = -m_omega[0];
    if (h >= m_firstGatedHarmonic) {
        NyquistGate::PartialState& state = m_gateStates[h];
        // run updates the state, while lookahead works on a copy and leaves it as it was at the
        // end of the delivered frames. runBase moves on after both, because they measure frames
        // from the start of this block.
        x = m_gate.run(out, state, x);
        if (lookahead > 0)
            m_gate.lookahead(out, n, state);
        state.runBase += out;
    } else {
        for (uint32_t i = 0; i < out; ++i) {
            x += m_omega[i];
            m_work[i] = x;
        }
    }
    // Wrapping keeps long sounds precise, and the result is made non-negative because a negative
    // phase means not started.
    x = std::fmod(x, kTwoPi);
    m_harmonicPhase[h] = x < 0.0 ? x + kTwoPi : x;
}

void SoundGenerator::updateHarmonicAmplitudes()
{
    m_spacing = SpacingPolicy::create(m_options);
    // The new policy has no buffer of its own and works on m_omega like the one it replaces.
    m_spacing->setOmega(m_omega.data());
    if (!(m_sampleRate > 0.0))
        m_sampleRate = m_options.sampleRate > 0.0 ? m_options.sampleRate : 44100.0;
    const uint32_t count = partialCount(m_options.fundamentalFrom);
    m_harmonicCount = AmplitudeLaw::fill(m_options, count, false, m_harmonicAmplitude);
}

// Reports the notes of the pitch curve, stretched over the planned length: 23040 frames at 44100
// Hz are about 0.52 seconds. Returns false without touching the sink when the pitch does not move
// in steps.
bool SoundGenerator::fillNoteSliders(NoteSliderSink& sink, double startSeconds) const
{
    if (!m_pitchSteps || m_pitchSteps->noGlide())
        return false;
    const StepCurve& curve = m_pitchSteps->curve();
    curve.fillNoteSliders(sink, curve.baseFrequency, double(m_plannedFrames) / m_sampleRate, startSeconds);
    return true;
}

void SoundGenerator::normalize(float* samples, uint32_t count, double peak)
{
    float largest = 0.0f;
    for (uint32_t i = 0; i < count; ++i)
        largest = std::max(largest, std::fabs(samples[i]));
    // Silence has no level to scale: it stays silent rather than becoming NaN.
    if (!(largest > 0.0f) || !std::isfinite(largest))
        return;
    const auto factor = static_cast<float>(peak / double(largest));
    for (uint32_t i = 0; i < count; ++i)
        samples[i] *= factor;
}

void SoundGenerator::normalizeChunks(
    float* samples, uint32_t count, double peak, bool chunked, double interval, double rate)
{
    if (!chunked || interval == 0.0) {
        normalize(samples, count, peak);
        return;
    }
    // A chunk under one frame (only from a settings file) would never move on.
    const double length = std::round(interval * rate);
    const uint32_t chunk = length >= 1.0 ? uint32_t(std::min(length, double(kMaxFrames))) : 1u;
    // Each chunk gets its own gain: 0.1 s at 44100 Hz splits 10000 frames into 4410, 4410 and
    // 1180. Stepping by no more than what is left keeps the unsigned start from passing count.
    for (uint32_t start = 0; start < count; start += std::min(chunk, count - start))
        normalize(samples + start, std::min(chunk, count - start), peak);
}
