/*
 * Opens one or more windows on a document and checks what each of them shows and what its view
 * listener is told. The windows share the document's file manager, history and modified state,
 * while selection, cursor and view range belong to each window and are carried along when another
 * one edits. The listeners are doubles that count calls, so a test attaches them before the action
 * it counts. Two tests build their handles directly and own them; the others get theirs from the
 * engine or the fixture.
 */
#include "SessionFixture.h"

#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Formats/ChannelRoles.h"
#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionWindowRef.h"

#include <sndfile.h>

namespace {

class WindowsTest : public SessionTest {
protected:
    // At 8 kHz the default 8000 frames last one second. The pointer may be null when opening
    // fails, so callers check it before use; they do not delete it.
    SessionHandle* openTone(const char* name = "x.wav", int frames = 8000)
    {
        const auto path = temp.file(name);
        writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, frames);
        return open(path);
    }
};

} // namespace

TEST_F(WindowsTest, SecondWindowSharesTheDocumentAndNumbersBoth)
{
    SessionHandle* first = openTone();
    ASSERT_NE(first, nullptr);
    ViewDouble& firstView = views[0];
    first->setViewListener(&firstView);
    EXPECT_EQ(first->windowTitle(), "x.wav");

    SessionHandle* second = secondWindow(*first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(&second->document(), &first->document());
    EXPECT_EQ(&second->fileManager(), &first->fileManager());
    EXPECT_EQ(second->documentId(), first->documentId());
    EXPECT_EQ(second->windowId(), first->windowId() + 1);
    EXPECT_EQ(first->windowCount(), 2);
    EXPECT_EQ(first->windowTitle(), "x.wav:1");
    EXPECT_EQ(second->windowTitle(), "x.wav:2");
    // The title changed from "x.wav" to "x.wav:1" when the second window came, so the first view
    // must hear of it at least once. How often is left open.
    EXPECT_GE(firstView.titleRefreshes, 1);

    first->setModified();
    EXPECT_EQ(first->windowTitle(), "x.wav:1 *");
    EXPECT_EQ(second->windowTitle(), "x.wav:2 *");
    EXPECT_EQ(firstView.modifiedChanges, 1);
    first->setModified();
    EXPECT_EQ(firstView.modifiedChanges, 1) << "only the change from clean is told";

    // Kept for the comparison below, because first is not used again after closeSession().
    const int firstId = first->windowId();
    engine.closeSession(first);
    EXPECT_EQ(second->windowTitle(), "x.wav *");
    EXPECT_EQ(second->windowCount(), 1);
    // Ids of closed windows are not reused.
    SessionHandle* third = secondWindow(*second);
    ASSERT_NE(third, nullptr);
    // With ids 7 and 8 for the first two windows, the third must get more than 8. The numbers in
    // the titles are positions instead: the second window moves up to 1 and the new one gets 2.
    EXPECT_GT(third->windowId(), firstId + 1);
    EXPECT_EQ(second->windowTitle(), "x.wav:1 *");
    EXPECT_EQ(third->windowTitle(), "x.wav:2 *");
}

TEST_F(WindowsTest, ADocumentWithoutANameHasAnEmptyTitle)
{
    SessionHandle unnamed(engine, environment, nullptr);
    unnamed.createNewFile();
    // Passing the first handle makes this a second window on its document. It is declared later
    // and so destroyed first.
    SessionHandle other(engine, environment, &unnamed);
    unnamed.setModified();
    EXPECT_EQ(unnamed.windowTitle(), QString()) << "not \":1 *\"";
    EXPECT_EQ(other.windowTitle(), QString());
    // The name brings out at once what the empty title held back: the window number and the
    // modified mark.
    unnamed.setSessionName(QStringLiteral("take"));
    EXPECT_EQ(unnamed.windowTitle(), "take:1 *");
    EXPECT_EQ(other.windowTitle(), "take:2 *");
}

TEST_F(WindowsTest, SecondWindowShowsTheSelectionViewAndCursorOfTheFirst)
{
    SessionHandle* first = openTone("long.wav", 80000);
    ASSERT_NE(first, nullptr);
    // The range covers half of the 80000 frames and does not start at 0, so a default range cannot
    // pass for a copied one.
    first->setViewRange(FrameRange(1000, 41000));
    first->setPlaybackCursor(5000, false);

    // A new window takes over the state of the moment it opens: this one comes before the
    // selection is set, the one below after it.
    SessionHandle* plain = secondWindow(*first);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->viewRange(), FrameRange(1000, 41000));
    EXPECT_TRUE(plain->selection().isEmpty());
    EXPECT_EQ(plain->playbackCursor(), 5000);

    first->setSelection(FrameRange(2000, 3000));
    SessionHandle* selected = secondWindow(*first);
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->selection(), FrameRange(2000, 3000));
    EXPECT_EQ(selected->viewRange(), FrameRange(1000, 41000));
    EXPECT_EQ(selected->playbackCursor(), 5000);
}

