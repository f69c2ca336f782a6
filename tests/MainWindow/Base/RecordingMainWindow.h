/*
 * Provides a main window for tests that notes what is called on it instead of acting. Command
 * handlers append their names to calls and update handlers to updates, while the hooks for menus,
 * recent files and the window list leave pointers and flags that a test can read. A test
 * constructs the window, calls initialize() once and then inspects the public members. The members
 * start empty, false or null, so most of them say something only after initialize() has run.
 */
#pragma once

#include "MainWindow/Texts/MainWindow_StatusTips.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QWidgetAction>

#include <string>
#include <vector>

// A forward declaration is enough, since the class only stores and returns a pointer to this type.
class KGViewBase;

// A main window whose handlers record their names, built in the set-up order of
// the real window. With makeHeaders it puts a bold header label on the numbered
// menus as the real window does.
class RecordingMainWindow : public MainWindow_StatusTips {
public:
    // Nothing is built here, so a window has no actions or menus until initialize() is called. The
    // window has no parent, which leaves its lifetime to the test that creates it.
    explicit RecordingMainWindow(bool makeHeaders = true)
        : MainWindow_StatusTips(nullptr)
        , m_makeHeaders(makeHeaders)
    {
    }

    // This is a separate step and not part of construction because virtual calls made while a base
    // class is being constructed don't reach the overrides below. Called on the finished object,
    // the hooks for headers, markers and menu registration do run in this class.
    void initialize()
    {
        // The actions come first because the menus are filled with them. The recent file and
        // window list markers have to exist by the time their add hooks put them into a menu.
        createActions();
        createMenuBar();
        createToolBars();
        // Titles are set after the menus have been built, since createMenuHeader() makes its
        // labels without text. The same method runs again on a language change, so it has to work
        // on menus that already have titles.
        createMenuTitles();
        connectActions();
    }

    // Names stand in the order of the calls and repeats are kept, so a command triggered twice
    // leaves two equal entries. Nothing in this class empties the list, so a test that looks at
    // one command should clear it first or compare against its earlier size.
    std::vector<std::string> calls;
    // Update handlers have a list of their own so that refreshing the state of an action doesn't
    // disturb the sequence in calls. After one refresh and one trigger of the video export, each
    // list has one more entry.
    std::vector<std::string> updates;
    // The pointers are kept in the order of registration and are not owned. Entries aren't removed
    // when a menu is deleted or rebuilt, so after that an old entry may be compared but not
    // dereferenced.
    std::vector<QMenu*> registeredMenus;
    // A test may point this at an object of its own. The window doesn't delete it, so that object
    // has to live as long as getViewCommands() may be used.
    KGViewBase* view = nullptr;
    // Whether the command actions before and after the hook existed when it ran.
    bool recentFilesAfter14Before16 = false;
    bool windowListAfter140Before141 = false;
    // The window owns the marker actions as their QObject parent. The QPointer doesn't own
    // anything but turns null if its action is destroyed, so a test can't be left with a dangling
    // pointer.
    QPointer<QAction> recentFileMarker;
    QPointer<QAction> windowListMarker;
    // Counts LanguageChange events delivered to this window, not distinct languages, so two events
    // for the same language count as two.
    int languageChanges = 0;

