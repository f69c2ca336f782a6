/*
 * Spreads the open windows over two panes and places them as one pane (mode 0), stacked (mode 1)
 * or side by side (mode 2). Each pane keeps an ordered list of window ids and the position of the
 * one it shows; the registry turns ids into windows. Changes to panes or mode just mark the layout
 * dirty, and setArea later computes the rectangles and hands them to the windows. Where windows
 * change panes, restoreInvariants runs before rebuildOrderedSessions, because the order of the
 * sessions depends on the mode that the first may reset.
 */
#include "Views/Time/Layout/MdiPaneTilingManager.h"

#include "Core/Ui/CDPI.h"
#include "Settings/Layout/WindowLayout.h"
#include "Views/Time/Layout/TiledWindow.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

uint32_t opaque(const QColor& colour)
{
    // Drops the palette colour's own alpha and sets it to full.
    return 0xFF000000u | (colour.rgb() & 0xFFFFFFu);
}

} // namespace

MdiPaneTilingManager::MdiPaneTilingManager(TiledWindowRegistry* registry)
    : registry(registry)
    , panes(2)
{
    for (Pane& p : panes)
        p.rect = QRect();
    updatePaletteColours();
}

int MdiPaneTilingManager::splitterThickness()
{
    // Rounded to whole pixels: a scale factor of 1.5 gives 7.5 and so 8.
    return int(std::round(5.0 * CDPI::uiScaleFactor));
}

bool MdiPaneTilingManager::updatePaletteColours()
{
    const QPalette palette = QGuiApplication::palette();
    uint32_t line = 0;
    uint32_t fill = 0;
    const QColor window = palette.color(QPalette::Current, QPalette::Window);
    // Lightness runs from 0 to 255, so this splits dark from light palettes. Dark ones get fixed
    // colours, light ones take theirs from the palette.
    if (window.lightness() < 128) {
        line = 0xFF0A0A0Au;
        fill = 0xFF1E1E1Eu;
    } else {
        line = opaque(palette.color(QPalette::Current, QPalette::Dark));
        fill = opaque(window);
    }
    // Compared before the members are overwritten, so that the result tells the caller whether the
    // separators look different now.
    const bool changed = line != separatorLineColour || fill != separatorFillColour;
    separatorLineColour = line;
    separatorFillColour = fill;
    separatorLineColour2 = line;
    return changed;
}

std::array<uint32_t, 3> MdiPaneTilingManager::borderColors() const
{
    // Same order as separatorRects: line, fill, line.
    return { separatorLineColour, separatorFillColour, separatorLineColour2 };
}

// Null for an index out of range, an empty pane or an id the registry doesn't know.
MultiRhiWindow* MdiPaneTilingManager::paneWindow(int index)
{
    if (index < 0 || index >= int(panes.size()) || !registry)
        return nullptr;
    const int64_t id = currentWindowOf(index);
    if (id < 0)
        return nullptr;
    TiledWindow* window = registry->windowById(uint32_t(id));
    return window ? window->paneWindow() : nullptr;
}

bool MdiPaneTilingManager::appendUnique(Pane& pane, uint32_t id)
{
    // An id already present keeps its position. Callers that need the position therefore ask
    // indexIn afterwards instead of assuming the end of the list.
    if (std::find(pane.windowIds.begin(), pane.windowIds.end(), id) != pane.windowIds.end())
        return false;
    pane.windowIds.push_back(id);
    return true;
}

int MdiPaneTilingManager::indexIn(const Pane& pane, uint32_t id)
{
    const auto it = std::find(pane.windowIds.begin(), pane.windowIds.end(), id);
    return it == pane.windowIds.end() ? -1 : int(it - pane.windowIds.begin());
}

// The wider return type leaves -1 free to mean none, as every uint32_t value could be an id. The
// pane index is not checked here; the position is, which also covers an empty pane, where current
// is 0.
int64_t MdiPaneTilingManager::currentWindowOf(int index) const
{
    const Pane& p = panes[size_t(index)];
    if (p.current < 0 || p.current >= int(p.windowIds.size()))
        return -1;
    return p.windowIds[size_t(p.current)];
}

