#pragma once

namespace TestSupport {

// Test processes run side by side on one display, and some of its state is the
// display's alone (the pointer, the clipboard): a test that uses such a resource
// holds its lock, a file lock shared by every test of the run, one per resource
// and display. Blocks until the lock is free.
class DisplayLock {
public:
    explicit DisplayLock(const char* resource);
    ~DisplayLock();
    DisplayLock(const DisplayLock&) = delete;
    DisplayLock& operator=(const DisplayLock&) = delete;

private:
    int m_fd = -1;
};

} // namespace TestSupport
