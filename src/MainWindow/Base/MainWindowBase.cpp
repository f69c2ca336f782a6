/*
 * Builds the shared command actions of the main window and places them in the menu bar and in
 * numbered menus, driven by constant tables. A command identifier is also the index into
 * m_actions, and one action object serves each place where its command appears, so text, state and
 * handling are set once. createActions() has to come first; createMenuBar(), which also calls
 * createMenus(), and connectActions() use its results, and createMenuTitles() fills in the
 * translated texts. A trigger goes to a handler of the window or to the active view, and
 * updateActionStates() lets both refresh the actions.
 */
#include "MainWindow/Base/MainWindowBase.h"

#include "MainWindow/Texts/MacPlatformTexts.h"
#include "Profiles/ActionID.h"
#include "Views/Graph/Container/KGViewBase.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <initializer_list>

namespace {

// Menu items besides command identifiers.
constexpr int Separator = -1;
// Placeholder in the File menu's list: createMenuBar() calls addRecentFileActions() when it
// reaches this value. It is negative so that it can't be mistaken for a command identifier, which
// counts from 0. createMenus() doesn't handle it and would use it as an index, m_actions[-2], so
// it must stay out of kNumberedMenus.
constexpr int RecentFiles = -2;
// Placeholder for the list of windows at the end of the Window menu, expanded through
// addWindowListActions(). It follows the same rule as RecentFiles: allowed in kTopMenus, not in
// kNumberedMenus.
constexpr int WindowList = -3;

using Items = std::initializer_list<int>;

// One menu of the menu bar. An entry has no identifier: its position in kTopMenus is its
// MainWindowBase::TopMenu value, so the table must follow the order of that enum and needs at
// least TopMenuCount entries. Keep this struct an aggregate, since a constructor taking the list
// would leave the items pointing at an array that is gone once the initialization is over.
struct TopMenuEntry {
    // English source text. QT_TRANSLATE_NOOP returns the literal unchanged and marks it for
    // lupdate; createMenuTitles() passes it to tr() at run time. The letter after & is the
    // mnemonic. The ten titles use ten different letters (F, E, V, r, i, M, N, T, W, H), which is
    // why Traces and Filters mark a later letter; a repeated one would make the key ambiguous.
    const char* title;
    // Entries in display order: a value of 0 or more selects m_actions[item], a negative one is a
    // separator or a placeholder. An initializer_list doesn't own its elements, but the arrays
    // behind these lists live as long as the constant table that they initialize.
    Items items;
};

// The menu bar, in menu-bar order.
const TopMenuEntry kTopMenus[] = {
    { QT_TRANSLATE_NOOP("MainWindowBase", "&File"),
        { ActionID::ID_FILE_NEW, ActionID::ID_FILE_OPEN, ActionID::ID_FILE_OPEN_VIDEOLINK,
            ActionID::ID_FILE_OPEN_PROJECT, ActionID::ID_FILE_ADD_AUDIO_TRACK, ActionID::ID_FILE_SAVE,
            ActionID::ID_FILE_SAVE_AS, ActionID::ID_FILE_SAVEALL, ActionID::ID_FILE_CLOSE, Separator,
            ActionID::ID_FILE_EXPORTAUDIO, ActionID::ID_FILE_EXPORTVIDEO, ActionID::ID_FILE_SAVESCREENSHOT,
            ActionID::ID_FILE_EXPORTANIMATION, ActionID::ID_FILE_EXPORTDATA, Separator,
            ActionID::ID_FILE_PROJECT_MEDIA, Separator, RecentFiles, Separator, ActionID::ID_APP_EXIT } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "&Edit"),
        { ActionID::ID_EDIT_UNDO, ActionID::ID_EDIT_REDO, Separator, ActionID::ID_EDIT_CUT,
            ActionID::ID_EDIT_COPY, ActionID::ID_EDIT_PASTE, ActionID::ID_EDIT_CLEAR,
            ActionID::ID_EDIT_CLEAR_ALL, ActionID::ID_EDIT_CROPTOSELECTION, Separator,
            ActionID::ID_EDIT_SELECT_ALL, ActionID::ID_SELECTVISIBLERANGE, ActionID::ID_EDIT_SETSELECTION,
            ActionID::ID_TOOLS_CLEARSELECTION, ActionID::ID_EDIT_DRAGSELECTS, Separator,
            ActionID::ID_EDIT_NORMALIZEVOLUME, ActionID::ID_EDIT_REPLACEWITHSILENCE,
            ActionID::ID_EDIT_INSERTSILENCE, ActionID::ID_EDIT_FADEIN, ActionID::ID_EDIT_FADEOUT,
            ActionID::ID_EDIT_REVERSE, Separator, ActionID::ID_EDIT_COMBINE_STEREO,
            ActionID::ID_EDIT_SPLIT_STEREO, ActionID::ID_EDIT_CONVERT_FORMAT, Separator,
            ActionID::ID_EDIT_GENERATESOUND } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "&View"),
        { ActionID::ID_TOOLS_ZOOMIN, ActionID::ID_TOOLS_ZOOMOUT, ActionID::ID_TOOLS_ZOOMTOSELECTION,
            ActionID::ID_VIEW_ZOOMOUTFULLY, Separator, ActionID::ID_VIEW_TIMERULER,
            ActionID::ID_VIEW_WAVEVIEW, ActionID::ID_VIEW_VIDEO, ActionID::ID_VIEW_PIANO,
            ActionID::ID_VIEW_AMBITUSVIEW, ActionID::ID_VIEW_STATUSBAR, Separator, ActionID::ID_VIEW_VIBRATO,
            ActionID::ID_VIEW_SHORTTERMAUDIO, ActionID::ID_VIEW_EGG_HISTORY, Separator,
            ActionID::ID_VIEW_MARKERLIST, ActionID::ID_VIEW_FREQUENCY_DECAY_GRAPH,
            ActionID::ID_VIEW_VOWELCHART, ActionID::ID_VIEW_ANALYSIS, ActionID::ID_VIEW_FILTERLIST,
            ActionID::ID_VIEW_PRACTICE, ActionID::ID_VIEW_SOUNDGENERATOR, Separator,
            ActionID::ID_VIEW_FREQUENCYSCALE, ActionID::ID_VIEW_INTENSITYSCALE,
            ActionID::ID_VIEW_FREQVIEWSCALE, ActionID::ID_VIEW_TIMELINETIMESCALE,
            ActionID::ID_VIEW_SECONDARYTIMESCALES, ActionID::ID_VIEW_COLORLEGEND, Separator,
            ActionID::ID_VIEW_FULLSCREEN } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "T&races"),
        { ActionID::ID_TRACES_SETPEAKDISTANCES, ActionID::ID_TRACES_CUT } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "F&ilters"),
        { ActionID::ID_FILTER_ADD_FILTER, ActionID::ID_FILTER_DELETEALL, Separator,
            ActionID::ID_FILTER_ENABLEALL, ActionID::ID_FILTER_DISABLEALL, Separator,
            ActionID::ID_FILTER_FILTERPLAYBACK, ActionID::ID_FILTER_APPLYFILTERS, Separator,
            ActionID::ID_FILTER_ISINCLUSIVE, ActionID::ID_FILTER_ISEXCLUSIVE, Separator,
            ActionID::ID_FILTER_CREATE_LTAS_FILTERS, Separator, ActionID::ID_FILTER_SHAPE_RECTANGLES,
            ActionID::ID_FILTER_SHAPE_FORMANTS, Separator, ActionID::ID_FILTER_SHOWRESPONSECURVE, Separator,
            ActionID::ID_RULERS_SYNC_ALL_WINDOWS, ActionID::ID_FREQSCALE_DELETEALLRULERS, Separator,
            ActionID::ID_VIEW_SHOW_FILTERLIST } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "&Markers"),
        { ActionID::ID_MARKER_ADD, ActionID::ID_MARKER_ADDANDEDIT, ActionID::ID_MARKER_THUMB_UP,
            ActionID::ID_MARKER_THUMB_DOWN, Separator, ActionID::ID_MARKER_SET_LTAS,
            ActionID::ID_MARKER_RESET_LTAS, ActionID::ID_MARKER_SYNC_LTAS, Separator,
            ActionID::ID_MARKER_PREVIOUS, ActionID::ID_MARKER_NEXT, ActionID::ID_MARKERS_ZOOMTOCURRENTMARKER,
            Separator, ActionID::ID_MARKERTYPE_AUTO, ActionID::ID_MARKERTYPE_POINT,
            ActionID::ID_MARKERTYPE_RANGE, ActionID::ID_MARKERS_SHOWALLMARKERS, Separator,
            ActionID::ID_MARKERS_SHOWMARKERSONSPECTROGRAM, ActionID::ID_MARKERS_SHOWMARKERSONTIMELINE,
            Separator, ActionID::ID_MARKERS_MERGE, ActionID::ID_MARKER_DELETE, Separator,
            ActionID::ID_MARKERS_REMOVE_ALL_OVERLAYS, Separator, ActionID::ID_MARKERS_IMPORTFOLDERSTRUCTURE,
            ActionID::ID_MARKERS_EXPORTMARKERS, Separator, ActionID::ID_VIEW_MARKERLIST_TWO } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "&Notes"),
        { ActionID::ID_TOOLS_STARTTONEGENERATOR, ActionID::ID_TOOLS_STOPTONEGENERATOR,
            ActionID::ID_TOOLS_DESELECTALLTONES, Separator, ActionID::ID_SLIDERS_SHOWSLIDERS,
            ActionID::ID_SLIDERS_SELECTALL, ActionID::ID_TOOLBAR_FIXSLIDERSONSCREEN, Separator,
            ActionID::ID_USE_TRANSCRIBE_TOOL, ActionID::ID_INSERTNOTESLIDER,
            ActionID::ID_TOOLS_DELETENOTESLIDER, ActionID::ID_TOOLS_SPACESLIDERSEVENLYACROSSSELECTION,
            ActionID::ID_SLIDERS_SORTASCENDING, ActionID::ID_SLIDERS_USELOWESTUNDERTONEASFUNDAMENTAL,
            Separator, ActionID::ID_FILE_LOADSLIDERLAYOUT, ActionID::ID_FILE_SAVESLIDERLAYOUT,
            ActionID::ID_FILE_IMPORT_SLIDERS_FROM_MIDIFILE, ActionID::ID_FILE_EXPORTNOTESLIDERSASMIDI } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "&Tools"),
        { ActionID::ID_TOOLS_REWIND_TO_START, ActionID::ID_TOOLS_PLAY, ActionID::ID_TOOLS_STOPANALYZER,
            ActionID::ID_TOOLS_STARTANALYZER, ActionID::ID_TOOLS_FORWARD_TO_END, ActionID::ID_TOOLS_USE_VIDEO,
            Separator, ActionID::ID_TOOLS_LOOPSELECTION, ActionID::ID_REPLAYLASTTAKE, Separator,
            ActionID::ID_TOOLS_SAVEPROFILES, ActionID::ID_TOOLS_MANAGEPROFILES,
            ActionID::ID_TOOLS_CUSTOMIZE_TOOLBARS, Separator, ActionID::ID_TOOLS_OPTIONS } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "&Window"),
        { ActionID::ID_WINDOW_TILEHORIZONTALLY, ActionID::ID_WINDOW_TILEVERTICALLY,
            ActionID::ID_WINDOW_TILING_OFF, ActionID::ID_WINDOW_MOVETABTOOTHERPANE, Separator,
            ActionID::ID_WINDOW_NEWWINDOWOFCURRENTFILE, Separator, ActionID::ID_WINDOW_CLOSE_ALL,
            ActionID::ID_WINDOW_CLOSEALLBUTACTIVE, Separator, WindowList } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "&Help"),
        { ActionID::ID_HELP_FINDER, ActionID::ID_HELP_SHOW_QUICKSTART, ActionID::ID_HELP_SHOW_WELCOME_DIALOG,
            ActionID::ID_HELP_SHOW_GESTURE_OVERLAY, Separator, ActionID::ID_HELP_EDIT_TRANSLATION,
            ActionID::ID_HELP_RELOAD_TRANSLATION, Separator, ActionID::ID_HELP_OPENSAMPLEFILES, Separator,
            ActionID::ID_HELP_SENDSUPPORTREQUEST, ActionID::ID_HELP_SUPPORT_WEBSITE,
            ActionID::ID_HELP_CHECKFORNEWVERSION, ActionID::ID_APP_ABOUT } },
};

// One numbered menu. The number is the position in kNumberedMenus plus 1, so an entry inserted in
// the middle renumbers the ones behind it. createMenus() and createMenuTitles() also use the
// numbers 27, 28 and 29 directly and would have to change with it.
struct NumberedMenuEntry {
    // The header line; null for menus without one.
    const char* header;
    // Command identifiers and Separator are the only values that createMenus() can handle here.
    // The list may be empty, as for menu 28: the menu is then still created, just without items
    // from this table.
    Items items;
};

