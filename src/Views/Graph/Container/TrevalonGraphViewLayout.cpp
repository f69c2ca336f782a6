// The layout pass of TrevalonGraphView: the view rectangle, the window layout record and the
// analyzer display mode become the live set of views, placed in their panes.

#include "Views/Graph/Container/TrevalonGraphView.h"

#include "AudioFiles/Store/FileManager.h"
#include "Core/Ui/CDPI.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/AppEngine.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Graph/Container/GraphViewFactory.h"
#include "Views/Graph/Container/GraphViewHost.h"
#include "Views/Graph/Layout/GraphPaneLayout.h"

#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QWidget>

#include <algorithm>

namespace {

// Valid for n from 0 to 31, the width of the visibility word.
constexpr uint32_t bit(int n)
{
    return 1u << n;
}

bool has(uint32_t word, int n)
{
    return (word & bit(n)) != 0;
}

} // namespace

// A window without a document counts as one lane, so the layout still has a row to place.
int TrevalonGraphView::laneCount() const
{
    return m_handle ? m_handle->document().laneCount() : 1;
}

// Display mode 1 shows the spectrum in the primary pane, so its flag decides. The other modes, the
// two-view mode 3 among them, have the spectrogram there and use that flag. Without an engine the
// answer is vertical.
bool TrevalonGraphView::primaryAxisVertical() const
{
    AppEngine* app = engine();
    if (!app)
        return true;
    const Options::KalventGraphOptions& options = app->getOptions();
    return options.analyzerDisplayMode == 1 ? options.windowLayout.spectrumFrequencyVertical
                                            : options.windowLayout.spectrogramFrequencyVertical;
}

uint32_t TrevalonGraphView::effectiveVisibility(const Options::WindowLayout& record) const
{
    // Every window shows its guide column here: the document layer has no windows without one.
    return record.windowVisibility;
}

uint32_t TrevalonGraphView::layoutPanes(Options::WindowLayout& record, WindowLayoutManager& manager)
{
    return layoutPanes(record, manager, viewRect().normalized());
}

// Collects what the pane layout needs to know about the window and lets it fill the manager with
// the item rectangles for the given record. updateLayout goes by the returned visibility word, not
// by the record's own, when it decides which views exist.
uint32_t TrevalonGraphView::layoutPanes(
    Options::WindowLayout& record, WindowLayoutManager& manager, const QRect& rect)
{
    GraphPaneLayout* paneLayout = GraphPaneLayout::current();
    AppEngine* app = engine();
    // With no pane layout or engine the manager is only reset to the rectangle, and the record's
    // visibility is returned unchanged.
    if (!paneLayout || !app) {
        manager.reset(rect, itemCount);
        return effectiveVisibility(record);
    }
    GraphPaneLayoutInput input;
    input.options = &app->getOptions();
    input.layout = &record;
    input.session = m_session;
    input.viewRect = rect;
    input.visibility = effectiveVisibility(record);
    input.videoHasContent = videoHasContent();
    input.uiScale = CDPI::uiScaleFactor;
    // Only scale mode 1 of axis 0 counts as logarithmic; without a document the axis is taken as
    // linear.
    input.logFrequencyAxis = m_handle && m_handle->viewData().drawTables.axis(0).scaleMode() == 1;
    input.primaryFrequencyVertical = primaryAxisVertical();
    input.timeRulerPlacement = 0;
    input.laneCount = laneCount();
    input.hasVideo = m_session && m_session->hasVideo();
    return paneLayout->layoutPanes(input, manager);
}

