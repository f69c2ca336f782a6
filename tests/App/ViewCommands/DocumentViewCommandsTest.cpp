// The document window's commands as the main window forwards them to the active window's view
// container, on the program's own window with real documents: undo and redo of edits, the
// selection commands and their enabled states, and the display toggles with their check marks.
#include "Core/Listeners/CustomUIListener.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Base/MainWindowBase.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Profiles/ActionID.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Analyzer/AnalyzerDisplayType.h"
#include "Settings/Guides/AmbitusData.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/ClipboardLock.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"
#include "Views/Graph/Container/KGViewBase.h"
#include "Window/ProgramWindowFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Doubles as a frame count: FrameRange(kRate, 2 * kRate) covers frames 16000 to 32000, the time
// from one to two seconds.
constexpr int kRate = 16000;

using ProgramWindowTest::waitFor;
using Options::KalventGraphOptions;
using Options::WindowLayout;

// Helpers for driving the main window's actions by ID. The state queries run the update pass
// before they look, because an action's enabled and checked flags follow the document and the
// options when that pass runs.
class DocumentViewCommands : public ProgramWindowFixture {
protected:
    // Makes a mono 440 Hz tone; 3.0 seconds give 48000 frames, the kind of length the edits are
    // measured against.
    SessionHandle* openTone(const char* name, double seconds)
    {
        const auto wav = temp.file(name);
        TestSupport::writeWav(wav, TestSupport::sine(440.0, kRate, int(seconds * kRate), 0.5), 1, kRate,
            TestSupport::SampleFormat::Pcm16);
        return openDocument(wav);
    }

    // A missing action is recorded as a failure but does not stop the test, so the callers check
    // the pointer for null.
    QAction* action(int id)
    {
        QAction* found = window->getAction(id);
        EXPECT_NE(found, nullptr) << id;
        return found;
    }

    // As the menus do: the update pass first, so that the action's enabled state is current.
    void trigger(int id)
    {
        window->updateActions();
        if (QAction* found = action(id))
            found->trigger();
        QCoreApplication::processEvents();
    }

    bool enabled(int id)
    {
        window->updateActions();
        QAction* found = action(id);
        return found && found->isEnabled();
    }

    // An action that cannot be checked counts as unchecked, whatever its flag says.
    bool checked(int id)
    {
        window->updateActions();
        QAction* found = action(id);
        return found && found->isCheckable() && found->isChecked();
    }

    KalventGraphOptions& options() { return engine.getOptions(); }
};

TEST_F(DocumentViewCommands, UndoAfterAClearRestoresTheAudioAndRedoClearsItAgain)
{
    start();
    SessionHandle* session = openTone("tone.wav", 3.0);
    ASSERT_NE(session, nullptr);
    EXPECT_FALSE(enabled(ActionID::ID_EDIT_UNDO)) << "a freshly opened document has no history";
    EXPECT_FALSE(enabled(ActionID::ID_EDIT_REDO));

    // Clearing frames 16000 to 32000 takes one of three seconds out, so 32000 of 48000 frames
    // remain.
    session->setSelection(FrameRange(kRate, 2 * kRate));
    trigger(ActionID::ID_EDIT_CLEAR);
    ASSERT_EQ(session->endFrame(), 2 * kRate);
    EXPECT_TRUE(enabled(ActionID::ID_EDIT_UNDO));
    EXPECT_FALSE(enabled(ActionID::ID_EDIT_REDO));

    trigger(ActionID::ID_EDIT_UNDO);
    EXPECT_EQ(session->endFrame(), 3 * kRate);
    EXPECT_FALSE(enabled(ActionID::ID_EDIT_UNDO));
    EXPECT_TRUE(enabled(ActionID::ID_EDIT_REDO));

    trigger(ActionID::ID_EDIT_REDO);
    EXPECT_EQ(session->endFrame(), 2 * kRate);
    EXPECT_TRUE(enabled(ActionID::ID_EDIT_UNDO));
    EXPECT_FALSE(enabled(ActionID::ID_EDIT_REDO));

    // Nothing left to redo: the command changes nothing.
    trigger(ActionID::ID_EDIT_REDO);
    EXPECT_EQ(session->endFrame(), 2 * kRate);
}

