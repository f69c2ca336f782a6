/*
 * Runs the reverse, fade, normalise, silence and spectral filter commands on a real store opened
 * from a temporary WAV file, and checks the samples that come out. A test builds a Document, hands
 * a new command to its history and reads the whole document back through the edit list, so that
 * done, undone and redone states can be compared. What the commands tell the document is kept in
 * its reports and its count of filter notices, in the order of the calls. The signals are chosen
 * so that a misplaced frame, a swapped channel or a wrong gain shows in the numbers.
 */
#include "Analysis/Filters/FrequencyFilterData.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/DeviceFormatSource.h"
#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "AudioFiles/Store/FileManager.h"
#include "Engine/Commands/AudioFileFadeInOutCommand.h"
#include "Engine/Commands/AudioFileNormalizeCommand.h"
#include "Engine/Commands/AudioFileReplaceWithSilenceCommand.h"
#include "Engine/Commands/AudioFileReverseCommand.h"
#include "Engine/Commands/AudioFileSpectralFilterCommand.h"
#include "Engine/Commands/CommandProcessor.h"
#include "Engine/Commands/TransformDocument.h"
#include "Engine/States/SoundRenderer.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace FileManagerCommands;
using TestSupport::SampleFormat;

// A fixed format for the store to ask for; its rate matches the 8000 at which Document writes its
// WAV file.
class Device : public DeviceFormatSource {
public:
    uint32_t sampleRate() const override { return 8000; }
    uint32_t bitDepth() const override { return Float32; }
    int32_t channelFormat() const override { return Mono; }
    bool isSoundGeneratorInput() const override { return false; }
};

// A document over a real first store opened from a WAV file; it records what it is told.
class Document : public TransformDocument {
public:
    // The temporary folder is set before the file is opened, and the WAV has to exist by then. The
    // band from 100 to 400 Hz matters only to the spectral filter tests, where it keeps the 200 Hz
    // sine and removes the one at 2000 Hz.
    Document(const std::vector<float>& samples, int channels, SampleFormat format = SampleFormat::Float32)
    {
        store.setTempFolder(dir.path().string());
        TestSupport::writeWav(dir.file("doc.wav"), samples, channels, 8000, format);
        // EXPECT rather than ASSERT, since GoogleTest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(store.openFile(dir.file("doc.wav").string(), true));
        filter.addFilter(100.0f, 400.0f);
    }
    FileManager& firstStore() override { return store; }
    // With no further tracks and no video list, the first store is the only edit list a command
    // can change here.
    std::vector<DataManager*> otherTrackEditLists() override { return {}; }
    DataManager* videoEditList() override { return nullptr; }
    // At 1.0 a frame number reads directly in the command names: frame 100 appears as 100.000.
    double frameDuration() const override { return 1.0; }
    const FrameNumberFormatter& frameNumberFormatter() const override { return formatter; }
    SliderDataAccess* sliderData() override { return nullptr; }
    void addStreamOffsetChange(DataManager&, int32_t) override { }
    void onFramesInserted(const FrameRange& range) override
    {
        reports.push_back("inserted " + range.toString());
    }
    void onFramesDeleted(const FrameRange& range) override
    {
        reports.push_back("deleted " + range.toString());
    }
    // The range may be null, which is recorded as "none".
    void requestSelection(const FrameRange* range, int flag) override
    {
        reports.push_back(
            "select " + (range ? range->toString() : std::string("none")) + " " + std::to_string(flag));
    }
    // Null, like the progress reporter below, so the commands tested here have to manage without
    // either.
    std::unique_ptr<SoundRenderer> createSoundRenderer(WaveViewLoadListener*) override { return nullptr; }
    WaveViewLoadListener* progressReporter() override { return nullptr; }
    FrameRange activeViewFrameRange() const override { return {}; }
    void setActiveViewFrameRange(const FrameRange&) override { }
    void setPlaybackCursor(int32_t) override { }
    void onFramesChanged(const FrameRange& range) override
    {
        reports.push_back("changed " + range.toString());
    }
    FrequencyFilterData& frequencyFilter() override { return filter; }
    void notifyFilterChanged() override { ++filterNotices; }

