// Playback reads through long edit lists, recording appends over time, and an edit with undo on
// a long document.
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/DeviceFormatSource.h"
#include "AudioFiles/Store/FileManager.h"
#include "Engine/Commands/CommandProcessor.h"
#include "Engine/Commands/DataDeleteCommand.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <vector>

namespace {

class BenchDeviceFormat : public DeviceFormatSource {
public:
    BenchDeviceFormat(uint32_t rate, uint32_t depth, int32_t format)
        : m_rate(rate)
        , m_depth(depth)
        , m_format(format)
    {
    }
    uint32_t sampleRate() const override { return m_rate; }
    uint32_t bitDepth() const override { return m_depth; }
    int32_t channelFormat() const override { return m_format; }
    bool isSoundGeneratorInput() const override { return false; }

private:
    uint32_t m_rate;
    uint32_t m_depth;
    int32_t m_format;
};

// A stereo float recording of frames frames, then an edit list of the given number of blocks
// over it (every block reads a different stretch of the file).
struct RecordedStore {
    RecordedStore(int32_t frames, int blocks)
        : device(48000, Float32, Stereo)
        , store(&device, nullptr)
    {
        store.setTempFolder(dir.path().toStdString());
        store.createRecordingFile();
        std::vector<float> chunk(2 * 48000, 0.25f);
        for (int32_t written = 0; written < frames; written += 48000)
            store.appendInput(chunk.data(), uint32_t(chunk.size() * sizeof(float)), nullptr, false);
        store.syncFiles(true, false);
        store.updatePlaybackPolicy();
        DataManager::BlockIndexTable& table = store.getDataManager().table();
        const int32_t length = table.endFrame;
        table.blocks.clear();
        for (int k = 0; k < blocks; ++k)
            table.blocks.push_back(
                { int32_t(int64_t(length) * k / blocks), store.getRecordingFileNumber(), k % 2 });
    }
    QTemporaryDir dir;
    BenchDeviceFormat device;
    FileManager store;
};

void playbackRead(benchmark::State& state)
{
    RecordedStore recorded(48000 * 60, int(state.range(0)));
    std::vector<float> buffer(512 * 2);
    int32_t position = 0;
    const int32_t end = recorded.store.getEndFrame();
    for (auto _ : state) {
        recorded.store.readPlaybackBlock(buffer.data(), int32_t(buffer.size()), position);
        if (position + 512 >= end)
            position = 0;
        benchmark::DoNotOptimize(buffer.data());
    }
}
BENCHMARK(playbackRead)->Arg(1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Appends one engine tick (1/60 s) of 96 kHz float stereo at a time; the first and the last
// ticks of a long recording should cost the same.
void appendTick(benchmark::State& state)
{
    QTemporaryDir dir;
    BenchDeviceFormat device(96000, Float32, Stereo);
    FileManager store(&device, nullptr);
    store.setTempFolder(dir.path().toStdString());
    store.createRecordingFile();
    std::vector<float> tick(2 * 1600, 0.1f);
    const int64_t skipTicks = state.range(0);
    for (int64_t i = 0; i < skipTicks; ++i)
        store.appendInput(tick.data(), uint32_t(tick.size() * sizeof(float)), nullptr, false);
    for (auto _ : state)
        store.appendInput(tick.data(), uint32_t(tick.size() * sizeof(float)), nullptr, false);
    state.counters["blocks"] = double(store.getDataManager().table().blocks.size());
}
// After 0 ticks and after 10 minutes of ticks.
BENCHMARK(appendTick)->Arg(0)->Arg(36000)->Unit(benchmark::kMicrosecond);

// A delete and its undo on a document of 1 h at 48 kHz in 2,000 blocks.
void editAndUndo(benchmark::State& state)
{
    DataManager edits(nullptr);
    const int32_t length = 48000 * 3600;
    edits.table().endFrame = length;
    for (int k = 0; k < 2000; ++k)
        edits.table().blocks.push_back({ int32_t(int64_t(length) * k / 2000), 0, k % 2 });
    CommandProcessor history(50);
    for (auto _ : state) {
        history.execute(new FileManagerCommands::DataDeleteCommand(edits, length / 2, length / 2 + 48000));
        history.undo();
    }
}
BENCHMARK(editAndUndo)->Unit(benchmark::kMicrosecond);

} // namespace
