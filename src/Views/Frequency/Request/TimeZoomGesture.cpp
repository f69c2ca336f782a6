/*
 * Turns wheel steps into a new frame range for the time axis. A gesture remembers its starting
 * zoom, range and anchor, and step recomputes the result from these and the summed wheel units, so
 * rounding does not build up from step to step. After a successful step the caller has to report
 * the range really shown through shown(), or the next step finds a different view and begins a new
 * gesture.
 */
#include "Views/Frequency/Request/TimeZoomGesture.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int32_t kMostFramesPerColumn = 100'000'000;
// Bounds both the step loop and the conversion of the notch count to int.
constexpr double kMostNotches = 4096.0;

bool nearlyEqual(double a, double b)
{
    return std::abs(a - b) <= 1e-9 * std::max({ 1.0, std::abs(a), std::abs(b) });
}

// One step from n; n itself when no step is left.
int64_t nextStep(int64_t n, bool in)
{
    // The upper bound n - 1 forces progress where rounding would stall: 5 gives 4.55, which rounds
    // back to 5 and is clamped to 4. At 1 the result stays 1.
    if (in)
        return std::clamp<int64_t>(std::llround(double(n) * 0.9090909090909091), 1, std::max<int64_t>(n - 1, 1));
    if (n > kMostFramesPerColumn)
        return n;
    // Small values grow by at least one: 3 gives 3.3, rounded to 3, so 4 is used.
    return std::max<int64_t>(std::llround(double(n) * 1.1), n + 1);
}

} // namespace

int32_t TimeZoomGesture::framesPerColumnAfter(int32_t start, double accumulated)
{
    const bool in = accumulated > 0.0;
    const double s = std::min(std::abs(accumulated) / 120.0, kMostNotches);
    const auto whole = static_cast<int>(s);
    int64_t value = std::max(start, 1);
    for (int i = 0; i < whole; ++i) {
        const int64_t next = nextStep(value, in);
        if (next == value)
            break;
        value = next;
    }
    // The rest of a notch interpolates linearly towards the next step. From 100 with -60 units, s
    // is 0.5 and the next step is 110, giving 105.
    const double result = double(value) + (s - whole) * double(nextStep(value, in) - value);
    return static_cast<int32_t>(std::clamp<int64_t>(std::llround(result), 1, kMostFramesPerColumn));
}

bool TimeZoomGesture::step(
    const View& view, double anchorPosition, int32_t anchorFrame, int delta, FrameRange& frames)
{
    if (view.columns < 1 || view.framesPerColumn < 1 || view.frames.isEmpty())
        return false;
    const bool continues = m_active && nearlyEqual(m_anchorPosition, anchorPosition)
        && m_columns == view.columns && m_frames == view.frames;
    if (!continues) {
        m_active = true;
        m_anchorPosition = anchorPosition;
        m_columns = view.columns;
        m_frames = m_startFrames = view.frames;
        m_startFramesPerColumn = view.framesPerColumn;
        // Kept as a fraction of columns, so the anchor need not lie on a column boundary.
        m_anchorOffset = double(int64_t(anchorFrame) - view.frames.start) / view.framesPerColumn;
        m_accumulated = 0.0;
    }
    const double before = m_accumulated;
    m_accumulated += delta;
    // The whole document is in view: there is nothing more to zoom out to.
    if (delta < 0 && view.frames.length() >= view.documentFrames) {
        m_accumulated = before;
        return false;
    }
    const int32_t perColumn = framesPerColumnAfter(m_startFramesPerColumn, m_accumulated);
    // The view's frames scale with its frames per column; back at the start they are the start's.
    const double scale = double(perColumn) / m_startFramesPerColumn;
    const int64_t length = std::llround(double(m_startFrames.length()) * scale);
    constexpr int64_t most = std::numeric_limits<int32_t>::max();
    if (perColumn == view.framesPerColumn || int64_t(view.columns) * perColumn >= most || length >= most) {
        // A step refused by a limit is taken back, so turning the wheel the other way acts at
        // once. One that merely rounds to the same zoom stays counted: from 4 frames per column,
        // four steps of -15 units add up to 4.5, which rounds to 5.
        if (int64_t(view.columns) * perColumn > most - 1 || length >= most
            || (delta > 0 && view.framesPerColumn == 1))
            m_accumulated = before;
        return false;
    }
    // Keeps the anchor in its column. With start 1000, offset 10 and a zoom from 100 to 110, the
    // new start is 1000 + 1000 - 1100 = 900, and frame 2000 is still 10 columns in.
    const int64_t start = int64_t(m_startFrames.start) + std::llround(m_anchorOffset * m_startFramesPerColumn)
        - std::llround(m_anchorOffset * perColumn);
    // At the start of the document the range stops at 0 and the anchor gives way; the upper bound
    // keeps first + length within 32 bits.
    const int64_t first = std::clamp<int64_t>(start, 0, most - length);
    frames = FrameRange(static_cast<int32_t>(first), static_cast<int32_t>(first + length));
    return true;
}