    // Reads the document as it stands now, interleaved: with two channels, frame i has its left
    // sample at 2 * i and its right one at 2 * i + 1.
    std::vector<float> all()
    {
        // Both factors are widened before the multiplication, so the product is not formed in int.
        std::vector<float> out(size_t(store.getEndFrame()) * size_t(store.getChannelCount()));
        store.readFrames(out.data(), 0, store.getEndFrame(), false, false);
        return out;
    }

    // Members are destroyed from the last to the first. The history goes while the store and
    // filter still exist, the store goes before the device whose address it holds, and the folder
    // outlives the store that opened a file in it.
    TestSupport::TempDir dir;
    Device device;
    FileManager store { &device, nullptr };
    FrameNumberFormatter formatter { true, true, 0.0 };
    FrequencyFilterData filter { true };
    std::vector<std::string> reports;
    int filterNotices = 0;
    CommandProcessor history { 50 };
};

// Left i / 4096, right -i / 4096: every frame and channel is told apart exactly.
std::vector<float> stereoRamp(int frames)
{
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        // Dividing by a power of two is exact in float for these small numbers, so the tests can
        // compare samples with == and need no tolerance.
        samples.push_back(float(i) / 4096.0f);
        samples.push_back(-float(i) / 4096.0f);
    }
    return samples;
}

// Checks the texts, the order of the reports, the samples of both channels, and then undo and
// redo.
TEST(TransformCommandsTest, ReverseKeepsChannelsAndUndoRedoAgree)
{
    Document document(stereoRamp(1000), 2);
    const std::vector<float> before = document.all();
    auto* reverse = new AudioFileReverseCommand(document, 100, 300);
    document.history.execute(reverse);
    EXPECT_EQ(reverse->name(), "Reverse 100.000 - 300.000");
    EXPECT_EQ(reverse->description(), "Reverse 100.000 - 300.000 [100,300]@1000");
    EXPECT_EQ(document.reports, (std::vector<std::string> { "changed [100,300]", "select [100,300] 0" }));

    const std::vector<float> after = document.all();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(document.store.getEndFrame(), 1000);
    for (int i = 0; i < 1000; ++i) {
        // The range excludes its end, so frames 100 to 299 are mirrored: 100 takes the sample of
        // 399 - 100 = 299, and 299 that of 100. Frames 99 and 300 keep their own.
        const int from = i >= 100 && i < 300 ? 399 - i : i;
        ASSERT_EQ(after[size_t(2 * i)], before[size_t(2 * from)]) << i;
        ASSERT_EQ(after[size_t(2 * i + 1)], before[size_t(2 * from + 1)]) << i;
    }
    document.history.undo();
    EXPECT_EQ(document.all(), before);
    // Undo selects the restored range again as its last report.
    EXPECT_EQ(document.reports.back(), "select [100,300] 0");
    document.history.redo();
    EXPECT_EQ(document.all(), after);
}

