#pragma once

#include "TestSupport/DisplayLock.h"

namespace TestSupport {

// Held by a test that puts something on the display's clipboard or reads it.
class ClipboardLock : public DisplayLock {
public:
    ClipboardLock()
        : DisplayLock("clipboard")
    {
    }
};

} // namespace TestSupport
