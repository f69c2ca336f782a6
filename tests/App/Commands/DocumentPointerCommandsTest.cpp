// The document window's commands that act at the pointer, on its lanes and on the filters, run
// through the main window's actions on the program's own window: rulers and filters at the
// frequency under the pointer, filter playback, applying the filters with undo, hiding and showing
// tracks, lane channel roles, scrolling and the reset of the window layout.
#include "Analysis/Filters/FrequencyFilterData.h"
#include "App/Views/Sliders/AppFreqViewSliderEditor.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManager.h"
#include "Core/Time/Animation.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/Tone/ToneGeneratorControl.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "Profiles/ActionID.h"
#include "Rhi/Panes/RhiChildWindowInput.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Guides/RulerData.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"
#include "ViewCommands/SliderProgramFixture.h"
#include "Views/Frequency/States/FreqViewSliderEditor.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Frequency/View/PointerTarget.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Views/Time/WaveView/WaveViewBase.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using ProgramWindowTest::waitFor;
// Frame counts in the tests are fractions of this rate, so kRate / 20 is 800 frames or 50 ms. The
// checks on documents from openTone() count in it too.
constexpr int kRate = 16000;

// The helpers look up the active document window on each call and keep no pointer to it, so a test
// has to open its document before it uses them.
class DocumentPointerCommands : public SliderProgramFixture {
protected:
    TrevalonGraphView& container()
    {
        auto* document = dynamic_cast<GraphDocumentView*>(window->activeView());
        EXPECT_NE(document, nullptr);
        return document->container();
    }

    // Null while the active view is no graph document. The tests dereference the result directly,
    // after openTone() has given them a document.
    SessionHandle* session()
    {
        auto* document = dynamic_cast<GraphDocumentView*>(window->activeView());
        return document ? &document->session() : nullptr;
    }

    // The spectrogram once it is laid out.
    FrequencyView* spectrogram()
    {
        // The lambda asks the container for the item again on each poll, because the view may not
        // exist at first. A timeout is recorded as a failure and the cast below may then give
        // null, which the callers assert against.
        TrevalonGraphView& view = container();
        EXPECT_TRUE(waitFor([&] {
            auto* found = dynamic_cast<FrequencyView*>(view.view(TrevalonGraphView::PrimaryFrequencyItem));
            return found && found->viewWidth() > 100 && found->viewHeight() > 100;
        }));
        return dynamic_cast<FrequencyView*>(view.view(TrevalonGraphView::PrimaryFrequencyItem));
    }

