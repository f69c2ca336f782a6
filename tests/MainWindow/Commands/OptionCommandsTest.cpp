/*
 * Triggers option, volume, dialog and slider commands and checks their effect on the engine's
 * options and on a host double. A test sets fields of the double, such as volume or sliders,
 * triggers an action and then reads the changed fields or the counters of dialogs and questions.
 * Tests that need a toolbar widget choose a toolbar layout before start() and switch back to
 * "Standard" at the end, because the layout manager is shared.
 */
#include "../Toolbars/CommandHostDouble.h"
#include "../Window/MainWindowFixture.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "Profiles/ActionID.h"
#include "Profiles/ToolbarSchema.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"
#include "Widgets/Sliders/OutputVolumeSlider.h"

#include <QToolBar>

using namespace ActionID;

class OptionCommandsTest : public MainWindowTest {
protected:
    Options::KalventGraphOptions& options() { return engine.getOptions(); }
    void trigger(int id) { window->getAction(id)->trigger(); }

    CommandHostDouble host;
};

TEST_F(OptionCommandsTest, InputVolumeStepsStayWithinTheRange)
{
    start();
    struct Case {
        int id;
        bool settable;
        int before, after;
    };
    // A step is 5 and the result is held within 0 and 100: 98 goes to 100 instead of 103, 3 goes
    // to 0 instead of -2, and 40 goes to 45. When the volume is not settable, both commands leave
    // it as it was.
    const Case cases[] = {
        { ID_VOLUME_INCREASEINPUT, true, 98, 100 },
        { ID_VOLUME_DECREASEINPUT, true, 3, 0 },
        { ID_VOLUME_INCREASEINPUT, true, 40, 45 },
        { ID_VOLUME_INCREASEINPUT, false, 40, 40 },
        { ID_VOLUME_DECREASEINPUT, false, 40, 40 },
    };
    for (const Case& c : cases) {
        host.volumeSettable = c.settable;
        host.volume = c.before;
        trigger(c.id);
        EXPECT_EQ(host.volume, c.after) << c.id << " at " << c.before;
    }
}

TEST_F(OptionCommandsTest, OutputVolumeStepsStayWithinTheRangeAndMoveTheSlider)
{
    ToolbarSchema schema;
    // The slider exists only if the current toolbar layout contains its element, so the layout is
    // added and made current before start().
    schema.table.rows.push_back({ ToolbarElement(IDC_MASTERVOLUME) });
    std::string name = "Volume";
    ToolbarSchema::globalManager().addSchema(name, schema, true);
    ToolbarSchema::globalManager().setCurrentName(name);
    start();
    OutputVolumeSlider* slider = window->toolbarWidgets().outputVolume;
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->maximum(), 500);

    struct Case {
        int id;
        float before, after;
    };
    // A step is 0.05 within 0 and 1: 0.98 would give 1.03 and stops at 1, 0.02 would give -0.03
    // and stops at 0.
    const Case cases[] = {
        { ID_VOLUME_INCREASEOUTPUT, 0.98f, 1.0f },
        { ID_VOLUME_DECREASEOUTPUT, 0.02f, 0.0f },
        { ID_VOLUME_DECREASEOUTPUT, 0.5f, 0.45f },
    };
    for (const Case& c : cases) {
        engine.setOutputVolume(c.before);
        trigger(c.id);
        EXPECT_FLOAT_EQ(engine.getDeviceOptions().playbackVolume, c.after) << c.before;
        // The slider spreads the range 0 to 1 over 500 positions, so 0.45 belongs at 225. Rounding
        // keeps a product just below a whole number from losing one position.
        EXPECT_EQ(slider->value(), qRound(c.after * 500.0f));
    }
    // Moving the slider sets the engine's volume.
    slider->setValue(250);
    EXPECT_FLOAT_EQ(engine.getDeviceOptions().playbackVolume, 0.5f);
    EXPECT_EQ(slider->toolTip(), QStringLiteral("Master Volume for all audio playback: 50%"));
    // The manager outlives this test, and the next window would otherwise be built with the volume
    // layout.
    ToolbarSchema::globalManager().setCurrentName("Standard");
}

