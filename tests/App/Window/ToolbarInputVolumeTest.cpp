// The main window toolbar's input-volume slider: it follows and sets the engine's mixer control
// while that control is open, and stays at zero and unmovable while it is not.
#include "Audio/Devices/PortMixerVolumeControl.h"
#include "Engine/Devices/EngineInputVolume.h"
#include "Profiles/ActionID.h"
#include "Profiles/ToolbarSchema.h"
#include "Widgets/Sliders/LevelMeterSlider.h"
#include "Window/ProgramWindowFixture.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A mixer control whose volume is a number; open unless told otherwise.
class VolumeControlDouble : public PortMixerVolumeControl {
public:
    VolumeControlDouble()
        : PortMixerVolumeControl(nullptr, 1, nullptr)
    {
    }
    void open() override { opened = true; }
    bool isOpen() const override { return opened; }
    int getVolume() const override { return volume; }
    void setVolume(int percent) override
    {
        volume = percent;
        ++sets;
    }

    bool opened = true;
    int volume = 30;
    int sets = 0;
};

class ToolbarInputVolumeTest : public ProgramWindowFixture {
protected:
    // A toolbar of the input-volume slider alone.
    ToolbarInputVolumeTest()
    {
        ToolbarSchema schema;
        schema.table.rows.push_back({ ToolbarElement(ActionID::IDC_INPUTVOLUME) });
        std::string name = "Input volume";
        ToolbarSchema::globalManager().addSchema(name, schema, true);
        ToolbarSchema::globalManager().setCurrentName(name);
    }
    ~ToolbarInputVolumeTest() override { EngineInputVolume::installControl(nullptr); }

    LevelMeterSlider* toolbarSlider()
    {
        LevelMeterSlider* slider = window->toolbarWidgets().inputVolume;
        if (slider)
            slider->refreshFromInputVolume();
        return slider;
    }

    VolumeControlDouble control;
};

TEST_F(ToolbarInputVolumeTest, TheSliderSetsAndShowsTheOpenControlsVolume)
{
    EngineInputVolume::installControl(&control);
    start();
    LevelMeterSlider* slider = toolbarSlider();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value(), 30);

    slider->setValue(64);
    EXPECT_EQ(control.volume, 64);

    // Keys move the slider, and with it the volume.
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_End);
    EXPECT_EQ(slider->value(), slider->maximum());
    EXPECT_EQ(control.volume, 100);

    // A volume set elsewhere shows on the next refresh.
    control.volume = 12;
    EXPECT_EQ(toolbarSlider()->value(), 12);
}

TEST_F(ToolbarInputVolumeTest, AClosedControlLeavesTheVolumeAlone)
{
    control.opened = false;
    EngineInputVolume::installControl(&control);
    start();
    LevelMeterSlider* slider = toolbarSlider();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value(), 0);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_End);
    slider->setValue(50);
    EXPECT_EQ(control.sets, 0);
    EXPECT_EQ(control.volume, 30);
}

TEST_F(ToolbarInputVolumeTest, VolumesOutOfRangeAreClamped)
{
    EngineInputVolume::installControl(&control);
    const struct {
        int asked;
        int set;
    } cases[] = { { -5, 0 }, { 0, 0 }, { 100, 100 }, { 140, 100 } };
    for (const auto& c : cases) {
        EngineInputVolume::set(c.asked);
        EXPECT_EQ(control.volume, c.set) << c.asked;
    }
}

} // namespace