    // Moves the pointer over the view's input as the graph window hands it on; returns the
    // frequency under it.
    double hover(FrequencyView& view, QPoint p)
    {
        // No button is down, so the move is a plain hover and starts no drag. sendEvent() delivers
        // it before it returns, so the engine's hover frequency is already up to date when the
        // caller triggers a command.
        QMouseEvent move(
            QEvent::MouseMove, QPointF(p), QPointF(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.input(), &move);
        return view.frequencyAt(p);
    }

    // A right click on a lane of the time ruler, as the lane menus start.
    void openLaneMenu(int lane)
    {
        // The first lane has its own item number and the others are numbered by
        // laneTimeRulerItem(). The helper returns void because the ASSERT macros need that.
        TrevalonGraphView& view = container();
        const int item
            = lane == 0 ? int(TrevalonGraphView::TimeRulerItem) : TrevalonGraphView::laneTimeRulerItem(lane);
        ASSERT_TRUE(waitFor([&] { return view.view(item) != nullptr; })) << lane;
        auto* wave = dynamic_cast<WaveViewBase*>(view.view(item));
        ASSERT_NE(wave, nullptr);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 5), QPoint(10, 5));
        // The handler is called directly. It notes the lane in a value that belongs to the class
        // and not to this view, and the final check makes sure that the command triggered next
        // will act on the intended lane.
        wave->contextMenuEvent(&event);
        ASSERT_EQ(WaveViewBase::contextMenuLane(), lane);
    }

    bool enabled(int id) { return updated(id) && updated(id)->isEnabled(); }
    bool checked(int id)
    {
        // An action that is missing or cannot be checked reads as unchecked, so a test that
        // expects false gains from also seeing true at some point.
        QAction* action = updated(id);
        return action && action->isCheckable() && action->isChecked();
    }

    // Two seconds of a sine in a 16 bit file, 2 * kRate = 32000 frames whatever the number of
    // channels.
    std::filesystem::path writeTone(const char* name, int channels, double frequency = 1000.0)
    {
        const auto path = temp.file(name);
        const std::vector<float> mono = TestSupport::sine(frequency, kRate, 2 * kRate, 0.5);
        std::vector<float> samples;
        // Each mono sample is repeated once per channel, which gives interleaved frames with equal
        // channels: for two channels s0 s0 s1 s1.
        for (float s : mono)
            samples.insert(samples.end(), size_t(channels), s);
        TestSupport::writeWav(path, samples, channels, kRate, TestSupport::SampleFormat::Pcm16);
        return path;
    }

    // Root mean square of count frames from start; count must be above zero because the sum is
    // divided by it. A sine of amplitude A gives A / sqrt(2), so a result above 0.3 needs an
    // amplitude of at least about 0.42.
    static double rms(FileManager& store, int32_t start, int32_t count)
    {
        std::vector<float> frames(static_cast<size_t>(count));
        // The buffer has room for one float per frame, so the read must deliver a single channel.
        store.readFrames(frames.data(), start, count, true, false);
        double sum = 0.0;
        for (float f : frames)
            sum += double(f) * f;
        return std::sqrt(sum / count);
    }
};

TEST_F(DocumentPointerCommands, NewRulerGoesToTheFrequencyUnderThePointerAndMarksTheDocumentModified)
{
    start();
    SliderData* sliders = openTone();
    ASSERT_NE(sliders, nullptr);
    FrequencyView* view = spectrogram();
    ASSERT_NE(view, nullptr);
    // Cleared after the document is open, so that the modified flag checked below can come from
    // the ruler command alone.
    session()->setClean();

    const double frequency = hover(*view, QPoint(view->viewWidth() / 2, view->viewHeight() / 2));
    ASSERT_GT(frequency, 0.0);
    // The ruler command takes its frequency from the engine and not from the view, so the hover
    // has to arrive there first. The end of the test uses the same path by setting the engine's
    // value itself.
    EXPECT_NEAR(engine.getHoverFrequency(), frequency, 1e-6);
    trigger(ActionID::ID_FREQSCALE_NEWRULER);
    ASSERT_EQ(sliders->rulers.freeRulers.size(), 1u);
    EXPECT_NEAR(sliders->rulers.freeRulers[0].value, frequency, 0.01);
    EXPECT_TRUE(session()->isModified());

    // With no frequency under the pointer nothing is added.
    engine.setHoverFrequency(-1.0);
    trigger(ActionID::ID_FREQSCALE_NEWRULER);
    EXPECT_EQ(sliders->rulers.freeRulers.size(), 1u);
}

