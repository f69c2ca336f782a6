// Scrolling and centring the active window's time axis.
#include "Engine/Facade/AppEngine.h"

#include "Core/Time/Animation.h"
#include "Engine/Documents/FileSession.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "Engine/States/AppEngineState.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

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
    // Only the waiting state moves the animations; a playback or a take shows the step at once,
    // and so does a window without a playback cursor, which the animation keeps in place.
    const int32_t cursor = session->playbackCursor();
    Animation* animation = isIdle() && cursor >= 0 ? session->timeAnimation() : nullptr;
    const double speed = animation ? animation->speedUp() : 1.0;

    const FrameRange shown = session->viewRange();
    const int64_t length = shown.length();
    if (length < 1)
        return;
    const double step = std::max(1.0, std::round(0.1 * double(length)));
    const auto moved = static_cast<int64_t>(std::trunc(kindFactor(kind) * speed * step));
    int64_t start = int64_t(shown.start) + moved;
    if (moved > 0) {
        // Forward never passes the document's end, nor moves a view that already shows it back.
        const int64_t last = std::max<int64_t>(shown.start, int64_t(session->endFrame()) - length);
        start = std::min(start, last);
    }
    start = std::max<int64_t>(start, 0);
    if (start == shown.start)
        return;
    if (!animation) {
        session->setViewRange(FrameRange(static_cast<int32_t>(start), static_cast<int32_t>(start + length)));
        updateViews();
        return;
    }
    animation->start(static_cast<int32_t>(start), static_cast<int32_t>(length), cursor, false);
    // The waiting state then asks for the frames that move it.
    AppEngineState* state = getCurrentState();
    if (state && m_implementation->busyCounter() == 0)
        state->onViewRangeChanging();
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
