/*
 * Checks how the video options turn a list of cameras into devices with one chosen format each,
 * remember a choice per camera, and save and load it. A fake source supplies the cameras, so the
 * tests decide their sizes, their frame rates and whether access is granted. Enumeration builds
 * the device list and applies either a saved format or a preferred size; selecting a device later
 * updates the current name and the saved formats. Only the last test asks the real system source.
 */
#include "Settings/Video/VideoOptions.h"
#include "Settings/Video/SystemVideoInputSource.h"
#include "Settings/Video/VideoInputSource.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <utility>
#include <vector>

using Options::VideoInput;
using Options::VideoOptions;

namespace {

// Both fields are public so that a test can change them between two enumerations with the same
// source.
class FakeCameras : public Options::VideoInputSource {
public:
    bool cameraPermissionGranted() const override { return granted; }
    std::vector<VideoInput> videoInputs() const override { return inputs; }

    bool granted = true;
    std::vector<VideoInput> inputs;
};

// Each format gets 30 frames per second and the same pixel format, so only the sizes can affect
// the choice.
VideoInput camera(const std::string& name, std::vector<std::pair<int, int>> sizes)
{
    VideoInput input { name, {} };
    for (const auto& [w, h] : sizes)
        input.formats.push_back({ w, h, 30.0, 1 });
    return input;
}

// Gives -1 x -1 when the selected index points to no format, so that a bad selection shows as a
// wrong size and not as a crash.
std::pair<int, int> chosenSize(const VideoOptions::CaptureDevice& device)
{
    const VideoOptions::CaptureFormat* format = device.getFormat(device.selectedFormat);
    return format ? std::make_pair(format->width, format->height) : std::make_pair(-1, -1);
}

// The chosen format and the size stored in the device are kept apart, because the device stores
// the size that was asked for even when the format only matches it in part.
struct DefaultCase {
    std::vector<std::pair<int, int>> offered;
    std::pair<int, int> chosen;
    std::pair<int, int> deviceSize;
};

// GoogleTest finds this function through the type's namespace and uses it to show the parameter in
// its messages.
void PrintTo(const DefaultCase& c, std::ostream* os)
{
    *os << "chooses_" << c.chosen.first << "x" << c.chosen.second;
}

class VideoDefaultFormatTest : public ::testing::TestWithParam<DefaultCase> { };

TEST_P(VideoDefaultFormatTest, PrefersHdThenHdReadyThenVga)
{
    const DefaultCase& c = GetParam();
    FakeCameras cameras;
    cameras.inputs = { camera("Cam", c.offered) };
    VideoOptions options;
    options.enumerateDevices(cameras);
    ASSERT_EQ(options.devices.size(), 1u);
    const VideoOptions::CaptureDevice& device = options.devices[0];
    EXPECT_EQ(chosenSize(device), c.chosen);
    EXPECT_EQ(std::make_pair(device.width, device.height), c.deviceSize);
}

// A tier can match by height or width alone. 1440 x 1080 is taken for its height and 1920 x 1200
// for its width, and both devices store 1920 x 1080. 640 x 360 matches the last tier by width.
// When no tier matches, as with 320 x 240 and 800 x 600, the first format is selected while the
// device stores 640 x 480.
INSTANTIATE_TEST_SUITE_P(Tiers, VideoDefaultFormatTest,
    ::testing::Values(DefaultCase { { { 3840, 2160 }, { 1280, 720 } }, { 1280, 720 }, { 1280, 720 } },
        DefaultCase { { { 640, 480 }, { 1440, 1080 } }, { 1440, 1080 }, { 1920, 1080 } },
        DefaultCase { { { 1920, 1200 }, { 640, 480 } }, { 1920, 1200 }, { 1920, 1080 } },
        DefaultCase { { { 800, 600 }, { 640, 360 } }, { 640, 360 }, { 640, 480 } },
        DefaultCase { { { 320, 240 }, { 800, 600 } }, { 320, 240 }, { 640, 480 } }));

TEST(VideoOptions, FormatsAreOnePerResolutionWithBestRate)
{
    FakeCameras cameras;
    VideoInput input { "Cam", {} };
    // 1280 x 720 comes three times, at 30, 60 and 25 frames. One entry remains, with the best rate
    // of 60 and the pixel format 3 that belongs to it. The result is ordered by size, so it ends
    // up last.
    input.formats = { { 1280, 720, 30.0, 1 }, { 640, 480, 15.0, 2 }, { 1280, 720, 60.0, 3 },
        { 1280, 720, 25.0, 4 }, { 640, 360, 30.0, 5 } };
    cameras.inputs = { input, VideoInput { "No formats", {} } };
    VideoOptions options;
    options.enumerateDevices(cameras);

    ASSERT_EQ(options.devices.size(), 1u); // a camera without formats is left out
    const auto& formats = options.devices[0].formats;
    ASSERT_EQ(formats.size(), 3u);
    EXPECT_EQ(std::make_pair(formats[0].width, formats[0].height), std::make_pair(640, 360));
    EXPECT_EQ(std::make_pair(formats[1].width, formats[1].height), std::make_pair(640, 480));
    EXPECT_EQ(formats[2].maxFrameRate, 60.0);
    EXPECT_EQ(formats[2].pixelFormat, 3);
}

// The second list differs in both length and names, so a list that was replaced or extended would
// be noticed.
TEST(VideoOptions, WithoutPermissionDeviceListIsKept)
{
    FakeCameras cameras;
    cameras.inputs = { camera("First", { { 640, 480 } }) };
    VideoOptions options;
    options.enumerateDevices(cameras);
    ASSERT_EQ(options.devices.size(), 1u);

    cameras.granted = false;
    cameras.inputs = { camera("Other", { { 640, 480 } }), camera("Third", { { 640, 480 } }) };
    options.enumerateDevices(cameras);
    ASSERT_EQ(options.devices.size(), 1u);
    EXPECT_EQ(options.devices[0].name, "First");
}

// Both cameras offer 1920 x 1080, which would be chosen by default, so another size shows that the
// saved entry was used.
TEST(VideoOptions, SavedFormatIsAppliedOnEnumeration)
{
    FakeCameras cameras;
    cameras.inputs = { camera("Cam", { { 640, 480 }, { 1280, 720 }, { 1920, 1080 } }),
        camera("Zero", { { 320, 240 }, { 640, 480 }, { 1920, 1080 } }) };
    VideoOptions options;
    // The map key links an entry to its camera; the name inside the entry is not filled in here.
    options.savedFormats["Cam"].width = 1280;
    options.savedFormats["Cam"].height = 720;
    // An entry made from just a name has no size set by the test. It leads to 640 x 480, which is
    // neither the first format nor the preferred HD size.
    options.savedFormats["Zero"] = VideoOptions::CaptureDeviceBase("Zero");
    options.enumerateDevices(cameras);

    ASSERT_EQ(options.devices.size(), 2u);
    EXPECT_EQ(chosenSize(options.devices[0]), std::make_pair(1280, 720));
    EXPECT_EQ(chosenSize(options.devices[1]), std::make_pair(640, 480));
    EXPECT_EQ(options.devices[1].width, 640);
    EXPECT_EQ(options.devices[1].height, 480);
}

// An exact size wins, then the first format with the same height, then the first with the same
// width. 960 x 720 finds index 1 by height. 1280 x 1024 has no equal height and takes index 1 by
// width, ahead of index 2 with the same width.
TEST(VideoOptions, SetFormatMatchesSizeThenHeightThenWidth)
{
    VideoOptions::CaptureDevice device;
    device.formats = { { 640, 480, 30, 0 }, { 1280, 720, 30, 0 }, { 1280, 960, 30, 0 } };
    EXPECT_TRUE(device.setFormat(1280, 960));
    EXPECT_EQ(device.selectedFormat, 2);
    EXPECT_TRUE(device.setFormat(960, 720)); // height
    EXPECT_EQ(device.selectedFormat, 1);
    EXPECT_TRUE(device.setFormat(1280, 1024)); // width
    EXPECT_EQ(device.selectedFormat, 1);
    // With no match the call returns false and selects index 0, but the device still stores the
    // width asked for.
    EXPECT_FALSE(device.setFormat(800, 600));
    EXPECT_EQ(device.selectedFormat, 0);
    EXPECT_EQ(device.width, 800);

    VideoOptions::CaptureDevice empty;
    empty.selectedFormat = 3;
    // Without formats, a stale index goes back to 0, and a size of 0 x 0 is replaced by 640 x 480.
    EXPECT_FALSE(empty.setFormat(0, 0));
    EXPECT_EQ(empty.selectedFormat, 0);
    EXPECT_EQ(std::make_pair(empty.width, empty.height), std::make_pair(640, 480));
}

TEST(VideoOptions, FormatIndexAndLookups)
{
    VideoOptions::CaptureDevice device;
    device.formats = { { 640, 480, 30, 0 }, { 1280, 720, 30, 0 } };
    // Valid indices run from 0 to 1 here; the lookup gives null on either side of them.
    EXPECT_EQ(device.getFormat(-1), nullptr);
    EXPECT_EQ(device.getFormat(2), nullptr);
    device.setFormatIndex(1);
    EXPECT_EQ(std::make_pair(device.width, device.height), std::make_pair(1280, 720));
    device.setFormatIndex(5); // stored, size untouched
    EXPECT_EQ(device.selectedFormat, 5);
    EXPECT_EQ(device.width, 1280);
}

TEST(VideoOptions, CurrentDeviceAndSelection)
{
    FakeCameras cameras;
    cameras.inputs
        = { camera("A", { { 640, 480 }, { 1280, 720 } }), camera("B", { { 640, 480 }, { 1920, 1080 } }) };
    VideoOptions options;
    EXPECT_EQ(options.currentDevice(), nullptr);
    options.selectDevice(0, 0); // no devices: nothing
    EXPECT_TRUE(options.current.empty());
    options.enumerateDevices(cameras);

    // A name that matches no camera falls back to the first device.
    options.current = "missing";
    EXPECT_EQ(options.currentDeviceIndex(), 0);
    EXPECT_EQ(options.currentDevice()->name, "A");
    EXPECT_EQ(options.getCaptureDevice(2), nullptr);
    EXPECT_EQ(options.getCaptureDevice(-1), nullptr);

    options.selectDevice(1, 9); // invalid format: only the camera is chosen
    EXPECT_EQ(options.current, "B");
    EXPECT_EQ(options.currentDeviceIndex(), 1);
    // An invalid format must not leave an entry behind, or the next enumeration would apply a
    // choice that was not made.
    EXPECT_TRUE(options.savedFormats.empty());

    options.selectDevice(7, 0); // invalid device: the first
    EXPECT_EQ(options.current, "A");
    EXPECT_EQ(options.devices[0].selectedFormat, 0);
    // Checked before the lookups below, because the map's index operator would itself create a
    // missing entry.
    ASSERT_EQ(options.savedFormats.count("A"), 1u);
    EXPECT_EQ(options.savedFormats["A"].name, "A");
    EXPECT_EQ(options.savedFormats["A"].width, 640);
    EXPECT_EQ(options.savedFormats["A"].height, 480);

    // The key is the camera's name, so a new format for the same camera overwrites its entry and
    // the count stays at one.
    options.selectDevice(0, 1); // replaces the entry
    EXPECT_EQ(options.savedFormats.size(), 1u);
    EXPECT_EQ(options.savedFormats["A"].width, 1280);
}

TEST(VideoOptions, RoundTrip)
{
    VideoOptions options;
    options.current = "Caméra intégrée";
    options.showFPS = false;
    options.rotationAngle = 90.5;
    options.mirrorCameraRecordings = false;
    auto& b = options.savedFormats["b"];
    b.name = "b";
    b.width = 1280;
    b.height = 720;
    b.fps = 29.97;
    // Added after "b" but written before it, as the entries are saved in key order.
    options.savedFormats["a"] = VideoOptions::CaptureDeviceBase("a");
    std::string text;
    options.saveToText(text);
    EXPECT_LT(text.find("name=\"a\""), text.find("name=\"b\""));
    EXPECT_NE(text.find("current=\"Caméra intégrée\" showFPS=\"false\" rotationAngle=\"90.5\" "
                        "mirrorCameraRecordings=\"false\""),
        std::string::npos)
        << text;

    VideoOptions copy;
    ASSERT_TRUE(copy.loadFromText(text.c_str()));
    EXPECT_EQ(copy.current, options.current);
    EXPECT_FALSE(copy.showFPS);
    // Compared exactly, so the text has to carry enough digits to give back the same value; the
    // same goes for 29.97 below.
    EXPECT_EQ(copy.rotationAngle, 90.5);
    EXPECT_FALSE(copy.mirrorCameraRecordings);
    ASSERT_EQ(copy.savedFormats.size(), 2u);
    EXPECT_EQ(copy.savedFormats["b"].fps, 29.97);
    EXPECT_EQ(copy.savedFormats["b"].height, 720);
}

// The Devices child replaces the saved formats as a whole, so "old" is gone. Elements with an
// empty name or another tag are skipped. Of two elements with the same name the later one counts,
// and it does not inherit the height or rate of the earlier one.
TEST(VideoOptions, ReadingDevices)
{
    VideoOptions options;
    options.savedFormats["old"] = VideoOptions::CaptureDeviceBase("old");
    ASSERT_TRUE(options.loadFromText("<VideoOptions><Devices>"
                                     "<Device name=\"x\" width=\"1\" height=\"2\" fps=\"3\"/>"
                                     "<Device name=\"\" width=\"9\"/>"
                                     "<Other name=\"y\"/>"
                                     "<Device name=\"x\" width=\"4\"/>"
                                     "</Devices></VideoOptions>"));
    ASSERT_EQ(options.savedFormats.size(), 1u);
    EXPECT_EQ(options.savedFormats["x"].width, 4);
    EXPECT_EQ(options.savedFormats["x"].height, 0); // the later element replaced the whole entry
    EXPECT_EQ(options.savedFormats["x"].fps, 0.0);

    // Saved formats are cleared even when there is no Devices child, while plain attributes keep
    // their values.
    ASSERT_TRUE(options.loadFromText("<VideoOptions/>"));
    EXPECT_TRUE(options.savedFormats.empty());
    EXPECT_TRUE(options.showFPS); // absent attributes leave the fields
}

TEST(VideoOptions, NoDevicesChildWhenNothingSaved)
{
    std::string text;
    VideoOptions().saveToText(text, false);
    EXPECT_EQ(text.find("Devices"), std::string::npos);
    // The four attributes are written even at their defaults, including the empty camera name, and
    // a whole angle keeps its decimal: 0.0.
    EXPECT_NE(text.find("<VideoOptions current=\"\" showFPS=\"true\" rotationAngle=\"0.0\" "
                        "mirrorCameraRecordings=\"true\" />"),
        std::string::npos)
        << text;
}

// Only the two HD sizes here get a label, set off by three spaces; 640 x 480 stays bare.
TEST(VideoOptions, FormatSizeText)
{
    EXPECT_EQ(VideoOptions::formatSizeText(1920, 1080), "1920 x 1080   HD-1080");
    EXPECT_EQ(VideoOptions::formatSizeText(1280, 720), "1280 x 720   HD-720");
    EXPECT_EQ(VideoOptions::formatSizeText(640, 480), "640 x 480");
}

TEST(VideoOptions, SystemCamerasEnumerate)
{
    // Runs with or without a camera on this machine.
    VideoOptions options(true);
    // With no camera present the loop has nothing to check. Otherwise each device must have at
    // least one format and a selected index that points to one of them.
    for (const auto& device : options.devices) {
        EXPECT_FALSE(device.formats.empty());
        EXPECT_NE(device.getFormat(device.selectedFormat), nullptr);
    }
    EXPECT_TRUE(Options::SystemVideoInputSource().cameraPermissionGranted());
}

} // namespace