bool MdiPaneTilingManager::findWindow(uint32_t id, int& pane, int& position) const
{
    // The outputs are written on success alone, so callers preset them to -1.
    for (size_t i = 0; i < panes.size(); ++i) {
        const int at = indexIn(panes[i], id);
        if (at >= 0) {
            pane = int(i);
            position = at;
            return true;
        }
    }
    return false;
}

int MdiPaneTilingManager::paneOfWindow(uint32_t id) const
{
    int pane = -1;
    int position = -1;
    return findWindow(id, pane, position) ? pane : -1;
}

int64_t MdiPaneTilingManager::windowAt(QPoint point, int* pane) const
{
    // When tiled, a point on a separator or outside the panes gives -1 for both window and pane.
    // In mode 0 the point plays no part.
    if (tilingMode != 0) {
        for (size_t i = 0; i < panes.size(); ++i) {
            if (!panes[i].windowIds.empty() && panes[i].rect.contains(point)) {
                if (pane)
                    *pane = int(i);
                return currentWindowOf(int(i));
            }
        }
        if (pane)
            *pane = -1;
        return -1;
    }
    if (pane)
        *pane = 0;
    return currentWindowOf(activePane);
}

bool MdiPaneTilingManager::sideBySideGeometry(
    int logicalWidth, double ratio, double* firstWidth, double* secondX, double* secondWidth)
{
    if (tilingMode != 2 || ratio <= 0.0)
        return false;
    // The widths are kept in device pixels and divided by the ratio on the way out. They are
    // computed again here just when the width or the ratio differs from the last computation, so
    // repeated calls are cheap.
    const int physical = int(ratio * logicalWidth);
    if (physical != sideBySideWidth || ratio != sideBySideScale)
        computeSideBySide(physical, ratio);
    if (firstWidth)
        *firstWidth = firstPaneWidth / ratio;
    if (secondX)
        *secondX = secondPaneX / ratio;
    if (secondWidth)
        *secondWidth = secondPaneWidth / ratio;
    return true;
}

// The room taken by a frequency scale that the panes share, or 0 when each pane draws its own.
// Window 0 supplies the thickness for all, so without a view listener on it the result is 0 too.
int MdiPaneTilingManager::sharedThickness(bool sideBySide, bool shared) const
{
    if (!shared || !registry || registry->windowCount() < 1)
        return 0;
    bool anyListener = false;
    for (int i = 0; i < registry->windowCount() && !anyListener; ++i) {
        if (TiledWindow* window = registry->windowAt(i))
            anyListener = window->hasViewListener();
    }
    TiledWindow* first = registry->windowAt(0);
    if (!anyListener || !first || !first->hasViewListener())
        return 0;
    return first->frequencyScaleThickness(sideBySide);
}

void MdiPaneTilingManager::computeSideBySide(int width, double ratio)
{
    sideBySideWidth = width;
    sideBySideScale = ratio;
    const int t = sharedThickness(true, sharedScaleSideBySide);
    const int a = width - splitterThickness();
    // The scale's room is taken off before halving and then given to the first pane, so both panes
    // keep about the same room beside it. Width 1000, splitter 5 and scale 60 give a = 995, q =
    // 467, a first pane of 527 and a second one of 468, starting at 532.
    const int q = (a - t) / 2;
    firstPaneWidth = q + t;
    // At a ratio of 2 an even width is a whole number of logical pixels: 527 becomes 528, which is
    // 264. The second pane takes up the difference, so panes and splitter still add up to the full
    // width.
    if (ratio >= 2.0 && firstPaneWidth % 2 != 0)
        ++firstPaneWidth;
    secondPaneX = firstPaneWidth + splitterThickness();
    secondPaneWidth = a - firstPaneWidth;
}

// True means that the window was found, even if it was current already; the layout is marked dirty
// just when something changed.
bool MdiPaneTilingManager::activateWindow(uint32_t id)
{
    int pane = -1;
    int position = -1;
    if (!findWindow(id, pane, position))
        return false;
    if (pane != activePane) {
        activePane = pane;
        panes[size_t(pane)].current = position;
        layoutDirty = true;
        return true;
    }
    if (panes[size_t(pane)].current != position) {
        panes[size_t(pane)].current = position;
        layoutDirty = true;
    }
    return true;
}

