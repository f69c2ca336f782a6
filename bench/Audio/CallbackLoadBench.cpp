// The file-playback output chain (fade controller over a document's audio store) as the output
// callback pulls it, while a main thread records into a store, edits and saves, and an analysis
// thread reads. CallbackUnderLoad paces 256-frame buffers at 48 kHz (a 5.33 ms period) on the
// benchmark thread and reports the callback time's p50, p99 and maximum against that period.
// PlayAndRecordSoak (registered only when TSV_AUDIO_SOAK_SECONDS is set; bench/Audio/soak.sh
// runs it for ten minutes on a private PulseAudio daemon) plays through a real PortAudio player
// and records from a real input stream, and counts the output underruns PortAudio reports.
#include "Audio/Devices/DeviceInfoPortAudio.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "Audio/Fades/FadeController.h"
#include "Audio/Playback/PlaybackControllerListener.h"
#include "Audio/Playback/PlaybackDataSource.h"
#include "Audio/Playback/PortAudioPlayer.h"
#include "Audio/Playback/SpscRing.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/DeviceFormatSource.h"
#include "AudioFiles/Store/FileManager.h"

#include <benchmark/benchmark.h>
#include <portaudio.h>

#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Measures how long a playback buffer takes to render while other threads use the same store.
// Document makes a store with recorded audio, Chain loops a fade controller over it, and Load runs
// a main and an analysis thread beside them for as long as it lives. Seeks and the paced renders
// take turns through the chain's playerMutex, and input reaches the main thread through a ring.
// Document, Chain and Load must be built in this order: Load refers to the other two and joins its
// threads before they go away.
constexpr int rate = 48000;
constexpr int frames = 256;
// Starting from the double 1e6 keeps the division out of integers, where 256 / 48000 would be 0.
constexpr double periodUs = 1e6 * frames / rate;

// The sample buffers below rely on this format: two interleaved floats per frame at 48 kHz.
class BenchDeviceFormat : public DeviceFormatSource {
public:
    uint32_t sampleRate() const override { return rate; }
    uint32_t bitDepth() const override { return Float32; }
    int32_t channelFormat() const override { return Stereo; }
    bool isSoundGeneratorInput() const override { return false; }
};

// A store as the fade controller reads it, as the engine's playback source does.
class StoreSource : public PlaybackDataSource {
public:
    explicit StoreSource(FileManager& store)
        : m_store(store)
    {
    }
    int32_t getLength() const override { return m_store.getEndFrame(); }
    int getNumChannels() const override { return m_store.getStreamFormat().channels; }
    int getSampleRate() const override { return static_cast<int>(m_store.getSampleRate()); }
    bool readNext(float* destination, int floatCount, int32_t& position) override
    {
        return m_store.readPlaybackBlock(destination, floatCount, position);
    }

private:
    FileManager& m_store;
};

// Takes the controller's events without acting on them, as the benchmarks start and stop the chain
// themselves.
class QuietListener : public PlaybackControllerListener {
public:
    void stopPlayback() override { }
    void onFadedOut() override { }
    void onPlaybackWrapped() override { }
    void onPlaybackEnded(int) override { }
    bool onSourceSwitch(const StreamFormat&) override { return false; }
};

// A stereo float store with seconds of recorded audio, readable for playback.
struct Document {
    explicit Document(int seconds)
        : store(&device, nullptr)
    {
        store.setTempFolder(dir.path().toStdString());
        store.createRecordingFile();
        std::vector<float> second(2 * rate);
        // i / 2 is the frame number, so both channels of a frame get the same value.
        for (size_t i = 0; i < second.size(); ++i)
            second[i] = 0.25f * static_cast<float>(std::sin(0.03 * static_cast<double>(i / 2)));
        // Each pass appends the same second, 96000 floats or 48000 frames, so 20 seconds come to
        // 960000 frames.
        for (int s = 0; s < seconds; ++s)
            store.appendInput(
                second.data(), static_cast<uint32_t>(second.size() * sizeof(float)), nullptr, false);
        store.syncFiles(true, false);
        store.updatePlaybackPolicy();
    }
    // The folder and the device stand before the store because members are destroyed in reverse
    // order: the store uses both and has to go first.
    QTemporaryDir dir;
    BenchDeviceFormat device;
    FileManager store;
};

// The chain of the file-playback state over a document, looping over its whole length.
struct Chain {
    explicit Chain(Document& document)
        : source(document.store)
    {
        controller.setSource(&source);
        controller.setFormat(document.store.getStreamFormat(), 50, frames);
        controller.setFadeLength(480);
        controller.setStreamLength(source.getLength());
        controller.setLoop(true);
        controller.setPlayRange(FrameRange(0, source.getLength()));
        controller.restart(true);
    }
    // The source and the listener stand before the controller, which holds pointers to them, so
    // they outlive it.
    StoreSource source;
    QuietListener listener;
    FadeController controller { &listener };
    // Guards the controller, which one thread seeks while another renders.
    QMutex playerMutex;
};

