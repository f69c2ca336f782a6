// The main window's commands that act on the engine and the active document, run on the program's
// own window with real documents: time zoom around the playback cursor, clearing, copy and paste
// between documents, the tone generator window and its insert, and moving between windows.
#include "App/Startup/MainWindowFactory.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Profiles/ActionID.h"
#include "Session/Document/SessionHandle.h"
#include "TestSupport/ClipboardLock.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"
#include "ToneGenerator/Window/ToneGeneratorDialogBase.h"
#include "Window/ProgramWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Fires the window's actions by their ids and checks the outcome on the sessions behind the views.
// Each test calls start() before it opens or makes a document; openTone() writes a sine file and
// opens it, and trigger() runs one action and then handles the pending events. Results that may
// come later are polled with waitFor(). Expected positions are frame counts, so one second of a
// file from openTone() is kRate, or 16000, frames.
constexpr int kRate = 16000;

using ProgramWindowTest::waitFor;

class MainWindowEngineCommands : public ProgramWindowFixture {
protected:
    // The generator window is found through a static function and not held by the fixture, so a
    // test that stops at a failed assertion would leave it open for the next one. This body runs
    // before the base fixture is torn down, so the window goes first.
    ~MainWindowEngineCommands() override
    {
        if (ToneGeneratorDialogBase* open = ToneGeneratorDialogBase::openInstance())
            delete open;
    }

    // The length is cut to whole frames: 8.0 s gives 128000. Callers check the returned pointer
    // before they use it.
    SessionHandle* openTone(const char* name, double seconds)
    {
        const auto wav = temp.file(name);
        TestSupport::writeWav(wav, TestSupport::sine(440.0, kRate, int(seconds * kRate), 0.5), 1, kRate,
            TestSupport::SampleFormat::Pcm16);
        return openDocument(wav);
    }

    // QAction::trigger() does nothing on a disabled action, so a test can also fire a disabled
    // command to show that it has no effect. A failed ASSERT leaves only this helper; the calling
    // test goes on.
    void trigger(int id)
    {
        QAction* action = window->getAction(id);
        ASSERT_NE(action, nullptr) << id;
        action->trigger();
        QCoreApplication::processEvents();
    }
};

TEST_F(MainWindowEngineCommands, ZoomInHalvesTheViewAroundTheCursorOrTheMiddleAndZoomOutWidensIt)
{
    start();
    SessionHandle* session = openTone("tone.wav", 8.0);
    ASSERT_NE(session, nullptr);
    // The zoom checks count from a view of the whole 8 s, so the test waits until the view has
    // that length, give or take one frame.
    ASSERT_TRUE(waitFor([&] { return session->viewRange().length() >= 8 * kRate - 1; }));

    session->setPlaybackCursor(2 * kRate, false);
    trigger(ActionID::ID_TOOLS_ZOOMIN);
    // The cursor at 32000 was a quarter into 128000 frames. In the halved view of 64000 a quarter
    // is 16000, so the start is 32000 - 16000 = 16000. The tolerance, kRate / 50, is 320 frames or
    // 20 ms.
    const FrameRange zoomed = session->viewRange();
    EXPECT_NEAR(zoomed.length(), 4 * kRate, kRate / 50);
    // The cursor keeps its place on the screen: a quarter of the way in.
    EXPECT_NEAR(zoomed.start, kRate, kRate / 50);

    // With the cursor out of view, the middle of the view stays.
    session->setPlaybackCursor(7 * kRate, false);
    // The view is now about 16000 to 80000 and the cursor at 112000 lies outside it. The middle,
    // 48000, must stay, which gives about 32000 to 64000.
    const int32_t middle = (zoomed.start + zoomed.end) / 2;
    trigger(ActionID::ID_TOOLS_ZOOMIN);
    const FrameRange again = session->viewRange();
    EXPECT_NEAR(again.length(), 2 * kRate, kRate / 50);
    EXPECT_NEAR((again.start + again.end) / 2, middle, kRate / 50);

    trigger(ActionID::ID_TOOLS_ZOOMOUT);
    EXPECT_NEAR(session->viewRange().length(), 4 * kRate, kRate / 50);
}

