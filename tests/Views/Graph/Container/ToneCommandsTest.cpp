// The tone generator and tone selection commands of a document window on a real engine.
#include "Support/GraphFixture.h"

#include "Engine/Devices/EngineDevices.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Engine/Tone/ToneGeneratorPlayer.h"
#include "Engine/Tone/ToneSelectionOwner.h"

#include <memory>
#include <vector>

namespace {

// Records how the tones were stopped.
struct ToneSelectionDouble : ToneSelectionOwner {
    void stopAllTones(bool immediate) override { stops.push_back(immediate); }
    void setChannelPlayer(int, TonePlayer*) override { }
    TonePlayer* channelPlayer(int) const override { return nullptr; }
    void clearChannelPlayers() override { }
    void setNoteTone(int, int, bool) override { }
    void removeNoteTone(int, int, bool) override { }
    std::vector<bool> stops;
};

class ToneCommandsTest : public GraphTest {
protected:
    ToneCommandsTest()
    {
        control().setPlayerMaker([this](DeviceOptionsManager& options) {
            auto made = std::make_unique<ToneGeneratorPlayerDouble>(options);
            generator = made.get();
            return made;
        });
        engine.implementation()->devices().setToneSelectionOwner(&tones);
    }
    ~ToneCommandsTest() override { engine.implementation()->devices().setToneSelectionOwner(nullptr); }

    ToneGeneratorControl& control() { return engine.implementation()->toneGenerator(); }

    ToneGeneratorPlayerDouble* generator = nullptr;
    ToneSelectionDouble tones;
};

TEST_F(ToneCommandsTest, StartPlaysTheLiveSettingsAndStopEndsTheGeneratorAndTheSelectedTones)
{
    TrevalonGraphView* view = openContainer();
    view->OnToolsStartToneGenerator();
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(generator->starts, 1);
    EXPECT_EQ(control().mode(), ToneGeneratorControl::Live);

    view->OnToolsStopToneGenerator();
    EXPECT_EQ(control().mode(), ToneGeneratorControl::Off);
    EXPECT_GE(generator->stops, 1);
    EXPECT_EQ(tones.stops, std::vector<bool> { false }) << "the selected tones fade out";
}

TEST_F(ToneCommandsTest, DeselectAllTonesStopsTheSelectedTones)
{
    TrevalonGraphView* view = openContainer();
    view->OnToolsDeselectAllTones();
    EXPECT_EQ(tones.stops, std::vector<bool> { false });
    EXPECT_EQ(control().mode(), ToneGeneratorControl::Off) << "the generator is not started by it";
}

} // namespace
