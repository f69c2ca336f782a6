/*
 * Plays and reads a pair of tones through the document's frequency filter and measures how much of
 * each comes out. The fixture writes the file, opens it in a window, adds a band around the higher
 * tone and then notifies the engine. Playback is checked through the engine's player, while the
 * window's playback and analysis sources are also read directly. One test drives
 * FilteredStreamSource alone, with counting sources whose samples show which frame they came from.
 */
#include "PulledPlayback.h"

#include "Analysis/Filters/FrequencyFilterData.h"
#include "Audio/Fades/FadeController.h"
#include "AudioFiles/Store/FileManager.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Session/Document/DocumentOpening.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionFactory.h"
#include "Session/Filters/FilteredStreamSource.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <algorithm>
#include <cmath>

namespace {

using TestSupport::SampleFormat;
using TestSupport::toneLevelDb;

constexpr int kRate = 16000;
constexpr int32_t kFrames = 3 * kRate;
constexpr double kKept = 500.0;
constexpr double kCut = 2000.0;

// A document whose sliders carry a frequency filter list, over a file holding a tone to keep and
// one that the filter cuts.
class FilteredPlaybackTest : public PulledPlaybackTest {
protected:
    // Both tones have amplitude 0.3, so their sum stays within 0.6 and clear of full scale. Every
    // channel gets the same samples, which lets one channel, kept in written, serve as the
    // unfiltered reference. The returned pointer can be null, so callers assert it first.
    SessionHandle* openTones(int channels)
    {
        const std::vector<float> kept = TestSupport::sine(kKept, kRate, kFrames, 0.3);
        const std::vector<float> cut = TestSupport::sine(kCut, kRate, kFrames, 0.3);
        written.assign(kept.size(), 0.0f);
        for (size_t i = 0; i < written.size(); ++i)
            written[i] = kept[i] + cut[i];
        std::vector<std::vector<float>> lanes(size_t(channels), written);
        const auto path = temp.file("tones.wav");
        TestSupport::writeWav(path, TestSupport::interleave(lanes), channels, kRate, SampleFormat::Float32);
        return openFileInNewWindow(engine, path.string(), nullptr);
    }
    // The band around the cut tone, as the filter commands change it: then the listeners hear.
    void cutBand(SessionHandle& window)
    {
        filters(window).addFilter(float(kCut - 300.0), float(kCut + 300.0));
        engine.notifyFiltersChanged();
    }
    // Reads what the engine's player streams after a start from the window's cursor.
    std::vector<float> play(int frames, int channels)
    {
        engine.startPlayback(false);
        // The pull has to come between start and stop. Its result is interleaved, so 16000 frames
        // of two channels give 32000 samples.
        std::vector<float> heard = audio->player->pull(frames, channels);
        engine.stopRecordingAndPlayback(false);
        return heard;
    }

    // One channel of the file.
    std::vector<float> written;
};

} // namespace

TEST_F(FilteredPlaybackTest, ThePlayerStreamsTheDocumentThroughItsFilter)
{
    SessionHandle* window = openTones(1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->playbackSource(), nullptr);
    cutBand(*window);
    ASSERT_TRUE(window->document().hasFilteredSource());
    const std::vector<float> heard = play(kRate, 1);
    ASSERT_EQ(heard.size(), size_t(kRate));
    // After the fade-in.
    const size_t first = kRate / 4;
    // Half a second, from frame 4000 to 12000, holds whole cycles of both tones: 250 at 500 Hz and
    // 1000 at 2000 Hz.
    const size_t count = kRate / 2;
    // Levels are compared with the same stretch of the written signal, so a drop of 40 dB means a
    // hundredth of the amplitude, from 0.3 to below 0.003.
    EXPECT_LT(toneLevelDb(heard, kCut, kRate, first, count),
        toneLevelDb(written, kCut, kRate, first, count) - 40.0);
    EXPECT_NEAR(toneLevelDb(heard, kKept, kRate, first, count),
        toneLevelDb(written, kKept, kRate, first, count), 1.0);
}