// What the main thread and the analysis do meanwhile: records into its own store (syncing to
// disk now and then), jumps the playback, saves (syncs and reopens) and edits (copies frames into
// a new file) the played document, and reads both documents for analysis.
class Load {
public:
    // syncUnderLock holds the played store's mutex across its disk syncs, as the store did before
    // it moved them out of its mutex: the figure to compare with.
    Load(Document& played, Chain& chain, double syncSeconds, bool syncUnderLock = false)
        : m_played(played)
        , m_chain(chain)
        , m_syncSeconds(syncSeconds)
        , m_syncUnderLock(syncUnderLock)
    {
        // Comes before the threads start, since the main thread appends to this store and the
        // analysis thread reads it.
        m_recorded.store.createRecordingFile();
        m_main = std::thread([this] { mainThread(); });
        m_analysis = std::thread([this] { analysisThread(); });
    }
    ~Load()
    {
        // Both threads test the flag once per pass, so a join waits for the current pass, with its
        // sleep, to finish.
        m_stop = true;
        m_main.join();
        m_analysis.join();
    }

    // Input buffers, as a recorder's callback would hand them over.
    struct InputBlock {
        // Room for 1024 stereo frames. A shorter buffer fills the front part and says so in
        // frames.
        std::array<float, 2 * 1024> samples {};
        int frames = 0;
    };
    // Filled by one thread, either the benchmark loop or the PortAudio input callback, and emptied
    // by mainThread. A failed push is not tried again: the block is lost and counted in
    // inputDropped.
    SpscRing<InputBlock, 256> input;
    std::atomic<uint64_t> inputDropped { 0 };

private:
    void mainThread()
    {
        const auto start = Clock::now();
        auto lastSync = start;
        auto lastSave = start;
        auto lastEdit = start;
        auto lastJump = start;
        std::vector<float> generated(2 * 768, 0.1f);
        int jump = 0;
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            const auto now = Clock::now();
            const bool sync = now - lastSync > std::chrono::duration<double>(m_syncSeconds);
            if (sync)
                lastSync = now;
            bool appended = false;
            // Empties the ring on each pass. The sync flag goes with the first block alone, so a
            // pass with many blocks asks for one sync at most.
            while (auto block = input.pop()) {
                m_recorded.store.appendInput(block->samples.data(),
                    static_cast<uint32_t>(block->frames * 2 * sizeof(float)), nullptr, sync && !appended);
                appended = true;
            }
            // With nothing queued, 768 generated frames go in instead. That is 16 ms at 48 kHz,
            // the length of the sleep, so the store keeps growing without a recorder.
            if (!appended)
                m_recorded.store.appendInput(
                    generated.data(), static_cast<uint32_t>(generated.size() * sizeof(float)), nullptr, sync);
            if (now - lastJump > std::chrono::milliseconds(700)) {
                lastJump = now;
                QMutexLocker locker(&m_chain.playerMutex);
                // Each jump adds 7919 * 13 = 102947 frames, wrapped to stay at least a second
                // before the end. With 960000 frames the divisor is 912000, so the ninth jump
                // lands on 926523 - 912000 = 14523. The played document must be longer than one
                // second, or the divisor is not positive.
                m_chain.controller.seek((++jump * 7919 * 13) % (m_chain.source.getLength() - rate), -1, 0);
            }
            if (now - lastSave > std::chrono::seconds(3)) {
                lastSave = now;
                if (m_syncUnderLock) {
                    QMutexLocker locker(&m_played.store.mutex());
                    m_played.store.syncFiles(true, false);
                    for (int32_t file = 0; file < 64; ++file) {
                        // sf_write_sync makes the system write the file's cached data to disk,
                        // which can take long, and here playback reads that need the mutex have to
                        // wait for it. Entries without an open handle are skipped.
                        if (SNDFILE* handle = m_played.store.findEntry(file).main.handle())
                            sf_write_sync(handle);
                    }
                } else {
                    m_played.store.syncFiles(true, false);
                }
                m_recorded.store.syncFiles(true, false);
            }
            if (now - lastEdit > std::chrono::seconds(2)) {
                lastEdit = now;
                // The edit copies the first second of the recording into a new file. It is left
                // out unless the new file's number is above 0.
                const int32_t file = m_played.store.createTempFile();
                if (file > 0)
                    m_played.store.copyFrames(
                        m_played.store.getRecordingFileNumber(), 0, file, 0, rate, nullptr);
            }
        }
    }
    void analysisThread()
    {
        std::vector<float> block(8192);
        double sum = 0.0;
        int32_t at = 0;
        while (!m_stop) {
            m_played.store.readFrames(block.data(), at, 8192, true, false);
            // Reads the newest 8192 frames of the growing take, or from frame 0 while there are
            // fewer.
            m_recorded.store.readFrames(
                block.data(), std::max(m_recorded.store.getEndFrame() - 8192, 0), 8192, true, false);
            for (float x : block)
                sum += x * x;
            // Moves on by 4800 frames, 100 ms of audio, for each 10 ms sleep, so the analysis runs
            // through the document at up to ten times real time. The lower bound of 1 keeps the
            // divisor valid for a document of 8192 frames or fewer.
            at = (at + 4800) % std::max(m_played.store.getEndFrame() - 8192, 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Using the sum keeps the compiler from dropping the loop that reads the samples.
        benchmark::DoNotOptimize(sum);
    }

    Document& m_played;
    Chain& m_chain;
    double m_syncSeconds;
    bool m_syncUnderLock;
    Document m_recorded { 1 };
    std::atomic<bool> m_stop { false };
    std::thread m_main;
    std::thread m_analysis;
};

// Sorts the times in place, so the caller loses their order. With no times it sets no counters.
void reportTimes(benchmark::State& state, std::vector<double>& us)
{
    if (us.empty())
        return;
    std::sort(us.begin(), us.end());
    // Takes the element at q times the count, held to the last one: of 2000 sorted times, p50 is
    // index 1000 and p99 index 1980.
    const auto at = [&](double q) { return us[std::min(us.size() - 1, static_cast<size_t>(q * us.size()))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = us.back();
    state.counters["period_us"] = periodUs;
    state.counters["over_period"]
        = static_cast<double>(std::count_if(us.begin(), us.end(), [](double t) { return t > periodUs; }));
    state.counters["callbacks"] = static_cast<double>(us.size());
}

// Plays the part of the device: each pass sleeps until its due time and then renders one buffer.
// Manual timing leaves the sleep out of the reported time.
void CallbackUnderLoad(benchmark::State& state)
{
    Document played(20);
    Chain chain(played);
    // Disk syncs every second: far more often than the recording state's 15 s.
    Load load(played, chain, 1.0, state.range(0) != 0);
    std::vector<float> buffer(2 * frames);
    std::vector<double> times;
    // Reserved up front, so that storing a time does not allocate in the middle of the run.
    times.reserve(static_cast<size_t>(state.max_iterations));
    auto next = Clock::now();
    for (auto _ : state) {
        // Counts from the last due time and not from now, so one late pass does not shift the
        // later ones. The cast drops the fraction, which makes the step 5333 microseconds.
        next += std::chrono::microseconds(static_cast<int64_t>(periodUs));
        std::this_thread::sleep_until(next);
        // The clock starts before the lock is taken, because waiting for a seek delays a callback
        // as much as slow rendering does.
        const auto begin = Clock::now();
        {
            QMutexLocker locker(&chain.playerMutex);
            benchmark::DoNotOptimize(chain.controller.render(buffer.data(), 2 * frames, frames));
        }
        const double us = std::chrono::duration<double, std::micro>(Clock::now() - begin).count();
        state.SetIterationTime(us * 1e-6);
        times.push_back(us);
        // A recorder's input, as its callback would queue it.
        if (times.size() % 4 == 0) {
            Load::InputBlock block;
            // Four callbacks of 256 frames make 1024, one full block of silence.
            block.frames = 1024;
            if (!load.input.push(std::move(block)))
                ++load.inputDropped;
        }
    }
    reportTimes(state, times);
}

// Times every render of the real player's callback.
class TimedSource : public PlayerSource {
public:
    // The capacity is fixed here so that render does not allocate on the player's thread. Renders
    // beyond it are still counted, but their times are dropped.
    TimedSource(FadeController& inner, size_t capacity)
        : m_inner(inner)
        , m_times(capacity)
    {
    }
    bool render(float* buffer, int floatCount, int frameCount) override
    {
        const auto begin = Clock::now();
        const bool more = m_inner.render(buffer, floatCount, frameCount);
        const size_t at = m_count.fetch_add(1, std::memory_order_relaxed);
        if (at < m_times.size())
            m_times[at] = std::chrono::duration<double, std::micro>(Clock::now() - begin).count();
        return more;
    }
    const StreamFormat* getFormat() const override { return m_inner.getFormat(); }
    int getLatencyMs() const override { return m_inner.getLatencyMs(); }
    int getFramesPerBuffer() const override { return m_inner.getFramesPerBuffer(); }
    // Copies the filled part. Call it after the player has stopped, as render writes the plain
    // doubles without a lock.
    std::vector<double> times() const
    {
        return { m_times.begin(),
            m_times.begin() + static_cast<std::ptrdiff_t>(std::min(m_count.load(), m_times.size())) };
    }

private:
    FadeController& m_inner;
    std::vector<double> m_times;
    std::atomic<size_t> m_count { 0 };
};

int inputCallback(const void* input, void*, unsigned long frameCount, const PaStreamCallbackTimeInfo*,
    PaStreamCallbackFlags, void* userData)
{
    auto* load = static_cast<Load*>(userData);
    const auto* samples = static_cast<const float*>(input);
    // Splits a buffer that is larger than one block: 2500 frames become 1024, 1024 and 452.
    // Without input samples the block stays silent.
    for (unsigned long done = 0; done < frameCount;) {
        Load::InputBlock block;
        block.frames = static_cast<int>(std::min<unsigned long>(frameCount - done, 1024));
        if (samples)
            std::copy_n(samples + 2 * done, 2 * block.frames, block.samples.begin());
        if (!load->input.push(std::move(block)))
            load->inputDropped.fetch_add(1, std::memory_order_relaxed);
        done += static_cast<unsigned long>(block.frames);
    }
    return paContinue;
}

void PlayAndRecordSoak(benchmark::State& state)
{
    // The variable must be set, as atof does not accept null. The registration below makes sure of
    // it.
    const double seconds = std::atof(std::getenv("TSV_AUDIO_SOAK_SECONDS"));
    if (Pa_Initialize() != paNoError) {
        state.SkipWithError("PortAudio did not initialise");
        return;
    }
    DeviceOptionsManager options;
    PaDeviceIndex pulse = paNoDevice;
    for (PaDeviceIndex i = 0; i < Pa_GetDeviceCount(); ++i) {
        const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
        if (QString::fromUtf8(info->name) != QStringLiteral("pulse"))
            continue;
        pulse = i;
        DeviceOptionsManager::DeviceList outputs;
        outputs.push_back(std::make_unique<DeviceInfoPortAudio>(
            QStringLiteral("pulse"), Pa_GetHostApiInfo(info->hostApi)->type, rate, i));
        options.setOutputDevices(std::move(outputs));
    }
    if (pulse == paNoDevice) {
        state.SkipWithError("no PulseAudio device");
        Pa_Terminate();
        return;
    }
    for (auto _ : state) {
        Document played(60);
        Chain chain(played);
        // Leaves room for four times the expected renders, in case the device asks for smaller
        // buffers. Ten minutes give 600 * 48000 / 256 = 112500 renders, so 451000 slots.
        TimedSource timed(chain.controller, static_cast<size_t>(seconds * rate / frames * 4 + 1000));
        auto player = createDevicePlayer(&options, &chain.playerMutex, 0, 0);
        auto* device = dynamic_cast<PortAudioPlayer*>(player.get());
        player->setSource(&timed);
        {
            // The recording state's disk-sync interval.
            Load load(played, chain, 15.0);
            PaStreamParameters in {};
            in.device = pulse;
            in.channelCount = 2;
            in.sampleFormat = paFloat32;
            in.suggestedLatency = 0.05;
            PaStream* recorder = nullptr;
            const bool recording
                = Pa_OpenStream(&recorder, &in, nullptr, rate, frames, paClipOff, inputCallback, &load)
                    == paNoError
                && Pa_StartStream(recorder) == paNoError;
            player->start(true);
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            player->stop(true);
            // Rendering has to be over before the times are read and the objects behind the player
            // go away.
            player->waitUntilStopped();
            // The stream is closed inside this block because its callback pushes into load. The
            // test is on the pointer and not on recording, so a stream that opened but did not
            // start is closed too.
            if (recorder) {
                Pa_StopStream(recorder);
                Pa_CloseStream(recorder);
            }
            state.counters["recording"] = recording ? 1 : 0;
            state.counters["input_dropped"] = static_cast<double>(load.inputDropped.load());
        }
        // -1 marks a player that is not a PortAudio one, which sets it apart from a run with 0
        // underruns.
        state.counters["underruns"] = device ? static_cast<double>(device->underruns()) : -1;
        std::vector<double> times = timed.times();
        reportTimes(state, times);
        state.SetIterationTime(seconds);
    }
    Pa_Terminate();
}

// The initialiser runs before main, so the benchmark is registered by the time the library looks
// for it. The value itself carries nothing.
const bool soakRegistered = [] {
    if (std::getenv("TSV_AUDIO_SOAK_SECONDS"))
        benchmark::RegisterBenchmark("PlayAndRecordSoak", PlayAndRecordSoak)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kSecond);
    return true;
}();

} // namespace

// Argument 1: the played store's disk syncs held under its mutex, for comparison.
BENCHMARK(CallbackUnderLoad)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
