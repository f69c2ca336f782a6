#pragma once

#include <chrono>
#include <optional>

// Paces the redraws that a stream of background results asks for (the pitch track as its workers
// report): a request an interval or more after the last redraw redraws at once; a sooner one is
// held, and all requests held until the interval has passed make one redraw then. The end of the
// stream redraws at once, so that the final picture is never late.
// Threads: one thread (the owner's); the owner keeps the timer and passes the time in.
class RedrawPacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit RedrawPacer(Clock::duration interval);

    // A result arrived: true when the views are to redraw now; false when the redraw is held.
    bool request(Clock::time_point now);
    // How long from now until a held redraw is due; nothing when none is held.
    std::optional<Clock::duration> heldDueIn(Clock::time_point now) const;
    // The owner's timer for a held redraw ran out: true when one was held (it is drawn now).
    bool releaseHeld(Clock::time_point now);
    // The stream ended: the views redraw now, held or not, and the next request redraws at once.
    void finish();
    bool isHolding() const { return m_holding; }

private:
    Clock::duration m_interval;
    std::optional<Clock::time_point> m_lastRedraw;
    bool m_holding = false;
};
