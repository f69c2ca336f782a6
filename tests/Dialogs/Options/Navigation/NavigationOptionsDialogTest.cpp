/*
 * Drives the navigation page with real mouse clicks and compares its check boxes, its labels and
 * the engine's options. The fixture stores known option values before it builds and shows the
 * page, so a test knows which way each click switches a box. Without live apply the tests look at
 * the page itself; with it, they wait for the page to store a change and then read the option. The
 * modifier key names are checked apart from the page, through a static function.
 */
#include "Dialogs/Options/Navigation/NavigationOptionsDialog.h"

#include "Dialogs/Options/Help/OptionsHost.h"
#include "Engine/Documents/FileSessionFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/EngineAudioFactory.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A check box answers clicks on its indicator and text only, not across its whole width.
void click(QCheckBox* box)
{
    // mouseClick aims at the middle of the widget by default, which can lie to the right of a
    // short text; 8 pixels from the left edge hits the indicator.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

class HostDouble : public OptionsHost {
public:
    HostDouble() { install(this); }
    ~HostDouble() { install(nullptr); }
    bool showHelp(const char* anchor) override
    {
        anchors.emplace_back(anchor);
        return true;
    }
    bool saveSettings() override { return true; }
    void updateControlsFromOptions() override { ++refreshes; }
    std::vector<std::string> anchors;
    int refreshes = 0;
};

// The members are destroyed in reverse order, so the page goes first, while the host and the
// engine it works with still exist. Keep the page declared last.
class NavigationPageTest : public ::testing::Test {
protected:
    NavigationPageTest()
    {
        engine.createImplementation(nullptr, nullptr);
        // The options are set before the page is made, because the page takes its boxes from them.
        // Nearly all start off, so that a first click switches a box on.
        Options::KalventGraphOptions& o = engine.getOptions();
        o.lockSelection2 = true;
        o.enableHoverCursor = false;
        o.showTimeCursor = false;
        o.showFrequencyCursor = false;
        o.showIntensityCursor = false;
        o.showTimeRangeCrosshair = false;
        o.enableHoverSpectrum = false;
        o.syncLTASwithSelection = true;
        page = std::make_unique<NavigationOptionsDialog>();
        page->show();
    }
    Options::KalventGraphOptions& options() { return engine.getOptions(); }

    AppEngine engine { false, true };
    HostDouble host;
    std::unique_ptr<NavigationOptionsDialog> page;
};

TEST_F(NavigationPageTest, TheClickLabelsFollowDragSelectsAtOnce)
{
    // The clicks are aimed at positions inside the boxes, so the window must be on screen and laid
    // out first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    EXPECT_FALSE(page->m_dragSelects->isChecked());
    EXPECT_EQ(page->m_noModClickLabel->text(), "Set playback position");
    EXPECT_EQ(page->m_controlClickLabel->text(), "Set selection");
    click(page->m_dragSelects);
    EXPECT_EQ(page->m_noModClickLabel->text(), "Set selection");
    EXPECT_EQ(page->m_controlClickLabel->text(), "Set selection (always)");
    // The labels follow the box at once, but the option still has its old value because nothing
    // has been applied. The box is the inverse of the option: lockSelection2 true shows as
    // unchecked.
    EXPECT_TRUE(options().lockSelection2);
    EXPECT_EQ(page->m_controlKeyLabel->text(), "Ctrl");
    EXPECT_EQ(page->m_dragSelectsLabel->text(), "(when off, hold Ctrl to select)");
}

TEST_F(NavigationPageTest, BoxesThatNeedOthersBringThemAlong)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    click(page->m_enableHover);
    EXPECT_TRUE(page->m_showCrosshair->isChecked());
    EXPECT_TRUE(page->m_showTimeCursorLine->isChecked());
    // A dependency also works backwards: switching off the time line takes hover with it, while
    // the crosshair, which does not need hover, stays on.
    click(page->m_showTimeCursorLine);
    EXPECT_FALSE(page->m_enableHover->isChecked());
    EXPECT_TRUE(page->m_showCrosshair->isChecked());

    click(page->m_enableHover);
    click(page->m_showCrosshair);
    EXPECT_FALSE(page->m_enableHover->isChecked());

    // The time range brings the time and frequency lines along but leaves the intensity line
    // alone.
    click(page->m_showTimeRangeOnCrosshair);
    EXPECT_TRUE(page->m_showTimeCursorLine->isChecked());
    EXPECT_TRUE(page->m_showFrequencyCursorLine->isChecked());
    EXPECT_FALSE(page->m_showIntensityCursorLine->isChecked());
    // This link is looser than the one for hover: the frequency line was just switched on, so this
    // click switches it off, and the time range stays checked.
    click(page->m_showFrequencyCursorLine);
    EXPECT_TRUE(page->m_showTimeRangeOnCrosshair->isChecked());
}

