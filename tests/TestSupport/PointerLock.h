#pragma once

#include "TestSupport/DisplayLock.h"

namespace TestSupport {

// Held by a test that moves the display's pointer (QCursor::setPos, or
// QTest::mouseMove on a widget without a button down) or reads it back.
class PointerLock : public DisplayLock {
public:
    PointerLock()
        : DisplayLock("pointer")
    {
    }
};

} // namespace TestSupport
