#pragma once

// Hears where the hover cursor of one of a window's views stands, to show it in the others.
// Main thread only; listeners are not owned by the windows that tell them.
class UICursorListener {
public:
    virtual ~UICursorListener() = default;
    virtual void uiCursorChanged(int a, double x, int b, double y) = 0;
};