    // The handlers from here on share one pattern: they append their own name and do nothing else,
    // without calling the base class. The text has to match the method name exactly, because it is
    // the only trace of which handler ran. The override keyword turns a renamed or changed base
    // method into a compile error, where otherwise the recorder would silently stop being called.
    void onFileNew() override { calls.push_back("onFileNew"); }
    void onFileOpen() override { calls.push_back("onFileOpen"); }
    void onFileOpenVideolink() override { calls.push_back("onFileOpenVideolink"); }
    void onFileOpenProject() override { calls.push_back("onFileOpenProject"); }
    void onFileAddAudioTrack() override { calls.push_back("onFileAddAudioTrack"); }
    // The File menu also has save, save as and close commands, but this class overrides no
    // handlers for them. Triggering those adds nothing to calls here, so a test can't use the list
    // to check them.
    void onFileSaveall() override { calls.push_back("onFileSaveall"); }
    void onFileExportaudio() override { calls.push_back("onFileExportaudio"); }
    void onFileExportvideo() override { calls.push_back("onFileExportvideo"); }
    // The action is left unnamed because it isn't used: the handler neither enables, disables nor
    // checks it. The action therefore keeps the state it had, and a test sees only that a refresh
    // was requested.
    void onUpdateFileExportvideo(QAction*) override { updates.push_back("onUpdateFileExportvideo"); }
    void onFileSavescreenshot() override { calls.push_back("onFileSavescreenshot"); }
    void onFileExportanimation() override { calls.push_back("onFileExportanimation"); }
    void onFileExportdata() override { calls.push_back("onFileExportdata"); }
    // Paste and the two clear commands have an update handler each, while the selection, volume
    // and reverse commands that follow have none. For those three a refresh leaves no entry in
    // updates.
    void onEditPaste() override { calls.push_back("onEditPaste"); }
    void onUpdateEditPaste(QAction*) override { updates.push_back("onUpdateEditPaste"); }
    void onEditClear() override { calls.push_back("onEditClear"); }
    void onUpdateEditClear(QAction*) override { updates.push_back("onUpdateEditClear"); }
    void onEditClearAll() override { calls.push_back("onEditClearAll"); }
    void onUpdateEditClearAll(QAction*) override { updates.push_back("onUpdateEditClearAll"); }
    void onEditSetselection() override { calls.push_back("onEditSetselection"); }
    void onEditNormalizevolume() override { calls.push_back("onEditNormalizevolume"); }
    void onEditReverse() override { calls.push_back("onEditReverse"); }
    // Combining, splitting and converting are recorded with their updates. No sound data is
    // needed, since nothing is checked or changed before the name is added.
    void onEditCombineStereo() override { calls.push_back("onEditCombineStereo"); }
    void onUpdateEditCombineStereo(QAction*) override { updates.push_back("onUpdateEditCombineStereo"); }
    void onEditSplitStereo() override { calls.push_back("onEditSplitStereo"); }
    void onUpdateEditSplitStereo(QAction*) override { updates.push_back("onUpdateEditSplitStereo"); }
    void onEditConvertFormat() override { calls.push_back("onEditConvertFormat"); }
    void onUpdateEditConvertFormat(QAction*) override { updates.push_back("onUpdateEditConvertFormat"); }
    void onEditGeneratesound() override { calls.push_back("onEditGeneratesound"); }
    // These two are separate from onZoominCurrent and onZoomoutCurrent further down. The similar
    // names make the recorded text the way to tell which pair a command is connected to.
    void onToolsZoomin() override { calls.push_back("onToolsZoomin"); }
    void onToolsZoomout() override { calls.push_back("onToolsZoomout"); }
    // From here to the full screen command every handler has an update partner. They keep no
    // visible or hidden state, so triggering one twice gives two equal entries and not a return to
    // an earlier state.
    void onViewPiano() override { calls.push_back("onViewPiano"); }
    void onUpdateViewPiano(QAction*) override { updates.push_back("onUpdateViewPiano"); }
    void onViewAmbitusview() override { calls.push_back("onViewAmbitusview"); }
    void onUpdateViewAmbitusview(QAction*) override { updates.push_back("onUpdateViewAmbitusview"); }
    void onViewStatusbar() override { calls.push_back("onViewStatusbar"); }
    void onUpdateViewStatusbar(QAction*) override { updates.push_back("onUpdateViewStatusbar"); }
    void onViewVibrato() override { calls.push_back("onViewVibrato"); }
    void onUpdateViewVibrato(QAction*) override { updates.push_back("onUpdateViewVibrato"); }
    void onViewShorttermaudio() override { calls.push_back("onViewShorttermaudio"); }
    void onUpdateViewShorttermaudio(QAction*) override { updates.push_back("onUpdateViewShorttermaudio"); }
    void onViewEggHistory() override { calls.push_back("onViewEggHistory"); }
    void onUpdateViewEggHistory(QAction*) override { updates.push_back("onUpdateViewEggHistory"); }
    void onViewMarkerlist() override { calls.push_back("onViewMarkerlist"); }
    void onUpdateViewMarkerlist(QAction*) override { updates.push_back("onUpdateViewMarkerlist"); }
    // The recorded name is the same whether the command came from a menu, a toolbar or a shortcut,
    // as the handler receives no argument that could tell them apart.
    void onViewFrequencyDecayGraph() override { calls.push_back("onViewFrequencyDecayGraph"); }
    void onUpdateViewFrequencyDecayGraph(QAction*) override
    {
        updates.push_back("onUpdateViewFrequencyDecayGraph");
    }
    void onViewVowelchart() override { calls.push_back("onViewVowelchart"); }
    void onUpdateViewVowelchart(QAction*) override { updates.push_back("onUpdateViewVowelchart"); }
    void onViewAnalysis() override { calls.push_back("onViewAnalysis"); }
    void onUpdateViewAnalysis(QAction*) override { updates.push_back("onUpdateViewAnalysis"); }
    void onViewFilterlist() override { calls.push_back("onViewFilterlist"); }
    void onUpdateViewFilterlist(QAction*) override { updates.push_back("onUpdateViewFilterlist"); }
    void onViewPractice() override { calls.push_back("onViewPractice"); }
    void onUpdateViewPractice(QAction*) override { updates.push_back("onUpdateViewPractice"); }
    void onViewSoundgenerator() override { calls.push_back("onViewSoundgenerator"); }
    void onUpdateViewSoundgenerator(QAction*) override { updates.push_back("onUpdateViewSoundgenerator"); }
    void onViewSecondarytimescales() override { calls.push_back("onViewSecondarytimescales"); }
    void onUpdateViewSecondarytimescales(QAction*) override
    {
        updates.push_back("onUpdateViewSecondarytimescales");
    }
    void onViewColorlegend() override { calls.push_back("onViewColorlegend"); }
    void onUpdateViewColorlegend(QAction*) override { updates.push_back("onUpdateViewColorlegend"); }
    // Recording replaces the real switch, so the test window keeps its size and state when this
    // command is triggered.
    void onViewFullscreen() override { calls.push_back("onViewFullscreen"); }
    void onUpdateViewFullscreen(QAction*) override { updates.push_back("onUpdateViewFullscreen"); }
    // Neither of these two commands has an update handler here, and neither has the filter command
    // after them.
    void onTracesSetpeakdistances() override { calls.push_back("onTracesSetpeakdistances"); }
    void onTracesCut() override { calls.push_back("onTracesCut"); }
    void onFilterCreateLtasFilters() override { calls.push_back("onFilterCreateLtasFilters"); }
    // The ruler command is also listed in numbered menu 13. One pair of handlers covers it, so the
    // lists don't show which menu it was chosen from.
    void onRulersSyncAllWindows() override { calls.push_back("onRulersSyncAllWindows"); }
    void onUpdateRulersSyncAllWindows(QAction*) override
    {
        updates.push_back("onUpdateRulersSyncAllWindows");
    }
    // Setting and synchronizing have update handlers but resetting doesn't. A refresh of all three
    // therefore leaves at most two names in updates from this group.
    void onMarkerSetLtas() override { calls.push_back("onMarkerSetLtas"); }
    void onUpdateMarkerSetLtas(QAction*) override { updates.push_back("onUpdateMarkerSetLtas"); }
    void onMarkerResetLtas() override { calls.push_back("onMarkerResetLtas"); }
    void onMarkerSyncLtas() override { calls.push_back("onMarkerSyncLtas"); }
    void onUpdateMarkerSyncLtas(QAction*) override { updates.push_back("onUpdateMarkerSyncLtas"); }
    void onMarkerPrevious() override { calls.push_back("onMarkerPrevious"); }
    void onMarkerNext() override { calls.push_back("onMarkerNext"); }
    void onMarkersZoomtocurrentmarker() override { calls.push_back("onMarkersZoomtocurrentmarker"); }
    // The three marker types are recorded independently. No chosen type is stored, so triggering
    // automatic, point and range in turn gives three entries, and the exclusive choice between
    // them can't be tested through this class.
    void onMarkertypeAuto() override { calls.push_back("onMarkertypeAuto"); }
    void onUpdateMarkertypeAuto(QAction*) override { updates.push_back("onUpdateMarkertypeAuto"); }
    void onMarkertypePoint() override { calls.push_back("onMarkertypePoint"); }
    void onUpdateMarkertypePoint(QAction*) override { updates.push_back("onUpdateMarkertypePoint"); }
    void onMarkertypeRange() override { calls.push_back("onMarkertypeRange"); }
    void onUpdateMarkertypeRange(QAction*) override { updates.push_back("onUpdateMarkertypeRange"); }
    void onMarkersShowallmarkers() override { calls.push_back("onMarkersShowallmarkers"); }
    void onUpdateMarkersShowallmarkers(QAction*) override
    {
        updates.push_back("onUpdateMarkersShowallmarkers");
    }
    // The spectrogram and timeline variants differ only in the last part of their names, so
    // compare the whole text and not a common beginning.
    void onMarkersShowmarkersonspectrogram() override
    {
        calls.push_back("onMarkersShowmarkersonspectrogram");
    }
    void onUpdateMarkersShowmarkersonspectrogram(QAction*) override
    {
        updates.push_back("onUpdateMarkersShowmarkersonspectrogram");
    }
    void onMarkersShowmarkersontimeline() override { calls.push_back("onMarkersShowmarkersontimeline"); }
    void onUpdateMarkersShowmarkersontimeline(QAction*) override
    {
        updates.push_back("onUpdateMarkersShowmarkersontimeline");
    }
    // Nothing is removed, imported or selected by this and the next handlers, so they can be
    // triggered without overlays, folders or sliders being present.
    void onMarkersRemoveAllOverlays() override { calls.push_back("onMarkersRemoveAllOverlays"); }
    void onMarkersImportfolderstructure() override { calls.push_back("onMarkersImportfolderstructure"); }
    void onSlidersSelectall() override { calls.push_back("onSlidersSelectall"); }
    void onToolsStartanalyzer() override { calls.push_back("onToolsStartanalyzer"); }
    // Of the tools commands around this line, the video one has an update handler and those for
    // starting the analyzer, profiles, toolbars and options have none.
    void onToolsUseVideo() override { calls.push_back("onToolsUseVideo"); }
    void onUpdateToolsUseVideo(QAction*) override { updates.push_back("onUpdateToolsUseVideo"); }
    void onToolsManageprofiles() override { calls.push_back("onToolsManageprofiles"); }
    void onToolsCustomizeToolbars() override { calls.push_back("onToolsCustomizeToolbars"); }
    void onToolsOptions() override { calls.push_back("onToolsOptions"); }
    // Both tiling directions have update handlers, while switching tiling off has a command
    // handler alone.
    void onWindowTilehorizontally() override { calls.push_back("onWindowTilehorizontally"); }
    void onUpdateWindowTilehorizontally(QAction*) override
    {
        updates.push_back("onUpdateWindowTilehorizontally");
    }
    void onWindowTilevertically() override { calls.push_back("onWindowTilevertically"); }
    void onUpdateWindowTilevertically(QAction*) override
    {
        updates.push_back("onUpdateWindowTilevertically");
    }
    void onWindowTilingOff() override { calls.push_back("onWindowTilingOff"); }
    void onWindowMovetabtootherpane() override { calls.push_back("onWindowMovetabtootherpane"); }
    void onUpdateWindowMovetabtootherpane(QAction*) override
    {
        updates.push_back("onUpdateWindowMovetabtootherpane");
    }
    // No second window is opened. The recorder stays the only window involved, so registeredMenus
    // and the other members aren't touched by this command.
    void onWindowNewwindowofcurrentfile() override { calls.push_back("onWindowNewwindowofcurrentfile"); }
    void onUpdateWindowNewwindowofcurrentfile(QAction*) override
    {
        updates.push_back("onUpdateWindowNewwindowofcurrentfile");
    }
    // Triggering a close command leaves the test window open and its members readable afterwards.
    void onWindowCloseAll() override { calls.push_back("onWindowCloseAll"); }
    void onWindowCloseallbutactive() override { calls.push_back("onWindowCloseallbutactive"); }
    // Among the help commands up to onAppAbout, the gesture overlay is the one with an update
    // handler. The others add to calls alone, and no dialog, file or website is opened that could
    // block a test.
    void onHelpFinder() override { calls.push_back("onHelpFinder"); }
    void onHelpShowQuickstart() override { calls.push_back("onHelpShowQuickstart"); }
    void onHelpShowWelcomeDialog() override { calls.push_back("onHelpShowWelcomeDialog"); }
    void onHelpShowGestureOverlay() override { calls.push_back("onHelpShowGestureOverlay"); }
    void onUpdateHelpShowGestureOverlay(QAction*) override
    {
        updates.push_back("onUpdateHelpShowGestureOverlay");
    }
    void onHelpEditTranslation() override { calls.push_back("onHelpEditTranslation"); }
    void onHelpReloadTranslation() override { calls.push_back("onHelpReloadTranslation"); }
    void onHelpOpensamplefiles() override { calls.push_back("onHelpOpensamplefiles"); }
    void onHelpSendsupportrequest() override { calls.push_back("onHelpSendsupportrequest"); }
    void onHelpSupportWebsite() override { calls.push_back("onHelpSupportWebsite"); }
    void onHelpCheckfornewversion() override { calls.push_back("onHelpCheckfornewversion"); }
    void onAppAbout() override { calls.push_back("onAppAbout"); }
    // The update name is on a line of its own only because of its length. It goes to updates like
    // the shorter ones.
    void onSlidersPianoSetsSlider() override { calls.push_back("onSlidersPianoSetsSlider"); }
    void onUpdateSlidersPianoSetsSlider(QAction*) override
    {
        updates.push_back("onUpdateSlidersPianoSetsSlider");
    }
    // Linear and logarithmic scale are two commands with their own update handlers, not one that
    // switches. The window doesn't remember which was triggered last, but the last matching entry
    // in calls shows it.
    void onToolbarScalelinear() override { calls.push_back("onToolbarScalelinear"); }
    void onUpdateToolbarScalelinear(QAction*) override { updates.push_back("onUpdateToolbarScalelinear"); }
    void onToolbarScalelog() override { calls.push_back("onToolbarScalelog"); }
    void onUpdateToolbarScalelog(QAction*) override { updates.push_back("onUpdateToolbarScalelog"); }
    // Four pairs follow from two directions and two displays: vertical and horizontal, each for
    // spectrum and spectrogram. A connection that swaps two of them shows up as the wrong name in
    // calls, even though the number of entries is right.
    void onScaleverticalSpectrum() override { calls.push_back("onScaleverticalSpectrum"); }
    void onUpdateScaleverticalSpectrum(QAction*) override
    {
        updates.push_back("onUpdateScaleverticalSpectrum");
    }
    void onScalehorizontalSpectrum() override { calls.push_back("onScalehorizontalSpectrum"); }
    void onUpdateScalehorizontalSpectrum(QAction*) override
    {
        updates.push_back("onUpdateScalehorizontalSpectrum");
    }
    void onScaleverticalSpectrogram() override { calls.push_back("onScaleverticalSpectrogram"); }
    void onUpdateScaleverticalSpectrogram(QAction*) override
    {
        updates.push_back("onUpdateScaleverticalSpectrogram");
    }
    void onScalehorizontalSpectrogram() override { calls.push_back("onScalehorizontalSpectrogram"); }
    void onUpdateScalehorizontalSpectrogram(QAction*) override
    {
        updates.push_back("onUpdateScalehorizontalSpectrogram");
    }
    // The two analyzer commands follow the same rule as the scale commands above: spectrum and
    // spectrogram each have a command and an update entry.
    void onToolbarAnalyzerSpectrum() override { calls.push_back("onToolbarAnalyzerSpectrum"); }
    void onUpdateToolbarAnalyzerSpectrum(QAction*) override
    {
        updates.push_back("onUpdateToolbarAnalyzerSpectrum");
    }
    void onToolbarAnalyzerSpectrogram() override { calls.push_back("onToolbarAnalyzerSpectrogram"); }
    void onUpdateToolbarAnalyzerSpectrogram(QAction*) override
    {
        updates.push_back("onUpdateToolbarAnalyzerSpectrogram");
    }
    void onZoominCurrent() override { calls.push_back("onZoominCurrent"); }
    void onZoomoutCurrent() override { calls.push_back("onZoomoutCurrent"); }
    // Each options page has its own handler, distinct from onToolsOptions. No page is opened, so a
    // test can trigger them one after another without closing anything.
    void onOptionsAudio() override { calls.push_back("onOptionsAudio"); }
    void onOptionsDevice() override { calls.push_back("onOptionsDevice"); }
    void onOptionsAnalyzer() override { calls.push_back("onOptionsAnalyzer"); }
    void onOptionsAnalyzerview() override { calls.push_back("onOptionsAnalyzerview"); }
    void onOptionsColormap() override { calls.push_back("onOptionsColormap"); }
    void onOptionsScale() override { calls.push_back("onOptionsScale"); }
    void onOptionsSliders() override { calls.push_back("onOptionsSliders"); }
    // The language isn't switched by this handler, so languageChanges stays as it is. That counter
    // rises only through changeEvent().
    void onToggleLanguage() override { calls.push_back("onToggleLanguage"); }
    void onMarkerSearch() override { calls.push_back("onMarkerSearch"); }
    void onMarkerEditcurrent() override { calls.push_back("onMarkerEditcurrent"); }
    // Zooming to the previous or next marker is recorded under other names than onMarkerPrevious
    // and onMarkerNext, which allows a test to tell plain navigation from navigation with zoom.
    void onMarkersZoomtopreviousmarker() override { calls.push_back("onMarkersZoomtopreviousmarker"); }
    void onMarkersZoomtonextmarker() override { calls.push_back("onMarkersZoomtonextmarker"); }
    void onToolsRewindStartOfFile() override { calls.push_back("onToolsRewindStartOfFile"); }
    void onToolsForwardEndOfFile() override { calls.push_back("onToolsForwardEndOfFile"); }
    // Input and output each have an increase and a decrease handler, and none of the four has an
    // update partner. No volume is stored, so there is no upper or lower limit at which an entry
    // would be left out.
    void onVolumeIncreaseinput() override { calls.push_back("onVolumeIncreaseinput"); }
    void onVolumeDecreaseinput() override { calls.push_back("onVolumeDecreaseinput"); }
    void onVolumeIncreaseoutput() override { calls.push_back("onVolumeIncreaseoutput"); }
    void onVolumeDecreaseoutput() override { calls.push_back("onVolumeDecreaseoutput"); }
    // Start and record have update handlers, stop has none. Whether a sound is playing isn't
    // tracked, so a stop without an earlier start is recorded just the same.
    void onSoundgeneratorStartplayback() override { calls.push_back("onSoundgeneratorStartplayback"); }
    void onUpdateSoundgeneratorStartplayback(QAction*) override
    {
        updates.push_back("onUpdateSoundgeneratorStartplayback");
    }
    void onSoundgeneratorStop() override { calls.push_back("onSoundgeneratorStop"); }
    void onSoundgeneratorRecord() override { calls.push_back("onSoundgeneratorRecord"); }
    void onUpdateSoundgeneratorRecord(QAction*) override
    {
        updates.push_back("onUpdateSoundgeneratorRecord");
    }
    // These two concern single nodes and are separate from onVowelchartcontextDeleteAllPathnodes
    // below. Deleting is recorded even if no node was ever added.
    void onVowelchartAddnodes() override { calls.push_back("onVowelchartAddnodes"); }
    void onUpdateVowelchartAddnodes(QAction*) override { updates.push_back("onUpdateVowelchartAddnodes"); }
    void onVowelchartDeletenode() override { calls.push_back("onVowelchartDeletenode"); }
    void onUpdateVowelchartDeletenode(QAction*) override
    {
        updates.push_back("onUpdateVowelchartDeletenode");
    }
    void onWindowNext() override { calls.push_back("onWindowNext"); }
    void onWindowPrevious() override { calls.push_back("onWindowPrevious"); }
    // The display commands from here to the stacked layout command each have an update handler.
    // They are recorded one by one, so showing one curve doesn't remove or replace the entry of
    // another.
    void onDisplaySmoothedSpectrum() override { calls.push_back("onDisplaySmoothedSpectrum"); }
    void onUpdateDisplaySmoothedSpectrum(QAction*) override
    {
        updates.push_back("onUpdateDisplaySmoothedSpectrum");
    }
    void onDisplaySmoothedAverageSpectra() override { calls.push_back("onDisplaySmoothedAverageSpectra"); }
    void onUpdateDisplaySmoothedAverageSpectra(QAction*) override
    {
        updates.push_back("onUpdateDisplaySmoothedAverageSpectra");
    }
    void onDisplayUnfilteredSpectrum() override { calls.push_back("onDisplayUnfilteredSpectrum"); }
    void onUpdateDisplayUnfilteredSpectrum(QAction*) override
    {
        updates.push_back("onUpdateDisplayUnfilteredSpectrum");
    }
    void onDisplayResonanceCurve() override { calls.push_back("onDisplayResonanceCurve"); }
    void onUpdateDisplayResonanceCurve(QAction*) override
    {
        updates.push_back("onUpdateDisplayResonanceCurve");
    }
    void onSpectrumcontextLabelharmonics() override { calls.push_back("onSpectrumcontextLabelharmonics"); }
    void onUpdateSpectrumcontextLabelharmonics(QAction*) override
    {
        updates.push_back("onUpdateSpectrumcontextLabelharmonics");
    }
    void onSpectrumcontextWritecursorinfo() override { calls.push_back("onSpectrumcontextWritecursorinfo"); }
    void onUpdateSpectrumcontextWritecursorinfo(QAction*) override
    {
        updates.push_back("onUpdateSpectrumcontextWritecursorinfo");
    }
    // The piano and ambitus commands for the spectrum have names of their own beside onViewPiano
    // and onViewAmbitusview. A test has to look for the longer name to find the spectrum variant.
    void onViewSpectrumPiano() override { calls.push_back("onViewSpectrumPiano"); }
    void onUpdateViewSpectrumPiano(QAction*) override { updates.push_back("onUpdateViewSpectrumPiano"); }
    void onViewSpectrumAmbitusview() override { calls.push_back("onViewSpectrumAmbitusview"); }
    void onUpdateViewSpectrumAmbitusview(QAction*) override
    {
        updates.push_back("onUpdateViewSpectrumAmbitusview");
    }
    void onSpectrumcontextHorzStacked() override { calls.push_back("onSpectrumcontextHorzStacked"); }
    void onUpdateSpectrumcontextHorzStacked(QAction*) override
    {
        updates.push_back("onUpdateSpectrumcontextHorzStacked");
    }
    // Hide commands have no update handler anywhere in this class. They are also separate from the
    // matching show commands, so hiding a view adds a new entry and doesn't take back the earlier
    // one.
    void onViewHideShorttermView() override { calls.push_back("onViewHideShorttermView"); }
    void onDisplayMeanPitch() override { calls.push_back("onDisplayMeanPitch"); }
    void onUpdateDisplayMeanPitch(QAction*) override { updates.push_back("onUpdateDisplayMeanPitch"); }
    void onDisplaySpectrogramPeaks() override { calls.push_back("onDisplaySpectrogramPeaks"); }
    void onUpdateDisplaySpectrogramPeaks(QAction*) override
    {
        updates.push_back("onUpdateDisplaySpectrogramPeaks");
    }
    void onDisplaySpectrogramGeneratorResonances() override
    {
        calls.push_back("onDisplaySpectrogramGeneratorResonances");
    }
    // The longest names follow the same split as the short ones: the command goes to calls and the
    // refresh to updates.
    void onUpdateDisplaySpectrogramGeneratorResonances(QAction*) override
    {
        updates.push_back("onUpdateDisplaySpectrogramGeneratorResonances");
    }
    void onViewHideLongtermView() override { calls.push_back("onViewHideLongtermView"); }
    void onShowCurrentNote() override { calls.push_back("onShowCurrentNote"); }
    void onUpdateShowCurrentNote(QAction*) override { updates.push_back("onUpdateShowCurrentNote"); }
    void onEditfundamentalrangescheme() override { calls.push_back("onEditfundamentalrangescheme"); }
    void onUpdateEditfundamentalrangescheme(QAction*) override
    {
        updates.push_back("onUpdateEditfundamentalrangescheme");
    }
    // In this run of hide commands each view or scale has its own name. Nothing checks that the
    // view is visible, so each call gives exactly one entry whatever was shown before.
    void onViewHideStaffView() override { calls.push_back("onViewHideStaffView"); }
    void onViewHideSpectrumStaffView() override { calls.push_back("onViewHideSpectrumStaffView"); }
    void onViewHidePiano() override { calls.push_back("onViewHidePiano"); }
    void onViewHideSpectrumPiano() override { calls.push_back("onViewHideSpectrumPiano"); }
    void onViewHideSpectrumIntensityScale() override { calls.push_back("onViewHideSpectrumIntensityScale"); }
    void onViewHideSpectrogramTimeScale() override { calls.push_back("onViewHideSpectrogramTimeScale"); }
    void onViewHideTimelineTimeScale() override { calls.push_back("onViewHideTimelineTimeScale"); }
    void onViewHideSecondaryTimeScale() override { calls.push_back("onViewHideSecondaryTimeScale"); }
    void onViewHideFrequencyScale() override { calls.push_back("onViewHideFrequencyScale"); }
    // In the vowel chart group, resetting the voice or the zoom, deleting all path nodes and
    // editing the frequency ranges have no update handler. The remaining commands of the group
    // have one, so a refresh of the whole menu gives fewer entries in updates than it has
    // commands.
    void onVowelchartcontextDisplayResonanceCurve() override
    {
        calls.push_back("onVowelchartcontextDisplayResonanceCurve");
    }
    void onUpdateVowelchartcontextDisplayResonanceCurve(QAction*) override
    {
        updates.push_back("onUpdateVowelchartcontextDisplayResonanceCurve");
    }
    void onVowelchartcontextResetvoice() override { calls.push_back("onVowelchartcontextResetvoice"); }
    void onVowelchartcontextDeleteAllPathnodes() override
    {
        calls.push_back("onVowelchartcontextDeleteAllPathnodes");
    }
    void onVowelchartcontextShowresonancematrix() override
    {
        calls.push_back("onVowelchartcontextShowresonancematrix");
    }
    void onUpdateVowelchartcontextShowresonancematrix(QAction*) override
    {
        updates.push_back("onUpdateVowelchartcontextShowresonancematrix");
    }
    void onVowelchartcontextShowharmonicvowels() override
    {
        calls.push_back("onVowelchartcontextShowharmonicvowels");
    }
    void onUpdateVowelchartcontextShowharmonicvowels(QAction*) override
    {
        updates.push_back("onUpdateVowelchartcontextShowharmonicvowels");
    }
    // The logarithmic and aspect ratio commands keep no setting here. A test that expects a check
    // mark to change can't get it from these update handlers, since they leave the action alone.
    void onVowelchartcontextLogarithmic() override { calls.push_back("onVowelchartcontextLogarithmic"); }
    void onUpdateVowelchartcontextLogarithmic(QAction*) override
    {
        updates.push_back("onUpdateVowelchartcontextLogarithmic");
    }
    void onVowelchartcontextLockAspectratio() override
    {
        calls.push_back("onVowelchartcontextLockAspectratio");
    }
    void onUpdateVowelchartcontextLockAspectratio(QAction*) override
    {
        updates.push_back("onUpdateVowelchartcontextLockAspectratio");
    }
    void onVowelchartcontextResetzoom() override { calls.push_back("onVowelchartcontextResetzoom"); }
    void onVowelchartcontextEditvowelpositions() override
    {
        calls.push_back("onVowelchartcontextEditvowelpositions");
    }
    void onUpdateVowelchartcontextEditvowelpositions(QAction*) override
    {
        updates.push_back("onUpdateVowelchartcontextEditvowelpositions");
    }
    void onVowelchartcontextEditfrequencyranges() override
    {
        calls.push_back("onVowelchartcontextEditfrequencyranges");
    }
    void onViewHideVowelChart() override { calls.push_back("onViewHideVowelChart"); }
    // Selecting, deleting and removing are recorded without a marker list behind them. With no
    // markers at all the entries are the same as with many.
    void onMarkersSelectAll() override { calls.push_back("onMarkersSelectAll"); }
    void onMarkercontextExploreFolder() override { calls.push_back("onMarkercontextExploreFolder"); }
    void onMarkercontextDelete() override { calls.push_back("onMarkercontextDelete"); }
    void onMarkersRemoveMissingFiles() override { calls.push_back("onMarkersRemoveMissingFiles"); }
    void onViewHideMarkerlist() override { calls.push_back("onViewHideMarkerlist"); }
    void onViewResetAmplitudeZoom() override { calls.push_back("onViewResetAmplitudeZoom"); }
    // Showing the filmstrip of the waveform is recorded here and hiding it under
    // onViewHideWaveformFilmstrip further down. The timeline filmstrip is divided in the same way.
    void onViewWaveformFilmstrip() override { calls.push_back("onViewWaveformFilmstrip"); }
    void onUpdateViewWaveformFilmstrip(QAction*) override
    {
        updates.push_back("onUpdateViewWaveformFilmstrip");
    }
    void onViewHideWaveform() override { calls.push_back("onViewHideWaveform"); }
    void onViewTimelineAmplitudescale() override { calls.push_back("onViewTimelineAmplitudescale"); }
    void onUpdateViewTimelineAmplitudescale(QAction*) override
    {
        updates.push_back("onUpdateViewTimelineAmplitudescale");
    }
    void onViewTimelineFilmstrip() override { calls.push_back("onViewTimelineFilmstrip"); }
    void onUpdateViewTimelineFilmstrip(QAction*) override
    {
        updates.push_back("onUpdateViewTimelineFilmstrip");
    }
    void onViewHideTimeline() override { calls.push_back("onViewHideTimeline"); }
    // Some of these names differ by a single letter, such as onEggDisplayAudio and
    // onEggDisplayDAudio. Two exchanged texts would go unnoticed by the compiler, so take care
    // when editing them.
    void onEggDisplayAudio() override { calls.push_back("onEggDisplayAudio"); }
    void onUpdateEggDisplayAudio(QAction*) override { updates.push_back("onUpdateEggDisplayAudio"); }
    void onEggDisplayDAudio() override { calls.push_back("onEggDisplayDAudio"); }
    void onUpdateEggDisplayDAudio(QAction*) override { updates.push_back("onUpdateEggDisplayDAudio"); }
    void onEggDisplayEgg() override { calls.push_back("onEggDisplayEgg"); }
    void onUpdateEggDisplayEgg(QAction*) override { updates.push_back("onUpdateEggDisplayEgg"); }
    void onEggDisplayDEgg() override { calls.push_back("onEggDisplayDEgg"); }
    void onUpdateEggDisplayDEgg(QAction*) override { updates.push_back("onUpdateEggDisplayDEgg"); }
    void onEggDisplayEggTangent() override { calls.push_back("onEggDisplayEggTangent"); }
    void onUpdateEggDisplayEggTangent(QAction*) override
    {
        updates.push_back("onUpdateEggDisplayEggTangent");
    }
    void onEggCqUseDeggPeaks() override { calls.push_back("onEggCqUseDeggPeaks"); }
    void onUpdateEggCqUseDeggPeaks(QAction*) override { updates.push_back("onUpdateEggCqUseDeggPeaks"); }
    // The secondary view has an update handler, while the hide and restart commands after it
    // don't.
    void onEggShowSecondaryShorttermEgg() override { calls.push_back("onEggShowSecondaryShorttermEgg"); }
    void onUpdateEggShowSecondaryShorttermEgg(QAction*) override
    {
        updates.push_back("onUpdateEggShowSecondaryShorttermEgg");
    }
    void onViewHideShorttermEgg() override { calls.push_back("onViewHideShorttermEgg"); }
    void onRestartMiniShorttermEggMorph() override { calls.push_back("onRestartMiniShorttermEggMorph"); }
    void onViewHideMiniShorttermEgg() override { calls.push_back("onViewHideMiniShorttermEgg"); }
    // The five history commands each add one entry to calls and, when refreshed, one to updates.
    // They don't exclude one another here, so several can be recorded in a row.
    void onEggHistoryEggWavegram() override { calls.push_back("onEggHistoryEggWavegram"); }
    void onUpdateEggHistoryEggWavegram(QAction*) override
    {
        updates.push_back("onUpdateEggHistoryEggWavegram");
    }
    void onEggHistoryDeggWavegram() override { calls.push_back("onEggHistoryDeggWavegram"); }
    void onUpdateEggHistoryDeggWavegram(QAction*) override
    {
        updates.push_back("onUpdateEggHistoryDeggWavegram");
    }
    void onEggHistoryCq() override { calls.push_back("onEggHistoryCq"); }
    void onUpdateEggHistoryCq(QAction*) override { updates.push_back("onUpdateEggHistoryCq"); }
    void onEggHistoryDeggMax() override { calls.push_back("onEggHistoryDeggMax"); }
    void onUpdateEggHistoryDeggMax(QAction*) override { updates.push_back("onUpdateEggHistoryDeggMax"); }
    void onEggHistoryDeggMin() override { calls.push_back("onEggHistoryDeggMin"); }
    void onUpdateEggHistoryDeggMin(QAction*) override { updates.push_back("onUpdateEggHistoryDeggMin"); }
    void onViewHideEggHistory() override { calls.push_back("onViewHideEggHistory"); }
    // Rate, extent and cycles follow the same pairing, and the hide commands after them are
    // recorded without one.
    void onVibratoRate() override { calls.push_back("onVibratoRate"); }
    void onUpdateVibratoRate(QAction*) override { updates.push_back("onUpdateVibratoRate"); }
    void onVibratoExtent() override { calls.push_back("onVibratoExtent"); }
    void onUpdateVibratoExtent(QAction*) override { updates.push_back("onUpdateVibratoExtent"); }
    void onVibratoCycles() override { calls.push_back("onVibratoCycles"); }
    void onUpdateVibratoCycles(QAction*) override { updates.push_back("onUpdateVibratoCycles"); }
    void onViewHideVibratoView() override { calls.push_back("onViewHideVibratoView"); }
    void onViewHideColorLegend() override { calls.push_back("onViewHideColorLegend"); }
    void onViewHideMarkersSpectrogram() override { calls.push_back("onViewHideMarkersSpectrogram"); }
    void onViewHideMarkersTimeline() override { calls.push_back("onViewHideMarkersTimeline"); }
    void onViewHideWaveformFilmstrip() override { calls.push_back("onViewHideWaveformFilmstrip"); }
    void onViewHideTimelineFilmstrip() override { calls.push_back("onViewHideTimelineFilmstrip"); }
    void onToolsLivePreview() override { calls.push_back("onToolsLivePreview"); }
    void onUpdateToolsLivePreview(QAction*) override { updates.push_back("onUpdateToolsLivePreview"); }
    void onVideoviewcontextTogglemaximized() override
    {
        calls.push_back("onVideoviewcontextTogglemaximized");
    }
    void onUpdateVideoviewcontextTogglemaximized(QAction*) override
    {
        updates.push_back("onUpdateVideoviewcontextTogglemaximized");
    }
    // Rotation isn't added up: left followed by right leaves two entries, not an unchanged list.
    // Mirroring has an update handler, while the rotations and both resets have none.
    void onVideoviewcontextRotateleft() override { calls.push_back("onVideoviewcontextRotateleft"); }
    void onVideoviewcontextRotateright() override { calls.push_back("onVideoviewcontextRotateright"); }
    void onVideoviewcontextMirror() override { calls.push_back("onVideoviewcontextMirror"); }
    void onUpdateVideoviewcontextMirror(QAction*) override
    {
        updates.push_back("onUpdateVideoviewcontextMirror");
    }
    void onVideoviewcontextResetorientation() override
    {
        calls.push_back("onVideoviewcontextResetorientation");
    }
    void onVideoviewcontextResetzoom() override { calls.push_back("onVideoviewcontextResetzoom"); }
    void onVideoviewcontextFitframetovideo() override
    {
        calls.push_back("onVideoviewcontextFitframetovideo");
    }
    // Step and skip each come in a backward and a forward form. They are recorded without a video
    // and without any check for its start or end.
    void onVideoviewcontextStepbackward() override { calls.push_back("onVideoviewcontextStepbackward"); }
    void onVideoviewcontextStepforward() override { calls.push_back("onVideoviewcontextStepforward"); }
    void onVideoviewcontextSkipbackward() override { calls.push_back("onVideoviewcontextSkipbackward"); }
    void onVideoviewcontextSkipforward() override { calls.push_back("onVideoviewcontextSkipforward"); }
    void onVideoviewcontextShowfilmstrips() override { calls.push_back("onVideoviewcontextShowfilmstrips"); }
    void onUpdateVideoviewcontextShowfilmstrips(QAction*) override
    {
        updates.push_back("onUpdateVideoviewcontextShowfilmstrips");
    }
    void onViewHideVideoview() override { calls.push_back("onViewHideVideoview"); }
    // The seven copy commands stand in the same order as the items the menu test expects in
    // numbered menu 29. The clipboard isn't touched, and the audio command is the one with an
    // update handler.
    void onCopyRulers() override { calls.push_back("onCopyRulers"); }
    void onCopyFilters() override { calls.push_back("onCopyFilters"); }
    void onCopySliders() override { calls.push_back("onCopySliders"); }
    void onCopyAllFrequencyItems() override { calls.push_back("onCopyAllFrequencyItems"); }
    void onCopyMarkers() override { calls.push_back("onCopyMarkers"); }
    void onCopyAllOverlayItems() override { calls.push_back("onCopyAllOverlayItems"); }
    void onCopyAudioOnly() override { calls.push_back("onCopyAudioOnly"); }
    void onUpdateCopyAudioOnly(QAction*) override { updates.push_back("onUpdateCopyAudioOnly"); }