TEST(TransformCommandsTest, ReverseAcrossChunks)
{
    // Two full chunks and a rest of 500 frames, so that the reverse also has to place a piece
    // shorter than a chunk.
    const int frames = AudioFileTransformCommand::kChunkFrames * 2 + 500;
    std::vector<float> mono(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        mono[size_t(i)] = float(i % 8192) / 8192.0f;
    Document document(mono, 1);
    document.history.execute(new AudioFileReverseCommand(document, 0, frames));
    const std::vector<float> after = document.all();
    // Only one frame in 997 is compared, which still reaches into every chunk. The step can miss
    // the last frame, hence the separate check after the loop.
    for (int i = 0; i < frames; i += 997)
        ASSERT_EQ(after[size_t(i)], mono[size_t(frames - 1 - i)]) << i;
    EXPECT_EQ(after.back(), mono.front());
}

TEST(TransformCommandsTest, FadeGainsFollowTheHalfCosine)
{
    const int frames = 40000;
    const int length = 20000; // crosses a chunk border
    struct Case {
        bool fadeIn;
        const char* name;
    };
    for (const Case& c :
        { Case { true, "Fade in 1000.000 - 21000.000" }, Case { false, "Fade out 1000.000 - 21000.000" } }) {
        SCOPED_TRACE(c.name);
        Document document(std::vector<float>(size_t(frames), 0.5f), 1);
        auto* fade = new AudioFileFadeInOutCommand(document, 1000, 1000 + length, c.fadeIn);
        document.history.execute(fade);
        EXPECT_EQ(fade->name(), c.name);
        const std::vector<float> after = document.all();
        // For 20000 frames the period is 39999. A fade-out runs k from 0, where the cosine is 1
        // and the gain 1, to 19999, just short of half the period, where the gain is nearly 0. A
        // fade-in takes the other half, k from 20000 to 39999, and ends on a full turn at gain 1.
        const double period = 2.0 * length - 1.0;
        auto expected = [&](int i) {
            const double k = c.fadeIn ? i + length : i;
            return 0.5f * float(0.5 * (1.0 + std::cos(2.0 * std::numbers::pi * k / period)));
        };
        // The frames right before and right after the range must keep their value exactly.
        EXPECT_EQ(after[999], 0.5f);
        EXPECT_EQ(after[size_t(1000 + length)], 0.5f);
        // Takes both ends of the fade and the two frames around the chunk border, where a gain
        // counted from the start of the chunk instead of the fade would jump.
        for (int i : { 0, 1, 16383, 16384, length - 1 })
            EXPECT_FLOAT_EQ(after[size_t(1000 + i)], expected(i)) << i;
        if (c.fadeIn) {
            // The lowest gain is tiny but not zero, because half of the odd period falls between
            // two frames; hence a bound and not an equality.
            EXPECT_LT(after[1000], 1e-6f);
            EXPECT_FLOAT_EQ(after[size_t(1000 + length - 1)], 0.5f) << "a fade-in ends at gain 1";
        } else {
            EXPECT_FLOAT_EQ(after[1000], 0.5f) << "a fade-out starts at gain 1";
            EXPECT_LT(after[size_t(1000 + length - 1)], 1e-6f);
        }
    }
    // By the formula above a length of 1 gives the period 1, and k is 1 for a fade-in and 0 for a
    // fade-out. The cosine is 1 for both.
    EXPECT_FLOAT_EQ(AudioFileFadeInOutCommand::gainAt(0, 1, true), 1.0f) << "one frame is left as it is";
    EXPECT_FLOAT_EQ(AudioFileFadeInOutCommand::gainAt(0, 1, false), 1.0f);
}

TEST(TransformCommandsTest, NormaliseGains)
{
    // The channels differ, left 0.25 and right 0.5, so the result shows which gain each of them
    // got.
    std::vector<float> samples;
    for (int i = 0; i < 100; ++i) {
        samples.push_back(0.25f);
        samples.push_back(0.5f);
    }
    // The flag is what the command should report after it has compared the gains. With gains 2 and
    // 1 per channel the result is 0.5 and 0.5; without the flag the left gain serves both
    // channels, so the right one becomes 0.5 * 2 = 1.
    struct Case {
        bool perChannel;
        float left;
        float right;
        bool flag;
        float outLeft;
        float outRight;
    };
    for (const Case& c :
        { Case { true, 2.0f, 1.0f, true, 0.5f, 0.5f }, Case { false, 2.0f, 1.0f, false, 0.5f, 1.0f },
            // Equal gains with the flag asked for behave as without it.
            Case { true, 1.5f, 1.5f, false, 0.375f, 0.75f } }) {
        Document document(samples, 2);
        auto* normalise = new AudioFileNormalizeCommand(document, 10, 90, c.perChannel, c.left, c.right);
        // Asked before the command runs, so the choice has to be made in the constructor.
        EXPECT_EQ(normalise->perChannel(), c.flag);
        EXPECT_EQ(normalise->name(), "Normalize 10.000 - 90.000");
        document.history.execute(normalise);
        const std::vector<float> after = document.all();
        // The first left and the last right sample of the range are checked, then their neighbours
        // in frames 9 and 90, which must be unchanged.
        EXPECT_FLOAT_EQ(after[2 * 10], c.outLeft);
        EXPECT_FLOAT_EQ(after[2 * 89 + 1], c.outRight);
        EXPECT_FLOAT_EQ(after[2 * 9], 0.25f);
        EXPECT_FLOAT_EQ(after[2 * 90 + 1], 0.5f);
    }
    // A mono file takes the left gain only.
    Document mono(std::vector<float>(100, 0.25f), 1);
    // The right gain of 4 would give 1.0, so a result of 0.5 shows that it was ignored.
    mono.history.execute(new AudioFileNormalizeCommand(mono, 0, 100, true, 2.0f, 4.0f));
    EXPECT_FLOAT_EQ(mono.all()[50], 0.5f);
}

TEST(TransformCommandsTest, SilenceInASixteenBitDocument)
{
    Document document(std::vector<float>(500, 0.5f), 1, SampleFormat::Pcm16);
    auto* silence = new AudioFileReplaceWithSilenceCommand(document, 100, 400);
    document.history.execute(silence);
    EXPECT_EQ(silence->name(), "Silence 100.000 - 400.000");
    std::vector<float> after = document.all();
    // 0.5 goes through 16-bit samples here and may come back slightly rounded; zero is exact and
    // is compared as such.
    EXPECT_NEAR(after[99], 0.5f, 1e-4);
    EXPECT_EQ(after[100], 0.0f);
    EXPECT_EQ(after[399], 0.0f);
    EXPECT_NEAR(after[400], 0.5f, 1e-4);
    // The new file holds just the 400 - 100 = 300 frames of the range, not a copy of the whole
    // document.
    EXPECT_EQ(document.store.fileSize(silence->createdFile()), 300);
    document.history.undo();
    EXPECT_NEAR(document.all()[200], 0.5f, 1e-4);
    document.history.redo();
    EXPECT_EQ(document.all(), after);
}

TEST(TransformCommandsTest, NoFileForTheResultLeavesTheDocumentAlone)
{
    Document document(std::vector<float>(500, 0.5f), 1);
    // A store without a loaded or recording file cannot make files.
    document.store.reset(true);
    // Gives the emptied store an edit list of 500 frames again, so the range is valid and the
    // command fails only when it asks for a file.
    document.store.getDataManager().resetToFile(0, 500);
    const std::vector<Block> before = document.store.getDataManager().table().blocks;
    document.history.execute(new AudioFileReverseCommand(document, 0, 500));
    // A command that fails is not kept, so there is no step to undo, and the document has heard of
    // no change.
    EXPECT_EQ(document.history.size(), 0);
    EXPECT_EQ(document.store.getDataManager().table().blocks, before);
    EXPECT_TRUE(document.reports.empty());
}

// The amplitude of a sine of frequency f (Hz at 8 kHz) in frames [a, b).
double amplitudeAt(const std::vector<float>& samples, int channels, int channel, double f, int a, int b)
{
    // Correlates the samples with a cosine and a sine, so the phase does not matter. A sine of
    // amplitude A sums to about A * (b - a) / 2, which the last line scales back to A. The range
    // must not be empty, and it should span whole periods of both test tones, as 8000 frames do,
    // so that the other tone cancels out.
    double re = 0;
    double im = 0;
    for (int i = a; i < b; ++i) {
        const double v = samples[size_t(i * channels + channel)];
        re += v * std::cos(2 * std::numbers::pi * f * i / 8000.0);
        im += v * std::sin(2 * std::numbers::pi * f * i / 8000.0);
    }
    return 2 * std::hypot(re, im) / (b - a);
}

std::vector<float> twoSines(int frames, int channels)
{
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i) {
        // The two sines together stay below 0.6, so nothing reaches full scale.
        const float v = float(0.3 * std::sin(2 * std::numbers::pi * 200 * i / 8000.0)
            + 0.3 * std::sin(2 * std::numbers::pi * 2000 * i / 8000.0));
        for (int ch = 0; ch < channels; ++ch)
            samples.push_back(v);
    }
    return samples;
}

