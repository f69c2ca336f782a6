#pragma once

namespace TestSupport {

// Held by a test that moves the display's pointer (QCursor::setPos, or
// QTest::mouseMove on a widget without a button down) or reads it back. Test
// processes run side by side on one display, and the pointer is the
// display's: a file lock shared by every test of the run keeps one such test
// at a time. Blocks until the lock is free.
class PointerLock {
public:
    PointerLock();
    ~PointerLock();
    PointerLock(const PointerLock&) = delete;
    PointerLock& operator=(const PointerLock&) = delete;

private:
    int m_fd = -1;
};

} // namespace TestSupport
