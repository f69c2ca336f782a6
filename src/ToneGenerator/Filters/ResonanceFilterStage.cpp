/*
 * Passes a generator's blocks through an FFT filter and sets their level, in one of two ways.
 * Block mode, and streaming without a filter, copies or filters a whole block and scales it by its
 * peak. Filtered streaming cuts blocks into hops, joins each to the hop before it and moves a gain
 * smoothly towards the level wanted. configure comes before rendering because it picks the hop
 * that sizes the generator's blocks. The carried input, the overlap tail and the counters span
 * calls, so rewind resets them together with the generator.
 */
#include "ToneGenerator/Filters/ResonanceFilterStage.h"

#include "Analysis/Filters/SpectralFilter.h"
#include "Analysis/Formants/FormantFilterResponse.h"
#include "Analysis/Formants/FormantInterpolator.h"
#include "Settings/Options/ToneGeneratorOptions.h"
#include "ToneGenerator/Engine/SoundGenerator.h"

#include <algorithm>
#include <cmath>

ResonanceFilterStage::ResonanceFilterStage(SoundGenerator* generator, bool streaming)
    : m_generator(generator)
    , m_streaming(streaming)
{
}

ResonanceFilterStage::~ResonanceFilterStage() = default;

void ResonanceFilterStage::configure(
    const Options::ToneGeneratorOptions& options, uint32_t seed, double sampleRate)
{
    const double rate = sampleRate != 0.0 ? sampleRate : options.sampleRate;
    configureFilter(options, rate);
    if (m_streaming) {
        // configureFilter has just chosen the hop, so it must run before these sizes are set: 2048
        // frames with a filter, 2205 at 44100 Hz without.
        m_generator->setBlockSize(m_hop);
        m_generator->setExtraFrames(m_hop);
        m_startGain = m_targetGain = m_currentGain = 0.0;
        m_startSlope = m_endSlope = m_previousGain = m_slopeEstimate = 0.0;
        // Half a hop, so a gain change ends mid-hop and holds for the rest: 1024 of 2048 frames.
        // The minimum of 1 keeps the division defined.
        m_rampLength = std::max<int32_t>(int32_t(m_hop / 2), 1);
        m_rampStep = 1.0 / m_rampLength;
        m_rampPosition = 0;
    }
    m_first = true;
    m_pending = 0;
    m_offset = 0;
    m_generator->configure(options, seed, rate);
    // Room for every block, so that rendering on the audio thread allocates nothing.
    const std::size_t room = std::max<std::size_t>(m_generator->bufferFrames(), fftSize);
    if (m_output.size() < room)
        m_output.resize(room);
}

void ResonanceFilterStage::configureFilter(const Options::ToneGeneratorOptions& options, double sampleRate)
{
    m_sampleRate = sampleRate > 0.0 && std::isfinite(sampleRate) ? sampleRate : 44100.0;
    if (!options.applyFormantFilter) {
        // Without m_filter, render takes the renderBlock path even when streaming.
        m_response.reset();
        m_filter.reset();
        m_path.reset();
        m_hop = std::max<uint32_t>(static_cast<uint32_t>(m_sampleRate * 0.05), 1);
        return;
    }
    if (!m_response)
        m_response = std::make_unique<FormantFilterResponse>();
    if (!m_filter)
        m_filter = std::make_unique<SpectralFilter>(static_cast<int32_t>(m_sampleRate), fftSize);
    m_response->setFilterModel(options.formantModelType);
    m_response->setResolution(fftSize, m_sampleRate);
    m_response->setFilterParams(options.defaultNode);
    m_response->applyTo(*m_filter);
    m_hop = fftSize / 2;
    if (m_streaming) {
        m_previousInput.assign(m_hop, 0.0f);
        m_output.assign(fftSize, 0.0f);
    }
    if (options.nodes.empty()) {
        m_path.reset();
    } else {
        if (!m_path)
            m_path = std::make_unique<FormantInterpolator>();
        m_path->startJob(options.defaultNode, options.nodes);
    }
}

void ResonanceFilterStage::updateFilter(const Options::ToneGeneratorOptions& options)
{
    if (!m_response || !m_filter) {
        configureFilter(options, options.sampleRate);
        return;
    }
    // Streaming only hands over the new parameters; renderHop moves the filter towards them
    // through advanceGlide. Block mode applies them at once.
    if (m_streaming) {
        m_response->updateFilterParams(options.defaultNode.filters);
    } else {
        m_response->setFilterParams(options.defaultNode);
        m_response->applyTo(*m_filter);
    }
}

// The gain state is left alone, so playback resumes at the last level instead of rising from 0 as
// it does after configure.
void ResonanceFilterStage::rewind()
{
    std::fill(m_previousInput.begin(), m_previousInput.end(), 0.0f);
    std::fill(m_output.begin(), m_output.end(), 0.0f);
    m_first = true;
    m_pending = 0;
    m_offset = 0;
    m_generator->rewind();
}

uint32_t ResonanceFilterStage::render(WaveViewLoadListener* progress)
{
    if (m_streaming && m_filter)
        return renderHop(progress);
    return renderBlock(progress);
}