TEST_F(DocumentPointerCommands, DeletingTheRulerUnderThePointerMarksTheDocumentModifiedOnlyForAFreeRuler)
{
    start();
    SliderData* sliders = openTone();
    ASSERT_NE(sliders, nullptr);
    // amplitude picks the ruler list and its delete command, free picks which kind of ruler lies
    // under the pointer. The four cases cover each combination.
    struct Case {
        bool amplitude;
        bool free;
        int command;
    };
    for (const Case c : { Case { false, true, ActionID::ID_FREQSCALE_DELETERULER },
             Case { false, false, ActionID::ID_FREQSCALE_DELETERULER },
             Case { true, true, ActionID::ID_AMPLITUDESCALE_DELETERULER },
             Case { true, false, ActionID::ID_AMPLITUDESCALE_DELETERULER } }) {
        SCOPED_TRACE(testing::Message() << "amplitude " << c.amplitude << " free " << c.free);
        RulerData& rulers = c.amplitude ? sliders->amplitudeRulers : sliders->rulers;
        // Every case starts from an empty list and builds two free rulers and one bound one, the
        // total of 3 that is checked before the deletion.
        rulers.clear(true);
        rulers.addFreeRuler(0.5f);
        rulers.addFreeRuler(0.7f);
        if (c.amplitude) {
            // Nothing stands behind this bound ruler, so it stays away once deleted, unlike the
            // one the tone generator supplies in the other branch.
            RulerData::Ruler bound;
            bound.value = 0.6f;
            bound.index = 0;
            rulers.boundRulers = { bound };
        } else {
            // The frequency axis's bound ruler is the tone generator's resonance.
            Options::ToneGeneratorOptions& generator = AppEngine::current()->implementation()->toneGenerator().settings();
            generator.currentFilters().assign(1, Options::FilterParam());
            generator.currentFilters().front().enabled = true;
            generator.currentFilters().front().frequency = 600.0;
            AppEngine::current()->getOptions().analyzerDisplayType().resonanceLoadType = 1;
            // The refresh turns the enabled filter into a bound ruler, so the filter and the
            // display option have to be set before it.
            AppEngine::current()->refreshToneGenerator();
            ASSERT_EQ(rulers.boundRulers.size(), 1u);
        }
        // Building the rulers may itself count as a change. Cleaning here leaves the delete
        // command as the only thing that can set the flag.
        session()->setClean();

        // Without a ruler under the pointer nothing goes.
        rulers.hotRuler = nullptr;
        trigger(c.command);
        EXPECT_EQ(rulers.freeRulers.size() + rulers.boundRulers.size(), 3u);

        // The last entry of its list, so that nothing moves into its place. A resonance's ruler
        // comes back with the resonance, which stays.
        rulers.hotRuler = c.free ? &rulers.freeRulers.back() : &rulers.boundRulers.back();
        // hotRuler points into one of the vectors. It is set after the lists are complete, since a
        // ruler added later could move the elements and leave it dangling.
        trigger(c.command);
        EXPECT_EQ(rulers.freeRulers.size(), c.free ? 1u : 2u);
        // A free ruler's deletion leaves 1 free and 1 bound. A bound one leaves 2 free and, on the
        // amplitude axis, 0 bound; on the frequency axis the resonance supplies its ruler again,
        // so 1 remains.
        EXPECT_EQ(rulers.boundRulers.size(), c.free || !c.amplitude ? 1u : 0u);
        // The element it pointed at has been erased, so a pointer left in place would refer to a
        // ruler that is gone or to another one.
        EXPECT_EQ(rulers.hotRuler, nullptr);
        EXPECT_EQ(session()->isModified(), c.free);
    }
}