TEST_F(OptionCommandsTest, TheLastCustomSpeedIsKeptOnlyWhenLeavingOne)
{
    makeWindow();
    struct Case {
        double current, lastCustom, next;
        double expectedLastCustom;
    };
    // Here 0.5 and 1.0 are not custom speeds, while 0.75 and 1.5 are. Leaving 0.75 for 1.0 stores
    // 0.75; leaving 0.5 for 1.0 keeps the stored 1.3, and leaving 1.5 for 0.5 replaces 0.75 by
    // 1.5.
    const Case cases[] = {
        { 0.75, 1.0, 1.0, 0.75 },
        { 1.0, 0.75, 2.0, 0.75 },
        { 0.5, 1.3, 1.0, 1.3 },
        { 1.5, 0.75, 0.5, 1.5 },
    };
    for (const Case& c : cases) {
        // Written straight into the options, so that setPlaybackSpeed sees the prepared pair and
        // makes the only change.
        options().playbackSpeed = c.current;
        options().lastCustomPlaybackSpeed = c.lastCustom;
        window->setPlaybackSpeed(c.next);
        EXPECT_DOUBLE_EQ(options().playbackSpeed, c.next);
        EXPECT_DOUBLE_EQ(options().lastCustomPlaybackSpeed, c.expectedLastCustom)
            << c.current << " to " << c.next;
    }
}

TEST_F(OptionCommandsTest, TheSettingsWindowOpensOnceAndKeepsItsPage)
{
    start();
    trigger(ID_OPTIONS_ANALYZER);
    ASSERT_EQ(host.sheetsMade, 1);
    EXPECT_EQ(host.sheetPage, 3);
    // A QPointer turns null when the widget is destroyed, which is how the test later sees that
    // closing deleted the window. A plain pointer would be left dangling.
    QPointer<QWidget> sheet = window->optionsSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Settings"));

    trigger(ID_OPTIONS_COLORMAP);
    EXPECT_EQ(host.sheetsMade, 1);
    EXPECT_EQ(window->optionsSheet(), sheet.data());
    // The second command asks for the color map, but the open window stays on page 3. The page is
    // read from the window, as no new one was made to report it.
    EXPECT_EQ(sheet->property("page").toInt(), 3);

    // Closed, it goes; the next command makes a new one at its page.
    sheet->close();
    settle();
    EXPECT_TRUE(sheet.isNull());
    trigger(ID_EDITFUNDAMENTALRANGESCHEME);
    EXPECT_EQ(host.sheetsMade, 2);
    EXPECT_EQ(host.sheetPage, 10);
}

// Hiding and closing differ: a hidden window is kept and reused, so the count stays at 1, while a
// closed one is destroyed and the next command raises the count to 2.
TEST_F(OptionCommandsTest, SetSelectionShowsItsWindowAgainUntilItIsClosed)
{
    start();
    trigger(ID_EDIT_SETSELECTION);
    ASSERT_EQ(host.setSelectionDialogsMade, 1);
    const QPointer<QWidget> dialog = host.setSelectionDialog;
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());

    // Hidden, the same window shows again.
    dialog->hide();
    trigger(ID_EDIT_SETSELECTION);
    EXPECT_EQ(host.setSelectionDialogsMade, 1);
    EXPECT_TRUE(dialog->isVisible());

    // Closed, it goes; the command makes a new one.
    dialog->close();
    settle();
    EXPECT_TRUE(dialog.isNull());
    trigger(ID_EDIT_SETSELECTION);
    EXPECT_EQ(host.setSelectionDialogsMade, 2);
    ASSERT_TRUE(host.setSelectionDialog);
    EXPECT_TRUE(host.setSelectionDialog->isVisible());
}

TEST_F(OptionCommandsTest, NormaliseAsksOnlyWhenThereIsSomethingToNormalise)
{
    start();
    // An empty document.
    ASSERT_NE(window->newView(true, QStringLiteral("empty"), nullptr), nullptr);
    settle();
    trigger(ID_EDIT_NORMALIZEVOLUME);
    // A document is open here, so the missing question is due to its being empty and not to there
    // being no document.
    EXPECT_EQ(host.normalizeQuestions, 0);

    ASSERT_TRUE(window->openFile(QString::fromStdString(tone("tone.wav").string()), 0, 0));
    settle();
    trigger(ID_EDIT_NORMALIZEVOLUME);
    EXPECT_EQ(host.normalizeQuestions, 1);
}

