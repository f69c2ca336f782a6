// View and panel commands: panels of the document windows, the orientation of the frequency axes,
// the analysis panes and the frequency-axis mapping. They change the window layout of the option
// set and ask the engine for an update; the document windows lay their panes out again.
#include "Analysis/Display/LinLogConverter.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Guides/VowelChart/IPAChartView.h"
#include "Guides/VowelChart/IPAChartViewFrame.h"
#include "MainWindow/Window/MainWindow.h"
#include "Settings/Analyzer/AnalyzerDisplayMode.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Widgets/Icons/IconTile.h"
#include "Widgets/Icons/ThemedIcons.h"

#include <QAction>
#include <QStatusBar>

namespace {

using Layout = Options::WindowLayout;

// An engine without an implementation counts as no engine. The helpers below rely on this and use
// implementation() without a further test.
AppEngine* liveEngine()
{
    AppEngine* e = AppEngine::current();
    return e && e->implementation() ? e : nullptr;
}

void showCheck(QAction* action, bool checked)
{
    // An action must be checkable for its check state to show, so that is set first on each
    // update.
    action->setCheckable(true);
    action->setChecked(checked);
}

// The change is applied to the live options before the update is requested, so whatever the engine
// refreshes finds the new layout. With no engine the change is not run at all. The level is handed
// to requestUpdate as it is.
template <typename Change> void changeLayout(int level, Change change)
{
    AppEngine* e = liveEngine();
    if (!e)
        return;
    change(e->getOptions());
    e->requestUpdate(level, false);
}

// No engine reads as false. A caller that negates the result therefore gets true in that case,
// which the horizontal-axis updates below make use of.
template <typename Read> bool optionValue(Read read)
{
    AppEngine* e = liveEngine();
    return e && read(e->getOptions());
}

// The object is looked up from the current display mode on each call, so the piano and ambitus
// commands toggle and read their panels through the mode in force at that moment.
const AnalyzerDisplayMode& displayMode(const Options::KalventGraphOptions& options)
{
    return AnalyzerDisplayMode::forMode(static_cast<int>(options.analyzerDisplayMode));
}

// The engine's axis is copied, changed and committed as a whole, so the live scale is not altered
// in place and the engine takes the new range in one step. The update is requested after the
// commit.
void setScaleMode(int mode)
{
    AppEngine* e = liveEngine();
    if (!e)
        return;
    LinLogConverter axis(e->implementation()->frequencyScale());
    axis.setScaleMode(mode, true);
    e->commitFrequencyRangeChange(axis);
    e->requestUpdate(4, false);
}

bool axisIsLogarithmic()
{
    AppEngine* e = liveEngine();
    return e && e->implementation()->frequencyScale().isLogarithmic();
}

// The pane icon follows the orientation of its frequency axis.
void setPaneIcon(QAction* action, bool vertical, int verticalTile, int horizontalTile)
{
    // Without the tile the action keeps the icon it has.
    if (IconTile* tile = getIconTile(4))
        action->setIcon(getThemedIcon(tile, vertical ? verticalTile : horizontalTile));
}

} // namespace

void MainWindow::onViewSecondarytimescales()
{
    // The exclusive-or flips this one bit and leaves the other panels' bits in windowVisibility
    // alone, so a second call restores the earlier state.
    changeLayout(3,
        [](Options::KalventGraphOptions& o) { o.windowLayout.windowVisibility ^= Layout::WaveViewScaleBit; });
}

void MainWindow::onUpdateViewSecondarytimescales(QAction* a)
{
    showCheck(a, optionValue([](Options::KalventGraphOptions& o) {
        return (o.windowLayout.windowVisibility & Layout::WaveViewScaleBit) != 0;
    }));
}

void MainWindow::onViewFullscreen()
{
    AppEngine* e = liveEngine();
    if (!e)
        return;
    bool& fullScreen = e->getOptions().windowLayout.fullScreen;
    // The flag is flipped through a reference into the options before applyFullScreen, which takes
    // no argument and so cannot be told the new state. Unlike the layout commands, this one
    // requests no engine update itself.
    fullScreen = !fullScreen;
    applyFullScreen();
}