// Numbered menus 1 to 29; 28 and 29 have titles instead of headers (kMenuTitles).
const NumberedMenuEntry kNumberedMenus[] = {
    { QT_TRANSLATE_NOOP("MainWindowBase", "Short-Term View"), // 1
        { ActionID::ID_DISPLAY_SPECTRUM, ActionID::ID_DISPLAY_SMOOTHED_SPECTRUM, Separator,
            ActionID::ID_DISPLAY_AVERAGESPECTRUM, ActionID::ID_DISPLAY_SMOOTHED_AVERAGE_SPECTRA, Separator,
            ActionID::ID_DISPLAY_PITCH_ON_SPECTRUM, ActionID::ID_DISPLAY_UNFILTERED_SPECTRUM,
            ActionID::ID_DISPLAY_RESONANCE_CURVE, Separator, ActionID::ID_FREQSCALE_NEWRULER,
            ActionID::ID_FREQSCALE_NEWFILTER, Separator, ActionID::ID_SPECTRUMCONTEXT_NORMALIZESPECTRUM,
            Separator, ActionID::ID_SPECTRUMCONTEXT_LABELHARMONICS,
            ActionID::ID_SPECTRUMCONTEXT_WRITECURSORINFO, Separator, ActionID::ID_VIEW_SPECTRUM_PIANO,
            ActionID::ID_VIEW_SPECTRUM_AMBITUSVIEW, Separator, ActionID::ID_SCALEVERTICAL_SPECTRUM,
            ActionID::ID_SCALEHORIZONTAL_SPECTRUM, ActionID::ID_SPECTRUMCONTEXT_HORZ_STACKED, Separator,
            ActionID::ID_VIEW_HIDE_SHORTTERM_VIEW } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "Long-Term View"), // 2
        { ActionID::ID_DISPLAY_SPECTROGRAM, ActionID::ID_DISPLAY_PITCH_ON_SPECTROGRAM,
            ActionID::ID_DISPLAY_MEAN_PITCH, Separator, ActionID::ID_DISPLAY_SPECTROGRAM_PEAKS,
            ActionID::ID_DISPLAY_SPECTROGRAM_GENERATOR_RESONANCES, Separator, ActionID::ID_EDIT_CUT,
            ActionID::ID_EDIT_COPY, ActionID::ID_EDIT_PASTE, ActionID::ID_EDIT_CLEAR, Separator,
            ActionID::ID_MARKER_ADD, ActionID::ID_INSERTNOTESLIDER, Separator, ActionID::ID_VIEW_PIANO,
            ActionID::ID_VIEW_AMBITUSVIEW, Separator, ActionID::ID_SCALEVERTICAL_SPECTROGRAM,
            ActionID::ID_SCALEHORIZONTAL_SPECTROGRAM, Separator, ActionID::ID_VIEW_HIDE_LONGTERM_VIEW } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "Staff View"), // 3
        { ActionID::ID_USESHARPACCIDENTAL, ActionID::ID_REPEATALLOCTAVES,
            ActionID::ID_DISPLAYSTAFFLINESANDCLEF, ActionID::ID_SHOW_CURRENT_NOTE,
            ActionID::ID_SLIDERS_PIANO_SETS_SLIDER, Separator, ActionID::ID_EDITFUNDAMENTALRANGESCHEME,
            Separator, ActionID::ID_VIEW_HIDE_STAFF_VIEW, ActionID::ID_VIEW_HIDE_SPECTRUM_STAFF_VIEW } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "Piano"), // 4
        { ActionID::ID_TOOLBAR_SCALELINEAR, ActionID::ID_TOOLBAR_SCALELOG, Separator,
            ActionID::ID_SHOW_CURRENT_NOTE, ActionID::ID_SLIDERS_PIANO_SETS_SLIDER, Separator,
            ActionID::ID_VIEW_HIDE_PIANO, ActionID::ID_VIEW_HIDE_SPECTRUM_PIANO } },
    { nullptr, // 5
        { ActionID::ID_VERTICALSCALETEXT } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "Spectrum Intensity Scale"), // 6
        { ActionID::ID_SPECTRUMCONTEXT_NORMALIZESPECTRUM, ActionID::ID_VERTICALSCALETEXT, Separator,
            ActionID::ID_VIEW_HIDE_SPECTRUM_INTENSITY_SCALE } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "Spectrogram Time Scale"), // 7
        { ActionID::ID_VERTICALSCALETEXT, Separator, ActionID::ID_VIEW_HIDE_SPECTROGRAM_TIME_SCALE } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "Timeline Time Scale"), // 8
        { ActionID::ID_VIEW_HIDE_TIMELINE_TIME_SCALE } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "Secondary Time Scale"), // 9
        { ActionID::ID_VIEW_HIDE_SECONDARY_TIME_SCALE } },
    { nullptr, // 10
        { ActionID::ID_NOTESLIDERCONTEXT_SETFREQUENCY, ActionID::ID_SLIDERS_USELOWESTUNDERTONEASFUNDAMENTAL,
            ActionID::ID_NOTESLIDERCONTEXT_SELECTTIMERANGEOFTHISSLIDER,
            ActionID::ID_NOTESLIDERCONTEXT_DELETETHISNOTESLIDER,
            ActionID::ID_NOTESLIDERCONTEXT_LOCKLABELFORMAT } },
    { nullptr, // 11
        { ActionID::ID_NOTESLIDERCONTEXT_SETFREQUENCY, ActionID::ID_SLIDERS_USELOWESTUNDERTONEASFUNDAMENTAL,
            ActionID::ID_NOTESLIDERCONTEXT_DELETETHISNOTESLIDER } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "Frequency Scale"), // 12
        { ActionID::ID_FREQSCALE_NEWRULER, ActionID::ID_FREQSCALE_DELETERULER,
            ActionID::ID_FREQSCALE_DELETEALLRULERS, ActionID::ID_RULERS_SYNC_ALL_WINDOWS, Separator,
            ActionID::ID_FREQSCALE_NEWFILTER, Separator, ActionID::ID_VERTICALSCALETEXT, Separator,
            ActionID::ID_TOOLBAR_SCALELINEAR, ActionID::ID_TOOLBAR_SCALELOG, Separator,
            ActionID::ID_VIEW_HIDE_FREQUENCY_SCALE } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "Vowel Chart"), // 13
        { ActionID::ID_RULERS_SYNC_ALL_WINDOWS, ActionID::ID_VOWELCHARTCONTEXT_DISPLAY_RESONANCE_CURVE,
            ActionID::ID_VOWELCHARTCONTEXT_RESETVOICE, ActionID::ID_FREQSCALE_DELETEALLRULERS,
            ActionID::ID_VOWELCHARTCONTEXT_DELETE_ALL_PATHNODES, Separator,
            ActionID::ID_VOWELCHARTCONTEXT_SHOWRESONANCEMATRIX,
            ActionID::ID_VOWELCHARTCONTEXT_SHOWHARMONICVOWELS, ActionID::ID_VOWELCHARTCONTEXT_LOGARITHMIC,
            ActionID::ID_VOWELCHARTCONTEXT_LOCK_ASPECTRATIO, ActionID::ID_VOWELCHARTCONTEXT_RESETZOOM,
            Separator, ActionID::ID_VOWELCHARTCONTEXT_EDITVOWELPOSITIONS,
            ActionID::ID_VOWELCHARTCONTEXT_EDITFREQUENCYRANGES, Separator,
            ActionID::ID_VIEW_HIDE_VOWEL_CHART } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "File / Marker List"), // 14
        { ActionID::ID_MARKERS_SELECT_ALL, ActionID::ID_MARKERS_REMOVE_ALL_OVERLAYS, Separator,
            ActionID::ID_MARKERCONTEXT_EXPLORE_FOLDER, Separator, ActionID::ID_MARKERTYPE_AUTO,
            ActionID::ID_MARKERTYPE_POINT, ActionID::ID_MARKERTYPE_RANGE, ActionID::ID_MARKERS_SHOWALLMARKERS,
            Separator, ActionID::ID_MARKERS_MERGE, Separator, ActionID::ID_MARKERCONTEXT_DELETE,
            ActionID::ID_MARKERS_REMOVE_MISSING_FILES, Separator, ActionID::ID_VIEW_HIDE_MARKERLIST } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "Amplitude Scale"), // 15
        { ActionID::ID_AMPLITUDESCALE_NEWRULER, ActionID::ID_AMPLITUDESCALE_DELETERULER, Separator,
            ActionID::ID_WAVEFORM_SYMMETRIC_LINEAR, ActionID::ID_WAVEFORM_SYMMETRIC_DECIBEL,
            ActionID::ID_WAVEFORM_SKYLINE_LINEAR, ActionID::ID_WAVEFORM_SKYLINE_DECIBEL, Separator,
            ActionID::ID_VIEW_RESET_AMPLITUDE_ZOOM, ActionID::ID_VERTICALSCALETEXT, Separator,
            ActionID::ID_VIEW_HIDE_AMPLITUDE_SCALE } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "Waveform"), // 16
        { ActionID::ID_WAVEFORM_SYMMETRIC_LINEAR, ActionID::ID_WAVEFORM_SYMMETRIC_DECIBEL,
            ActionID::ID_WAVEFORM_SKYLINE_LINEAR, ActionID::ID_WAVEFORM_SKYLINE_DECIBEL, Separator,
            ActionID::ID_SHOW_STEREO_CHANNELS_SEPARATELY, ActionID::ID_CHANNEL_IS_AUDIO,
            ActionID::ID_CHANNEL_IS_EGG, Separator, ActionID::ID_HIDE_THIS_TRACK,
            ActionID::ID_ALIGN_THIS_TRACK, ActionID::ID_SHOW_ALL_HIDDEN_TRACKS,
            ActionID::ID_REMOVE_SECONDARY_AUDIO_TRACK, Separator, ActionID::ID_VIEW_RESET_AMPLITUDE_ZOOM,
            ActionID::ID_VIEW_WAVEFORM_FILMSTRIP, Separator, ActionID::ID_VIEW_HIDE_WAVEFORM } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "Timeline"), // 17
        { ActionID::ID_WAVEFORM_SYMMETRIC_LINEAR, ActionID::ID_WAVEFORM_SYMMETRIC_DECIBEL,
            ActionID::ID_WAVEFORM_SKYLINE_LINEAR, ActionID::ID_WAVEFORM_SKYLINE_DECIBEL, Separator,
            ActionID::ID_SHOW_STEREO_CHANNELS_SEPARATELY, ActionID::ID_CHANNEL_IS_AUDIO,
            ActionID::ID_CHANNEL_IS_EGG, Separator, ActionID::ID_HIDE_THIS_TRACK,
            ActionID::ID_ALIGN_THIS_TRACK, ActionID::ID_SHOW_ALL_HIDDEN_TRACKS,
            ActionID::ID_REMOVE_SECONDARY_AUDIO_TRACK, Separator, ActionID::ID_VIEW_RESET_AMPLITUDE_ZOOM,
            ActionID::ID_VIEW_TIMELINE_AMPLITUDESCALE, ActionID::ID_VIEW_TIMELINETIMESCALE,
            ActionID::ID_VIEW_TIMELINE_FILMSTRIP, Separator, ActionID::ID_VIEW_HIDE_TIMELINE } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "Short-Term Audio / EGG"), // 18
        { ActionID::ID_EGG_DISPLAY_AUDIO, ActionID::ID_EGG_DISPLAY_D_AUDIO, Separator,
            ActionID::ID_EGG_DISPLAY_EGG, ActionID::ID_EGG_DISPLAY_D_EGG,
            ActionID::ID_EGG_DISPLAY_EGG_TANGENT, Separator, ActionID::ID_EGG_CQ_USE_DEGG_PEAKS, Separator,
            ActionID::ID_EGG_SHOW_SECONDARY_SHORTTERM_EGG, Separator,
            ActionID::ID_VIEW_HIDE_SHORTTERM_EGG } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "Mini Short-Term EGG"), // 19
        { ActionID::ID_RESTART_MINI_SHORTTERM_EGG_MORPH, Separator,
            ActionID::ID_VIEW_HIDE_MINI_SHORTTERM_EGG } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "EGG History"), // 20
        { ActionID::ID_EGG_HISTORY_EGG_WAVEGRAM, ActionID::ID_EGG_HISTORY_DEGG_WAVEGRAM, Separator,
            ActionID::ID_EGG_HISTORY_CQ, ActionID::ID_EGG_HISTORY_DEGG_MAX, ActionID::ID_EGG_HISTORY_DEGG_MIN,
            Separator, ActionID::ID_VIEW_HIDE_EGG_HISTORY } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "Vibrato View"), // 21
        { ActionID::ID_VIBRATO_RATE, ActionID::ID_VIBRATO_EXTENT, ActionID::ID_VIBRATO_CYCLES, Separator,
            ActionID::ID_VIEW_HIDE_VIBRATO_VIEW } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "Color Legend"), // 22
        { ActionID::ID_VIEW_HIDE_COLOR_LEGEND } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "Spectrogram Markers"), // 23
        { ActionID::ID_VIEW_HIDE_MARKERS_SPECTROGRAM } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "Timeline Markers"), // 24
        { ActionID::ID_VIEW_HIDE_MARKERS_TIMELINE } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "Video Filmstrip"), // 25
        { ActionID::ID_VIEW_HIDE_WAVEFORM_FILMSTRIP } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "Video Filmstrip"), // 26
        { ActionID::ID_VIEW_HIDE_TIMELINE_FILMSTRIP } },
    { QT_TRANSLATE_NOOP("MainWindowBase", "Video View"), // 27
        { ActionID::ID_TOOLS_USE_VIDEO, ActionID::ID_TOOLS_LIVE_PREVIEW, Separator,
            ActionID::ID_VIDEOVIEWCONTEXT_TOGGLEMAXIMIZED, Separator,
            ActionID::ID_VIDEOVIEWCONTEXT_ROTATELEFT, ActionID::ID_VIDEOVIEWCONTEXT_ROTATERIGHT,
            ActionID::ID_VIDEOVIEWCONTEXT_MIRROR, Separator, ActionID::ID_VIDEOVIEWCONTEXT_RESETORIENTATION,
            ActionID::ID_VIDEOVIEWCONTEXT_RESETZOOM, ActionID::ID_VIDEOVIEWCONTEXT_FITFRAMETOVIDEO, Separator,
            ActionID::ID_VIDEOVIEWCONTEXT_STEPBACKWARD, ActionID::ID_VIDEOVIEWCONTEXT_STEPFORWARD,
            ActionID::ID_VIDEOVIEWCONTEXT_SKIPBACKWARD, ActionID::ID_VIDEOVIEWCONTEXT_SKIPFORWARD, Separator,
            ActionID::ID_VIDEOVIEWCONTEXT_SHOWFILMSTRIPS, ActionID::ID_VIEW_HIDE_VIDEOVIEW } },
    { nullptr, // 28
        {} },
    { nullptr, // 29
        { ActionID::ID_COPY_RULERS, ActionID::ID_COPY_FILTERS, ActionID::ID_COPY_SLIDERS,
            ActionID::ID_COPY_ALL_FREQUENCY_ITEMS, Separator, ActionID::ID_COPY_MARKERS, Separator,
            ActionID::ID_COPY_ALL_OVERLAY_ITEMS, Separator, ActionID::ID_COPY_AUDIO_ONLY } },
};

