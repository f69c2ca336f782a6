#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>

class KGViewBase;
class QAction;
class QIcon;
class QLabel;
class QMenu;
class QString;

// The base of the main window: one QAction per command identifier (0 to 354, all
// but ID_FILE_MRU_FILE, 150 and 151), the menu bar with its ten menus and the 29
// numbered menus, the refresh of the action states, and the routing of every
// triggered action to its command handler or, for the view commands, to the
// active document window's KGViewBase.
//
// The window is the chain MainWindowBase -> MainWindow_Actions (texts) ->
// MainWindow_StatusTips (tips) -> MainWindow (handlers). The derived window
// runs the set-up steps in this order: createActions, createMenuBar (which ends
// with createMenus), createToolBars, its own steps, createMenuTitles (again on
// every language change), then connectActions once. Overrides of createActions,
// createMenuBar, createMenus and connectActions call the base first.
//
// Threads: main thread only. The actions, numbered menus and header labels are
// children of the window; a pointer from getAction stays valid for the life of
// the window, one from getMenu while the menu exists.
class MainWindowBase : public QMainWindow {
    Q_OBJECT

public:
    // Command identifiers below this may have an action.
    static constexpr int kCommandCount = 355;
    static constexpr int kNumberedMenuCount = 29;

    // The menus of the menu bar, in menu-bar order.
    enum TopMenu : int {
        FileMenu,
        EditMenu,
        ViewMenu,
        TracesMenu,
        FiltersMenu,
        MarkersMenu,
        NotesMenu,
        ToolsMenu,
        WindowMenu,
        HelpMenu,
        TopMenuCount,
    };

    explicit MainWindowBase(QWidget* parent);
    ~MainWindowBase() override;

