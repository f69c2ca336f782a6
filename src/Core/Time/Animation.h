#pragma once

#include "Core/Math/CubicBezier.h"
#include "Core/Time/Tickable.h"

#include <QElapsedTimer>

#include <cstdint>

class AnimationEngine;
class AnimationWindow;

// Moves a document window's visible range (and with it the playback cursor) to a new place in
// 0.65 s along an easing curve. The window's per-frame update ticks it while it runs. A cursor
// moved by anyone else while it runs (a seek, a click) stays where it was put: from then on only
// the range moves, and the end leaves the cursor alone.
//
// Threads: main thread. Engine and window are not owned and outlive the animation.
class Animation : public Tickable {
public:
    static constexpr double kDurationSeconds = 0.65;
    // A step asked for while one still moves comes faster: the speed grows by this factor per
    // step, up to kMaxSpeed, and is 1 again once the animation has finished.
    static constexpr double kSpeedUp = 1.025;
    static constexpr double kMaxSpeed = 25.0;

    Animation(AnimationEngine& engine, AnimationWindow& window);

    // startOrCentre < 0: centre the present range on cursor; length >= 1: the range
    // [startOrCentre, startOrCentre + length); else the present range moved to startOrCentre.
    void start(int32_t startOrCentre, int32_t length, int32_t cursor, bool moveCursor);
    bool tick() override;
    // One step as if elapsedSeconds had passed since start.
    bool tickAt(double elapsedSeconds);
    // Ends a running animation at its target; nothing while idle.
    void finish();
    // targetCursor while running and still moving the cursor, else the window's playback cursor.
    int32_t currentCursor() const;
    bool isRunning() const { return targetCursor != -1; }
    // 1 while idle; while running, each call raises it by kSpeedUp up to kMaxSpeed. Returns it.
    double speedUp();

private:
    // Whether someone else has moved the cursor since the animation last placed it; check
    // remembers it for the rest of the run.
    bool isCursorTaken() const;
    void checkCursorTaken();

    AnimationEngine& engine;
    AnimationWindow& window;
    int32_t targetCursor = -1;
    int32_t targetStart = -1;
    int32_t targetLength = 0;
    bool moveCursor = false;
    int32_t cursorDelta = 0;
    int32_t startDelta = 0;
    int32_t lengthDelta = 0;
    // Where the animation last left the window's cursor, and whether it has been moved from there.
    int32_t placedCursor = -1;
    bool cursorTaken = false;
    double speedFactor = 1.0;
    QElapsedTimer clock;
    CubicBezier easing { 0.25, 0.1, 0.25, 1.0 };
};
