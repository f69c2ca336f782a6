// The wave summary of a long file read through the audio store, and reading its peak cache file
// back. TSV_BENCH_WAVE names the file (sox-compare.sh makes a 2 h 48 kHz stereo one); without it
// a 10-minute file is written to the temp folder.
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/DeviceFormatSource.h"
#include "AudioFiles/Store/FileManager.h"
#include "Engine/States/StorePlaybackSource.h"
#include "Views/Time/WaveSummary/WaveViewData.h"

#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Times building a wave summary from an audio file and reading a summary back from its cache file.
// Both benchmarks share one store, opened on first use and kept until the process ends, and skip
// with an error if the file did not open. The summaries read the audio through a playback source
// bound to that store. The device class gives the store a fixed 48 kHz, 16-bit stereo format.
class StereoDevice : public DeviceFormatSource {
public:
    uint32_t sampleRate() const override { return 48000; }
    uint32_t bitDepth() const override { return Bits16; }
    int32_t channelFormat() const override { return Stereo; }
    bool isSoundGeneratorInput() const override { return false; }
};

// Returns an existing file as it is, so only the first run pays for writing 28,800,000 frames.
// After a change to the signal, the old file has to be deleted before the new one is written.
std::string writeDefaultFile()
{
    const std::string path = (std::filesystem::temp_directory_path() / "tsv-wavesum-bench.wav").string();
    if (std::filesystem::exists(path))
        return path;
    SF_INFO info {};
    info.samplerate = 48000;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // Holds one second of interleaved stereo, 96,000 floats, with frame i at 2i and 2i + 1.
    std::vector<float> block(2 * 48000);
    for (int second = 0; second < 600; ++second) {
        for (int i = 0; i < 48000; ++i) {
            // Time runs on across blocks (second 1 starts at t = 1.0), so the sines have no jump
            // at block borders.
            const double t = second + i / 48000.0;
            block[std::size_t(2 * i)] = float(0.5 * std::sin(2 * M_PI * 220 * t));
            block[std::size_t(2 * i + 1)] = float(0.3 * std::sin(2 * M_PI * 330 * t));
        }
        // The count is in frames, not floats.
        sf_writef_float(file, block.data(), 48000);
    }
    sf_close(file);
    return path;
}

struct OpenStore {
    OpenStore()
    {
        const char* named = std::getenv("TSV_BENCH_WAVE");
        path = named ? named : writeDefaultFile();
        ok = store.openFile(path, true);
        store.updatePlaybackPolicy();
        store.syncFiles(true, false);
        source.setStore(&store);
    }
    std::string path;
    // Comes before the store, which takes its address, and so also outlives it.
    StereoDevice device;
    FileManager store { &device, nullptr };
    StorePlaybackSource source;
    bool ok = false;
};

// Opening the file, and writing it if needed, happens once and outside the timed loops.
OpenStore& openStore()
{
    static OpenStore opened;
    return opened;
}

void summarise(benchmark::State& state)
{
    OpenStore& opened = openStore();
    if (!opened.ok) {
        state.SkipWithError("cannot open the audio file");
        return;
    }
    WaveViewData data(&opened.source);
    data.setChannelCount(int(state.range(0)));
    data.setBuildThreads(int(state.range(1)));
    // Registered with one iteration, so each measurement is the first build of a new object.
    for (auto _ : state)
        benchmark::DoNotOptimize(data.initialize(nullptr));
    state.counters["frames"] = data.frameCount();
    state.counters["seconds_of_audio"] = data.frameCount() / 48000.0;
}

void readPeakCacheFile(benchmark::State& state)
{
    OpenStore& opened = openStore();
    if (!opened.ok) {
        state.SkipWithError("cannot open the audio file");
        return;
    }
    const std::string cache = (std::filesystem::temp_directory_path() / "tsv-wavesum-bench.pf.bin").string();
    WaveViewData built(&opened.source);
    built.setChannelCount(int(state.range(0)));
    built.initialize(nullptr);
    built.writeCacheFile(cache.c_str());
    WaveViewData read(&opened.source);
    read.setChannelCount(int(state.range(0)));
    // Stays false after one failed read. The read stands first in the && below, so it still runs
    // in later iterations.
    bool good = true;
    for (auto _ : state)
        good = read.readCacheFile(cache.c_str()) && good;
    if (!good)
        state.SkipWithError("the cache file did not read back");
    // The size has to be taken before the file is removed.
    state.counters["file_bytes"] = double(std::filesystem::file_size(cache));
    std::filesystem::remove(cache);
}

} // namespace

// Arguments: the summarised channels and the build threads.
BENCHMARK(summarise)
    ->ArgsProduct({ { 1, 2 }, { 1, 2, 4, 8 } })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(readPeakCacheFile)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
