/*
 * Stands in for the views, the view factory, the pane layout and the host that a graph container
 * works with, and records what the container does to them. The factory builds StubView objects
 * that log their events and the links set between them. TilingPaneLayout fills a real
 * WindowLayoutManager with a simple split tree, and the rectangles in it decide where the stubs
 * go. HostDouble notes save requests and either returns a scripted result or saves through the
 * real session.
 */
#include "Support/GraphDoubles.h"

#include "Session/Document/SessionHandle.h"
#include "Settings/Layout/WindowLayout.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Views/Time/Layout/WindowLayoutManager.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

// Raised by the constructor and lowered by the destructor, so a test can tell whether a container
// released its views.
int StubView::alive = 0;

StubView::StubView(MultiRhiWindow* pane, int id, QString kind)
    : RhiChildWindow(pane, id)
    , kind(std::move(kind))
{
    ++alive;
}

StubView::~StubView()
{
    --alive;
}

// Every event type is logged before it is handled, including those passed on to the base class.
// Positions are logged only for mouse and context menu events, so the two lists do not share
// indices.
bool StubView::event(QEvent* event)
{
    events.push_back(event->type());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        positions.push_back(mouse->position().toPoint());
        // Checked before acceptMoves, so it wins when both flags apply. The event stays ignored
        // but the result is true: the move was taken by the view.
        if (event->type() == QEvent::MouseMove && consumeMoves) {
            event->ignore();
            return true;
        }
        // Here the result is false as well, which is how a view refuses a move. Presses and
        // releases are accepted whatever the flags say.
        if (event->type() == QEvent::MouseMove && !acceptMoves) {
            event->ignore();
            return false;
        }
        event->accept();
        return true;
    }
    case QEvent::ContextMenu:
        positions.push_back(static_cast<QContextMenuEvent*>(event)->pos());
        event->accept();
        return true;
    default:
        return RhiChildWindow::event(event);
    }
}

StubView* StubViewFactory::make(MultiRhiWindow* pane, int item, const QString& kind)
{
    // Counts views ever made and never goes down, unlike StubView::alive.
    ++made;
    return new StubView(pane, item, kind);
}

RhiChildWindow* StubViewFactory::createTimeRulerTimeScale(
    FileSession&, MultiRhiWindow* pane, int item, RhiChildWindow* ruler)
{
    StubView* view = make(pane, item, "time ruler time scale");
    // Remembers which view the scale was made for, so a test can check the pairing.
    view->served = ruler;
    return view;
}

RhiChildWindow* StubViewFactory::createWaveViewTimeScale(
    FileSession&, MultiRhiWindow* pane, int item, RhiChildWindow* wave)
{
    StubView* view = make(pane, item, "wave time scale");
    view->served = wave;
    return view;
}

RhiChildWindow* StubViewFactory::createFreqViewTimeScale(
    FileSession&, MultiRhiWindow* pane, int item, RhiChildWindow* frequencyView)
{
    StubView* view = make(pane, item, "frequency view time scale");
    view->served = frequencyView;
    return view;
}

void StubViewFactory::setAmplitudeScaleLink(RhiChildWindow* view, RhiChildWindow* scale)
{
    // The cast is unchecked: this and the setters below may only be given views that came from
    // this factory.
    static_cast<StubView*>(view)->amplitudeLink = scale;
}

void StubViewFactory::setLaneForm(RhiChildWindow* scale)
{
    static_cast<StubView*>(scale)->laneForm = true;
}

void StubViewFactory::setFrequencyScaleLength(RhiChildWindow* scale, int length)
{
    static_cast<StubView*>(scale)->frequencyScaleLength = length;
}

void StubViewFactory::setCompanion(RhiChildWindow* primary, RhiChildWindow* secondary)
{
    static_cast<StubView*>(primary)->companion = secondary;
}

void StubViewFactory::setVideoFloating(RhiChildWindow* video, bool floats, bool)
{
    static_cast<StubView*>(video)->floats = floats;
}

namespace {

// Larger than any region in use. It is the size of splits that have one item and nothing on the
// other side, where the item is meant to take everything.
constexpr int whole = 1 << 30;

bool has(uint32_t word, int n)
{
    return (word & (1u << n)) != 0;
}

// Splits a region into equal rows, one item each.
void stack(WindowLayoutManager& m, int& nextId, int parent, int side, const std::vector<int>& items)
{
    // For three rows the fractions are 1/3 of the region, then 1/2 of the remaining two thirds,
    // which makes all rows equal. The last split holds the final two items, so n items need n - 1
    // splits. nextId is a reference, so ids stay unique over several calls.
    const int n = int(items.size());
    if (n == 1) {
        m.addSplit(nextId++, 0, whole, -1, parent, side, items[0], -1, 0);
        return;
    }
    for (int i = 0; i < n - 1; ++i) {
        const int id = nextId++;
        m.addSplitByFraction(id, 0, -1, parent, side, items[size_t(i)],
            i == n - 2 ? items[size_t(n - 1)] : -1, 0, 1.0 / (n - i));
        // The next split goes into the second side of this one, the part not yet given out.
        parent = id;
        side = 1;
    }
}

// The first row has an item of its own and the others count up from laneBase: lanes(6, 57, 3)
// gives 6, 57, 58. The count is held to 1 to 4, so there is always at least one row.
std::vector<int> lanes(int first, int laneBase, int count)
{
    std::vector<int> items { first };
    for (int row = 1; row < std::clamp(count, 1, 4); ++row)
        items.push_back(laneBase + row - 1);
    return items;
}

} // namespace