// Handles outside the engine's lists, so that the engine does not pick the next active window.
TEST_F(WindowsTest, ClosingTheActiveWindowMakesTheFirstRemainingOneActive)
{
    auto first = std::make_unique<SessionHandle>(engine, environment, nullptr);
    auto second = std::make_unique<SessionHandle>(engine, environment, first.get());
    auto third = std::make_unique<SessionHandle>(engine, environment, first.get());
    first->setSessionName("Untitled");
    second->activate();
    FileSessionImplementation& document = first->document();
    EXPECT_EQ(document.activeWindow(), second.get());
    // The reference is made for the second window but can outlive it. Once that window is gone, it
    // leads to whichever window is active in the document.
    const SessionWindowRef ref(*second);
    EXPECT_EQ(ref.session(), second.get());

    // First and third remain, and the earlier one becomes active. The third window moves up to
    // number 2.
    second.reset();
    EXPECT_EQ(document.activeWindow(), first.get());
    EXPECT_EQ(ref.session(), first.get()) << "a closed window is found as the active one";
    EXPECT_EQ(first->windowTitle(), "Untitled:1");
    EXPECT_EQ(third->windowTitle(), "Untitled:2");
    // The document outlives the window it was created with, as the third one still shows it. Alone
    // again, that window loses its number.
    first.reset();
    EXPECT_EQ(ref.session(), third.get()) << "the window that became active";
    EXPECT_EQ(third->windowTitle(), "Untitled");
}

TEST_F(WindowsTest, EditInOneWindowReachesBoth)
{
    SessionHandle* first = openTone("edit.wav", 8000);
    ASSERT_NE(first, nullptr);
    SessionHandle* second = secondWindow(*first);
    ASSERT_NE(second, nullptr);
    ViewDouble& firstView = views[0];
    ViewDouble& secondView = views[1];
    first->setViewListener(&firstView);
    second->setViewListener(&secondView);
    // The active window is fixed here because the edit treats the two differently: the active
    // selection is cleared, the other one is only moved.
    engine.activateSession(first, false);
    second->setSelection(FrameRange(6000, 7000));
    second->setPlaybackCursor(7500, false);

    first->setSelection(FrameRange(1000, 3000));
    // The cut takes out 2000 frames in front of the second window's marks, so its selection 6000
    // to 7000 becomes 4000 to 5000 and its cursor goes from 7500 to 5500.
    first->deleteSelection();

    EXPECT_EQ(first->endFrame(), 6000);
    EXPECT_EQ(second->endFrame(), 6000);
    EXPECT_EQ(second->selection(), FrameRange(4000, 5000)) << "moved with the frames behind the cut";
    EXPECT_EQ(second->playbackCursor(), 5500);
    EXPECT_EQ(first->selection(), FrameRange()) << "the delete clears the active selection";
    EXPECT_EQ(firstView.dataChanges, 1);
    EXPECT_EQ(secondView.dataChanges, 1);
    EXPECT_EQ(firstView.modifiedChanges, 1);
    EXPECT_EQ(secondView.modifiedChanges, 1);
    EXPECT_EQ(second->windowTitle(), "edit.wav:2 *");

    // The history belongs to the document, so the second window can undo what the first one did.
    // The restored frames are still selected in the first window, the active one.
    second->undo();
    EXPECT_EQ(first->endFrame(), 8000);
    EXPECT_EQ(first->selection(), FrameRange(1000, 3000)) << "undo selects the restored frames";
    EXPECT_EQ(first->viewRange(), FrameRange(0, 8000));
    EXPECT_EQ(second->viewRange(), FrameRange(0, 8000));
}