TEST_F(DocumentViewCommands, SelectionCommandsEnableOnlyWithASelection)
{
    start();
    SessionHandle* session = openTone("tone.wav", 2.0);
    ASSERT_NE(session, nullptr);
    // An empty range stands for no selection, so the starting state does not depend on what
    // opening the document selected.
    session->setSelection(FrameRange());

    const int needSelection[] = { ActionID::ID_EDIT_CUT, ActionID::ID_EDIT_COPY, ActionID::ID_EDIT_CROPTOSELECTION,
        ActionID::ID_EDIT_REPLACEWITHSILENCE };
    for (int id : needSelection)
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled(ActionID::ID_EDIT_NORMALIZEVOLUME)) << "the whole document can be normalised";

    // Without a selection the edits leave the document as it is.
    trigger(ActionID::ID_EDIT_CUT);
    trigger(ActionID::ID_EDIT_CROPTOSELECTION);
    EXPECT_EQ(session->endFrame(), 2 * kRate);

    session->setSelection(FrameRange(kRate / 2, kRate));
    for (int id : needSelection)
        EXPECT_TRUE(enabled(id)) << id;
}

TEST_F(DocumentViewCommands, CutTakesTheSelectionForPastingAndCropKeepsOnlyIt)
{
    // Held for the whole test, because what the cut places for pasting must still be there when
    // the paste runs.
    TestSupport::ClipboardLock clipboard;
    start();
    SessionHandle* session = openTone("tone.wav", 3.0);
    ASSERT_NE(session, nullptr);

    session->setSelection(FrameRange(0, kRate));
    trigger(ActionID::ID_EDIT_CUT);
    EXPECT_EQ(session->endFrame(), 2 * kRate);
    // What was cut pastes back.
    ASSERT_TRUE(enabled(ActionID::ID_EDIT_PASTE));
    // The cursor is put at the start before pasting; the 32000 remaining frames and the 16000 that
    // were cut give 48000 again.
    session->setPlaybackCursor(0, false);
    trigger(ActionID::ID_EDIT_PASTE);
    EXPECT_EQ(session->endFrame(), 3 * kRate);
    trigger(ActionID::ID_EDIT_UNDO);
    EXPECT_EQ(session->endFrame(), 2 * kRate);

    // The crop keeps frames 8000 to 16000, so 8000 of 32000 remain, and its undo brings back the
    // full 32000.
    session->setSelection(FrameRange(kRate / 2, kRate));
    trigger(ActionID::ID_EDIT_CROPTOSELECTION);
    EXPECT_EQ(session->endFrame(), kRate / 2);

    trigger(ActionID::ID_EDIT_UNDO);
    EXPECT_EQ(session->endFrame(), 2 * kRate);
}

TEST_F(DocumentViewCommands, SelectAllSelectsTheDocumentAndClearSelectionEmptiesIt)
{
    start();
    SessionHandle* session = openTone("tone.wav", 2.0);
    ASSERT_NE(session, nullptr);

    trigger(ActionID::ID_EDIT_SELECT_ALL);
    EXPECT_EQ(session->selection().start, 0);
    EXPECT_EQ(session->selection().end, 2 * kRate);
    EXPECT_TRUE(enabled(ActionID::ID_EDIT_COPY));

    trigger(ActionID::ID_TOOLS_CLEARSELECTION);
    EXPECT_TRUE(session->selection().isEmpty());
    EXPECT_FALSE(enabled(ActionID::ID_EDIT_COPY));
}

