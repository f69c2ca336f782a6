#pragma once

#include "Widgets/Cursors/UICursor.h"

// Shows the wait cursor for its lifetime; scopes nest, and only the outermost
// one shows and removes the cursor.
//
// Threads: main thread only.
class WaitCursor {
public:
    WaitCursor() { beginWaitCursor(); }
    ~WaitCursor() { endWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