// Title of menu 28. It is marked for translation here because lupdate collects literals and can't
// follow the variable that createMenuTitles() passes to tr(). The context string has to be the one
// that tr() of the class looks up, or the translation isn't found.
const char* const kPlaybackSpeedTitle = QT_TRANSLATE_NOOP("MainWindowBase", "Playback Speed");
// Title of menu 29. A title is the text that a parent menu shows for a submenu, while a header is
// a label inside the menu itself; menus 28 and 29 have the first and not the second.
const char* const kCopySpecialTitle = QT_TRANSLATE_NOOP("MainWindowBase", "Copy Special");

// Title of a menu-bar menu for macOS. The menu is named by its enum value and not by position, so
// the table can leave menus out and its order has no effect on the result.
struct MacMenuTitle {
    // Used by createMenuTitles() as an index into m_topMenus without a range check, so it has to
    // be a real menu and not TopMenuCount.
    MainWindowBase::TopMenu menu;
    // Source text in a translation context of its own, MainWindowBase_macOS. "&File" also stands
    // in kTopMenus under MainWindowBase; the separate context lets the same English text have
    // another translation on macOS.
    const char* title;
};

// Six of the ten menus are listed. Traces, Filters, Markers and Notes have no entry and keep the
// title that createMenuTitles() gives them from kTopMenus on each platform.
const MacMenuTitle kMacMenuTitles[] = {
    { MainWindowBase::FileMenu, QT_TRANSLATE_NOOP("MainWindowBase_macOS", "&File") },
    { MainWindowBase::EditMenu, QT_TRANSLATE_NOOP("MainWindowBase_macOS", "&Edit") },
    { MainWindowBase::ViewMenu, QT_TRANSLATE_NOOP("MainWindowBase_macOS", "&View") },
    { MainWindowBase::ToolsMenu, QT_TRANSLATE_NOOP("MainWindowBase_macOS", "&Tools") },
    { MainWindowBase::WindowMenu, QT_TRANSLATE_NOOP("MainWindowBase_macOS", "&Window") },
    { MainWindowBase::HelpMenu, QT_TRANSLATE_NOOP("MainWindowBase_macOS", "&Help") },
};

// Tells whether an identifier has an action that may be handed out. getAction() uses it to refuse
// bad identifiers and createActions() uses it in its last loop to skip them, so the two agree on
// which slots are left out there.
bool hasAction(int id)
{
    // The first two tests keep the identifier inside m_actions: -1 fails the first and
    // kCommandCount itself the second. The remaining tests take out single identifiers that lie in
    // the range but get no action of their own. To exclude another identifier, add it here, so
    // that creation in the last loop and lookup change together.
    return id >= 0 && id < MainWindowBase::kCommandCount && id != ActionID::ID_FILE_MRU_FILE && id != 150
        && id != 151;
}

// Links a command to the view's function that refreshes its action. updateActionStates() walks the
// table, so a command of the view gets its state updated by adding a row to kViewUpdates, without
// another connection.
struct ViewUpdate {
    // Index into m_actions, read without hasAction() or a range check. It must therefore be a real
    // identifier from 0 to kCommandCount - 1; the placeholders for menus don't belong here.
    int id;
    // Pointer to a member function, called on the active view with the action to refresh. If the
    // function is virtual, the override of the view's actual class runs. The type has to match
    // exactly apart from noexcept: a const member function, for example, does not convert to it.
    void (KGViewBase::*update)(QAction*);
};

// State handlers of the active view. The table is separate from kViewCommands because the two sets
// differ: ID_MARKER_ADD is run by the view but has no state handler, and ID_EDIT_NORMALIZEVOLUME
// is run by the window while the view decides on its state. The functions are named outside any
// class, so they must be public in KGViewBase.
const ViewUpdate kViewUpdates[] = {
    { ActionID::ID_FILE_ADD_AUDIO_TRACK, &KGViewBase::OnUpdateFileAddAudioTrack },
    { ActionID::ID_FILE_PROJECT_MEDIA, &KGViewBase::OnUpdateFileProjectMedia },
    { ActionID::ID_EDIT_UNDO, &KGViewBase::OnUpdateEditUndo },
    { ActionID::ID_EDIT_REDO, &KGViewBase::OnUpdateEditRedo },
    { ActionID::ID_EDIT_CUT, &KGViewBase::OnUpdateEditCut },
    { ActionID::ID_EDIT_COPY, &KGViewBase::OnUpdateEditCopy },
    { ActionID::ID_EDIT_CROPTOSELECTION, &KGViewBase::OnUpdateEditCropToSelection },
    { ActionID::ID_EDIT_SELECT_ALL, &KGViewBase::OnUpdateEditSelectAll },
    { ActionID::ID_EDIT_DRAGSELECTS, &KGViewBase::OnUpdateEditDragSelects },
    { ActionID::ID_EDIT_NORMALIZEVOLUME, &KGViewBase::OnUpdateEditNormalizeVolume },
    { ActionID::ID_EDIT_REPLACEWITHSILENCE, &KGViewBase::OnUpdateEditReplaceWithSilence },
    { ActionID::ID_VIEW_TIMERULER, &KGViewBase::OnUpdateViewTimeRuler },
    { ActionID::ID_VIEW_WAVEVIEW, &KGViewBase::OnUpdateViewWaveView },
    { ActionID::ID_VIEW_VIDEO, &KGViewBase::OnUpdateViewVideo },
    { ActionID::ID_VIEW_FREQUENCYSCALE, &KGViewBase::OnUpdateViewFrequencyScale },
    { ActionID::ID_VIEW_INTENSITYSCALE, &KGViewBase::OnUpdateViewIntensityScale },
    { ActionID::ID_VIEW_FREQVIEWSCALE, &KGViewBase::OnUpdateViewFreqViewScale },
    { ActionID::ID_VIEW_TIMELINETIMESCALE, &KGViewBase::OnUpdateViewTimelineTimeScale },
    { ActionID::ID_FILTER_FILTERPLAYBACK, &KGViewBase::OnUpdateFilterFilterPlayback },
    { ActionID::ID_FILTER_APPLYFILTERS, &KGViewBase::OnUpdateFilterApplyFilters },
    { ActionID::ID_FILTER_ISINCLUSIVE, &KGViewBase::OnUpdateFilterIsInclusive },
    { ActionID::ID_FILTER_ISEXCLUSIVE, &KGViewBase::OnUpdateFilterIsExclusive },
    { ActionID::ID_FILTER_SHAPE_RECTANGLES, &KGViewBase::OnUpdateFilterShapeRectangles },
    { ActionID::ID_FILTER_SHAPE_FORMANTS, &KGViewBase::OnUpdateFilterShapeFormants },
    { ActionID::ID_FILTER_SHOWRESPONSECURVE, &KGViewBase::OnUpdateFilterShowResponseCurve },
    { ActionID::ID_MARKERS_MERGE, &KGViewBase::OnUpdateMarkersMerge },
    { ActionID::ID_MARKER_DELETE, &KGViewBase::OnUpdateMarkerDelete },
    { ActionID::ID_SLIDERS_SHOWSLIDERS, &KGViewBase::OnUpdateSlidersShowSliders },
    { ActionID::ID_TOOLBAR_FIXSLIDERSONSCREEN, &KGViewBase::OnUpdateToolbarFixSlidersOnScreen },
    { ActionID::ID_USE_TRANSCRIBE_TOOL, &KGViewBase::OnUpdateUseTranscribeTool },
    { ActionID::ID_INSERTNOTESLIDER, &KGViewBase::OnUpdateInsertNoteSlider },
    { ActionID::ID_TOOLS_DELETENOTESLIDER, &KGViewBase::OnUpdateToolsDeleteNoteSlider },
    { ActionID::ID_TOOLS_SPACESLIDERSEVENLYACROSSSELECTION,
        &KGViewBase::OnUpdateToolsSpaceSlidersEvenlyAcrossSelection },
    { ActionID::ID_SLIDERS_SORTASCENDING, &KGViewBase::OnUpdateSlidersSortAscending },
    { ActionID::ID_SLIDERS_USELOWESTUNDERTONEASFUNDAMENTAL,
        &KGViewBase::OnUpdateSlidersUseLowestUndertoneAsFundamental },
    { ActionID::ID_TOOLS_LOOPSELECTION, &KGViewBase::OnUpdateToolsLoopSelection },
    { ActionID::ID_SNAPOPTIONS_SNAPTOMUSICNOTES, &KGViewBase::OnUpdateSnapOptionsSnapToMusicNotes },
    { ActionID::ID_SNAPOPTIONS_SNAPTOSPECTRALPEAKS, &KGViewBase::OnUpdateSnapOptionsSnapToSpectralPeaks },
    { ActionID::ID_TOOLBAR_SHOW_NOTENAME, &KGViewBase::OnUpdateToolbarShowNoteName },
    { ActionID::ID_TOOLBAR_SHOW_FREQUENCY, &KGViewBase::OnUpdateToolbarShowFrequency },
    { ActionID::ID_USESHARPACCIDENTAL, &KGViewBase::OnUpdateUseSharpAccidental },
    { ActionID::ID_TOOLBAR_DRAW_TRANSPARENT, &KGViewBase::OnUpdateToolbarDrawTransparent },
    { ActionID::ID_TOOLBAR_DRAWTEMPERED, &KGViewBase::OnUpdateToolbarDrawTempered },
    { ActionID::ID_TOOLBAR_SNAPTOTEMPERED, &KGViewBase::OnUpdateToolbarSnapToTempered },
    { ActionID::ID_DISPLAY_SPECTRUM, &KGViewBase::OnUpdateDisplaySpectrum },
    { ActionID::ID_DISPLAY_AVERAGESPECTRUM, &KGViewBase::OnUpdateDisplayAverageSpectrum },
    { ActionID::ID_DISPLAY_PITCH_ON_SPECTRUM, &KGViewBase::OnUpdateDisplayPitchOnSpectrum },
    { ActionID::ID_SPECTRUMCONTEXT_NORMALIZESPECTRUM, &KGViewBase::OnUpdateSpectrumContextNormalizeSpectrum },
    { ActionID::ID_DISPLAY_SPECTROGRAM, &KGViewBase::OnUpdateDisplaySpectrogram },
    { ActionID::ID_DISPLAY_PITCH_ON_SPECTROGRAM, &KGViewBase::OnUpdateDisplayPitchOnSpectrogram },
    { ActionID::ID_REPEATALLOCTAVES, &KGViewBase::OnUpdateRepeatAllOctaves },
    { ActionID::ID_DISPLAYSTAFFLINESANDCLEF, &KGViewBase::OnUpdateDisplayStaffLinesAndClef },
    { ActionID::ID_VERTICALSCALETEXT, &KGViewBase::OnUpdateVerticalScaleText },
    { ActionID::ID_NOTESLIDERCONTEXT_SELECTTIMERANGEOFTHISSLIDER,
        &KGViewBase::OnUpdateNoteSliderContextSelectTimeRangeOfThisSlider },
    { ActionID::ID_NOTESLIDERCONTEXT_DELETETHISNOTESLIDER,
        &KGViewBase::OnUpdateNoteSliderContextDeleteThisNoteSlider },
    { ActionID::ID_NOTESLIDERCONTEXT_LOCKLABELFORMAT, &KGViewBase::OnUpdateNoteSliderContextLockLabelFormat },
    { ActionID::ID_WAVEFORM_SYMMETRIC_LINEAR, &KGViewBase::OnUpdateWaveformSymmetricLinear },
    { ActionID::ID_WAVEFORM_SYMMETRIC_DECIBEL, &KGViewBase::OnUpdateWaveformSymmetricDecibel },
    { ActionID::ID_WAVEFORM_SKYLINE_LINEAR, &KGViewBase::OnUpdateWaveformSkylineLinear },
    { ActionID::ID_WAVEFORM_SKYLINE_DECIBEL, &KGViewBase::OnUpdateWaveformSkylineDecibel },
    { ActionID::ID_SHOW_STEREO_CHANNELS_SEPARATELY, &KGViewBase::OnUpdateShowStereoChannelsSeparately },
    { ActionID::ID_CHANNEL_IS_AUDIO, &KGViewBase::OnUpdateChannelIsAudio },
    { ActionID::ID_CHANNEL_IS_EGG, &KGViewBase::OnUpdateChannelIsEgg },
    { ActionID::ID_HIDE_THIS_TRACK, &KGViewBase::OnUpdateHideThisTrack },
    { ActionID::ID_ALIGN_THIS_TRACK, &KGViewBase::OnUpdateAlignThisTrack },
    { ActionID::ID_SHOW_ALL_HIDDEN_TRACKS, &KGViewBase::OnUpdateShowAllHiddenTracks },
    { ActionID::ID_REMOVE_SECONDARY_AUDIO_TRACK, &KGViewBase::OnUpdateRemoveSecondaryAudioTrack },
};

// Links a command to the view's function that carries it out. connectActions() turns each row into
// one connection, so a row added later than that call has no effect, and an identifier listed
// twice would run twice per trigger.
struct ViewCommand {
    // Index into m_actions, read unchecked by connectActions(), with the same range rule as
    // ViewUpdate::id.
    int id;
    // Takes no argument, so the checked flag that QAction::triggered() carries doesn't reach the
    // view. A command that switches something on and off has to work from the view's own state.
    void (KGViewBase::*command)();
};