TEST_F(DocumentViewCommands, ZoomToSelectionShowsItAndZoomOutFullyShowsTheDocument)
{
    start();
    SessionHandle* session = openTone("tone.wav", 4.0);
    ASSERT_NE(session, nullptr);

    session->setSelection(FrameRange(kRate, 2 * kRate));
    trigger(ActionID::ID_TOOLS_ZOOMTOSELECTION);
    // The view may miss the selection by kRate / 50, which is 320 frames or 20 ms.
    EXPECT_NEAR(session->viewRange().start, kRate, kRate / 50);
    EXPECT_NEAR(session->viewRange().length(), kRate, kRate / 50);

    trigger(ActionID::ID_VIEW_ZOOMOUTFULLY);
    // The view may reach past the document on either side, so the bounds are one-sided; 63999 is
    // the last of 64000 frames.
    EXPECT_LE(session->viewRange().start, 0);
    EXPECT_GE(session->viewRange().end, 4 * kRate - 1);
}

// One switch command and the way to read the option behind it. The name becomes part of the test
// name, so it must be unique and made of letters, digits or underscores.
struct Toggle {
    const char* name;
    int id;
    std::function<bool(KalventGraphOptions&)> state;
};

class DocumentViewToggles : public DocumentViewCommands, public ::testing::WithParamInterface<Toggle> { };

// Starts from whatever state the option has and triggers twice, which covers both directions and
// leaves the option as it was found. The check mark is compared with the option each time, so an
// action that flips without its option, or the reverse, fails.
TEST_P(DocumentViewToggles, FlipsItsOptionAndTheActionsCheckMark)
{
    start();
    ASSERT_NE(openTone("tone.wav", 1.0), nullptr);
    const Toggle& toggle = GetParam();
    const bool before = toggle.state(options());
    EXPECT_EQ(checked(toggle.id), before);

    trigger(toggle.id);
    EXPECT_EQ(toggle.state(options()), !before);
    EXPECT_EQ(checked(toggle.id), !before);

    trigger(toggle.id);
    EXPECT_EQ(toggle.state(options()), before);
    EXPECT_EQ(checked(toggle.id), before);
}

bool visible(KalventGraphOptions& options, uint32_t bit)
{
    return (options.windowLayout.windowVisibility & bit) != 0;
}

// Four switches read a bit of the visibility mask, the others a flag of their own. DragSelects is
// read inverted: it is checked while lockSelection2 is off. The lambda at the end names each test
// after its Toggle.
INSTANTIATE_TEST_SUITE_P(Toggles, DocumentViewToggles,
    ::testing::Values(
        Toggle { "TimeRuler", ActionID::ID_VIEW_TIMERULER,
            [](KalventGraphOptions& o) { return visible(o, WindowLayout::TimeRulerBit); } },
        Toggle { "WaveView", ActionID::ID_VIEW_WAVEVIEW,
            [](KalventGraphOptions& o) { return visible(o, WindowLayout::WaveViewBit); } },
        Toggle { "FrequencyScale", ActionID::ID_VIEW_FREQUENCYSCALE,
            [](KalventGraphOptions& o) { return visible(o, WindowLayout::FrequencyScaleBit); } },
        Toggle { "TimelineTimeScale", ActionID::ID_VIEW_TIMELINETIMESCALE,
            [](KalventGraphOptions& o) { return visible(o, WindowLayout::TimelineTimeScaleBit); } },
        Toggle { "DragSelects", ActionID::ID_EDIT_DRAGSELECTS,
            [](KalventGraphOptions& o) { return !o.lockSelection2; } },
        Toggle { "LoopSelection", ActionID::ID_TOOLS_LOOPSELECTION,
            [](KalventGraphOptions& o) { return o.loopSelection; } },
        Toggle { "VerticalScaleText", ActionID::ID_VERTICALSCALETEXT,
            [](KalventGraphOptions& o) { return o.windowLayout.useVerticalScaleText; } },
        Toggle { "NormalizeSpectrum", ActionID::ID_SPECTRUMCONTEXT_NORMALIZESPECTRUM,
            [](KalventGraphOptions& o) { return o.analyzerDisplayType().normalizeSpectrum; } },
        Toggle { "DrawTempered", ActionID::ID_TOOLBAR_DRAWTEMPERED,
            [](KalventGraphOptions& o) { return o.drawTempered; } },
        Toggle { "DrawTransparent", ActionID::ID_TOOLBAR_DRAW_TRANSPARENT,
            [](KalventGraphOptions& o) { return o.drawTransparentSliders; } }),
    [](const ::testing::TestParamInfo<Toggle>& info) { return std::string(info.param.name); });