    // Command handlers (called on QAction::triggered, without the check state)
    // and update handlers (called by updateActionStates with the command's own
    // action; they set enabled, checkable and checked from the model).
    virtual void onFileNew() = 0;
    virtual void onFileOpen() = 0;
    virtual void onFileOpenVideolink() = 0;
    virtual void onFileOpenProject() = 0;
    virtual void onFileAddAudioTrack() = 0;
    virtual void onFileSaveall() = 0;
    virtual void onFileExportaudio() = 0;
    virtual void onFileExportvideo() = 0;
    virtual void onUpdateFileExportvideo(QAction* action) = 0;
    virtual void onFileSavescreenshot() = 0;
    virtual void onFileExportanimation() = 0;
    virtual void onFileExportdata() = 0;
    virtual void onEditPaste() = 0;
    virtual void onUpdateEditPaste(QAction* action) = 0;
    virtual void onEditClear() = 0;
    virtual void onUpdateEditClear(QAction* action) = 0;
    virtual void onEditClearAll() = 0;
    virtual void onUpdateEditClearAll(QAction* action) = 0;
    virtual void onEditSetselection() = 0;
    virtual void onEditNormalizevolume() = 0;
    virtual void onEditReverse() = 0;
    virtual void onEditCombineStereo() = 0;
    virtual void onUpdateEditCombineStereo(QAction* action) = 0;
    virtual void onEditSplitStereo() = 0;
    virtual void onUpdateEditSplitStereo(QAction* action) = 0;
    virtual void onEditConvertFormat() = 0;
    virtual void onUpdateEditConvertFormat(QAction* action) = 0;
    virtual void onEditGeneratesound() = 0;
    virtual void onToolsZoomin() = 0;
    virtual void onToolsZoomout() = 0;
    virtual void onViewPiano() = 0;
    virtual void onUpdateViewPiano(QAction* action) = 0;
    virtual void onViewAmbitusview() = 0;
    virtual void onUpdateViewAmbitusview(QAction* action) = 0;
    virtual void onViewStatusbar() = 0;
    virtual void onUpdateViewStatusbar(QAction* action) = 0;
    virtual void onViewVibrato() = 0;
    virtual void onUpdateViewVibrato(QAction* action) = 0;
    virtual void onViewShorttermaudio() = 0;
    virtual void onUpdateViewShorttermaudio(QAction* action) = 0;
    virtual void onViewEggHistory() = 0;
    virtual void onUpdateViewEggHistory(QAction* action) = 0;
    virtual void onViewMarkerlist() = 0;
    virtual void onUpdateViewMarkerlist(QAction* action) = 0;
    virtual void onViewFrequencyDecayGraph() = 0;
    virtual void onUpdateViewFrequencyDecayGraph(QAction* action) = 0;
    virtual void onViewVowelchart() = 0;
    virtual void onUpdateViewVowelchart(QAction* action) = 0;
    virtual void onViewAnalysis() = 0;
    virtual void onUpdateViewAnalysis(QAction* action) = 0;
    virtual void onViewFilterlist() = 0;
    virtual void onUpdateViewFilterlist(QAction* action) = 0;
    virtual void onViewPractice() = 0;
    virtual void onUpdateViewPractice(QAction* action) = 0;
    virtual void onViewSoundgenerator() = 0;
    virtual void onUpdateViewSoundgenerator(QAction* action) = 0;
    virtual void onViewSecondarytimescales() = 0;
    virtual void onUpdateViewSecondarytimescales(QAction* action) = 0;
    virtual void onViewColorlegend() = 0;
    virtual void onUpdateViewColorlegend(QAction* action) = 0;
    virtual void onViewFullscreen() = 0;
    virtual void onUpdateViewFullscreen(QAction* action) = 0;
    virtual void onTracesSetpeakdistances() = 0;
    virtual void onTracesCut() = 0;
    virtual void onFilterCreateLtasFilters() = 0;
    virtual void onRulersSyncAllWindows() = 0;
    virtual void onUpdateRulersSyncAllWindows(QAction* action) = 0;
    virtual void onMarkerSetLtas() = 0;
    virtual void onUpdateMarkerSetLtas(QAction* action) = 0;
    virtual void onMarkerResetLtas() = 0;
    virtual void onMarkerSyncLtas() = 0;
    virtual void onUpdateMarkerSyncLtas(QAction* action) = 0;
    virtual void onMarkerPrevious() = 0;
    virtual void onMarkerNext() = 0;
    virtual void onMarkersZoomtocurrentmarker() = 0;
    virtual void onMarkertypeAuto() = 0;
    virtual void onUpdateMarkertypeAuto(QAction* action) = 0;
    virtual void onMarkertypePoint() = 0;
    virtual void onUpdateMarkertypePoint(QAction* action) = 0;
    virtual void onMarkertypeRange() = 0;
    virtual void onUpdateMarkertypeRange(QAction* action) = 0;
    virtual void onMarkersShowallmarkers() = 0;
    virtual void onUpdateMarkersShowallmarkers(QAction* action) = 0;
    virtual void onMarkersShowmarkersonspectrogram() = 0;
    virtual void onUpdateMarkersShowmarkersonspectrogram(QAction* action) = 0;
    virtual void onMarkersShowmarkersontimeline() = 0;
    virtual void onUpdateMarkersShowmarkersontimeline(QAction* action) = 0;
    virtual void onMarkersRemoveAllOverlays() = 0;
    virtual void onMarkersImportfolderstructure() = 0;
    virtual void onSlidersSelectall() = 0;
    virtual void onToolsStartanalyzer() = 0;
    virtual void onToolsUseVideo() = 0;
    virtual void onUpdateToolsUseVideo(QAction* action) = 0;
    virtual void onToolsManageprofiles() = 0;
    virtual void onToolsCustomizeToolbars() = 0;
    virtual void onToolsOptions() = 0;
    virtual void onWindowTilehorizontally() = 0;
    virtual void onUpdateWindowTilehorizontally(QAction* action) = 0;
    virtual void onWindowTilevertically() = 0;
    virtual void onUpdateWindowTilevertically(QAction* action) = 0;
    virtual void onWindowTilingOff() = 0;
    virtual void onWindowMovetabtootherpane() = 0;
    virtual void onUpdateWindowMovetabtootherpane(QAction* action) = 0;
    virtual void onWindowNewwindowofcurrentfile() = 0;
    virtual void onUpdateWindowNewwindowofcurrentfile(QAction* action) = 0;
    virtual void onWindowCloseAll() = 0;
    virtual void onWindowCloseallbutactive() = 0;
    virtual void onHelpFinder() = 0;
    virtual void onHelpShowQuickstart() = 0;
    virtual void onHelpShowWelcomeDialog() = 0;
    virtual void onHelpShowGestureOverlay() = 0;
    virtual void onUpdateHelpShowGestureOverlay(QAction* action) = 0;
    virtual void onHelpEditTranslation() = 0;
    virtual void onHelpReloadTranslation() = 0;
    virtual void onHelpOpensamplefiles() = 0;
    virtual void onHelpSendsupportrequest() = 0;
    virtual void onHelpSupportWebsite() = 0;
    virtual void onHelpCheckfornewversion() = 0;
    virtual void onAppAbout() = 0;
    virtual void onSlidersPianoSetsSlider() = 0;
    virtual void onUpdateSlidersPianoSetsSlider(QAction* action) = 0;
    virtual void onToolbarScalelinear() = 0;
    virtual void onUpdateToolbarScalelinear(QAction* action) = 0;
    virtual void onToolbarScalelog() = 0;
    virtual void onUpdateToolbarScalelog(QAction* action) = 0;
    virtual void onScaleverticalSpectrum() = 0;
    virtual void onUpdateScaleverticalSpectrum(QAction* action) = 0;
    virtual void onScalehorizontalSpectrum() = 0;
    virtual void onUpdateScalehorizontalSpectrum(QAction* action) = 0;
    virtual void onScaleverticalSpectrogram() = 0;
    virtual void onUpdateScaleverticalSpectrogram(QAction* action) = 0;
    virtual void onScalehorizontalSpectrogram() = 0;
    virtual void onUpdateScalehorizontalSpectrogram(QAction* action) = 0;
    virtual void onToolbarAnalyzerSpectrum() = 0;
    virtual void onUpdateToolbarAnalyzerSpectrum(QAction* action) = 0;
    virtual void onToolbarAnalyzerSpectrogram() = 0;
    virtual void onUpdateToolbarAnalyzerSpectrogram(QAction* action) = 0;
    virtual void onZoominCurrent() = 0;
    virtual void onZoomoutCurrent() = 0;
    virtual void onOptionsAudio() = 0;
    virtual void onOptionsDevice() = 0;
    virtual void onOptionsAnalyzer() = 0;
    virtual void onOptionsAnalyzerview() = 0;
    virtual void onOptionsColormap() = 0;
    virtual void onOptionsScale() = 0;
    virtual void onOptionsSliders() = 0;
    virtual void onToggleLanguage() = 0;
    virtual void onMarkerSearch() = 0;
    virtual void onMarkerEditcurrent() = 0;
    virtual void onMarkersZoomtopreviousmarker() = 0;
    virtual void onMarkersZoomtonextmarker() = 0;
    virtual void onToolsRewindStartOfFile() = 0;
    virtual void onToolsForwardEndOfFile() = 0;
    virtual void onVolumeIncreaseinput() = 0;
    virtual void onVolumeDecreaseinput() = 0;
    virtual void onVolumeIncreaseoutput() = 0;
    virtual void onVolumeDecreaseoutput() = 0;
    virtual void onSoundgeneratorStartplayback() = 0;
    virtual void onUpdateSoundgeneratorStartplayback(QAction* action) = 0;
    virtual void onSoundgeneratorStop() = 0;
    virtual void onSoundgeneratorRecord() = 0;
    virtual void onUpdateSoundgeneratorRecord(QAction* action) = 0;
    virtual void onVowelchartAddnodes() = 0;
    virtual void onUpdateVowelchartAddnodes(QAction* action) = 0;
    virtual void onVowelchartDeletenode() = 0;
    virtual void onUpdateVowelchartDeletenode(QAction* action) = 0;
    virtual void onWindowNext() = 0;
    virtual void onWindowPrevious() = 0;
    virtual void onDisplaySmoothedSpectrum() = 0;
    virtual void onUpdateDisplaySmoothedSpectrum(QAction* action) = 0;
    virtual void onDisplaySmoothedAverageSpectra() = 0;
    virtual void onUpdateDisplaySmoothedAverageSpectra(QAction* action) = 0;
    virtual void onDisplayUnfilteredSpectrum() = 0;
    virtual void onUpdateDisplayUnfilteredSpectrum(QAction* action) = 0;
    virtual void onDisplayResonanceCurve() = 0;
    virtual void onUpdateDisplayResonanceCurve(QAction* action) = 0;
    virtual void onSpectrumcontextLabelharmonics() = 0;
    virtual void onUpdateSpectrumcontextLabelharmonics(QAction* action) = 0;
    virtual void onSpectrumcontextWritecursorinfo() = 0;
    virtual void onUpdateSpectrumcontextWritecursorinfo(QAction* action) = 0;
    virtual void onViewSpectrumPiano() = 0;
    virtual void onUpdateViewSpectrumPiano(QAction* action) = 0;
    virtual void onViewSpectrumAmbitusview() = 0;
    virtual void onUpdateViewSpectrumAmbitusview(QAction* action) = 0;
    virtual void onSpectrumcontextHorzStacked() = 0;
    virtual void onUpdateSpectrumcontextHorzStacked(QAction* action) = 0;
    virtual void onViewHideShorttermView() = 0;
    virtual void onDisplayMeanPitch() = 0;
    virtual void onUpdateDisplayMeanPitch(QAction* action) = 0;
    virtual void onDisplaySpectrogramPeaks() = 0;
    virtual void onUpdateDisplaySpectrogramPeaks(QAction* action) = 0;
    virtual void onDisplaySpectrogramGeneratorResonances() = 0;
    virtual void onUpdateDisplaySpectrogramGeneratorResonances(QAction* action) = 0;
    virtual void onViewHideLongtermView() = 0;
    virtual void onShowCurrentNote() = 0;
    virtual void onUpdateShowCurrentNote(QAction* action) = 0;
    virtual void onEditfundamentalrangescheme() = 0;
    virtual void onUpdateEditfundamentalrangescheme(QAction* action) = 0;
    virtual void onViewHideStaffView() = 0;
    virtual void onViewHideSpectrumStaffView() = 0;
    virtual void onViewHidePiano() = 0;
    virtual void onViewHideSpectrumPiano() = 0;
    virtual void onViewHideSpectrumIntensityScale() = 0;
    virtual void onViewHideSpectrogramTimeScale() = 0;
    virtual void onViewHideTimelineTimeScale() = 0;
    virtual void onViewHideSecondaryTimeScale() = 0;
    virtual void onViewHideFrequencyScale() = 0;
    virtual void onVowelchartcontextDisplayResonanceCurve() = 0;
    virtual void onUpdateVowelchartcontextDisplayResonanceCurve(QAction* action) = 0;
    virtual void onVowelchartcontextResetvoice() = 0;
    virtual void onVowelchartcontextDeleteAllPathnodes() = 0;
    virtual void onVowelchartcontextShowresonancematrix() = 0;
    virtual void onUpdateVowelchartcontextShowresonancematrix(QAction* action) = 0;
    virtual void onVowelchartcontextShowharmonicvowels() = 0;
    virtual void onUpdateVowelchartcontextShowharmonicvowels(QAction* action) = 0;
    virtual void onVowelchartcontextLogarithmic() = 0;
    virtual void onUpdateVowelchartcontextLogarithmic(QAction* action) = 0;
    virtual void onVowelchartcontextLockAspectratio() = 0;
    virtual void onUpdateVowelchartcontextLockAspectratio(QAction* action) = 0;
    virtual void onVowelchartcontextResetzoom() = 0;
    virtual void onVowelchartcontextEditvowelpositions() = 0;
    virtual void onUpdateVowelchartcontextEditvowelpositions(QAction* action) = 0;
    virtual void onVowelchartcontextEditfrequencyranges() = 0;
    virtual void onViewHideVowelChart() = 0;
    virtual void onMarkersSelectAll() = 0;
    virtual void onMarkercontextExploreFolder() = 0;
    virtual void onMarkercontextDelete() = 0;
    virtual void onMarkersRemoveMissingFiles() = 0;
    virtual void onViewHideMarkerlist() = 0;
    virtual void onViewResetAmplitudeZoom() = 0;
    virtual void onViewWaveformFilmstrip() = 0;
    virtual void onUpdateViewWaveformFilmstrip(QAction* action) = 0;
    virtual void onViewHideWaveform() = 0;
    virtual void onViewTimelineAmplitudescale() = 0;
    virtual void onUpdateViewTimelineAmplitudescale(QAction* action) = 0;
    virtual void onViewTimelineFilmstrip() = 0;
    virtual void onUpdateViewTimelineFilmstrip(QAction* action) = 0;
    virtual void onViewHideTimeline() = 0;
    virtual void onEggDisplayAudio() = 0;
    virtual void onUpdateEggDisplayAudio(QAction* action) = 0;
    virtual void onEggDisplayDAudio() = 0;
    virtual void onUpdateEggDisplayDAudio(QAction* action) = 0;
    virtual void onEggDisplayEgg() = 0;
    virtual void onUpdateEggDisplayEgg(QAction* action) = 0;
    virtual void onEggDisplayDEgg() = 0;
    virtual void onUpdateEggDisplayDEgg(QAction* action) = 0;
    virtual void onEggDisplayEggTangent() = 0;
    virtual void onUpdateEggDisplayEggTangent(QAction* action) = 0;
    virtual void onEggCqUseDeggPeaks() = 0;
    virtual void onUpdateEggCqUseDeggPeaks(QAction* action) = 0;
    virtual void onEggShowSecondaryShorttermEgg() = 0;
    virtual void onUpdateEggShowSecondaryShorttermEgg(QAction* action) = 0;
    virtual void onViewHideShorttermEgg() = 0;
    virtual void onRestartMiniShorttermEggMorph() = 0;
    virtual void onViewHideMiniShorttermEgg() = 0;
    virtual void onEggHistoryEggWavegram() = 0;
    virtual void onUpdateEggHistoryEggWavegram(QAction* action) = 0;
    virtual void onEggHistoryDeggWavegram() = 0;
    virtual void onUpdateEggHistoryDeggWavegram(QAction* action) = 0;
    virtual void onEggHistoryCq() = 0;
    virtual void onUpdateEggHistoryCq(QAction* action) = 0;
    virtual void onEggHistoryDeggMax() = 0;
    virtual void onUpdateEggHistoryDeggMax(QAction* action) = 0;
    virtual void onEggHistoryDeggMin() = 0;
    virtual void onUpdateEggHistoryDeggMin(QAction* action) = 0;
    virtual void onViewHideEggHistory() = 0;
    virtual void onVibratoRate() = 0;
    virtual void onUpdateVibratoRate(QAction* action) = 0;
    virtual void onVibratoExtent() = 0;
    virtual void onUpdateVibratoExtent(QAction* action) = 0;
    virtual void onVibratoCycles() = 0;
    virtual void onUpdateVibratoCycles(QAction* action) = 0;
    virtual void onViewHideVibratoView() = 0;
    virtual void onViewHideColorLegend() = 0;
    virtual void onViewHideMarkersSpectrogram() = 0;
    virtual void onViewHideMarkersTimeline() = 0;
    virtual void onViewHideWaveformFilmstrip() = 0;
    virtual void onViewHideTimelineFilmstrip() = 0;
    virtual void onToolsLivePreview() = 0;
    virtual void onUpdateToolsLivePreview(QAction* action) = 0;
    virtual void onVideoviewcontextTogglemaximized() = 0;
    virtual void onUpdateVideoviewcontextTogglemaximized(QAction* action) = 0;
    virtual void onVideoviewcontextRotateleft() = 0;
    virtual void onVideoviewcontextRotateright() = 0;
    virtual void onVideoviewcontextMirror() = 0;
    virtual void onUpdateVideoviewcontextMirror(QAction* action) = 0;
    virtual void onVideoviewcontextResetorientation() = 0;
    virtual void onVideoviewcontextResetzoom() = 0;
    virtual void onVideoviewcontextFitframetovideo() = 0;
    virtual void onVideoviewcontextStepbackward() = 0;
    virtual void onVideoviewcontextStepforward() = 0;
    virtual void onVideoviewcontextSkipbackward() = 0;
    virtual void onVideoviewcontextSkipforward() = 0;
    virtual void onVideoviewcontextShowfilmstrips() = 0;
    virtual void onUpdateVideoviewcontextShowfilmstrips(QAction* action) = 0;
    virtual void onViewHideVideoview() = 0;
    virtual void onCopyRulers() = 0;
    virtual void onCopyFilters() = 0;
    virtual void onCopySliders() = 0;
    virtual void onCopyAllFrequencyItems() = 0;
    virtual void onCopyMarkers() = 0;
    virtual void onCopyAllOverlayItems() = 0;
    virtual void onCopyAudioOnly() = 0;
    virtual void onUpdateCopyAudioOnly(QAction* action) = 0;

