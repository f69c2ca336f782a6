// The slider label toggles of the program's window: the engine's own sliders flip their flag
// first and the document's sliders take the same new value.
#include "SliderProgramFixture.h"

#include "App/Views/Sliders/EngineDefaultSliders.h"
#include "Profiles/ActionID.h"

#include <gtest/gtest.h>

namespace {

// Triggers both label actions in a window with one open document, then compares the flag in the
// engine's default sliders with the same flag in the document's. Both flags are written directly
// before each trigger, so no case depends on the one before it.
class SliderLabelToggles : public SliderProgramFixture {};

TEST_F(SliderLabelToggles, TheEnginesFlagFlipsAndTheDocumentTakesItsNewValue)
{
    start();
    SliderData* sliders = openTone();
    ASSERT_NE(sliders, nullptr);
    setPinned(*sliders, { 220.0f });
    SliderData& defaults = EngineDefaultSliders::of(engine);
    struct Toggle {
        int id;
        // A pointer to member lets one loop body reach the same flag in both objects.
        bool SliderData::LabelOptions::*flag;
    };
    struct Start {
        bool engine;
        bool document;
    };
    for (const Toggle toggle : { Toggle { ActionID::ID_TOOLBAR_SHOW_NOTENAME, &SliderData::LabelOptions::showNoteName },
             Toggle { ActionID::ID_TOOLBAR_SHOW_FREQUENCY, &SliderData::LabelOptions::showFrequency } }) {
        // The mixed pairs tell copying from flipping: from engine false and document true both
        // must end true, while a document flipping its own flag would end false.
        for (const Start initial : { Start { true, true }, Start { false, false }, Start { false, true },
                 Start { true, false } }) {
            defaults.options.*toggle.flag = initial.engine;
            sliders->options.*toggle.flag = initial.document;
            trigger(toggle.id);
            EXPECT_EQ(defaults.options.*toggle.flag, !initial.engine) << toggle.id << initial.engine << initial.document;
            EXPECT_EQ(sliders->options.*toggle.flag, !initial.engine) << toggle.id << initial.engine << initial.document;
        }
    }
}

} // namespace