// Snap mode holds the target and whether snapping is on: 1 snaps to music notes and 2 to spectral
// peaks, while 3 and 0 are the same targets switched off. The tempered command switches 2 to 0 and
// back or 1 to 3 and back, so the target is remembered.
TEST_F(DocumentViewCommands, SnapCommandsSwitchSnappingAndKeepItsTarget)
{
    start();
    ASSERT_NE(openTone("tone.wav", 1.0), nullptr);
    struct Step {
        int before;
        int command;
        int after;
    };
    // Choosing the target that is already on turns snapping off, as 1 to 3 for the notes; choosing
    // the other one moves to it, as 2 to 1. Mode 7 is none of the four and is left alone, with no
    // mark set.
    const Step steps[] = {
        { 0, ActionID::ID_TOOLBAR_SNAPTOTEMPERED, 2 },
        { 2, ActionID::ID_TOOLBAR_SNAPTOTEMPERED, 0 },
        { 1, ActionID::ID_TOOLBAR_SNAPTOTEMPERED, 3 },
        { 3, ActionID::ID_TOOLBAR_SNAPTOTEMPERED, 1 },
        { 7, ActionID::ID_TOOLBAR_SNAPTOTEMPERED, 7 },
        { 1, ActionID::ID_SNAPOPTIONS_SNAPTOMUSICNOTES, 3 },
        { 3, ActionID::ID_SNAPOPTIONS_SNAPTOMUSICNOTES, 1 },
        { 2, ActionID::ID_SNAPOPTIONS_SNAPTOMUSICNOTES, 1 },
        { 2, ActionID::ID_SNAPOPTIONS_SNAPTOSPECTRALPEAKS, 0 },
        { 0, ActionID::ID_SNAPOPTIONS_SNAPTOSPECTRALPEAKS, 2 },
        { 1, ActionID::ID_SNAPOPTIONS_SNAPTOSPECTRALPEAKS, 2 },
    };
    for (const Step& step : steps) {
        options().snapMode = step.before;
        trigger(step.command);
        EXPECT_EQ(options().snapMode, step.after) << step.before << " " << step.command;
        EXPECT_EQ(checked(ActionID::ID_TOOLBAR_SNAPTOTEMPERED), step.after == 1 || step.after == 2);
        EXPECT_EQ(checked(ActionID::ID_SNAPOPTIONS_SNAPTOMUSICNOTES), step.after == 1);
        EXPECT_EQ(checked(ActionID::ID_SNAPOPTIONS_SNAPTOSPECTRALPEAKS), step.after == 2);
    }
}

TEST_F(DocumentViewCommands, WaveformStyleCommandsCheckExactlyTheChosenStyle)
{
    start();
    ASSERT_NE(openTone("tone.wav", 1.0), nullptr);
    struct Style {
        int id;
        bool symmetric;
        bool decibel;
    };
    const Style styles[] = {
        { ActionID::ID_WAVEFORM_SKYLINE_DECIBEL, false, true },
        { ActionID::ID_WAVEFORM_SYMMETRIC_DECIBEL, true, true },
        { ActionID::ID_WAVEFORM_SKYLINE_LINEAR, false, false },
        { ActionID::ID_WAVEFORM_SYMMETRIC_LINEAR, true, false },
    };
    for (const Style& chosen : styles) {
        trigger(chosen.id);
        EXPECT_EQ(options().windowLayout.symmetricWaveform, chosen.symmetric) << chosen.id;
        EXPECT_EQ(options().windowLayout.waveformUseDB, chosen.decibel) << chosen.id;
        // After each command the marks of all four are read, so a mark left over from the previous
        // style is caught.
        for (const Style& other : styles)
            EXPECT_EQ(checked(other.id), other.id == chosen.id) << chosen.id << " " << other.id;
    }
}

