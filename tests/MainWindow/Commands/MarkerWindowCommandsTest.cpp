/*
 * Triggers the marker and window tiling commands and checks the marker type mask, the pending
 * update level, the action states and the number of open documents. The marker tests hold the
 * engine's updates back and set the mask directly before a command. The tiling tests work with
 * real documents, or with a factory that makes none, and compare the session count with the tiling
 * mode.
 */
#include "../Window/MainWindowFixture.h"

#include "Core/Ui/SearchHistoryData.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Documents/DocumentViewFactory.h"
#include "Profiles/ActionID.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"

using namespace ActionID;

namespace {

// Makes no document windows: every new document fails.
struct FailingViews : DocumentViewFactory {
    std::unique_ptr<DocumentView> createView(SessionHandle&, QWidget*) override
    {
        // Counted before the failure is returned, so a test can tell one attempt from repeated
        // ones.
        ++attempts;
        return nullptr;
    }
    int attempts = 0;
};

} // namespace

class MarkerWindowCommandsTest : public MainWindowTest {
protected:
    // A reference to the mask of shown marker types. Three bits are in use: 7 shows all types, 0
    // none.
    uint32_t& types() { return engine.getOptions().searchTerms().types; }
    int pendingLevel() { return engine.implementation()->pendingUpdateLevel(); }
    // Updates are suspended after the start, so a level asked for later stays pending and can be
    // read.
    void startQuiet()
    {
        start();
        engine.setUpdatesSuspended(true);
    }
    void trigger(int id) { window->getAction(id)->trigger(); }
};

TEST_F(MarkerWindowCommandsTest, MarkerTypesUpdateTheViewsOnlyWhenTheLastOneGoesOrTheFirstComes)
{
    startQuiet();
    // The mask goes from 7 to 5 when the point type, bit 2, is removed, then to a single bit, then
    // to 0. Only the last step leaves an update level, since a type was still shown after the
    // others.
    types() = 7;
    trigger(ID_MARKERTYPE_POINT);
    EXPECT_EQ(types(), 5u);
    EXPECT_EQ(pendingLevel(), 0);
    window->updateActions();
    EXPECT_FALSE(window->getAction(ID_MARKERTYPE_POINT)->isChecked());
    EXPECT_TRUE(window->getAction(ID_MARKERTYPE_RANGE)->isChecked());

    trigger(ID_MARKERTYPE_RANGE);
    EXPECT_EQ(pendingLevel(), 0);
    trigger(ID_MARKERTYPE_AUTO);
    EXPECT_EQ(types(), 0u);
    EXPECT_EQ(pendingLevel(), 3);
}

TEST_F(MarkerWindowCommandsTest, ShowAllMarkersHidesAnyAndShowsAllAgain)
{
    startQuiet();
    // One shown type is enough for the action to offer hiding.
    types() = 2;
    window->updateActions();
    EXPECT_EQ(window->getAction(ID_MARKERS_SHOWALLMARKERS)->text(), QStringLiteral("Hide all markers"));
    trigger(ID_MARKERS_SHOWALLMARKERS);
    EXPECT_EQ(types(), 0u);
    // Read without another updateActions call, so the trigger itself must have renewed the text.
    EXPECT_EQ(window->getAction(ID_MARKERS_SHOWALLMARKERS)->text(), QStringLiteral("Show all markers"));
    trigger(ID_MARKERS_SHOWALLMARKERS);
    // Showing again brings all three types, not just the type 2 that was hidden.
    EXPECT_EQ(types(), 7u);
    EXPECT_EQ(pendingLevel(), 3);

    uint32_t& visibility = engine.getOptions().windowLayout.windowVisibility;
    visibility = 0;
    trigger(ID_MARKERS_SHOWMARKERSONSPECTROGRAM);
    trigger(ID_MARKERS_SHOWMARKERSONTIMELINE);
    // The mask started at 0, so the exact comparison also shows that no other bit was set.
    EXPECT_EQ(visibility, (1u << 17) | (1u << 18));
    window->updateActions();
    // The spectrogram bit is on here, yet the action is expected to stay unchecked.
    EXPECT_FALSE(window->getAction(ID_MARKERS_SHOWMARKERSONSPECTROGRAM)->isChecked());
}

TEST_F(MarkerWindowCommandsTest, TilingWithOneDocumentMakesASecondOne)
{
    start();
    ASSERT_TRUE(window->openFile(QString::fromStdString(tone("tone.wav").string()), 0, 0));
    settle();
    ASSERT_EQ(engine.getNumSessions(), 1);
    trigger(ID_WINDOW_TILEHORIZONTALLY);
    settle();
    EXPECT_EQ(engine.getNumSessions(), 2);
    EXPECT_EQ(window->documentPanes()->tiling().mode(), 1);
    trigger(ID_WINDOW_TILING_OFF);
    EXPECT_EQ(window->documentPanes()->tiling().mode(), 0);
    trigger(ID_WINDOW_TILEVERTICALLY);
    // Two documents are already open, so tiling adds none and only the mode changes, from 0 to 2.
    EXPECT_EQ(engine.getNumSessions(), 2);
    EXPECT_EQ(window->documentPanes()->tiling().mode(), 2);
}

// Documents that cannot be made end the command; it used to ask for new ones forever.
TEST_F(MarkerWindowCommandsTest, TilingStopsWhenNoDocumentCanBeMade)
{
    FailingViews failing;
    window = std::make_unique<MainWindow>(services, failing, prompts);
    window->initialize();
    start();
    // Starting the window may already have asked for a document, so the test counts from here.
    const int before = failing.attempts;
    trigger(ID_WINDOW_TILEVERTICALLY);
    EXPECT_EQ(failing.attempts, before + 1);
    EXPECT_EQ(engine.getNumSessions(), 0);
    EXPECT_EQ(window->documentPanes()->tiling().mode(), 0);
    // The window is a member of the fixture and outlives this function, while the factory it uses
    // is a local. The window must therefore go first.
    window.reset();
}

TEST_F(MarkerWindowCommandsTest, SetLtasNeedsASelection)
{
    start();
    window->updateActions();
    EXPECT_FALSE(window->getAction(ID_MARKER_SET_LTAS)->isEnabled());
    ASSERT_TRUE(window->openFile(QString::fromStdString(tone("tone.wav").string()), 0, 0));
    settle();
    // An open document is not enough; the action needs a selection in it, and updateActions must
    // run before the new state can be read.
    window->activeView()->session().setSelection(FrameRange(10, 200));
    window->updateActions();
    EXPECT_TRUE(window->getAction(ID_MARKER_SET_LTAS)->isEnabled());
}
