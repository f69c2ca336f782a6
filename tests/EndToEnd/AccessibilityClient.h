#pragma once

#include "Accessible.h"

#include <optional>
#include <vector>

#include <sys/types.h>

// The test process's AT-SPI connection, to the accessibility bus of the test's world (found
// through DISPLAY and DBUS_SESSION_BUS_ADDRESS, which the world sets). One at a time per process.
class AccessibilityClient {
public:
    AccessibilityClient();
    ~AccessibilityClient();
    AccessibilityClient(const AccessibilityClient&) = delete;
    AccessibilityClient& operator=(const AccessibilityClient&) = delete;

    // The application of the process, as the registry lists it.
    std::optional<Accessible> application(pid_t pid) const;
    // Its top-level windows that are on the screen.
    std::vector<Accessible> windows(pid_t pid) const;
};
