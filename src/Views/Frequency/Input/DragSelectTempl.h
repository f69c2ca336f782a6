/*
 * Keeps one end of the selection as an anchor frame and rebuilds the range from the anchor and the
 * pointer, so a drag may cross the anchor and the ends are put back in order. Mouse moves do this
 * while the pointer is clear of the edge zone; inside it they only record direction and depth, and
 * the timer tick moves the selection. The session holds the selection itself, and each scrolling
 * tick reads it back from there. On release the state is left first and the cursor is placed
 * afterwards.
 */
#pragma once

// Dragging a selection edge along the time axis, with edge auto-scroll on the input object's
// 25 ms tick. Modify false: a new selection from the press point; modify true: an edge of the
// existing selection (Alt slides the selection with its length kept). FollowsView tells whether
// the view's visible range is the range being scrolled. See TimeAxisOps.h for what S provides.

#include "Views/Frequency/Input/TimeAxisOps.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

template <class S, bool FollowsView, bool Modify> class DragSelectTempl : public S {
public:
    using S::S;

    void enterState() override
    {
        m_scrolling = false;
        this->rangedView().clearAnalysisCursor();
        this->rangedView().clearHover();
        RangedViewSession& session = this->timeSession();
        m_entrySelection = session.selection();
        m_length = m_entrySelection.length();
        const int t = this->timeCoordinate(this->controller().pressPosition());
        if (!Modify) {
            m_anchor = TimeAxisOps::snappedFrame(*this, t);
            return;
        }
        const double f = this->pixelToFrame(t);
        // The edge nearer the press is grabbed and the other becomes the anchor. With a selection
        // of 100 to 200 and a press at 120, the distances are 20 and 80, so the start moves and
        // 200 stays. A tie grabs the end.
        if (std::abs(f - m_entrySelection.start) < std::abs(f - m_entrySelection.end)) {
            m_anchor = m_entrySelection.end;
            m_grabbedEnd = false;
        } else {
            m_anchor = m_entrySelection.start;
            m_grabbedEnd = true;
        }
    }

    void exitState() override
    {
        this->timeSession().setCursorSource(0);
        this->rangedView().stopInputTimer();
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
            // Only the move that enters the zone starts the timer; later moves inside it just
            // refresh the direction and depth for the next tick.
            if (!wasScrolling)
                this->rangedView().startInputTimer();
            return true;
        }
        m_scrolling = false;

        const QPoint moved = this->rangedView().hoverMoving(p, TimeAxisOps::altHeld(modifiers));
        this->rangedView().setHoverPosition(moved, false, false, false);
        const int32_t frame = TimeAxisOps::snappedFrame(*this, this->timeCoordinate(moved));
        followCursor(frame);
        RangedViewSession& session = this->timeSession();
        if (!Modify) {
            session.setSelection(ordered(m_anchor, frame), 0, 0, true);
        } else if (TimeAxisOps::altHeld(modifiers)) {
            // Alt puts the other edge one length away from the grabbed one: with length 100 and
            // the end dragged to 250 the selection is 150 to 250. The anchor moves along, so
            // letting go of Alt resizes from the new place.
            const int32_t other = m_grabbedEnd ? frame - m_length : frame + m_length;
            m_anchor = other;
            session.setSelection(ordered(other, frame), 0, 0, true);
        } else {
            const FrameRange range = ordered(m_anchor, frame);
            // The length follows each resize, so pressing Alt later slides the selection at its
            // current size.
            m_length = range.length();
            session.setSelection(range, 0, 0, true);
        }
        return true;
    }

    bool onTimer(int timerId) override
    {
        (void)timerId;
        // Leaving the edge zone only clears the flag; the timer is stopped here, on the next tick.
        if (!m_scrolling) {
            this->rangedView().stopInputTimer();
            return true;
        }
        const int depth = std::abs(m_edgeDistance);
        // Depths from 16 to 99 pixels all scroll at 15, while beyond 99 the full depth counts. At
        // 10 frames per pixel a depth of 8 steps 40 frames, 40 steps 75 and 120 steps 600.
        const int speed = (depth < 16 || depth > 99) ? depth : 15;
        const double framesPerPixel = std::abs(this->rangedView().frameMapping().valuesPerPixel);
        const int32_t step = std::abs(static_cast<int32_t>(std::trunc(framesPerPixel * speed)) / 2);
        const int32_t delta = m_towardsEnd ? step : -step;

        RangedViewSession& session = this->timeSession();
        const FrameRange selection = session.selection();
        const bool slide = Modify && (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier);
        FrameRange next;
        int32_t moved;
        bool startMoves;
        if (slide) {
            next = FrameRange(selection.start + delta, selection.end + delta);
            m_anchor += delta;
            startMoves = !m_towardsEnd;
            moved = startMoves ? next.start : next.end;
        } else {
            // The moving edge is whichever one is not the anchor. Once it passes the anchor,
            // ordered() swaps the two and the start counts as moving.
            const int32_t edge = (selection.start == m_anchor) ? selection.end : selection.start;
            moved = edge + delta;
            next = ordered(m_anchor, moved);
            startMoves = moved < m_anchor;
            if (Modify)
                m_length = next.length();
        }
        // The sign tells which edge moves, negative for the start; the magnitude is 2 for a
        // negative delta and 1 otherwise.
        const int code = startMoves ? (delta < 0 ? -2 : -1) : (delta < 0 ? 2 : 1);
        const int32_t margin = static_cast<int32_t>(std::round(15.0 * framesPerPixel));
        session.setSelection(next, code, margin, true);
        followCursor(moved);
        return true;
    }

    bool onMouseRelease(int modifiers, QPoint p) override
    {
        (void)modifiers;
        RangedViewSession& session = this->timeSession();
        const FrameRange entry = m_entrySelection;
        const int t = this->timeCoordinate(p);
        S* self = this;
        this->controller().setState(0);
        const FrameRange selection = session.selection();
        // An unchanged selection means that nothing was dragged, so the cursor goes to the release
        // point; otherwise it goes to the start of the new selection.
        int32_t frame = selection == entry ? TimeAxisOps::snappedFrame(*self, t) : selection.start;
        frame = std::max(frame, 0);
        FreqViewRequestRecord& record = session.freqViewModelInput();
        // A frame past the visible end leaves the cursor and the follow state as they were.
        if (frame > record.visibleFrames().end)
            return true;
        session.setFollowState(0);
        record.lastCursorFrame = frame;
        session.clampPasteRange();
        session.setCursorPosition(frame, false, true, false);
        session.notifyCursorMoved(0);
        return true;
    }

    bool isScrolling() const { return m_scrolling; }
    int edgeDistance() const { return m_edgeDistance; }
    int32_t anchorFrame() const { return m_anchor; }

private:
    static FrameRange ordered(int32_t a, int32_t b) { return a <= b ? FrameRange(a, b) : FrameRange(b, a); }

    void followCursor(int32_t frame)
    {
        RangedViewSession& session = this->timeSession();
        FreqViewRequestRecord& record = session.freqViewModelInput();
        if (!record.cursorShown)
            return;
        session.setCursorSource(3);
        record.setCursorFrame(frame);
    }

    // In frames. It stays put during a resize and moves with the selection during an Alt slide.
    int32_t m_anchor = 0;
    bool m_scrolling = false;
    bool m_towardsEnd = false;
    int m_edgeDistance = 0;
    bool m_grabbedEnd = false;
    int32_t m_length = 0;
    FrameRange m_entrySelection;
};
