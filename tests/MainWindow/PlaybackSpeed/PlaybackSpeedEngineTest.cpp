#include "../Window/MainWindowFixture.h"

#include "Audio/Stretch/ResamplerProxy.h"
#include "Audio/Stretch/TimeStretchProxy.h"
#include "Engine/AppEngineStates/PlaybackFile.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "MainWindow/Window/PlaybackSpeedMenu.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Editors/NumericEditSpinBox.h"
#include "Widgets/Editors/NumericEditWidget.h"

#include <QAction>
#include <QMenu>
#include <QThread>

// The menu's entries reach the playing document: the engine's playback state follows the speed
// and the pitch compensation chosen in the menu.
TEST_F(MainWindowTest, PlaybackSpeedChosenInTheMenuReachesThePlayback)
{
    makeWindow();
    ASSERT_TRUE(window->openFile(QString::fromStdString(tone("tone.wav", 4 * 48000).string()), 0, 0));
    QMenu* menu = window->playbackSpeedMenu();
    ASSERT_NE(menu, nullptr);
    PlaybackSpeedMenu& entries = *window->playbackSpeedEntries();
    Options::KalventGraphOptions& options = engine.getOptions();
    options.playbackSpeed = 1.0;
    options.useTimeStretchPlayback = false;
    // Shown, the menu takes its checks and its editor's value from the options.
    emit menu->aboutToShow();
    ASSERT_FALSE(entries.pitchCompensationAction()->isChecked());

    // A Play within 80 ms of the start-up is dropped as the same key press.
    QThread::msleep(100);
    engine.onPlayCommand(true);
    ASSERT_FALSE(engine.isIdle());
    AppEngineStates::PlaybackFile& playback = *engine.implementation()->playbackState();
    ASSERT_EQ(engine.getCurrentState(), &playback);
    EXPECT_FALSE(playback.rateMode());

    entries.slowAction()->trigger();
    EXPECT_DOUBLE_EQ(options.playbackSpeed, 0.5);
    ASSERT_TRUE(playback.rateMode());
    ASSERT_NE(playback.rateProxy(), nullptr);
    EXPECT_DOUBLE_EQ(playback.rateProxy()->getRate(), 0.5);
    EXPECT_NE(dynamic_cast<ResamplerProxy*>(playback.rateProxy()), nullptr);

    entries.editor()->spinBox()->setValue(1.5);
    EXPECT_DOUBLE_EQ(options.playbackSpeed, 1.5);
    EXPECT_DOUBLE_EQ(playback.rateProxy()->getRate(), 1.5);

    // Pitch compensation restarts the playback through the other converter.
    entries.pitchCompensationAction()->setChecked(true);
    EXPECT_TRUE(options.useTimeStretchPlayback);
    EXPECT_EQ(engine.getCurrentState(), &playback) << "playback goes on";
    ASSERT_NE(playback.rateProxy(), nullptr);
    EXPECT_NE(dynamic_cast<TimeStretchProxy*>(playback.rateProxy()), nullptr);
    EXPECT_DOUBLE_EQ(playback.rateProxy()->getRate(), 1.5);

    engine.stopRecordingAndPlayback(true);
    EXPECT_TRUE(engine.isIdle());
    EXPECT_EQ(playback.rateProxy(), nullptr);
}
