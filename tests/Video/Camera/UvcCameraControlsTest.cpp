/*
 * Tests the UVC camera controls against a fake device that answers queries, reads and writes from
 * an in-memory table. The name and exposure lookups are checked as plain functions. The device
 * tests hand a fake to openDevice(), which probes it once, and then compare the offered controls,
 * the values passed through and the log text. LogCapture is created before the controls are
 * opened, because the probe itself writes the lines that are checked later.
 */
#include "Video/Camera/UvcCameraControls.h"

#include "Writer/WriterTestSupport.h"

#include <gtest/gtest.h>

#include <linux/videodev2.h>

#include <map>
#include <set>

using namespace WriterTest;

namespace {

// A camera's control table, as the driver would answer.
class FakeControls : public UvcControls::ControlDevice {
public:
    // The range is filled in the order minimum, maximum, step, default. Clearing a flag makes that
    // access fail while queryControl() still finds the control.
    struct Control {
        UvcControls::ControlRange range;
        int32_t value = 0;
        bool readable = true;
        bool writable = true;
    };

    // An id missing from the table fails and leaves the range untouched, which is how a control
    // the camera lacks looks to the probe.
    bool queryControl(uint32_t id, UvcControls::ControlRange& range) override
    {
        const auto it = controls.find(id);
        if (it == controls.end())
            return false;
        range = it->second.range;
        return true;
    }
    bool getControl(uint32_t id, int32_t& value) override
    {
        // Counted before the lookup, so failed reads count too and an unchanged counter proves
        // that no read arrived.
        ++reads;
        const auto it = controls.find(id);
        if (it == controls.end() || !it->second.readable)
            return false;
        value = it->second.value;
        return true;
    }
    bool setControl(uint32_t id, int32_t value, int& errorCode) override
    {
        const auto it = controls.find(id);
        if (it == controls.end() || !it->second.writable) {
            // EIO is 5 on Linux, the code that the write test expects to see logged as 0x5.
            errorCode = EIO;
            return false;
        }
        // The value is stored without a range check, so a test sees exactly what the caller sent.
        it->second.value = value;
        return true;
    }
    bool hasMenuEntry(uint32_t id, uint32_t index) override { return id == V4L2_CID_EXPOSURE_AUTO && menu.count(index); }

    std::map<uint32_t, Control> controls;
    std::set<uint32_t> menu;
    int reads = 0;
};

// A camera with manual and aperture-priority exposure, brightness, hue,
// contrast, white balance with its auto toggle, and power-line frequency.
std::unique_ptr<FakeControls> webcam()
{
    auto fake = std::make_unique<FakeControls>();
    fake->controls[V4L2_CID_EXPOSURE_AUTO] = { { 0, 3, 1, 3 }, V4L2_EXPOSURE_APERTURE_PRIORITY };
    // The range above spans 0 to 3, but just two of those modes are in the menu, so the offered
    // modes must be found through hasMenuEntry().
    fake->menu = { V4L2_EXPOSURE_MANUAL, V4L2_EXPOSURE_APERTURE_PRIORITY };
    fake->controls[V4L2_CID_BRIGHTNESS] = { { -64, 64, 1, 0 }, -10 };
    // The step of 0 is deliberate: the probe test expects it to be reported as 1.
    fake->controls[V4L2_CID_HUE] = { { -40, 40, 0, 0 }, 5 };
    fake->controls[V4L2_CID_CONTRAST] = { { 0, 95, 1, 32 }, 40 };
    fake->controls[V4L2_CID_WHITE_BALANCE_TEMPERATURE] = { { 2800, 6500, 10, 4600 }, 4600 };
    // The current value 7 lies outside 0 to 1, to check that a toggle reads as 1 for a nonzero
    // value.
    fake->controls[V4L2_CID_AUTO_WHITE_BALANCE] = { { 0, 1, 1, 1 }, 7 };
    fake->controls[V4L2_CID_POWER_LINE_FREQUENCY] = { { 0, 2, 1, 1 }, 1 };
    // The third field clears readable: the range query succeeds but the read fails, so the probe
    // has to drop this control.
    fake->controls[V4L2_CID_GAIN] = { { 0, 100, 1, 0 }, 0, false };
    return fake;
}

} // namespace

