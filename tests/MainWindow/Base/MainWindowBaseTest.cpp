/*
 * Checks how the main window's base class turns command ids into actions and routes them. A
 * recording window and a recording view note the name of each handler called, and the expected
 * names are derived from the command names themselves. Each command belongs to one of three
 * groups: forwarded to the active document view, connected to nothing, or handled by the window.
 * The same naming scheme checks which update handlers a refresh of the action states runs, and in
 * what order. A command that changes group has to be moved between the lists below.
 */
#include "Base/RecordingMainWindow.h"
#include "Base/RecordingViewCommands.h"

#include "Profiles/ActionID.h"
#include "Profiles/ActionString.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

// The handler name of a command: "on" and the words of its name after ID_ or
// IDC_, each lower case with a capital first letter.
std::string handlerName(int id, const char* prefix = "on")
{
    // Traced for ID_FILE_NEW: everything through the first underscore is cut, leaving FILE_NEW,
    // and the result is onFileNew. IDC_SPECTRUM_POINTS loses its longer prefix in the same way.
    // With the prefix onUpdate, ID_VIEW_PIANO gives onUpdateViewPiano. A name without an
    // underscore would stay whole, because npos + 1 wraps to 0.
    std::string name = ActionString::fromID(id);
    name.erase(0, name.find('_') + 1);
    std::string result = prefix;
    bool first = true;
    for (char c : name) {
        // The underscore itself is dropped and only marks that the next letter starts a word.
        if (c == '_') {
            first = true;
            continue;
        }
        // The cast to unsigned char is needed because toupper and tolower are undefined for
        // negative values, which a plain char may hold. Digits pass through unchanged, so
        // PROFILE07 becomes Profile07.
        result += first ? char(std::toupper(static_cast<unsigned char>(c)))
                        : char(std::tolower(static_cast<unsigned char>(c)));
        first = false;
    }
    return result;
}

