// The engine's own note sliders: new documents start from a copy of them, and the default slider
// layout file is read into them.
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
#include "TestSupport/Documents/DocumentEngineSetup.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the set of sliders an engine holds: how it is reached, how a new document gets its own
// set from it, and how a layout file changes it. The fixture gives the engine a slider factory,
// and the tests change the defaults before they create a document, because a document takes its
// values at creation. The destructor drops the loaded layout, which is reached through static
// calls and would outlast a test.
class EngineDefaultSlidersTest : public ::testing::Test {
protected:
    EngineDefaultSlidersTest()
    {
        environment.makeSliderPart = &AppDefaultSliderLayout::makeSliderPart;
        TestSupport::createDocumentEngine(
            engine, environment, cacheFolder, temp, std::make_unique<FakeAudioFactory>(false));
    }
    // Runs before the members are destroyed, so the engine still exists while the layout is
    // dropped.
    ~EngineDefaultSlidersTest() override { AppDefaultSliderLayout::clear(); }

    SliderData& defaults() { return EngineDefaultSliders::of(engine); }

    // The sliders of a new, empty document.
    SliderData* newDocumentSliders()
    {
        // Both casts give null for a null or differently typed object, so a failed creation
        // reaches the tests as null, which they assert on.
        auto* window = dynamic_cast<SessionHandle*>(engine.createSession(true, nullptr, nullptr));
        return window ? dynamic_cast<SliderData*>(window->document().sliders()) : nullptr;
    }

    TestSupport::TempDir temp;
    AudioCacheFolder cacheFolder { nullptr, nullptr };
    SessionEnvironment environment;
    // Declared last and so destroyed first, before the environment, cache folder and temporary
    // folder it was set up with.
    AppEngine engine { false, true };
};

TEST_F(EngineDefaultSlidersTest, AreInstalledOnceAndReachedThroughTheEngine)
{
    SliderData& first = defaults();
    EXPECT_EQ(engine.getDefaultSliderData(), &first);
    EXPECT_EQ(&defaults(), &first);
    EXPECT_EQ(EngineDefaultSliders::current(), &first);
    // Addresses are compared, so an equal but newly made object would fail.
    EXPECT_EQ(&engine.getDefaultRulerData(), &engine.getDefaultRulerData());
}

TEST_F(EngineDefaultSlidersTest, ANewDocumentTakesACopyOfThem)
{
    setPinnedSliders(defaults(), { 110.0f, 220.0f, 330.0f });
    defaults().options.showNoteName = false;
    defaults().options.showFrequency = true;
    defaults().rulers.addFreeRuler(500.0f);

    SliderData* sliders = newDocumentSliders();
    ASSERT_NE(sliders, nullptr);
    ASSERT_NE(sliders, &defaults());
    EXPECT_EQ(sliders->numSliders, 3);
    EXPECT_FLOAT_EQ(sliders->sliders[2].frequency, 330.0f);
    EXPECT_FALSE(sliders->options.showNoteName);
    EXPECT_TRUE(sliders->options.showFrequency);
    ASSERT_EQ(sliders->rulers.freeRulers.size(), 1u);
    EXPECT_FLOAT_EQ(sliders->rulers.freeRulers[0].value, 500.0f);

    // A copy: the document's changes stay its own, and later documents see later defaults.
    sliders->sliders[0].frequency = 440.0f;
    EXPECT_FLOAT_EQ(defaults().sliders[0].frequency, 110.0f);
    defaults().options.showNoteName = true;
    SliderData* next = newDocumentSliders();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->options.showNoteName);
    // The first document was made while the option was false and keeps that value.
    EXPECT_FALSE(sliders->options.showNoteName);
}

TEST_F(EngineDefaultSlidersTest, TheDefaultLayoutFileIsReadIntoThemAndNewDocumentsShowIt)
{
    writeSliderLayoutFile(temp.path(), { 110.0f, 165.0f, 220.0f, 330.0f, 440.0f });
    ASSERT_TRUE(AppDefaultSliderLayout::load(QString::fromStdString(temp.path().string()) + "/"));
    // load is given a folder and no engine, so five sliders here show that it found this engine's
    // set by itself.
    EXPECT_EQ(defaults().numSliders, 5);

    SliderData* sliders = newDocumentSliders();
    ASSERT_NE(sliders, nullptr);
    EXPECT_EQ(sliders->numSliders, 5);
    EXPECT_FLOAT_EQ(sliders->sliders[4].frequency, 440.0f);
}

} // namespace
