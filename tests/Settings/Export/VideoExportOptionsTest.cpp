/*
 * Covers how the video options turn a resolution step into an output size, and how they are saved
 * to XML text and read back.
 */
#include "Settings/Export/VideoExportOptions.h"

#include <gtest/gtest.h>

#include <string>

using Options::VideoExportOptions;

TEST(VideoExportOptions, OutputSize)
{
    // Steps 1 to 3 fix only the height and leave the width at 0. Step 4 takes the custom size with
    // each side brought down to an even number, so 1281 x 721 becomes 1280 x 720 while 640 x 480
    // stays. Step 0 and the unknown step 9 give 0 x 0.
    const struct {
        int resolution;
        SizeCxCy custom;
        SizeCxCy expected;
    } cases[] = {
        { 0, { 1920, 1080 }, { 0, 0 } },
        { 1, { 1920, 1080 }, { 0, 720 } },
        { 2, { 1920, 1080 }, { 0, 1080 } },
        { 3, { 1920, 1080 }, { 0, 2160 } },
        { 4, { 1281, 721 }, { 1280, 720 } },
        { 4, { 640, 480 }, { 640, 480 } },
        { 9, { 1920, 1080 }, { 0, 0 } },
    };
    for (const auto& c : cases) {
        VideoExportOptions options;
        options.resolution = c.resolution;
        options.customSize = c.custom;
        const SizeCxCy size = options.outputSize();
        EXPECT_EQ(size.cx, c.expected.cx) << c.resolution;
        EXPECT_EQ(size.cy, c.expected.cy) << c.resolution;
    }
}

TEST(VideoExportOptions, RoundTripWithCustomSizeChild)
{
    VideoExportOptions options;
    EXPECT_EQ(options.extension, "mp4");
    EXPECT_EQ(options.baseName, "video");
    options.resolution = 4;
    options.customSize = { 1000, 500 };
    options.frameRate = 29.97;
    options.quality = 3;
    options.includeAudio = false;
    options.audioCodec = 1;
    options.audioBitrateKbps = 96;
    options.contentMode = 1;
    options.range = 1;
    std::string text;
    options.saveToText(text, false);
    // The custom size is written as a child element with cx and cy, not as an attribute of the
    // root.
    EXPECT_NE(text.find("<customSize cx=\"1000\" cy=\"500\""), std::string::npos) << text;
    EXPECT_LT(text.find("useRecordingFolder"), text.find("resolution"));
    EXPECT_LT(text.find("frameRate"), text.find("quality"));
    EXPECT_LT(text.find("audioBitrateKbps"), text.find("contentMode"));

    VideoExportOptions copy;
    ASSERT_TRUE(copy.loadFromText(text.c_str()));
    EXPECT_EQ(copy.resolution, 4);
    EXPECT_EQ(copy.customSize.cx, 1000);
    EXPECT_EQ(copy.customSize.cy, 500);
    EXPECT_DOUBLE_EQ(copy.frameRate, 29.97);
    EXPECT_EQ(copy.quality, 3);
    EXPECT_FALSE(copy.includeAudio);
    EXPECT_EQ(copy.audioCodec, 1);
    EXPECT_EQ(copy.audioBitrateKbps, 96);
    EXPECT_EQ(copy.contentMode, 1);
    EXPECT_EQ(copy.range, 1);

    // No child leaves the size; out-of-range steps give their defaults.
    ASSERT_TRUE(copy.loadFromText("<VideoExport resolution=\"5\" quality=\"4\" audioCodec=\"2\"/>"));
    EXPECT_EQ(copy.customSize.cx, 1000);
    // The copy still held 4, 3 and 1 from the first load, so 0, 2 and 0 show that a rejected step
    // is replaced, not kept. Quality falls back to 2, the other two to 0.
    EXPECT_EQ(copy.resolution, 0);
    EXPECT_EQ(copy.quality, 2);
    EXPECT_EQ(copy.audioCodec, 0);
}
