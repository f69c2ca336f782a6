/*
 * Checks the playback speed menu against the engine's options, which hold the speed in force and
 * the last custom one. Opening the menu brings its marks in line with the options, and triggering
 * an entry writes to them. The same menu can also be put into a context menu.
 */
#include "MainWindowFixture.h"

#include "MainWindow/Window/PlaybackSpeedMenu.h"
#include "Profiles/ActionID.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QAction>
#include <QMenu>

using namespace ActionID;

TEST_F(MainWindowTest, PlaybackSpeedMenuChecksTheSpeedInForce)
{
    makeWindow();
    QMenu* menu = window->playbackSpeedMenu();
    ASSERT_NE(menu, nullptr);
    PlaybackSpeedMenu& entries = *window->playbackSpeedEntries();
    Options::KalventGraphOptions& options = engine.getOptions();

    struct Case {
        double speed;
        double lastCustom;
        bool fast, normal, slow, custom, customShown;
    };
    // A speed is matched with a small tolerance, so 1.0 plus 1e-13 still counts as normal. A last
    // custom speed of 1.0 hides the custom entry, as there is nothing special to go back to.
    const Case cases[] = {
        { 1.0 + 1e-13, 1.5, false, true, false, false, true },
        { 1.5, 1.5, false, false, false, true, true },
        { 2.0, 1.0, true, false, false, false, false },
        { 0.5, 0.75, false, false, true, false, true },
    };
    for (const Case& c : cases) {
        options.playbackSpeed = c.speed;
        options.lastCustomPlaybackSpeed = c.lastCustom;
        // The options were changed directly, so the marks are out of date until the menu is about
        // to show.
        emit menu->aboutToShow();
        SCOPED_TRACE(c.speed);
        EXPECT_EQ(entries.fastAction()->isChecked(), c.fast);
        EXPECT_EQ(entries.normalAction()->isChecked(), c.normal);
        EXPECT_EQ(entries.slowAction()->isChecked(), c.slow);
        EXPECT_EQ(entries.lastCustomAction()->isChecked(), c.custom);
        EXPECT_EQ(entries.lastCustomAction()->isVisible(), c.customShown);
    }
}

TEST_F(MainWindowTest, AFixedSpeedKeepsTheCustomOneForLater)
{
    makeWindow();
    QMenu* menu = window->playbackSpeedMenu();
    ASSERT_NE(menu, nullptr);
    PlaybackSpeedMenu& entries = *window->playbackSpeedEntries();
    Options::KalventGraphOptions& options = engine.getOptions();
    options.playbackSpeed = 1.25;
    options.lastCustomPlaybackSpeed = 1.0;

    // The 1.25 in force is none of the fixed speeds, so it becomes the last custom speed before
    // 2.0 replaces it. In the other order it would be lost.
    entries.fastAction()->trigger();
    EXPECT_DOUBLE_EQ(options.playbackSpeed, 2.0);
    EXPECT_DOUBLE_EQ(options.lastCustomPlaybackSpeed, 1.25);
    EXPECT_EQ(entries.lastCustomAction()->text(), QStringLiteral("Last custom speed (1.25\u00d7)"));

    entries.lastCustomAction()->trigger();
    EXPECT_DOUBLE_EQ(options.playbackSpeed, 1.25);

    // The opposite of the present value is set, because an action that is already in the wanted
    // state emits no signal.
    entries.pitchCompensationAction()->setChecked(!options.useTimeStretchPlayback);
    EXPECT_EQ(options.useTimeStretchPlayback, entries.pitchCompensationAction()->isChecked());
}

TEST_F(MainWindowTest, ContextMenusGetThePlaybackSpeedMenuOnce)
{
    makeWindow();
    QMenu context;
    QAction* step = window->getAction(ID_VIDEOVIEWCONTEXT_STEPBACKWARD);
    ASSERT_NE(step, nullptr);
    context.addAction(QStringLiteral("Before"));
    context.addAction(step);
    window->insertPlaybackSpeedMenu(&context);
    // The second call finds the menu in place and adds nothing. Otherwise there would be six
    // actions, not four.
    window->insertPlaybackSpeedMenu(&context);
    const QList<QAction*> actions = context.actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions.at(1), window->playbackSpeedMenu()->menuAction());
    EXPECT_TRUE(actions.at(2)->isSeparator());
    EXPECT_EQ(actions.at(3), step);
}
