// The program's join of the tone generator: one dispatcher is the engine's tone owner, holds the
// engine's channel players and is the views' tone host; the generator has a live player.
#include "App/Tone/ToneGeneratorSetup.h"
#include "Audio/Recorders/ToneGeneratorRecorderMaker.h"
#include "EngineDoubles.h"
#include "Engine/Devices/EngineDevices.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "Session/Document/SessionEnvironment.h"
#include "Session/Document/SessionFactory.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ToneGeneratorSetup, OneDispatcherServesTheEngineAndTheViewsUntilItGoes)
{
    TestSupport::TempDir temp;
    SessionEnvironment environment;
    environment.tempFolder = temp.path().string();
    AppEngine engine { false, true };
    engine.createImplementation(
        std::make_unique<SessionFactory>(engine, environment), std::make_unique<FakeAudioFactory>(false));
    AppEngineImplementation& implementation = *engine.implementation();
    {
        ToneGeneratorSetup setup(engine);
        EXPECT_EQ(implementation.devices().toneSelectionOwner(), &setup.dispatcher());
        EXPECT_NE(setup.dispatcher().channelPlayer(0), nullptr) << "the piano's channel";
        EXPECT_NE(ToneGeneratorRecorderMaker::installed(), nullptr);

        ToneGeneratorControl& generator = implementation.toneGenerator();
        ASSERT_TRUE(generator.start(ToneGeneratorControl::Live)) << "the live player is made";
        EXPECT_NE(generator.player(), nullptr);
        generator.stop();
    }
    EXPECT_EQ(implementation.devices().toneSelectionOwner(), nullptr);
    EXPECT_EQ(ToneGeneratorRecorderMaker::installed(), nullptr);
}

} // namespace
