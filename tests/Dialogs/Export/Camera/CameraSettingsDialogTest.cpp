// The camera dialog over a fake V4L2 control table behind the real UVC control layer.
#include "Dialogs/Export/Camera/CameraSettingsDialog.h"

#include "Support/QStringPrinter.h"
#include "Video/Camera/UvcCameraControls.h"

#include <gtest/gtest.h>

#include <linux/videodev2.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSlider>

#include <cerrno>
#include <map>
#include <set>

namespace {

// Keeps the camera's controls in a map that tests fill and inspect directly. An id that is not in
// the map counts as a control the camera does not have: reads and queries return false for it, and
// writes fail with an error code.
class FakeControls : public UvcControls::ControlDevice {
public:
    struct Control {
        UvcControls::ControlRange range;
        int32_t value = 0;
    };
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
        const auto it = controls.find(id);
        if (it == controls.end())
            return false;
        value = it->second.value;
        return true;
    }
    // Stores the value without checking it against the range and logs the write in order. Values
    // that a test puts straight into the map bypass the log, so writes holds only what came
    // through this call.
    bool setControl(uint32_t id, int32_t value, int& errorCode) override
    {
        const auto it = controls.find(id);
        if (it == controls.end()) {
            errorCode = EIO;
            return false;
        }
        it->second.value = value;
        writes.push_back({ id, value });
        return true;
    }
    // Only the exposure mode has menu entries here. The power line control reports none, so its
    // choices cannot come from this answer.
    bool hasMenuEntry(uint32_t id, uint32_t index) override
    {
        return id == V4L2_CID_EXPOSURE_AUTO && menu.count(index);
    }

    std::map<uint32_t, Control> controls;
    std::set<uint32_t> menu;
    std::vector<std::pair<uint32_t, int32_t>> writes;
};

// The fake is owned through the control layer that is handed to the dialog; the raw pointer is
// only for looking inside and must not be used once the dialog is gone.
struct Camera {
    FakeControls* fake = nullptr;
    std::unique_ptr<CameraSettingsDialog> dialog;
};

Camera open(std::map<uint32_t, FakeControls::Control> controls, bool exposureMenu = true)
{
    // Removes the stored settings of the dialog first, so that values kept from an earlier test
    // cannot change what the new dialog shows or writes.
    QSettings().remove(QStringLiteral("CameraSettingsDialog"));
    auto fake = std::make_unique<FakeControls>();
    fake->controls = std::move(controls);
    if (exposureMenu)
        fake->menu = { V4L2_EXPOSURE_MANUAL, V4L2_EXPOSURE_APERTURE_PRIORITY };
    Camera camera;
    // The pointer has to be taken before the move below, which leaves the local unique_ptr empty.
    camera.fake = fake.get();
    camera.dialog = std::make_unique<CameraSettingsDialog>(
        UvcCameraControls::openDevice(std::move(fake), QStringLiteral("Test Camera")), nullptr);
    return camera;
}

// Collects the label texts of all form layouts, row by row. Each row needs an item in its label
// role, because the result of itemAt() is used directly; a label widget that is not a QLabel is
// skipped.
QStringList rowLabels(CameraSettingsDialog& dialog)
{
    QStringList labels;
    for (QFormLayout* form : dialog.findChildren<QFormLayout*>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            if (auto* label = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget()))
                labels << label->text();
        }
    }
    return labels;
}

QPushButton* restoreButton(CameraSettingsDialog& dialog)
{
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::RestoreDefaults);
}

// Each entry is a range followed by the current value. The last number of a range is the default:
// brightness stands at -10 with default 0 and power line at 2 with default 1, so restoring
// defaults has something to change in both.
std::map<uint32_t, FakeControls::Control> webcam()
{
    return {
        { V4L2_CID_EXPOSURE_AUTO, { { 0, 3, 1, 3 }, V4L2_EXPOSURE_APERTURE_PRIORITY } },
        { V4L2_CID_EXPOSURE_ABSOLUTE, { { 3, 2047, 1, 250 }, 333 } },
        { V4L2_CID_BRIGHTNESS, { { -64, 64, 1, 0 }, -10 } },
        { V4L2_CID_POWER_LINE_FREQUENCY, { { 0, 2, 1, 1 }, 2 } },
    };
}