bool MdiPaneTilingManager::activatePane(int pane, int position)
{
    if (pane < 0 || pane >= int(panes.size()))
        return false;
    Pane& p = panes[size_t(pane)];
    // Compared with the position as passed in, before an invalid one is replaced by 0.
    if (pane == activePane && p.current == position)
        return false;
    activePane = pane;
    p.current = position >= 0 && position < int(p.windowIds.size()) ? position : 0;
    layoutDirty = true;
    return true;
}

bool MdiPaneTilingManager::activatePaneAt(QPoint point)
{
    // A click inside the active pane, or any click while untiled, needs no change. A point on a
    // separator matches no pane and ends in false as well.
    if (tilingMode == 0 || panes[size_t(activePane)].rect.contains(point))
        return false;
    for (size_t i = 0; i < panes.size(); ++i) {
        if (int(i) != activePane && !panes[i].windowIds.empty() && panes[i].rect.contains(point)) {
            activePane = int(i);
            layoutDirty = true;
            return true;
        }
    }
    return false;
}

void MdiPaneTilingManager::activateNextWindow()
{
    const Pane& p = panes[size_t(activePane)];
    const int n = int(p.windowIds.size());
    if (n == 0 || !registry)
        return;
    // The step is requested from the registry and the panes are not changed here. After a pane's
    // last window comes the first one of the next pane, or of the same pane in mode 0: with panes
    // 1, 2 and 3, window 2 leads to 3 and 3 back to 1.
    if (p.current < n - 1) {
        registry->activateWindowById(p.windowIds[size_t(p.current + 1)]);
    } else if (tilingMode != 0) {
        const Pane& next = panes[size_t((activePane + 1) % int(panes.size()))];
        if (!next.windowIds.empty())
            registry->activateWindowById(next.windowIds.front());
    } else {
        registry->activateWindowById(p.windowIds.front());
    }
}

void MdiPaneTilingManager::activatePreviousWindow()
{
    const Pane& p = panes[size_t(activePane)];
    const int n = int(p.windowIds.size());
    if (n == 0 || !registry)
        return;
    if (p.current >= 1) {
        registry->activateWindowById(p.windowIds[size_t(p.current - 1)]);
    } else if (tilingMode != 0) {
        const int count = int(panes.size());
        // Adding count before the remainder keeps the index from going negative: from pane 0 of
        // two it is (0 + 2 - 1) % 2 = 1.
        const Pane& previous = panes[size_t((activePane + count - 1) % count)];
        if (!previous.windowIds.empty())
            registry->activateWindowById(previous.windowIds.back());
    } else {
        registry->activateWindowById(p.windowIds.back());
    }
}

void MdiPaneTilingManager::addWindowToActivePane(uint32_t id)
{
    Pane& p = panes[size_t(activePane)];
    // A window already in this pane keeps its place and just becomes current. The other pane is
    // not searched for it.
    appendUnique(p, id);
    p.current = indexIn(p, id);
    layoutDirty = true;
}

void MdiPaneTilingManager::removeClosedWindows()
{
    for (Pane& p : panes) {
        std::vector<uint32_t> kept;
        for (uint32_t id : p.windowIds) {
            if (registry && registry->windowById(id))
                kept.push_back(id);
        }
        p.windowIds = std::move(kept);
        // current is a position, so it must be brought back into the shortened list; an empty pane
        // uses 0.
        p.current = p.windowIds.empty() ? 0 : std::min(p.current, int(p.windowIds.size()) - 1);
    }
    restoreInvariants();
    rebuildOrderedSessions();
    layoutDirty = true;
}

// Gathers all registered windows in pane 0, in the registry's order, and returns the id of the
// active one or -1. The ordered sessions are not rebuilt here; restoreFromLayout does that at its
// end.
int64_t MdiPaneTilingManager::resetToSinglePane()
{
    tilingMode = 0;
    for (Pane& p : panes) {
        p.windowIds.clear();
        p.current = 0;
    }
    if (registry) {
        for (int i = 0; i < registry->windowCount(); ++i) {
            if (TiledWindow* window = registry->windowAt(i))
                appendUnique(panes[0], window->windowId());
        }
    }
    // Set before activateWindow, which compares the window's pane with it.
    activePane = 0;
    layoutDirty = true;
    if (registry && registry->hasActiveWindow()) {
        if (TiledWindow* active = registry->activeWindow()) {
            activateWindow(active->windowId());
            return active->windowId();
        }
    }
    return -1;
}

