// The size queries of TrevalonGraphView: the side column's width, the rectangle of chosen views
// and the window size that gives chosen views a wanted size.

#include "Views/Graph/Container/TrevalonGraphView.h"

#include "Core/Ui/CDPI.h"
#include "Engine/Facade/AppEngine.h"
#include "Rhi/Panes/RhiChildWindow.h"
#include "Rhi/Window/RhiMdiParentWindow.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Graph/Container/GraphViewFactory.h"
#include "Views/Graph/Container/GraphViewHost.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Tests bit n of a visibility word, counted from 0 at the lowest bit; n must stay within 0 to 31
// for the shift to be defined.
bool has(uint32_t word, int n)
{
    return (word & (1u << n)) != 0;
}

constexpr int keyboardWidth = 70;

// The union of the chosen items' rectangles in a manager, as a size.
QSize unionSize(const WindowLayoutManager& manager, const std::vector<int32_t>& ids)
{
    // Starts as a null rectangle, which united() ignores, so the first visible item sets the
    // bounds. If no item counts, the size is empty, and callers test for that.
    QRect u;
    for (int32_t id : ids)
        if (id >= 0 && id < manager.itemCount()) {
            const QRect r = WindowLayoutManager::toQRect(manager.itemAtConst(id).rect);
            if (!r.isEmpty())
                u = u.united(r);
        }
    return u.size();
}

} // namespace

double TrevalonGraphView::devicePixelRatio() const
{
    GraphViewHost* mainWindow = GraphViewHost::current();
    return mainWindow ? mainWindow->documentAreaDevicePixelRatio() : 1.0;
}

// Adds up the widths of the ambitus view and the keyboard that belong to the current display mode.
// With onlyWhenVertical set, a horizontal frequency axis gives 0.
int TrevalonGraphView::sidePanelWidth(bool onlyWhenVertical)
{
    AppEngine* app = engine();
    if (!app)
        return 0;
    const Options::KalventGraphOptions& options = app->getOptions();
    const Options::WindowLayout& record = options.windowLayout;
    const bool spectrum = options.analyzerDisplayMode == 1;
    const bool vertical = spectrum ? record.spectrumFrequencyVertical : record.spectrogramFrequencyVertical;
    if (onlyWhenVertical && !vertical)
        return 0;
    const int axis = spectrum ? 1 : 0;
    // The two display modes keep their panes under different bits: 22 and 21 beside the spectrum,
    // 1 and 0 beside the spectrogram.
    const int ambitusBit = spectrum ? 22 : 1;
    const int keyboardBit = spectrum ? 21 : 0;
    int width = 0;
    GraphViewFactory* factory = GraphViewFactory::current();
    if (has(record.windowVisibility, ambitusBit) && factory && m_session)
        width += factory->ambitusWidth(*m_session, axis, vertical);
    // The keyboard's base width follows the interface scale: at a factor of 1.5, 70 becomes 105.
    if (has(record.windowVisibility, keyboardBit))
        width += int(keyboardWidth * CDPI::uiScaleFactor);
    return width;
}

