#pragma once

#include <cstdint>

// What a view state reads and sets of one window's frequency view: its zoom and width, the
// hover cursor and the clearing of that cursor. The window's handle on its document implements
// it; main thread.
class ViewStateSession {
public:
    virtual int32_t framesPerColumn() const = 0;
    virtual int32_t columnCount() const = 0;
    virtual double secondsPerFrame() const = 0;
    // The frame under the pointer; -1 for none.
    virtual int32_t cursorFrame() const = 0;
    // Whether the hover cursor is in use in the view.
    virtual bool useHoverCursor() const = 0;
    // Sets the cursor frame and its column (-1 for none) and lowers the update level to at most 6.
    virtual void setCursorFrame(int32_t frame) = 0;

protected:
    ViewStateSession() = default;
    ViewStateSession(const ViewStateSession&) = default;
    ViewStateSession& operator=(const ViewStateSession&) = default;
    ~ViewStateSession() = default;
};
