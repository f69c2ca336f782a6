/*
 * Changes the length of audio by taking it apart into overlapping spectral blocks and putting them
 * together at a different spacing, with new phases. process() walks through the output sample by
 * sample; each time an interval is full, startBlock() picks the matching input position and counts
 * the block's steps, which runStep() carries out in order: analysis, phase prediction, synthesis.
 * With split computation the steps are spread over the interval instead of running at its first
 * sample. configure() must come before process(), and the bands, ring positions and input offset
 * carry over from one call to the next.
 */
#include "Audio/Stretch/TimeStretchEngine.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace {

// Serves as the limit for silence and keeps divisions by an energy away from zero.
constexpr float noiseFloor = 1e-15f;
// This is 2^31 - 1; with the multiplier 48271 the recurrence is that of std::minstd_rand.
constexpr uint64_t randomModulus = 2147483647;

// phase scaled to the magnitude sqrt(energy); the input's phase when the prediction vanished.
std::complex<float> withMagnitude(
    std::complex<float> phase, const TimeStretchEngine::BandPrediction& prediction)
{
    // std::norm() is the squared magnitude, hence the root below: for 3 + 4i it is 25, so an
    // energy of 100 gives the factor 2 and a result of magnitude 10.
    float n = std::norm(phase);
    if (n <= noiseFloor) {
        phase = prediction.input;
        n = std::norm(prediction.input) + noiseFloor;
    }
    return phase * std::sqrt(prediction.energy / n);
}

} // namespace

TimeStretchEngine::TimeStretchEngine()
{
    uint32_t seed = 0;
    std::ifstream device("/dev/urandom", std::ios::binary);
    device.read(reinterpret_cast<char*>(&seed), sizeof(seed));
    // A state of 0 would stay 0 for good, so it is replaced by 1. That also covers a device that
    // cannot be read, as the seed then keeps its 0.
    m_randomState = seed % randomModulus;
    if (m_randomState == 0)
        m_randomState = 1;
}

float TimeStretchEngine::random()
{
    m_randomState = m_randomState * 48271 % randomModulus;
    // State 1 gives 0. The largest state, 2147483646, rounds up to 1.0f in the conversion, so both
    // ends of the range can occur.
    return static_cast<float>(m_randomState - 1) * 0x1p-31f;
}

void TimeStretchEngine::configure(int channels, int blockSamples, int intervalSamples, bool splitComputation)
{
    m_splitComputation = splitComputation;
    m_channels = channels;
    m_stft.configure(channels, channels, blockSamples, intervalSamples + 1);
    m_stft.setInterval(intervalSamples);
    m_stft.reset(0.1f);
    m_stashedInput = m_stft.input();
    m_stashedOutput = m_stft.output();
    m_bands = m_stft.bands();
    // The distance in bins to the far neighbours in predictBands(): an FFT size of 4096 with an
    // interval of 1024 gives 4.
    m_longStep = static_cast<int>(
        std::lround(static_cast<float>(m_stft.fftSize()) / static_cast<float>(intervalSamples)));
    m_channelBands.assign(static_cast<size_t>(channels) * m_bands, StftBand());
    m_channelPredictions.assign(static_cast<size_t>(channels) * m_bands, BandPrediction());
    clearBlockState();
}

void TimeStretchEngine::reset()
{
    m_stft.reset(0.1f);
    m_stashedInput = m_stft.input();
    m_stashedOutput = m_stft.output();
    // With -1 a first block at input offset 0 still sees an advance of 1 and therefore analyses
    // its input.
    m_prevInputOffset = -1;
    zeroBands();
    clearBlockState();
    m_silenceCounter = 0;
}

void TimeStretchEngine::clearBlockState()
{
    m_block = BlockProcessState();
}

void TimeStretchEngine::zeroBands()
{
    std::fill(m_channelBands.begin(), m_channelBands.end(), StftBand());
}

