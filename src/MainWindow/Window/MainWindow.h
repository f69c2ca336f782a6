#pragma once

#include "Audio/Devices/DeviceAccessChecker.h"
#include "Core/Listeners/AppEngineListener.h"
#include "Core/Listeners/DeviceChangeListener.h"
#include "Core/Listeners/RecordingStatusListener.h"
#include "Core/Ui/CDPI.h"
#include "Engine/Facade/FileMarkerListener.h"
#include "MainWindow/Documents/RecentFileList.h"
#include "MainWindow/Notifier/SystemMonitor.h"
#include "MainWindow/Texts/MainWindow_StatusTips.h"
#include "MainWindow/Toolbars/ToolbarWidgets.h"
#include "MainWindow/Window/FieldKeyFilter.h"
#include "MainWindow/Window/HiddenActionKeys.h"
#include "MainWindow/Window/PlaybackSpeedMenu.h"
#include "MainWindow/Window/RecordingNamer.h"
#include "MainWindow/Window/ZoomActionProxy.h"
#include "Session/MainWindows/FileSessionManager.h"
#include "Settings/Options/OptionsChangeListener.h"
#include "Settings/Options/OutputZoomListener.h"
#include "Views/Frequency/Atlas/StatusbarSource.h"

#include <QElapsedTimer>

#include <QAction>
#include <QList>
#include <QPointer>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AppEngine;
class BusyIndicator;
class DocumentPanes;
class DocumentPrompts;
class DocumentView;
class DocumentViewFactory;
class FileSession;
class IPAChartViewFrame;
class MainWindowServices;
class MdiParentWidget;
class NumericEditWidget;
class QListWidget;
class QWidgetAction;
class VideoViewBase;
class VersionCheckClient;
class PlaceholderWidget;
class QDialog;
class LinLogConverter;
class QComboBox;
class QLabel;
class ToolTipLabel;
class QMenu;
class SessionHandle;
struct SessionFileEntry;
namespace Options {
class AuxWindowLayout;
}

