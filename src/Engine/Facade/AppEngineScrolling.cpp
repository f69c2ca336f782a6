// Scrolling and centring the active window's time axis.
#include "Engine/Facade/AppEngine.h"

#include "Engine/Documents/FileSession.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

namespace {

// A command within this time of the last one continues its move: it comes faster.
constexpr int64_t kRepeatWindowNs = 650'000'000;
constexpr double kRepeatSpeedUp = 1.025;
constexpr double kMaxSpeed = 25.0;

int64_t steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double kindFactor(int kind)
{
    switch (kind) {
    case 0:
        return 9.5;
    case 3:
        return -9.5;
    case 4:
        return -1.0;
    default:
        return 1.0;
    }
}

} // namespace

void AppEngine::scrollForward()
{
    scrollTimeStep(1);
}

void AppEngine::scrollBack()
{
    scrollTimeStep(4);
}

void AppEngine::scrollPageForward()
{
    scrollTimeStep(0);
}

void AppEngine::scrollPageBack()
{
    scrollTimeStep(3);
}

void AppEngine::scrollTimeStep(int kind)
{
    FileSession* session = getActiveSession();
    if (!session)
        return;
    const int64_t now = steadyNs();
    const bool repeated = m_scrolled && now - m_lastScrollNs < kRepeatWindowNs;
    m_scrollSpeed = repeated ? std::min(kMaxSpeed, m_scrollSpeed * kRepeatSpeedUp) : 1.0;
    m_lastScrollNs = now;
    m_scrolled = true;

    const FrameRange shown = session->viewRange();
    const int64_t length = shown.length();
    if (length < 1)
        return;
    const double step = std::max(1.0, std::round(0.1 * double(length)));
    const auto moved = static_cast<int64_t>(std::trunc(kindFactor(kind) * m_scrollSpeed * step));
    int64_t start = int64_t(shown.start) + moved;
    if (moved > 0) {
        // Forward never passes the document's end, nor moves a view that already shows it back.
        const int64_t last = std::max<int64_t>(shown.start, int64_t(session->endFrame()) - length);
        start = std::min(start, last);
    }
    start = std::max<int64_t>(start, 0);
    if (start == shown.start)
        return;
    session->setViewRange(FrameRange(static_cast<int32_t>(start), static_cast<int32_t>(start + length)));
    updateViews();
}

void AppEngine::centerOnReticule()
{
    FileSession* session = getActiveSession();
    if (!session)
        return;
    const FrameRange shown = session->viewRange();
    const int64_t length = shown.length();
    const int32_t cursor = session->playbackCursor();
    if (length < 1 || cursor < 0)
        return;
    const int64_t centred = int64_t(cursor) - std::llround(double(length) / 2.0);
    const int64_t start = std::clamp<int64_t>(centred, 0, int64_t(INT32_MAX) - length);
    session->setViewRange(FrameRange(static_cast<int32_t>(start), static_cast<int32_t>(start + length)));
    // The window's views centre by their own column layout (a zoom of no notches).
    session->zoomTimeAround(cursor, 0);
    updateViews();
}