TEST_F(FilteredPlaybackTest, SwitchingTheFilterOffOrEmptyingItLeavesTheAudioUnfiltered)
{
    struct Case {
        const char* name;
        void (*change)(FrequencyFilterData&);
    };
    const Case cases[] = {
        { "switched off", [](FrequencyFilterData& f) { f.active = false; } },
        { "all bands deleted", [](FrequencyFilterData& f) { f.clear(); } },
    };
    SessionHandle* window = openTones(1);
    ASSERT_NE(window, nullptr);
    std::vector<float> samples(static_cast<size_t>(kRate));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts every case from fresh filter data, because the one before leaves the filter
        // switched off or without bands. The non-null source below proves that the filter was on
        // before the change.
        filters(*window) = FrequencyFilterData(false);
        cutBand(*window);
        ASSERT_NE(window->playbackSource(), nullptr);
        c.change(filters(*window));
        engine.notifyFiltersChanged();
        EXPECT_FALSE(window->document().hasFilteredSource());
        EXPECT_EQ(window->playbackSource(), nullptr);
        window->document().analysisSource().read(samples.data(), 0, kRate, true, false);
        EXPECT_NEAR(toneLevelDb(samples, kCut, kRate, kRate / 4, kRate / 2),
            toneLevelDb(written, kCut, kRate, kRate / 4, kRate / 2), 0.5);
    }
}

TEST_F(FilteredPlaybackTest, BothChannelsOfAStereoFileAreFiltered)
{
    SessionHandle* window = openTones(2);
    ASSERT_NE(window, nullptr);
    cutBand(*window);
    const std::vector<float> heard = play(kRate, 2);
    ASSERT_EQ(window->fileManager().getStreamFormat().channels, 2);
    ASSERT_EQ(heard.size(), size_t(2 * kRate));
    for (size_t channel = 0; channel < 2; ++channel) {
        SCOPED_TRACE(channel);
        // In interleaved samples, frame 4000 of a channel lies at 8000 plus the channel, and the
        // stride of 2 steps over the other channel.
        EXPECT_LT(toneLevelDb(heard, kCut, kRate, 2 * (kRate / 4) + channel, kRate / 2, 2), -50.0);
        EXPECT_GT(toneLevelDb(heard, kKept, kRate, 2 * (kRate / 4) + channel, kRate / 2, 2), -20.0);
    }
}

TEST_F(FilteredPlaybackTest, WithASelectionOnlyTheSelectionIsFiltered)
{
    SessionHandle* window = openTones(1);
    ASSERT_NE(window, nullptr);
    cutBand(*window);
    // Frames 16000 to 32000 are selected. The three measurements below each take 8000 frames from
    // the middle of one second: from 4000 before the selection, from 20000 inside it and from
    // 36000 after it.
    window->setSelection(FrameRange(kRate, 2 * kRate));
    PlaybackDataSource* source = window->playbackSource();
    ASSERT_NE(source, nullptr);
    std::vector<float> samples(static_cast<size_t>(kFrames));
    source->read(samples.data(), 0, kFrames, false, false);
    // Clear of the dips at the borders.
    EXPECT_GT(toneLevelDb(samples, kCut, kRate, kRate / 4, kRate / 2), -20.0);
    EXPECT_LT(toneLevelDb(samples, kCut, kRate, kRate + kRate / 4, kRate / 2), -50.0);
    EXPECT_GT(toneLevelDb(samples, kCut, kRate, 2 * kRate + kRate / 4, kRate / 2), -20.0);
}

TEST_F(FilteredPlaybackTest, TheWindowsAnalyseTheFilteredAudioAndItFollowsEdits)
{
    SessionHandle* window = openTones(1);
    ASSERT_NE(window, nullptr);
    cutBand(*window);
    PlaybackDataSource& analysed = window->document().analysisSource();
    std::vector<float> samples(static_cast<size_t>(kRate));
    analysed.read(samples.data(), 0, kRate, true, false);
    EXPECT_LT(toneLevelDb(samples, kCut, kRate, kRate / 4, kRate / 2), -50.0);
    EXPECT_GT(toneLevelDb(samples, kKept, kRate, kRate / 4, kRate / 2), -20.0);

    // What was filtered before the edit is not what is read after it.
    window->setSelection(FrameRange(0, kRate));
    window->silenceSelection();
    window->setSelection(FrameRange());
    // The source is asked for again after the edit instead of using the reference taken before it.
    // The first second is now silent, so even the kept tone must be gone; filtered samples kept
    // from before the edit would still hold it.
    window->document().analysisSource().read(samples.data(), 0, kRate, true, false);
    EXPECT_LT(toneLevelDb(samples, kKept, kRate, kRate / 4, kRate / 2), -80.0);
}

