// The tone generator and tone selection commands of a document window on a real engine.
#include "Support/GraphFixture.h"

#include "Engine/Devices/EngineDevices.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Engine/Tone/ToneGeneratorPlayer.h"
#include "Engine/Tone/ToneSelectionOwner.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Records how the tones were stopped, the selections handed over and the starts of the selection.
struct ToneSelectionDouble : ToneSelectionOwner {
    // The flag goes into a list of its own, so that events can be compared for order alone.
    void stopAllTones(bool immediate) override
    {
        stops.push_back(immediate);
        events.push_back("stop");
    }
    // The commands under test are judged without these, so they do nothing, and no channel has a
    // player.
    void setChannelPlayer(int, TonePlayer*) override { }
    TonePlayer* channelPlayer(int) const override { return nullptr; }
    void clearChannelPlayers() override { }
    void setNoteTone(int, int, bool) override { }
    void removeNoteTone(int, int, bool) override { }
    // Notes the channel and the number of tones, not the tones themselves: "select 1: 0" is an
    // empty selection for channel 1.
    void setSelectedTones(int channel, const std::vector<ToneSelection>& tones) override
    {
        events.push_back("select " + std::to_string(channel) + ": " + std::to_string(tones.size()));
    }
    void playSelection() override { events.push_back("play"); }
    void resetSelection() override { events.push_back("deselect"); }
    std::vector<bool> stops;
    std::vector<std::string> events;
};

class ToneCommandsTest : public GraphTest {
protected:
    ToneCommandsTest()
    {
        // The control gets a double in place of a real player. Ownership leaves with the returned
        // pointer; generator just observes it and stays null until a player is made.
        control().setPlayerMaker([this](DeviceOptionsManager& options) {
            auto made = std::make_unique<ToneGeneratorPlayerDouble>(options);
            generator = made.get();
            return made;
        });
        engine.implementation()->devices().setToneSelectionOwner(&tones);
    }
    // The engine was handed the address of the member tones. This body runs before that member is
    // destroyed, so the engine is not left with a dangling pointer.
    ~ToneCommandsTest() override { engine.implementation()->devices().setToneSelectionOwner(nullptr); }

    ToneGeneratorControl& control() { return engine.implementation()->toneGenerator(); }

    ToneGeneratorPlayerDouble* generator = nullptr;
    ToneSelectionDouble tones;
};

// Starting does not touch the generator: the command works through the selection owner, whose
// recorded events give the order of its steps.
TEST_F(ToneCommandsTest, PlaySelectedNotesSoundsTheSelectionAndStopEndsIt)
{
    TrevalonGraphView* view = openContainer();
    view->OnToolsStartToneGenerator();
    // What sounded stops first; the document (here without note sliders) hands over its slider
    // tones; then the selection sounds.
    EXPECT_EQ(tones.events, (std::vector<std::string> { "stop", "select 1: 0", "play" }));
    EXPECT_EQ(control().mode(), ToneGeneratorControl::Off) << "the generator is not started by it";

    view->OnToolsStopToneGenerator();
    // The list holds two entries because the start command also stops what sounded before; false
    // in both means that neither stop was immediate.
    EXPECT_EQ(tones.stops, (std::vector<bool> { false, false })) << "the selected tones fade out";
}

TEST_F(ToneCommandsTest, DeselectAllTonesStopsTheSelectedTonesAndForgetsThem)
{
    TrevalonGraphView* view = openContainer();
    view->OnToolsDeselectAllTones();
    // The order counts: the tones are stopped before the selection is reset.
    EXPECT_EQ(tones.events, (std::vector<std::string> { "stop", "deselect" }));
    EXPECT_EQ(control().mode(), ToneGeneratorControl::Off) << "the generator is not started by it";
}

} // namespace