// The mode is a pair of bits: 1 shows the spectrum, 2 the spectrogram, and 3 both. Each scale
// command is enabled while its pane is shown, the intensity scale with the spectrum and the
// frequency view scale with the spectrogram.
TEST_F(DocumentViewCommands, AnalyzerDisplayModeCommandsSetThePanes)
{
    start();
    ASSERT_NE(openTone("tone.wav", 1.0), nullptr);
    trigger(ActionID::ID_DISPLAY_SHOW_SPECTROGRAM_SPECTRUM);
    EXPECT_EQ(options().analyzerDisplayMode, 3u);
    EXPECT_TRUE(enabled(ActionID::ID_VIEW_INTENSITYSCALE));
    EXPECT_TRUE(enabled(ActionID::ID_VIEW_FREQVIEWSCALE));

    trigger(ActionID::ID_DISPLAY_SHOWONLYSPECTROGRAM);
    EXPECT_EQ(options().analyzerDisplayMode, 2u);
    EXPECT_FALSE(enabled(ActionID::ID_VIEW_INTENSITYSCALE)) << "no spectrum pane";
    EXPECT_TRUE(enabled(ActionID::ID_VIEW_FREQVIEWSCALE));

    trigger(ActionID::ID_DISPLAY_SHOWONLYSPECTRUM);
    EXPECT_EQ(options().analyzerDisplayMode, 1u);
    EXPECT_TRUE(enabled(ActionID::ID_VIEW_INTENSITYSCALE));
    EXPECT_FALSE(enabled(ActionID::ID_VIEW_FREQVIEWSCALE)) << "no spectrogram pane";
}

TEST_F(DocumentViewCommands, AverageSpectrumIsAlwaysDisabledAndUnchecked)
{
    start();
    ASSERT_NE(openTone("tone.wav", 1.0), nullptr);
    QAction* average = action(ActionID::ID_DISPLAY_AVERAGESPECTRUM);
    ASSERT_NE(average, nullptr);
    // The mark and the option are both turned on by hand, so the update pass has something to
    // clear.
    average->setCheckable(true);
    average->setChecked(true);
    options().analyzerDisplayType().displayAverageSpectrum = true;
    window->updateActions();
    EXPECT_FALSE(average->isEnabled());
    EXPECT_FALSE(average->isChecked());
}

TEST_F(DocumentViewCommands, WithoutADocumentWindowTheCommandsAreIgnored)
{
    start();
    ASSERT_TRUE(window->closeSessions(true));
    ASSERT_TRUE(waitFor([this] { return window->activeView() == nullptr; }));
    // The commands are forwarded to this view container, so with null there is nothing that could
    // carry them out.
    ASSERT_EQ(static_cast<MainWindowBase&>(*window).getViewCommands(), nullptr);

    const uint32_t visibility = options().windowLayout.windowVisibility;
    const bool dragSelects = options().lockSelection2;
    trigger(ActionID::ID_VIEW_TIMERULER);
    trigger(ActionID::ID_EDIT_DRAGSELECTS);
    trigger(ActionID::ID_EDIT_UNDO);
    trigger(ActionID::ID_EDIT_SELECT_ALL);
    EXPECT_EQ(options().windowLayout.windowVisibility, visibility);
    EXPECT_EQ(options().lockSelection2, dragSelects);

    QAction* timeRuler = action(ActionID::ID_VIEW_TIMERULER);
    ASSERT_NE(timeRuler, nullptr);
    timeRuler->setCheckable(true);
    // The mark is set to the opposite of the option. Had the update pass still copied the option
    // to the action, it would flip the mark and the check below would fail.
    timeRuler->setChecked(!(visibility & WindowLayout::TimeRulerBit));
    window->updateActions();
    EXPECT_EQ(timeRuler->isChecked(), !(visibility & WindowLayout::TimeRulerBit)) << "the action keeps its last state";
}

