/*
 * Switches a cursor drag between two modes: inside the axis the cursor follows the pointer, and in
 * an edge zone timer ticks scroll the view and carry the cursor along. onMouseMove picks the mode
 * and stores direction and distance for onTimer. A release returns to state 0 in either mode.
 */
#pragma once

// Dragging the playback cursor along the time axis, with edge auto-scroll on the input object's
// 25 ms tick. See TimeAxisOps.h for what S provides.

#include "Views/Frequency/Input/TimeAxisOps.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

template <class S, bool FollowsView> class MoveCursorTempl : public S {
public:
    using S::S;

    void enterState() override
    {
        // The same state object serves every drag, so the flag of the previous one must not
        // survive.
        m_scrolling = false;
        const QPoint press = TimeAxisOps::pressThroughHoverHook(*this);
        this->rangedView().setHoverPosition(press, true, true, true);
    }

    void exitState() override
    {
        this->rangedView().stopInputTimer();
        this->rangedView().resetHoverReadout(false);
    }

    // A drag along the time axis: holding Shift slows the pointer for precision.
    bool filterMouseEvent() override { return true; }

    bool onMouseMove(int modifiers, QPoint p) override
    {
        const int t = this->timeCoordinate(p);
        int distance = 0;
        const int zone = TimeAxisOps::edgeZone(*this, t, distance);
        if (zone != 0) {
            const bool wasScrolling = m_scrolling;
            m_scrolling = true;
            m_towardsEnd = zone > 0;
            m_edgeDistance = distance;
            // Started only on entering the zone; further moves there just refresh the distance
            // that the next tick reads.
            if (!wasScrolling)
                this->rangedView().startInputTimer();
            return true;
        }
        // The timer is left running here; its next tick finds the flag false and stops it.
        m_scrolling = false;
        this->rangedView().setHoverPosition(p, true, true, true);
        TimeAxisOps::placeCursor(*this, t, modifiers, false, true);
        return true;
    }

    bool onTimer(int timerId) override
    {
        (void)timerId;
        if (!m_scrolling) {
            this->rangedView().stopInputTimer();
            return true;
        }
        const int depth = std::abs(m_edgeDistance);
        // Depths 16 to 99 share the speed 7; others use half the depth, at least 1: 1 gives 1, 10
        // gives 5, 200 gives 100.
        const int speed = (depth >= 16 && depth <= 99) ? 7 : std::max(depth / 2, 1);
        RangedViewSession& session = this->timeSession();
        FreqViewRequestRecord& record = session.freqViewModelInput();
        // The scroll is measured rather than assumed, so the cursor moves only as far as the view
        // did: a start going from column 100 to 107 at 512 frames per column shifts it by 3584
        // frames. The 64-bit product avoids overflow.
        const int64_t before = int64_t(record.requestedColumns.start) * record.framesPerColumn;
        session.scrollTime(m_towardsEnd ? -speed : speed);
        const int64_t after = int64_t(record.requestedColumns.start) * record.framesPerColumn;
        if (after != before) {
            const int64_t frame = std::clamp<int64_t>(
                int64_t(session.playbackCursorFrame()) + (after - before), 0, std::max(record.dataFrames, 0));
            // A timer event carries no modifiers, so Control is read from the keyboard.
            const bool reset = !session.lockSelection()
                || (QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier);
            session.setCursorPosition(int32_t(frame), reset, true, true);
            session.notifyCursorMoved(1);
        }
        return true;
    }

    bool onMouseRelease(int modifiers, QPoint p) override
    {
        RangedViewSession& session = this->timeSession();
        const int t = this->timeCoordinate(p);
        const bool inAxis = !m_scrolling && t >= 0 && t < this->timeAxisLength();
        GuiControllerQt& controller = this->controller();
        // Leaving runs exitState, which stops the timer, before the idle state gets the release.
        controller.setState(0);
        if (inAxis) {
            if (GuiState* idle = controller.currentState())
                idle->onMouseRelease(modifiers, p);
            return true;
        }
        const FreqViewRequestRecord& record = session.freqViewModelInput();
        // Taking the minimum first means that a negative frame count still ends at 0.
        const int32_t frame = std::max(std::min(session.playbackCursorFrame(), record.dataFrames), 0);
        const bool reset = !session.lockSelection() || TimeAxisOps::controlHeld(modifiers);
        session.setCursorPosition(frame, reset, true, false);
        session.notifyCursorMoved(1);
        return true;
    }

    bool isScrolling() const { return m_scrolling; }

private:
    bool m_scrolling = false;
    bool m_towardsEnd = false;
    // Signed, and meaningful only while m_scrolling is true.
    int m_edgeDistance = 0;
};
