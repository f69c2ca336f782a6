/*
 * Renders what a document sounds like over a range of frames into a file and reads that file back
 * with libsndfile to compare it. The fixture opens a mono tone of 16000 frames at 8000 Hz, two
 * seconds, and keeps its samples as the reference. Playback speed and time stretching are options
 * of the engine rather than of the window, so tests set them before rendering and the fixture sets
 * them back.
 */
#include "SessionFixture.h"

#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <sndfile.h>

#include <cmath>
#include <filesystem>

namespace {

using TestSupport::SampleFormat;

constexpr int kRate = 8000;
constexpr int32_t kFrames = 16000;

// The zeros stand for a file that could not be opened, so a missing file fails the comparisons
// that follow.
struct Written {
    int rate = 0;
    int channels = 0;
    int format = 0;
    std::vector<float> samples;
};

Written readBack(const std::filesystem::path& path)
{
    SF_INFO info {};
    Written written;
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return written;
    written.rate = info.samplerate;
    written.channels = info.channels;
    written.format = info.format;
    // One float for each channel of each frame, interleaved; sf_readf_float below counts in
    // frames, not in floats.
    written.samples.resize(size_t(info.frames) * size_t(info.channels));
    sf_readf_float(file, written.samples.data(), info.frames);
    sf_close(file);
    return written;
}

// Reports the cancellation from the very first question, so no part of the work is to be kept.
struct CancelledListener : MediaProgressListener {
    void startProgress(const QString&, bool) override { }
    bool setProgress(double) override { return false; }
    bool isCancelled() const override { return true; }
};

class AudibleMixTest : public SessionTest {
protected:
    AudibleMixTest()
    {
        source = temp.file("voice.wav");
        tone = TestSupport::sine(500.0, kRate, kFrames, 0.5);
        // Written as floats, because rounding to 16 bits would be off by up to about 0.000015,
        // more than the 0.000001 allowed when the mix is compared.
        TestSupport::writeWav(source, tone, 1, kRate, SampleFormat::Float32);
        window = std::make_unique<SessionHandle>(engine, environment, nullptr);
        EXPECT_TRUE(window->openFile(source.string(), nullptr));
        options().playbackSpeed = 1.0;
    }
    ~AudibleMixTest() override
    {
        // The destructor body runs before the members are destroyed, so the options are reset
        // while the window still exists.
        options().playbackSpeed = 1.0;
        options().useTimeStretchPlayback = true;
    }
    Options::KalventGraphOptions& options() { return engine.getOptions(); }

    std::filesystem::path source;
    std::vector<float> tone;
    // Belongs to the derived class and is therefore destroyed before the engine and environment of
    // the base class, which it was built with.
    std::unique_ptr<SessionHandle> window;
};

} // namespace

TEST_F(AudibleMixTest, TheMixOfARangeIsWrittenAsFloatWav)
{
    const auto path = temp.file("mix.wav");
    int frames = 0;
    int rate = 0;
    // The end of the range is exclusive: 4000 to 8000 gives 4000 frames. The frame count and the
    // rate come back through the two references.
    ASSERT_TRUE(window->renderWhatYouHearWav(FrameRange(4000, 8000), path.string(), frames, rate, nullptr));
    EXPECT_EQ(frames, 4000);
    EXPECT_EQ(rate, kRate);
    const Written written = readBack(path);
    EXPECT_EQ(written.format, SF_FORMAT_WAV | SF_FORMAT_FLOAT);
    ASSERT_EQ(written.samples.size(), 4000u);
    // The first, an inner and the last frame are compared; frame 3999 of the mix is frame 7999 of
    // the tone.
    for (size_t i : { size_t(0), size_t(123), size_t(3999) })
        EXPECT_NEAR(written.samples[i], tone[4000 + i], 1e-6) << i;
}