    // The answer is false for every number, and the text and icon are left as the caller passed
    // them, so a caller must not read them as results.
    bool getToolbarWidgetInfo(int, QString&, QIcon&) override { return false; }
    // Appending keeps the order of registration, which the menu test relies on: it expects the
    // menu bar menus first and the numbered ones after them.
    void registerMenu(QMenu* menu) override { registeredMenus.push_back(menu); }
    void createRecentFileActions() override
    {
        // This has to look at the actions at the moment the hook runs, because later both of them
        // may exist and the order could no longer be seen. If action 14 exists and 16 doesn't, the
        // flag becomes true. Action 15 isn't looked at.
        recentFilesAfter14Before16 = getAction(14) && !getAction(16);
        // One placeholder stands for the whole list of recent files, so the menu test needs a
        // single marker to find its position. A second run of the hook would replace the pointer
        // while the first action stays with the window.
        recentFileMarker = new QAction(QStringLiteral("recent file"), this);
    }
    // The File menu and the marker both have to exist by now. The action is appended, so its place
    // in the menu depends on when this hook is called among the other additions.
    void addRecentFileActions() override { topMenu(FileMenu)->addAction(recentFileMarker); }
    void createWindowListActions() override
    {
        // Works like the recent file check, here between actions 140 and 141. Creating action 141
        // before the hook runs would give false.
        windowListAfter140Before141 = getAction(140) && !getAction(141);
        windowListMarker = new QAction(QStringLiteral("window list"), this);
    }
    // Appending puts the marker after whatever the Window menu has so far. The menu test expects
    // it as the last item, behind a separator.
    void addWindowListActions() override { topMenu(WindowMenu)->addAction(windowListMarker); }
    KGViewBase* getViewCommands() override { return view; }
    void createMenuHeader(QMenu* menu, QPointer<QLabel>& header) override
    {
        // Returning early leaves the menu without a header entry and the caller's pointer
        // unchanged. With a pointer that was null before, menuHeader() has no label to give.
        if (!m_makeHeaders)
            return;
        // The label starts without a parent or text. Its text is filled in by a later step, and
        // because that text contains an hr tag, QLabel treats it as rich text and draws the rule.
        auto* label = new QLabel;
        label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        // The font is copied and only its weight is changed, so the label keeps the family and
        // size it would have had anyway.
        QFont font = label->font();
        font.setWeight(QFont::Bold);
        label->setFont(font);
        auto* action = new QWidgetAction(this);
        // QWidgetAction takes ownership of the label here. The action itself belongs to the window
        // and not to the menu, as adding an action to a menu doesn't transfer ownership.
        action->setDefaultWidget(label);
        // The entry is appended, so it stands first only if this method is called while the menu
        // is still empty.
        menu->addAction(action);
        // Handing the label back lets the titles be set later. As a QPointer it turns null when
        // the label is deleted, which allows a check before use.
        header = label;
    }

protected:
    void changeEvent(QEvent* event) override
    {
        // Qt sends this event to widgets when a translator is installed or removed. Other kinds of
        // change events leave the counter and the titles alone.
        if (event->type() == QEvent::LanguageChange) {
            ++languageChanges;
            createMenuTitles();
        }
        // The base class gets the event in either case, so its own handling isn't lost. On a
        // language change the titles have been set again before it runs.
        MainWindow_StatusTips::changeEvent(event);
    }

private:
    // Set once by the constructor and not changed afterwards, so menus rebuilt by createMenus()
    // follow the same choice as the first ones.
    bool m_makeHeaders;
};