TEST_F(WindowsTest, CropMovesTheOtherWindowsIntoTheKeptRange)
{
    SessionHandle* first = openTone("crop.wav", 8000);
    ASSERT_NE(first, nullptr);
    SessionHandle* second = secondWindow(*first);
    engine.activateSession(first, false);
    struct Case {
        FrameRange selection;
        int32_t cursor;
        FrameRange expectedSelection;
        int32_t expectedCursor;
    };
    // The crop keeps 2000 to 4000, so positions drop by 2000 and are held within 0 to 2000. 2500
    // to 3500 becomes 500 to 1500. 100 to 2500 is cut to 2000 to 2500 and becomes 0 to 500, with
    // the cursor at 0. 5000 to 6000 lies outside and leaves an empty selection, and the cursor at
    // 7000 stops at the new end, 2000.
    for (const Case& c : { Case { { 2500, 3500 }, 3000, { 500, 1500 }, 1000 },
             Case { { 100, 2500 }, 100, { 0, 500 }, 0 }, Case { { 5000, 6000 }, 7000, {}, 2000 } }) {
        second->setSelection(c.selection);
        second->setPlaybackCursor(c.cursor, false);
        first->setSelection(FrameRange(2000, 4000));
        first->cropToSelection();
        EXPECT_EQ(first->endFrame(), 2000);
        EXPECT_EQ(second->selection(), c.expectedSelection) << c.selection.toString();
        EXPECT_EQ(second->playbackCursor(), c.expectedCursor) << c.cursor;
        first->undo();
        // An assertion, since the next case counts on the full 8000 frames.
        ASSERT_EQ(first->endFrame(), 8000);
    }
}

TEST_F(WindowsTest, ClearAllEmptiesTheDocumentWithUndo)
{
    SessionHandle* window = openTone("all.wav", 8000);
    ASSERT_NE(window, nullptr);
    window->clearAll();
    EXPECT_EQ(window->endFrame(), 0);
    EXPECT_TRUE(window->isModified());
    window->clearAll();
    EXPECT_EQ(window->document().history().size(), 1) << "an empty document has nothing to clear";
    // One undo brings the tone back, because the second clearAll() added no step.
    window->undo();
    EXPECT_EQ(window->endFrame(), 8000);
}

TEST_F(WindowsTest, NewFileTakesTheRolesOfTheInputFormat)
{
    struct Case {
        int32_t format;
        std::vector<int32_t> roles;
    };
    // The roles are listed left channel first, so the two mixed formats give mirrored lists. Plain
    // stereo and mono carry no roles, hence the empty lists.
    for (const Case& c : { Case { AudioLeftEggRight, { Audio, Egg } },
             Case { AudioRightEggLeft, { Egg, Audio } }, Case { Stereo, {} }, Case { Mono, {} } }) {
        // Set before createSession(), because the new document takes its channel format from this
        // option.
        engine.getDeviceOptions().inputChannelFormat3 = c.format;
        SessionHandle* window = dynamic_cast<SessionHandle*>(engine.createSession(true, nullptr, nullptr));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->fileManager().getChannelRoles().toList(), c.roles) << c.format;
        EXPECT_EQ(window->fileManager().getFileChannelFormat(), c.format);
        EXPECT_TRUE(window->isEmpty());
        EXPECT_FALSE(window->isModified());
        engine.closeSession(window);
    }
}

TEST_F(WindowsTest, VideoGeometryIsToldOnlyWhenValidAndChanged)
{
    SessionHandle* window = openTone();
    ASSERT_NE(window, nullptr);
    ViewDouble& view = views[0];
    window->setViewListener(&view);
    EXPECT_TRUE(window->videoGeometry().isNull());
    // Of these three calls only the first is told: the second repeats it, and the third brings a
    // new rectangle that is marked invalid. That rectangle is stored all the same, as the checks
    // below show.
    window->setVideoGeometry(QRect(0, 0, 640, 360), true, true, 0);
    window->setVideoGeometry(QRect(0, 0, 640, 360), true, true, 0);
    window->setVideoGeometry(QRect(0, 0, 320, 180), false, true, 0);
    EXPECT_EQ(view.videoChanges, 1);
    EXPECT_EQ(window->videoGeometry(), QRect(0, 0, 320, 180));
    EXPECT_FALSE(window->videoGeometryValid());
}