void TimeStretchEngine::copyInput(const float* const* inputs, int offset)
{
    // Copies what has arrived since m_copied, but no more than the newest block plus one interval.
    // For a block of 4096, an interval of 1024 and offset 10000 from 0 that is 5120 samples, from
    // 4880 on; older ones are skipped.
    const int count = std::min(offset - m_copied, m_stft.blockSamples() + m_stft.defaultInterval());
    const int length = m_stft.inputLength();
    TimeStretchStft::InputState& state = m_stft.input();
    if (count > 0) {
        for (int c = 0; c < m_channels; ++c) {
            float* ring = m_stft.inputRing(c);
            const float* from = inputs[c] + (offset - count);
            int at = state.writePosition;
            for (int i = 0; i < count; ++i) {
                ring[at] = from[i];
                if (++at == length)
                    at = 0;
            }
        }
        // Moved once after all channels, since each channel's copy starts from the same position.
        state.writePosition = (state.writePosition + count) % length;
    }
    m_copied = offset;
}

void TimeStretchEngine::process(
    const float* const* inputs, int inputSamples, float* const* outputs, int outputSamples)
{
    m_copied = 0;
    float energy = 0.0f;
    for (int c = 0; c < m_channels; ++c) {
        for (int i = 0; i < inputSamples; ++i)
            energy += inputs[c][i] * inputs[c][i];
    }
    // Written as a negation so that a NaN energy counts as audible.
    const bool audible = m_channels >= 1 && !(energy < noiseFloor);
    if (audible) {
        m_silenceCounter = 0;
        m_silenceFirst = true;
    } else if (m_silenceCounter >= 2 * static_cast<int64_t>(m_stft.blockSamples())) {
        // Silence first runs through the normal path for two block lengths, so that sound still in
        // the rings can play out. After that the bands are cleared once and the input is passed on
        // directly, repeated when the output is longer: with 100 input samples, output 210 takes
        // input 10.
        if (m_silenceFirst) {
            m_silenceFirst = false;
            clearBlockState();
            zeroBands();
        }
        for (int c = 0; c < m_channels; ++c) {
            for (int i = 0; i < outputSamples; ++i)
                outputs[c][i] = inputSamples > 0 ? inputs[c][i % inputSamples] : 0.0f;
        }
        // The ring is kept up to date so that the first block after the silence finds the right
        // past.
        copyInput(inputs, inputSamples);
        return;
    } else {
        m_silenceCounter += inputSamples;
    }

    const auto interval = static_cast<uint64_t>(m_stft.defaultInterval());
    const int length = m_stft.blockSamples();
    for (int i = 0; i < outputSamples; ++i) {
        if (m_block.samplesSinceLast >= interval)
            startBlock(inputs, inputSamples, i, outputSamples);
        uint64_t target = m_block.steps;
        if (m_splitComputation) {
            // The share of steps due by this sample. With 20 steps and an interval of 1000, sample
            // 499 gives 0.5 * 20.999, so 10 steps; sample 999 gives 20.999, so all 20. The added
            // 0.999 keeps float rounding from leaving the last step undone when the next block
            // starts.
            const auto paced
                = static_cast<uint64_t>(std::floor(static_cast<float>(m_block.samplesSinceLast + 1)
                    / static_cast<float>(interval) * (static_cast<float>(m_block.steps) + 0.999f)));
            target = std::min(m_block.steps, paced);
        }
        while (m_block.step < target)
            runStep(m_block.step++);
        ++m_block.samplesSinceLast;

        // In split mode the samples are read from the output state saved at the start of the
        // block, while runStep() works on the one moved ahead by an interval. The swap is undone
        // after the read, so that the steps find theirs again.
        if (m_splitComputation)
            std::swap(m_stft.output(), m_stashedOutput);
        TimeStretchStft::OutputState& out = m_stft.output();
        const int r = out.readPosition;
        const float product = out.windowProducts[static_cast<size_t>(r)];
        for (int c = 0; c < m_channels; ++c) {
            float& sample = out.ring[static_cast<size_t>(c) * length + r];
            outputs[c][i] = sample / product;
            sample = 0.0f;
        }
        // The position is emptied for its next round through the ring. The tiny value instead of 0
        // makes a place without any block read 0 / 1e-30 = 0 rather than NaN.
        out.windowProducts[static_cast<size_t>(r)] = 1e-30f;
        out.readPosition = (r + 1) % length;
        if (m_splitComputation)
            std::swap(m_stft.output(), m_stashedOutput);
    }
    copyInput(inputs, inputSamples);
    // Makes the offset relative to the next call's input: 900 of 1000 samples becomes -100, and a
    // block at offset 50 then sees an advance of 150.
    m_prevInputOffset -= inputSamples;
}

