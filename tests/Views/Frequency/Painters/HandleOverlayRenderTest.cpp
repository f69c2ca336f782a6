// Handle and filter overlays through a real window on OpenGL and Vulkan;
// grabs are saved under /tmp/rhi-<backend>-handles.png.
#include "Views/Frequency/Painters/HandleOverlayPainter.h"
#include "Views/Frequency/Painters/WindowHandleOverlay.h"

#include "Analysis/Display/ButtonPositions.h"
#include "Analysis/Display/LinLogConverter.h"
#include "Analysis/Filters/FrequencyFilterData.h"
#include "Rhi/Base/RhiRenderContext.h"
#include "Views/Frequency/Atlas/HandleAtlas.h"
#include "Support/RhiTestWindow.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace RhiTest;

namespace {
// The harness paints the atlas and sets the painter's cell size from kCell, and stateOf divides by
// it, so all three have to use the same value.
constexpr int kWidth = 200;
constexpr int kHeight = 160;
constexpr int kCell = 15;

LinLogConverter axis()
{
    // 1600 Hz over 160 pixels gives 10 Hz per pixel, so 400 Hz lies 40 pixels above the bottom.
    LinLogConverter a(1.0);
    a.setScaleMode(LinLogConverter::kLinear, false);
    a.setPixelSize(kHeight);
    a.setRange(false, 0.0, 1600.0);
    return a;
}

// The atlas state column of a record's source (1 + S x state).
int stateOf(const TexturedRectRecord& r, const TexturedRectSinkRhi& sink)
{
    // Source coordinates are normalised, so dividing by the texel scale brings back the atlas
    // column. Column 31 with 15-texel cells gives (31 - 1) / 15 = 2; rounding absorbs the float
    // error.
    const double x = r.src[0] / sink.texelScaleX();
    return int(std::lround((x - 1.0) / kCell));
}

// Paints the shared atlas once, then draws a frame by running a test's callback between clearing
// the overlay and queueing it. The records stay readable after the grab, which is how the tests
// count handles.
struct OverlayHarness {
    OverlayHarness()
    {
        HandleAtlas::instance().paint(kCell, 1.0);
        painter.setCellSize(kCell);
    }
    QImage frame(RhiTestWindow& window, const std::function<void(RhiRenderContext&)>& draw)
    {
        // The callback stays in the window and refers to this harness, so the tests declare the
        // harness before the window and the window is destroyed first.
        window.onSync = [this, draw](RhiRenderContext& ctx) {
            if (!overlay.initialize(ctx))
                return;
            overlay.resize(kWidth, kHeight);
            overlay.setAtlas(HandleAtlas::instance(), ctx);
            // Without this, a second sync would add its records to those of the first and the
            // expected counts would no longer hold.
            overlay.clear();
            painter.initialize(ctx);
            painter.resize(kWidth, kHeight, 1.0);
            painter.setOverlay(&overlay, QPoint(0, 0), QRect(0, 0, kWidth, kHeight));
            draw(ctx);
            // Has to follow draw, which is what fills the overlay with records.
            overlay.enqueue(ctx);
        };
        return window.grab();
    }
    WindowHandleOverlay overlay;
    HandleOverlayPainter painter { 0, false };
};
}

TEST(WindowHandleOverlay, ClippedRectShiftsItsTextureCoordinates)
{
    TexturedRectSinkRhi sink(false, 1);
    // Two NDC units span the 100-pixel target; the atlas is also taken as 100 texels wide and
    // high.
    const double ndc = 2.0 / 100.0;
    const double texel = 1.0 / 100.0;
    // 10 x 10 at (-4, 95) in a 100 x 100 target: 6 x 5 pixels remain.
    WindowHandleOverlay::addClippedRect(sink, QRect(20, 30, 10, 10), QPoint(-4, 95), QRect(0, 0, 100, 100), ndc, ndc,
        texel, texel);
    ASSERT_EQ(sink.records().size(), 1u);
    const TexturedRectRecord& r = sink.records()[0];
    // Clipping moves the left edge from -4 to 0, which is -1 in NDC. The right edge stays at pixel
    // 6, giving 6 * 0.02 - 1 = -0.88.
    EXPECT_FLOAT_EQ(r.dst[0], -1.0f);
    EXPECT_FLOAT_EQ(r.dst[1], float(1.0 - 95 * ndc));
    EXPECT_FLOAT_EQ(r.dst[2], float(6 * ndc - 1.0));
    EXPECT_FLOAT_EQ(r.dst[3], -1.0f);
    EXPECT_FLOAT_EQ(r.src[0], 0.24f) << "the 4 clipped columns are skipped in the source";
    EXPECT_FLOAT_EQ(r.src[1], 0.30f);
    EXPECT_FLOAT_EQ(r.src[2], 0.30f);
    // Five rows fall below the target, so the source ends at texel 35 instead of 40.
    EXPECT_FLOAT_EQ(r.src[3], 0.35f);

    WindowHandleOverlay::addClippedRect(sink, QRect(20, 30, 10, 10), QPoint(120, 10), QRect(0, 0, 100, 100), ndc, ndc,
        texel, texel);
    EXPECT_EQ(sink.records().size(), 1u) << "wholly outside: nothing";
}