TEST_F(AudibleMixTest, RangesAreCutToTheDocumentAndTheSpeedStretchesTheResult)
{
    struct Case {
        FrameRange range;
        double speed;
        bool stretch;
        int expected;
    };
    // The first range reaches 500 frames past both ends and is cut to the 16000 there are. At half
    // speed 8000 frames take 8000 / 0.5 = 16000, at double speed 4000.
    const Case cases[] = {
        { FrameRange(-500, kFrames + 500), 1.0, true, kFrames },
        { FrameRange(0, 8000), 0.5, false, 16000 },
        { FrameRange(0, 8000), 2.0, false, 4000 },
    };
    for (const Case& c : cases) {
        options().playbackSpeed = c.speed;
        options().useTimeStretchPlayback = c.stretch;
        int frames = 0;
        int rate = 0;
        ASSERT_TRUE(window->renderWhatYouHearWav(c.range, temp.file("mix.wav").string(), frames, rate, nullptr))
            << c.speed;
        // One percent of leeway: 160 frames for 16000, 40 for 4000.
        EXPECT_NEAR(frames, c.expected, c.expected * 0.01) << c.speed;
    }
}

TEST_F(AudibleMixTest, NothingIsWrittenWhenNothingIsRenderedOrTheUserCancelled)
{
    // Starting from -1 shows that the failed call itself sets both values to 0.
    int frames = -1;
    int rate = -1;
    // The range begins where the document ends, so nothing is left of it after cutting.
    EXPECT_FALSE(window->renderWhatYouHearWav(FrameRange(kFrames, kFrames + 100), temp.file("a.wav").string(),
        frames, rate, nullptr));
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(rate, 0);
    CancelledListener cancelled;
    EXPECT_FALSE(window->renderWhatYouHear(FrameRange(0, 100), temp.file("b.wav").string(), &cancelled));
    // This range has audio and nobody cancels, but the target's folder does not exist, and the
    // call has to report that as a failure.
    EXPECT_FALSE(window->renderWhatYouHear(FrameRange(0, 100), temp.file("missing/folder/c.wav").string(), nullptr));
    EXPECT_FALSE(std::filesystem::exists(temp.file("a.wav")));
    EXPECT_FALSE(std::filesystem::exists(temp.file("b.wav")));
}

TEST_F(AudibleMixTest, ExportWritesTheMixInTheTargetsFormatButNeverOverTheOwnFile)
{
    // Half speed makes the exported length tell the mix from the stored audio: about 32000 frames
    // instead of 16000.
    options().playbackSpeed = 0.5;
    options().useTimeStretchPlayback = false;
    const auto flac = temp.file("mix.flac");
    ASSERT_TRUE(window->exportAudio(flac.string(), nullptr, nullptr, FrameRange()));
    const Written written = readBack(flac);
    EXPECT_EQ(written.format & SF_FORMAT_TYPEMASK, SF_FORMAT_FLAC);
    EXPECT_NEAR(double(written.samples.size()), 2.0 * kFrames, kFrames * 0.02) << "at half speed";

    // An unchanged modification time shows that the refused exports did not touch the own file.
    const auto before = std::filesystem::last_write_time(source);
    const auto link = temp.file("link.wav");
    std::filesystem::create_symlink(source, link);
    EXPECT_FALSE(window->exportAudio(source.string(), nullptr, nullptr, FrameRange()));
    EXPECT_FALSE(window->exportAudio(link.string(), nullptr, nullptr, FrameRange()))
        << "a link to the own file";
    EXPECT_EQ(std::filesystem::last_write_time(source), before);
    // A name that differs from the own file's in letter case only is another file here.
    std::string upper = source.string();
    // The path ends in the 9 characters of voice.wav, so this replaces its first 5 and leaves the
    // suffix.
    upper.replace(upper.size() - 9, 5, "VOICE");
    // Where the file system ignores letter case, this name already exists as the own file, and the
    // step is skipped.
    if (!std::filesystem::exists(upper)) {
        EXPECT_TRUE(window->exportAudio(upper, nullptr, nullptr, FrameRange()))
            << "a file beside the own file";
        EXPECT_NEAR(double(readBack(upper).samples.size()), 2.0 * kFrames, kFrames * 0.02);
        EXPECT_EQ(std::filesystem::last_write_time(source), before);
    }

    // A new document has no audio, so there is no mix to export.
    auto empty = std::make_unique<SessionHandle>(engine, environment, nullptr);
    empty->createNewFile();
    EXPECT_FALSE(empty->exportAudio(temp.file("empty.wav").string(), nullptr, nullptr, FrameRange()));
}