// Maps the output index to the input in proportion: with 1000 samples in and 2000 out, output 500
// belongs to input 250. The step count built here must match the stages in runStep() and
// processSpectrum(). In stereo with a new spectrum and reanalysis it is 6 + 14 + 3 = 23.
void TimeStretchEngine::startBlock(
    const float* const* inputs, int inputSamples, int outputIndex, int outputSamples)
{
    const int interval = m_stft.defaultInterval();
    const int inputOffset = static_cast<int>(std::lround(static_cast<float>(inputSamples)
        * static_cast<float>(outputIndex) / static_cast<float>(outputSamples)));
    m_block.samplesSinceLast = 0;
    m_block.steps = 0;
    m_block.step = 0;
    const int inputInterval = inputOffset - m_prevInputOffset;
    m_prevInputOffset = inputOffset;
    copyInput(inputs, inputOffset);
    // Saved after the copy, so that it points at the end of this block's input while later input
    // goes on moving the live position.
    m_stashedInput = m_stft.input();
    if (m_splitComputation) {
        m_stashedOutput = m_stft.output();
        m_stft.moveOutput(interval);
    }
    const auto channelSteps = static_cast<uint64_t>(m_channels + 1);
    // When the input has not advanced, as can happen at strong stretching, the spectrum already in
    // the bands is used again.
    m_block.newSpectrum = inputInterval > 0;
    // If the input advanced by the output interval, give or take one sample, the last block's
    // input serves as the previous spectrum. Otherwise the spectrum one interval back has to be
    // analysed separately.
    m_block.reanalysePrev = m_block.newSpectrum && std::abs(inputInterval - interval) > 1;
    if (m_block.newSpectrum)
        m_block.steps += m_block.reanalysePrev ? 2 * channelSteps : channelSteps;
    // Output over input: an interval of 1024 for 512 input samples gives 2, half speed. The max()
    // covers an advance of zero or less.
    m_block.timeFactor = static_cast<float>(interval) / static_cast<float>(std::max(1, inputInterval));
    m_processSpectrumSteps = static_cast<uint64_t>(m_channels + 9) + (m_block.newSpectrum ? channelSteps : 0);
    m_block.steps += m_processSpectrumSteps + channelSteps;
}

void TimeStretchEngine::analyseStashed(int channel, int samplesInPast)
{
    // The later steps of a block may run after more input was copied; the saved position makes
    // them analyse the same stretch of input as the first.
    std::swap(m_stft.input(), m_stashedInput);
    m_stft.analyse(channel, samplesInPast);
    std::swap(m_stft.input(), m_stashedInput);
}

