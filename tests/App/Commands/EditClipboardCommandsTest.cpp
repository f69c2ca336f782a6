// The Edit menu's Copy, Cut and Paste on the program's own window with real documents: they go
// through the engine, so that what one document window copies or cuts pastes into another, with
// the copy's note sliders for a document that was empty.
#include "AudioFiles/Store/ClipboardManager.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "MainWindow/Window/MainWindow.h"
#include "Profiles/ActionID.h"
#include "ProgramSliders.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "TestSupport/ClipboardLock.h"
#include "Window/ProgramWindowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The written tones have to use this rate: the checks expect a file of 1.0 s to end at frame
// 16000.
constexpr int kRate = 16000;

using ProgramSliders::slider;
using ProgramSliders::slidersOf;

// Each test opens several documents in one window. Opening a document makes it the active one, and
// the triggered Edit commands then act on it.
class EditClipboardCommands : public ProgramWindowFixture {
protected:
    EditClipboardCommands()
        : ProgramWindowFixture(Sliders::Program)
    {
    }

    // Reads the first numSliders entries and not the whole container, whose size need not match
    // the number of sliders in use.
    static std::vector<float> frequencies(const SliderData& sliders)
    {
        std::vector<float> out;
        for (int i = 0; i < sliders.numSliders; ++i)
            out.push_back(sliders.sliders[size_t(i)].frequency);
        return out;
    }

    SessionHandle* openTone(const char* name, double seconds)
    {
        const auto wav = temp.file(name);
        ProgramWindowTest::writeTone(wav, seconds);
        return openDocument(wav);
    }

    // A member, so that it is held for the length of each test. The clipboard belongs to the whole
    // desktop, and other programs or tests could otherwise change it between copy and paste.
    TestSupport::ClipboardLock clipboard;
};

TEST_F(EditClipboardCommands, CopyAndCutInOneWindowPasteInAnother)
{
    start();
    // Emptied first, so that audio found on it after the command must have come from Copy.
    ClipboardManager::clearClipboard();
    SessionHandle* a = openTone("a.wav", 1.0);
    ASSERT_NE(a, nullptr);
    a->setSelection(FrameRange(0, kRate / 2));
    trigger(ActionID::ID_EDIT_COPY);
    EXPECT_EQ(engine.implementation()->copySource(), a);
    EXPECT_TRUE(ClipboardManager::hasClipboardAudio(nullptr)) << "Copy puts the audio on the clipboard";

    SessionHandle* b = openTone("b.wav", 2.0);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b, a);
    ASSERT_EQ(engine.getActiveSession(), b);
    // With nothing selected the paste replaces nothing and inserts at the cursor: 32000 + 8000 =
    // 40000 frames.
    b->setSelection(FrameRange());
    b->setPlaybackCursor(0, false);
    trigger(ActionID::ID_EDIT_PASTE);
    EXPECT_EQ(b->endFrame(), 2 * kRate + kRate / 2);
    EXPECT_EQ(a->endFrame(), kRate);

    // Without the clipboard's audio the copy source still pastes.
    ClipboardManager::clearClipboard();
    EXPECT_TRUE(enabled(ActionID::ID_EDIT_PASTE));

    b->setSelection(FrameRange(0, kRate));
    trigger(ActionID::ID_EDIT_CUT);
    // Cutting one second takes 16000 of the 40000 frames and leaves 24000.
    EXPECT_EQ(b->endFrame(), kRate + kRate / 2);
    // Cut makes its own document the copy source, in place of the one that was copied from before.
    EXPECT_EQ(engine.implementation()->copySource(), b);
    EXPECT_EQ(b->document().history().cursor(), 2) << "the paste and the cut";
}

TEST_F(EditClipboardCommands, AnEmptyDocumentTakesTheCopiedSlidersAndOneWithAudioKeepsItsOwn)
{
    start();
    struct Case {
        const char* name;
        // The source drops its copy: only the clipboard's audio and its embedded settings remain.
        bool onlyTheClipboard;
        bool targetEmpty;
    };
    const Case cases[] {
        { "from the copy source", false, true },
        { "from the clipboard", true, true },
        { "into a document with audio", false, false },
    };
    // Gives each case its own file names, since the documents of earlier cases stay open and their
    // files must not be overwritten.
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClipboardManager::clearClipboard();
        SessionHandle* a = openTone(("source" + std::to_string(number) + ".wav").c_str(), 1.0);
        ASSERT_NE(a, nullptr);
        SliderData& copied = slidersOf(*a);
        SliderDataSnapshot two(false);
        two.addSlider(slider(330.0f, 0.0f, 1.0f));
        two.addSlider(slider(550.0f, 1.0f, 2.0f));
        copied.restoreSnapshot(two);
        copied.rulers.freeRulers = { RulerData::Ruler { 440.0f } };
        a->setSelection(FrameRange(0, kRate / 2));
        trigger(ActionID::ID_EDIT_COPY);
        if (c.onlyTheClipboard)
            a->resetCopyCommand();

        SessionHandle* b = nullptr;
        if (c.targetEmpty) {
            trigger(ActionID::ID_FILE_NEW);
            // The engine hands out a more general session type. The cast gives null for any other
            // kind of session, which the next assertion catches.
            b = dynamic_cast<SessionHandle*>(engine.getActiveSession());
        } else {
            b = openTone(("target" + std::to_string(number) + ".wav").c_str(), 1.0);
        }
        ASSERT_NE(b, nullptr);
        ASSERT_NE(b, a);
        // A copy taken before the paste, so that the comparison below is with the old sliders and
        // not with the list as the paste left it.
        const std::vector<float> own = frequencies(slidersOf(*b));
        b->setSelection(FrameRange());
        b->setPlaybackCursor(0, false);
        trigger(ActionID::ID_EDIT_PASTE);

        // An empty target ends at the pasted 8000 frames, one with a second of audio at 16000 +
        // 8000 = 24000.
        EXPECT_EQ(b->endFrame(), (c.targetEmpty ? 0 : kRate) + kRate / 2);
        const SliderData& pasted = slidersOf(*b);
        if (c.targetEmpty) {
            // Compared exactly: the frequencies must come through unrounded, also when they travel
            // in the settings embedded in the clipboard's audio.
            EXPECT_EQ(frequencies(pasted), (std::vector<float> { 330.0f, 550.0f }));
            ASSERT_EQ(pasted.rulers.freeRulers.size(), 1u);
            EXPECT_EQ(pasted.rulers.freeRulers[0].value, 440.0f);
        } else {
            EXPECT_EQ(frequencies(pasted), own);
            EXPECT_TRUE(pasted.rulers.freeRulers.empty());
        }
        ++number;
    }
}

} // namespace