TEST_F(DocumentPointerCommands, AddFilterPlacesABandAroundTheFrequencyUnderThePointer)
{
    start();
    SliderData* sliders = openTone();
    ASSERT_NE(sliders, nullptr);
    FrequencyView* view = spectrogram();
    ASSERT_NE(view, nullptr);
    session()->setClean();
    // Both commands are seen disabled first, so that finding them enabled later shows the effect
    // of the added filter.
    EXPECT_FALSE(enabled(ActionID::ID_FILTER_APPLYFILTERS)) << "no filters yet";
    EXPECT_FALSE(enabled(ActionID::ID_FILTER_FILTERPLAYBACK));

    const double frequency = hover(*view, QPoint(view->viewWidth() / 2, view->viewHeight() / 3));
    trigger(ActionID::ID_FILTER_ADD_FILTER);
    ASSERT_EQ(sliders->frequencyFilter.filters.size(), 1u);
    // A reference into the filter vector, good until another filter is added. The checks on it
    // therefore come before the second filter below, which may move the elements.
    const FrequencyFilter& band = sliders->frequencyFilter.filters[0];
    EXPECT_LT(band.lowerFrequency, frequency);
    EXPECT_GT(band.upperFrequency, frequency);
    EXPECT_TRUE(session()->isModified());
    EXPECT_TRUE(enabled(ActionID::ID_FILTER_APPLYFILTERS));

    // A new filter from the frequency scale needs a frequency under the pointer.
    engine.setHoverFrequency(0.0);
    // Zero counts as no frequency here, just as -1 does for a new ruler.
    trigger(ActionID::ID_FREQSCALE_NEWFILTER);
    EXPECT_EQ(sliders->frequencyFilter.filters.size(), 1u);
    // The hover puts a real frequency back into the engine in place of the zero, and the same
    // command now adds its filter.
    hover(*view, QPoint(view->viewWidth() / 2, view->viewHeight() / 4));
    trigger(ActionID::ID_FREQSCALE_NEWFILTER);
    EXPECT_EQ(sliders->frequencyFilter.filters.size(), 2u);

    // Filter playback follows the list's switch.
    ASSERT_TRUE(enabled(ActionID::ID_FILTER_FILTERPLAYBACK));
    // The switch is on without having been touched, so the first trigger turns playback of the
    // filters off and the second turns it on again.
    EXPECT_TRUE(checked(ActionID::ID_FILTER_FILTERPLAYBACK));
    trigger(ActionID::ID_FILTER_FILTERPLAYBACK);
    EXPECT_FALSE(sliders->frequencyFilter.active);
    EXPECT_FALSE(checked(ActionID::ID_FILTER_FILTERPLAYBACK));
    trigger(ActionID::ID_FILTER_FILTERPLAYBACK);
    EXPECT_TRUE(sliders->frequencyFilter.active);
}

TEST_F(DocumentPointerCommands, ApplyFiltersChangesTheSamplesAndUndoRestoresThem)
{
    start();
    SliderData* sliders = openTone();
    ASSERT_NE(sliders, nullptr);
    FileManager& store = session()->fileManager();
    // Frames 8000 to 16000 are measured, half a second that starts well after the beginning of the
    // file. At 1 kHz this is 500 whole periods of 16 frames, so the value does not depend on the
    // phase.
    const double before = rms(store, kRate / 2, kRate / 2);
    ASSERT_GT(before, 0.3);

    // An exclusive band over the 1 kHz tone removes it.
    sliders->frequencyFilter.addFilter(700.0f, 1400.0f);
    sliders->frequencyFilter.setInclusive(false);
    // With the selection emptied the command is not held to a part of the file, and the measured
    // half second must come out filtered.
    session()->setSelection(FrameRange());
    trigger(ActionID::ID_FILTER_APPLYFILTERS);
    // A tenth is a drop of 20 dB: a level of 0.35 has to fall below 0.035. The tone lies well
    // inside the band of 700 to 1400 Hz, so a filter's sloping edges do not matter.
    EXPECT_LT(rms(store, kRate / 2, kRate / 2), before * 0.1);
    // Filtering replaces samples in place, so the 32000 frames must neither grow by a filter's
    // tail nor shrink.
    EXPECT_EQ(store.getEndFrame(), 2 * kRate);
    EXPECT_FALSE(sliders->frequencyFilter.filters[0].enabled) << "the applied band is not applied again";
    EXPECT_TRUE(enabled(ActionID::ID_EDIT_UNDO));

    trigger(ActionID::ID_EDIT_UNDO);
    EXPECT_NEAR(rms(store, kRate / 2, kRate / 2), before, 1e-3);
}

