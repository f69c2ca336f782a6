#pragma once

#include <cstdint>

class FileSession;

// The registry of open document windows, as documents, dialogs and remote control reach it.
// The engine implements it. Threads: main thread only.
class FileSessionManagerBase {
public:
    virtual ~FileSessionManagerBase() = default;

    // Activates and raises the window with that number; false when none has it.
    virtual bool activateWindowNumber(int32_t windowNumber) = 0;
    virtual int getNumSessions() const = 0;
    // Null when no window has that number.
    virtual FileSession* findWindowHandle(int32_t windowNumber) const = 0;
    virtual FileSession* getWindowHandle(int32_t windowNumber) const = 0;
    // In creation order; null for an index outside 0 .. getNumSessions() - 1.
    virtual FileSession* getSessionAt(int32_t index) const = 0;
    virtual bool hasActiveSession() const = 0;
    virtual FileSession* getActiveSession() const = 0;
};