// Builds the split tree from the outside in: time ruler, wave view, columns, then the frequency
// views in what is left. The variables parent and side name the free region, so a step that adds a
// split must move them on, and a hidden pane leaves them alone.
uint32_t TilingPaneLayout::layoutPanes(const GraphPaneLayoutInput& input, WindowLayoutManager& m)
{
    ++runs;
    m.reset(input.viewRect, 95);
    const Options::WindowLayout& record = *input.layout;
    const uint32_t vis = input.visibility;
    int nextId = 100;
    int parent = -1;
    int side = 0;
    QRect rest = input.viewRect;
    if (has(vis, 3)) {
        // The fraction belongs to the first side, so the ruler's share is subtracted from 1: a
        // ratio of 0.2 leaves 0.8 for the views above.
        m.addSplitByFraction(18, 0, 8, -1, 0, 14, 45, 0, 1.0 - record.timeRulerHeight2);
        QRect area;
        m.nodeRects(18, rest, area);
        int rulerParent = 18;
        if (has(vis, 20)) {
            m.addSplit(43, 0, 20, -1, 18, 1, 34, -1, 0);
            // The ruler rows now go below the extra row instead of directly into split 18.
            rulerParent = 43;
        }
        if (has(vis, 15)) {
            m.addSplit(40, 1, 30, -1, rulerParent, 1, -1, -1, 0);
            stack(m, nextId, 40, 0, lanes(23, 60, input.laneCount));
            stack(m, nextId, 40, 1, lanes(6, 57, input.laneCount));
        } else {
            stack(m, nextId, rulerParent, 1, lanes(6, 57, input.laneCount));
        }
        parent = 18;
        side = 0;
    } else {
        m.itemAt(14).rect = WindowLayoutManager::fromQRect(rest);
    }
    m.itemAt(31).rect = WindowLayoutManager::fromQRect(rest);
    if (has(vis, 7)) {
        m.addSplitByFraction(21, 0, 6, parent, side, -1, 13, 0, record.waveViewHeight2);
        m.addSplit(42, 0, -20, -1, 21, 0, -1, 56, 0);
        m.addSplit(41, 1, 30, -1, 42, 0, -1, -1, 0);
        stack(m, nextId, 41, 0, lanes(48, 49, input.laneCount));
        stack(m, nextId, 41, 1, lanes(52, 53, input.laneCount));
        parent = 21;
        side = 1;
    } else {
        m.itemAt(13).rect = WindowLayoutManager::fromQRect(rest);
    }
    const int mode = int(input.options->analyzerDisplayMode);
    // Cuts one fixed-width column off the free region. With bits 0 and 6 set, split 50 takes 30
    // pixels and split 52 then hangs in its second side; the missing column 51 leaves no gap.
    const auto column = [&](int id, int bitNumber, int width, int item) {
        if (!has(vis, bitNumber))
            return;
        m.addSplit(id, 1, width, -1, parent, side, item, -1, 0);
        parent = id;
        side = 1;
    };
    column(50, 0, 30, 4);
    column(51, 1, 40, 5);
    column(52, 6, 40, 0);
    if (mode == 3)
        m.addSplitByFraction(13, 1, 9, parent, side, 2, 3, 0, record.secondarySpectrumWidth);
    else
        m.addSplit(nextId++, 0, whole, -1, parent, side, 2, -1, 0);
    // Applied last, over the finished layout. The top left corner is kept and neighbouring items
    // are not adjusted.
    for (const auto& [item, size] : forcedSizes) {
        LayoutRect& r = m.itemAt(item).rect;
        r.x2 = r.x1 + size.width();
        r.y2 = r.y1 + size.height();
    }
    return vis;
}

GraphViewHost::SaveResult HostDouble::writeAudioFile(TrevalonGraphView& view, const QString& path)
{
    // Noted before the outcome is known, so failed and scripted saves are in the list too.
    writes << path;
    if (scriptedSave)
        return *scriptedSave;
    auto* session = dynamic_cast<SessionHandle*>(view.session());
    // The cast gives null for no session or one of another type, and that counts as a failed save.
    return session && session->saveFile(path.toStdString(), nullptr, true) ? SaveResult::Saved
                                                                           : SaveResult::Failed;
}

GraphViewHost::SaveResult HostDouble::writeProject(TrevalonGraphView& view, const QString& path)
{
    // The suffix tells project saves from audio saves in the shared list, which keeps the order of
    // both.
    writes << path + QStringLiteral(" (project)");
    if (scriptedSave)
        return *scriptedSave;
    auto* session = dynamic_cast<SessionHandle*>(view.session());
    return session && session->saveProject(path.toStdString(), nullptr, false) ? SaveResult::Saved
                                                                               : SaveResult::Failed;
}