// Deletes the wave and time ruler views when the lane counts of the tracks or the second store
// differ from those of the last pass. ensureView keeps a view that already exists, so without this
// step the old views would go on serving the former tracks.
void TrevalonGraphView::dropTrackDependentViews()
{
    int lanes0 = 1;
    int lanes1 = 0;
    // Only compared, never dereferenced. It catches a second track that was exchanged for another
    // with the same number of lanes.
    const void* identity = nullptr;
    if (m_handle) {
        FileSessionImplementation& document = m_handle->document();
        lanes0 = document.lanesOfTrackCount(0);
        if (document.trackCount() > 1) {
            lanes1 = document.lanesOfTrackCount(1);
            identity = document.secondStore();
        }
    }
    // A document with one two-lane track gives 2, 0 and null. Adding a one-lane second track gives
    // 2, 1 and its store, and the views are rebuilt.
    if (lanes0 == m_trackLanes0 && lanes1 == m_trackLanes1 && identity == m_track1Identity)
        return;
    m_trackLanes0 = lanes0;
    m_trackLanes1 = lanes1;
    m_track1Identity = identity;
    // The time scales go together with the wave view and the ruler, because each was created for
    // one of these as the view it serves.
    for (int item :
        { int(WaveTimeScaleItem), int(WaveViewItem), int(TimeRulerTimeScaleItem), int(TimeRulerItem) })
        deleteView(item);
    for (int row = 1; row <= 3; ++row) {
        deleteView(laneTimeRulerItem(row));
        deleteView(laneTimeRulerAmplitudeScaleItem(row));
        deleteView(laneWaveViewItem(row));
        deleteView(laneWaveAmplitudeScaleItem(row));
    }
}

void TrevalonGraphView::deleteView(int item)
{
    // The two frequency views are held in m_primary and m_secondary and replaced by
    // updateFrequencyViews, so their items are refused here, as are numbers outside the table.
    if (item == PrimaryFrequencyItem || item == SecondaryFrequencyItem || item < 0 || item >= itemCount)
        return;
    QPointer<RhiChildWindow>& slot = m_views[size_t(item)];
    // Deleting an empty slot does nothing, so callers need not check whether the view exists.
    delete slot.data();
    slot.clear();
}

// Brings one item in line with the wanted state: a view that is off or has no room is deleted, a
// missing one is created through the factory, and an existing one is only placed again. The result
// is null when the item has no view afterwards. The served view matters only to the three time
// scale kinds, and the axis only to Ambitus and Keyboard.
RhiChildWindow* TrevalonGraphView::ensureView(Kind kind, int item, bool on, RhiChildWindow* served, int axis)
{
    const QRect rect = itemRect(item);
    // A floating video has no rectangle in the layout and would otherwise be deleted as a view
    // without room. updateLayout must therefore set m_videoFloats before it asks for the video.
    const bool placedByWindow = kind == Kind::Video && m_videoFloats;
    if (!on || (rect.isEmpty() && !placedByWindow)) {
        deleteView(item);
        return nullptr;
    }
    QPointer<RhiChildWindow>& slot = m_views[size_t(item)];
    GraphViewFactory* factory = GraphViewFactory::current();
    // The kind is looked at for creation only when the slot is empty, so an item number must
    // always be used with the same kind.
    if (!slot && factory && m_session) {
        FileSession& s = *m_session;
        MultiRhiWindow* pane = m_multiWindow;
        switch (kind) {
        case Kind::TimeRuler:
            slot = factory->createTimeRuler(s, pane, item);
            break;
        case Kind::TimeRulerTimeScale:
            slot = factory->createTimeRulerTimeScale(s, pane, item, served);
            break;
        case Kind::AmplitudeScale:
            slot = factory->createAmplitudeScale(s, pane, item);
            break;
        case Kind::WaveView:
            slot = factory->createWaveView(s, pane, item);
            break;
        case Kind::WaveTimeScale:
            slot = factory->createWaveViewTimeScale(s, pane, item, served);
            break;
        case Kind::Ambitus:
            slot = factory->createAmbitusView(s, pane, item, axis);
            break;
        case Kind::Keyboard:
            slot = factory->createKeyboard(s, pane, item, axis);
            break;
        case Kind::FrequencyScale:
            slot = factory->createFrequencyScale(s, pane, item);
            break;
        case Kind::FreqViewTimeScale:
            slot = factory->createFreqViewTimeScale(s, pane, item, served);
            break;
        case Kind::IntensityScale:
            slot = factory->createIntensityScale(s, pane, item);
            break;
        case Kind::Video:
            slot = factory->createVideoView(s, pane, item);
            break;
        case Kind::WaveFilmstrip:
            slot = factory->createWaveFilmstrip(s, pane, item);
            break;
        case Kind::TimeRulerFilmstrip:
            slot = factory->createTimeRulerFilmstrip(s, pane, item);
            break;
        case Kind::ColorLegend:
            slot = factory->createColorLegend(s, pane, item);
            break;
        }
    }
    // Scales take over the scale setting of their layout item and are kept at a minimum size; the
    // other kinds get their rectangle unaltered.
    const bool scale = kind == Kind::AmplitudeScale || kind == Kind::FrequencyScale
        || kind == Kind::FreqViewTimeScale || kind == Kind::IntensityScale || kind == Kind::TimeRulerTimeScale
        || kind == Kind::WaveTimeScale;
    // For a floating video the rectangle is empty, so placeChildWindow returns at once and leaves
    // its position alone.
    if (slot)
        placeChildWindow(slot, item, rect, false, scale, scale);
    return slot.data();
}