uint32_t ResonanceFilterStage::renderBlock(WaveViewLoadListener* progress)
{
    const uint32_t n = m_generator->renderCounted(progress);
    if (n == 0)
        return 0;
    if (!m_filter) {
        // Only grows, so the vector may be longer than the block; the returned n tells how many
        // frames are valid.
        m_output.resize(std::max<std::size_t>(m_output.size(), n));
        std::copy_n(m_generator->output(), n, m_output.begin());
    } else {
        filterBlock(n);
    }
    const Options::ToneGeneratorOptions& options = m_generator->options();
    // Runs after the filter, because filtering changes the peak being scaled.
    if (options.magnitudeType == 0)
        SoundGenerator::normalizeChunks(m_output.data(), n, m_generator->targetGain(),
            options.compressDynamicRange, options.normalizationInterval, m_generator->sampleRate());
    return n;
}

void ResonanceFilterStage::filterBlock(uint32_t n)
{
    m_output.resize(std::max<std::size_t>({ m_output.size(), std::size_t(fftSize), std::size_t(n) }));
    if (n < uint32_t(fftSize)) {
        std::fill_n(m_output.begin(), n, 0.0f);
        return;
    }
    if (!m_path) {
        m_filter->processBuffer(m_generator->outputBuffer(), m_output, int32_t(n), true);
        return;
    }
    // Windows overlap by half and only the first hop is cleared: this relies on process adding
    // into a window's first half and overwriting its second.
    std::fill_n(m_output.begin(), m_hop, 0.0f);
    const float* in = m_generator->output();
    const double planned = std::max<double>(m_generator->plannedFrames(), 1.0);
    const double produced = m_generator->producedFrames();
    // With n = 8192 the windows start at 0, 2048 and 4096. n - k cannot wrap, since each
    // half-window step follows a check for a whole window.
    for (uint32_t k = 0; n - k >= uint32_t(fftSize); k += m_hop) {
        // producedFrames already counts this block, so n is taken off to reach its start: 20480
        // produced, n = 8192, k = 2048 and 40960 planned give 14336 / 40960 = 0.35.
        const double t = (produced - double(n) + double(k)) / planned;
        const FormantInterpolator::Node& node = m_path->getNodeAtTime(t);
        if (!m_response->hasSameFilterParams(node.filters)) {
            m_response->setFilterParams(node);
            m_response->applyTo(*m_filter);
        }
        m_filter->process(in + k, nullptr, m_output.data() + k);
    }
}

uint32_t ResonanceFilterStage::renderHop(WaveViewLoadListener* progress)
{
    if (m_pending <= 0) {
        m_offset = 0;
        const uint32_t n = m_generator->renderCounted(progress);
        m_pending = n;
        // Returning before the carried halves are touched lets the overlap continue unbroken if
        // the generator is restarted without rewind.
        if (n == 0)
            return 0;
    }
    m_response->advanceGlide(*m_filter);
    // A window needs two hops, so the first call takes two blocks, one for each half. The
    // delivered hop therefore lies one hop behind the newest input.
    if (m_first) {
        std::copy_n(m_generator->output(), m_hop, m_previousInput.begin());
        m_pending = m_generator->renderCounted(nullptr);
        std::fill_n(m_output.begin(), m_hop, 0.0f);
        m_first = false;
    } else {
        // The second half of the last window's result becomes the first half that this window adds
        // to.
        std::copy_n(m_output.begin() + m_hop, m_hop, m_output.begin());
    }
    const float* in = m_generator->output() + m_offset;
    m_filter->process(m_previousInput.data(), in, m_output.data());
    std::copy_n(in, m_hop, m_previousInput.begin());
    m_pending -= m_hop;
    m_offset += m_hop;
    if (m_generator->options().magnitudeType != 0)
        return m_hop;
    smoothLevel();
    return m_hop;
}

void ResonanceFilterStage::smoothLevel()
{
    float peak = 0.0f;
    for (uint32_t i = 0; i < m_hop; ++i)
        peak = std::max(peak, std::fabs(m_output[i]));
    // A silent hop has no level: the gain stays where it is instead of becoming infinite.
    const double target = peak > 0.0f && std::isfinite(peak) ? double(0.9f / peak) : m_currentGain;
    // A ramp cut off by a new hop passes on its last measured slope, so the gain does not kink.
    const bool unfinished = m_rampPosition < m_rampLength;
    m_startGain = m_currentGain;
    m_startSlope = unfinished ? m_slopeEstimate : m_endSlope;
    m_endSlope = (target - m_startGain) * m_rampStep;
    m_targetGain = target;
    m_rampPosition = 0;
    for (uint32_t i = 0; i < m_hop; ++i) {
        if (m_rampPosition < m_rampLength) {
            ++m_rampPosition;
            const double t = m_rampPosition * m_rampStep;
            const double t2 = t * t;
            const double t3 = t2 * t;
            // Cubic Hermite weights: at t = 1 only h01 remains, so the ramp lands exactly on the
            // target. From gain 0 to 2 with a start slope of 0, t = 0.5 gives about 1.
            const double h00 = 2.0 * t3 - 3.0 * t2 + 1.0;
            const double h10 = t3 - 2.0 * t2 + t;
            const double h01 = -2.0 * t3 + 3.0 * t2;
            const double h11 = t3 - t2;
            m_currentGain = h10 * m_startSlope + h00 * m_startGain + h01 * m_targetGain + h11 * m_endSlope;
            m_slopeEstimate = (m_currentGain - m_previousGain) * m_rampLength;
            m_previousGain = m_currentGain;
        }
        // Only the delivered hop is scaled; the tail behind it still awaits the next window's
        // share.
        m_output[i] = static_cast<float>(m_output[i] * m_currentGain);
    }
}
