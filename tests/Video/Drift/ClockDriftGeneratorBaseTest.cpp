/*
 * Checks the file names, durations, frame counts and estimates that the clock drift generator base
 * derives from its parameters, and then its creator hook, without generating a clip. The tests
 * fill a ClockDriftParameters through params, change single fields and compare the results with
 * literal names or worked sums. The hook test works on state shared by the whole process, so it
 * has to see the null result before it registers a creator.
 */
#include "Video/Drift/ClockDriftGeneratorBase.h"

#include <gtest/gtest.h>

namespace {
ClockDriftParameters params(int height, double fps, double seconds, int codec)
{
    ClockDriftParameters p;
    p.height = height;
    p.framesPerSecond = fps;
    // The field is in hours, the argument in seconds: 90 becomes 0.025.
    p.durationHours = seconds / 3600.0;
    p.codec = codec;
    return p;
}
}

TEST(ClockDriftNames, FileNamesFollowTheParameters)
{
    struct Case {
        ClockDriftParameters p;
        const char* video;
        const char* clicks;
    };
    ClockDriftParameters silent = params(1080, 120, 3600, 0);
    silent.audioEnabled = false;
    ClockDriftParameters offsets = params(720, 29.97, 90, 1);
    offsets.videoStartSeconds = 0.5;
    offsets.audioStartSeconds = 0.25;
    // A negative start adds no vstart part to the name. The suffix goes onto the video name alone;
    // the click track's name does not carry it.
    ClockDriftParameters negative = params(2160, 60, 150, 0);
    negative.videoStartSeconds = -2.0;
    negative.nameSuffix = "_x";
    const Case cases[] = {
        { params(1080, 120, 3600, 0), "clockDrift_1080p_120Hz_1h_h264.mp4", "clockDrift_clicktrack_48k_float_1h.wav" },
        { silent, "clockDrift_1080p_120Hz_1h_h264_silent.mp4", "" },
        { offsets, "clockDrift_720p_29_97Hz_90s_h265_vstart500ms_astart250ms.mp4",
            "clockDrift_clicktrack_48k_float_90s_astart250ms.wav" },
        { negative, "clockDrift_2160p_60Hz_150s_h264_x.mp4", "clockDrift_clicktrack_48k_float_150s.wav" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClockDriftGeneratorBase::videoFileName(c.p).toStdString(), c.video);
        EXPECT_EQ(ClockDriftGeneratorBase::clickTrackFileName(c.p).toStdString(), c.clicks);
    }
    ClockDriftParameters noVideo = params(1080, 30, 60, 0);
    noVideo.videoEnabled = false;
    EXPECT_TRUE(ClockDriftGeneratorBase::videoFileName(noVideo).isEmpty());
}

TEST(ClockDriftNames, DurationTextPicksTheLargestWholeUnit)
{
    // 150 s is 2.5 minutes and stays in seconds, while 59.5 rounds to 60 before the unit is picked
    // and so gives 1m. Zero counts as whole hours.
    const std::pair<double, const char*> cases[] = { { 150, "150s" }, { 120, "2m" }, { 7200, "2h" }, { 0, "0h" },
        { 59.5, "1m" } };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ClockDriftGeneratorBase::durationText(seconds).toStdString(), text) << seconds;
}

TEST(ClockDriftNames, FramesAndEstimates)
{
    ClockDriftParameters p = params(1080, 30, 60, 0);
    p.videoStartSeconds = 2.0;
    EXPECT_EQ(ClockDriftGeneratorBase::totalFrames(p), 1800);
    EXPECT_EQ(ClockDriftGeneratorBase::leadInFrames(p), 60);
    // 0.125 x 3 x 1920 x 1080 bytes per second over 62 s, and 28800 over 60 s.
    EXPECT_EQ(ClockDriftGeneratorBase::estimatedFileSize(p), int64_t(777600.0 * 62 + 28800.0 * 60));
    EXPECT_DOUBLE_EQ(ClockDriftGeneratorBase::estimatedGenerationTime(p), 10.0 * (1800 + 30) / 1000.0 + 0.02 * 60);

    // A negative start gives no lead-in frames and takes nothing off the size either: the video is
    // still counted for the full 60 s.
    p.videoStartSeconds = -1.0;
    EXPECT_EQ(ClockDriftGeneratorBase::leadInFrames(p), 0);
    EXPECT_EQ(ClockDriftGeneratorBase::estimatedFileSize(p), int64_t(777600.0 * 60 + 28800.0 * 60));
    p.videoEnabled = false;
    // Without video the sound is counted at 192000 bytes per second instead of 28800, which makes
    // 11520000 bytes.
    EXPECT_EQ(ClockDriftGeneratorBase::estimatedFileSize(p), int64_t(192000.0 * 60));
}

TEST(ClockDriftNames, TheFirstCreatorStays)
{
    struct Generator : ClockDriftGeneratorBase {
        explicit Generator(int n) { outputPath = QString::number(n); }
        bool generate(const ClockDriftParameters&) override { return true; }
    };
    struct Creator : ClockDriftGeneratorBase::Creator {
        explicit Creator(int n) : number(n) { }
        ClockDriftGeneratorBase* create() override { return new Generator(number); }
        int number;
    };
    EXPECT_EQ(createClockDriftGenerator(), nullptr);
    // The hook takes a plain pointer, so the creators are static and still exist if it is used
    // after this test.
    static Creator first(1);
    static Creator second(2);
    setClockDriftGeneratorCreator(&first);
    setClockDriftGeneratorCreator(&second);
    std::unique_ptr<ClockDriftGeneratorBase> made(createClockDriftGenerator());
    ASSERT_TRUE(made);
    EXPECT_EQ(made->outputPath, "1");
}
