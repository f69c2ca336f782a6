/*
 * Triggers the window's panel and axis commands through their actions and checks the options they
 * change, the checked and enabled states that follow, and in several tests the update level left
 * pending in the engine. Each test calls startQuiet first, because a level can only be read while
 * updates are suspended. options() and layout() refer to the engine's live options, so a value
 * written there is the state the next command starts from. Action states are read through
 * updated(), never straight after a trigger.
 */
#include "../Window/MainWindowFixture.h"

#include "Analysis/Display/LinLogConverter.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Profiles/ActionID.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <QStatusBar>

using namespace ActionID;
using Layout = Options::WindowLayout;

class PanelCommandsTest : public MainWindowTest {
protected:
    Options::KalventGraphOptions& options() { return engine.getOptions(); }
    Layout& layout() { return options().windowLayout; }
    int pendingLevel() { return engine.implementation()->pendingUpdateLevel(); }
    // Started with the engine's updates held back, so that the level a command asks for stays
    // pending for the test to read.
    void startQuiet()
    {
        // start comes first, so that the start-up runs with updates on and only the commands
        // triggered later are held back.
        start();
        engine.setUpdatesSuspended(true);
    }
    void trigger(int id) { window->getAction(id)->trigger(); }
    QAction* updated(int id)
    {
        // Qt flips the mark of a checkable action by itself when it is triggered. Without this
        // refresh a test could read that flip instead of the state the window derives from its
        // options.
        window->updateActions();
        return window->getAction(id);
    }
};

TEST_F(PanelCommandsTest, FrequencyAxisOrientationsMoveTogether)
{
    startQuiet();
    struct Case {
        int id;
        bool spectrogramBefore, spectrumBefore;
        bool spectrogramAfter, spectrumAfter;
    };
    // True means a vertical axis. The last two cases move one axis alone: from (true, true) a
    // horizontal spectrum leaves the spectrogram vertical. A horizontal spectrogram beside a
    // vertical spectrum, (false, true), is in none of the expected results.
    const Case cases[] = {
        // A horizontal spectrogram axis takes the spectrum's with it.
        { ID_SCALEHORIZONTAL_SPECTROGRAM, true, true, false, false },
        // A vertical spectrum axis takes the spectrogram's with it.
        { ID_SCALEVERTICAL_SPECTRUM, false, false, true, true },
        { ID_SCALEHORIZONTAL_SPECTRUM, true, true, true, false },
        { ID_SCALEVERTICAL_SPECTROGRAM, false, false, true, false },
    };
    for (const Case& c : cases) {
        layout().spectrogramFrequencyVertical = c.spectrogramBefore;
        layout().spectrumFrequencyVertical = c.spectrumBefore;
        trigger(c.id);
        EXPECT_EQ(layout().spectrogramFrequencyVertical, c.spectrogramAfter) << c.id;
        EXPECT_EQ(layout().spectrumFrequencyVertical, c.spectrumAfter) << c.id;
        // The two spectrogram actions exclude each other: with the axis horizontal, the vertical
        // one is unchecked and the horizontal one checked.
        EXPECT_EQ(updated(ID_SCALEVERTICAL_SPECTROGRAM)->isChecked(), c.spectrogramAfter);
        EXPECT_EQ(updated(ID_SCALEHORIZONTAL_SPECTROGRAM)->isChecked(), !c.spectrogramAfter);
        EXPECT_EQ(updated(ID_SCALEVERTICAL_SPECTRUM)->isChecked(), c.spectrumAfter);
        // Stacking the spectrum needs exactly the spectrogram axis vertical.
        EXPECT_EQ(
            updated(ID_SPECTRUMCONTEXT_HORZ_STACKED)->isEnabled(), c.spectrogramAfter && !c.spectrumAfter);
    }
    // Read once after the loop: the level is still pending after all four commands because updates
    // stay suspended.
    EXPECT_EQ(pendingLevel(), 3);

    // The last case left stacking enabled: the command toggles it.
    const bool stacked = layout().horzSpectrumStacked;
    trigger(ID_SPECTRUMCONTEXT_HORZ_STACKED);
    EXPECT_EQ(layout().horzSpectrumStacked, !stacked);
    EXPECT_EQ(updated(ID_SPECTRUMCONTEXT_HORZ_STACKED)->isChecked(), !stacked);
}

