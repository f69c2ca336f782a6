/*
 * Connects a window's time animation to the window and to the engine. Questions about the session
 * and recording go to the engine, while the visible range is read from and written to the window.
 * Cursor moves take one of two ways, depending on whether this window is the engine's active
 * session. View updates go through callbacks in the view data, which may be unset and are then
 * skipped.
 */
#include "Session/Document/WindowTimeAnimation.h"

#include "Engine/Facade/AppEngine.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"

#include <algorithm>
#include <cmath>

WindowTimeAnimation::WindowTimeAnimation(SessionHandle& window)
    : m_window(window)
{
}

bool WindowTimeAnimation::isActiveWindow() const
{
    return m_window.document().engine().getActiveSession() == &m_window;
}

bool WindowTimeAnimation::hasActiveSession() const
{
    return m_window.document().engine().hasActiveSession();
}

bool WindowTimeAnimation::cursorMayMove() const
{
    return !m_window.document().engine().isRecording();
}

// The active window moves its cursor through the engine; another window changes only its own, so
// the engine's cursor stays put.
void WindowTimeAnimation::setCursorPosition(int32_t frame)
{
    if (isActiveWindow())
        m_window.document().engine().setCursorPosition(frame, false, false, false);
    else
        m_window.setPlaybackCursor(frame, false);
}

void WindowTimeAnimation::notifyCursorMoved()
{
    if (isActiveWindow())
        m_window.document().engine().notifyCursorMoved();
}

// An empty view range stands for the whole document, from frame 0 to its end.
FrameRange WindowTimeAnimation::visibleFrameRange() const
{
    const FrameRange range = m_window.viewRange();
    return range.isEmpty() ? FrameRange(0, std::max(0, m_window.endFrame())) : range;
}

FrameRange WindowTimeAnimation::fitFrameRangeOnCopy(const FrameRange& range) const
{
    const int32_t length = m_window.endFrame();
    // An empty document has nothing to clamp to, and the clamp below would get an upper bound
    // under its lower one.
    if (length < 1)
        return range;
    // The width is limited first, which keeps length - span from going negative. With 1000 frames,
    // 900 to 1200 keeps its width of 300 and moves back to 700 to 1000.
    const int32_t span = std::clamp(range.length(), 1, length);
    const int32_t start = std::clamp(range.start, 0, length - span);
    return FrameRange(start, start + span);
}

// Stores the fitted range in the window and returns it, so the caller goes on with what was really
// set.
FrameRange WindowTimeAnimation::fitFrameRange(const FrameRange& range)
{
    const FrameRange fitted = fitFrameRangeOnCopy(range);
    m_window.setViewRange(fitted);
    return fitted;
}

int32_t WindowTimeAnimation::playbackCursor() const
{
    return m_window.playbackCursor();
}

// Writes to the window directly, even when it is the active one, and keeps the view data's
// playbackFrame equal to the cursor.
void WindowTimeAnimation::setPlaybackCursor(int32_t frame)
{
    m_window.setPlaybackCursor(frame, false);
    m_window.viewData().playbackFrame = frame;
}

void WindowTimeAnimation::clearCursorFollow()
{
    if (m_window.viewData().clearCursorFollow)
        m_window.viewData().clearCursorFollow();
}

void WindowTimeAnimation::reticuleRangeChanged(double frame)
{
    // Rounds to the nearest frame, so 99.6 is reported as 100.
    if (m_window.viewData().reticuleRangeChanged)
        m_window.viewData().reticuleRangeChanged(static_cast<int32_t>(std::lround(frame)));
}

void WindowTimeAnimation::updateViews(bool)
{
    // The views lay themselves out over the time line's range and follow its cursor; whether the
    // cursor moved with the range changes nothing in that.
    if (m_window.viewData().updateViews)
        m_window.viewData().updateViews();
}
