// Tone dispatch per note with many registered views and long tone lists, and the
// sound-generator recorder's conversion of one output block.
#include "Audio/Midi/TonePlayer.h"
#include "Audio/Playback/PlayerBase.h"
#include "Audio/Recorders/RecorderClient.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/WaveFormat.h"
#include "ToneGenerator/Recorder/ToneGeneratorInputRecorder.h"
#include "ToneGenerator/Selection/ToneDispatcher.h"
#include "ToneGenerator/Selection/ToneSelectionView.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Plays nothing, so the benchmark times the dispatch and no synthesis; DoNotOptimize keeps the
// list's data pointer in use.
class CountingPlayer : public TonePlayer {
public:
    void setTones(const std::vector<ToneSelection>& tones) override { benchmark::DoNotOptimize(tones.data()); }
    void stopAll(bool) override { }
    void retrigger(const ToneSelection&) override { }
    void setVelocity(float) override { }
};

// Stands for a view without painting: the sum only forces both arguments to be computed for each
// notice.
class RepaintingView : public ToneSelectionView {
public:
    using ToneSelectionView::ToneSelectionView;
    void onTonesChanged(ToneSelectionLists*, int channel, int change) override
    {
        benchmark::DoNotOptimize(channel + change);
    }
};

// A key pressed and released on channel 0 beside a 128-tone slider list on channel 1, told to 50 views.
void BM_DispatchNote(benchmark::State& state)
{
    ToneDispatcher dispatcher;
    CountingPlayer keyboard;
    dispatcher.setPlayer(0, &keyboard);
    ToneSelectionLists document;
    // Ids 1000 to 1127 stay clear of the ids 0 to 126 and 500 used on channel 0.
    for (int id = 0; id < 128; ++id)
        document.lists[0].push_back(ToneSelection(1000 + id, 0, 100.0f + float(id)));
    document.activate(dispatcher);
    // Declared after the dispatcher and the document, whose addresses the views are given, so the
    // views are destroyed first.
    std::vector<std::unique_ptr<RepaintingView>> views;
    for (int i = 0; i < int(state.range(0)); ++i)
        views.push_back(std::make_unique<RepaintingView>(&dispatcher, &document));
    // Ids 0 to 126 go in before the timing, so the timed tone 500 joins and leaves a long list,
    // not an empty one.
    for (int id = 0; id < 127; ++id)
        dispatcher.addTone(nullptr, 0, ToneSelection(id, 0, 440.0f), false);
    for (auto _ : state) {
        // The same id is added and removed in one pass, so the list does not grow with the
        // iteration count.
        dispatcher.addTone(nullptr, 0, ToneSelection(500, 0, 440.0f), true);
        dispatcher.removeTone(nullptr, 0, ToneSelection(500, 0, 440.0f), true);
    }
    // The add and the remove count as one item each.
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_DispatchNote)->Arg(1)->Arg(50);

class NullClient : public RecorderClient {
public:
    void onNewBuffer(const void* data, unsigned bytes, double) override
    {
        benchmark::DoNotOptimize(data);
        benchmark::DoNotOptimize(bytes);
    }
    const WaveFormat* getRecordingFormat() override { return &format; }
    WaveFormat format;
};

// Serves only as the source's identity: its start and stop do nothing, and the benchmark pushes
// the blocks into the recorder itself.
class QuietPlayer : public PlayerBase {
public:
    QuietPlayer()
        : PlayerBase(nullptr, nullptr, SoundGeneratorPlayer, 0)
    {
    }
    void start(bool) override { }
    void stop(bool) override { }
    bool isPlaying(bool) override { return false; }
};

// Arguments: frames per block, and the client's format (0 stereo float: no copy; 1 mono float
// from a stereo block; 2 stereo 16-bit).
void BM_RecorderBlock(benchmark::State& state)
{
    const int frames = int(state.range(0));
    NullClient client;
    client.format.sampleRate = 44100;
    client.format.recordingChannelFormat = state.range(1) == 1 ? Mono : Stereo;
    client.format.bitDepth = state.range(1) == 2 ? Bits16 : Float32;
    QuietPlayer source;
    // Declared after the client and the source it points to, so it is destroyed before them.
    ToneGeneratorInputRecorder recorder(nullptr);
    recorder.setClient(&client);
    recorder.setQuiet(true);
    recorder.setSource(&source);
    recorder.start();
    // Two samples per frame: a block of 512 frames holds 1024 floats, and the recorder is told
    // both numbers.
    std::vector<float> block(size_t(frames) * 2, 0.25f);
    for (auto _ : state)
        recorder.onPlayerOutput(&source, block.data(), frames * 2, frames);
    state.SetItemsProcessed(state.iterations() * frames);
}
BENCHMARK(BM_RecorderBlock)->ArgsProduct({ { 64, 512, 4096 }, { 0, 1, 2 } });

} // namespace