// The counterpart of ensureView for the panels that fill gaps between views. The item indexes the
// view table directly, so it must lie between 0 and itemCount - 1.
void TrevalonGraphView::ensureFiller(int item, bool on, const QImage& image)
{
    const QRect rect = itemRect(item);
    QPointer<RhiChildWindow>& slot = m_views[size_t(item)];
    if (!on || rect.isEmpty()) {
        deleteView(item);
        return;
    }
    if (!slot && m_session)
        if (GraphViewFactory* factory = GraphViewFactory::current())
            slot = factory->createFillerPanel(*m_session, m_multiWindow, item, image);
    if (slot)
        placeChildWindow(slot, item, rect, false, false, false);
}

// Moves a view to its rectangle after an optional scale setting and enlargement. An empty
// rectangle leaves the view where it is; removing it is the caller's task.
void TrevalonGraphView::placeChildWindow(
    RhiChildWindow* view, int item, const QRect& rect, bool repaint, bool applyScale, bool minimum)
{
    if (!view || rect.isEmpty())
        return;
    const LayoutItem& entry = m_layout.itemAtConst(item);
    if (applyScale)
        if (GraphViewFactory* factory = GraphViewFactory::current())
            factory->applyScaleSetting(view, entry);
    QRect geometry = rect;
    if (minimum) {
        // QRect's right edge is left + width - 1, so a view 4 wide at left 100 gets right 110 and
        // becomes 11 wide. A width of 10 or more is kept, and the height is treated alike.
        if (geometry.width() <= 9)
            geometry.setRight(geometry.left() + 10);
        if (geometry.height() <= 9)
            geometry.setBottom(geometry.top() + 10);
    }
    if (repaint)
        view->update();
    view->setGeometry(geometry);
    // A link of 0 or less means no linked item. The outer rectangle covers both items and starts
    // from the enlarged geometry, so it must be set after the minimum has been applied.
    if (entry.linkedItem > 0 && entry.linkedItem < itemCount)
        view->setOuterRect(geometry.united(itemRect(entry.linkedItem)));
}

// Makes the frequency views match the display mode: mode 3 has a spectrogram as primary and a
// spectrum as secondary, mode 1 a spectrum alone, and any other mode a spectrogram alone. Views
// that already fit are kept.
void TrevalonGraphView::updateFrequencyViews(int displayMode)
{
    GraphViewFactory* factory = GraphViewFactory::current();
    const auto replacePrimary = [&](bool spectrum) {
        if (m_primary && m_primaryIsSpectrum == spectrum)
            return;
        delete m_primary;
        // Cleared before the factory is asked, because without a factory or session nothing
        // replaces the deleted view and the pointer would dangle.
        m_primary = nullptr;
        m_primaryIsSpectrum = spectrum;
        if (factory && m_session)
            m_primary = spectrum
                ? factory->createSpectrum(*m_session, m_multiWindow, PrimaryFrequencyItem, false)
                : factory->createSpectrogram(*m_session, m_multiWindow, PrimaryFrequencyItem);
    };
    if (displayMode == 3) {
        replacePrimary(false);
        if (!m_secondary && factory && m_session)
            m_secondary = factory->createSpectrum(*m_session, m_multiWindow, SecondaryFrequencyItem, true);
    } else {
        delete m_secondary;
        m_secondary = nullptr;
        replacePrimary(displayMode == 1);
    }
    // Passed in every mode: outside mode 3 the secondary is null, so the primary is not left with
    // a companion that has been deleted.
    if (factory && m_primary)
        factory->setCompanion(m_primary, m_secondary);
}

