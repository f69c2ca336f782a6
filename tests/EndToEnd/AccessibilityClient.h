#pragma once

#include "Accessible.h"

#include <optional>
#include <vector>

#include <sys/types.h>

// The test process's AT-SPI connection, to the accessibility bus of the test's world (found
// through AT_SPI_BUS_ADDRESS, which the world sets). libatspi connects once per process, so each
// test runs in a process of its own, as ctest runs them.
// It listens to the events a screen reader follows, so that the program sends them as it does
// when a screen reader runs.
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
    // Its popup menus (context menus) that showed since the connection was made, oldest first:
    // the registry lists no popup among an application's windows, so they are known by the events
    // they send as they show.
    std::vector<Accessible> popupMenus(pid_t pid) const;
    // Its lists that showed since the connection was made, oldest first: among them the open
    // lists of drop-downs, popups that the registry lists under no window either.
    std::vector<Accessible> shownLists(pid_t pid) const;

private:
    static void heard(AtspiEvent* event, void* client);

    AtspiEventListener* m_listener = nullptr;
    // Filled while the queued events are handled.
    std::vector<Accessible> m_popupMenus;
    std::vector<Accessible> m_lists;
};