// The commands that the active document window handles itself: each action calls the view's
// operation of the same command; nothing happens while there is no active view.
const ViewCommand kViewCommands[] = {
    { ActionID::ID_FILE_PROJECT_MEDIA, &KGViewBase::OnFileProjectMedia },
    { ActionID::ID_EDIT_UNDO, &KGViewBase::OnEditUndo },
    { ActionID::ID_EDIT_REDO, &KGViewBase::OnEditRedo },
    { ActionID::ID_EDIT_CUT, &KGViewBase::OnEditCut },
    { ActionID::ID_EDIT_COPY, &KGViewBase::OnEditCopy },
    { ActionID::ID_EDIT_CROPTOSELECTION, &KGViewBase::OnEditCropToSelection },
    { ActionID::ID_EDIT_SELECT_ALL, &KGViewBase::OnEditSelectAll },
    { ActionID::ID_SELECTVISIBLERANGE, &KGViewBase::OnSelectVisibleRange },
    { ActionID::ID_TOOLS_CLEARSELECTION, &KGViewBase::OnToolsClearSelection },
    { ActionID::ID_EDIT_DRAGSELECTS, &KGViewBase::OnEditDragSelects },
    { ActionID::ID_EDIT_REPLACEWITHSILENCE, &KGViewBase::OnEditReplaceWithSilence },
    { ActionID::ID_EDIT_INSERTSILENCE, &KGViewBase::OnEditInsertSilence },
    { ActionID::ID_EDIT_FADEIN, &KGViewBase::OnEditFadeIn },
    { ActionID::ID_EDIT_FADEOUT, &KGViewBase::OnEditFadeOut },
    { ActionID::ID_TOOLS_ZOOMTOSELECTION, &KGViewBase::OnToolsZoomToSelection },
    { ActionID::ID_VIEW_ZOOMOUTFULLY, &KGViewBase::OnViewZoomOutFully },
    { ActionID::ID_VIEW_TIMERULER, &KGViewBase::OnViewTimeRuler },
    { ActionID::ID_VIEW_WAVEVIEW, &KGViewBase::OnViewWaveView },
    { ActionID::ID_VIEW_VIDEO, &KGViewBase::OnViewVideo },
    { ActionID::ID_VIEW_FREQUENCYSCALE, &KGViewBase::OnViewFrequencyScale },
    { ActionID::ID_VIEW_INTENSITYSCALE, &KGViewBase::OnViewIntensityScale },
    { ActionID::ID_VIEW_FREQVIEWSCALE, &KGViewBase::OnViewFreqViewScale },
    { ActionID::ID_VIEW_TIMELINETIMESCALE, &KGViewBase::OnViewTimelineTimeScale },
    { ActionID::ID_FILTER_ADD_FILTER, &KGViewBase::OnFilterAddFilter },
    { ActionID::ID_FILTER_DELETEALL, &KGViewBase::OnFilterDeleteAll },
    { ActionID::ID_FILTER_ENABLEALL, &KGViewBase::OnFilterEnableAll },
    { ActionID::ID_FILTER_DISABLEALL, &KGViewBase::OnFilterDisableAll },
    { ActionID::ID_FILTER_FILTERPLAYBACK, &KGViewBase::OnFilterFilterPlayback },
    { ActionID::ID_FILTER_APPLYFILTERS, &KGViewBase::OnFilterApplyFilters },
    { ActionID::ID_FILTER_ISINCLUSIVE, &KGViewBase::OnFilterIsInclusive },
    { ActionID::ID_FILTER_ISEXCLUSIVE, &KGViewBase::OnFilterIsExclusive },
    { ActionID::ID_FILTER_SHAPE_RECTANGLES, &KGViewBase::OnFilterShapeRectangles },
    { ActionID::ID_FILTER_SHAPE_FORMANTS, &KGViewBase::OnFilterShapeFormants },
    { ActionID::ID_FILTER_SHOWRESPONSECURVE, &KGViewBase::OnFilterShowResponseCurve },
    { ActionID::ID_FREQSCALE_DELETEALLRULERS, &KGViewBase::OnFreqScaleDeleteAllRulers },
    { ActionID::ID_MARKER_ADD, &KGViewBase::OnMarkerAdd },
    { ActionID::ID_MARKER_ADDANDEDIT, &KGViewBase::OnMarkerAddAndEdit },
    { ActionID::ID_MARKER_THUMB_UP, &KGViewBase::OnMarkerThumbUp },
    { ActionID::ID_MARKER_THUMB_DOWN, &KGViewBase::OnMarkerThumbDown },
    { ActionID::ID_MARKERS_MERGE, &KGViewBase::OnMarkersMerge },
    { ActionID::ID_MARKER_DELETE, &KGViewBase::OnMarkerDelete },
    { ActionID::ID_MARKERS_EXPORTMARKERS, &KGViewBase::OnMarkersExportMarkers },
    { ActionID::ID_TOOLS_STARTTONEGENERATOR, &KGViewBase::OnToolsStartToneGenerator },
    { ActionID::ID_TOOLS_STOPTONEGENERATOR, &KGViewBase::OnToolsStopToneGenerator },
    { ActionID::ID_TOOLS_DESELECTALLTONES, &KGViewBase::OnToolsDeselectAllTones },
    { ActionID::ID_SLIDERS_SHOWSLIDERS, &KGViewBase::OnSlidersShowSliders },
    { ActionID::ID_TOOLBAR_FIXSLIDERSONSCREEN, &KGViewBase::OnToolbarFixSlidersOnScreen },
    { ActionID::ID_USE_TRANSCRIBE_TOOL, &KGViewBase::OnUseTranscribeTool },
    { ActionID::ID_INSERTNOTESLIDER, &KGViewBase::OnInsertNoteSlider },
    { ActionID::ID_TOOLS_DELETENOTESLIDER, &KGViewBase::OnToolsDeleteNoteSlider },
    { ActionID::ID_TOOLS_SPACESLIDERSEVENLYACROSSSELECTION,
        &KGViewBase::OnToolsSpaceSlidersEvenlyAcrossSelection },
    { ActionID::ID_SLIDERS_SORTASCENDING, &KGViewBase::OnSlidersSortAscending },
    { ActionID::ID_SLIDERS_USELOWESTUNDERTONEASFUNDAMENTAL,
        &KGViewBase::OnSlidersUseLowestUndertoneAsFundamental },
    { ActionID::ID_FILE_LOADSLIDERLAYOUT, &KGViewBase::OnFileLoadSliderLayout },
    { ActionID::ID_FILE_SAVESLIDERLAYOUT, &KGViewBase::OnFileSaveSliderLayout },
    { ActionID::ID_FILE_IMPORT_SLIDERS_FROM_MIDIFILE, &KGViewBase::OnFileImportSlidersFromMidiFile },
    { ActionID::ID_FILE_EXPORTNOTESLIDERSASMIDI, &KGViewBase::OnFileExportNoteSlidersAsMidi },
    { ActionID::ID_TOOLS_REWIND_TO_START, &KGViewBase::OnToolsRewindToStart },
    { ActionID::ID_TOOLS_PLAY, &KGViewBase::OnToolsPlay },
    { ActionID::ID_TOOLS_STOPANALYZER, &KGViewBase::OnToolsStopAnalyzer },
    { ActionID::ID_TOOLS_FORWARD_TO_END, &KGViewBase::OnToolsForwardToEnd },
    { ActionID::ID_TOOLS_LOOPSELECTION, &KGViewBase::OnToolsLoopSelection },
    { ActionID::ID_REPLAYLASTTAKE, &KGViewBase::OnReplayLastTake },
    { ActionID::ID_SNAPOPTIONS_SNAPTOMUSICNOTES, &KGViewBase::OnSnapOptionsSnapToMusicNotes },
    { ActionID::ID_SNAPOPTIONS_SNAPTOSPECTRALPEAKS, &KGViewBase::OnSnapOptionsSnapToSpectralPeaks },
    { ActionID::ID_TOOLBAR_SHOW_NOTENAME, &KGViewBase::OnToolbarShowNoteName },
    { ActionID::ID_TOOLBAR_SHOW_FREQUENCY, &KGViewBase::OnToolbarShowFrequency },
    { ActionID::ID_USESHARPACCIDENTAL, &KGViewBase::OnUseSharpAccidental },
    { ActionID::ID_TOOLBAR_DRAW_TRANSPARENT, &KGViewBase::OnToolbarDrawTransparent },
    { ActionID::ID_TOOLBAR_DRAWTEMPERED, &KGViewBase::OnToolbarDrawTempered },
    { ActionID::ID_TOOLBAR_SNAPTOTEMPERED, &KGViewBase::OnToolbarSnapToTempered },
    { ActionID::ID_EDIT_REINSERTSILENCE, &KGViewBase::OnEditReinsertSilence },
    { ActionID::ID_TOOLS_CENTER_ON_RETICULE, &KGViewBase::OnToolsCenterOnReticule },
    { ActionID::ID_FILE_SAVEDATAPOINT, &KGViewBase::OnFileSaveDataPoint },
    { ActionID::ID_MARKER_INSERTRANGEMARKER, &KGViewBase::OnMarkerInsertRangeMarker },
    { ActionID::ID_MARKER_EDITFILEDESCRIPTION, &KGViewBase::OnMarkerEditFileDescription },
    { ActionID::ID_TOOLS_REWIND_PAGE, &KGViewBase::OnToolsRewindPage },
    { ActionID::ID_TOOLS_REWIND, &KGViewBase::OnToolsRewind },
    { ActionID::ID_TOOLS_FORWARD, &KGViewBase::OnToolsForward },
    { ActionID::ID_TOOLS_FORWARD_PAGE, &KGViewBase::OnToolsForwardPage },
    { ActionID::ID_NORMALIZESPECTRUM, &KGViewBase::OnNormalizeSpectrum },
    { ActionID::ID_DISPLAY_ANALYZER_OFF, &KGViewBase::OnDisplayAnalyzerOff },
    { ActionID::ID_DISPLAY_SHOWONLYSPECTROGRAM, &KGViewBase::OnDisplayShowOnlySpectrogram },
    { ActionID::ID_DISPLAY_SHOWONLYSPECTRUM, &KGViewBase::OnDisplayShowOnlySpectrum },
    { ActionID::ID_DISPLAY_SHOW_SPECTROGRAM_SPECTRUM, &KGViewBase::OnDisplayShowSpectrogramSpectrum },
    { ActionID::ID_VIEW_RESETWINDOWLAYOUT, &KGViewBase::OnViewResetWindowLayout },
    { ActionID::ID_DISPLAY_SPECTRUM, &KGViewBase::OnDisplaySpectrum },
    { ActionID::ID_DISPLAY_AVERAGESPECTRUM, &KGViewBase::OnDisplayAverageSpectrum },
    { ActionID::ID_DISPLAY_PITCH_ON_SPECTRUM, &KGViewBase::OnDisplayPitchOnSpectrum },
    { ActionID::ID_FREQSCALE_NEWRULER, &KGViewBase::OnFreqScaleNewRuler },
    { ActionID::ID_FREQSCALE_NEWFILTER, &KGViewBase::OnFreqScaleNewFilter },
    { ActionID::ID_SPECTRUMCONTEXT_NORMALIZESPECTRUM, &KGViewBase::OnSpectrumContextNormalizeSpectrum },
    { ActionID::ID_DISPLAY_SPECTROGRAM, &KGViewBase::OnDisplaySpectrogram },
    { ActionID::ID_DISPLAY_PITCH_ON_SPECTROGRAM, &KGViewBase::OnDisplayPitchOnSpectrogram },
    { ActionID::ID_REPEATALLOCTAVES, &KGViewBase::OnRepeatAllOctaves },
    { ActionID::ID_DISPLAYSTAFFLINESANDCLEF, &KGViewBase::OnDisplayStaffLinesAndClef },
    { ActionID::ID_VERTICALSCALETEXT, &KGViewBase::OnVerticalScaleText },
    { ActionID::ID_NOTESLIDERCONTEXT_SETFREQUENCY, &KGViewBase::OnNoteSliderContextSetFrequency },
    { ActionID::ID_NOTESLIDERCONTEXT_SELECTTIMERANGEOFTHISSLIDER,
        &KGViewBase::OnNoteSliderContextSelectTimeRangeOfThisSlider },
    { ActionID::ID_NOTESLIDERCONTEXT_DELETETHISNOTESLIDER,
        &KGViewBase::OnNoteSliderContextDeleteThisNoteSlider },
    { ActionID::ID_NOTESLIDERCONTEXT_LOCKLABELFORMAT, &KGViewBase::OnNoteSliderContextLockLabelFormat },
    { ActionID::ID_FREQSCALE_DELETERULER, &KGViewBase::OnFreqScaleDeleteRuler },
    { ActionID::ID_AMPLITUDESCALE_NEWRULER, &KGViewBase::OnAmplitudeScaleNewRuler },
    { ActionID::ID_AMPLITUDESCALE_DELETERULER, &KGViewBase::OnAmplitudeScaleDeleteRuler },
    { ActionID::ID_WAVEFORM_SYMMETRIC_LINEAR, &KGViewBase::OnWaveformSymmetricLinear },
    { ActionID::ID_WAVEFORM_SYMMETRIC_DECIBEL, &KGViewBase::OnWaveformSymmetricDecibel },
    { ActionID::ID_WAVEFORM_SKYLINE_LINEAR, &KGViewBase::OnWaveformSkylineLinear },
    { ActionID::ID_WAVEFORM_SKYLINE_DECIBEL, &KGViewBase::OnWaveformSkylineDecibel },
    { ActionID::ID_VIEW_HIDE_AMPLITUDE_SCALE, &KGViewBase::OnViewHideAmplitudeScale },
    { ActionID::ID_SHOW_STEREO_CHANNELS_SEPARATELY, &KGViewBase::OnShowStereoChannelsSeparately },
    { ActionID::ID_CHANNEL_IS_AUDIO, &KGViewBase::OnChannelIsAudio },
    { ActionID::ID_CHANNEL_IS_EGG, &KGViewBase::OnChannelIsEgg },
    { ActionID::ID_HIDE_THIS_TRACK, &KGViewBase::OnHideThisTrack },
    { ActionID::ID_ALIGN_THIS_TRACK, &KGViewBase::OnAlignThisTrack },
    { ActionID::ID_SHOW_ALL_HIDDEN_TRACKS, &KGViewBase::OnShowAllHiddenTracks },
    { ActionID::ID_REMOVE_SECONDARY_AUDIO_TRACK, &KGViewBase::OnRemoveSecondaryAudioTrack },
};

} // namespace

// Creates the bare window, without actions or menus. They come from createActions(),
// createMenuBar() and createMenuTitles(), in this order, and until then the lookup functions have
// nothing useful to return.
MainWindowBase::MainWindowBase(QWidget* parent)
    : QMainWindow(parent)
{
}

// Nothing has to be deleted by hand. The actions from createAction() and the menus from
// createMenus() have the window as parent and the top menus belong to the menu bar, so Qt's
// ownership of children removes them with the window.
MainWindowBase::~MainWindowBase() = default;