// Used where names are compared without regard to case. The view records names such as OnEditUndo
// while handlerName builds onEditUndo, and a command written as one word, like CROPTOSELECTION,
// does not show where a handler's inner capitals are.
std::string lower(std::string text)
{
    std::transform(
        text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool hasAction(int id)
{
    // The ids 0 to 354 are 355 numbers; without 15, 150 and 151 there remain 352 commands with an
    // action, the number the test of distinct actions expects. A new command changes this range
    // and that number together.
    return id >= 0 && id <= 354 && id != 15 && id != 150 && id != 151;
}

// Commands forwarded to the active document window.
const std::set<int> kForwarded = {
    ActionID::ID_FILE_PROJECT_MEDIA,
    ActionID::ID_EDIT_UNDO,
    ActionID::ID_EDIT_REDO,
    ActionID::ID_EDIT_CUT,
    ActionID::ID_EDIT_COPY,
    ActionID::ID_EDIT_CROPTOSELECTION,
    ActionID::ID_EDIT_SELECT_ALL,
    ActionID::ID_SELECTVISIBLERANGE,
    ActionID::ID_TOOLS_CLEARSELECTION,
    ActionID::ID_EDIT_DRAGSELECTS,
    ActionID::ID_EDIT_REPLACEWITHSILENCE,
    ActionID::ID_EDIT_INSERTSILENCE,
    ActionID::ID_EDIT_FADEIN,
    ActionID::ID_EDIT_FADEOUT,
    ActionID::ID_TOOLS_ZOOMTOSELECTION,
    ActionID::ID_VIEW_ZOOMOUTFULLY,
    ActionID::ID_VIEW_TIMERULER,
    ActionID::ID_VIEW_WAVEVIEW,
    ActionID::ID_VIEW_VIDEO,
    ActionID::ID_VIEW_FREQUENCYSCALE,
    ActionID::ID_VIEW_INTENSITYSCALE,
    ActionID::ID_VIEW_FREQVIEWSCALE,
    ActionID::ID_VIEW_TIMELINETIMESCALE,
    ActionID::ID_FILTER_ADD_FILTER,
    ActionID::ID_FILTER_DELETEALL,
    ActionID::ID_FILTER_ENABLEALL,
    ActionID::ID_FILTER_DISABLEALL,
    ActionID::ID_FILTER_FILTERPLAYBACK,
    ActionID::ID_FILTER_APPLYFILTERS,
    ActionID::ID_FILTER_ISINCLUSIVE,
    ActionID::ID_FILTER_ISEXCLUSIVE,
    ActionID::ID_FILTER_SHAPE_RECTANGLES,
    ActionID::ID_FILTER_SHAPE_FORMANTS,
    ActionID::ID_FILTER_SHOWRESPONSECURVE,
    ActionID::ID_FREQSCALE_DELETEALLRULERS,
    ActionID::ID_MARKER_ADD,
    ActionID::ID_MARKER_ADDANDEDIT,
    ActionID::ID_MARKER_THUMB_UP,
    ActionID::ID_MARKER_THUMB_DOWN,
    ActionID::ID_MARKERS_MERGE,
    ActionID::ID_MARKER_DELETE,
    ActionID::ID_MARKERS_EXPORTMARKERS,
    ActionID::ID_TOOLS_STARTTONEGENERATOR,
    ActionID::ID_TOOLS_STOPTONEGENERATOR,
    ActionID::ID_TOOLS_DESELECTALLTONES,
    ActionID::ID_SLIDERS_SHOWSLIDERS,
    ActionID::ID_TOOLBAR_FIXSLIDERSONSCREEN,
    ActionID::ID_USE_TRANSCRIBE_TOOL,
    ActionID::ID_INSERTNOTESLIDER,
    ActionID::ID_TOOLS_DELETENOTESLIDER,
    ActionID::ID_TOOLS_SPACESLIDERSEVENLYACROSSSELECTION,
    ActionID::ID_SLIDERS_SORTASCENDING,
    ActionID::ID_SLIDERS_USELOWESTUNDERTONEASFUNDAMENTAL,
    ActionID::ID_FILE_LOADSLIDERLAYOUT,
    ActionID::ID_FILE_SAVESLIDERLAYOUT,
    ActionID::ID_FILE_IMPORT_SLIDERS_FROM_MIDIFILE,
    ActionID::ID_FILE_EXPORTNOTESLIDERSASMIDI,
    ActionID::ID_TOOLS_REWIND_TO_START,
    ActionID::ID_TOOLS_PLAY,
    ActionID::ID_TOOLS_STOPANALYZER,
    ActionID::ID_TOOLS_FORWARD_TO_END,
    ActionID::ID_TOOLS_LOOPSELECTION,
    ActionID::ID_REPLAYLASTTAKE,
    ActionID::ID_SNAPOPTIONS_SNAPTOMUSICNOTES,
    ActionID::ID_SNAPOPTIONS_SNAPTOSPECTRALPEAKS,
    ActionID::ID_TOOLBAR_SHOW_NOTENAME,
    ActionID::ID_TOOLBAR_SHOW_FREQUENCY,
    ActionID::ID_USESHARPACCIDENTAL,
    ActionID::ID_TOOLBAR_DRAW_TRANSPARENT,
    ActionID::ID_TOOLBAR_DRAWTEMPERED,
    ActionID::ID_TOOLBAR_SNAPTOTEMPERED,
    ActionID::ID_EDIT_REINSERTSILENCE,
    ActionID::ID_TOOLS_CENTER_ON_RETICULE,
    ActionID::ID_FILE_SAVEDATAPOINT,
    ActionID::ID_MARKER_INSERTRANGEMARKER,
    ActionID::ID_MARKER_EDITFILEDESCRIPTION,
    ActionID::ID_TOOLS_REWIND_PAGE,
    ActionID::ID_TOOLS_REWIND,
    ActionID::ID_TOOLS_FORWARD,
    ActionID::ID_TOOLS_FORWARD_PAGE,
    ActionID::ID_NORMALIZESPECTRUM,
    ActionID::ID_DISPLAY_ANALYZER_OFF,
    ActionID::ID_DISPLAY_SHOWONLYSPECTROGRAM,
    ActionID::ID_DISPLAY_SHOWONLYSPECTRUM,
    ActionID::ID_DISPLAY_SHOW_SPECTROGRAM_SPECTRUM,
    ActionID::ID_VIEW_RESETWINDOWLAYOUT,
    ActionID::ID_DISPLAY_SPECTRUM,
    ActionID::ID_DISPLAY_AVERAGESPECTRUM,
    ActionID::ID_DISPLAY_PITCH_ON_SPECTRUM,
    ActionID::ID_FREQSCALE_NEWRULER,
    ActionID::ID_FREQSCALE_NEWFILTER,
    ActionID::ID_SPECTRUMCONTEXT_NORMALIZESPECTRUM,
    ActionID::ID_DISPLAY_SPECTROGRAM,
    ActionID::ID_DISPLAY_PITCH_ON_SPECTROGRAM,
    ActionID::ID_REPEATALLOCTAVES,
    ActionID::ID_DISPLAYSTAFFLINESANDCLEF,
    ActionID::ID_VERTICALSCALETEXT,
    ActionID::ID_NOTESLIDERCONTEXT_SETFREQUENCY,
    ActionID::ID_NOTESLIDERCONTEXT_SELECTTIMERANGEOFTHISSLIDER,
    ActionID::ID_NOTESLIDERCONTEXT_DELETETHISNOTESLIDER,
    ActionID::ID_NOTESLIDERCONTEXT_LOCKLABELFORMAT,
    ActionID::ID_FREQSCALE_DELETERULER,
    ActionID::ID_AMPLITUDESCALE_NEWRULER,
    ActionID::ID_AMPLITUDESCALE_DELETERULER,
    ActionID::ID_WAVEFORM_SYMMETRIC_LINEAR,
    ActionID::ID_WAVEFORM_SYMMETRIC_DECIBEL,
    ActionID::ID_WAVEFORM_SKYLINE_LINEAR,
    ActionID::ID_WAVEFORM_SKYLINE_DECIBEL,
    ActionID::ID_VIEW_HIDE_AMPLITUDE_SCALE,
    ActionID::ID_SHOW_STEREO_CHANNELS_SEPARATELY,
    ActionID::ID_CHANNEL_IS_AUDIO,
    ActionID::ID_CHANNEL_IS_EGG,
    ActionID::ID_HIDE_THIS_TRACK,
    ActionID::ID_ALIGN_THIS_TRACK,
    ActionID::ID_SHOW_ALL_HIDDEN_TRACKS,
    ActionID::ID_REMOVE_SECONDARY_AUDIO_TRACK,
};

// Commands the base connects to nothing.
const std::set<int> kUnconnected = {
    ActionID::ID_FILE_SAVE,
    ActionID::ID_FILE_SAVE_AS,
    ActionID::ID_FILE_CLOSE,
    ActionID::ID_APP_EXIT,
    ActionID::ID_VIEW_SHOW_FILTERLIST,
    ActionID::ID_VIEW_MARKERLIST_TWO,
    ActionID::ID_TOOLS_SAVEPROFILES,
    ActionID::IDC_SPECTRUM_POINTS,
    ActionID::IDC_SPECTRUM_LINES,
    ActionID::IDC_SPECTRUM_MONOCHROME,
    ActionID::IDC_SPECTRUM_COLORED,
    ActionID::IDC_SPECTRUM_STACKED,
    ActionID::ID_MARKERS_SEARCH,
    ActionID::ID_PROFILES_PROFILE00,
    ActionID::ID_PROFILES_PROFILE01,
    ActionID::ID_PROFILES_PROFILE02,
    ActionID::ID_PROFILES_PROFILE03,
    ActionID::ID_PROFILES_PROFILE04,
    ActionID::ID_PROFILES_PROFILE05,
    ActionID::ID_PROFILES_PROFILE06,
    ActionID::ID_PROFILES_PROFILE07,
    ActionID::ID_PROFILES_PROFILE08,
    ActionID::ID_PROFILES_PROFILE09,
    ActionID::ID_PROFILES_PROFILE10,
    ActionID::ID_PROFILES_PROFILE11,
    ActionID::ID_PROFILES_PROFILE12,
};

// Commands with an update handler of the window.
const std::vector<int> kWindowUpdates = {
    ActionID::ID_FILE_EXPORTVIDEO,
    ActionID::ID_EDIT_PASTE,
    ActionID::ID_EDIT_CLEAR,
    ActionID::ID_EDIT_CLEAR_ALL,
    ActionID::ID_EDIT_COMBINE_STEREO,
    ActionID::ID_EDIT_SPLIT_STEREO,
    ActionID::ID_EDIT_CONVERT_FORMAT,
    ActionID::ID_VIEW_PIANO,
    ActionID::ID_VIEW_AMBITUSVIEW,
    ActionID::ID_VIEW_STATUSBAR,
    ActionID::ID_VIEW_VIBRATO,
    ActionID::ID_VIEW_SHORTTERMAUDIO,
    ActionID::ID_VIEW_EGG_HISTORY,
    ActionID::ID_VIEW_MARKERLIST,
    ActionID::ID_VIEW_FREQUENCY_DECAY_GRAPH,
    ActionID::ID_VIEW_VOWELCHART,
    ActionID::ID_VIEW_ANALYSIS,
    ActionID::ID_VIEW_FILTERLIST,
    ActionID::ID_VIEW_PRACTICE,
    ActionID::ID_VIEW_SOUNDGENERATOR,
    ActionID::ID_VIEW_SECONDARYTIMESCALES,
    ActionID::ID_VIEW_COLORLEGEND,
    ActionID::ID_VIEW_FULLSCREEN,
    ActionID::ID_RULERS_SYNC_ALL_WINDOWS,
    ActionID::ID_MARKER_SET_LTAS,
    ActionID::ID_MARKER_SYNC_LTAS,
    ActionID::ID_MARKERTYPE_AUTO,
    ActionID::ID_MARKERTYPE_POINT,
    ActionID::ID_MARKERTYPE_RANGE,
    ActionID::ID_MARKERS_SHOWALLMARKERS,
    ActionID::ID_MARKERS_SHOWMARKERSONSPECTROGRAM,
    ActionID::ID_MARKERS_SHOWMARKERSONTIMELINE,
    ActionID::ID_TOOLS_USE_VIDEO,
    ActionID::ID_WINDOW_TILEHORIZONTALLY,
    ActionID::ID_WINDOW_TILEVERTICALLY,
    ActionID::ID_WINDOW_MOVETABTOOTHERPANE,
    ActionID::ID_WINDOW_NEWWINDOWOFCURRENTFILE,
    ActionID::ID_HELP_SHOW_GESTURE_OVERLAY,
    ActionID::ID_SLIDERS_PIANO_SETS_SLIDER,
    ActionID::ID_TOOLBAR_SCALELINEAR,
    ActionID::ID_TOOLBAR_SCALELOG,
    ActionID::ID_SCALEVERTICAL_SPECTRUM,
    ActionID::ID_SCALEHORIZONTAL_SPECTRUM,
    ActionID::ID_SCALEVERTICAL_SPECTROGRAM,
    ActionID::ID_SCALEHORIZONTAL_SPECTROGRAM,
    ActionID::ID_TOOLBAR_ANALYZER_SPECTRUM,
    ActionID::ID_TOOLBAR_ANALYZER_SPECTROGRAM,
    ActionID::ID_SOUNDGENERATOR_STARTPLAYBACK,
    ActionID::ID_SOUNDGENERATOR_RECORD,
    ActionID::ID_VOWELCHART_ADDNODES,
    ActionID::ID_VOWELCHART_DELETENODE,
    ActionID::ID_DISPLAY_SMOOTHED_SPECTRUM,
    ActionID::ID_DISPLAY_SMOOTHED_AVERAGE_SPECTRA,
    ActionID::ID_DISPLAY_UNFILTERED_SPECTRUM,
    ActionID::ID_DISPLAY_RESONANCE_CURVE,
    ActionID::ID_SPECTRUMCONTEXT_LABELHARMONICS,
    ActionID::ID_SPECTRUMCONTEXT_WRITECURSORINFO,
    ActionID::ID_VIEW_SPECTRUM_PIANO,
    ActionID::ID_VIEW_SPECTRUM_AMBITUSVIEW,
    ActionID::ID_SPECTRUMCONTEXT_HORZ_STACKED,
    ActionID::ID_DISPLAY_MEAN_PITCH,
    ActionID::ID_DISPLAY_SPECTROGRAM_PEAKS,
    ActionID::ID_DISPLAY_SPECTROGRAM_GENERATOR_RESONANCES,
    ActionID::ID_SHOW_CURRENT_NOTE,
    ActionID::ID_EDITFUNDAMENTALRANGESCHEME,
    ActionID::ID_VOWELCHARTCONTEXT_DISPLAY_RESONANCE_CURVE,
    ActionID::ID_VOWELCHARTCONTEXT_SHOWRESONANCEMATRIX,
    ActionID::ID_VOWELCHARTCONTEXT_SHOWHARMONICVOWELS,
    ActionID::ID_VOWELCHARTCONTEXT_LOGARITHMIC,
    ActionID::ID_VOWELCHARTCONTEXT_LOCK_ASPECTRATIO,
    ActionID::ID_VOWELCHARTCONTEXT_EDITVOWELPOSITIONS,
    ActionID::ID_VIEW_WAVEFORM_FILMSTRIP,
    ActionID::ID_VIEW_TIMELINE_AMPLITUDESCALE,
    ActionID::ID_VIEW_TIMELINE_FILMSTRIP,
    ActionID::ID_EGG_DISPLAY_AUDIO,
    ActionID::ID_EGG_DISPLAY_D_AUDIO,
    ActionID::ID_EGG_DISPLAY_EGG,
    ActionID::ID_EGG_DISPLAY_D_EGG,
    ActionID::ID_EGG_DISPLAY_EGG_TANGENT,
    ActionID::ID_EGG_CQ_USE_DEGG_PEAKS,
    ActionID::ID_EGG_SHOW_SECONDARY_SHORTTERM_EGG,
    ActionID::ID_EGG_HISTORY_EGG_WAVEGRAM,
    ActionID::ID_EGG_HISTORY_DEGG_WAVEGRAM,
    ActionID::ID_EGG_HISTORY_CQ,
    ActionID::ID_EGG_HISTORY_DEGG_MAX,
    ActionID::ID_EGG_HISTORY_DEGG_MIN,
    ActionID::ID_VIBRATO_RATE,
    ActionID::ID_VIBRATO_EXTENT,
    ActionID::ID_VIBRATO_CYCLES,
    ActionID::ID_TOOLS_LIVE_PREVIEW,
    ActionID::ID_VIDEOVIEWCONTEXT_TOGGLEMAXIMIZED,
    ActionID::ID_VIDEOVIEWCONTEXT_MIRROR,
    ActionID::ID_VIDEOVIEWCONTEXT_SHOWFILMSTRIPS,
    ActionID::ID_COPY_AUDIO_ONLY,
};

// Commands with an update operation of the document window.
const std::vector<int> kViewUpdates = {
    ActionID::ID_FILE_ADD_AUDIO_TRACK,
    ActionID::ID_FILE_PROJECT_MEDIA,
    ActionID::ID_EDIT_UNDO,
    ActionID::ID_EDIT_REDO,
    ActionID::ID_EDIT_CUT,
    ActionID::ID_EDIT_COPY,
    ActionID::ID_EDIT_CROPTOSELECTION,
    ActionID::ID_EDIT_SELECT_ALL,
    ActionID::ID_EDIT_DRAGSELECTS,
    ActionID::ID_EDIT_NORMALIZEVOLUME,
    ActionID::ID_EDIT_REPLACEWITHSILENCE,
    ActionID::ID_VIEW_TIMERULER,
    ActionID::ID_VIEW_WAVEVIEW,
    ActionID::ID_VIEW_VIDEO,
    ActionID::ID_VIEW_FREQUENCYSCALE,
    ActionID::ID_VIEW_INTENSITYSCALE,
    ActionID::ID_VIEW_FREQVIEWSCALE,
    ActionID::ID_VIEW_TIMELINETIMESCALE,
    ActionID::ID_FILTER_FILTERPLAYBACK,
    ActionID::ID_FILTER_APPLYFILTERS,
    ActionID::ID_FILTER_ISINCLUSIVE,
    ActionID::ID_FILTER_ISEXCLUSIVE,
    ActionID::ID_FILTER_SHAPE_RECTANGLES,
    ActionID::ID_FILTER_SHAPE_FORMANTS,
    ActionID::ID_FILTER_SHOWRESPONSECURVE,
    ActionID::ID_MARKERS_MERGE,
    ActionID::ID_MARKER_DELETE,
    ActionID::ID_SLIDERS_SHOWSLIDERS,
    ActionID::ID_TOOLBAR_FIXSLIDERSONSCREEN,
    ActionID::ID_USE_TRANSCRIBE_TOOL,
    ActionID::ID_INSERTNOTESLIDER,
    ActionID::ID_TOOLS_DELETENOTESLIDER,
    ActionID::ID_TOOLS_SPACESLIDERSEVENLYACROSSSELECTION,
    ActionID::ID_SLIDERS_SORTASCENDING,
    ActionID::ID_SLIDERS_USELOWESTUNDERTONEASFUNDAMENTAL,
    ActionID::ID_TOOLS_LOOPSELECTION,
    ActionID::ID_SNAPOPTIONS_SNAPTOMUSICNOTES,
    ActionID::ID_SNAPOPTIONS_SNAPTOSPECTRALPEAKS,
    ActionID::ID_TOOLBAR_SHOW_NOTENAME,
    ActionID::ID_TOOLBAR_SHOW_FREQUENCY,
    ActionID::ID_USESHARPACCIDENTAL,
    ActionID::ID_TOOLBAR_DRAW_TRANSPARENT,
    ActionID::ID_TOOLBAR_DRAWTEMPERED,
    ActionID::ID_TOOLBAR_SNAPTOTEMPERED,
    ActionID::ID_DISPLAY_SPECTRUM,
    ActionID::ID_DISPLAY_AVERAGESPECTRUM,
    ActionID::ID_DISPLAY_PITCH_ON_SPECTRUM,
    ActionID::ID_SPECTRUMCONTEXT_NORMALIZESPECTRUM,
    ActionID::ID_DISPLAY_SPECTROGRAM,
    ActionID::ID_DISPLAY_PITCH_ON_SPECTROGRAM,
    ActionID::ID_REPEATALLOCTAVES,
    ActionID::ID_DISPLAYSTAFFLINESANDCLEF,
    ActionID::ID_VERTICALSCALETEXT,
    ActionID::ID_NOTESLIDERCONTEXT_SELECTTIMERANGEOFTHISSLIDER,
    ActionID::ID_NOTESLIDERCONTEXT_DELETETHISNOTESLIDER,
    ActionID::ID_NOTESLIDERCONTEXT_LOCKLABELFORMAT,
    ActionID::ID_WAVEFORM_SYMMETRIC_LINEAR,
    ActionID::ID_WAVEFORM_SYMMETRIC_DECIBEL,
    ActionID::ID_WAVEFORM_SKYLINE_LINEAR,
    ActionID::ID_WAVEFORM_SKYLINE_DECIBEL,
    ActionID::ID_SHOW_STEREO_CHANNELS_SEPARATELY,
    ActionID::ID_CHANNEL_IS_AUDIO,
    ActionID::ID_CHANNEL_IS_EGG,
    ActionID::ID_HIDE_THIS_TRACK,
    ActionID::ID_ALIGN_THIS_TRACK,
    ActionID::ID_SHOW_ALL_HIDDEN_TRACKS,
    ActionID::ID_REMOVE_SECONDARY_AUDIO_TRACK,
};

// Gives each test a fully initialized window and a view that is not yet attached. A test that
// wants an active document assigns window.view itself; until then the window behaves as if none
// were open.
class MainWindowBaseTest : public testing::Test {
protected:
    // Runs the complete setup, connections included. Tests that look at an earlier stage create
    // their own window instead of using this fixture.
    void SetUp() override { window.initialize(); }

    RecordingMainWindow window;
    RecordingViewCommands view;
};

} // namespace

TEST_F(MainWindowBaseTest, EveryCommandButThreeHasItsOwnAction)
{
    // Collects pointers, not ids: if two commands shared one action, the set would end up smaller
    // than the number of ids.
    std::set<QAction*> seen;
    // Starts one below and ends one above the valid range, so both borders are tested: -1 and 355
    // must give null, not read past the table.
    for (int id = -1; id <= 355; ++id) {
        QAction* action = window.getAction(id);
        EXPECT_EQ(action != nullptr, hasAction(id)) << id;
        if (action) {
            // The window as parent ties the lifetime of the action to it; no caller has to delete
            // what getAction returns.
            EXPECT_EQ(action->parent(), &window) << id;
            seen.insert(action);
        }
    }
    EXPECT_EQ(seen.size(), 352u);
    EXPECT_EQ(window.getAction(1000), nullptr);
}

TEST_F(MainWindowBaseTest, GetActionGivesTheSamePointerEveryTime)
{
    QAction* first = window.getAction(ActionID::ID_FILE_NEW);
    // Setting the titles and refreshing the states must change the existing actions and not create
    // new ones. Menus, toolbars and connections hold on to these pointers, and a replaced action
    // would leave them with a stale one.
    window.createMenuTitles();
    window.updateActionStates();
    EXPECT_EQ(window.getAction(ActionID::ID_FILE_NEW), first);
    // Ties the last named command to the number 354. Since no two ids share an action, the
    // pointers can be equal only if the constant has that value, so inserting a command before it
    // shows up here.
    EXPECT_EQ(window.getAction(ActionID::ID_COPY_AUDIO_ONLY), window.getAction(354));
}

// A separate suite name, because GoogleTest does not allow TEST and TEST_F in one suite, and these
// tests need a window that has not been initialized.
TEST(MainWindowBaseSetUp, NoActionBeforeCreateActions)
{
    RecordingMainWindow window;
    // The first id, one in the middle and the last: before createActions runs, a lookup has to
    // give null and not fail on an empty table. The menu lookup below follows the same rule.
    for (int id : { 0, 16, 354 })
        EXPECT_EQ(window.getAction(id), nullptr);
    EXPECT_EQ(window.getMenu(1), nullptr);
}

TEST(MainWindowBaseSetUp, ActionsStartPlain)
{
    RecordingMainWindow window;
    // Only this one step is run. Icons, shortcuts, checkable states and groups belong to later
    // stages, so the checks below pin what createActions leaves alone; calling initialize here
    // instead would mix the stages.
    window.createActions();
    // The two flags are recorded while the actions are being created. They hold the position of
    // the recent files and of the window list in that sequence, which cannot be read from the
    // finished actions.
    EXPECT_TRUE(window.recentFilesAfter14Before16);
    EXPECT_TRUE(window.windowListAfter140Before141);
    for (int id = 0; id <= 354; ++id) {
        QAction* action = window.getAction(id);
        // Skips the ids without an action; which ones those are is checked in
        // EveryCommandButThreeHasItsOwnAction.
        if (!action)
            continue;
        EXPECT_TRUE(action->isEnabled()) << id;
        EXPECT_TRUE(action->isVisible()) << id;
        EXPECT_FALSE(action->isCheckable()) << id;
        EXPECT_TRUE(action->icon().isNull()) << id;
        EXPECT_TRUE(action->shortcut().isEmpty()) << id;
        // An invalid QVariant means that no data was set at all, which is stricter than an empty
        // value.
        EXPECT_FALSE(action->data().isValid()) << id;
        EXPECT_EQ(action->actionGroup(), nullptr) << id;
        // This is the role a new QAction has by default, so the test shows that no role has been
        // assigned yet.
        EXPECT_EQ(action->menuRole(), QAction::TextHeuristicRole) << id;
    }
    // These commands have their text from the start, while ID_FILE_NEW below still has none at
    // this stage. The ampersand marks the mnemonic letter and is part of the stored text.
    EXPECT_EQ(window.getAction(ActionID::ID_HELP_EDIT_TRANSLATION)->text(), "&Edit Translation");
    EXPECT_EQ(window.getAction(ActionID::ID_HELP_RELOAD_TRANSLATION)->text(), "Reload Tra&nslation");
    EXPECT_EQ(window.getAction(ActionID::ID_PROFILES_PROFILE00)->text(), "SelectProfile00");
    EXPECT_EQ(window.getAction(ActionID::ID_PROFILES_PROFILE07)->text(), "SelectProfile07");
    EXPECT_EQ(window.getAction(ActionID::ID_PROFILES_PROFILE12)->text(), "SelectProfile12");
    EXPECT_TRUE(window.getAction(ActionID::ID_FILE_NEW)->text().isEmpty());
}

TEST_F(MainWindowBaseTest, EachActionReachesItsHandlerOrTheActiveView)
{
    for (int id = 0; id <= 354; ++id) {
        QAction* action = window.getAction(id);
        if (!action)
            continue;
        // Each command is triggered twice, without and with an active view. Window commands must
        // behave the same both times, and forwarded ones must do nothing while there is no view to
        // receive them.
        for (bool withView : { false, true }) {
            // Both records are emptied before each trigger, so a call can only come from the
            // command being tested.
            window.calls.clear();
            view.calls.clear();
            window.view = withView ? &view : nullptr;
            action->trigger();
            if (kUnconnected.count(id)) {
                EXPECT_TRUE(window.calls.empty() && view.calls.empty()) << id;
            } else if (kForwarded.count(id)) {
                EXPECT_TRUE(window.calls.empty()) << id;
                if (withView) {
                    // Fatal on purpose, because the next line reads the first element of the list.
                    ASSERT_EQ(view.calls.size(), 1u) << id;
                    EXPECT_EQ(lower(view.calls[0]), lower(handlerName(id))) << id;
                } else {
                    EXPECT_TRUE(view.calls.empty()) << id;
                }
            } else {
                EXPECT_TRUE(view.calls.empty()) << id;
                // Compares the whole list, so a handler that is missing, called twice or joined by
                // another one fails. Unlike the view's names, these are compared with their case,
                // so the window's handlers have to follow the naming scheme exactly.
                EXPECT_EQ(window.calls, std::vector<std::string> { handlerName(id) }) << id;
            }
        }
    }
}

TEST_F(MainWindowBaseTest, ForwardedCommandReachesTheViewActiveWhenTriggered)
{
    RecordingViewCommands other;
    window.view = &view;
    window.getAction(ActionID::ID_EDIT_UNDO)->trigger();
    // The view is switched after the actions were connected and one of them already used. Undo
    // must have gone to the first view and the marker command to the second, so the target has to
    // be looked up at each trigger; binding it when connecting would send both to the same place.
    window.view = &other;
    window.getAction(ActionID::ID_MARKER_ADD)->trigger();
    EXPECT_EQ(view.calls, std::vector<std::string> { "OnEditUndo" });
    EXPECT_EQ(other.calls, std::vector<std::string> { "OnMarkerAdd" });
}

TEST_F(MainWindowBaseTest, CheckableActionCallsItsHandlerWithoutArgument)
{
    QAction* piano = window.getAction(ActionID::ID_VIEW_PIANO);
    // The triggered signal of QAction carries the checked state. A checkable action makes that
    // value meaningful, and the handler must still be called in its form without a parameter,
    // recorded as the bare name.
    piano->setCheckable(true);
    piano->trigger();
    EXPECT_EQ(window.calls, std::vector<std::string> { "onViewPiano" });
}

TEST_F(MainWindowBaseTest, ASecondConnectRunKeepsOneCallPerTrigger)
{
    // The fixture has already connected the actions once. If the connections simply piled up, a
    // single trigger would record onFileNew twice.
    window.connectActions();
    window.getAction(ActionID::ID_FILE_NEW)->trigger();
    EXPECT_EQ(window.calls, std::vector<std::string> { "onFileNew" });
}

TEST_F(MainWindowBaseTest, RefreshWithoutDocumentRunsOnlyTheWindowsUpdates)
{
    window.updateActionStates();
    std::vector<std::string> expected;
    // Builds the expected names in the order of kWindowUpdates. The comparison of whole vectors
    // then checks order, case and number at once, so a new update handler has to be entered in the
    // list at the position where it is called.
    for (int id : kWindowUpdates)
        expected.push_back(handlerName(id, "onUpdate"));
    EXPECT_EQ(window.updates, expected);
    // The view was never assigned to the window, so a call recorded here would mean that a refresh
    // reached a document that is not active.
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(MainWindowBaseTest, RefreshWithDocumentCallsEveryViewUpdateOnce)
{
    window.view = &view;
    window.updateActionStates();
    // With a document the window's own updates still run in full; the view's updates come in
    // addition and do not replace them.
    EXPECT_EQ(window.updates.size(), kWindowUpdates.size());
    // The sizes must agree before the loop indexes both lists in step. A shorter record would
    // otherwise be read past its end, and a longer one would go unnoticed.
    ASSERT_EQ(view.calls.size(), kViewUpdates.size());
    // Compares position by position, so the order counts here too, but without regard to case as
    // for the view's command handlers. The id is printed on failure because a single call left out
    // shifts all the names after it.
    for (size_t i = 0; i < kViewUpdates.size(); ++i)
        EXPECT_EQ(lower(view.calls[i]), lower(handlerName(kViewUpdates[i], "onUpdate"))) << kViewUpdates[i];
}