// Each stage that does not own the step subtracts its own number of steps and passes the rest on,
// so stages must stay in the order in which startBlock() counts them.
void TimeStretchEngine::runStep(uint64_t step)
{
    const auto channels = static_cast<uint64_t>(m_channels);
    if (m_block.newSpectrum && m_block.reanalysePrev) {
        if (step < channels) {
            analyseStashed(static_cast<int>(step), m_stft.defaultInterval());
            return;
        }
        if (step == channels) {
            // The previous spectra are saved into the bands before the next stage analyses the
            // current input into the same place.
            for (int c = 0; c < m_channels; ++c) {
                StftBand* bands = bandsOf(c);
                const std::complex<float>* spectrum = m_stft.spectrum(c);
                for (int b = 0; b < m_bands; ++b)
                    bands[b].prevInput = spectrum[b];
            }
            return;
        }
        step -= channels + 1;
    }
    if (m_block.newSpectrum) {
        if (step < channels) {
            analyseStashed(static_cast<int>(step), 0);
            return;
        }
        if (step == channels) {
            for (int c = 0; c < m_channels; ++c) {
                StftBand* bands = bandsOf(c);
                const std::complex<float>* spectrum = m_stft.spectrum(c);
                for (int b = 0; b < m_bands; ++b)
                    bands[b].input = spectrum[b];
            }
            return;
        }
        step -= channels + 1;
    }
    if (step < m_processSpectrumSteps) {
        processSpectrum(step);
        return;
    }
    step -= m_processSpectrumSteps;
    if (step == 0) {
        for (int c = 0; c < m_channels; ++c) {
            const StftBand* bands = bandsOf(c);
            std::complex<float>* spectrum = m_stft.spectrum(c);
            for (int b = 0; b < m_bands; ++b)
                spectrum[b] = bands[b].output;
        }
        return;
    }
    m_stft.synthesise(static_cast<int>(step - 1));
}

void TimeStretchEngine::processSpectrum(uint64_t step)
{
    const auto channels = static_cast<uint64_t>(m_channels);
    if (m_block.newSpectrum) {
        if (step < channels) {
            StftBand* bands = bandsOf(static_cast<int>(step));
            // Turns bin b by the phase its centre, b + 0.5, gains in one interval. With an
            // interval of a quarter of the FFT size the step is 90 degrees, so bin 0 turns by 45
            // and bin 1 by 135. Doubles keep the error small over the repeated multiplication.
            const double stepAngle = 2.0 * std::numbers::pi * m_stft.defaultInterval() / m_stft.fftSize();
            const std::complex<double> advance = std::polar(1.0, stepAngle);
            std::complex<double> phasor = std::polar(1.0, 0.5 * stepAngle);
            for (int b = 0; b < m_bands; ++b) {
                const std::complex<float> p(
                    static_cast<float>(phasor.real()), static_cast<float>(phasor.imag()));
                bands[b].output *= p;
                bands[b].prevInput *= p;
                phasor *= advance;
            }
            return;
        }
        step -= channels;
    }
    if (step == 0) {
        for (StftBand& band : m_channelBands)
            band.inputEnergy = std::norm(band.input);
        return;
    }
    step -= 1;
    if (step < channels) {
        StftBand* bands = bandsOf(static_cast<int>(step));
        BandPrediction* predictions = predictionsOf(static_cast<int>(step));
        for (int b = 0; b < m_bands; ++b) {
            // The energy of the last block, read before it is overwritten. Dividing by the larger
            // of the two makes a prediction from the past weak at an onset: from energy 0.01 to 1
            // its magnitude is 0.1 * 0.1 / 1 = 0.01, against 1 for a steady energy of 1.
            const float prevEnergy = predictions[b].energy;
            predictions[b].energy = bands[b].inputEnergy;
            predictions[b].input = bands[b].input;
            const std::complex<float> twist = bands[b].input * std::conj(bands[b].prevInput);
            bands[b].output
                = bands[b].output * twist / (std::max(prevEnergy, bands[b].inputEnergy) + noiseFloor);
        }
        return;
    }
    step -= channels;
    if (step < 8) {
        predictBands(static_cast<int>(step));
        return;
    }
    if (m_block.newSpectrum) {
        // Kept for the next block, which relies on it when it does not reanalyse the previous
        // input.
        for (StftBand& band : m_channelBands)
            band.prevInput = band.input;
    }
}