// Ties each filler to the view it accompanies: bit 3 is the time ruler, bit 7 the wave view and
// bit 11 the video. Filler37Item exists only while there are two frequency views.
void TrevalonGraphView::updateFillerPanels(uint32_t visibility, bool hasSecondView)
{
    const Options::WindowLayout* layout = windowLayout();
    // True only for a vertical spectrogram axis with a horizontal spectrum axis in the stacked
    // arrangement; Filler37Item then gets the vertical frame image instead of the horizontal one.
    const bool stackedV = layout && layout->spectrogramFrequencyVertical && !layout->spectrumFrequencyVertical
        && layout->horzSpectrumStacked;
    ensureFiller(Filler24Item, has(visibility, 3), m_frameH);
    ensureFiller(Filler33Item, has(visibility, 7), m_frameH);
    ensureFiller(Filler37Item, hasSecondView, stackedV ? m_frameV : m_frameH);
    ensureFiller(Filler16Item, has(visibility, 11), m_frameH);
    ensureFiller(Filler92Item, has(visibility, 11), m_frameV);
}

// Runs the whole pass: rectangles first, then the views in an order that lets scales find the
// views they belong to. It returns true only if the pass reached its end, and false for an empty
// view rectangle, an unchanged container without force, a missing engine or a primary pane without
// area.
bool TrevalonGraphView::updateLayout(bool force)
{
    const QRect raw = viewRect();
    if (raw.isEmpty())
        return false;
    // A container that only moved (a tab moved to the other pane of the same size) is laid out
    // again too: the views' rectangles are the window's.
    const QRect container = containerRect();
    if (!force && container == m_laidOutRect)
        return false;
    AppEngine* app = engine();
    if (!app)
        return false;
    {
        // Under the lock: a frame that is recording the views to be deleted ends first.
        QMutexLocker lock(&app->getUpdateMutex());
        app->bumpUpdateGeneration();
    }
    // Has to come before the first ensureView, which would otherwise keep views made for the
    // former tracks.
    dropTrackDependentViews();
    m_laidOutRect = container;

    Options::KalventGraphOptions& options = app->getOptions();
    Options::WindowLayout& record = options.windowLayout;
    const int displayMode = int(options.analyzerDisplayMode);
    const bool hasSecondView = displayMode == 3;
    const bool primaryVertical = primaryAxisVertical();

    const QRect rect = raw.normalized();
    // From here on itemRect answers from the new layout, so no view may be placed before this
    // call.
    const uint32_t visibility = layoutPanes(record, m_layout, rect);

    m_overlayRect = QRect();
    // The overlay rectangle is the bounding box of those of these items that have room in the
    // current layout.
    for (int item : { 52, 67, 71, 83, 87 }) {
        const QRect r = itemRect(item);
        if (!r.isEmpty())
            m_overlayRect = m_overlayRect.united(r);
    }

    // The pane window is made on the first pass and reused later, so the event filter is installed
    // along with it and not again on each pass.
    if (!m_multiWindow) {
        GraphViewHost* mainWindow = GraphViewHost::current();
        RhiMdiParentWindow* graphWindow = mainWindow ? mainWindow->graphWindow() : nullptr;
        m_multiWindow = new MultiRhiWindow(graphWindow, this, &m_paneSession);
        // The graph window hands a press to the active document's views: the filter sees the press
        // first and makes the document under the pointer the active one, so that a press in
        // another pane reaches that pane's views.
        if (graphWindow)
            graphWindow->installEventFilter(this);
    }
    QRect paneRect = rect;
    if (m_host && m_host->window())
        paneRect.moveTopLeft(m_host->mapTo(m_host->window(), rect.topLeft()));
    m_multiWindow->setRect(paneRect);

    GraphViewFactory* factory = GraphViewFactory::current();
    const int lanes = laneCount();

    // Time rulers and their scales.
    RhiChildWindow* ruler = ensureView(Kind::TimeRuler, TimeRulerItem, has(visibility, 3));
    // The first lane uses the plain item and the further lanes use rows 1 to 3. With 3 lanes, rows
    // 1 and 2 get a ruler and row 3 is deleted.
    for (int row = 1; row <= 3; ++row)
        ensureView(Kind::TimeRuler, laneTimeRulerItem(row), has(visibility, 3) && lanes > row);
    if (ruler) {
        // The time scale needs its own bit 20 as well as the ruler's bit 3, and it is created for
        // the ruler just obtained.
        ensureView(Kind::TimeRulerTimeScale, TimeRulerTimeScaleItem,
            has(visibility, 3) && has(visibility, 20), ruler);
        RhiChildWindow* scale
            = ensureView(Kind::AmplitudeScale, TimeRulerAmplitudeScaleItem, has(visibility, 15));
        // The scale may be null here, which tells the ruler that it has none now.
        if (factory)
            factory->setAmplitudeScaleLink(ruler, scale);
        for (int row = 1; row <= 3; ++row) {
            RhiChildWindow* laneRuler = view(laneTimeRulerItem(row));
            RhiChildWindow* laneScale = ensureView(Kind::AmplitudeScale, laneTimeRulerAmplitudeScaleItem(row),
                has(visibility, 15) && laneRuler && row < std::min(lanes, 4));
            if (factory && laneScale)
                factory->setLaneForm(laneScale);
            if (factory && laneRuler)
                factory->setAmplitudeScaleLink(laneRuler, laneScale);
        }
    } else {
        // Without the main ruler its scales would have nothing to measure, so they go too, those
        // of the further lanes included.
        deleteView(TimeRulerTimeScaleItem);
        deleteView(TimeRulerAmplitudeScaleItem);
        for (int row = 1; row <= 3; ++row)
            deleteView(laneTimeRulerAmplitudeScaleItem(row));
    }

    // Frequency views.
    QRect primaryRect = itemRect(PrimaryFrequencyItem);
    QRect secondaryRect = itemRect(SecondaryFrequencyItem);
    if (!hasSecondView && secondaryRect.isEmpty())
        secondaryRect = primaryRect;
    // The window cannot do without a primary frequency pane. If it has no area, all views are
    // dropped and the pass ends before afterLayout.
    if (primaryRect.width() == 0 || primaryRect.height() == 0) {
        deleteAllViews();
        return false;
    }
    updateFrequencyViews(displayMode);
    if (factory && m_primary)
        factory->beforePlacement(m_primary, true);
    placeChildWindow(m_primary, PrimaryFrequencyItem, primaryRect, false, false, true);
    if (hasSecondView && m_secondary) {
        if (factory)
            factory->beforePlacement(m_secondary, true);
        placeChildWindow(m_secondary, SecondaryFrequencyItem, secondaryRect, false, false, true);
    }
    // In mode 1 both sides are the spectrum's flag, so this is false. In the other modes it is
    // true when the spectrogram and the spectrum run their frequency axes in different directions.
    const bool differ = primaryVertical != record.spectrumFrequencyVertical;
    if (factory) {
        if (m_primary)
            factory->setOrientationsDiffer(m_primary, differ);
        if (m_secondary)
            factory->setOrientationsDiffer(m_secondary, differ);
    }

    // Wave views.
    ensureView(Kind::WaveView, WaveViewItem, has(visibility, 7));
    for (int row = 1; row <= 3; ++row)
        ensureView(Kind::WaveView, laneWaveViewItem(row), has(visibility, 7) && lanes > row);

    // Side columns.
    ensureView(Kind::Ambitus, AmbitusItem, has(visibility, 1), nullptr, 0);
    // The last argument picks the axis: 0 for the columns beside the primary view, 1 for those of
    // the spectrum. Neither kind serves another view, hence the null.
    ensureView(Kind::Keyboard, KeyboardItem, has(visibility, 0), nullptr, 0);
    ensureView(Kind::Ambitus, SpectrumAmbitusItem, has(visibility, 22), nullptr, 1);
    ensureView(Kind::Keyboard, SpectrumKeyboardItem, has(visibility, 21), nullptr, 1);

    updateFillerPanels(visibility, hasSecondView);

    // Frequency scales.
    RhiChildWindow* scale0 = ensureView(Kind::FrequencyScale, FrequencyScaleItem, has(visibility, 6));
    // Both scales depend on bit 6; the second also disappears when the layout gives it no
    // rectangle.
    RhiChildWindow* scale1 = ensureView(Kind::FrequencyScale, SecondFrequencyScaleItem, has(visibility, 6));
    if (factory) {
        if (scale0)
            factory->setFrequencyScaleLength(scale0, itemRect(FrequencyScaleItem).height());
        if (scale1)
            factory->setFrequencyScaleLength(scale1, 0);
        // One of the two line types, linear or logarithmic, being 1 is enough for a link.
        // Otherwise null is passed, which takes back a link set by an earlier pass.
        const bool linked
            = options.frequencyBackgroundLineTypeLin == 1 || options.frequencyBackgroundLineTypeLog == 1;
        if (m_primary)
            factory->setFrequencyScaleLink(m_primary, linked ? scale0 : nullptr);
        if (m_secondary)
            factory->setFrequencyScaleLink(m_secondary, linked ? scale1 : nullptr);
    }

    // Wave scales.
    RhiChildWindow* wave = view(WaveViewItem);
    // The wave view was settled above, so its presence, not a visibility bit, decides whether
    // there is a time scale.
    ensureView(Kind::WaveTimeScale, WaveTimeScaleItem, wave != nullptr, wave);
    // Always wanted, so only an empty rectangle from the layout removes this scale.
    RhiChildWindow* waveScale = ensureView(Kind::AmplitudeScale, WaveAmplitudeScaleItem, true);
    if (factory && wave)
        factory->setAmplitudeScaleLink(wave, waveScale);
    for (int row = 1; row <= 3; ++row) {
        RhiChildWindow* laneWave = view(laneWaveViewItem(row));
        // A further lane's scale depends on that lane's wave view, so hiding the wave views takes
        // these scales away as well.
        RhiChildWindow* laneScale
            = ensureView(Kind::AmplitudeScale, laneWaveAmplitudeScaleItem(row), laneWave && row < lanes);
        if (factory && laneScale)
            factory->setLaneForm(laneScale);
        if (factory && laneWave)
            factory->setAmplitudeScaleLink(laneWave, laneScale);
    }

    // Frequency-view scales.
    if (m_primary)
        ensureView(Kind::FreqViewTimeScale, FreqViewTimeScaleItem, has(visibility, 2), m_primary);
    else
        deleteView(FreqViewTimeScaleItem);
    ensureView(Kind::IntensityScale, IntensityScaleItem, has(visibility, 5));

    // Video. Floating (placements 0 and 5) it has no layout item: the graph window places it.
    m_videoFloats = record.videoPlacement == 5 || record.videoPlacement == 0;
    RhiChildWindow* video = ensureView(Kind::Video, VideoItem, has(visibility, 11));
    // The flag had to be set from the placement before ensureView read it; now it is dropped again
    // if no video view came about.
    m_videoFloats = video && m_videoFloats;
    // Placement 0 floats as a window of its own size, while 5 floats and also sets the full-window
    // flag.
    m_videoFullWindow = video && record.videoPlacement == 5;
    if (factory && video)
        factory->setVideoFloating(video, m_videoFloats, m_videoFullWindow);

    // The filmstrips follow the wave view and ruler that really exist, so both must have been
    // settled earlier in the pass.
    ensureView(Kind::WaveFilmstrip, WaveFilmstripItem, view(WaveViewItem) != nullptr);
    ensureView(Kind::TimeRulerFilmstrip, TimeRulerFilmstripItem, view(TimeRulerItem) != nullptr);
    ensureView(Kind::ColorLegend, ColorLegendItem, has(visibility, 28));

    // Views are created in order of need, not of item number, so the sort waits until the last one
    // exists.
    m_multiWindow->sortChildWindowsById();

    // Goes through the engine's sessions, not just the one shown here, since the options and the
    // layout record are shared through the engine.
    app->forEachSession([](FileSession& s) { s.commitChangesAndUpdateViews(); }, false);
    afterLayout();
    return true;
}