TEST_F(OptionCommandsTest, TheResonanceMatrixBringsASliderOnlyToADocumentWithoutOne)
{
    start();
    ASSERT_TRUE(window->openFile(QString::fromStdString(tone("tone.wav").string()), 0, 0));
    settle();
    struct Case {
        int slidersBefore;
        int changes;
    };
    // With no slider the command adds one, a single change from 0 to 1. With two it changes
    // nothing, and the count stays at 2.
    for (const Case& c : { Case { 0, 1 }, Case { 2, 0 } }) {
        // Switched off in each turn, so that the trigger turns the matrix on; only that direction
        // can bring a slider.
        options().vowelChartShowResonanceMatrix = false;
        host.sliders = c.slidersBefore;
        host.sliderCountChanges = 0;
        trigger(ID_VOWELCHARTCONTEXT_SHOWRESONANCEMATRIX);
        EXPECT_EQ(host.sliderCountChanges, c.changes) << c.slidersBefore;
        EXPECT_EQ(host.sliders, std::max(c.slidersBefore, 1));
    }
    // Turning it off makes none.
    host.sliders = 0;
    host.sliderCountChanges = 0;
    trigger(ID_VOWELCHARTCONTEXT_SHOWRESONANCEMATRIX);
    EXPECT_FALSE(options().vowelChartShowResonanceMatrix);
    EXPECT_EQ(host.sliderCountChanges, 0);
}

TEST_F(OptionCommandsTest, OptionTogglesShowTheirState)
{
    start();
    struct Case {
        int id;
        // A pointer to member names the option without an object, so the table can be applied to
        // the engine's options in the loop.
        bool Options::KalventGraphOptions::*flag;
    };
    const Case cases[] = {
        { ID_HELP_SHOW_GESTURE_OVERLAY, &Options::KalventGraphOptions::showTouchGestureHelp },
        { ID_VOWELCHARTCONTEXT_SHOWHARMONICVOWELS, &Options::KalventGraphOptions::vowelChartHarmonicVowels },
        { ID_VOWELCHARTCONTEXT_LOGARITHMIC, &Options::KalventGraphOptions::vowelChartIsLog },
    };
    for (const Case& c : cases) {
        // A copy of the old value, against which both the option and the check mark are compared
        // after the trigger.
        const bool before = options().*c.flag;
        trigger(c.id);
        EXPECT_EQ(options().*c.flag, !before) << c.id;
        window->updateActions();
        EXPECT_EQ(window->getAction(c.id)->isChecked(), !before) << c.id;
    }
    trigger(ID_HELP_SHOW_WELCOME_DIALOG);
    trigger(ID_TOOLS_CUSTOMIZE_TOOLBARS);
    EXPECT_EQ(host.welcomeRuns, 1);
    EXPECT_EQ(host.customizeRuns, 1);
}

TEST_F(OptionCommandsTest, TheSliderCountEditorFollowsTheSlidersAndSetsThem)
{
    ToolbarSchema schema;
    schema.table.rows.push_back({ ToolbarElement(IDC_NUMSLIDERS) });
    std::string name = "Sliders";
    ToolbarSchema::globalManager().addSchema(name, schema, true);
    ToolbarSchema::globalManager().setCurrentName(name);
    // Set before start(), so that the editor shows 4 as soon as it is made.
    host.sliders = 4;
    start();
    NumericEditWidget* editor = window->toolbarWidgets().sliderCount;
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->spinBox()->value(), 4.0);
    EXPECT_EQ(editor->spinBox()->maximum(), 16.0);
    EXPECT_TRUE(editor->isEnabled());

    // Changing the value in the editor must reach the host; the test does not set host.sliders
    // itself.
    editor->spinBox()->setValue(7);
    EXPECT_EQ(host.sliders, 7);

    // Sliders that follow notes are not counted by hand.
    host.holdNotes = true;
    window->syncSliderCountEditor();
    EXPECT_FALSE(editor->isEnabled());
    // Held notes alone do not lock the editor: with 7 sliders it is disabled, with 0 it is enabled
    // again although holdNotes is still true.
    host.sliders = 0;
    window->syncSliderCountEditor();
    EXPECT_TRUE(editor->isEnabled());
    EXPECT_EQ(editor->spinBox()->value(), 0.0);
    ToolbarSchema::globalManager().setCurrentName("Standard");
}