void MainWindow::onUpdateViewFullscreen(QAction* a)
{
    showCheck(a, optionValue([](Options::KalventGraphOptions& o) { return o.windowLayout.fullScreen; }));
}

void MainWindow::onViewStatusbar()
{
    AppEngine* e = liveEngine();
    if (!e)
        return;
    uint32_t& visibility = e->getOptions().windowLayout.windowVisibility;
    visibility ^= Layout::StatusBarBit;
    // The bit is tested after the flip, so it tells the wanted state: a bit that was clear is now
    // set and the bar is created, and one that was set is now clear and the bar is hidden, not
    // deleted.
    if (visibility & Layout::StatusBarBit)
        createStatusBar();
    else
        statusBar()->hide();
}

void MainWindow::onUpdateViewStatusbar(QAction* a)
{
    showCheck(a, optionValue([](Options::KalventGraphOptions& o) {
        return (o.windowLayout.windowVisibility & Layout::StatusBarBit) != 0;
    }));
}

void MainWindow::onViewPiano()
{
    changeLayout(3, [](Options::KalventGraphOptions& o) { displayMode(o).togglePiano(o.windowLayout); });
}

void MainWindow::onUpdateViewPiano(QAction* a)
{
    showCheck(a, optionValue([](Options::KalventGraphOptions& o) {
        return displayMode(o).isPianoVisible(o.windowLayout);
    }));
}

void MainWindow::onViewAmbitusview()
{
    changeLayout(3, [](Options::KalventGraphOptions& o) { displayMode(o).toggleAmbitus(o.windowLayout); });
}

void MainWindow::onUpdateViewAmbitusview(QAction* a)
{
    showCheck(a, optionValue([](Options::KalventGraphOptions& o) {
        return displayMode(o).isAmbitusVisible(o.windowLayout);
    }));
}

void MainWindow::onViewSpectrumPiano()
{
    changeLayout(
        3, [](Options::KalventGraphOptions& o) { displayMode(o).toggleSpectrumPiano(o.windowLayout); });
}

void MainWindow::onUpdateViewSpectrumPiano(QAction* a)
{
    showCheck(a, optionValue([](Options::KalventGraphOptions& o) {
        return displayMode(o).isSpectrumPianoVisible(o.windowLayout);
    }));
}

void MainWindow::onViewSpectrumAmbitusview()
{
    changeLayout(
        3, [](Options::KalventGraphOptions& o) { displayMode(o).toggleSpectrumAmbitus(o.windowLayout); });
}

void MainWindow::onUpdateViewSpectrumAmbitusview(QAction* a)
{
    showCheck(a, optionValue([](Options::KalventGraphOptions& o) {
        return displayMode(o).isSpectrumAmbitusVisible(o.windowLayout);
    }));
}

// The three "show" commands only show their panel; their actions are never checked.
void MainWindow::onViewShorttermaudio()
{
    // Both panels are set in one change, so showing the short-term audio and hiding the short-term
    // EGG lead to a single update. Choosing the command again leaves the same layout.
    changeLayout(3, [](Options::KalventGraphOptions& o) {
        o.windowLayout.setShortTermAudioVisible(true);
        o.windowLayout.setShortTermEggVisible(false);
    });
}

void MainWindow::onUpdateViewShorttermaudio(QAction* a)
{
    showCheck(a, false);
}

void MainWindow::onViewEggHistory()
{
    changeLayout(3, [](Options::KalventGraphOptions& o) { o.windowLayout.setEggHistoryVisible(true); });
}

void MainWindow::onUpdateViewEggHistory(QAction* a)
{
    showCheck(a, false);
}

void MainWindow::onViewVibrato()
{
    // This command asks for update level 4, where the other panel commands ask for 3.
    changeLayout(4, [](Options::KalventGraphOptions& o) { o.windowLayout.setVibratoViewVisible(true); });
}

void MainWindow::onUpdateViewVibrato(QAction* a)
{
    showCheck(a, false);
}

// The vertical and horizontal commands write opposite values to one flag and do not toggle it, so
// choosing the current orientation again keeps it.
void MainWindow::onScaleverticalSpectrum()
{
    changeLayout(
        3, [](Options::KalventGraphOptions& o) { o.windowLayout.setSpectrumFrequencyVertical(true); });
}

