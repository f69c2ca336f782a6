// A new document's sliders: a copy of the engine's own at the count of "initialNumSliders" when
// that option is above 0; at 0 the count of the engine's sliders stays.
#include "SliderLayoutFile.h"

#include "App/Views/Sliders/AppDefaultSliderLayout.h"
#include "App/Views/Sliders/EngineDefaultSliders.h"
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "Engine/Facade/AppEngine.h"
#include "EngineDoubles.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionEnvironment.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/Documents/DocumentEngineSetup.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

namespace {

// Creates one document for each pair of option value and expected slider count. The engine's set
// is given five sliders, the option is set, and then the document is made, since the count is
// settled while the document is created. A further test calls the slider factory directly and
// shows that the option plays no part there.
struct CountCase {
    int option;
    int expected;
};

class NewDocumentSliders : public ::testing::Test {
protected:
    NewDocumentSliders()
    {
        // As the program installs it.
        environment.makeSliderPart = &AppDefaultSliderLayout::makeSliderPart;
        TestSupport::createDocumentEngine(
            engine, environment, cacheFolder, temp, std::make_unique<FakeAudioFactory>(false));
    }

    // Null when no session was made or a type differs; the caller asserts on it before use.
    SliderData* newDocumentSliders()
    {
        auto* window = dynamic_cast<SessionHandle*>(engine.createSession(true, nullptr, nullptr));
        return window ? dynamic_cast<SliderData*>(window->document().sliders()) : nullptr;
    }

    TestSupport::TempDir temp;
    AudioCacheFolder cacheFolder { nullptr, nullptr };
    SessionEnvironment environment;
    AppEngine engine { false, true };
};

// The setup lives in a base without parameters so that the plain test below can use it too.
class NewDocumentSliderCount : public NewDocumentSliders, public ::testing::WithParamInterface<CountCase> { };

TEST_P(NewDocumentSliderCount, FollowsTheOptionAboveZero)
{
    // The defaults as a default slider layout with five pinned sliders leaves them.
    SliderData& defaults = EngineDefaultSliders::of(engine);
    setPinnedSliders(defaults, { 110.0f, 165.0f, 220.0f, 330.0f, 440.0f });
    engine.getOptions().initialNumSliders = GetParam().option;

    SliderData* sliders = newDocumentSliders();
    ASSERT_NE(sliders, nullptr);
    ASSERT_NE(sliders, &defaults);
    EXPECT_EQ(sliders->numSliders, GetParam().expected);
    EXPECT_FLOAT_EQ(sliders->sliders[0].frequency, 110.0f) << "the kept sliders are the defaults'";
    EXPECT_EQ(defaults.numSliders, 5) << "the engine's sliders keep their count";
}

// Starting from five sliders, 3 shortens the set, 0 leaves all five and 8 lengthens it, so both
// directions are covered.
INSTANTIATE_TEST_SUITE_P(Counts, NewDocumentSliderCount,
    ::testing::Values(CountCase { 3, 3 }, CountCase { 0, 5 }, CountCase { 8, 8 }));

TEST_F(NewDocumentSliders, SlidersMadeForReadingAreNotResized)
{
    setPinnedSliders(EngineDefaultSliders::of(engine), { 110.0f, 220.0f });
    engine.getOptions().initialNumSliders = 4;
    auto part = AppDefaultSliderLayout::makeSliderPart();
    // Two sliders remain although the option asks for 4; the reference cast throws if the part is
    // of another type.
    EXPECT_EQ(dynamic_cast<SliderData&>(*part).numSliders, 2);
}

} // namespace
