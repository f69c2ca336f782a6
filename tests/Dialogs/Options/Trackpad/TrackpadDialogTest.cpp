/*
 * Checks the trackpad page of the options and the reading of the system's pinch setting behind it.
 * TrackpadPinchSetting gets its values through a replaceable reader, so a test can pretend that
 * pinching is switched off in the system; the page then shows a notice and disables its pinch
 * controls. The other tests follow the controls into the options through OnOK. The installed
 * reader is shared by all tests here, so it must be removed after use.
 */
#include "Dialogs/Options/Trackpad/TrackpadDialog.h"

#include "Dialogs/Options/Base/LivePageTest.h"
#include "Dialogs/Options/Display/DisplayPagesHostDouble.h"
#include "Dialogs/Options/Navigation/NavigationOptionsDialog.h"
#include "Dialogs/Options/Trackpad/TrackpadPinchSetting.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Sliders/TSYSlider.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Value = TrackpadPinchSetting::Value;

class TrackpadPageTest : public LivePageTest<TrackpadDialog> {
protected:
    TrackpadPageTest()
    {
        // Known start values; gesture help is off here, which differs from the page default and
        // lets the reset test see it change.
        options().enableDirectionalPinch = true;
        options().pinchSensitivityPercent = 100;
        options().showTouchGestureHelp = false;
    }
    // The reader would otherwise stay installed and decide the result of later tests.
    ~TrackpadPageTest() override { TrackpadPinchSetting::installReader(nullptr); }

    DisplayPagesHostDouble host;
};

TEST(TrackpadPinchSetting, CountsMissingValuesAsOn)
{
    using Values = std::vector<std::optional<Value>>;
    // Pinching counts as off only if a usable value is present and none of the values is on. A
    // missing value or one of another type says nothing, so the answer stays on. A Number is
    // judged by the second member and a Boolean by the third: { Boolean, 0, true } is on despite
    // its 0.
    const struct {
        const char* name;
        Values values;
        bool on;
    } cases[] = {
        { "neither domain", { std::nullopt, std::nullopt }, true },
        { "0 in the first", { Value { Value::Number, 0, false }, std::nullopt }, false },
        { "1 in the second", { std::nullopt, Value { Value::Number, 1, false } }, true },
        { "false and 0", { Value { Value::Boolean, 0, false }, Value { Value::Number, 0, false } }, false },
        { "one of them on", { Value { Value::Boolean, 0, false }, Value { Value::Boolean, 0, true } }, true },
        { "another type", { Value { Value::Other, 0, false }, std::nullopt }, true },
    };
    for (const auto& c : cases) {
        // The lambda holds its own copy of the values, so it does not depend on the loop variable.
        TrackpadPinchSetting::installReader([values = c.values] { return values; });
        EXPECT_EQ(TrackpadPinchSetting::isPinchEnabled(), c.on) << c.name;
    }
    // Without an installed reader the answer is on as well.
    TrackpadPinchSetting::installReader(nullptr);
    EXPECT_TRUE(TrackpadPinchSetting::isPinchEnabled());
}

TEST_F(TrackpadPageTest, PinchOffInTheSystemDisablesThePinchControls)
{
    // Installed before makePage, so the page finds the setting off while it is being built. A
    // single 0 is enough, since the missing second value does not count as on.
    TrackpadPinchSetting::installReader([] {
        return std::vector<std::optional<Value>> { Value { Value::Number, 0, false }, std::nullopt };
    });
    TrackpadDialog& p = makePage();
    // isVisibleTo asks whether the label would be visible if the page were, so the page need not
    // be shown.
    EXPECT_TRUE(p.m_systemPinchOffLabel->isVisibleTo(&p));
    EXPECT_FALSE(p.m_directionalPinch->isEnabled());
    EXPECT_FALSE(p.m_pinchSensitivity->isEnabled());
    EXPECT_FALSE(p.m_keyModifiersGroupBox->isEnabled());
    // Gesture help and the reset button do not depend on pinching and stay usable.
    EXPECT_TRUE(p.m_showGestureHelp->isEnabled());
    EXPECT_TRUE(p.m_defaultSettingsButton->isEnabled());
}