// Gives the one action object that a command shares among its menus: ID_EDIT_CUT, for instance, is
// the same action in the Edit menu and in numbered menu 2. A change made through the returned
// pointer therefore shows in each of them. The window keeps ownership, so callers must not delete
// it.
QAction* MainWindowBase::getAction(int id)
{
    // The test has to come before the array access, because an identifier out of range has no slot
    // to read. A refused identifier such as -1 gives null, so callers with an identifier from
    // elsewhere need a null check.
    return hasAction(id) ? m_actions[id] : nullptr;
}

// Finds a numbered menu by the number that the trailing comments of kNumberedMenus show. Don't
// keep the pointer across a call of createMenus(): that deletes the menus and builds new ones,
// which would leave a stored pointer dangling.
QMenu* MainWindowBase::getMenu(int number)
{
    // Numbers start at 1. With 29 menus, 0 and 30 both give null and don't read beside the valid
    // entries.
    if (number < 1 || number > kNumberedMenuCount)
        return nullptr;
    // m_menus is indexed by the number itself, while kNumberedMenus is indexed by the number minus
    // 1: menu 4 is m_menus[4] but kNumberedMenus[3]. Mixing up the two shifts each menu by one.
    return m_menus[number];
}

// Gives a menu of the menu bar by its enum value. This works because createMenuBar() stores the
// menus under the loop index, which runs in the order of the enum. The menu exists once
// createMenuBar() has reached it, though its title stays empty until createMenuTitles().
QMenu* MainWindowBase::topMenu(TopMenu menu) const
{
    // Both ends are checked because an enum variable can hold a value cast from any int.
    // TopMenuCount is the number of menus and not a menu, hence the strict comparison; it gives
    // null like any other value outside the range.
    return menu >= 0 && menu < TopMenuCount ? m_topMenus[menu].data() : nullptr;
}

// Gives the label at the top of a numbered menu. For menus 5, 10, 11, 28 and 29 the table has no
// header and createMenus() makes no label, so a caller has to expect null even for a valid number.
QLabel* MainWindowBase::menuHeader(int number) const
{
    if (number < 1 || number > kNumberedMenuCount)
        return nullptr;
    // The label is replaced together with its menu when createMenus() runs again, so fetch it when
    // it is needed and don't store it. Its text is set by createMenuTitles().
    return m_menuHeaders[number];
}

// The base builds no toolbars: the main window does.
void MainWindowBase::createToolBars() { }

// Makes the action of one command and puts it in the slot of its identifier. The action starts
// without text and without a connection: createMenuTitles() and connectActions() supply those
// later. The identifier isn't checked, so the caller has to keep it within 0 to kCommandCount - 1.
void MainWindowBase::createAction(int id)
{
    // The window becomes the parent and thereby the owner, which lets a menu be deleted and
    // rebuilt without losing the action. A pointer already in the slot is overwritten and not
    // deleted, so this is meant to run once per identifier.
    m_actions[id] = new QAction(this);
}

// Fills m_actions in three runs of identifiers, with the recent-file and window-list actions made
// by their own functions in between. The loops depend on the numeric order of the identifiers: one
// that falls into a gap between two runs gets no action here. It must run before createMenuBar(),
// createMenus() and connectActions(), which read the slots directly.
void MainWindowBase::createActions()
{
    // First run, from 0 up to and including ID_FILE_PROJECT_MEDIA. There is no hasAction() test,
    // so an identifier which that function refuses should not be moved into this range: it would
    // get an action that getAction() doesn't return.
    for (int id = 0; id <= ActionID::ID_FILE_PROJECT_MEDIA; ++id)
        createAction(id);
    // These actions are not made by the loops, as they don't come from one identifier per slot of
    // the command ranges. The call has to come before createMenuBar(), whose File menu asks for
    // them through addRecentFileActions().
    createRecentFileActions();
    // Second run, with both ends included. An identifier added between ID_APP_EXIT and
    // ID_WINDOW_CLOSEALLBUTACTIVE gets its action without a change here, but one added directly
    // behind the last needs the bound moved.
    for (int id = ActionID::ID_APP_EXIT; id <= ActionID::ID_WINDOW_CLOSEALLBUTACTIVE; ++id)
        createAction(id);
    // Counterpart for the list of windows, needed before createMenuBar() reaches the WindowList
    // placeholder of the Window menu.
    createWindowListActions();
    // Third run, from the first Help command to the last slot. kCommandCount is one past the
    // highest identifier, hence < here where the two loops above use <= with a real identifier.
    for (int id = ActionID::ID_HELP_FINDER; id < kCommandCount; ++id) {
        // Identifiers that hasAction() refuses are passed over and their slots stay as they were.
        // Code that reads m_actions directly can therefore not assume an action behind each index,
        // which is why connectActions() and updateActionStates() test for null.
        if (hasAction(id))
            createAction(id);
    }
    // Fixed texts that no language changes.
    m_actions[ActionID::ID_HELP_EDIT_TRANSLATION]->setText(QStringLiteral("&Edit Translation"));
    // These setText() calls use the slots without a null test, so they have to stay behind the
    // loops that create the actions.
    m_actions[ActionID::ID_HELP_RELOAD_TRANSLATION]->setText(QStringLiteral("Reload Tra&nslation"));
    // Names the profile actions by number, padded with 0 to two digits: for i = 3, arg(3, 2, 10,
    // '0') gives "03" and the text is "SelectProfile03". The offset i is both the number in the
    // text and the distance from ID_PROFILES_PROFILE00, so the profile identifiers have to be
    // consecutive for the text to fit the identifier. The bound is included, which covers
    // ID_PROFILES_PROFILE12 itself.
    for (int i = 0; i <= ActionID::ID_PROFILES_PROFILE12 - ActionID::ID_PROFILES_PROFILE00; ++i)
        m_actions[ActionID::ID_PROFILES_PROFILE00 + i]->setText(
            QStringLiteral("SelectProfile%1").arg(i, 2, 10, QLatin1Char('0')));
}

// Creates the menus of the menu bar from kTopMenus and then the numbered menus. The titles stay
// empty; createMenuTitles() sets them, so that a change of language needs no rebuilding. Unlike
// createMenus() it doesn't remove earlier menus, so a second call would add a second set to the
// menu bar.
void MainWindowBase::createMenuBar()
{
    // The index serves as position in the menu bar, as row of kTopMenus and as TopMenu value at
    // the same time. That is the reason why the table and the enum must have the same order.
    for (int index = 0; index < TopMenuCount; ++index) {
        QMenu* menu = menuBar()->addMenu(QString());
        // Stored before the items are added, so topMenu() already returns this menu while
        // addRecentFileActions() or addWindowListActions() runs; neither call below is given the
        // menu as an argument.
        m_topMenus[index] = menu;
        // Registration happens while the menu has neither a title nor items, so registerMenu()
        // can't rely on either.
        registerMenu(menu);
        // Items are appended in table order. The two placeholders are expanded at the point where
        // they stand: in the File menu the recent files are asked for after one separator and
        // before the next, which is followed by ID_APP_EXIT. The negative values have to be sorted
        // out before the last branch, since that uses the item as an index into m_actions.
        for (int item : kTopMenus[index].items) {
            if (item == Separator)
                menu->addSeparator();
            else if (item == RecentFiles)
                addRecentFileActions();
            else if (item == WindowList)
                addWindowListActions();
            else
                menu->addAction(m_actions[item]);
        }
    }
    // The numbered menus are built here as well, so a caller of createMenuBar() needs no separate
    // call. createMenus() can still be called alone to rebuild them without touching the menu bar.
    createMenus();
}

// Builds the numbered menus from kNumberedMenus, replacing those of an earlier call. The new menus
// have no title and their headers get their text in createMenuTitles(), so that function has to
// run again after a rebuild. The actions must exist already, and pointers from getMenu() or
// menuHeader() taken before the call are no longer valid after it.
void MainWindowBase::createMenus()
{
    // Counts menu numbers and not table rows, so it starts at 1 and includes kNumberedMenuCount.
    // The table needs a row for each number, or the access below reads past its end.
    for (int number = 1; number <= kNumberedMenuCount; ++number) {
        // On the first run the slot is null and delete does nothing; on later runs it removes the
        // previous menu. The command actions survive because the window is their parent, while the
        // separators were created by the menu and go with it.
        delete m_menus[number].data();
        // The window is the parent for ownership only; the menu isn't added to the menu bar and
        // shows up where other code opens it or hangs it into another menu.
        auto* menu = new QMenu(this);
        // The slot is refilled at once, so the deleted menu is not reachable through getMenu()
        // afterwards.
        m_menus[number] = menu;
        // Menus 28 and 29 are left out of the registration. They are also the two that get a title
        // in createMenuTitles(), so a new menu of their kind has to be considered in both places.
        if (number <= 27)
            registerMenu(menu);
        // The table starts at row 0 and the numbers at 1: menu 1 reads row 0 and menu 29 reads row
        // 28.
        const NumberedMenuEntry& entry = kNumberedMenus[number - 1];
        // A null header stands for a menu that starts directly with its items. For these menus the
        // label slot isn't touched at all, which is what makes menuHeader() return null for them.
        if (entry.header) {
            // Clears away the label of an earlier run before the slot is used for the new one. On
            // the first run the slot is null and this has no effect.
            delete m_menuHeaders[number].data();
            // Called before the items are added, so what it puts into the menu stands above them.
            // The slot for the label is passed along; createMenuTitles() later reads the label
            // from it.
            createMenuHeader(menu, m_menuHeaders[number]);
        }
        // Only Separator is sorted out here. Any other value is taken as an index into m_actions,
        // including the negative placeholders that createMenuBar() understands. The same action
        // may be added to several menus, as with ID_VERTICALSCALETEXT in menus 5, 6, 7, 12 and 15.
        for (int item : entry.items) {
            if (item == Separator)
                menu->addSeparator();
            else
                menu->addAction(m_actions[item]);
        }
    }
}

// Sets the texts that depend on the language: those of the actions, the status tips, the menu
// titles and the headers. tr() looks up the translation at each call, so running this again after
// a change of translator replaces the texts in place while menus and connections stay as they are.
// It builds nothing, so the actions and menus must exist to get their texts.
void MainWindowBase::createMenuTitles()
{
    // The general action texts come first, so that setFileMenuTexts() at the end can replace some
    // of them on macOS.
    setActionTexts();
    setStatusTips();
    // Gives the top menus the titles that createMenuBar() left empty. The same index selects the
    // menu and its row, as when they were built.
    for (int index = 0; index < TopMenuCount; ++index) {
        // A menu that hasn't been created, or is gone, is skipped, so this function doesn't crash
        // when it is called before createMenuBar().
        if (QMenu* menu = m_topMenus[index])
            menu->setTitle(tr(kTopMenus[index].title));
    }
    // Refreshes the header labels in place. The menus themselves are not rebuilt, so pointers from
    // getMenu() and menuHeader() stay valid over a change of language.
    for (int number = 1; number <= kNumberedMenuCount; ++number) {
        // Row number - 1 again, matching createMenus(). The stored pointer is the English source
        // text, which is the key for the lookup; the text shown in the label must not be used as
        // the key, since it may already be translated.
        const char* header = kNumberedMenus[number - 1].header;
        // Both tests are needed: the header is null for menus without one, and the label is
        // missing as long as createMenus() hasn't run. The appended tag is kept out of the
        // translated string. For menu 4 in English the label gets "Piano<hr>", which a QLabel with
        // its default text format recognizes as rich text and shows with a line below the words.
        if (header && m_menuHeaders[number])
            m_menuHeaders[number]->setText(tr(header) + QStringLiteral("<hr>"));
    }
    // Menus 28 and 29 have no header, so the loop above passes over them and they get their titles
    // one by one. Titles matter for menus that hang inside another menu, where they are the text
    // of the entry.
    if (QMenu* menu = m_menus[28])
        menu->setTitle(tr(kPlaybackSpeedTitle));
    // The second of the two titled menus; its number is fixed here and must follow its row in
    // kNumberedMenus.
    if (QMenu* menu = m_menus[29])
        menu->setTitle(tr(kCopySpecialTitle));
    // The macOS texts come last on purpose: the general loop above has set a title for each menu
    // already, and in the other order it would overwrite the special ones.
    if (isMacOS()) {
        // Runs after setActionTexts(), so for an action that both of them set, the text from this
        // call is the one that stays.
        setFileMenuTexts();
        // Replaces the titles of the listed menus. The context is passed as a string because tr()
        // would look in the context of the class, where the same source text can have another
        // translation. The menus are not tested for null here, in contrast to the loop above.
        for (const MacMenuTitle& title : kMacMenuTitles)
            setMacMenuTitle(m_topMenus[title.menu], "MainWindowBase_macOS", title.title);
    }
}