TEST_F(DocumentPointerCommands, HideThisTrackHidesTheLanesTrackAndShowAllBringsItBack)
{
    start();
    SessionHandle* document = openDocument(writeTone("first.wav", 1));
    ASSERT_NE(document, nullptr);
    // The take becomes a second track with a lane of its own, which gives the lane menu a track
    // that can be hidden while the first stays visible.
    ASSERT_TRUE(document->addTake(writeTone("take.wav", 1, 500.0).string(), nullptr));
    ASSERT_EQ(document->document().laneCount(), 2);
    window->updateActions();
    EXPECT_FALSE(enabled(ActionID::ID_SHOW_ALL_HIDDEN_TRACKS));

    openLaneMenu(1);
    ASSERT_TRUE(enabled(ActionID::ID_HIDE_THIS_TRACK));
    trigger(ActionID::ID_HIDE_THIS_TRACK);
    EXPECT_EQ(document->document().laneCount(), 1);
    // One bit per track: with the second track hidden only the lowest bit is left, so the value is
    // 1.
    EXPECT_EQ(document->document().visibleTrackBits(), 1u);
    // The last visible track stays.
    EXPECT_FALSE(enabled(ActionID::ID_HIDE_THIS_TRACK));
    // Asked for although it is disabled: the lane count has to stay at 1, because a document
    // without a visible lane would have no ruler left to open a menu on.
    trigger(ActionID::ID_HIDE_THIS_TRACK);
    EXPECT_EQ(document->document().laneCount(), 1);

    ASSERT_TRUE(enabled(ActionID::ID_SHOW_ALL_HIDDEN_TRACKS));
    trigger(ActionID::ID_SHOW_ALL_HIDDEN_TRACKS);
    EXPECT_EQ(document->document().laneCount(), 2);
    EXPECT_FALSE(enabled(ActionID::ID_SHOW_ALL_HIDDEN_TRACKS));
}

TEST_F(DocumentPointerCommands, ChannelRoleCommandsSetTheRoleOfTheLanesChannel)
{
    // Set before the window starts and the file is opened, since the test needs a lane for each of
    // the two channels and opens the menu on the second.
    engine.getOptions().windowLayout.showStereoChannelsSeparately = true;
    start();
    SessionHandle* document = openDocument(writeTone("stereo.wav", 2));
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->document().laneCount(), 2);

    openLaneMenu(1);
    ASSERT_TRUE(enabled(ActionID::ID_CHANNEL_IS_EGG));
    trigger(ActionID::ID_CHANNEL_IS_EGG);
    // This copy is taken after the first command and does not follow later changes, so the last
    // check asks the file manager again.
    const ChannelRoles roles = document->fileManager().getChannelRoles();
    EXPECT_EQ(roles.roleAt(0), ChannelRole::Audio);
    EXPECT_EQ(roles.roleAt(1), ChannelRole::Egg);
    EXPECT_TRUE(checked(ActionID::ID_CHANNEL_IS_EGG));
    // The roles exclude each other: choosing one takes the check mark from the other without a
    // second command.
    EXPECT_FALSE(checked(ActionID::ID_CHANNEL_IS_AUDIO));

    openLaneMenu(1);
    trigger(ActionID::ID_CHANNEL_IS_AUDIO);
    EXPECT_EQ(document->fileManager().getChannelRoles().roleAt(1), ChannelRole::Audio);
}

TEST_F(DocumentPointerCommands, ScrollCommandsMoveTheVisibleRangeByTheirSteps)
{
    start();
    SessionHandle* document = openDocument(writeTone("tone.wav", 1));
    ASSERT_NE(document, nullptr);
    document->setViewRange(FrameRange(0, kRate / 2));
    // The view glides there on the window's frames, keeping its length.
    trigger(ActionID::ID_TOOLS_FORWARD);
    // Looked at before any event is processed. The command has only started the glide, and the
    // range moves when the window draws its frames.
    EXPECT_EQ(document->viewRange().start, 0) << "no step before the first frame";
    // One step is a tenth of the visible length: 8000 / 10 = 800 frames, which is kRate / 20.
    EXPECT_TRUE(waitFor([&] { return document->viewRange().start == kRate / 20; }));
    EXPECT_EQ(document->viewRange().length(), kRate / 2);
    // The range can reach its target slightly before the animation reports its end. Waiting for
    // the end lets the page step start from a settled range.
    EXPECT_TRUE(waitFor([&] { return !document->timeAnimation()->isRunning(); }));
    trigger(ActionID::ID_TOOLS_FORWARD_PAGE);
    EXPECT_TRUE(waitFor([&] { return !document->timeAnimation()->isRunning(); }));
    // A page is 95 percent of the visible length, 19 * 16000 / 40 = 7600 of 8000 frames, so 400
    // frames of the old page stay in sight. From 800 the view moves to 8400.
    EXPECT_EQ(document->viewRange().start, kRate / 20 + 19 * kRate / 40);
}