TEST(TransformCommandsTest, SpectralFilterKeepsItsCopyAndTurnsTheDocumentFilterOff)
{
    const int frames = 24000;
    Document document(twoSines(frames, 1), 1);
    // Building the command already takes the copy of the filter and switches off the document's
    // own, with one notice; the checks up to the name come before anything has run.
    auto* command = new AudioFileSpectralFilterCommand(document, 4000, 20000);
    EXPECT_FALSE(document.filter.filters[0].enabled);
    EXPECT_TRUE(command->filter().filters[0].enabled);
    EXPECT_EQ(document.filterNotices, 1);
    EXPECT_EQ(command->name(), "Apply spectral filter 4000.000 - 20000.000");
    document.history.execute(command);
    const std::vector<float> after = document.all();
    // Measured from 8000 to 16000, well inside the filtered range of 4000 to 20000, so that its
    // edges do not affect the result.
    EXPECT_NEAR(amplitudeAt(after, 1, 0, 200, 8000, 16000), 0.3, 0.03);
    EXPECT_LT(amplitudeAt(after, 1, 0, 2000, 8000, 16000), 0.01);
    EXPECT_NEAR(amplitudeAt(after, 1, 0, 2000, 0, 3000), 0.3, 0.01) << "outside the range nothing changes";

    document.history.undo();
    EXPECT_NEAR(amplitudeAt(document.all(), 1, 0, 2000, 8000, 16000), 0.3, 0.01);
    EXPECT_FALSE(document.filter.filters[0].enabled) << "undo leaves the filter off";
    // A changed document filter does not change the redo.
    document.filter.filters[0].set(1800.0f, 2200.0f, 1.0f);
    document.filter.activateAll();
    // The live filter now lets 1800 to 2200 Hz through. Had redo used it, the 2000 Hz tone would
    // be back and the samples would differ from the first run.
    document.history.redo();
    EXPECT_EQ(document.all(), after);
}