// Takes the panes' windows and their order from the tab bars. Position and pane are rebuilt from
// scratch, and tabs without a window id are left out.
void MdiPaneTilingManager::syncFromTabUI()
{
    if (!tabUI)
        return;
    layoutDirty = true;
    for (int p = 0; p < int(panes.size()); ++p) {
        Pane& pane = panes[size_t(p)];
        pane.windowIds.clear();
        pane.current = 0;
        const int count = tabUI->tabCount(p);
        for (int i = 0; i < count; ++i) {
            const int64_t id = tabUI->tabWindowId(p, i);
            if (id < 0)
                continue;
            appendUnique(pane, uint32_t(id));
            // Follows each tab added, so it ends on the last one.
            pane.current = indexIn(pane, uint32_t(id));
        }
    }
    restoreInvariants();
    rebuildOrderedSessions();
}

bool MdiPaneTilingManager::setTilingMode(int mode)
{
    if (mode == tilingMode || mode < 0 || mode > 2)
        return false;
    layoutDirty = true;
    // Read before tilingMode is overwritten. Switching between stacked and side by side is neither
    // split nor merge: the windows stay in their panes and just the geometry changes.
    const bool split = tilingMode == 0;
    const bool merge = mode == 0;
    tilingMode = mode;
    if (split) {
        Pane& first = panes[0];
        if (!first.windowIds.empty()) {
            // Splitting moves the current window to the second pane, which becomes active, and its
            // left neighbour takes over in the first. Windows 7, 8, 9 with 8 current become 7, 9
            // with 7 current, and 8. A lone window leaves the first pane empty, and
            // restoreInvariants then returns to mode 0.
            const int at = std::clamp(first.current, 0, int(first.windowIds.size()) - 1);
            const uint32_t id = first.windowIds[size_t(at)];
            first.windowIds.erase(first.windowIds.begin() + at);
            first.current
                = first.windowIds.empty() ? 0 : std::clamp(at - 1, 0, int(first.windowIds.size()) - 1);
            appendUnique(panes[1], id);
            panes[1].current = indexIn(panes[1], id);
            activePane = 1;
        }
    } else if (merge) {
        // The window is remembered by id, since its position changes in the joined list: 7, 9 and
        // an active 8 become 7, 9, 8 with current 2.
        const int64_t noted = currentWindowOf(activePane);
        for (uint32_t id : panes[1].windowIds)
            appendUnique(panes[0], id);
        panes[1].windowIds.clear();
        panes[1].current = 0;
        activePane = 0;
        const int at = noted >= 0 ? indexIn(panes[0], uint32_t(noted)) : -1;
        panes[0].current = at >= 0 ? at : 0;
    }
    restoreInvariants();
    rebuildOrderedSessions();
    return true;
}

// Gives each of the first windows in order a pane of its own, at most as many as there are panes.
// Fewer than two windows force mode 0. All other windows already in a pane are kept and join the
// pane of the first ordered one.
void MdiPaneTilingManager::applyTiling(int mode, const std::vector<uint32_t>& order, int activeIndex)
{
    const int n = std::min(int(panes.size()), int(order.size()));
    if (n == 0)
        return;
    const int used = n < 2 ? 0 : std::clamp(mode, 0, 2);
    activeIndex = std::clamp(activeIndex, 0, n - 1);
    std::vector<uint32_t> collected;
    for (const Pane& p : panes) {
        for (uint32_t id : p.windowIds) {
            if (std::find(order.begin(), order.begin() + n, id) == order.begin() + n)
                collected.push_back(id);
        }
    }
    for (Pane& p : panes) {
        p.windowIds.clear();
        p.current = 0;
    }
    tilingMode = used;
    const int count = int(panes.size());
    // Mode 1 counts backwards because applyLayout puts the last pane on top, so the first window
    // in order ends up at the top, or at the left in mode 2.
    auto target = [&](int k) { return used == 0 ? 0 : used == 1 ? count - 1 - k : k; };
    for (int k = 0; k < n; ++k) {
        Pane& p = panes[size_t(target(k))];
        appendUnique(p, order[size_t(k)]);
        if (k == 0) {
            for (uint32_t id : collected)
                appendUnique(p, id);
        }
        p.current = std::max(indexIn(p, order[size_t(k)]), 0);
    }
    activePane = target(activeIndex);
    Pane& active = panes[size_t(activePane)];
    // Needed above all in mode 0, where the loop put every window in one pane and left current on
    // the last one.
    active.current = std::max(indexIn(active, order[size_t(activeIndex)]), 0);
    restoreInvariants();
    rebuildOrderedSessions();
    layoutDirty = true;
}