TEST(UvcControlTable, NamesMatchByContainmentOrModelNumber)
{
    struct Case {
        const char* camera;
        const char* device;
        bool match;
    };
    // Where neither name contains the other, a shared word with a digit decides: "X920" matches,
    // and "cam1" does so despite its case. A shared plain word such as "USB" or "Webcam" is not
    // enough.
    const Case cases[] = {
        { "Studio Webcam X920", "Studio Webcam X920", true },
        { "Studio Webcam X920: Studio Webcam", "Studio Webcam X920", true },
        { "Desk Camera X920 (USB)", "X920 Pro Stream", true },
        { "Front cam1", "Cam1 HD", true },
        { "Logitech USB", "USB Video", false },
        { "Logitech Webcam", "HD Webcam C270", false },
        { "", "Anything", false },
        { "Cam", "", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(uvcNameMatches(QString::fromUtf8(c.camera), QString::fromUtf8(c.device)), c.match) << c.camera;
}

TEST(UvcControlTable, AutoExposureModes)
{
    // The argument is a bit mask of modes. 0x0A holds 8 and 2 and gives 8, 0x05 gives 4 and 0x03
    // gives 2. With no automatic bit set, the answer falls back to 2.
    EXPECT_EQ(chooseAutoExposureMode(0x0A), 8u);
    EXPECT_EQ(chooseAutoExposureMode(0x05), 4u);
    EXPECT_EQ(chooseAutoExposureMode(0x03), 2u);
    EXPECT_EQ(chooseAutoExposureMode(0x01), 2u);
    EXPECT_EQ(chooseAutoExposureMode(0), 2u);
    // Mode bits and V4L2 menu values are numbered differently, so the two conversions must undo
    // each other.
    for (uint32_t bit : { 1u, 2u, 4u, 8u })
        EXPECT_EQ(autoExposureModeBit(autoExposureMenuValue(bit)), bit);
    EXPECT_EQ(autoExposureMenuValue(1), V4L2_EXPOSURE_MANUAL);
    EXPECT_EQ(autoExposureMenuValue(2), V4L2_EXPOSURE_AUTO);
    // Ids outside the table yield an empty entry instead of reading past its end.
    EXPECT_EQ(uvcControlEntry(16).id, NoUvcControl);
    EXPECT_EQ(uvcControlEntry(99).name, std::string());
    EXPECT_EQ(uvcControlEntry(WhiteBalance).autoControl, AutoWhiteBalance);
}

TEST(UvcCameraControls, ProbesOfferedControlsInRequestOrder)
{
    LogCapture log;
    auto controls = UvcCameraControls::openDevice(webcam(), "Studio Cam");
    QList<int> ids;
    for (const UvcControlInfo& info : controls->controls())
        ids << info.id;
    // The fake's map sorts by V4L2 id, so this order can't come from the device; it is the order
    // in which the probe asks.
    EXPECT_EQ(ids,
        (QList<int> { AutoExposure, Brightness, Contrast, Hue, WhiteBalance, PowerLineFrequency, AutoWhiteBalance }));
    EXPECT_TRUE(log.has("UVC: GET_CUR failed for 'Gain' - skipping"));
    EXPECT_FALSE(controls->hasControl(Gain));

    UvcControlInfo info;
    ASSERT_TRUE(controls->controlInfo(AutoExposure, info));
    // The exposure menu is presented as an on/off toggle: menu value 3, aperture priority, becomes
    // 1 and manual becomes 0.
    EXPECT_EQ(info.kind, Toggle);
    EXPECT_EQ(info.current, 1) << "aperture priority is automatic";
    EXPECT_EQ(info.defaultValue, 1);
    EXPECT_EQ(controls->autoExposureMode(), 8u);

    ASSERT_TRUE(controls->controlInfo(Hue, info));
    EXPECT_EQ(info.step, 1) << "a step of 0 reads as 1";
    ASSERT_TRUE(controls->controlInfo(AutoWhiteBalance, info));
    EXPECT_EQ(info.current, 1);
    EXPECT_EQ(info.maximum, 1);
    EXPECT_TRUE(log.has("UVC: control 'White balance' min=2800 max=6500 step=10 cur=4600"));
}

TEST(UvcCameraControls, ReadsAndWritesGoToTheDevice)
{
    LogCapture log;
    auto fake = webcam();
    // Ownership moves into the controls on the next line; this plain pointer lets the test inspect
    // and change the device afterwards.
    FakeControls* device = fake.get();
    auto controls = UvcCameraControls::openDevice(std::move(fake), "Studio Cam");

    int value = 0;
    ASSERT_TRUE(controls->getCurrent(Brightness, value));
    EXPECT_EQ(value, -10);

    // Off is translated to the manual menu value, which is 1 in V4L2, so the raw toggle value must
    // not reach the device.
    EXPECT_TRUE(controls->setCurrent(AutoExposure, 0));
    EXPECT_EQ(device->controls[V4L2_CID_EXPOSURE_AUTO].value, V4L2_EXPOSURE_MANUAL);
    ASSERT_TRUE(controls->getCurrent(AutoExposure, value));
    EXPECT_EQ(value, 0);
    // On goes back to the automatic mode chosen by the probe: bit 8, written as menu value 3.
    EXPECT_TRUE(controls->setCurrent(AutoExposure, 1));
    EXPECT_EQ(device->controls[V4L2_CID_EXPOSURE_AUTO].value, V4L2_EXPOSURE_APERTURE_PRIORITY);

    device->controls[V4L2_CID_CONTRAST].writable = false;
    EXPECT_FALSE(controls->setCurrent(Contrast, 50));
    EXPECT_TRUE(log.has("UVC: SET_CUR failed for control 0x3 (0x5)"));

    const int readsBefore = device->reads;
    EXPECT_FALSE(controls->getCurrent(NoUvcControl, value));
    EXPECT_FALSE(controls->setCurrent(NoUvcControl, 1));
    EXPECT_EQ(device->reads, readsBefore) << "no request for a control that does not exist";
    EXPECT_TRUE(controls->getCurrent(Zoom, value) == false) << "the camera has no zoom";
}

TEST(UvcCameraControls, CameraThatCannotBeReachedHasNoControls)
{
    LogCapture log;
    // Opening still returns an object when no device matches, so callers can use it without a null
    // check; its list is empty and its reads and writes fail.
    auto controls = UvcCameraControls::open(QByteArray("/dev/video-none"), "No Such Camera Z999");
    EXPECT_TRUE(controls->controls().isEmpty());
    int value = 0;
    EXPECT_FALSE(controls->getCurrent(Brightness, value));
    EXPECT_FALSE(controls->setCurrent(Brightness, 1));
    EXPECT_TRUE(log.has("UVC: no USB device matched camera 'No Such Camera Z999' (id '/dev/video-none') - camera "
                        "controls unavailable"));

    // Here a device exists but answers no query, which is logged differently from a camera that
    // was not found.
    auto empty = UvcCameraControls::openDevice(std::make_unique<FakeControls>(), "Bare Cam");
    EXPECT_TRUE(empty->controls().isEmpty());
    EXPECT_TRUE(log.has("UVC: device for 'Bare Cam' advertised no usable controls"));
}
