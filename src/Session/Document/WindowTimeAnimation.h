#pragma once

#include "Core/Time/Animation.h"
#include "Core/Time/AnimationEngine.h"
#include "Core/Time/AnimationWindow.h"

class SessionHandle;

// A window's time-range animation with what it moves: the window's visible range (clamped to the
// document, as the window's views clamp it), its playback cursor and its views, and the engine's
// cursor rules. The engine's cursor is the active window's: another window keeps its own.
// Threads: main thread only. Owned by the window's view data; the handle outlives it.
class WindowTimeAnimation final : private AnimationEngine, private AnimationWindow {
public:
    explicit WindowTimeAnimation(SessionHandle& window);
    WindowTimeAnimation(const WindowTimeAnimation&) = delete;
    WindowTimeAnimation& operator=(const WindowTimeAnimation&) = delete;

    Animation& animation() { return m_animation; }

private:
    // AnimationEngine
    bool hasActiveSession() const override;
    bool cursorMayMove() const override;
    void setCursorPosition(int32_t frame) override;
    void notifyCursorMoved() override;

    // AnimationWindow
    FrameRange visibleFrameRange() const override;
    FrameRange fitFrameRangeOnCopy(const FrameRange& range) const override;
    FrameRange fitFrameRange(const FrameRange& range) override;
    int32_t playbackCursor() const override;
    void setPlaybackCursor(int32_t frame) override;
    void clearCursorFollow() override;
    void reticuleRangeChanged(double frame) override;
    void updateViews(bool moveCursor) override;

    bool isActiveWindow() const;

    SessionHandle& m_window;
    Animation m_animation { *this, *this };
};