// The program's one top-level window: the document panes with one tab per document window,
// the menus of its base layers, the recent-file and window lists, the window state in the
// platform settings store, the names of new recordings, opening, saving and closing of
// documents, and the start-up work that needs a shown window (reopening the last run's
// documents, restoring and rescuing crashed sessions).
//
// It is built in two steps (constructor, initialize); its show posts the start-up event, on
// which onStartupDeferred runs once; that posts the second start-up event, on which the
// actions are connected, once.
//
// It is the registered FileSessionManager::MainAppWindow from its construction to its
// destruction: the engine, the documents and the dialogs reach it there.
//
// Threads: main thread only, but for the volume notifications, which come from the mixer's
// watcher thread and only emit volumeHasChanged. The window owns its document views (one per
// engine session it shows); the engine owns the sessions. The services, the view factory and the
// prompts are not owned and outlive the window.
class MainWindow : public MainWindow_StatusTips,
                   public FileSessionManager::MainAppWindow,
                   public AppEngineListener,
                   public CDPI::WindowSource,
                   public StatusbarHost,
                   public Options::OptionsChangeListener,
                   public Options::OutputZoomListener,
                   public SystemMonitor::Client,
                   public DeviceChangeListener,
                   public RecordingStatusListener,
                   public FileMarkerListener,
                   public DeviceAccessChecker::Listener {
    Q_OBJECT

public:
    MainWindow(MainWindowServices& services, DocumentViewFactory& views, DocumentPrompts& prompts,
        QWidget* parent = nullptr);
    ~MainWindow() override;

    // The second step: document area, actions, menus, window state, timers.
    void initialize();

    static int startupEventType();
    static int secondStartupEventType();

    // Window state (group "mainwindow").
    void restoreWindowState();
    void saveWindowState();
    // Tabs, title and lists; the layout timer runs it 25 ms after a request.
    void refreshLayout();
    void scheduleLayoutRefresh();
    QString newRecordingName();
    // Applies the hotkey table to the actions; a cleared entry leaves the action's keys as they
    // are, save those that the table now gives another command or the screenshot, and a profile
    // hotkey looks its settings profile up again when triggered.
    void updateShortcuts();

    // Title, file commands, lists and action states.
    void updateWindowTitle();
    void updateWindowListActions();
    void updateRecentFileActions();
    void updateActions();
    // Runs updateActions 25 ms later, once for a burst of requests; a key that may be a shortcut
    // runs a pending one first, so that it finds its action's state current.
    void scheduleActionUpdate();
    // Runs the pending updateActions now; nothing when none waits. For what triggers actions
    // without a key: remote control.
    void settleActionStates();
    static QString cleanActionText(QString text);
    QString actionText(int id);
    QString actionTextWithShortcut(int id);
    QString menuTitle(int index) override;
    // File, Edit, View, Filters, Markers, Notes, Tools, Window, Help for 0 to 8.
    QMenu* menuByIndex(int index) const;
    // The "Playback Speed" menu, filled on first use; null when it does not exist.
    QMenu* playbackSpeedMenu();
    PlaybackSpeedMenu* playbackSpeedEntries() const { return m_speedMenu.get(); }
    // Adds the Playback Speed menu and a separator to a context menu, before the video step
    // entry when it holds one.
    void insertPlaybackSpeedMenu(QMenu* menu);
    // The spectrogram orientation entries show exactly when the option asks for them.
    void updateSpectrogramOrientationActions();

    // The status bar: the readouts of the view under the pointer (time, frequency, note and
    // intensity, each a caption and a value) and the busy indicator; it exists only while the
    // window layout's status-bar bit is set.
    void createStatusBar();
    void applyStatusBarStyle();
    void updateStatusCaptions();
    void clearStatus(bool all) override;
    void updateStatus(StatusbarSource& source) override;
    // Nesting calls; the indicator shows while any is open.
    void beginBusy();
    void endBusy();
    QLabel* statusCaptionLabel(int field) const;
    QLabel* statusValueLabel(int field) const;
    BusyIndicator* busyIndicator() const;
    // A status tip, its first line only, while the status bar is shown; else nothing.
    void showStatusTip(const QString& tip);

    // Document windows.
    DocumentView* activeView() const;
    DocumentView* viewOfWindow(int windowId) const;
    std::vector<DocumentView*> views() const;
    DocumentPanes* documentPanes() const { return m_panes.get(); }
    // The vowel chart's dock in the right dock area; null until the chart is first shown.
    IPAChartViewFrame* vowelChart() const;
    // The chart view while the dock is shown: its own rectangle (a null one when hidden or not
    // on screen) and the widget (else null); showing the dock raises it.
    QRect vowelChartViewRect() const;
    QWidget* vowelChartView() const;
    void showVowelChart(bool show);
    // update runs when the chart view's size or the dock's visibility changes.
    void connectVowelChartVisibility(QObject* receiver, const std::function<void()>& update);
    // The tone generator's default node and current node take the built-in resonances, the path
    // nodes follow, and the generator and its listeners are told.
    void resetResonancesToDefault();
    // Image and video export through the installed export host: the main window (or the dialog
    // in front) into an image file, the active document's views into an MP4 file.
    void exportImage(bool fromHotkey);
    void exportVideo();
    void onScreenshotHotkey();
    void exportDialogImage(QWidget* dialog);
    // The translucent mark over the vowel chart while it is a capture source.
    void setVowelChartCaptureMark(bool marked);
    void clearVowelChartCaptureMark();
    int vowelChartCaptureMark() const { return m_vowelChartCaptureMark; }
    // The dock and toolbar arrangement (QMainWindow state, version 0) as Base64 text.
    void saveWindowStateToRecord(Options::AuxWindowLayout& record) const;
    void restoreWindowStateFromRecord(const Options::AuxWindowLayout& record);
    // A new or reused document window; null when none could be made. createFile starts a new
    // empty recording named name, or newRecordingName when name is empty.
    DocumentView* newView(bool createFile, const QString& name, FileSession* shared);
    // One more window on an open document; its window id, -1 on failure.
    int createAnotherView(FileSession* document);
    void setCurrentFile(const QString& path);
    // After a document was saved under a new name (a file or a project folder): the recent files,
    // the window's file path when it is the active document's, the titles and the tabs.
    void onDocumentRenamed(const QString& path);
    // Adds the audio file as the active document's second track (aligned to the first with
    // align), under a progress window; false when there is no document with audio or the file
    // could not be read.
    bool addSecondAudioTrack(const QString& path, bool align);
    // Under remote control failures go to the log instead of message boxes.
    bool remoteControlOn() const;
    void closeView(DocumentView* view);
    RecentFileList& recentFiles() { return m_recentFiles; }
    // Applies the window layout's fullScreen flag: the menu bar, the status bar, the toolbars
    // and the document tab bars go and come back; the status bar only when the layout shows it.
    void applyFullScreen();
    // The same at start, only when fullScreen is on; always true.
    bool applyStartupFullScreen();
    // Follows the DPI changes of the native window's current screen.
    void watchScreenMetrics();
    // Measures the screen again and redraws every document at the new scale.
    void onScreenMetricsChanged();

    // Opening. False: not opened (an error was shown or logged, or the window is closing).
    bool openFile(const QString& path, int index, int count);
    bool openFile(const QString& path, const QString& companionAudio, int index, int count);
    void showOpenDialog(const QString& startFolder);
    bool isOpeningFile() const { return m_opening; }
    bool isClosing() const { return m_closing; }

    // Saving and closing. saveActiveDocument: false when the document was not saved.
    bool saveActiveDocument() override;
    // The active document as a project folder at path, without a dialog: under a new name
    // unless it already is that project; false without a document or when the save failed.
    bool saveActiveProject(const QString& path, bool copyMedia) override;
    void saveActiveDocumentAs();
    void onFileClose();
    bool saveFile();
    bool tryCloseView(DocumentView* view);
    // Asks to save each modified document (active one too when includeActive), then closes
    // them; false, with every document still open, when one was cancelled.
    bool closeSessions(bool includeActive);
    // A document has changes that are not saved, or a recording runs.
    bool hasUnsavedWork() const;
    // The context menu of a document tab; the caller shows and owns it.
    QMenu* tabContextMenu();
    // Whether one of the registered menus (menu bar or context menu) is showing.
    bool isMenuOpen() const { return !m_openMenu.isNull(); }
    // A press at the point of the graph window (its logical coordinates): while the document area
    // is split and the point lies in the other pane, that pane and the document of its current
    // window become the active ones; true when that document was found. A press in the active
    // pane changes nothing.
    bool activatePaneAt(QPointF point);

    // Deferred start-up.
    void onStartupDeferred();
    // The sound font, when the start-up search found no valid copy: downloaded from its host (with
    // a retry question) until it verifies, then the MIDI devices open again. Nothing in safe mode or
    // without a sound-font host.
    void downloadSoundFont();
    void downloadSoundFont(const QString& url, int32_t expectedSize, const char* expectedDigest);
    static QString soundFontDownloadUrl();
    // The placeholder dock; null without one.
    PlaceholderWidget* placeholderDock() const;
    // The version query of the update check (0 automatic, 1 manual); its answer arrives later and
    // may offer the newest build through the updater.
    void startVersionCheck(int mode);
    // Hands the update feed to the updater, which shows the newest release.
    void checkForUpdates();
    bool restoreCrashedSessions();
    void reopenSessionFiles();
    void discardCrashedSessions();
    void rescueCrashedSession(const std::string& fullPath, const std::string& xml,
        const std::vector<SessionFileEntry>& files, int32_t loadedFileNum, int32_t recordedFileNum,
        int32_t recordedFileSize);
    void showRescueNotice();
    bool isStartupFinished() const { return m_startupFinished; }
    bool areActionsConnected() const { return m_actionsConnected; }
    int rescuedSessionCount() const { return m_rescuedSessionCount; }
    const QString& lastRescueFolder() const { return m_lastRescueFolder; }

    // The refresh rate of the screen that shows the window; 60 without one.
    double displayRefreshRate() const;
    // While the user wants context-menu titles ("showContextMenuTitles"), a bold centred title
    // label at the end of the menu (so far), handed back through title for its text; otherwise
    // nothing, and title stays as it was.
    void addContextMenuTitle(QMenu* menu, QPointer<QLabel>& title);

    // CDPI::WindowSource: the screen metrics are those of this window's screen.
    QWindow* mainWindow() const override;

    // FileSessionManager::MainAppWindow.
    void onInputVolumeChanged() override { emit volumeHasChanged(); }
    void onOutputVolumeChanged() override { emit volumeHasChanged(); }
    // The level meter's timer: every 100 ms the engine's state starts its meter when it can.
    void startPeriodicTimer() override;
    void stopPeriodicTimer() override;
    double screenRefreshRate() const override { return displayRefreshRate(); }
    void updateUserInterface() override { updateActions(); }
    void ltasReady() override { emit ltasThreadHasFinished(); }
    // Makes the window the active one and shows its tab's context menu at the pointer.
    void showTabMenu(int windowId) override;
    bool openFile(const QString& path, int) override { return openFile(path, 0, 1); }
    bool addTakeFromFile(const QString& path) override { return addSecondAudioTrack(path, true); }
    // A progress window of the installed new-document dialogs; none without an active document.
    WaveViewLoadListener* createProgressDialog(const QString& title) override;
    QString commandText(int id) override { return actionText(id); }
    QString commandTextWithShortcut(int id) override { return actionTextWithShortcut(id); }
    void refreshUserInterface() override { updateActions(); }

    // AppEngineListener.
    void onSessionClosing(FileSession* session) override;
    void onActiveSessionChanged(FileSession* session) override;
    // The commands that need a selection, or a document's audio, follow without a menu opening.
    void onSelectionChanged(FileSession* session) override;
    void onDataModified(FileSession* session) override;

    // Command handlers of this window.
    void onFileNew() override;
    void onFileOpen() override;
    void onFileOpenProject() override;
    void onFileSaveall() override;
    void onUpdateFileExportvideo(QAction* action) override;
    void onFileExportdata() override;
    void onWindowNewwindowofcurrentfile() override;
    void onUpdateWindowNewwindowofcurrentfile(QAction* action) override;
    void onWindowCloseAll() override;
    void onWindowCloseallbutactive() override;

    // Command handlers of commands that this window does not offer yet.
    void onFileOpenVideolink() override;
    void onFileAddAudioTrack() override;
    void onFileExportaudio() override;
    void onFileExportvideo() override;
    void onFileSavescreenshot() override;
    void onFileExportanimation() override;
    void onEditPaste() override;
    void onUpdateEditPaste(QAction* action) override;
    void onEditClear() override;
    void onUpdateEditClear(QAction* action) override;
    void onEditClearAll() override;
    void onUpdateEditClearAll(QAction* action) override;
    void onEditSetselection() override;
    void onEditNormalizevolume() override;
    void onEditReverse() override;
    void onEditCombineStereo() override;
    void onUpdateEditCombineStereo(QAction* action) override;
    void onEditSplitStereo() override;
    void onUpdateEditSplitStereo(QAction* action) override;
    void onEditConvertFormat() override;
    void onUpdateEditConvertFormat(QAction* action) override;
    void onEditGeneratesound() override;
    void onToolsZoomin() override;
    void onToolsZoomout() override;
    void onViewPiano() override;
    void onUpdateViewPiano(QAction* action) override;
    void onViewAmbitusview() override;
    void onUpdateViewAmbitusview(QAction* action) override;
    void onViewStatusbar() override;
    void onUpdateViewStatusbar(QAction* action) override;
    void onViewVibrato() override;
    void onUpdateViewVibrato(QAction* action) override;
    void onViewShorttermaudio() override;
    void onUpdateViewShorttermaudio(QAction* action) override;
    void onViewEggHistory() override;
    void onUpdateViewEggHistory(QAction* action) override;
    void onViewMarkerlist() override;
    void onUpdateViewMarkerlist(QAction* action) override;
    void onViewFrequencyDecayGraph() override;
    void onUpdateViewFrequencyDecayGraph(QAction* action) override;
    void onViewVowelchart() override;
    void onUpdateViewVowelchart(QAction* action) override;
    void onViewAnalysis() override;
    void onUpdateViewAnalysis(QAction* action) override;
    void onViewFilterlist() override;
    void onUpdateViewFilterlist(QAction* action) override;
    void onViewPractice() override;
    void onUpdateViewPractice(QAction* action) override;
    void onViewSoundgenerator() override;
    void onUpdateViewSoundgenerator(QAction* action) override;
    void onViewSecondarytimescales() override;
    void onUpdateViewSecondarytimescales(QAction* action) override;
    void onViewColorlegend() override;
    void onUpdateViewColorlegend(QAction* action) override;
    void onViewFullscreen() override;
    void onUpdateViewFullscreen(QAction* action) override;
    void onTracesSetpeakdistances() override;
    void onTracesCut() override;
    void onFilterCreateLtasFilters() override;
    void onRulersSyncAllWindows() override;
    void onUpdateRulersSyncAllWindows(QAction* action) override;
    void onMarkerSetLtas() override;
    void onUpdateMarkerSetLtas(QAction* action) override;
    void onMarkerResetLtas() override;
    void onMarkerSyncLtas() override;
    void onUpdateMarkerSyncLtas(QAction* action) override;
    void onMarkerPrevious() override;
    void onMarkerNext() override;
    void onMarkersZoomtocurrentmarker() override;
    void onMarkertypeAuto() override;
    void onUpdateMarkertypeAuto(QAction* action) override;
    void onMarkertypePoint() override;
    void onUpdateMarkertypePoint(QAction* action) override;
    void onMarkertypeRange() override;
    void onUpdateMarkertypeRange(QAction* action) override;
    void onMarkersShowallmarkers() override;
    void onUpdateMarkersShowallmarkers(QAction* action) override;
    void onMarkersShowmarkersonspectrogram() override;
    void onUpdateMarkersShowmarkersonspectrogram(QAction* action) override;
    void onMarkersShowmarkersontimeline() override;
    void onUpdateMarkersShowmarkersontimeline(QAction* action) override;
    void onMarkersRemoveAllOverlays() override;
    void onMarkersImportfolderstructure() override;
    void onSlidersSelectall() override;
    void onToolsStartanalyzer() override;
    void onToolsUseVideo() override;
    void onUpdateToolsUseVideo(QAction* action) override;
    void onToolsManageprofiles() override;
    void onToolsCustomizeToolbars() override;
    void onToolsOptions() override;
    void onWindowTilehorizontally() override;
    void onUpdateWindowTilehorizontally(QAction* action) override;
    void onWindowTilevertically() override;
    void onUpdateWindowTilevertically(QAction* action) override;
    void onWindowTilingOff() override;
    void onWindowMovetabtootherpane() override;
    void onUpdateWindowMovetabtootherpane(QAction* action) override;
    void onHelpFinder() override;
    void onHelpShowQuickstart() override;
    void onHelpShowWelcomeDialog() override;
    void onHelpShowGestureOverlay() override;
    void onUpdateHelpShowGestureOverlay(QAction* action) override;
    void onHelpEditTranslation() override;
    void onHelpReloadTranslation() override;
    void onHelpOpensamplefiles() override;
    void onHelpSendsupportrequest() override;
    void onHelpSupportWebsite() override;
    void onHelpCheckfornewversion() override;
    void onAppAbout() override;
    void onSlidersPianoSetsSlider() override;
    void onUpdateSlidersPianoSetsSlider(QAction* action) override;
    void onToolbarScalelinear() override;
    void onUpdateToolbarScalelinear(QAction* action) override;
    void onToolbarScalelog() override;
    void onUpdateToolbarScalelog(QAction* action) override;
    void onScaleverticalSpectrum() override;
    void onUpdateScaleverticalSpectrum(QAction* action) override;
    void onScalehorizontalSpectrum() override;
    void onUpdateScalehorizontalSpectrum(QAction* action) override;
    void onScaleverticalSpectrogram() override;
    void onUpdateScaleverticalSpectrogram(QAction* action) override;
    void onScalehorizontalSpectrogram() override;
    void onUpdateScalehorizontalSpectrogram(QAction* action) override;
    void onToolbarAnalyzerSpectrum() override;
    void onUpdateToolbarAnalyzerSpectrum(QAction* action) override;
    void onToolbarAnalyzerSpectrogram() override;
    void onUpdateToolbarAnalyzerSpectrogram(QAction* action) override;
    void onZoominCurrent() override;
    void onZoomoutCurrent() override;
    void onOptionsAudio() override;
    void onOptionsDevice() override;
    void onOptionsAnalyzer() override;
    void onOptionsAnalyzerview() override;
    void onOptionsColormap() override;
    void onOptionsScale() override;
    void onOptionsSliders() override;
    void onToggleLanguage() override;
    void onMarkerSearch() override;
    void onMarkerEditcurrent() override;
    void onMarkersZoomtopreviousmarker() override;
    void onMarkersZoomtonextmarker() override;
    void onToolsRewindStartOfFile() override;
    void onToolsForwardEndOfFile() override;
    void onVolumeIncreaseinput() override;
    void onVolumeDecreaseinput() override;
    void onVolumeIncreaseoutput() override;
    void onVolumeDecreaseoutput() override;
    void onSoundgeneratorStartplayback() override;
    void onUpdateSoundgeneratorStartplayback(QAction* action) override;
    void onSoundgeneratorStop() override;
    void onSoundgeneratorRecord() override;
    void onUpdateSoundgeneratorRecord(QAction* action) override;
    void onVowelchartAddnodes() override;
    void onUpdateVowelchartAddnodes(QAction* action) override;
    void onVowelchartDeletenode() override;
    void onUpdateVowelchartDeletenode(QAction* action) override;
    void onWindowNext() override;
    void onWindowPrevious() override;
    void onDisplaySmoothedSpectrum() override;
    void onUpdateDisplaySmoothedSpectrum(QAction* action) override;
    void onDisplaySmoothedAverageSpectra() override;
    void onUpdateDisplaySmoothedAverageSpectra(QAction* action) override;
    void onDisplayUnfilteredSpectrum() override;
    void onUpdateDisplayUnfilteredSpectrum(QAction* action) override;
    void onDisplayResonanceCurve() override;
    void onUpdateDisplayResonanceCurve(QAction* action) override;
    void onSpectrumcontextLabelharmonics() override;
    void onUpdateSpectrumcontextLabelharmonics(QAction* action) override;
    void onSpectrumcontextWritecursorinfo() override;
    void onUpdateSpectrumcontextWritecursorinfo(QAction* action) override;
    void onViewSpectrumPiano() override;
    void onUpdateViewSpectrumPiano(QAction* action) override;
    void onViewSpectrumAmbitusview() override;
    void onUpdateViewSpectrumAmbitusview(QAction* action) override;
    void onSpectrumcontextHorzStacked() override;
    void onUpdateSpectrumcontextHorzStacked(QAction* action) override;
    void onViewHideShorttermView() override;
    void onDisplayMeanPitch() override;
    void onUpdateDisplayMeanPitch(QAction* action) override;
    void onDisplaySpectrogramPeaks() override;
    void onUpdateDisplaySpectrogramPeaks(QAction* action) override;
    void onDisplaySpectrogramGeneratorResonances() override;
    void onUpdateDisplaySpectrogramGeneratorResonances(QAction* action) override;
    void onViewHideLongtermView() override;
    void onShowCurrentNote() override;
    void onUpdateShowCurrentNote(QAction* action) override;
    void onEditfundamentalrangescheme() override;
    void onUpdateEditfundamentalrangescheme(QAction* action) override;
    void onViewHideStaffView() override;
    void onViewHideSpectrumStaffView() override;
    void onViewHidePiano() override;
    void onViewHideSpectrumPiano() override;
    void onViewHideSpectrumIntensityScale() override;
    void onViewHideSpectrogramTimeScale() override;
    void onViewHideTimelineTimeScale() override;
    void onViewHideSecondaryTimeScale() override;
    void onViewHideFrequencyScale() override;
    void onVowelchartcontextDisplayResonanceCurve() override;
    void onUpdateVowelchartcontextDisplayResonanceCurve(QAction* action) override;
    void onVowelchartcontextResetvoice() override;
    void onVowelchartcontextDeleteAllPathnodes() override;
    void onVowelchartcontextShowresonancematrix() override;
    void onUpdateVowelchartcontextShowresonancematrix(QAction* action) override;
    void onVowelchartcontextShowharmonicvowels() override;
    void onUpdateVowelchartcontextShowharmonicvowels(QAction* action) override;
    void onVowelchartcontextLogarithmic() override;
    void onUpdateVowelchartcontextLogarithmic(QAction* action) override;
    void onVowelchartcontextLockAspectratio() override;
    void onUpdateVowelchartcontextLockAspectratio(QAction* action) override;
    void onVowelchartcontextResetzoom() override;
    void onVowelchartcontextEditvowelpositions() override;
    void onUpdateVowelchartcontextEditvowelpositions(QAction* action) override;
    void onVowelchartcontextEditfrequencyranges() override;
    void onViewHideVowelChart() override;
    void onMarkersSelectAll() override;
    void onMarkercontextExploreFolder() override;
    void onMarkercontextDelete() override;
    void onMarkersRemoveMissingFiles() override;
    void onViewHideMarkerlist() override;
    void onViewResetAmplitudeZoom() override;
    void onViewWaveformFilmstrip() override;
    void onUpdateViewWaveformFilmstrip(QAction* action) override;
    void onViewHideWaveform() override;
    void onViewTimelineAmplitudescale() override;
    void onUpdateViewTimelineAmplitudescale(QAction* action) override;
    void onViewTimelineFilmstrip() override;
    void onUpdateViewTimelineFilmstrip(QAction* action) override;
    void onViewHideTimeline() override;
    void onEggDisplayAudio() override;
    void onUpdateEggDisplayAudio(QAction* action) override;
    void onEggDisplayDAudio() override;
    void onUpdateEggDisplayDAudio(QAction* action) override;
    void onEggDisplayEgg() override;
    void onUpdateEggDisplayEgg(QAction* action) override;
    void onEggDisplayDEgg() override;
    void onUpdateEggDisplayDEgg(QAction* action) override;
    void onEggDisplayEggTangent() override;
    void onUpdateEggDisplayEggTangent(QAction* action) override;
    void onEggCqUseDeggPeaks() override;
    void onUpdateEggCqUseDeggPeaks(QAction* action) override;
    void onEggShowSecondaryShorttermEgg() override;
    void onUpdateEggShowSecondaryShorttermEgg(QAction* action) override;
    void onViewHideShorttermEgg() override;
    void onRestartMiniShorttermEggMorph() override;
    void onViewHideMiniShorttermEgg() override;
    void onEggHistoryEggWavegram() override;
    void onUpdateEggHistoryEggWavegram(QAction* action) override;
    void onEggHistoryDeggWavegram() override;
    void onUpdateEggHistoryDeggWavegram(QAction* action) override;
    void onEggHistoryCq() override;
    void onUpdateEggHistoryCq(QAction* action) override;
    void onEggHistoryDeggMax() override;
    void onUpdateEggHistoryDeggMax(QAction* action) override;
    void onEggHistoryDeggMin() override;
    void onUpdateEggHistoryDeggMin(QAction* action) override;
    void onViewHideEggHistory() override;
    void onVibratoRate() override;
    void onUpdateVibratoRate(QAction* action) override;
    void onVibratoExtent() override;
    void onUpdateVibratoExtent(QAction* action) override;
    void onVibratoCycles() override;
    void onUpdateVibratoCycles(QAction* action) override;
    void onViewHideVibratoView() override;
    void onViewHideColorLegend() override;
    void onViewHideMarkersSpectrogram() override;
    void onViewHideMarkersTimeline() override;
    void onViewHideWaveformFilmstrip() override;
    void onViewHideTimelineFilmstrip() override;
    void onToolsLivePreview() override;
    void onUpdateToolsLivePreview(QAction* action) override;
    void onVideoviewcontextTogglemaximized() override;
    void onUpdateVideoviewcontextTogglemaximized(QAction* action) override;
    void onVideoviewcontextRotateleft() override;
    void onVideoviewcontextRotateright() override;
    void onVideoviewcontextMirror() override;
    void onUpdateVideoviewcontextMirror(QAction* action) override;
    void onVideoviewcontextResetorientation() override;
    void onVideoviewcontextResetzoom() override;
    void onVideoviewcontextFitframetovideo() override;
    void onVideoviewcontextStepbackward() override;
    void onVideoviewcontextStepforward() override;
    void onVideoviewcontextSkipbackward() override;
    void onVideoviewcontextSkipforward() override;
    void onVideoviewcontextShowfilmstrips() override;
    void onUpdateVideoviewcontextShowfilmstrips(QAction* action) override;
    void onViewHideVideoview() override;
    // The active document window's video view; null without one.
    VideoViewBase* activeVideoView() const;
    // Store an orientation: in the video options while the view shows the live camera and the
    // document sets none of that kind, else in the document.
    void storeVideoRotation(double angle);
    void storeVideoMirroring(bool mirrored);
    // Complete the video view's context menu before it shows: the rotation editor before Reset
    // Orientation, the placement menu before Rotate Left, Fit Frame to Video only while floating.
    void addVideoRotationEditor(QMenu* menu);
    void addVideoPlacementMenu(QMenu* menu);
    void updateFitFrameAction();
    void onCopyRulers() override;
    void onCopyFilters() override;
    void onCopySliders() override;
    void onCopyAllFrequencyItems() override;
    void onCopyMarkers() override;
    void onCopyAllOverlayItems() override;
    void onCopyAudioOnly() override;
    void onUpdateCopyAudioOnly(QAction* action) override;

    // Toolbars: built from the current toolbar schema by createToolBars, which tears down what
    // it built before. Their widgets are reached through guarded pointers.
    // The icon edge for "toolbarIconSize" 0 to 4 (9, 13, 17, 26, 34), else 17.
    static int toolbarIconSize();
    bool toolbarWidgetInfo(int id, QString& name, QIcon& icon) { return getToolbarWidgetInfo(id, name, icon); }
    const ToolbarWidgets& toolbarWidgets() const { return m_toolbar; }
    void updateToolbarWidgetTips();
    // Brightness and contrast from the colour-map options, without their signals.
    void syncAnalyzerSliders();
    void fillProfileSelector();
    // Save Profile: the save-profile dialog, then, when the user asked for it, the profile
    // manager; afterwards the profile selector stands on its first row and lists the profiles anew.
    void onSaveProfiles();
    // A settings-profile file opened as a document: its profile joins the list and is applied.
    bool openSettingsProfile(const QString& path);
    void showProfileAppliedMessage();
    void onProfileMessageTimeout();
    ToolTipLabel* messageLabel() const;
    void onPlaybackSpeedEdited(double speed);
    // One step of the active document's undo history; nothing without a document.
    void undoLastStep();
    void redoLastStep();

    // Option, volume and vowel-chart commands, and the toolbar widgets kept in step with the
    // options.
    // A new settings window at that page, or the open one raised on its own page.
    void showOptionsSheet(int page);
    QWidget* optionsSheet() const { return m_optionsSheet; }
    const HiddenActionKeys& hiddenActionKeys() const { return m_hiddenActionKeys; }
    void setPlaybackSpeed(double speed);
    void syncSliderCountEditor();
    void syncScaleNoteCombos();
    void syncScaleFrequencyEditors();
    void syncVolumeSliders();
    void setInputVolume(int volume);
    void changeInputVolume(int delta);
    void changeOutputVolume(int delta);
    void onOutputVolumeSliderMoved();
    void syncBrightnessContrastSliders();
    void refreshScaleWidgets();
    static void setComboIndexQuietly(const QPointer<QComboBox>& combo, int index);
    void refreshVowelChartActions();
    // Options::OptionsChangeListener and Options::OutputZoomListener.
    void optionsChanged() override;
    void colorMapRangeChanged() override;
    void frequencyRangeChanged() override;
    // DeviceChangeListener: a new device list refreshes the volume sliders.
    void devicesChanged(bool listChanged, bool formatChanged) override;
    // RecordingStatusListener: the action states follow the recording.
    void recordingStatusChanged(bool recording) override;
    // FileMarkerListener: a document's markers or their selection changed, so the active view
    // updates Delete Marker; the single changes need nothing here.
    void fileMarkersChanged() override;
    void fileMarkerSelectionChanged() override;

    // SystemMonitor::Client: device-list changes start the device-change timer, power events
    // go to the engine.
    void onDeviceListChanged() override;
    void onPowerEvent(int event) override;
    // DeviceAccessChecker::Listener, registered by the deferred start-up: once the user has
    // granted the microphone, the recording that asked starts (on the main thread, whichever
    // thread brings the answer).
    void onDeviceAccessResult(bool granted) override;
    int deviceChangeInterval() const { return m_deviceChangeTimer.interval(); }
    bool isDeviceChangePending() const { return m_deviceChangeTimer.isActive(); }
    bool isSleeping() const { return m_sleeping; }
    // Installed on the application: focus clean-up, Escape for floating dialogs and open
    // menus, Space for the focused control, the pop-up of the combo box shown last, and on a
    // press in the graph window the open menu closed and the pane under the press activated.
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void createToolBars() override;
    void commitChangeNumSliders(double value);
    void onSliderChangeDynRangeTop(int value);
    void onSliderChangeOutputZoom(int ivalue);
    void updateSliderLabels();
    void resetFocus();
    void OnSelectProfile();
    void DoUndo(int numActions);
    void DoRedo(int numActions);
    void commitScaleChange();

signals:
    void volumeHasChanged();
    // The long-term average spectrum of a document is computed: the commands that need it follow.
    void ltasThreadHasFinished();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // A change of the user-interface language sets the texts again (createMenuTitles).
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The main-window listeners hear that the window moved.
    void moveEvent(QMoveEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // Set-up steps of the base layers.
    void createActions() override;
    void createMenuBar() override;
    void createMenus() override;
    void connectActions() override;
    void createMenuTitles() override;
    bool getToolbarWidgetInfo(int id, QString& name, QIcon& icon) override;
    void registerMenu(QMenu* menu) override;
    void createRecentFileActions() override;
    void addRecentFileActions() override;
    void createWindowListActions() override;
    void addWindowListActions() override;
    KGViewBase* getViewCommands() override;
    void createMenuHeader(QMenu* menu, QPointer<QLabel>& header) override;

private:
    // The graph window's point under a global position where the graph window shows; none
    // without a shown graph window or where another window lies over it.
    std::optional<QPointF> graphWindowPointAt(QPointF global) const;
    // Toolbar building.
    void addSliderWidget(QToolBar* toolbar, QWidget* slider, const QIcon& icon, int maximumWidth);
    void setToolbuttonStyle(QToolBar* toolbar, QAction* action);
    void setToolbuttonStyle(QToolBar* toolbar, int id);
    bool addActionById(QToolBar* toolbar, int id);
    void setupPlayButton(QToolBar* toolbar);
    void addUndoRedoButton(QToolBar* toolbar, bool redo);
    void updateUndoRedoButtons();
    void tearDownToolbars();
    // Flips one bit of the marker-type filter; the views update only when whether any type is
    // shown changed.
    void toggleMarkerType(uint32_t bit);
    // Makes new documents until two are open; false when one could not be made.
    bool ensureTwoDocuments();
    // Tiles two or more documents with one of the tab area's tiling commands.
    void tileDocuments(void (MdiParentWidget::*tile)());
    // Before the windows of closeSessions close: each document whose windows all close there
    // captures its closing view.
    void captureClosingViews(const std::vector<DocumentView*>& closing);
    // Intervals, single-shot flags and targets of the command timers; once, from initialize.
    void setUpCommandTimers();

    AppEngine* engine() const;
    // A drop-down menu of the given commands (NoCommand: a separator) on a toolbar action.
    void addDropDownMenu(int id, std::initializer_list<int> entries);
    void onMenuAboutToShow();
    void onMenuAboutToHide();
    void openRecentFile();
    void activateWindowFromAction();
    void runSecondStartupStage();
    // A view for each engine session that has none yet (sessions the engine made itself).
    void adoptSessions();
    // The Help menu's entry that opens the marker history's clean-up (no command of the table
    // opens it), put after the sample files; and its handler.
    void addMarkerHistoryCleanup();
    void cleanUpMarkerHistory();
    DocumentView* addViewFor(SessionHandle& session);
    void dropView(DocumentView* view);
    // The document that shows path (absolute, forward slashes), or null.
    SessionHandle* sessionShowing(const QString& path) const;
    bool isActiveSessionReusable() const;
    void reportOpenError(const QString& path);
    // Closes the window, from the event loop, when a close came while a file was opening.
    void closeIfAskedWhileOpening();
    // A message of adding a track: to the log under remote control, else in a box.
    void showAddTrackMessage(const QString& text, bool warning);
    bool loadIntoView(DocumentView& view, const QString& path, const QString& companionAudio);
    // The further windows and the split that the opened document remembers, opened beside the
    // window it opened in, which stays active.
    void restoreFileViews(SessionHandle& session);
    // Opens a file handed to the program at start (relative to the launch folder) and logs
    // whether it opened.
    bool openStartupFile(const QString& file, int number, int count);
    void openCrashedSessionFresh(const QString& path, int& counter, bool& result);
    bool restoreCrashedSession(int64_t sessionId, const std::string& fullPath, const std::string& xml);

    // The vowel chart's commands reach its view only while the dock is shown.
    IPAChartViewFrame* shownVowelChart() const;
    void onVersionCheckFinished();
    void onVersionCheckNetworkError();
    // The placeholder dock, when the settings key "PlaceholderWidget" is set, with its status-bar
    // spacer; the spacer is added whenever both the dock and the status bar exist.
    void createPlaceholderDock();
    void addPlaceholderSpacer();

    MainWindowServices& m_services;
    QPointer<IPAChartViewFrame> m_vowelChart;
    int m_vowelChartCaptureMark = 0;
    // The status bar's fields: 0 time, 1 frequency, 2 note, 3 intensity.
    bool m_statusBarBuilt = false;
    QPointer<QLabel> m_statusCaptions[4];
    QPointer<QLabel> m_statusValues[4];
    QStringList m_statusCaptionTexts;
    int m_statusValueWidths[4] = { 0, 0, 0, 0 };
    QPointer<BusyIndicator> m_busyIndicator;
    int m_busyCount = 0;
    DocumentViewFactory& m_viewFactory;
    DocumentPrompts& m_prompts;

    std::vector<QAction*> m_recentFileActions;
    QList<QAction*> m_windowListActions;
    std::unique_ptr<DocumentPanes> m_panes;
    // One view per shown window id.
    std::map<int, std::unique_ptr<DocumentView>> m_views;

    QTimer m_layoutTimer;
    QTimer m_stateSaveTimer;
    QTimer m_actionUpdateTimer;

    RecentFileList m_recentFiles { QStringLiteral("recentFileList"), 10 };
    RecordingNamer m_recordingNamer;
    ZoomActionProxy m_zoomProxy { *this };
    HiddenActionKeys m_hiddenActionKeys { *this };
    FieldKeyFilter m_fieldKeys { *this };
    std::unique_ptr<PlaybackSpeedMenu> m_speedMenu;
    QPointer<QMenu> m_openMenu;
    QAction* m_cleanUpMarkerHistory = nullptr;
    QPointer<QAction> m_closeOtherTabsAction;
    QPointer<QAction> m_showInFolderAction;

    ToolbarWidgets m_toolbar;
    QPointer<ToolTipLabel> m_messageLabel;
    QTimer m_focusResetTimer;
    QTimer m_profileMessageTimer;
    // The frequency axis the range widgets edit; committed to the engine on each change.
    std::shared_ptr<LinLogConverter> m_scaleEdit;
    QPointer<QWidget> m_optionsSheet;
    QPointer<QWidget> m_setSelectionDialog;
    QPointer<QComboBox> m_lastShownCombo;
    // The video context menu's rotation editor and placement menu, made on first use.
    QPointer<NumericEditWidget> m_videoRotationEditor;
    QPointer<QWidgetAction> m_videoRotationAction;
    QPointer<QMenu> m_videoPlacementMenu;
    QPointer<QListWidget> m_videoPlacementList;
    bool m_volumeUpdating = false;
    bool m_deleteNodeIconState = false;
    QTimer m_deviceChangeTimer;
    QTimer m_levelMeterTimer;
    // Restarted on each wake; invalid until the first.
    QElapsedTimer m_resumeClock;
    bool m_sleeping = false;

    bool m_actionsConnected = false;
    bool m_opening = false;
    // While the last run's documents reopen, each in the windows that the run's list gives.
    bool m_reopeningSessionFiles = false;
    // A close came while a file was opening; the window closes once the opening has ended.
    bool m_closeAskedWhileOpening = false;
    bool m_closing = false;
    bool m_startupStarted = false;
    bool m_startupFinished = false;
    // The device pixel ratio differed from the measured one at start-up.
    bool m_screenScaleChanged = false;
    int m_rescuedSessionCount = 0;
    QString m_lastRescueFolder;
    QPointer<VersionCheckClient> m_versionCheck;
    // Open while Check for New Version shows it.
    QPointer<QDialog> m_newVersionDialog;
    QPointer<PlaceholderWidget> m_placeholderDock;
    QPointer<QWidget> m_placeholderSpacer;
};
