/*
 * Turns a test signal's settings into tone generator options and renders them block by block
 * through the filter stage. The rendering and the note sequence take their options from the same
 * conversion, so both describe the same signal. startJob comes before renderNextBuffer: it
 * configures the stage, after which a block's samples are read from the stage and its length from
 * m_lastFrames.
 */
#include "Diagnostics/Signals/ToneGeneratorTestRenderer.h"

#include "ToneGenerator/Modifiers/StepCurve.h"

// The stage is given the address of m_generator, so the generator must stay declared before it in
// the class. A negative block length counts as 0.
ToneGeneratorTestRenderer::ToneGeneratorTestRenderer(int blockLength, bool filterFlag)
    : m_generator(static_cast<uint32_t>(std::max(blockLength, 0)))
    , m_stage(&m_generator, filterFlag)
{
}

Options::ToneGeneratorOptions ToneGeneratorTestRenderer::generatorOptions(const TestToneSettings& settings)
{
    Options::ToneGeneratorOptions options;
    if (!settings.optionsXml.isEmpty()) {
        const QByteArray xml = settings.optionsXml.toUtf8();
        options.loadFromText(xml.constData(), nullptr, static_cast<size_t>(xml.size()));
    } else {
        // Options not set in this branch keep the defaults of a fresh options object.
        options.waveformType = settings.waveformType;
        options.fundamentalType = settings.fundamentalType;
        options.setFundamentalFrom(settings.fundamentalFrom);
        options.setFundamentalTo(settings.fundamentalTo);
        options.returnToStart = settings.returnToStart;
        options.transitionFraction = settings.transitionFraction;
        options.magnitudeType = settings.magnitudeType;
        options.breathiness = settings.breathiness;
        options.overtoneNumberType = settings.overtoneNumberType;
        options.harmonicAmplitudeDelta = settings.harmonicAmplitudeDelta;
        if (settings.noiseOnTarget0)
            options.noiseParams[0].enabled = true;
        if (settings.gradientOnTarget1) {
            Options::GradientParam& gradient = options.gradientParams[1];
            gradient.enabled = true;
            gradient.type = 0;
            gradient.isLog = false;
            gradient.from = settings.gradientFrom;
            gradient.to = settings.gradientTo;
        }
    }
    // Set after both branches, so that this field and the duration override what the XML carried.
    options.applyFormantFilter = settings.applyFormantFilter;
    // Set past the bound a stored preset is held to: the pitch signal lasts an hour.
    options.duration = settings.durationSeconds;
    return options;
}

int64_t ToneGeneratorTestRenderer::startJob(const TestToneSettings& settings, int sampleRate, uint32_t seed)
{
    const Options::ToneGeneratorOptions options = generatorOptions(settings);
    m_stage.configure(options, seed, static_cast<double>(sampleRate));
    // Until the first block is rendered bufferLength() answers 0, not the last length of the
    // previous job.
    m_lastFrames = 0;
    return m_generator.plannedFrames();
}

int ToneGeneratorTestRenderer::renderNextBuffer(WaveViewLoadListener* listener)
{
    m_lastFrames = static_cast<int>(m_stage.render(listener));
    return m_lastFrames;
}

bool ToneGeneratorTestRenderer::noteSequence(
    const TestToneSettings& settings, int points, std::vector<TestToneNote>& notes, int& glidePoints) const
{
    notes.clear();
    glidePoints = 0;
    // The outputs are cleared before this test, so a false answer leaves no notes of an earlier
    // call.
    if (!settings.useScaleSteps() || points < 2)
        return false;
    const Options::ToneGeneratorOptions options = generatorOptions(settings);
    SoundGeneratorPolicies::StepCurve curve;
    curve.buildPitchCurve(static_cast<uint32_t>(points), options.returnToStart, options.fundamentalType,
        &options.customSteps, options.fundamentalFrom, options.fundamentalTo, options.transitionFraction);
    // The steps decide the number of notes; a step that has no time of its own gets the start 0.0.
    for (std::size_t i = 0; i < curve.steps.size(); ++i)
        notes.push_back({ curve.steps[i], i < curve.stepTimes.size() ? curve.stepTimes[i] : 0.0 });
    glidePoints = curve.transitionFrames;
    return !notes.empty();
}