    // The action of a command identifier; null for 15, 150, 151, for numbers
    // outside 0 to 354 and before createActions. Never creates one.
    virtual QAction* getAction(int id);
    // Numbered menu 1 to 29 while it exists, else null. Never creates one.
    virtual QMenu* getMenu(int number);
    // Deletes and rebuilds the 29 numbered menus; called by createMenuBar.
    virtual void createMenus();
    // The display name and icon of a toolbar item that is no action.
    virtual bool getToolbarWidgetInfo(int id, QString& name, QIcon& icon) = 0;
    virtual void createToolBars();
    // Creates the 352 command actions; the recent-file actions after
    // ID_FILE_PROJECT_MEDIA, the window-list actions after ID_WINDOW_CLOSEALLBUTACTIVE.
    virtual void createActions();
    // Sets every text of the command layer for the current language.
    virtual void createMenuTitles();
    virtual void setActionTexts() = 0;
    virtual void setFileMenuTexts() = 0;
    virtual void setStatusTips() = 0;
    virtual void createMenuBar();
    // Connects every action to its handler, or to the active document window's operation of the
    // same command; runs once per window.
    virtual void connectActions();
    // The window's update handlers in command order, then the update operations
    // of the active document window's KGViewBase when there is one.
    virtual void updateActionStates();
    // Called for each menu of the menu bar and numbered menus 1 to 27, right
    // after creation and before any item is added.
    virtual void registerMenu(QMenu* menu) = 0;
    virtual void createRecentFileActions() = 0;
    virtual void addRecentFileActions() = 0;
    virtual void createWindowListActions() = 0;
    virtual void addWindowListActions() = 0;
    // The view commands of the active document window, or null. Asked again by
    // every forwarded command and every refresh.
    virtual KGViewBase* getViewCommands() = 0;
    // May put a header label at the top of a numbered menu and store it in header.
    virtual void createMenuHeader(QMenu* menu, QPointer<QLabel>& header) = 0;

    // A menu of the menu bar; null before createMenuBar and after the menu bar deleted it.
    QMenu* topMenu(TopMenu menu) const;
    // The header label of numbered menu 1 to 29, or null.
    QLabel* menuHeader(int number) const;

private:
    void createAction(int id);

    std::array<QAction*, kCommandCount> m_actions {};
    std::array<QPointer<QMenu>, TopMenuCount> m_topMenus;
    std::array<QPointer<QMenu>, kNumberedMenuCount + 1> m_menus;
    std::array<QPointer<QLabel>, kNumberedMenuCount + 1> m_menuHeaders;
    bool m_actionsConnected = false;
};