TEST_F(PanelCommandsTest, ThePaneTogglesNeverLeaveBothPanesOff)
{
    startQuiet();
    struct Case {
        int id;
        unsigned before, after;
    };
    // Bit 2 is the spectrogram pane and bit 1 the spectrum pane. Switching the spectrogram off
    // from 2 would leave 0, so the spectrum comes on and the result is 1; from 3 the same command
    // simply leaves 1.
    const Case cases[] = {
        { ID_TOOLBAR_ANALYZER_SPECTROGRAM, 2, 1 },
        { ID_TOOLBAR_ANALYZER_SPECTRUM, 1, 2 },
        { ID_TOOLBAR_ANALYZER_SPECTRUM, 2, 3 },
        { ID_TOOLBAR_ANALYZER_SPECTROGRAM, 3, 1 },
    };
    for (const Case& c : cases) {
        options().setAnalyzerDisplayMode(c.before);
        trigger(c.id);
        // Only the two pane bits are compared; the display mode may carry others.
        EXPECT_EQ(options().analyzerDisplayMode & 3u, c.after) << c.id << " from " << c.before;
        EXPECT_EQ(updated(ID_TOOLBAR_ANALYZER_SPECTROGRAM)->isChecked(), (c.after & 2u) != 0);
        EXPECT_EQ(updated(ID_TOOLBAR_ANALYZER_SPECTRUM)->isChecked(), (c.after & 1u) != 0);
    }
}

TEST_F(PanelCommandsTest, ShowCommandsShowTheirPanelAndAreNeverChecked)
{
    startQuiet();
    struct Case {
        int id;
        uint32_t shown;
        // Bits the command has to clear; 0 where the case expects nothing to be hidden.
        uint32_t hidden;
    };
    const Case cases[] = {
        { ID_VIEW_SHORTTERMAUDIO, Layout::ShortTermAudioBit, Layout::ShortTermEggBit },
        { ID_VIEW_EGG_HISTORY, Layout::EggHistoryBit, 0 },
        { ID_VIEW_VIBRATO, Layout::VibratoViewBit, 0 },
    };
    for (const Case& c : cases) {
        // The whole mask is replaced, so the panel of the case starts hidden and the one that the
        // first case must hide starts shown.
        layout().windowVisibility = Layout::ShortTermEggBit;
        // The second round triggers the command with its panel already showing, where a toggle
        // would hide it again.
        for (int round = 0; round < 2; ++round) {
            trigger(c.id);
            EXPECT_EQ(layout().windowVisibility & (c.shown | c.hidden), c.shown) << c.id;
            QAction* action = updated(c.id);
            EXPECT_TRUE(action->isCheckable());
            EXPECT_FALSE(action->isChecked());
        }
    }
    EXPECT_EQ(pendingLevel(), 4);
}

TEST_F(PanelCommandsTest, PianoAndStaffTogglesFollowTheDisplayMode)
{
    startQuiet();
    // The mode is fixed first, so that each mark is read before and after its toggle in the same
    // display mode.
    options().setAnalyzerDisplayMode(2);
    const bool piano = updated(ID_VIEW_PIANO)->isChecked();
    trigger(ID_VIEW_PIANO);
    EXPECT_EQ(updated(ID_VIEW_PIANO)->isChecked(), !piano);
    const bool staff = updated(ID_VIEW_AMBITUSVIEW)->isChecked();
    trigger(ID_VIEW_AMBITUSVIEW);
    EXPECT_EQ(updated(ID_VIEW_AMBITUSVIEW)->isChecked(), !staff);
    EXPECT_EQ(pendingLevel(), 3);
}

TEST_F(PanelCommandsTest, TheFrequencyAxisMapping)
{
    startQuiet();
    trigger(ID_TOOLBAR_SCALELINEAR);
    // The scale has changed at once, although the engine's updates are held back.
    EXPECT_FALSE(engine.implementation()->frequencyScale().isLogarithmic());
    EXPECT_TRUE(updated(ID_TOOLBAR_SCALELINEAR)->isChecked());
    EXPECT_FALSE(updated(ID_TOOLBAR_SCALELOG)->isChecked());
    trigger(ID_TOOLBAR_SCALELOG);
    EXPECT_TRUE(engine.implementation()->frequencyScale().isLogarithmic());
    EXPECT_TRUE(updated(ID_TOOLBAR_SCALELOG)->isChecked());
    EXPECT_EQ(pendingLevel(), 4);
}

TEST_F(PanelCommandsTest, TheStatusBarCommandShowsAndHidesTheBar)
{
    startQuiet();
    // The expectations below hold only for a bar that starts out shown.
    ASSERT_TRUE(layout().windowVisibility & Layout::StatusBarBit);
    trigger(ID_VIEW_STATUSBAR);
    EXPECT_FALSE(layout().windowVisibility & Layout::StatusBarBit);
    EXPECT_FALSE(window->statusBar()->isVisible());
    EXPECT_FALSE(updated(ID_VIEW_STATUSBAR)->isChecked());
    trigger(ID_VIEW_STATUSBAR);
    // isVisible is true only while the window itself is shown as well, so this relies on the
    // window being on screen.
    EXPECT_TRUE(window->statusBar()->isVisible());
    EXPECT_TRUE(updated(ID_VIEW_STATUSBAR)->isChecked());
}

TEST_F(PanelCommandsTest, UseVideoIsAToggle)
{
    startQuiet();
    options().useVideo = false;
    trigger(ID_TOOLS_USE_VIDEO);
    EXPECT_TRUE(options().getUseVideo());
    EXPECT_TRUE(updated(ID_TOOLS_USE_VIDEO)->isChecked());
}