TEST_F(NavigationPageTest, EachBoxReachesItsFieldByLiveApply)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    page->setLiveApply(true);
    // The order of the rows matters. Hover comes last because it switches on the crosshair and the
    // time line; if it came first, the later clicks on those two would switch them off and their
    // expected values would be wrong.
    const struct {
        QCheckBox* box;
        bool Options::OptionAttributes::*field;
        bool expected;
    } cases[] = {
        { page->m_dragSelects, &Options::OptionAttributes::lockSelection2, false },
        { page->m_showCrosshair, &Options::OptionAttributes::enableHoverCursor, true },
        { page->m_showTimeCursorLine, &Options::OptionAttributes::showTimeCursor, true },
        { page->m_showFrequencyCursorLine, &Options::OptionAttributes::showFrequencyCursor, true },
        { page->m_showIntensityCursorLine, &Options::OptionAttributes::showIntensityCursor, true },
        { page->m_showTimeRangeOnCrosshair, &Options::OptionAttributes::showTimeRangeCrosshair, true },
        { page->m_enableHover, &Options::OptionAttributes::enableHoverSpectrum, true },
    };
    for (const auto& c : cases) {
        click(c.box);
        EXPECT_TRUE(page->isModified()) << c.box->objectName().toStdString();
        // Waiting for the modified flag to clear lets the live apply finish before the next click.
        // Without the wait two clicks could share one apply, and the count of refreshes below
        // would fall short.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !page->isModified(); }, 2000));
        EXPECT_EQ(options().*c.field, c.expected) << c.box->objectName().toStdString();
    }
    // One refresh per apply, so seven rows give seven.
    EXPECT_EQ(host.refreshes, static_cast<int>(std::size(cases)));
    // The hidden box carries its stored value through.
    EXPECT_TRUE(options().syncLTASwithSelection);
    // The option is changed behind the page's back; reading it again must update the hidden box
    // without marking the page as modified.
    options().syncLTASwithSelection = false;
    page->readOptions();
    EXPECT_FALSE(page->m_syncLTASwithSelection->isChecked());
    EXPECT_FALSE(page->isModified());
}

TEST_F(NavigationPageTest, LearnMoreOpensThePagesOwnHelp)
{
    // The link target is deliberately not a help id: the page ignores it and asks for its own
    // fixed anchor.
    emit page->m_modifierHelpLabel->linkActivated(QStringLiteral("elsewhere"));
    EXPECT_EQ(host.anchors, std::vector<std::string> { "ref-settings-navigation" });
}

TEST(NavigationKeyLabels, AppleGlyphsAndThisMachinesNames)
{
    // The platform is passed in as a flag, so both sets of names can be tested on one machine.
    // With the flag set, withName adds the word after the glyph, and the Meta key has no label;
    // without it, the plain name is expected whether withName is set or not.
    const struct {
        Qt::KeyboardModifier modifier;
        bool withName;
        bool mac;
        QString label;
    } cases[] = {
        { Qt::ControlModifier, true, true, QString(QChar(0x2318)) + " Command" },
        { Qt::ControlModifier, false, true, QString(QChar(0x2318)) },
        { Qt::ShiftModifier, true, true, QString(QChar(0x21E7)) + " Shift" },
        { Qt::AltModifier, true, true, QString(QChar(0x2325)) + " Option" },
        { Qt::MetaModifier, true, true, QString() },
        { Qt::ControlModifier, true, false, "Ctrl" },
        { Qt::AltModifier, false, false, "Alt" },
        { Qt::ShiftModifier, true, false, "Shift" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(NavigationOptionsDialog::modifierKeyLabel(c.modifier, c.withName, c.mac), c.label)
            << c.modifier << c.withName << c.mac;
}

} // namespace
