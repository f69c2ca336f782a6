#include "Audio/Render/SpeedAudioRenderer.h"

#include "Audio/Stretch/TimeStretchEngine.h"
#include "Core/Log/Logger.h"

#include <samplerate.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace {

int refuse(const char* reason, std::vector<float>& output)
{
    logErrorQString(QStringLiteral("SpeedAudioRenderer: ") + QString::fromUtf8(reason));
    output.clear();
    return -1;
}

} // namespace

int SpeedAudioRenderer::render(const std::vector<float>& input, int frames, int channels, int sampleRate,
    bool timeStretch, std::vector<float>& output, double speed)
{
    if (frames < 1 || channels < 1) {
        output.clear();
        return 0;
    }
    if (!(speed > 0.0) || !std::isfinite(speed))
        return refuse("speed must be a positive number", output);
    const size_t samples = static_cast<size_t>(frames) * static_cast<size_t>(channels);
    if (input.size() < samples)
        return refuse("input holds fewer samples than frames x channels", output);
    if (std::abs(speed - 1.0) < 1e-6) {
        if (&input != &output)
            output.assign(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(samples));
        else
            output.resize(samples);
        return frames;
    }
    return timeStretch ? stretch(input, frames, channels, sampleRate, output, speed)
                       : resample(input, frames, channels, output, speed);
}

int SpeedAudioRenderer::resample(
    const std::vector<float>& input, int frames, int channels, std::vector<float>& output, double speed)
{
    const double ratio = 1.0 / speed;
    // Checked before sizing the output: a ratio libsamplerate refuses may ask for any amount.
    if (!src_is_valid_ratio(ratio))
        return refuse("resample failed: the speed is outside the converter's range of 1/256 to 256", output);
    const auto capacity = static_cast<long>(std::ceil(ratio * frames)) + 16;
    // Input and output may be one vector: render into a buffer of its own.
    std::vector<float> rendered(static_cast<size_t>(capacity) * static_cast<size_t>(channels), 0.0f);
    SRC_DATA data {};
    data.data_in = input.data();
    data.input_frames = frames;
    data.data_out = rendered.data();
    data.output_frames = capacity;
    data.src_ratio = ratio;
    const int error = src_simple(&data, SRC_SINC_BEST_QUALITY, channels);
    if (error != 0) {
        // The caller must not take the unchanged input for audio at the new speed.
        logErrorQString(
            QStringLiteral("SpeedAudioRenderer: resample failed: ") + QString::fromUtf8(src_strerror(error)));
        output.clear();
        return -1;
    }
    const auto generated = static_cast<int>(data.output_frames_gen);
    rendered.resize(static_cast<size_t>(generated) * static_cast<size_t>(channels));
    output.swap(rendered);
    return generated;
}

int SpeedAudioRenderer::stretch(const std::vector<float>& input, int frames, int channels, int sampleRate,
    std::vector<float>& output, double speed)
{
    const double rate = static_cast<float>(sampleRate);
    const auto blockSamples = static_cast<int>(rate * 0.12);
    const auto intervalSamples = static_cast<int>(rate * 0.03);
    if (intervalSamples < 1)
        return refuse("sample rate too low to time-stretch", output);
    TimeStretchEngine engine;
    engine.configure(channels, blockSamples, intervalSamples, false);
    engine.reset();

    // The engine analyses the newest input at each block, inputLatency samples behind what it was
    // given, and its synthesis lands outputLatency samples after the block's output position. The
    // first `skip` output samples are dropped and the input is padded at its end, so that output
    // frame k carries input frame k x speed and the tail of the piece is rendered too.
    const int outputLatency = std::max(0, engine.outputLatency());
    const int inputLatency = std::max(0, engine.inputLatency());
    const auto outFrames = std::max<long long>(1, std::llround(frames / speed));
    const auto skip = std::llround(outputLatency + inputLatency / speed);
    const long long totalOut = skip + outFrames;
    const long long totalIn
        = std::max<long long>(frames, std::llround(speed * static_cast<double>(totalOut)));
    if (totalOut > std::numeric_limits<int>::max() || totalIn > std::numeric_limits<int>::max())
        return refuse("piece too long to time-stretch at this speed", output);

    std::vector<std::vector<float>> channelIn(static_cast<size_t>(channels));
    std::vector<std::vector<float>> channelOut(static_cast<size_t>(channels));
    std::vector<const float*> inPointers(static_cast<size_t>(channels));
    std::vector<float*> outPointers(static_cast<size_t>(channels));
    for (int c = 0; c < channels; ++c) {
        std::vector<float>& in = channelIn[static_cast<size_t>(c)];
        in.assign(static_cast<size_t>(totalIn), 0.0f);
        for (int f = 0; f < frames; ++f)
            in[static_cast<size_t>(f)] = input[static_cast<size_t>(f) * channels + c];
        channelOut[static_cast<size_t>(c)].assign(static_cast<size_t>(totalOut), 0.0f);
        inPointers[static_cast<size_t>(c)] = in.data();
        outPointers[static_cast<size_t>(c)] = channelOut[static_cast<size_t>(c)].data();
    }
    engine.process(
        inPointers.data(), static_cast<int>(totalIn), outPointers.data(), static_cast<int>(totalOut));

    output.assign(static_cast<size_t>(outFrames) * static_cast<size_t>(channels), 0.0f);
    for (int c = 0; c < channels; ++c) {
        const float* out = channelOut[static_cast<size_t>(c)].data() + skip;
        for (long long f = 0; f < outFrames; ++f)
            output[static_cast<size_t>(f) * channels + c] = out[f];
    }
    return static_cast<int>(outFrames);
}