// Unites the geometry of the chosen panes and returns its size in out, moved to the origin. The
// return value only tells whether bit 29, the main window's side area, was chosen; it does not
// tell whether a pane was found, which callers learn from an empty out.
bool TrevalonGraphView::selectedViewsRect(uint32_t visibility, QRect& out, bool show)
{
    // The bounds start reversed so that the first pane replaces them all. If none is added, right
    // stays below left, which is the test for empty further down.
    int left = 1000000;
    int top = 1000000;
    int right = -999999;
    int bottom = -999999;
    const auto add = [&](RhiChildWindow* child) {
        if (!child)
            return;
        // QRect edges are inclusive: a pane at 10 with width 100 has its right edge at 109, hence
        // the + 1 when the width is computed below.
        const QRect g = child->geometry();
        left = std::min(left, g.left());
        top = std::min(top, g.top());
        right = std::max(right, g.right());
        bottom = std::max(bottom, g.bottom());
        // Only set while solveWindowSizeForSelectedViews runs. An id can be collected twice, for
        // instance the time scale through bits 24 and 26 and again through bit 2; a repeat does
        // not change a union.
        if (m_idCollector)
            m_idCollector->push_back(child->id());
    };
    const bool scales = has(visibility, 26);
    // The primary pane can hold either kind of view. If it is the spectrum there is no spectrogram
    // to choose; otherwise the secondary pane is taken as the spectrum.
    RhiChildWindow* spectrogram = m_primaryIsSpectrum ? nullptr : m_primary;
    RhiChildWindow* spectrum = m_primaryIsSpectrum ? m_primary : m_secondary;
    if (has(visibility, 24) && spectrogram) {
        add(spectrogram);
        if (scales) {
            add(view(FrequencyScaleItem));
            add(view(FreqViewTimeScaleItem));
        }
    }
    if (has(visibility, 25) && spectrum) {
        add(spectrum);
        if (scales) {
            // The spectrum's frequency scale depends on its pane: the first scale when it is the
            // primary view, the second when it is the secondary one.
            add(view(spectrum == m_primary ? FrequencyScaleItem : SecondFrequencyScaleItem));
            add(view(IntensityScaleItem));
        }
    }
    if (has(visibility, 0)) {
        add(view(KeyboardItem));
        add(view(SpectrumKeyboardItem));
    }
    if (has(visibility, 1)) {
        add(view(AmbitusItem));
        add(view(SpectrumAmbitusItem));
    }
    if (has(visibility, 2))
        add(view(FreqViewTimeScaleItem));
    if (has(visibility, 3)) {
        add(view(TimeRulerItem));
        if (scales) {
            add(view(TimeRulerTimeScaleItem));
            add(view(TimeRulerAmplitudeScaleItem));
        }
    }
    if (has(visibility, 5))
        add(view(IntensityScaleItem));
    if (has(visibility, 6))
        add(view(FrequencyScaleItem));
    if (has(visibility, 7)) {
        add(view(WaveViewItem));
        if (scales) {
            add(view(WaveTimeScaleItem));
            add(view(WaveAmplitudeScaleItem));
        }
    }
    if (has(visibility, 28))
        add(view(ColorLegendItem));
    if (has(visibility, 11))
        add(view(VideoItem));
    RhiMdiParentWindow* window = m_multiWindow ? m_multiWindow->window() : nullptr;
    // Bit 8 chooses the whole window and overwrites the bounds gathered so far. The window's
    // logical size is multiplied by the ratio to give device pixels, less 1 for the inclusive
    // edge.
    if (has(visibility, 8) && window) {
        const double ratio = window->devicePixelRatio();
        left = 0;
        top = 0;
        right = int(window->width() * ratio) - 1;
        bottom = int(window->height() * ratio) - 1;
    }
    const bool empty = right < left || bottom < top;
    int width = empty ? 0 : right - left + 1;
    int height = empty ? 0 : bottom - top + 1;
    // The side area counts as standing beside the panes, so widths add up and the larger height
    // wins: 800 x 600 with a side of 200 x 700 gives 1000 x 700.
    if (has(visibility, 29))
        if (GraphViewHost* mainWindow = GraphViewHost::current()) {
            const QRect side = mainWindow->sideRect();
            width += side.width();
            height = std::max(height, side.height());
        }
    out = QRect(QPoint(0, 0), QPoint(width - 1, height - 1));
    if (show && window) {
        // The marked area uses the real position in the window and leaves out the side area,
        // unlike out.
        if (empty)
            window->hideExportArea();
        else
            window->showExportArea(QRect(QPoint(left, top), QPoint(right, bottom)));
    }
    return has(visibility, 29);
}

// Refines a solved size by laying the panes out at up to seven sizes around the guess and keeping
// the one whose chosen panes come nearest to the target. Reads m_chosenIds, so the caller must
// fill that first.
int TrevalonGraphView::closestLayoutSize(
    const LayoutCallback& layout, bool widthFlag, int target, int guess, int otherDimension)
{
    const std::vector<int32_t>& ids = m_chosenIds;
    int best = guess;
    int bestDistance = -1;
    // The order settles ties, because only a strictly smaller distance replaces the best: the
    // guess itself comes first, and 799 beats 801 for a guess of 800 when both miss by the same
    // amount.
    for (int offset : { 0, -1, 1, -2, 2, -3, 3 }) {
        const int value = guess + offset;
        if (value < 1)
            continue;
        WindowLayoutManager manager(itemCount);
        if (widthFlag)
            layout(manager, value, otherDimension);
        else
            layout(manager, otherDimension, value);
        const QSize size = unionSize(manager, ids);
        const int distance = std::abs((widthFlag ? size.width() : size.height()) - target);
        if (bestDistance < 0 || distance < bestDistance) {
            best = value;
            bestDistance = distance;
        }
    }
    return best;
}

