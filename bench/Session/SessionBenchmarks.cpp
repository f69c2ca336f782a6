// The modification cycle of an edit with undo over long edit lists, and the measuring of a
// silent take's placement.
#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManager.h"
#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionFactory.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Streams/StreamPlacements.h"
#include "TestSupport/QuietEngineAudio.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// An engine with one document of seconds of 48 kHz mono audio in one recorded take.
struct Fixture {
    // Builds the take in the order the later steps rely on: the session factory is in place and
    // the input format chosen before the document is created, and the audio is appended and synced
    // before the take is registered. With 0 seconds nothing is appended, which leaves an empty
    // take.
    explicit Fixture(int seconds, float level)
    {
        environment.tempFolder = dir.path().toStdString();
        engine.createImplementation(
            std::make_unique<SessionFactory>(engine, environment), std::make_unique<QuietEngineAudio>());
        engine.getDeviceOptions().inputSamplingRate2 = 48000;
        engine.getDeviceOptions().inputBitDepthType = Float32;
        engine.getDeviceOptions().inputChannelFormat3 = Mono;
        window = std::make_unique<SessionHandle>(engine, environment, nullptr);
        window->createNewFile();
        FileManager& store = window->fileManager();
        store.createRecordingFile();
        // One second of constant level, 48,000 floats or 192,000 bytes, is appended again and
        // again, so memory use doesn't grow with the length.
        const std::vector<float> second(48000, level);
        for (int s = 0; s < seconds; ++s)
            store.appendInput(second.data(), uint32_t(second.size() * sizeof(float)), nullptr, false);
        store.syncFiles(true, false);
        window->registerRecordedTake(0);
    }
    // The handle was given references to the engine and the environment and must go before them.
    // The temporary folder is the first member, so it is removed last.
    ~Fixture() { window.reset(); }
    QTemporaryDir dir;
    SessionEnvironment environment;
    AppEngine engine { false, true };
    std::unique_ptr<SessionHandle> window;
};

// The arguments are static because QCoreApplication keeps references to them for its lifetime.
QCoreApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_Session";
    static char* argv[] = { name, nullptr };
    static QCoreApplication app(argc, argv);
    return app;
}

// Replaces the take's block table by hand with the wanted number of blocks, then times a deletion
// in the middle and its undo. The undo puts the list back, so each iteration starts from the same
// state.
void ModificationCycleOfDeleteAndUndo(benchmark::State& state)
{
    application();
    Fixture fixture(600, 0.25f);
    FileSessionImplementation& document = fixture.window->document();
    DataManager::BlockIndexTable& table = document.primaryStore().getDataManager().table();
    const int32_t length = table.endFrame;
    // Without a block there is no file number to reuse below, and front() on an empty list is
    // undefined.
    if (table.blocks.empty()) {
        state.SkipWithError("the take was not recorded");
        return;
    }
    const auto blocks = static_cast<int>(state.range(0));
    const int32_t file = table.blocks.front().filen;
    table.blocks.clear();
    // Blocks of equal length in ascending order, all on the same file. The product needs 64 bits:
    // 600 seconds are 28,800,000 frames, and times 9,999 that is far beyond int32_t. With 1000
    // blocks the starts lie 28,800 frames apart.
    for (int k = 0; k < blocks; ++k)
        table.blocks.push_back({ int32_t(int64_t(length) * k / blocks), file, 0 });
    for (auto _ : state) {
        // Selects 4800 frames, a tenth of a second. It lies within one block when there are 1000,
        // and reaches into a second one when there are 10,000.
        fixture.window->setSelection(FrameRange(length / 2, length / 2 + 4800));
        fixture.window->deleteSelection();
        document.undo();
    }
    // The deletion and the undo count as one edit each.
    state.SetItemsProcessed(2 * state.iterations());
    state.SetLabel("edits (delete + undo) over a 10 min take");
}
BENCHMARK(ModificationCycleOfDeleteAndUndo)->Arg(1)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One engine tick's hand-over of recorded frames (a 60 Hz tick) to the document's caches.
void AppendRecordedDataPerTick(benchmark::State& state)
{
    application();
    const auto rate = static_cast<uint32_t>(state.range(0));
    Fixture fixture(0, 0.0f);
    // The fixture's document was made as 48 kHz mono, so after the format changes a new document
    // and a new recording file are created.
    fixture.engine.getDeviceOptions().inputSamplingRate2 = rate;
    fixture.engine.getDeviceOptions().inputChannelFormat3 = Stereo;
    fixture.window->createNewFile();
    FileManager& store = fixture.window->fileManager();
    store.createRecordingFile();
    // 800 frames at 48 kHz and 1600 at 96 kHz. The buffer holds two floats per frame for the
    // stereo channels.
    const int32_t frames = static_cast<int32_t>(rate / 60);
    const std::vector<float> tick(static_cast<size_t>(frames) * 2, 0.25f);
    for (auto _ : state) {
        // Writing the audio to the store is kept out of the time, which covers appendRecordedData
        // alone. The end frame is read before the append, as that is where the new frames begin.
        state.PauseTiming();
        const int32_t first = store.getEndFrame();
        store.appendInput(tick.data(), uint32_t(tick.size() * sizeof(float)), nullptr, false);
        state.ResumeTiming();
        fixture.window->appendRecordedData(nullptr, 0, frames, first);
    }
    state.SetLabel("stereo float, frames of one 60 Hz tick");
}
BENCHMARK(AppendRecordedDataPerTick)->Arg(48000)->Arg(96000)->Unit(benchmark::kMicrosecond);

void MeasureSilentTake(benchmark::State& state)
{
    application();
    const auto seconds = static_cast<int>(state.range(0));
    // At level 0 no frame of the take holds a sound, so the measuring finds nothing to stop at.
    Fixture fixture(seconds, 0.0f);
    FileManager& store = fixture.window->fileManager();
    // Holds pointers into the fixture's store, so the fixture must outlive it.
    const StreamPlacements::Stream stream { 1, &store.getDataManager(), &store };
    for (auto _ : state)
        benchmark::DoNotOptimize(StreamPlacements::measure(stream));
    // Counts the full length per iteration, 600 * 48,000 = 28,800,000 frames, which turns the item
    // rate into frames per second.
    state.SetItemsProcessed(state.iterations() * int64_t(seconds) * 48000);
    state.SetLabel("frames scanned");
}
BENCHMARK(MeasureSilentTake)->Arg(600)->Unit(benchmark::kMillisecond);

} // namespace