TEST_F(DocumentPointerCommands, PlaybackEndsAGlideAtItsEndAndStepsWhilePlayingMoveAtOnce)
{
    start();
    SessionHandle* document = openDocument(writeTone("tone.wav", 1));
    ASSERT_NE(document, nullptr);
    // The cursor is put at frame 4000, away from both the old and the new start of the view, so
    // that a glide which dragged it along would show.
    document->setPlaybackCursor(kRate / 4, false);
    // The glide is under way when playback starts, unless a busy machine drew its whole time
    // before: then it is asked for again.
    bool gliding = false;
    // Each attempt sets the same starting range again, so the expected target is the same
    // whichever attempt succeeds.
    for (int attempt = 0; attempt < 3 && !gliding; ++attempt) {
        document->setViewRange(FrameRange(0, kRate / 2));
        trigger(ActionID::ID_TOOLS_FORWARD_PAGE);
        gliding = document->timeAnimation()->isRunning();
        if (gliding)
            engine.startPlayback(false);
        else
            ASSERT_TRUE(waitFor([&] { return !document->timeAnimation()->isRunning(); }));
    }
    ASSERT_TRUE(gliding);
    ASSERT_FALSE(engine.isIdle()) << "playback did not start";
    // Starting playback does not stop the glide halfway but takes it to its target at once: 7600
    // to 15600, one page on from 0 to 8000.
    EXPECT_FALSE(document->timeAnimation()->isRunning());
    EXPECT_EQ(document->viewRange(), FrameRange(19 * kRate / 40, 19 * kRate / 40 + kRate / 2));
    EXPECT_EQ(document->playbackCursor(), kRate / 4) << "the glide does not move the cursor";

    // A tenth of the length further at once (looked at before a frame lets the range follow the
    // playback cursor).
    engine.scrollForward();
    EXPECT_FALSE(document->timeAnimation()->isRunning());
    // With playback running no glide is started. The step of 800 frames turns 7600 to 15600 into
    // 8400 to 16400, and the length stays 8000.
    EXPECT_EQ(
        document->viewRange(), FrameRange(19 * kRate / 40 + kRate / 20, 19 * kRate / 40 + 11 * kRate / 20));
    // Playback is ended here so that it does not run on while the fixture takes the window down.
    engine.stopRecordingAndPlayback(false);
}

TEST_F(DocumentPointerCommands, ResetWindowLayoutShowsTenSecondsAroundTheCursorAtFullAmplitude)
{
    start();
    SessionHandle* document = openDocument(writeTone("tone.wav", 1));
    ASSERT_NE(document, nullptr);
    // Both options are moved away from the values a reset gives, otherwise a command that did
    // nothing could pass.
    engine.getOptions().maxAmplitude = 0.25;
    engine.getOptions().windowLayout.timeRulerHeight2 = 0.9;
    document->setPlaybackCursor(kRate, false);
    trigger(ActionID::ID_VIEW_RESETWINDOWLAYOUT);
    EXPECT_DOUBLE_EQ(engine.getOptions().maxAmplitude, 1.0);
    EXPECT_NE(engine.getOptions().windowLayout.timeRulerHeight2, 0.9);
    // Ten seconds centred on the cursor at 1 s would begin at -4 s. The start is held at the first
    // frame instead, and the length is not shortened for it.
    EXPECT_EQ(document->viewRange().start, 0);
    // The range is 160000 frames although the file has 32000, so a view may reach past the end of
    // the audio.
    EXPECT_EQ(document->viewRange().length(), 10 * kRate);
}

