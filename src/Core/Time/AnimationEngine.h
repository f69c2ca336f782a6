#pragma once

#include <cstdint>

// What an Animation asks of the engine facade: whether a document is active, whether the
// engine state lets the playback cursor move, and setting the cursor with its notification.
// The engine implements it; main thread.
class AnimationEngine {
public:
    virtual bool hasActiveSession() const = 0;
    // False while recording.
    virtual bool cursorMayMove() const = 0;
    // The active document's playback cursor; the selection is kept.
    virtual void setCursorPosition(int32_t frame) = 0;
    virtual void notifyCursorMoved() = 0;

protected:
    AnimationEngine() = default;
    AnimationEngine(const AnimationEngine&) = default;
    AnimationEngine& operator=(const AnimationEngine&) = default;
    ~AnimationEngine() = default;
};
