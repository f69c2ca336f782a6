/*
 * Reads the layout of the main window's panes and the state of its documents, one question at a
 * time. Window ids tie the answers together: currentWindow gives the id shown in a pane,
 * sessionForWindow turns an id into a session, and describeFrequencyView measures a session's
 * spectrogram. Nothing is cached, so the answers fit together only while the panes stay unchanged
 * between calls.
 */
#include "App/Export/AppShotViewsSource.h"

#include "App/Views/Factory/WindowViewFactory.h"
#include "App/Views/Session/WindowViewSession.h"
#include "Core/Ui/SearchHistoryData.h"
#include "Engine/Facade/AppEngine.h"
#include "MainWindow/Documents/DocumentPanes.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Online/Samples/Library/SampleLibraryDialog.h"
#include "Session/Document/FileSessionViewData.h"
#include "Session/Document/SessionHandle.h"
#include "Session/Views/MainView.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Time/Layout/MdiPaneTilingManager.h"

#include <cmath>

namespace {

constexpr uint32_t spectrogramBit = 1u << 24;

} // namespace

AppShotViewsSource::AppShotViewsSource(MainWindow& window)
    : m_window(window)
{
}

int AppShotViewsSource::tilingMode() const
{
    return m_window.documentPanes()->tiling().mode();
}

int AppShotViewsSource::paneCount() const
{
    return m_window.documentPanes()->tiling().paneCount();
}

int AppShotViewsSource::activePaneIndex() const
{
    return m_window.documentPanes()->tiling().activePaneIndex();
}

int AppShotViewsSource::orderedPaneIndex(int mode, int position, int count) const
{
    return MdiPaneTilingManager::orderedIndex(mode, position, count);
}

int64_t AppShotViewsSource::currentWindow(int pane) const
{
    const MdiPaneTilingManager::Pane& entry = m_window.documentPanes()->tiling().pane(pane);
    // The current index may be negative or past the end, as in an empty pane: index 0 with no
    // window ids gives -1, which stands for no window.
    if (entry.current < 0 || entry.current >= int(entry.windowIds.size()))
        return -1;
    return entry.windowIds[size_t(entry.current)];
}

int AppShotViewsSource::windowCount(int pane) const
{
    return int(m_window.documentPanes()->tiling().pane(pane).windowIds.size());
}

int AppShotViewsSource::paneOfWindow(int windowId) const
{
    return m_window.documentPanes()->tiling().paneOfWindow(uint32_t(windowId));
}

SessionHandle* AppShotViewsSource::sessionForWindow(int64_t windowId) const
{
    DocumentView* view = m_window.viewOfWindow(int(windowId));
    return view ? &view->session() : nullptr;
}

SessionHandle* AppShotViewsSource::activeSession() const
{
    AppEngine* engine = AppEngine::current();
    DocumentView* view = m_window.activeView();
    // Needs both an active session in the engine and an active view in the window; if either is
    // missing the result is null.
    return engine && engine->hasActiveSession() && view ? &view->session() : nullptr;
}

void AppShotViewsSource::describeFrequencyView(const SessionHandle& window, ShotViewState& view) const
{
    // These defaults are set before the early returns below, so a window without a container or a
    // visible spectrogram still leaves defined values: 0 for no scale and -1 for no hover.
    view.framesPerPixel = 0;
    view.timePixels = 0;
    view.hoverSec = -1.0;
    // The hover cursor lives in the window's view session while its views do.
    auto* factory = dynamic_cast<WindowViewFactory*>(GraphViewFactory::current());
    // The cast to WindowViewFactory gives null for no factory or one of another kind, and the
    // hover then stays at -1. The const_cast is there because existingSession takes a non-const
    // handle.
    if (WindowViewSession* views = factory ? factory->existingSession(const_cast<SessionHandle&>(window)) : nullptr) {
        // Frame 0 is a real hover position and gives 0.0 seconds; only negative frames mean none.
        if (views->hoverFrame() >= 0)
            view.hoverSec = views->hoverFrame() * window.frameDuration();
    }
    MainView* container = window.viewListener();
    QRect spectrogram;
    if (!container)
        return;
    container->selectedViewsRect(spectrogramBit, spectrogram, false);
    const double secondsPerFrame = window.frameDuration();
    // Both values are divisors below, so neither may be zero.
    if (spectrogram.width() <= 0 || secondsPerFrame <= 0.0)
        return;
    view.timePixels = spectrogram.width();
    // The spectrogram's own range once it has drawn one, else the window's visible range.
    const FileSessionViewData& data = window.viewData();
    double frames = (data.spectrogramEndSec - data.spectrogramStartSec) / secondsPerFrame;
    if (frames <= 0.0)
        frames = double(window.viewRange().end - window.viewRange().start);
    // Rounds to the nearest whole frame: 0 to 10 seconds at 1/44100 second per frame is 441000
    // frames, which over 1000 pixels gives 441.
    view.framesPerPixel = int32_t(std::lround(frames / view.timePixels));
}

uint32_t AppShotViewsSource::visibleMarkerTypes() const
{
    AppEngine* engine = AppEngine::current();
    return engine ? engine->getOptions().searchTerms().types : 0;
}

int AppShotViewsSource::activeAnalysisTab() const
{
    AppEngine* engine = AppEngine::current();
    return engine ? engine->getOptions().activeAnalysisViewTab : 0;
}

QString AppShotViewsSource::sampleIdForFile(const QString& path) const
{
    return SampleLibraryDialog::sampleIdForPath(path);
}
