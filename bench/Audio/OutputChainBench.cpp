// The output chain as a player's callback pulls it: data source, fade controller, one 256-frame
// buffer per call, with a seek every 100 buffers so that fades are part of the figure. The
// buffer period at 48 kHz is 5.33 ms; the time per buffer must stay far below it.
#include "Audio/Fades/FadeController.h"
#include "Audio/Playback/PlaybackControllerListener.h"
#include "Audio/Playback/PlaybackDataSource.h"
#include "AudioFiles/Formats/StreamFormat.h"

#include <benchmark/benchmark.h>

#include <QBasicMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Shared by the tone, the stream format and the seek targets, so the source and the controller
// agree on the rate.
constexpr int rate = 48000;
constexpr int frames = 256;

// Twenty seconds of a sine computed up front, so that reading costs only a copy and the figure is
// about the chain.
class ToneSource : public PlaybackDataSource {
public:
    explicit ToneSource(int channels)
        : m_channels(channels)
        , m_samples(static_cast<size_t>(rate) * 20 * channels)
    {
        // The samples are interleaved: i / m_channels is the frame index, so in stereo floats 6
        // and 7 both belong to frame 3 and get the same value.
        for (size_t i = 0; i < m_samples.size(); ++i)
            m_samples[i] = 0.5f * static_cast<float>(std::sin(0.05 * static_cast<double>(i / m_channels)));
    }
    // Length in frames, not floats: stereo holds 1,920,000 floats, which gives 960,000 frames.
    int32_t getLength() const override { return static_cast<int32_t>(m_samples.size()) / m_channels; }
    int getNumChannels() const override { return m_channels; }
    int getSampleRate() const override { return rate; }
    bool readNext(float* destination, int floatCount, int32_t& position) override
    {
        // Whole frames left, capped by the request. In stereo at position 959,900 a request for
        // 512 floats finds 100 frames: 200 floats are copied, 312 are zeroed and the position
        // becomes 960,000. The next call then returns false and leaves the buffer alone.
        const int32_t available = std::min(getLength() - position, floatCount / m_channels);
        if (available < 1)
            return false;
        std::copy_n(m_samples.begin() + static_cast<std::ptrdiff_t>(position) * m_channels,
            available * m_channels, destination);
        std::fill(destination + available * m_channels, destination + floatCount, 0.0f);
        position += available;
        return true;
    }

private:
    int m_channels;
    std::vector<float> m_samples;
};

class Listener : public PlaybackControllerListener {
public:
    void stopPlayback() override { }
    void onFadedOut() override { }
    void onPlaybackWrapped() override { }
    void onPlaybackEnded(int) override { }
    bool onSourceSwitch(const StreamFormat&) override { return false; }
};

void outputChain(benchmark::State& state)
{
    const int channels = static_cast<int>(state.range(0));
    ToneSource source(channels);
    Listener listener;
    // Declared after the source and the listener, so it is destroyed before the objects whose
    // addresses it is given.
    FadeController controller(&listener);
    controller.setSource(&source);
    StreamFormat format;
    format.set(channels, rate, 32);
    controller.setFormat(format, 50, frames);
    controller.setFadeLength(480);
    controller.setStreamLength(source.getLength());
    controller.setLoop(true);
    controller.setPlayRange(FrameRange(0, source.getLength()));
    controller.restart(true);
    QBasicMutex playerMutex;
    std::vector<float> buffer(static_cast<size_t>(frames * channels));
    int64_t count = 0;
    for (auto _ : state) {
        // The first seek goes to 791,900 % 480,000 = 311,900. Targets stay below 480,000, the
        // first half of the tone, and the 64-bit count keeps the product from overflowing.
        if (++count % 100 == 0)
            controller.seek(static_cast<int>((count * 7919) % (rate * 10)), -1, 0);
        // Taken anew for each buffer and with no contention, so the figure includes the cost of an
        // uncontended lock.
        QMutexLocker locker(&playerMutex);
        benchmark::DoNotOptimize(controller.render(buffer.data(), frames * channels, frames));
        benchmark::ClobberMemory();
    }
    state.counters["bufferPeriodUs"] = 1e6 * frames / rate;
}

} // namespace

BENCHMARK(outputChain)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