TEST(CameraSettingsDialogTest, ExposureWithItsAutoBox)
{
    Camera camera = open(webcam());
    CameraSettingsDialog& dialog = *camera.dialog;
    ASSERT_TRUE(dialog.hasAdjustableSettings());
    EXPECT_EQ(rowLabels(dialog), (QStringList { "Exposure time:", "Brightness:", "Power line frequency:" }));
    auto* autoBox = dialog.findChild<QCheckBox*>();
    ASSERT_TRUE(autoBox);
    EXPECT_EQ(autoBox->text(), QStringLiteral("Auto"));
    EXPECT_TRUE(autoBox->isChecked());
    // Sliders are picked by their position among the children: 0 is exposure time and 1 is
    // brightness, in the order of the rows.
    QSlider* exposure = dialog.findChildren<QSlider*>().value(0);
    EXPECT_FALSE(exposure->isEnabled());

    // Off: manual mode, and the camera returns to the value shown.
    autoBox->setChecked(false);
    EXPECT_TRUE(exposure->isEnabled());
    EXPECT_EQ(camera.fake->controls[V4L2_CID_EXPOSURE_AUTO].value, V4L2_EXPOSURE_MANUAL);
    // The exposure time is the last entry in the log, so the switch to manual mode has to be
    // written before it.
    EXPECT_EQ(camera.fake->writes.back(), std::make_pair(uint32_t(V4L2_CID_EXPOSURE_ABSOLUTE), 333));
    // On again: the slider shows what the camera chose, without writing it back.
    camera.fake->controls[V4L2_CID_EXPOSURE_ABSOLUTE].value = 100;
    autoBox->setChecked(true);
    EXPECT_EQ(exposure->value(), 100);
    // The value 100 was put into the map by the test. If moving the slider to it caused a write,
    // the exposure time would be the last entry here.
    EXPECT_NE(camera.fake->writes.back().first, uint32_t(V4L2_CID_EXPOSURE_ABSOLUTE));
}

TEST(CameraSettingsDialogTest, RowsWriteLiveAndRestoreDefaultsWritesOnlyChanges)
{
    Camera camera = open(webcam());
    CameraSettingsDialog& dialog = *camera.dialog;
    QSlider* brightness = dialog.findChildren<QSlider*>().value(1);
    brightness->setValue(20);
    EXPECT_EQ(camera.fake->controls[V4L2_CID_BRIGHTNESS].value, 20);
    auto* powerLine = dialog.findChild<QComboBox*>();
    ASSERT_EQ(powerLine->count(), 3); // no "Auto" above the range
    EXPECT_EQ(powerLine->currentText(), QStringLiteral("60 Hz"));

    // Emptied so that the log covers only what follows; the slider change above has already added
    // an entry.
    camera.fake->writes.clear();
    restoreButton(dialog)->click();
    EXPECT_EQ(camera.fake->controls[V4L2_CID_BRIGHTNESS].value, 0);
    EXPECT_EQ(camera.fake->controls[V4L2_CID_POWER_LINE_FREQUENCY].value, 1);
    EXPECT_EQ(powerLine->currentText(), QStringLiteral("50 Hz"));
    camera.fake->writes.clear();
    // The first click has already brought the controls to where the dialog wants them, so a second
    // one must find no difference and write nothing.
    restoreButton(dialog)->click();
    EXPECT_TRUE(camera.fake->writes.empty());
}

TEST(CameraSettingsDialogTest, AutoExposureAloneAndNoControls)
{
    // With no exposure time to sit beside, the automatic mode gets a row of its own. The row label
    // names it, so the box itself carries no text.
    Camera alone = open({ { V4L2_CID_EXPOSURE_AUTO, { { 0, 3, 1, 3 }, V4L2_EXPOSURE_MANUAL } } });
    EXPECT_EQ(rowLabels(*alone.dialog), QStringList { "Auto exposure:" });
    auto* box = alone.dialog->findChild<QCheckBox*>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->text().isEmpty());

    // Without controls the dialog still opens: it has no groups, its restore button is disabled
    // and a label explains why.
    Camera none = open({}, false);
    EXPECT_FALSE(none.dialog->hasAdjustableSettings());
    EXPECT_FALSE(restoreButton(*none.dialog)->isEnabled());
    EXPECT_TRUE(none.dialog->findChildren<QGroupBox*>().isEmpty());
    bool shown = false;
    for (QLabel* label : none.dialog->findChildren<QLabel*>())
        shown = shown
            || label->text() == QStringLiteral("This camera does not expose any adjustable settings.");
    EXPECT_TRUE(shown);
}

TEST(CameraSettingsDialogTest, ValueTexts)
{
    // V4L2 counts absolute exposure in units of 100 µs, so 10000 is one second. 333 gives 10000 /
    // 333 = 30.03, shown as 1/30 s, while 25000 is shown as 2.5 s. Zero has no reciprocal and
    // stays a plain 0. The ids are the dialog's own, not V4L2 control ids.
    struct Case {
        int id;
        int value;
        const char* text;
    } cases[] = {
        { ExposureTime, 333, "1/30 s" },
        { ExposureTime, 100, "1/100 s" },
        { ExposureTime, 10000, "1 s" },
        { ExposureTime, 25000, "2.5 s" },
        { ExposureTime, 0, "0" },
        { WhiteBalance, 4600, "4600 K" },
        { Brightness, 128, "128" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CameraSettingsDialog::valueText(c.id, c.value), QLatin1String(c.text)) << c.value;
}

} // namespace