// Finds the outer window size at which the chosen panes reach the wanted size, by running trial
// layouts without resizing the window. The outputs count only when it returns true.
bool TrevalonGraphView::solveWindowSizeForSelectedViews(uint32_t visibility, int wantedWidth,
    int wantedHeight, int outerWidth, int outerHeight, int& outWidth, int& outHeight)
{
    const QRect rect = viewRect();
    AppEngine* app = engine();
    if (has(visibility, 8) || rect.isEmpty() || !app)
        return false;
    std::vector<int32_t> ids;
    // Lends selectedViewsRect a local list to collect into. The pointer must be reset straight
    // after the call, since the list ends with this method.
    m_idCollector = &ids;
    QRect reported;
    selectedViewsRect(visibility, reported, false);
    m_idCollector = nullptr;
    if (ids.empty() || reported.isEmpty())
        return false;
    m_chosenIds = ids;

    Options::WindowLayout& engineRecord = app->getOptions().windowLayout;
    // The trial layouts work on the engine's live layout record. This copy is put back before each
    // trial, so that trials do not build on one another, and again once the trials are over.
    const Options::WindowLayout saved = engineRecord;
    double ratio = 1.0;
    const auto rectFor = [](int width, int height) {
        return QRect(
            QPoint(std::min(width, 0), std::min(height, 0)), QPoint(std::max(width, 0), std::max(height, 0)));
    };
    const LayoutCallback plain = [&](WindowLayoutManager& manager, int width, int height) {
        engineRecord = saved;
        layoutPanes(engineRecord, manager, rectFor(width, height));
    };
    // Takes logical sizes and lays out in device pixels. The ratio is captured by reference, so
    // the value assigned further down is the one used here.
    const LayoutCallback scaled = [&](WindowLayoutManager& manager, int width, int height) {
        engineRecord = saved;
        layoutPanes(engineRecord, manager,
            rectFor(int(std::lround(width * ratio)), int(std::lround(height * ratio))));
    };
    const auto restore = [&] { engineRecord = saved; };

    WindowLayoutManager scratch(itemCount);
    plain(scratch, rect.width(), rect.height());
    restore();
    const QSize present = unionSize(scratch, ids);
    if (present.isEmpty())
        return false;
    // What the measured size has beyond the bare layout, such as the side area, is taken as
    // constant and subtracted from the wanted size: 900 measured against 800 laid out leaves 100,
    // so a wanted 1200 becomes a target of 1100.
    const int fixedW = reported.width() - present.width();
    const int fixedH = reported.height() - present.height();
    const int limit = int(160 * CDPI::uiScaleFactor);
    // A larger difference means the layout does not describe the panes on screen well enough to
    // solve with.
    if (std::abs(fixedW) > limit || std::abs(fixedH) > limit)
        return false;
    const int targetW = wantedWidth - fixedW;
    const int targetH = wantedHeight - fixedH;
    if (targetW < 1 || targetH < 1)
        return false;

    ratio = devicePixelRatio();
    std::vector<int> windowIds(ids.begin(), ids.end());
    int solvedW = 0;
    int solvedH = 0;
    WindowLayoutManager::solveOuterSize(scaled, windowIds, targetW, targetH, solvedW, solvedH);
    if (solvedW < 1 || solvedH < 1) {
        restore();
        return false;
    }
    // The width is settled first, and the height is then searched at that refined width.
    const int refinedW = closestLayoutSize(scaled, true, targetW, solvedW, solvedH);
    const int refinedH = closestLayoutSize(scaled, false, targetH, solvedH, refinedW);

    WindowLayoutManager final(itemCount);
    scaled(final, refinedW, refinedH);
    restore();
    const QSize got = unionSize(final, ids);
    // The result may miss the target by 24 logical pixels, which is 36 device pixels at a ratio of
    // 1.5.
    const int tolerance = int(std::lround(24 * ratio));
    if (std::abs(got.width() - targetW) > tolerance || std::abs(got.height() - targetH) > tolerance)
        return false;
    // Keeps the frame around the view area: an outer width of 1000 with a view of 1600 device
    // pixels at ratio 2 leaves 200, so a refined width of 900 gives 1100.
    const int resultW = outerWidth - int(std::lround(rect.width() / ratio)) + refinedW;
    const int resultH = outerHeight - int(std::lround(rect.height() / ratio)) + refinedH;
    outWidth = resultW;
    outHeight = resultH;
    return resultW > 0 && resultH > 0;
}