TEST(TransformCommandsTest, SpectralFilterOfTwoChannels)
{
    const int frames = 16000;
    // Both channels carry the same two sines, so any difference between them afterwards comes from
    // the channel format.
    struct Case {
        int32_t format;
        bool rightFiltered;
    };
    for (const Case& c : { Case { Stereo, true }, Case { AudioLeftEggRight, false } }) {
        SCOPED_TRACE(c.format);
        Document document(twoSines(frames, 2), 2);
        // The format is set and the playback policy updated before the command is built, so that
        // it finds the document in its final format.
        document.store.setChannelFormat(c.format);
        document.store.updatePlaybackPolicy();
        document.history.execute(new AudioFileSpectralFilterCommand(document, 0, frames));
        const std::vector<float> after = document.all();
        ASSERT_EQ(after.size(), size_t(2 * frames));
        EXPECT_LT(amplitudeAt(after, 2, 0, 2000, 4000, 12000), 0.01);
        EXPECT_NEAR(amplitudeAt(after, 2, 0, 200, 4000, 12000), 0.3, 0.03);
        const double right = amplitudeAt(after, 2, 1, 2000, 4000, 12000);
        if (c.rightFiltered)
            EXPECT_LT(right, 0.01);
        else
            EXPECT_NEAR(right, 0.3, 0.01) << "the EGG channel keeps its samples";
    }
}

} // namespace