// Sets the final phase of an eighth of the bands from their neighbours. Going upwards, the bins
// below already hold final output and those above still the prediction from the past, so the eight
// parts must run in ascending order.
void TimeStretchEngine::predictBands(int part)
{
    const float tf = std::max(m_block.timeFactor, 0.5f);
    const bool randomTimeFactor = tf > 2.0f;
    // Above 2 the factor is drawn at random between 4 - tf and tf, which keeps its mean at 2: for
    // 3 it lies between 1 and 3.
    const float lower = 4.0f - tf;
    auto drawFactor = [&] { return randomTimeFactor ? lower + (tf - lower) * random() : tf; };
    // Multiplying before dividing leaves no gap: 1025 bands give 0 to 127, 128 to 255 and so on up
    // to 1024.
    const int from = part * m_bands / 8;
    const int to = (part + 1) * m_bands / 8;
    for (int b = from; b < to; ++b) {
        // The loudest channel leads in this band; on a tie the lower index does.
        int lead = 0;
        for (int c = 1; c < m_channels; ++c) {
            if (predictionsOf(c)[b].energy > predictionsOf(lead)[b].energy)
                lead = c;
        }
        const BandPrediction* leadPredictions = predictionsOf(lead);
        const BandPrediction& pred = leadPredictions[b];
        StftBand* bins = bandsOf(lead);
        // Reads the input between two bins by linear interpolation, with zero beyond either end:
        // at 7.25 it is three quarters of bin 7 and one quarter of bin 8.
        auto inputAt = [&](float x) {
            const auto j = static_cast<int>(std::floor(x));
            const float f = x - static_cast<float>(j);
            const std::complex<float> a = j >= 0 && j < m_bands ? bins[j].input : std::complex<float>();
            const std::complex<float> a1
                = j + 1 >= 0 && j + 1 < m_bands ? bins[j + 1].input : std::complex<float>();
            return a + f * (a1 - a);
        };
        std::complex<float> phase;
        const auto fb = static_cast<float>(b);
        const auto longStep = static_cast<float>(m_longStep);
        // The input's phase change over t bins becomes the output's change over one: at factor 2,
        // the change from bin b - 2 to b is added to the output of b - 1. The far neighbour does
        // the same over longStep bins.
        if (b > 0) {
            const float t = drawFactor();
            phase += bins[b - 1].output * (pred.input * std::conj(inputAt(fb - t)));
            if (b >= m_longStep)
                phase += bins[b - m_longStep].output * (pred.input * std::conj(inputAt(fb - longStep * t)));
        }
        if (b < m_bands - 1) {
            const float t = drawFactor();
            const BandPrediction& up = leadPredictions[b + 1];
            // Seen from above, the change leads from b to b + 1, so the conjugate takes it away
            // instead of adding it.
            phase += bins[b + 1].output * std::conj(up.input * std::conj(inputAt(fb + 1.0f - t)));
            if (b < m_bands - m_longStep) {
                const BandPrediction& far = leadPredictions[b + m_longStep];
                phase += bins[b + m_longStep].output
                    * std::conj(far.input * std::conj(inputAt(fb + longStep - longStep * t)));
            }
        }
        // The sum supplies only the phase; neighbours with a strong output weigh more in it. The
        // magnitude comes from the input's energy.
        bins[b].output = withMagnitude(phase, pred);
        for (int c = 0; c < m_channels; ++c) {
            if (c == lead)
                continue;
            const BandPrediction& own = predictionsOf(c)[b];
            // Keeps the phase difference between the channels: if this one is 20 degrees ahead of
            // the leader in the input, it is 20 degrees ahead in the output too.
            const std::complex<float> p = bins[b].output * (own.input * std::conj(pred.input));
            bandsOf(c)[b].output = withMagnitude(p, own);
        }
    }
}