TEST(HandleOverlayRender, OneFilterShowsItsEdgeModeCloseAndStrengthHandles)
{
    OverlayHarness h;
    FrequencyFilterData filters(true);
    filters.addFilter(400.0f, 800.0f);
    const LinLogConverter a = axis();
    ButtonPositions layout;
    layout.init(kWidth, 1, kCell);
    auto window = showWindow(kWidth, kHeight);
    const QImage image = h.frame(*window, [&](RhiRenderContext&) {
        h.painter.drawFilters({ &filters, &a, &layout, kWidth, kHeight, true });
    });
    saveGrab(image, "handles");
    // Six handles are always there and the layout decides about a seventh, so the count is 6 or 7.
    const int expected = 2 + 2 + 1 + 1 + (layout.hasSlider() ? 1 : 0);
    EXPECT_EQ(int(h.overlay.sink().records().size()), expected) << "no move or select handle for a single filter";
    // The lower edge bar (kind 14) is centred across the view at the lower frequency.
    const int lowerY = kHeight - int(std::lround(a.frequencyToPixel(400.0) - a.firstPixel()));
    const QColor atEdge = image.pixelColor(kWidth / 2, lowerY);
    EXPECT_FALSE(near(atEdge, background(), 8)) << atEdge.name().toStdString();
}

TEST(HandleOverlayRender, OtherFiltersAreDimmedWhileOneIsFocused)
{
    OverlayHarness h;
    FrequencyFilterData filters(true);
    filters.addFilter(200.0f, 300.0f);
    filters.addFilter(900.0f, 1100.0f);
    // Taken after both filters were added, so that growth of the container cannot leave the
    // pointer dangling.
    filters.soloFilter = &filters.filters[1];
    const LinLogConverter a = axis();
    auto window = showWindow(kWidth, kHeight);
    h.frame(*window, [&](RhiRenderContext&) { h.painter.drawFilters({ &filters, &a, nullptr, kWidth, kHeight, true }); });
    // Neither filter is current: each shows its enable and select buttons only.
    const auto& records = h.overlay.sink().records();
    // Two records for each of the two filters, in filter order: 0 and 1 belong to the first, 2 and
    // 3 to the focused one.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(stateOf(records[0], h.overlay.sink()), 2) << "the unfocused filter is dimmed";
    EXPECT_EQ(stateOf(records[2], h.overlay.sink()), 0) << "the focused filter is not";
}

TEST(HandleOverlayRender, SliderBodiesWithoutAnOverlayAndKnobsWithOne)
{
    OverlayHarness h;
    QImage bitmap(64, 64, QImage::Format_RGBA8888);
    bitmap.fill(Qt::red);
    HandleOverlayPainter::Slider slider;
    // Copies a 30 x 4 strip of the bitmap to (10, 20), so it covers x 10 to 39 and y 20 to 23; the
    // pixel read at the end, (20, 21), lies inside it.
    slider.pieces.push_back({ QPoint(10, 20), QRect(0, 0, 30, 4) });
    slider.knobs = { QPointF(50, 50), QPointF(80, 50), QPointF(110, 50) };
    slider.active = true;
    slider.activeHandle = 1;
    auto window = showWindow(kWidth, kHeight);
    const QImage image = h.frame(*window, [&](RhiRenderContext& ctx) {
        h.painter.setBitmap(bitmap, ctx);
        // The harness has already attached its overlay, so it must be detached to reach the case
        // without one.
        h.painter.setOverlay(nullptr, QPoint(), QRect(0, 0, kWidth, kHeight));
        h.painter.drawSliders({ slider }, { 0 });
        EXPECT_EQ(h.overlay.sink().records().size(), 0u) << "no overlay: no knobs";
        EXPECT_EQ(h.painter.textureSink().records().size(), 1u) << "the body is still drawn";
        h.painter.setOverlay(&h.overlay, QPoint(), QRect(0, 0, kWidth, kHeight));
        h.painter.drawSliders({ slider }, { 0 });
        // The harness queues the overlay's records but not the painter's own, so the bodies would
        // be missing from the grab without this call.
        h.painter.textureSink().enqueue(*ctx.renderer);
    });
    saveGrab(image, "slider");
    EXPECT_EQ(h.overlay.sink().records().size(), 3u + 0u) << "three knobs; empty level bars draw nothing";
    EXPECT_EQ(stateOf(h.overlay.sink().records()[1], h.overlay.sink()), 1) << "the active knob";
    EXPECT_EQ(stateOf(h.overlay.sink().records()[0], h.overlay.sink()), 0);
    const QColor body = image.pixelColor(20, 21);
    EXPECT_TRUE(near(body, QColor(Qt::red), 30)) << body.name().toStdString();
}