// Connects each command to what carries it out: the window's own handlers from kConnections, and
// the view's operations from kViewCommands through a small forwarding lambda. It has to run after
// createActions(), since it connects the action objects themselves. An identifier belongs in one
// of the two tables; in both, it would run the window's handler and then the view's.
void MainWindowBase::connectActions()
{
    // Local counterpart of ViewCommand for handlers of the window. Inside a member function the
    // table may also name handlers that are not public, which a table at namespace level could
    // not.
    struct Connection {
        // Index into m_actions, read without a range check, so it has to be a real command
        // identifier.
        int id;
        // Has no parameter; Qt drops the checked flag of triggered() when the receiver takes fewer
        // arguments. If the handler is virtual, the override in a derived window is the one that
        // runs.
        void (MainWindowBase::*slot)();
    };
    // Every command with a handler of the window, in ascending order of identifier.
    static const Connection kConnections[] = {
        { ActionID::ID_FILE_NEW, &MainWindowBase::onFileNew },
        { ActionID::ID_FILE_OPEN, &MainWindowBase::onFileOpen },
        { ActionID::ID_FILE_OPEN_VIDEOLINK, &MainWindowBase::onFileOpenVideolink },
        { ActionID::ID_FILE_OPEN_PROJECT, &MainWindowBase::onFileOpenProject },
        { ActionID::ID_FILE_ADD_AUDIO_TRACK, &MainWindowBase::onFileAddAudioTrack },
        { ActionID::ID_FILE_SAVEALL, &MainWindowBase::onFileSaveall },
        { ActionID::ID_FILE_EXPORTAUDIO, &MainWindowBase::onFileExportaudio },
        { ActionID::ID_FILE_EXPORTVIDEO, &MainWindowBase::onFileExportvideo },
        { ActionID::ID_FILE_SAVESCREENSHOT, &MainWindowBase::onFileSavescreenshot },
        { ActionID::ID_FILE_EXPORTANIMATION, &MainWindowBase::onFileExportanimation },
        { ActionID::ID_FILE_EXPORTDATA, &MainWindowBase::onFileExportdata },
        { ActionID::ID_EDIT_PASTE, &MainWindowBase::onEditPaste },
        { ActionID::ID_EDIT_CLEAR, &MainWindowBase::onEditClear },
        { ActionID::ID_EDIT_CLEAR_ALL, &MainWindowBase::onEditClearAll },
        { ActionID::ID_EDIT_SETSELECTION, &MainWindowBase::onEditSetselection },
        { ActionID::ID_EDIT_NORMALIZEVOLUME, &MainWindowBase::onEditNormalizevolume },
        { ActionID::ID_EDIT_REVERSE, &MainWindowBase::onEditReverse },
        { ActionID::ID_EDIT_COMBINE_STEREO, &MainWindowBase::onEditCombineStereo },
        { ActionID::ID_EDIT_SPLIT_STEREO, &MainWindowBase::onEditSplitStereo },
        { ActionID::ID_EDIT_CONVERT_FORMAT, &MainWindowBase::onEditConvertFormat },
        { ActionID::ID_EDIT_GENERATESOUND, &MainWindowBase::onEditGeneratesound },
        { ActionID::ID_TOOLS_ZOOMIN, &MainWindowBase::onToolsZoomin },
        { ActionID::ID_TOOLS_ZOOMOUT, &MainWindowBase::onToolsZoomout },
        { ActionID::ID_VIEW_PIANO, &MainWindowBase::onViewPiano },
        { ActionID::ID_VIEW_AMBITUSVIEW, &MainWindowBase::onViewAmbitusview },
        { ActionID::ID_VIEW_STATUSBAR, &MainWindowBase::onViewStatusbar },
        { ActionID::ID_VIEW_VIBRATO, &MainWindowBase::onViewVibrato },
        { ActionID::ID_VIEW_SHORTTERMAUDIO, &MainWindowBase::onViewShorttermaudio },
        { ActionID::ID_VIEW_EGG_HISTORY, &MainWindowBase::onViewEggHistory },
        { ActionID::ID_VIEW_MARKERLIST, &MainWindowBase::onViewMarkerlist },
        { ActionID::ID_VIEW_FREQUENCY_DECAY_GRAPH, &MainWindowBase::onViewFrequencyDecayGraph },
        { ActionID::ID_VIEW_VOWELCHART, &MainWindowBase::onViewVowelchart },
        { ActionID::ID_VIEW_ANALYSIS, &MainWindowBase::onViewAnalysis },
        { ActionID::ID_VIEW_FILTERLIST, &MainWindowBase::onViewFilterlist },
        { ActionID::ID_VIEW_PRACTICE, &MainWindowBase::onViewPractice },
        { ActionID::ID_VIEW_SOUNDGENERATOR, &MainWindowBase::onViewSoundgenerator },
        { ActionID::ID_VIEW_SECONDARYTIMESCALES, &MainWindowBase::onViewSecondarytimescales },
        { ActionID::ID_VIEW_COLORLEGEND, &MainWindowBase::onViewColorlegend },
        { ActionID::ID_VIEW_FULLSCREEN, &MainWindowBase::onViewFullscreen },
        { ActionID::ID_TRACES_SETPEAKDISTANCES, &MainWindowBase::onTracesSetpeakdistances },
        { ActionID::ID_TRACES_CUT, &MainWindowBase::onTracesCut },
        { ActionID::ID_FILTER_CREATE_LTAS_FILTERS, &MainWindowBase::onFilterCreateLtasFilters },
        { ActionID::ID_RULERS_SYNC_ALL_WINDOWS, &MainWindowBase::onRulersSyncAllWindows },
        { ActionID::ID_MARKER_SET_LTAS, &MainWindowBase::onMarkerSetLtas },
        { ActionID::ID_MARKER_RESET_LTAS, &MainWindowBase::onMarkerResetLtas },
        { ActionID::ID_MARKER_SYNC_LTAS, &MainWindowBase::onMarkerSyncLtas },
        { ActionID::ID_MARKER_PREVIOUS, &MainWindowBase::onMarkerPrevious },
        { ActionID::ID_MARKER_NEXT, &MainWindowBase::onMarkerNext },
        { ActionID::ID_MARKERS_ZOOMTOCURRENTMARKER, &MainWindowBase::onMarkersZoomtocurrentmarker },
        { ActionID::ID_MARKERTYPE_AUTO, &MainWindowBase::onMarkertypeAuto },
        { ActionID::ID_MARKERTYPE_POINT, &MainWindowBase::onMarkertypePoint },
        { ActionID::ID_MARKERTYPE_RANGE, &MainWindowBase::onMarkertypeRange },
        { ActionID::ID_MARKERS_SHOWALLMARKERS, &MainWindowBase::onMarkersShowallmarkers },
        { ActionID::ID_MARKERS_SHOWMARKERSONSPECTROGRAM, &MainWindowBase::onMarkersShowmarkersonspectrogram },
        { ActionID::ID_MARKERS_SHOWMARKERSONTIMELINE, &MainWindowBase::onMarkersShowmarkersontimeline },
        { ActionID::ID_MARKERS_REMOVE_ALL_OVERLAYS, &MainWindowBase::onMarkersRemoveAllOverlays },
        { ActionID::ID_MARKERS_IMPORTFOLDERSTRUCTURE, &MainWindowBase::onMarkersImportfolderstructure },
        { ActionID::ID_SLIDERS_SELECTALL, &MainWindowBase::onSlidersSelectall },
        { ActionID::ID_TOOLS_STARTANALYZER, &MainWindowBase::onToolsStartanalyzer },
        { ActionID::ID_TOOLS_USE_VIDEO, &MainWindowBase::onToolsUseVideo },
        { ActionID::ID_TOOLS_MANAGEPROFILES, &MainWindowBase::onToolsManageprofiles },
        { ActionID::ID_TOOLS_CUSTOMIZE_TOOLBARS, &MainWindowBase::onToolsCustomizeToolbars },
        { ActionID::ID_TOOLS_OPTIONS, &MainWindowBase::onToolsOptions },
        { ActionID::ID_WINDOW_TILEHORIZONTALLY, &MainWindowBase::onWindowTilehorizontally },
        { ActionID::ID_WINDOW_TILEVERTICALLY, &MainWindowBase::onWindowTilevertically },
        { ActionID::ID_WINDOW_TILING_OFF, &MainWindowBase::onWindowTilingOff },
        { ActionID::ID_WINDOW_MOVETABTOOTHERPANE, &MainWindowBase::onWindowMovetabtootherpane },
        { ActionID::ID_WINDOW_NEWWINDOWOFCURRENTFILE, &MainWindowBase::onWindowNewwindowofcurrentfile },
        { ActionID::ID_WINDOW_CLOSE_ALL, &MainWindowBase::onWindowCloseAll },
        { ActionID::ID_WINDOW_CLOSEALLBUTACTIVE, &MainWindowBase::onWindowCloseallbutactive },
        { ActionID::ID_HELP_FINDER, &MainWindowBase::onHelpFinder },
        { ActionID::ID_HELP_SHOW_QUICKSTART, &MainWindowBase::onHelpShowQuickstart },
        { ActionID::ID_HELP_SHOW_WELCOME_DIALOG, &MainWindowBase::onHelpShowWelcomeDialog },
        { ActionID::ID_HELP_SHOW_GESTURE_OVERLAY, &MainWindowBase::onHelpShowGestureOverlay },
        { ActionID::ID_HELP_EDIT_TRANSLATION, &MainWindowBase::onHelpEditTranslation },
        { ActionID::ID_HELP_RELOAD_TRANSLATION, &MainWindowBase::onHelpReloadTranslation },
        { ActionID::ID_HELP_OPENSAMPLEFILES, &MainWindowBase::onHelpOpensamplefiles },
        { ActionID::ID_HELP_SENDSUPPORTREQUEST, &MainWindowBase::onHelpSendsupportrequest },
        { ActionID::ID_HELP_SUPPORT_WEBSITE, &MainWindowBase::onHelpSupportWebsite },
        { ActionID::ID_HELP_CHECKFORNEWVERSION, &MainWindowBase::onHelpCheckfornewversion },
        { ActionID::ID_APP_ABOUT, &MainWindowBase::onAppAbout },
        { ActionID::ID_SLIDERS_PIANO_SETS_SLIDER, &MainWindowBase::onSlidersPianoSetsSlider },
        { ActionID::ID_TOOLBAR_SCALELINEAR, &MainWindowBase::onToolbarScalelinear },
        { ActionID::ID_TOOLBAR_SCALELOG, &MainWindowBase::onToolbarScalelog },
        { ActionID::ID_SCALEVERTICAL_SPECTRUM, &MainWindowBase::onScaleverticalSpectrum },
        { ActionID::ID_SCALEHORIZONTAL_SPECTRUM, &MainWindowBase::onScalehorizontalSpectrum },
        { ActionID::ID_SCALEVERTICAL_SPECTROGRAM, &MainWindowBase::onScaleverticalSpectrogram },
        { ActionID::ID_SCALEHORIZONTAL_SPECTROGRAM, &MainWindowBase::onScalehorizontalSpectrogram },
        { ActionID::ID_TOOLBAR_ANALYZER_SPECTRUM, &MainWindowBase::onToolbarAnalyzerSpectrum },
        { ActionID::ID_TOOLBAR_ANALYZER_SPECTROGRAM, &MainWindowBase::onToolbarAnalyzerSpectrogram },
        { ActionID::ID_ZOOMIN_CURRENT, &MainWindowBase::onZoominCurrent },
        { ActionID::ID_ZOOMOUT_CURRENT, &MainWindowBase::onZoomoutCurrent },
        { ActionID::ID_OPTIONS_AUDIO, &MainWindowBase::onOptionsAudio },
        { ActionID::ID_OPTIONS_DEVICE, &MainWindowBase::onOptionsDevice },
        { ActionID::ID_OPTIONS_ANALYZER, &MainWindowBase::onOptionsAnalyzer },
        { ActionID::ID_OPTIONS_ANALYZERVIEW, &MainWindowBase::onOptionsAnalyzerview },
        { ActionID::ID_OPTIONS_COLORMAP, &MainWindowBase::onOptionsColormap },
        { ActionID::ID_OPTIONS_SCALE, &MainWindowBase::onOptionsScale },
        { ActionID::ID_OPTIONS_SLIDERS, &MainWindowBase::onOptionsSliders },
        { ActionID::ID_TOGGLE_LANGUAGE, &MainWindowBase::onToggleLanguage },
        { ActionID::ID_MARKER_SEARCH, &MainWindowBase::onMarkerSearch },
        { ActionID::ID_MARKER_EDITCURRENT, &MainWindowBase::onMarkerEditcurrent },
        { ActionID::ID_MARKERS_ZOOMTOPREVIOUSMARKER, &MainWindowBase::onMarkersZoomtopreviousmarker },
        { ActionID::ID_MARKERS_ZOOMTONEXTMARKER, &MainWindowBase::onMarkersZoomtonextmarker },
        { ActionID::ID_TOOLS_REWIND_START_OF_FILE, &MainWindowBase::onToolsRewindStartOfFile },
        { ActionID::ID_TOOLS_FORWARD_END_OF_FILE, &MainWindowBase::onToolsForwardEndOfFile },
        { ActionID::ID_VOLUME_INCREASEINPUT, &MainWindowBase::onVolumeIncreaseinput },
        { ActionID::ID_VOLUME_DECREASEINPUT, &MainWindowBase::onVolumeDecreaseinput },
        { ActionID::ID_VOLUME_INCREASEOUTPUT, &MainWindowBase::onVolumeIncreaseoutput },
        { ActionID::ID_VOLUME_DECREASEOUTPUT, &MainWindowBase::onVolumeDecreaseoutput },
        { ActionID::ID_SOUNDGENERATOR_STARTPLAYBACK, &MainWindowBase::onSoundgeneratorStartplayback },
        { ActionID::ID_SOUNDGENERATOR_STOP, &MainWindowBase::onSoundgeneratorStop },
        { ActionID::ID_SOUNDGENERATOR_RECORD, &MainWindowBase::onSoundgeneratorRecord },
        { ActionID::ID_VOWELCHART_ADDNODES, &MainWindowBase::onVowelchartAddnodes },
        { ActionID::ID_VOWELCHART_DELETENODE, &MainWindowBase::onVowelchartDeletenode },
        { ActionID::ID_WINDOW_NEXT, &MainWindowBase::onWindowNext },
        { ActionID::ID_WINDOW_PREVIOUS, &MainWindowBase::onWindowPrevious },
        { ActionID::ID_DISPLAY_SMOOTHED_SPECTRUM, &MainWindowBase::onDisplaySmoothedSpectrum },
        { ActionID::ID_DISPLAY_SMOOTHED_AVERAGE_SPECTRA, &MainWindowBase::onDisplaySmoothedAverageSpectra },
        { ActionID::ID_DISPLAY_UNFILTERED_SPECTRUM, &MainWindowBase::onDisplayUnfilteredSpectrum },
        { ActionID::ID_DISPLAY_RESONANCE_CURVE, &MainWindowBase::onDisplayResonanceCurve },
        { ActionID::ID_SPECTRUMCONTEXT_LABELHARMONICS, &MainWindowBase::onSpectrumcontextLabelharmonics },
        { ActionID::ID_SPECTRUMCONTEXT_WRITECURSORINFO, &MainWindowBase::onSpectrumcontextWritecursorinfo },
        { ActionID::ID_VIEW_SPECTRUM_PIANO, &MainWindowBase::onViewSpectrumPiano },
        { ActionID::ID_VIEW_SPECTRUM_AMBITUSVIEW, &MainWindowBase::onViewSpectrumAmbitusview },
        { ActionID::ID_SPECTRUMCONTEXT_HORZ_STACKED, &MainWindowBase::onSpectrumcontextHorzStacked },
        { ActionID::ID_VIEW_HIDE_SHORTTERM_VIEW, &MainWindowBase::onViewHideShorttermView },
        { ActionID::ID_DISPLAY_MEAN_PITCH, &MainWindowBase::onDisplayMeanPitch },
        { ActionID::ID_DISPLAY_SPECTROGRAM_PEAKS, &MainWindowBase::onDisplaySpectrogramPeaks },
        { ActionID::ID_DISPLAY_SPECTROGRAM_GENERATOR_RESONANCES,
            &MainWindowBase::onDisplaySpectrogramGeneratorResonances },
        { ActionID::ID_VIEW_HIDE_LONGTERM_VIEW, &MainWindowBase::onViewHideLongtermView },
        { ActionID::ID_SHOW_CURRENT_NOTE, &MainWindowBase::onShowCurrentNote },
        { ActionID::ID_EDITFUNDAMENTALRANGESCHEME, &MainWindowBase::onEditfundamentalrangescheme },
        { ActionID::ID_VIEW_HIDE_STAFF_VIEW, &MainWindowBase::onViewHideStaffView },
        { ActionID::ID_VIEW_HIDE_SPECTRUM_STAFF_VIEW, &MainWindowBase::onViewHideSpectrumStaffView },
        { ActionID::ID_VIEW_HIDE_PIANO, &MainWindowBase::onViewHidePiano },
        { ActionID::ID_VIEW_HIDE_SPECTRUM_PIANO, &MainWindowBase::onViewHideSpectrumPiano },
        { ActionID::ID_VIEW_HIDE_SPECTRUM_INTENSITY_SCALE,
            &MainWindowBase::onViewHideSpectrumIntensityScale },
        { ActionID::ID_VIEW_HIDE_SPECTROGRAM_TIME_SCALE, &MainWindowBase::onViewHideSpectrogramTimeScale },
        { ActionID::ID_VIEW_HIDE_TIMELINE_TIME_SCALE, &MainWindowBase::onViewHideTimelineTimeScale },
        { ActionID::ID_VIEW_HIDE_SECONDARY_TIME_SCALE, &MainWindowBase::onViewHideSecondaryTimeScale },
        { ActionID::ID_VIEW_HIDE_FREQUENCY_SCALE, &MainWindowBase::onViewHideFrequencyScale },
        { ActionID::ID_VOWELCHARTCONTEXT_DISPLAY_RESONANCE_CURVE,
            &MainWindowBase::onVowelchartcontextDisplayResonanceCurve },
        { ActionID::ID_VOWELCHARTCONTEXT_RESETVOICE, &MainWindowBase::onVowelchartcontextResetvoice },
        { ActionID::ID_VOWELCHARTCONTEXT_DELETE_ALL_PATHNODES,
            &MainWindowBase::onVowelchartcontextDeleteAllPathnodes },
        { ActionID::ID_VOWELCHARTCONTEXT_SHOWRESONANCEMATRIX,
            &MainWindowBase::onVowelchartcontextShowresonancematrix },
        { ActionID::ID_VOWELCHARTCONTEXT_SHOWHARMONICVOWELS,
            &MainWindowBase::onVowelchartcontextShowharmonicvowels },
        { ActionID::ID_VOWELCHARTCONTEXT_LOGARITHMIC, &MainWindowBase::onVowelchartcontextLogarithmic },
        { ActionID::ID_VOWELCHARTCONTEXT_LOCK_ASPECTRATIO,
            &MainWindowBase::onVowelchartcontextLockAspectratio },
        { ActionID::ID_VOWELCHARTCONTEXT_RESETZOOM, &MainWindowBase::onVowelchartcontextResetzoom },
        { ActionID::ID_VOWELCHARTCONTEXT_EDITVOWELPOSITIONS,
            &MainWindowBase::onVowelchartcontextEditvowelpositions },
        { ActionID::ID_VOWELCHARTCONTEXT_EDITFREQUENCYRANGES,
            &MainWindowBase::onVowelchartcontextEditfrequencyranges },
        { ActionID::ID_VIEW_HIDE_VOWEL_CHART, &MainWindowBase::onViewHideVowelChart },
        { ActionID::ID_MARKERS_SELECT_ALL, &MainWindowBase::onMarkersSelectAll },
        { ActionID::ID_MARKERCONTEXT_EXPLORE_FOLDER, &MainWindowBase::onMarkercontextExploreFolder },
        { ActionID::ID_MARKERCONTEXT_DELETE, &MainWindowBase::onMarkercontextDelete },
        { ActionID::ID_MARKERS_REMOVE_MISSING_FILES, &MainWindowBase::onMarkersRemoveMissingFiles },
        { ActionID::ID_VIEW_HIDE_MARKERLIST, &MainWindowBase::onViewHideMarkerlist },
        { ActionID::ID_VIEW_RESET_AMPLITUDE_ZOOM, &MainWindowBase::onViewResetAmplitudeZoom },
        { ActionID::ID_VIEW_WAVEFORM_FILMSTRIP, &MainWindowBase::onViewWaveformFilmstrip },
        { ActionID::ID_VIEW_HIDE_WAVEFORM, &MainWindowBase::onViewHideWaveform },
        { ActionID::ID_VIEW_TIMELINE_AMPLITUDESCALE, &MainWindowBase::onViewTimelineAmplitudescale },
        { ActionID::ID_VIEW_TIMELINE_FILMSTRIP, &MainWindowBase::onViewTimelineFilmstrip },
        { ActionID::ID_VIEW_HIDE_TIMELINE, &MainWindowBase::onViewHideTimeline },
        { ActionID::ID_EGG_DISPLAY_AUDIO, &MainWindowBase::onEggDisplayAudio },
        { ActionID::ID_EGG_DISPLAY_D_AUDIO, &MainWindowBase::onEggDisplayDAudio },
        { ActionID::ID_EGG_DISPLAY_EGG, &MainWindowBase::onEggDisplayEgg },
        { ActionID::ID_EGG_DISPLAY_D_EGG, &MainWindowBase::onEggDisplayDEgg },
        { ActionID::ID_EGG_DISPLAY_EGG_TANGENT, &MainWindowBase::onEggDisplayEggTangent },
        { ActionID::ID_EGG_CQ_USE_DEGG_PEAKS, &MainWindowBase::onEggCqUseDeggPeaks },
        { ActionID::ID_EGG_SHOW_SECONDARY_SHORTTERM_EGG, &MainWindowBase::onEggShowSecondaryShorttermEgg },
        { ActionID::ID_VIEW_HIDE_SHORTTERM_EGG, &MainWindowBase::onViewHideShorttermEgg },
        { ActionID::ID_RESTART_MINI_SHORTTERM_EGG_MORPH, &MainWindowBase::onRestartMiniShorttermEggMorph },
        { ActionID::ID_VIEW_HIDE_MINI_SHORTTERM_EGG, &MainWindowBase::onViewHideMiniShorttermEgg },
        { ActionID::ID_EGG_HISTORY_EGG_WAVEGRAM, &MainWindowBase::onEggHistoryEggWavegram },
        { ActionID::ID_EGG_HISTORY_DEGG_WAVEGRAM, &MainWindowBase::onEggHistoryDeggWavegram },
        { ActionID::ID_EGG_HISTORY_CQ, &MainWindowBase::onEggHistoryCq },
        { ActionID::ID_EGG_HISTORY_DEGG_MAX, &MainWindowBase::onEggHistoryDeggMax },
        { ActionID::ID_EGG_HISTORY_DEGG_MIN, &MainWindowBase::onEggHistoryDeggMin },
        { ActionID::ID_VIEW_HIDE_EGG_HISTORY, &MainWindowBase::onViewHideEggHistory },
        { ActionID::ID_VIBRATO_RATE, &MainWindowBase::onVibratoRate },
        { ActionID::ID_VIBRATO_EXTENT, &MainWindowBase::onVibratoExtent },
        { ActionID::ID_VIBRATO_CYCLES, &MainWindowBase::onVibratoCycles },
        { ActionID::ID_VIEW_HIDE_VIBRATO_VIEW, &MainWindowBase::onViewHideVibratoView },
        { ActionID::ID_VIEW_HIDE_COLOR_LEGEND, &MainWindowBase::onViewHideColorLegend },
        { ActionID::ID_VIEW_HIDE_MARKERS_SPECTROGRAM, &MainWindowBase::onViewHideMarkersSpectrogram },
        { ActionID::ID_VIEW_HIDE_MARKERS_TIMELINE, &MainWindowBase::onViewHideMarkersTimeline },
        { ActionID::ID_VIEW_HIDE_WAVEFORM_FILMSTRIP, &MainWindowBase::onViewHideWaveformFilmstrip },
        { ActionID::ID_VIEW_HIDE_TIMELINE_FILMSTRIP, &MainWindowBase::onViewHideTimelineFilmstrip },
        { ActionID::ID_TOOLS_LIVE_PREVIEW, &MainWindowBase::onToolsLivePreview },
        { ActionID::ID_VIDEOVIEWCONTEXT_TOGGLEMAXIMIZED, &MainWindowBase::onVideoviewcontextTogglemaximized },
        { ActionID::ID_VIDEOVIEWCONTEXT_ROTATELEFT, &MainWindowBase::onVideoviewcontextRotateleft },
        { ActionID::ID_VIDEOVIEWCONTEXT_ROTATERIGHT, &MainWindowBase::onVideoviewcontextRotateright },
        { ActionID::ID_VIDEOVIEWCONTEXT_MIRROR, &MainWindowBase::onVideoviewcontextMirror },
        { ActionID::ID_VIDEOVIEWCONTEXT_RESETORIENTATION,
            &MainWindowBase::onVideoviewcontextResetorientation },
        { ActionID::ID_VIDEOVIEWCONTEXT_RESETZOOM, &MainWindowBase::onVideoviewcontextResetzoom },
        { ActionID::ID_VIDEOVIEWCONTEXT_FITFRAMETOVIDEO, &MainWindowBase::onVideoviewcontextFitframetovideo },
        { ActionID::ID_VIDEOVIEWCONTEXT_STEPBACKWARD, &MainWindowBase::onVideoviewcontextStepbackward },
        { ActionID::ID_VIDEOVIEWCONTEXT_STEPFORWARD, &MainWindowBase::onVideoviewcontextStepforward },
        { ActionID::ID_VIDEOVIEWCONTEXT_SKIPBACKWARD, &MainWindowBase::onVideoviewcontextSkipbackward },
        { ActionID::ID_VIDEOVIEWCONTEXT_SKIPFORWARD, &MainWindowBase::onVideoviewcontextSkipforward },
        { ActionID::ID_VIDEOVIEWCONTEXT_SHOWFILMSTRIPS, &MainWindowBase::onVideoviewcontextShowfilmstrips },
        { ActionID::ID_VIEW_HIDE_VIDEOVIEW, &MainWindowBase::onViewHideVideoview },
        { ActionID::ID_COPY_RULERS, &MainWindowBase::onCopyRulers },
        { ActionID::ID_COPY_FILTERS, &MainWindowBase::onCopyFilters },
        { ActionID::ID_COPY_SLIDERS, &MainWindowBase::onCopySliders },
        { ActionID::ID_COPY_ALL_FREQUENCY_ITEMS, &MainWindowBase::onCopyAllFrequencyItems },
        { ActionID::ID_COPY_MARKERS, &MainWindowBase::onCopyMarkers },
        { ActionID::ID_COPY_ALL_OVERLAY_ITEMS, &MainWindowBase::onCopyAllOverlayItems },
        { ActionID::ID_COPY_AUDIO_ONLY, &MainWindowBase::onCopyAudioOnly },
    };

    // A second run would make every command run twice per trigger.
    if (m_actionsConnected) {
        // A repeated call is reported and otherwise ignored, so the connections from the first
        // call stay as they are.
        qWarning("MainWindowBase::connectActions: the actions are connected already");
        return;
    }
    // Set once and not cleared in this function. Actions created by a later createActions() would
    // thus stay unconnected, and a call made while the slots are still null would connect nothing
    // and block the next attempt. Call it once, when the actions are complete.
    m_actionsConnected = true;
    // First the commands that the window handles itself. The order of the rows has no influence on
    // the behaviour, since each row concerns its own action.
    for (const Connection& connection : kConnections) {
        // A slot without an action is skipped silently. When a command doesn't react, check
        // whether one of the ranges in createActions() covers its identifier and whether it stands
        // in one of the two tables.
        if (QAction* action = m_actions[connection.id])
            connect(action, &QAction::triggered, this, connection.slot);
    }
    // Then the commands of the view. They can't be connected to a view directly, because the
    // active view changes while the connections are made once; the window therefore stays the
    // receiver and passes the call on.
    for (const ViewCommand& forwarded : kViewCommands) {
        // The same null test as for the window's own commands: the table is written by hand and
        // isn't compared with the ranges of createActions().
        if (QAction* action = m_actions[forwarded.id]) {
            // The member pointer is copied into the lambda, because the loop variable is gone by
            // the time the action is triggered. The window is passed as the context object, so Qt
            // ends the connection when the window is destroyed and the captured this isn't used
            // after that.
            connect(action, &QAction::triggered, this, [this, command = forwarded.command] {
                // The view is asked for at each trigger and not when connecting, so the command
                // reaches the view that is active at that moment. The null test covers the time
                // without an open document.
                if (KGViewBase* view = getViewCommands())
                    (view->*command)();
            });
        }
    }
}