TEST(FilteredStreamSourceTest, OneFilteredChannelSoundsOnEveryStreamChannelUntilTheEnd)
{
    // A filtered source of one channel whose frame i holds i, and a stream of three channels.
    struct Ramp : PlaybackDataSource {
        int32_t getLength() const override { return length; }
        int getNumChannels() const override { return channels; }
        int getSampleRate() const override { return kRate; }
        void read(float* destination, int32_t start, int32_t count, bool single, bool) const override
        {
            const int k = single ? 1 : channels;
            for (int32_t i = 0; i < count; ++i)
                for (int c = 0; c < k; ++c)
                    destination[i * k + c] = float(start + i);
        }
        // Delivers nothing, so the frame numbers expected below can only come from read().
        bool readNext(float*, int, int32_t&) override { return false; }
        int32_t length = 0;
        int channels = 1;
    };
    Ramp filtered;
    filtered.length = 10;
    Ramp stream;
    stream.length = 10;
    stream.channels = 3;
    FilteredStreamSource source(filtered, stream);
    EXPECT_EQ(source.getNumChannels(), 3);

    // The -1 fill makes samples that were never written stand out from the zeros expected past the
    // end.
    std::vector<float> block(3 * 8, -1.0f);
    // Eight frames from 6 run past the length of 10: frames 6 to 9 carry their numbers, the
    // remaining four are zero, the position still advances by all eight to 14, and false reports
    // the end.
    int32_t position = 6;
    EXPECT_FALSE(source.readNext(block.data(), int(block.size()), position));
    EXPECT_EQ(position, 14);
    for (int frame = 0; frame < 8; ++frame)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(block[size_t(frame * 3 + c)], frame < 4 ? float(6 + frame) : 0.0f) << frame << "/" << c;

    position = 0;
    // The count is in samples, not frames: 12 samples over three channels are 4 frames, so the
    // position moves to 4, short of the end.
    EXPECT_TRUE(source.readNext(block.data(), 3 * 4, position));
    EXPECT_EQ(position, 4);

    // Longer than one piece of the scratch.
    filtered.length = stream.length = 3 * FilteredStreamSource::kPieceFrames;
    std::vector<float> longBlock(size_t(3 * filtered.length));
    source.read(longBlock.data(), 0, filtered.length, false, false);
    // Checks the third channel of the last frame, which is right only if the pieces after the
    // first are placed and numbered from the correct offset.
    EXPECT_EQ(longBlock[size_t(3 * (filtered.length - 1) + 2)], float(filtered.length - 1));
}

TEST_F(FilteredPlaybackTest, AChangedFilterSizeRemakesTheFilterWithinTheOfferedSizes)
{
    struct Case {
        int option;
        int32_t size;
    };
    // 1000 goes up to the power of two 1024, zero and negative values end at 256, and 2 to the
    // 30th is held at 65536.
    const Case cases[] = { { 8192, 8192 }, { 1000, 1024 }, { 0, 256 }, { -5, 256 }, { 1 << 30, 65536 } };
    SessionHandle* window = openTones(1);
    ASSERT_NE(window, nullptr);
    cutBand(*window);
    EXPECT_EQ(window->document().frequencyFilterFftSize(), 4096);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        engine.getOptions().frequencyFilterSize = c.option;
        window->commitChangesAndUpdateViews();
        EXPECT_EQ(window->document().frequencyFilterFftSize(), c.size);
        std::vector<float> samples(static_cast<size_t>(kRate));
        window->playbackSource()->read(samples.data(), 0, kRate, true, false);
        // Still cut, less deeply by the smaller filters.
        EXPECT_LT(toneLevelDb(samples, kCut, kRate, kRate / 4, kRate / 2),
            toneLevelDb(written, kCut, kRate, kRate / 4, kRate / 2) - 10.0);
    }
}