void MdiPaneTilingManager::saveToWindowLayout(Options::WindowLayout& layout) const
{
    layout.tilingMode = tilingMode;
    // The number of windows in the first pane, which is also where restoreFromLayout cuts the
    // joined list: panes 7, 9 and 8 give 2.
    layout.splitPaneIndex = int(panes[0].windowIds.size());
    layout.firstPaneActiveIndex = panes[0].current;
    layout.secondPaneActiveIndex = panes[1].current;
    layout.activePaneIndex = activePane;
}

// Starts from one pane with all registered windows, puts them in the given order and then cuts the
// list in two if the layout was tiled. Ids in order that are not registered are ignored, and
// registered windows absent from order go to the end.
void MdiPaneTilingManager::restoreFromLayout(
    const Options::WindowLayout& layout, bool spectrogramShown, const std::vector<uint32_t>& order)
{
    resetToSinglePane();
    Pane& first = panes[0];
    if (!order.empty()) {
        std::vector<uint32_t> ids;
        for (uint32_t id : order) {
            if (indexIn(first, id) >= 0 && std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
        }
        for (uint32_t id : first.windowIds) {
            if (std::find(ids.begin(), ids.end(), id) == ids.end())
                ids.push_back(id);
        }
        first.windowIds = std::move(ids);
        if (registry && registry->hasActiveWindow()) {
            TiledWindow* active = registry->activeWindow();
            // The position found by resetToSinglePane belongs to the old order, so it is looked up
            // again.
            const int at = active ? indexIn(first, active->windowId()) : -1;
            first.current = at >= 0 ? at : 0;
        }
    }
    layoutDirty = true;
    setSharedScaleFromLayout(layout, spectrogramShown);
    const int split = layout.splitPaneIndex;
    // The cut must leave at least one window for the second pane; otherwise the panes stay joined
    // in mode 0.
    if (layout.tilingMode != 0 && split >= 0 && split < int(first.windowIds.size())) {
        Pane& second = panes[1];
        // The tail is copied before the first list is shortened. Saved positions that no longer
        // fit fall back to 0, as fewer windows may be open now.
        second.windowIds.assign(first.windowIds.begin() + split, first.windowIds.end());
        first.windowIds.resize(size_t(split));
        first.current
            = layout.firstPaneActiveIndex >= 0 && layout.firstPaneActiveIndex < int(first.windowIds.size())
            ? layout.firstPaneActiveIndex
            : 0;
        second.current
            = layout.secondPaneActiveIndex >= 0 && layout.secondPaneActiveIndex < int(second.windowIds.size())
            ? layout.secondPaneActiveIndex
            : 0;
        activePane = layout.activePaneIndex >= 0 && layout.activePaneIndex < int(panes.size())
            ? layout.activePaneIndex
            : 0;
        tilingMode = std::clamp(layout.tilingMode, 1, 2);
    }
    rebuildOrderedSessions();
}

void MdiPaneTilingManager::setSharedScaleFromLayout(
    const Options::WindowLayout& layout, bool spectrogramShown)
{
    sharedScaleSideBySide
        = spectrogramShown ? layout.spectrogramFrequencyVertical : layout.spectrumFrequencyVertical;
    // Exactly one of the two is set: panes side by side can share a vertical frequency scale,
    // stacked ones a horizontal scale.
    sharedScaleStacked = !sharedScaleSideBySide;
}

bool MdiPaneTilingManager::setArea(const QRect& newArea, double devicePixelRatio)
{
    if (newArea == area && !layoutDirty)
        return false;
    area = newArea;
    // Cleared before the windows are placed, so that a change made while placing them marks the
    // layout dirty again and is not lost.
    layoutDirty = false;
    // applyLayout reads the widths this computes, so it has to run first. The + 1 is there because
    // QRect's right edge is inclusive.
    if (tilingMode == 2)
        computeSideBySide(area.right() - area.left() + 1, devicePixelRatio);
    applyLayout();
    return true;
}

// A tiled mode needs windows in both panes. With fewer, the mode returns to 0, and the windows
// left move to pane 0, together with their current position.
void MdiPaneTilingManager::restoreInvariants()
{
    int filled = 0;
    for (const Pane& p : panes)
        filled += p.windowIds.empty() ? 0 : 1;
    if (filled >= 2)
        return;
    tilingMode = 0;
    activePane = 0;
    if (panes[0].windowIds.empty() && !panes[1].windowIds.empty())
        std::swap(panes[0], panes[1]);
}

void MdiPaneTilingManager::rebuildOrderedSessions()
{
    orderedSessions.clear();
    if (!registry)
        return;
    const int count = int(panes.size());
    for (int k = 0; k < count; ++k) {
        // Follows the panes as they appear on screen: top to bottom in mode 1, where the last pane
        // is on top, and left to right in mode 2. Windows without a session are skipped.
        const Pane& p = panes[size_t(tilingMode == 1 ? count - 1 - k : k)];
        for (uint32_t id : p.windowIds) {
            TiledWindow* window = registry->windowById(id);
            if (FileSession* session = window ? window->fileSession() : nullptr)
                orderedSessions.push_back(session);
        }
    }
}

void MdiPaneTilingManager::applyLayout()
{
    auto place = [this](const Pane& p, bool drawsScale, int position) {
        if (!registry)
            return;
        // Every window of the pane gets the rectangle, not just the one shown; the second argument
        // tells them apart.
        for (size_t i = 0; i < p.windowIds.size(); ++i) {
            if (TiledWindow* window = registry->windowById(p.windowIds[i]))
                window->setVideoGeometry(p.rect, int(i) == p.current, drawsScale, position);
        }
    };
    // Differences of inclusive edges, so these are the last row and column counted from 0, not the
    // height and width: rows 0 to 799 give 799.
    const int h = area.bottom() - area.top();
    const int w = area.right() - area.left();
    const int s = splitterThickness();
    separatorRects = {};
    if (tilingMode == 0) {
        for (Pane& p : panes) {
            p.rect = area;
            place(p, true, 0);
        }
        return;
    }
    if (tilingMode == 2) {
        panes[0].rect = QRect(QPoint(0, 0), QPoint(firstPaneWidth - 1, h));
        place(panes[0], true, 0);
        panes[1].rect = QRect(QPoint(secondPaneX, 0), QPoint(secondPaneX + secondPaneWidth - 1, h));
        // With a shared scale the first pane draws it for both; its extra width comes from
        // computeSideBySide.
        place(panes[1], !sharedScaleSideBySide, 0);
        const int b = panes[0].rect.right();
        // Three strips fill the splitter: a line of one pixel, the fill and another line. With s =
        // 5 they cover b + 1, b + 2 to b + 4, and b + 5, and the second pane starts at b + 6.
        separatorRects = { QRect(QPoint(b + 1, 0), QPoint(b + 1, h)),
            QRect(QPoint(b + 2, 0), QPoint(b + s - 1, h)), QRect(QPoint(b + s, 0), QPoint(b + s, h)) };
        return;
    }
    const int t = sharedThickness(false, sharedScaleStacked);
    const int count = int(panes.size());
    // Height of a pane without the scale. Rows 0 to 799 with a scale of 30 and a splitter of 5
    // give 765 / 2 = 382; the division may leave a spare row at the bottom.
    const int m = (area.bottom() - (t + area.top()) - (count - 1) * s + 1) / count;
    int y = 0;
    for (int k = count - 1; k >= 0; --k) {
        Pane& p = panes[size_t(k)];
        const bool top = k == count - 1;
        // The lower pane holds the shared scale and is taller by it, so both keep equal room for
        // their content. In the example the top pane covers rows 0 to 381 and the lower one 387 to
        // 798.
        const int height = top ? m : m + t;
        p.rect = QRect(QPoint(0, y), QPoint(w, y + height - 1));
        place(p, top ? !sharedScaleStacked : true, top ? 1 : 2);
        y += height + s;
    }
    // Pane 1 is the upper one, so its bottom edge is where the splitter begins.
    const int b = panes[1].rect.bottom();
    separatorRects = { QRect(QPoint(0, b + 1), QPoint(w, b + 1)),
        QRect(QPoint(0, b + 2), QPoint(w, b + s - 1)), QRect(QPoint(0, b + s), QPoint(w, b + s)) };
}