void MainWindow::onUpdateScaleverticalSpectrum(QAction* a)
{
    showCheck(a, optionValue([](Options::KalventGraphOptions& o) {
        return o.windowLayout.spectrumFrequencyVertical;
    }));
}

void MainWindow::onScalehorizontalSpectrum()
{
    changeLayout(
        3, [](Options::KalventGraphOptions& o) { o.windowLayout.setSpectrumFrequencyVertical(false); });
}

void MainWindow::onUpdateScalehorizontalSpectrum(QAction* a)
{
    // The negation stands outside optionValue, so with no engine this action is checked while its
    // vertical partner is not. One of the two is thus checked in either case.
    showCheck(a, !optionValue([](Options::KalventGraphOptions& o) {
        return o.windowLayout.spectrumFrequencyVertical;
    }));
}

void MainWindow::onScaleverticalSpectrogram()
{
    changeLayout(
        3, [](Options::KalventGraphOptions& o) { o.windowLayout.setSpectrogramFrequencyVertical(true); });
}

void MainWindow::onUpdateScaleverticalSpectrogram(QAction* a)
{
    showCheck(a, optionValue([](Options::KalventGraphOptions& o) {
        return o.windowLayout.spectrogramFrequencyVertical;
    }));
}

void MainWindow::onScalehorizontalSpectrogram()
{
    changeLayout(
        3, [](Options::KalventGraphOptions& o) { o.windowLayout.setSpectrogramFrequencyVertical(false); });
}

void MainWindow::onUpdateScalehorizontalSpectrogram(QAction* a)
{
    // As for the spectrum, negating the result outside the helper keeps this action the exact
    // opposite of the vertical one.
    showCheck(a, !optionValue([](Options::KalventGraphOptions& o) {
        return o.windowLayout.spectrogramFrequencyVertical;
    }));
}

void MainWindow::onSpectrumcontextHorzStacked()
{
    changeLayout(3, [](Options::KalventGraphOptions& o) {
        o.windowLayout.horzSpectrumStacked = !o.windowLayout.horzSpectrumStacked;
    });
}

void MainWindow::onUpdateSpectrumcontextHorzStacked(QAction* a)
{
    showCheck(
        a, optionValue([](Options::KalventGraphOptions& o) { return o.windowLayout.horzSpectrumStacked; }));
    // Stacking can be chosen only while the spectrogram's frequency axis is vertical and the
    // spectrum's is horizontal. With both vertical the action is disabled, yet its check mark
    // still shows the stored setting.
    a->setEnabled(optionValue([](Options::KalventGraphOptions& o) {
        return o.windowLayout.spectrogramFrequencyVertical && !o.windowLayout.spectrumFrequencyVertical;
    }));
}

void MainWindow::onToolbarScalelinear()
{
    setScaleMode(LinLogConverter::kLinear);
}
void MainWindow::onUpdateToolbarScalelinear(QAction* a)
{
    // The linear and logarithmic actions are exact opposites; with no engine the linear one is the
    // one checked.
    showCheck(a, !axisIsLogarithmic());
}
void MainWindow::onToolbarScalelog()
{
    setScaleMode(LinLogConverter::kLogarithmic);
}
void MainWindow::onUpdateToolbarScalelog(QAction* a)
{
    showCheck(a, axisIsLogarithmic());
}

void MainWindow::onToolbarAnalyzerSpectrogram()
{
    changeLayout(3, [](Options::KalventGraphOptions& o) { o.toggleSpectrogramPane(); });
}

void MainWindow::onUpdateToolbarAnalyzerSpectrogram(QAction* a)
{
    // The display mode is read as bits: 2 stands for the spectrogram pane and 1 for the spectrum
    // pane, so a mode of 3 checks both toolbar actions and a mode of 1 checks the spectrum alone.
    showCheck(
        a, optionValue([](Options::KalventGraphOptions& o) { return (o.analyzerDisplayMode & 2u) != 0; }));
    const bool vertical = optionValue(
        [](Options::KalventGraphOptions& o) { return o.windowLayout.spectrogramFrequencyVertical; });
    // The icon depends on the axis orientation and not on whether the pane is shown: tile 0 for
    // vertical, 14 for horizontal. With no engine the horizontal tile is used.
    setPaneIcon(a, vertical, 0, 14);
}