TEST_F(DocumentPointerCommands, TheTranscribeToolShowsThePitchTrackAndTogglesInTheSpectrogram)
{
    start();
    ASSERT_NE(openTone(), nullptr);
    FrequencyView* view = spectrogram();
    ASSERT_NE(view, nullptr);
    Options::AnalyzerDisplayType& display = engine.getOptions().analyzerDisplayType();
    // The pitch track is switched off first, so that the tool itself has to bring it into the
    // spectrogram.
    display.setDisplayPitch(0);
    ASSERT_FALSE(display.isPitchDisplayed());

    trigger(ActionID::ID_USE_TRANSCRIBE_TOOL);
    EXPECT_TRUE(display.isPitchInSpectrogram());
    EXPECT_TRUE(view->isTranscribeToolActive());
    EXPECT_TRUE(checked(ActionID::ID_USE_TRANSCRIBE_TOOL));

    // The second trigger takes back the tool but not the display change that came with the first,
    // so the two are separate states.
    trigger(ActionID::ID_USE_TRANSCRIBE_TOOL);
    EXPECT_FALSE(view->isTranscribeToolActive());
    EXPECT_FALSE(checked(ActionID::ID_USE_TRANSCRIBE_TOOL));
    EXPECT_TRUE(display.isPitchInSpectrogram()) << "the pitch track stays";
}

TEST_F(DocumentPointerCommands, SharpAccidentalSwitchesTheNoteNames)
{
    start();
    ASSERT_NE(openTone(), nullptr);
    // The converter is a single object shared by the whole process. The second trigger therefore
    // also puts the note names back for the tests that run after this one.
    FrequencyConverter& notes = FrequencyConverter::getInstance();
    const bool before = notes.useSharpAccidental;
    trigger(ActionID::ID_USESHARPACCIDENTAL);
    EXPECT_NE(notes.useSharpAccidental, before);
    EXPECT_EQ(checked(ActionID::ID_USESHARPACCIDENTAL), !before);
    trigger(ActionID::ID_USESHARPACCIDENTAL);
    EXPECT_EQ(notes.useSharpAccidental, before);
}

// Installs the application's slider editor for the length of each test, because the context
// commands depend on its hit test to find the slider under the menu.
class SliderContextCommands : public DocumentPointerCommands {
protected:
    SliderContextCommands() { FreqViewSliderEditor::install(&AppFreqViewSliderEditor::instance()); }
    ~SliderContextCommands() override
    {
        // The window goes first, while the editor is still installed, since its views may call the
        // editor until they are destroyed. Left to the base class, the window would outlive the
        // installation.
        window.reset();
        FreqViewSliderEditor::install(nullptr);
    }

    // A point on the line of the slider at frequency, as the hit test finds it.
    static std::optional<QPoint> pointOnSlider(FrequencyView& view, double frequency)
    {
        // The spectrogram counts its frequency axis from the bottom row.
        const int row = int(std::lround(view.viewHeight() - 1 - view.pixelOfFrequency(frequency)));
        // Probes every fifth column from left to right and takes the first hit. The rows just
        // above and below are tried too, as rounding the frequency to a pixel can miss the line by
        // one.
        for (int x = 5; x < view.viewWidth() - 5; x += 5) {
            for (int dy : { 0, -1, 1 }) {
                // A fresh target for each probe keeps the kind found by an earlier one from being
                // mistaken for a hit here.
                PointerTarget target;
                const QPoint p(x, row + dy);
                if (AppFreqViewSliderEditor::instance().hitTest(view, p, target)
                    && target.kind == PointerTarget::kSliderLine)
                    return p;
            }
        }
        return std::nullopt;
    }

    static void openContextMenu(FrequencyView& view, QPoint p)
    {
        // The second position is the global one. The call is direct, so the view has noted its
        // context slider by the time this returns.
        QContextMenuEvent event(QContextMenuEvent::Mouse, p, view.geometry().topLeft() + p);
        view.contextMenuEvent(&event);
    }
};