TEST_F(MainWindowEngineCommands, ClearTakesTheSelectionAndClearAllTheWholeDocumentWithUndo)
{
    start();
    SessionHandle* session = openTone("tone.wav", 3.0);
    ASSERT_NE(session, nullptr);
    EXPECT_FALSE(enabled(ActionID::ID_EDIT_CLEAR)) << "nothing is selected";

    session->setSelection(FrameRange(kRate, 2 * kRate));
    ASSERT_TRUE(enabled(ActionID::ID_EDIT_CLEAR));
    trigger(ActionID::ID_EDIT_CLEAR);
    // Taking one second out of three closes the gap: 48000 - 16000 = 32000 frames.
    EXPECT_EQ(session->endFrame(), 2 * kRate);

    ASSERT_TRUE(enabled(ActionID::ID_EDIT_CLEAR_ALL));
    trigger(ActionID::ID_EDIT_CLEAR_ALL);
    EXPECT_EQ(session->endFrame(), 0);
    EXPECT_FALSE(enabled(ActionID::ID_EDIT_CLEAR_ALL)) << "an empty document has nothing to clear";
    // The action is disabled by now, so firing it again must change nothing.
    trigger(ActionID::ID_EDIT_CLEAR_ALL);
    EXPECT_EQ(session->endFrame(), 0);

    // One undo takes back only the last clear, so the length returns to two seconds and not to the
    // original three.
    session->undo();
    EXPECT_EQ(session->endFrame(), 2 * kRate);
}

TEST_F(MainWindowEngineCommands, AudioCopiedFromOneDocumentPastesIntoAnother)
{
    TestSupport::ClipboardLock clipboard;
    start();
    SessionHandle* source = openTone("source.wav", 1.0);
    ASSERT_NE(source, nullptr);
    // Nothing is selected, and the length checked at the end shows that the whole second is
    // copied.
    trigger(ActionID::ID_COPY_AUDIO_ONLY);

    SessionHandle* target = openTone("target.wav", 2.0);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(target, source);
    ASSERT_TRUE(enabled(ActionID::ID_EDIT_PASTE));
    trigger(ActionID::ID_EDIT_PASTE);
    EXPECT_EQ(target->endFrame(), 3 * kRate);
    EXPECT_EQ(source->endFrame(), kRate);
}

TEST_F(MainWindowEngineCommands, TheGeneratorWindowOpensOverANewDocumentAndGeneratesIntoIt)
{
    start();
    // The program starts with an empty recording; without any document one is made.
    ASSERT_TRUE(window->closeSessions(true));
    ASSERT_TRUE(waitFor([this] { return window->activeView() == nullptr; }));
    trigger(ActionID::ID_EDIT_GENERATESOUND);
    ToneGeneratorDialogBase* generator = ToneGeneratorDialogBase::openInstance();
    ASSERT_NE(generator, nullptr);
    ASSERT_NE(window->activeView(), nullptr) << "a document that can take the sound was made";
    EXPECT_TRUE(QTest::qWaitForWindowExposed(generator));
    window->updateActions();
    EXPECT_TRUE(window->getAction(ActionID::ID_VIEW_SOUNDGENERATOR)->isChecked());

    SessionHandle& session = window->activeView()->session();
    generator->livePlaybackBox()->setChecked(false);
    QTest::mouseClick(generator->generateButton(), Qt::LeftButton);
    // The sound may arrive after the click returns, so the length is polled.
    ASSERT_TRUE(waitFor([&] { return session.endFrame() > 0; }));
    EXPECT_GT(session.endFrame(), session.sampleRate() / 10);

    // Checked, the command closes the window.
    trigger(ActionID::ID_VIEW_SOUNDGENERATOR);
    // The instance is looked up afresh on each poll because closing may delete the window; the
    // earlier pointer must not be used here. Either a missing or a hidden window counts as closed.
    EXPECT_TRUE(waitFor([] {
        ToneGeneratorDialogBase* open = ToneGeneratorDialogBase::openInstance();
        return !open || !open->isVisible();
    }));
    window->updateActions();
    EXPECT_FALSE(window->getAction(ActionID::ID_VIEW_SOUNDGENERATOR)->isChecked());
}

TEST_F(MainWindowEngineCommands, NextAndPreviousWindowCycleThroughTheDocumentsOfThePane)
{
    start();
    SessionHandle* first = openTone("first.wav", 1.0);
    SessionHandle* second = openTone("second.wav", 1.0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The document opened last is the active one, so the next step forward has to wrap round to
    // the first.
    ASSERT_EQ(&window->activeView()->session(), second);

    trigger(ActionID::ID_WINDOW_NEXT);
    ASSERT_TRUE(waitFor([&] { return &window->activeView()->session() == first; }))
        << "past the last: the first";
    trigger(ActionID::ID_WINDOW_NEXT);
    EXPECT_TRUE(waitFor([&] { return &window->activeView()->session() == second; }));
    trigger(ActionID::ID_WINDOW_PREVIOUS);
    EXPECT_TRUE(waitFor([&] { return &window->activeView()->session() == first; }));
}

} // namespace