void MainWindow::onToolbarAnalyzerSpectrum()
{
    changeLayout(3, [](Options::KalventGraphOptions& o) { o.toggleSpectrumPane(); });
}

void MainWindow::onUpdateToolbarAnalyzerSpectrum(QAction* a)
{
    showCheck(
        a, optionValue([](Options::KalventGraphOptions& o) { return (o.analyzerDisplayMode & 1u) != 0; }));
    const bool vertical = optionValue(
        [](Options::KalventGraphOptions& o) { return o.windowLayout.spectrumFrequencyVertical; });
    setPaneIcon(a, vertical, 1, 15);
}

void MainWindow::onToolsUseVideo()
{
    if (AppEngine* e = liveEngine()) {
        Options::KalventGraphOptions& options = e->getOptions();
        // The new value is the opposite of what getUseVideo returns, which is also what the check
        // mark shows, so a click reverses the state the user sees.
        options.useVideo = !options.getUseVideo();
    }
}

void MainWindow::onUpdateToolsUseVideo(QAction* a)
{
    showCheck(a, optionValue([](Options::KalventGraphOptions& o) { return o.getUseVideo(); }));
}

void MainWindow::onToolsLivePreview()
{
    if (AppEngine* e = liveEngine())
        e->toggleLivePreview();
    // The actions are refreshed at once, so that the check mark and enabled state follow the
    // toggle.
    updateActions();
}

void MainWindow::onUpdateToolsLivePreview(QAction* a)
{
    AppEngine* e = liveEngine();
    showCheck(a, e && e->isLivePreviewRunning());
    a->setEnabled(e && e->canToggleLivePreview());
}

// Panels this program does not have: their actions exist and do nothing.
void MainWindow::onViewMarkerlist() { }
void MainWindow::onUpdateViewMarkerlist(QAction*) { }
void MainWindow::onViewFrequencyDecayGraph() { }
void MainWindow::onUpdateViewFrequencyDecayGraph(QAction*) { }
void MainWindow::onViewAnalysis() { }
void MainWindow::onUpdateViewAnalysis(QAction*) { }
void MainWindow::onViewFilterlist() { }
void MainWindow::onUpdateViewFilterlist(QAction*) { }
void MainWindow::onViewPractice() { }
void MainWindow::onUpdateViewPractice(QAction*) { }

QRect MainWindow::vowelChartViewRect() const
{
    // The view's own region is covered by its viewport, so what counts is whether it shows and has
    // a size, as the capture that takes its picture asks.
    QWidget* view = vowelChartView();
    // A missing, hidden or zero-sized view gives a null rectangle, which callers can test with
    // isNull. Otherwise the rectangle is in the view's own coordinates and starts at 0, 0.
    if (!view || !view->isVisible() || view->rect().isEmpty())
        return QRect();
    return view->rect();
}

QWidget* MainWindow::vowelChartView() const
{
    // The frame's visibility is tested here and the view's own in vowelChartViewRect. Callers must
    // expect null when there is no chart, when its frame is hidden or when the frame has no view.
    return m_vowelChart && m_vowelChart->isVisible() ? m_vowelChart->view() : nullptr;
}

void MainWindow::showVowelChart(bool show)
{
    if (!m_vowelChart)
        return;
    m_vowelChart->setVisible(show);
    // When the dock shares a tab area with others, making it visible is not enough; raising it
    // brings its tab to the front.
    if (show)
        m_vowelChart->raise();
}

// The callback runs when the chart view changes size and when the dock is shown or hidden. Qt
// drops both connections when the receiver is destroyed, so the receiver must not outlive what the
// callback uses. Each call adds new connections, and connecting the same receiver twice runs its
// callback twice.
void MainWindow::connectVowelChartVisibility(QObject* receiver, const std::function<void()>& update)
{
    if (!m_vowelChart || !receiver)
        return;
    if (IPAChartView* view = m_vowelChart->view())
        connect(view, &IPAChartView::sizeChanged, receiver, update);
    // The lambda holds its own copy of the callback and drops the visibility flag, so the callback
    // has to ask for the current state itself, for example through vowelChartViewRect.
    connect(m_vowelChart, &QDockWidget::visibilityChanged, receiver, [update](bool) { update(); });
}