TEST_F(SliderContextCommands, TheSliderUnderTheContextMenuIsDeletedWithUndoAndKeepsItsLabelFormat)
{
    start();
    SliderData* sliders = openTone();
    ASSERT_NE(sliders, nullptr);
    FrequencyView* view = spectrogram();
    ASSERT_NE(view, nullptr);
    // A menu where no slider is has no context slider.
    sliders->options.showSliders = true;
    openContextMenu(*view, QPoint(view->viewWidth() / 2, view->viewHeight() / 2));
    EXPECT_FALSE(enabled(ActionID::ID_NOTESLIDERCONTEXT_DELETETHISNOTESLIDER));
    EXPECT_FALSE(enabled(ActionID::ID_NOTESLIDERCONTEXT_LOCKLABELFORMAT));
    EXPECT_FALSE(enabled(ActionID::ID_NOTESLIDERCONTEXT_SELECTTIMERANGEOFTHISSLIDER));

    // Two sliders are needed: after the deletion the one left over shows which of them went.
    setPinned(*sliders, { 500.0f, 1000.0f });

    const std::optional<QPoint> onSlider = pointOnSlider(*view, 1000.0);
    ASSERT_TRUE(onSlider.has_value());
    openContextMenu(*view, *onSlider);
    ASSERT_TRUE(enabled(ActionID::ID_NOTESLIDERCONTEXT_LOCKLABELFORMAT));
    EXPECT_FALSE(checked(ActionID::ID_NOTESLIDERCONTEXT_LOCKLABELFORMAT));
    trigger(ActionID::ID_NOTESLIDERCONTEXT_LOCKLABELFORMAT);
    EXPECT_TRUE(checked(ActionID::ID_NOTESLIDERCONTEXT_LOCKLABELFORMAT));
    trigger(ActionID::ID_NOTESLIDERCONTEXT_LOCKLABELFORMAT);
    EXPECT_FALSE(checked(ActionID::ID_NOTESLIDERCONTEXT_LOCKLABELFORMAT));

    // The time span of the slider becomes the selection.
    // The time span the slider covers becomes the selection: the middle half of a view of 0 to 2 s.
    SliderLine& line = sliders->sliders[size_t(view->contextSlider().index)];
    sliders->displayFrom = 0.0;
    sliders->displayTo = 2.0;
    line.extentStart = 0.25f;
    line.extentEnd = 0.75f;
    ASSERT_TRUE(enabled(ActionID::ID_NOTESLIDERCONTEXT_SELECTTIMERANGEOFTHISSLIDER));
    trigger(ActionID::ID_NOTESLIDERCONTEXT_SELECTTIMERANGEOFTHISSLIDER);
    // The extents are fractions of the displayed span: 0.25 * 2 s = 0.5 s is frame 8000, and 0.75
    // * 2 s = 1.5 s is frame 24000.
    EXPECT_EQ(session()->selection().start, kRate / 2);
    EXPECT_EQ(session()->selection().end, 3 * kRate / 2);

    ASSERT_TRUE(enabled(ActionID::ID_NOTESLIDERCONTEXT_DELETETHISNOTESLIDER));
    // Deleting may move the remaining sliders within their list, so the reference line is not used
    // from here on.
    trigger(ActionID::ID_NOTESLIDERCONTEXT_DELETETHISNOTESLIDER);
    ASSERT_EQ(sliders->lineCount(), 1);
    EXPECT_FLOAT_EQ(sliders->sliders[0].frequency, 500.0f) << "the slider under the menu went";
    EXPECT_FALSE(enabled(ActionID::ID_NOTESLIDERCONTEXT_DELETETHISNOTESLIDER))
        << "the index now names the other slider";
    trigger(ActionID::ID_EDIT_UNDO);
    EXPECT_EQ(sliders->lineCount(), 2);
}

} // namespace
