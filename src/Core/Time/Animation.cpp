/*
 * Moves a range and cursor by working back from the target. start stores the target and the
 * distances from it to the present state; each tickAt adds the share of those distances that is
 * still left. Progress comes from elapsed time, so missed ticks make the motion coarser but not
 * longer. targetCursor doubles as the running mark, which finish resets to -1.
 */
#include "Core/Time/Animation.h"

#include "Core/Time/AnimationEngine.h"
#include "Core/Time/AnimationWindow.h"

#include <algorithm>
#include <cmath>

namespace {

int32_t roundToFrame(double value)
{
    return static_cast<int32_t>(std::lround(value));
}

} // namespace

Animation::Animation(AnimationEngine& engineFacade, AnimationWindow& documentWindow)
    : engine(engineFacade)
    , window(documentWindow)
{
}

void Animation::start(int32_t startOrCentre, int32_t length, int32_t cursor, bool moveWithRange)
{
    cursorDelta = window.playbackCursor() - cursor;
    targetCursor = cursor;
    moveCursor = moveWithRange;
    placedCursor = window.playbackCursor();
    cursorTaken = false;

    const FrameRange current = window.visibleFrameRange();
    const int32_t currentLength = current.length();
    FrameRange target = current;
    if (startOrCentre < 0) {
        // A range of 100 to 200 with the cursor at 400 has its middle at 150, so it shifts by 250
        // to 350 to 450.
        const int32_t shift = cursor - roundToFrame(current.start + currentLength / 2.0);
        target = { current.start + shift, current.end + shift };
    } else if (length >= 1) {
        target = { startOrCentre, startOrCentre + length };
    } else {
        target.moveStartTo(std::max(0, startOrCentre));
    }

    // The distances are measured from the fitted range, because fitting to whole columns can
    // change the one asked for. The copy leaves the view where it is until the first tick.
    const FrameRange fitted = window.fitFrameRangeOnCopy(target);
    targetStart = fitted.start;
    targetLength = fitted.length();
    startDelta = current.start - targetStart;
    lengthDelta = currentLength - targetLength;
    clock.start();
}

bool Animation::tick()
{
    return tickAt(clock.isValid() ? clock.elapsed() / 1000.0 : kDurationSeconds);
}

bool Animation::tickAt(double elapsedSeconds)
{
    // An idle animation has no target: finishing it would move the cursor to -1.
    if (!isRunning() || !engine.hasActiveSession())
        return false;
    const double progress = elapsedSeconds / kDurationSeconds;
    if (progress >= 1.0) {
        finish();
        // Must follow finish, which brings cursorTaken up to date.
        window.updateViews(moveCursor && engine.cursorMayMove() && !cursorTaken);
        return false;
    }

    // Falls from 1 to 0. With targetStart 1000, startDelta -200 and a rest of 0.25, the range
    // starts at 950.
    const double rest = 1.0 - easing.yAt(progress);
    const int32_t start = targetStart + roundToFrame(rest * startDelta);
    int32_t length = targetLength + roundToFrame(rest * lengthDelta);
    // Rounding between two lengths may give 0; the present length then stands in, so that no empty
    // range is fitted.
    if (length == 0)
        length = window.visibleFrameRange().length();
    const FrameRange fitted = window.fitFrameRange({ start, start + length });

    bool visible = false;
    // Has to run before the cursor is placed below: placing it would overwrite someone else's move
    // and renew placedCursor, hiding that move.
    checkCursorTaken();
    const bool cursorMoves = engine.cursorMayMove() && !cursorTaken;
    if (cursorMoves) {
        const int32_t cursor = targetCursor + roundToFrame(rest * cursorDelta);
        window.setPlaybackCursor(cursor);
        // Read back from the window, so that a position it adjusted is not mistaken for someone
        // else's move at the next tick.
        placedCursor = window.playbackCursor();
        visible = fitted.start <= cursor && cursor < fitted.end;
    }
    if (!cursorMoves || !moveCursor)
        window.clearCursorFollow();
    window.updateViews(moveCursor && visible);
    return true;
}

void Animation::finish()
{
    if (!isRunning())
        return;
    checkCursorTaken();
    if (targetLength != 0) {
        window.fitFrameRange({ targetStart, targetStart + targetLength });
        if (engine.cursorMayMove() && moveCursor && !cursorTaken)
            window.reticuleRangeChanged(targetCursor);
    }
    if (!cursorTaken)
        engine.setCursorPosition(targetCursor);
    // The animation is idle before the notification goes out, so whoever reacts to it sees
    // isRunning as false and may start a new run.
    targetCursor = -1;
    speedFactor = 1.0;
    engine.notifyCursorMoved();
}

double Animation::speedUp()
{
    // From 1.0, two calls give 1.025 and then 1.050625.
    if (isRunning())
        speedFactor = std::min(kMaxSpeed, speedFactor * kSpeedUp);
    return speedFactor;
}

int32_t Animation::currentCursor() const
{
    return isRunning() && !isCursorTaken() ? targetCursor : window.playbackCursor();
}

bool Animation::isCursorTaken() const
{
    return cursorTaken || window.playbackCursor() != placedCursor;
}

void Animation::checkCursorTaken()
{
    cursorTaken = isCursorTaken();
}