TEST_F(DocumentViewCommands, PlayCommandsInQuickSuccessionReachTheEngineOnce)
{
    start();
    // Long enough for the sound not to run out during the short waits below, so an idle engine
    // means it was stopped.
    ASSERT_NE(openTone("long.wav", 20.0), nullptr);
    KGViewBase* view = static_cast<MainWindowBase&>(*window).getViewCommands();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(engine.isIdle());

    QElapsedTimer clock;
    clock.start();
    // Called on the view directly: trigger() would run an update pass and process events between
    // the two calls and take up time.
    view->OnToolsPlay();
    view->OnToolsPlay();
    ASSERT_LT(clock.elapsed(), 81) << "the second command came too late to show the debounce";
    ASSERT_TRUE(waitFor([&] { return !engine.isIdle(); })) << "the first command starts playback";
    QTest::qWait(30);
    EXPECT_FALSE(engine.isIdle()) << "the second one was dropped, not taken as stop";

    // With the 30 ms above, at least 180 ms have passed since the second call, so the next one is
    // no longer part of the quick succession.
    QTest::qWait(150);
    view->OnToolsPlay();
    EXPECT_TRUE(waitFor([&] { return engine.isIdle(); })) << "a later command stops playback";
}

} // namespace

TEST_F(DocumentViewCommands, StaffCommandsFlipTheVoiceRangeFlagsAndTellTheCustomisationListeners)
{
    start();
    ASSERT_NE(openTone("tone.wav", 1.0), nullptr);
    // Counts notifications; constructing it is enough to receive them, as no call here registers
    // it.
    struct Counter : CustomUIListener {
        void customUIChanged() override { ++calls; }
        int calls = 0;
    } counter;
    Options::AmbitusData& staff = Options::AmbitusData::active();
    // The active staff data outlives the test, so it is copied here and put back at the end. The
    // checks in between are EXPECTs, which let a failed test still reach that line.
    const Options::AmbitusData saved = staff;
    staff.displayNoteLines = true;
    staff.repeatAllOctaves = false;
    staff.ranges.resize(1);
    // A centre of 0 means that the range has none, which disables the repeat command; 220 enables
    // it.
    staff.ranges[0].center = 0.0;

    EXPECT_FALSE(enabled(ActionID::ID_REPEATALLOCTAVES)) << "no range has a centre to repeat";
    staff.ranges[0].center = 220.0;
    EXPECT_TRUE(enabled(ActionID::ID_REPEATALLOCTAVES));
    trigger(ActionID::ID_REPEATALLOCTAVES);
    EXPECT_TRUE(staff.repeatAllOctaves);
    EXPECT_TRUE(checked(ActionID::ID_REPEATALLOCTAVES));
    EXPECT_EQ(counter.calls, 1);

    EXPECT_TRUE(checked(ActionID::ID_DISPLAYSTAFFLINESANDCLEF));
    trigger(ActionID::ID_DISPLAYSTAFFLINESANDCLEF);
    EXPECT_FALSE(staff.displayNoteLines);
    EXPECT_FALSE(checked(ActionID::ID_DISPLAYSTAFFLINESANDCLEF));
    EXPECT_EQ(counter.calls, 2);

    // This option belongs to the window layout and not to the staff, but its command notifies the
    // listeners as well.
    trigger(ActionID::ID_VERTICALSCALETEXT);
    EXPECT_EQ(counter.calls, 3);
    staff = saved;
}