// Lets the handlers bring the actions up to date, first those of the window and then those of the
// active view. Nothing is remembered between calls: both tables are walked in full each time. As
// the actions are shared, one pass covers all menus in which a command appears. Commands without a
// row in either table, such as ID_FILE_NEW, are left untouched.
void MainWindowBase::updateActionStates()
{
    // Counterpart of ViewUpdate for the window's own handlers. It is local for the same reason as
    // the table in connectActions(): handlers that aren't public can be named here.
    struct WindowUpdate {
        // Index into m_actions, with the same range rule as in the other tables.
        int id;
        // Receives the action to refresh, so one handler could serve several rows and tell the
        // commands apart by the action.
        void (MainWindowBase::*update)(QAction*);
    };
    // Lists the window's commands whose state can change. It is shorter than kConnections:
    // commands such as ID_TOOLS_OPTIONS have a handler but no row here. A new command with a state
    // needs a row in both tables, as neither is derived from the other. Being static, the table is
    // set up once and not on each call.
    static const WindowUpdate kWindowUpdates[] = {
        { ActionID::ID_FILE_EXPORTVIDEO, &MainWindowBase::onUpdateFileExportvideo },
        { ActionID::ID_EDIT_PASTE, &MainWindowBase::onUpdateEditPaste },
        { ActionID::ID_EDIT_CLEAR, &MainWindowBase::onUpdateEditClear },
        { ActionID::ID_EDIT_CLEAR_ALL, &MainWindowBase::onUpdateEditClearAll },
        { ActionID::ID_EDIT_COMBINE_STEREO, &MainWindowBase::onUpdateEditCombineStereo },
        { ActionID::ID_EDIT_SPLIT_STEREO, &MainWindowBase::onUpdateEditSplitStereo },
        { ActionID::ID_EDIT_CONVERT_FORMAT, &MainWindowBase::onUpdateEditConvertFormat },
        { ActionID::ID_VIEW_PIANO, &MainWindowBase::onUpdateViewPiano },
        { ActionID::ID_VIEW_AMBITUSVIEW, &MainWindowBase::onUpdateViewAmbitusview },
        { ActionID::ID_VIEW_STATUSBAR, &MainWindowBase::onUpdateViewStatusbar },
        { ActionID::ID_VIEW_VIBRATO, &MainWindowBase::onUpdateViewVibrato },
        { ActionID::ID_VIEW_SHORTTERMAUDIO, &MainWindowBase::onUpdateViewShorttermaudio },
        { ActionID::ID_VIEW_EGG_HISTORY, &MainWindowBase::onUpdateViewEggHistory },
        { ActionID::ID_VIEW_MARKERLIST, &MainWindowBase::onUpdateViewMarkerlist },
        { ActionID::ID_VIEW_FREQUENCY_DECAY_GRAPH, &MainWindowBase::onUpdateViewFrequencyDecayGraph },
        { ActionID::ID_VIEW_VOWELCHART, &MainWindowBase::onUpdateViewVowelchart },
        { ActionID::ID_VIEW_ANALYSIS, &MainWindowBase::onUpdateViewAnalysis },
        { ActionID::ID_VIEW_FILTERLIST, &MainWindowBase::onUpdateViewFilterlist },
        { ActionID::ID_VIEW_PRACTICE, &MainWindowBase::onUpdateViewPractice },
        { ActionID::ID_VIEW_SOUNDGENERATOR, &MainWindowBase::onUpdateViewSoundgenerator },
        { ActionID::ID_VIEW_SECONDARYTIMESCALES, &MainWindowBase::onUpdateViewSecondarytimescales },
        { ActionID::ID_VIEW_COLORLEGEND, &MainWindowBase::onUpdateViewColorlegend },
        { ActionID::ID_VIEW_FULLSCREEN, &MainWindowBase::onUpdateViewFullscreen },
        { ActionID::ID_RULERS_SYNC_ALL_WINDOWS, &MainWindowBase::onUpdateRulersSyncAllWindows },
        { ActionID::ID_MARKER_SET_LTAS, &MainWindowBase::onUpdateMarkerSetLtas },
        { ActionID::ID_MARKER_SYNC_LTAS, &MainWindowBase::onUpdateMarkerSyncLtas },
        { ActionID::ID_MARKERTYPE_AUTO, &MainWindowBase::onUpdateMarkertypeAuto },
        { ActionID::ID_MARKERTYPE_POINT, &MainWindowBase::onUpdateMarkertypePoint },
        { ActionID::ID_MARKERTYPE_RANGE, &MainWindowBase::onUpdateMarkertypeRange },
        { ActionID::ID_MARKERS_SHOWALLMARKERS, &MainWindowBase::onUpdateMarkersShowallmarkers },
        { ActionID::ID_MARKERS_SHOWMARKERSONSPECTROGRAM,
            &MainWindowBase::onUpdateMarkersShowmarkersonspectrogram },
        { ActionID::ID_MARKERS_SHOWMARKERSONTIMELINE, &MainWindowBase::onUpdateMarkersShowmarkersontimeline },
        { ActionID::ID_TOOLS_USE_VIDEO, &MainWindowBase::onUpdateToolsUseVideo },
        { ActionID::ID_WINDOW_TILEHORIZONTALLY, &MainWindowBase::onUpdateWindowTilehorizontally },
        { ActionID::ID_WINDOW_TILEVERTICALLY, &MainWindowBase::onUpdateWindowTilevertically },
        { ActionID::ID_WINDOW_MOVETABTOOTHERPANE, &MainWindowBase::onUpdateWindowMovetabtootherpane },
        { ActionID::ID_WINDOW_NEWWINDOWOFCURRENTFILE, &MainWindowBase::onUpdateWindowNewwindowofcurrentfile },
        { ActionID::ID_HELP_SHOW_GESTURE_OVERLAY, &MainWindowBase::onUpdateHelpShowGestureOverlay },
        { ActionID::ID_SLIDERS_PIANO_SETS_SLIDER, &MainWindowBase::onUpdateSlidersPianoSetsSlider },
        { ActionID::ID_TOOLBAR_SCALELINEAR, &MainWindowBase::onUpdateToolbarScalelinear },
        { ActionID::ID_TOOLBAR_SCALELOG, &MainWindowBase::onUpdateToolbarScalelog },
        { ActionID::ID_SCALEVERTICAL_SPECTRUM, &MainWindowBase::onUpdateScaleverticalSpectrum },
        { ActionID::ID_SCALEHORIZONTAL_SPECTRUM, &MainWindowBase::onUpdateScalehorizontalSpectrum },
        { ActionID::ID_SCALEVERTICAL_SPECTROGRAM, &MainWindowBase::onUpdateScaleverticalSpectrogram },
        { ActionID::ID_SCALEHORIZONTAL_SPECTROGRAM, &MainWindowBase::onUpdateScalehorizontalSpectrogram },
        { ActionID::ID_TOOLBAR_ANALYZER_SPECTRUM, &MainWindowBase::onUpdateToolbarAnalyzerSpectrum },
        { ActionID::ID_TOOLBAR_ANALYZER_SPECTROGRAM, &MainWindowBase::onUpdateToolbarAnalyzerSpectrogram },
        { ActionID::ID_SOUNDGENERATOR_STARTPLAYBACK, &MainWindowBase::onUpdateSoundgeneratorStartplayback },
        { ActionID::ID_SOUNDGENERATOR_RECORD, &MainWindowBase::onUpdateSoundgeneratorRecord },
        { ActionID::ID_VOWELCHART_ADDNODES, &MainWindowBase::onUpdateVowelchartAddnodes },
        { ActionID::ID_VOWELCHART_DELETENODE, &MainWindowBase::onUpdateVowelchartDeletenode },
        { ActionID::ID_DISPLAY_SMOOTHED_SPECTRUM, &MainWindowBase::onUpdateDisplaySmoothedSpectrum },
        { ActionID::ID_DISPLAY_SMOOTHED_AVERAGE_SPECTRA,
            &MainWindowBase::onUpdateDisplaySmoothedAverageSpectra },
        { ActionID::ID_DISPLAY_UNFILTERED_SPECTRUM, &MainWindowBase::onUpdateDisplayUnfilteredSpectrum },
        { ActionID::ID_DISPLAY_RESONANCE_CURVE, &MainWindowBase::onUpdateDisplayResonanceCurve },
        { ActionID::ID_SPECTRUMCONTEXT_LABELHARMONICS,
            &MainWindowBase::onUpdateSpectrumcontextLabelharmonics },
        { ActionID::ID_SPECTRUMCONTEXT_WRITECURSORINFO,
            &MainWindowBase::onUpdateSpectrumcontextWritecursorinfo },
        { ActionID::ID_VIEW_SPECTRUM_PIANO, &MainWindowBase::onUpdateViewSpectrumPiano },
        { ActionID::ID_VIEW_SPECTRUM_AMBITUSVIEW, &MainWindowBase::onUpdateViewSpectrumAmbitusview },
        { ActionID::ID_SPECTRUMCONTEXT_HORZ_STACKED, &MainWindowBase::onUpdateSpectrumcontextHorzStacked },
        { ActionID::ID_DISPLAY_MEAN_PITCH, &MainWindowBase::onUpdateDisplayMeanPitch },
        { ActionID::ID_DISPLAY_SPECTROGRAM_PEAKS, &MainWindowBase::onUpdateDisplaySpectrogramPeaks },
        { ActionID::ID_DISPLAY_SPECTROGRAM_GENERATOR_RESONANCES,
            &MainWindowBase::onUpdateDisplaySpectrogramGeneratorResonances },
        { ActionID::ID_SHOW_CURRENT_NOTE, &MainWindowBase::onUpdateShowCurrentNote },
        { ActionID::ID_EDITFUNDAMENTALRANGESCHEME, &MainWindowBase::onUpdateEditfundamentalrangescheme },
        { ActionID::ID_VOWELCHARTCONTEXT_DISPLAY_RESONANCE_CURVE,
            &MainWindowBase::onUpdateVowelchartcontextDisplayResonanceCurve },
        { ActionID::ID_VOWELCHARTCONTEXT_SHOWRESONANCEMATRIX,
            &MainWindowBase::onUpdateVowelchartcontextShowresonancematrix },
        { ActionID::ID_VOWELCHARTCONTEXT_SHOWHARMONICVOWELS,
            &MainWindowBase::onUpdateVowelchartcontextShowharmonicvowels },
        { ActionID::ID_VOWELCHARTCONTEXT_LOGARITHMIC, &MainWindowBase::onUpdateVowelchartcontextLogarithmic },
        { ActionID::ID_VOWELCHARTCONTEXT_LOCK_ASPECTRATIO,
            &MainWindowBase::onUpdateVowelchartcontextLockAspectratio },
        { ActionID::ID_VOWELCHARTCONTEXT_EDITVOWELPOSITIONS,
            &MainWindowBase::onUpdateVowelchartcontextEditvowelpositions },
        { ActionID::ID_VIEW_WAVEFORM_FILMSTRIP, &MainWindowBase::onUpdateViewWaveformFilmstrip },
        { ActionID::ID_VIEW_TIMELINE_AMPLITUDESCALE, &MainWindowBase::onUpdateViewTimelineAmplitudescale },
        { ActionID::ID_VIEW_TIMELINE_FILMSTRIP, &MainWindowBase::onUpdateViewTimelineFilmstrip },
        { ActionID::ID_EGG_DISPLAY_AUDIO, &MainWindowBase::onUpdateEggDisplayAudio },
        { ActionID::ID_EGG_DISPLAY_D_AUDIO, &MainWindowBase::onUpdateEggDisplayDAudio },
        { ActionID::ID_EGG_DISPLAY_EGG, &MainWindowBase::onUpdateEggDisplayEgg },
        { ActionID::ID_EGG_DISPLAY_D_EGG, &MainWindowBase::onUpdateEggDisplayDEgg },
        { ActionID::ID_EGG_DISPLAY_EGG_TANGENT, &MainWindowBase::onUpdateEggDisplayEggTangent },
        { ActionID::ID_EGG_CQ_USE_DEGG_PEAKS, &MainWindowBase::onUpdateEggCqUseDeggPeaks },
        { ActionID::ID_EGG_SHOW_SECONDARY_SHORTTERM_EGG,
            &MainWindowBase::onUpdateEggShowSecondaryShorttermEgg },
        { ActionID::ID_EGG_HISTORY_EGG_WAVEGRAM, &MainWindowBase::onUpdateEggHistoryEggWavegram },
        { ActionID::ID_EGG_HISTORY_DEGG_WAVEGRAM, &MainWindowBase::onUpdateEggHistoryDeggWavegram },
        { ActionID::ID_EGG_HISTORY_CQ, &MainWindowBase::onUpdateEggHistoryCq },
        { ActionID::ID_EGG_HISTORY_DEGG_MAX, &MainWindowBase::onUpdateEggHistoryDeggMax },
        { ActionID::ID_EGG_HISTORY_DEGG_MIN, &MainWindowBase::onUpdateEggHistoryDeggMin },
        { ActionID::ID_VIBRATO_RATE, &MainWindowBase::onUpdateVibratoRate },
        { ActionID::ID_VIBRATO_EXTENT, &MainWindowBase::onUpdateVibratoExtent },
        { ActionID::ID_VIBRATO_CYCLES, &MainWindowBase::onUpdateVibratoCycles },
        { ActionID::ID_TOOLS_LIVE_PREVIEW, &MainWindowBase::onUpdateToolsLivePreview },
        { ActionID::ID_VIDEOVIEWCONTEXT_TOGGLEMAXIMIZED,
            &MainWindowBase::onUpdateVideoviewcontextTogglemaximized },
        { ActionID::ID_VIDEOVIEWCONTEXT_MIRROR, &MainWindowBase::onUpdateVideoviewcontextMirror },
        { ActionID::ID_VIDEOVIEWCONTEXT_SHOWFILMSTRIPS,
            &MainWindowBase::onUpdateVideoviewcontextShowfilmstrips },
        { ActionID::ID_COPY_AUDIO_ONLY, &MainWindowBase::onUpdateCopyAudioOnly },
    };

    // The window's handlers run whether or not a document is open, so they have to cope with the
    // case that there is no active view.
    for (const WindowUpdate& update : kWindowUpdates) {
        // Skips identifiers without an action, so the handlers can count on a pointer that isn't
        // null.
        if (QAction* action = m_actions[update.id])
            (this->*update.update)(action);
    }
    // Fetched once for the whole pass, so that all the view's actions are updated from the same
    // view.
    KGViewBase* view = getViewCommands();
    // Without an active view the actions listed in kViewUpdates keep the state of the last pass;
    // they are not reset or disabled here. Code that should also run without a view has to stand
    // above this line.
    if (!view)
        return;
    // The view's handlers run second, so if a command were listed in both tables, the view would
    // have the last word on its state.
    for (const ViewUpdate& update : kViewUpdates) {
        // The same guard as in the window's loop: the view's handlers are called for existing
        // actions and need no null test of their own.
        if (QAction* action = m_actions[update.id])
            (view->*update.update)(action);
    }
}