TEST_F(WindowsTest, PastedVideoMarkLastsUntilAFileWithoutVideoOpens)
{
    SessionHandle* window = dynamic_cast<SessionHandle*>(engine.createSession(true, nullptr, nullptr));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->hasVideo());
    // No file is open, so it is this mark alone that makes hasVideo() true. Opening a plain WAV
    // file later takes it away.
    window->markUnsavedContent();
    window->createNewFile();
    EXPECT_TRUE(window->hasVideo()) << "a new file keeps the mark the engine gave";
    const auto path = temp.file("plain.wav");
    writeTone(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 800);
    ASSERT_TRUE(window->openFile(path.string(), nullptr));
    EXPECT_FALSE(window->hasVideo());
}

TEST_F(WindowsTest, ViewContainerMayStopTheClose)
{
    SessionHandle* window = openTone();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->mayClose()) << "without a view container";
    window->setViewListener(&views[0]);
    views[0].cancelClose = true;
    // A single refusal makes the whole answer false. With one window open, its view is asked once.
    EXPECT_FALSE(engine.confirmCloseSessions(true));
    EXPECT_EQ(views[0].closeQuestions, 1);
    views[0].cancelClose = false;
    EXPECT_TRUE(engine.confirmCloseSessions(true));
}

TEST_F(WindowsTest, ActivationReachesTheViewContainer)
{
    SessionHandle* first = openTone();
    ASSERT_NE(first, nullptr);
    SessionHandle* second = secondWindow(*first);
    // The listeners are attached after both windows exist, so activations during opening are not
    // counted.
    first->setViewListener(&views[0]);
    second->setViewListener(&views[1]);
    engine.activateSession(second, false);
    EXPECT_EQ(first->document().activeWindow(), second);
    EXPECT_EQ(views[1].activations, 1);
    EXPECT_EQ(views[0].activations, 0);
}

TEST_F(WindowsTest, TheSlidersTakeEveryChangeOfTheActiveWindowsSelection)
{
    SessionHandle* first = openTone("long.wav", 80000);
    ASSERT_NE(first, nullptr);
    auto* sliders = dynamic_cast<SliderPartDouble*>(first->document().sliders());
    ASSERT_NE(sliders, nullptr);
    // Laid out as a spectrogram from 0.5 s at 100 frames a column.
    first->viewData().spectrogramStartSec = 0.5;
    first->viewData().spectrogramFramesPerColumn = 100;

    // At 8 kHz frames 8000 to 16000 are 1.0 to 2.0 s. The spectrogram starts at 0.5 s, which is
    // frame 4000, so the columns are (8000 - 4000) / 100 = 40 and (16000 - 4000) / 100 = 120.
    engine.setSelection(FrameRange(8000, 16000), true);
    EXPECT_EQ(sliders->selections, 1);
    EXPECT_DOUBLE_EQ(sliders->selection.startSeconds, 1.0);
    EXPECT_DOUBLE_EQ(sliders->selection.endSeconds, 2.0);
    EXPECT_EQ(sliders->selection.firstColumn, 40);
    EXPECT_EQ(sliders->selection.lastColumn, 120);
    // The same selection again is no change.
    engine.setSelection(FrameRange(8000, 16000), true);
    EXPECT_EQ(sliders->selections, 1);

    // A window that is not the active one hands nothing over; once active, its selection counts.
    SessionHandle* second = secondWindow(*first);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(active(), first);
    // Read only now, so that whatever opening the second window handed over is not counted against
    // the next step.
    const int before = sliders->selections;
    second->setSelection(FrameRange(24000, 32000));
    EXPECT_EQ(sliders->selections, before);
    // Activation alone hands over the selection that was set before: 24000 / 8000 = 3.0 s and
    // 32000 / 8000 = 4.0 s.
    engine.activateSession(second, false);
    EXPECT_DOUBLE_EQ(sliders->selection.startSeconds, 3.0);
    EXPECT_DOUBLE_EQ(sliders->selection.endSeconds, 4.0);

    // An empty selection gives zeros throughout. The column sum used above would have put frame 0
    // at (0 - 4000) / 100 = -40.
    engine.clearSelection(true);
    EXPECT_DOUBLE_EQ(sliders->selection.startSeconds, 0.0);
    EXPECT_DOUBLE_EQ(sliders->selection.endSeconds, 0.0);
    EXPECT_EQ(sliders->selection.firstColumn, 0);
    EXPECT_EQ(sliders->selection.lastColumn, 0);
}