TEST_F(TrackpadPageTest, PinchOnShowsNoNotice)
{
    TrackpadDialog& p = makePage();
    EXPECT_FALSE(p.m_systemPinchOffLabel->isVisibleTo(&p));
    EXPECT_TRUE(p.m_directionalPinch->isEnabled());
    EXPECT_TRUE(p.m_keyModifiersGroupBox->isEnabled());
}

TEST_F(TrackpadPageTest, ThePinchModeChangesTheModifierTexts)
{
    const QString key = NavigationOptionsDialog::modifierKeyLabel(Qt::AltModifier, false);
    TrackpadDialog& p = makePage();
    EXPECT_EQ(p.m_noModPinchLabel->text(), "Zoom the axis you pinch along");
    EXPECT_TRUE(p.m_flipPinchLabel->toolTip().startsWith(QString("Hold %1 while pinching").arg(key)));
    // Switching from directional to simple pinch must rewrite the label and the tool tip at once,
    // without OnOK.
    p.m_simplePinch->click();
    EXPECT_EQ(p.m_noModPinchLabel->text(), "Zoom primary axis");
    EXPECT_TRUE(
        p.m_flipPinchLabel->toolTip().endsWith("frequency on the spectrogram, intensity on the spectrum."));
    EXPECT_TRUE(p.isModified());
    EXPECT_EQ(p.m_flipKeyLabel->text(), NavigationOptionsDialog::modifierKeyLabel(Qt::AltModifier, true));
}

TEST_F(TrackpadPageTest, OnOKStoresEachControl)
{
    TrackpadDialog& p = makePage();
    p.m_simplePinch->click();
    // The value label and the tool tip follow the slider at once; note that their texts differ in
    // the space before the percent sign.
    p.m_pinchSensitivity->setValue(150);
    EXPECT_EQ(p.m_pinchSensitivityValue->text(), "150 %");
    EXPECT_EQ(p.m_pinchSensitivity->toolTip(), "Pinch sensitivity: 150%");
    p.OnOK();
    EXPECT_FALSE(options().enableDirectionalPinch);
    EXPECT_EQ(options().pinchSensitivityPercent, 150);
    // The gesture help did not change, so the main window is left alone.
    EXPECT_EQ(host.controlUpdates, 0);
    // This click is the first change to the gesture help, so the second OnOK asks the host for
    // exactly one update.
    p.m_showGestureHelp->click();
    p.OnOK();
    EXPECT_TRUE(options().showTouchGestureHelp);
    EXPECT_EQ(host.controlUpdates, 1);
}

TEST_F(TrackpadPageTest, ResetGivesThePageDefaults)
{
    // Together with the fixture's gesture help setting, all three values now differ from the
    // defaults, so a control that the reset misses is noticed.
    options().enableDirectionalPinch = false;
    options().pinchSensitivityPercent = 300;
    TrackpadDialog& p = makePage();
    p.m_defaultSettingsButton->click();
    EXPECT_TRUE(p.m_directionalPinch->isChecked());
    EXPECT_EQ(p.m_pinchSensitivity->value(), 100);
    EXPECT_EQ(p.m_pinchSensitivityValue->text(), "100 %");
    EXPECT_TRUE(p.m_showGestureHelp->isChecked());
    EXPECT_TRUE(p.isModified());
}

TEST_F(TrackpadPageTest, AStoredSensitivityOutOfRangeIsHeldAtTheEnd)
{
    options().pinchSensitivityPercent = 1000;
    TrackpadDialog& p = makePage();
    // The slider ends at 400, so 1000 is shown as 400. OnOK then stores what the slider holds,
    // which corrects the option although the user changed nothing.
    EXPECT_EQ(p.m_pinchSensitivity->value(), 400);
    p.OnOK();
    EXPECT_EQ(options().pinchSensitivityPercent, 400);
}

} // namespace
