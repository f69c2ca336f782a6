// Snap to Spectral Peaks from outside: in the spectrogram of a 220 Hz tone with its harmonics, a
// note slider dragged by its sizer handle, and a ruler dragged by its line, to a little above
// the second harmonic land on its peak at 440 Hz; with snapping off they land where the pointer
// left them.
#include "GuideProgramTest.h"

#include <QImage>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>
#include <vector>

namespace {

constexpr double harmonic = 440.0;
// Near enough to the harmonic to lie on its peak in the spectrum, far enough to tell apart.
constexpr double nearHarmonic = 455.0;

constexpr int sizerOffset = 38;

class PeakSnapping : public GuideProgramTest {
protected:
    // The middle of the selection, between its two edges drawn across the spectrogram.
    std::optional<int> selectionMiddle(const QImage& window)
    {
        const int top = spectrogramTop();
        const int bottom = spectrogramBottom();
        const auto views = viewsArea();
        const int left = guideStrip().right() + 1;
        const int right = left + (views ? views->width : 0);
        std::vector<std::pair<double, int>> columns;
        for (int x = left; x < std::min(right, window.width()); ++x) {
            int lit = 0;
            for (int y = top; y < bottom; ++y)
                lit += qGray(window.pixel(x, y)) >= 200 ? 1 : 0;
            columns.push_back({ double(lit) / (bottom - top), x });
        }
        std::sort(columns.rbegin(), columns.rend());
        // The two edges: the brightest column, and the brightest one well away from it.
        for (const auto& [fraction, x] : columns) {
            if (fraction < 0.8)
                break;
            if (std::abs(x - columns.front().second) > 20)
                return (x + columns.front().second) / 2;
        }
        return std::nullopt;
    }

    // Drags the slider whose line stands at the frequency so that it would stand at another. On a
    // busy machine the window may take the pointer's moves together and see too few of them to
    // let the slider follow: a drag that left the slider where it was is made again.
    void dragSlider(const FrequencyRows& rows, int x, double from, double to)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            dragSliderOnce(rows, x, from, to);
            if (std::abs(onlySlider() - from) > 0.5)
                return;
        }
    }

    void dragSliderOnce(const FrequencyRows& rows, int x, double from, double to)
    {
        // The sizer handle stands 38 pixels (at a display scale of 1) below the line, in the
        // middle of the slider.
        const int line = int(std::lround(rows.rowOf(from)));
        const QPoint start = toScreen({ x, line + sizerOffset });
        const int end = start.y() + int(std::lround(rows.rowOf(to) - rows.rowOf(from)));
        // The slider follows along the frequency axis once the drag has gone six moves, so the
        // pointer goes a row at a time, first ten rows away from the end, then to it.
        const int away = end + (end >= start.y() ? 10 : -10);
        screen().press(start.x(), start.y());
        for (int y = start.y(); y != away; y += away > y ? 1 : -1)
            stepTo(start.x(), y);
        for (int y = away; y != end; y += end > y ? 1 : -1)
            stepTo(start.x(), y);
        stepTo(start.x(), end);
        screen().release();
        remote.call("app.waitIdle");
    }

    // One move of the pointer at a hand's pace.
    void stepTo(int x, int y)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        screen().moveTo(x, y);
    }

    double onlySlider()
    {
        const std::vector<double> sliders = savedSliders().sliders;
        EXPECT_EQ(sliders.size(), 1u);
        return sliders.empty() ? 0.0 : sliders.front();
    }
};

TEST_F(PeakSnapping, ASliderDraggedNearAHarmonicLandsOnItsPeak)
{
    ASSERT_NO_FATAL_FAILURE(startWithGuides());
    setChecked("ID_TOOLBAR_FIXSLIDERSONSCREEN", false);
    setChecked("ID_SNAPOPTIONS_SNAPTOSPECTRALPEAKS", true);
    const FrequencyRows rows = measureFrequencyRows();
    ASSERT_TRUE(rows.valid());
    ASSERT_FALSE(remote.result("selection.set", { { "startSec", 1.0 }, { "endSec", 2.0 } }).isEmpty());
    remote.result("action.trigger", { { "name", "ID_INSERTNOTESLIDER" } });
    const double inserted = onlySlider();
    ASSERT_NEAR(inserted, 220.0, 2.0) << "the slider goes in at the pitch of the selection";
    const std::optional<int> x = selectionMiddle(settledWindow("selection"));
    ASSERT_TRUE(x) << "no selection edges in selection.png";

    // Snapping off: the slider stays where the pointer leaves it.
    setChecked("ID_TOOLBAR_SNAPTOTEMPERED", false);
    ASSERT_NO_FATAL_FAILURE(dragSlider(rows, *x, inserted, nearHarmonic));
    const double free = onlySlider();
    EXPECT_NEAR(free, nearHarmonic, 8.0) << "the drag misses its target";
    EXPECT_GT(std::abs(free - harmonic), 6.0);

    // Snapping to spectral peaks on: a drag near the harmonic ends on its peak.
    setChecked("ID_TOOLBAR_SNAPTOTEMPERED", true);
    ASSERT_TRUE(isChecked("ID_SNAPOPTIONS_SNAPTOSPECTRALPEAKS"));
    ASSERT_NO_FATAL_FAILURE(dragSlider(rows, *x, free, nearHarmonic - 3.0));
    EXPECT_NEAR(onlySlider(), harmonic, 1.0);
}

TEST_F(PeakSnapping, ARulerDraggedNearAHarmonicLandsOnItsPeak)
{
    ASSERT_NO_FATAL_FAILURE(startWithGuides());
    setChecked("ID_SNAPOPTIONS_SNAPTOSPECTRALPEAKS", true);
    const FrequencyRows rows = measureFrequencyRows();
    ASSERT_TRUE(rows.valid());
    const int x = spectrogramColumn();
    for (const bool snapping : { false, true }) {
        SCOPED_TRACE(snapping ? "snapping to peaks" : "no snapping");
        setChecked("ID_TOOLBAR_SNAPTOTEMPERED", snapping);
        // A ruler at the frequency under the pointer, a little below the target, then its line
        // dragged up by two rows.
        const QPoint at = toScreen({ x, int(std::lround(rows.rowOf(nearHarmonic) + 2)) });
        screen().moveTo(at.x(), at.y());
        remote.call("app.waitIdle");
        remote.result("action.trigger", { { "name", "ID_FREQSCALE_NEWRULER" } });
        const std::vector<double> placed = savedSliders().freeRulers;
        ASSERT_EQ(placed.size(), 1u);
        const double row = rows.rowOf(placed.front());
        const QPoint line = toScreen({ x, int(std::lround(row)) });
        screen().drag(line.x(), line.y(), line.x(), line.y() - 2);
        remote.call("app.waitIdle");
        const std::vector<double> dragged = savedSliders().freeRulers;
        ASSERT_EQ(dragged.size(), 1u);
        if (snapping) {
            EXPECT_NEAR(dragged.front(), harmonic, 1.0);
        } else {
            EXPECT_NEAR(dragged.front(), rows.hzAt(std::lround(row) - 2), 5.0);
            EXPECT_GT(std::abs(dragged.front() - harmonic), 6.0);
        }
        remote.result("action.trigger", { { "name", "ID_FREQSCALE_DELETEALLRULERS" } });
    }
}

} // namespace
