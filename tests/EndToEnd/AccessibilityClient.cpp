/*
 * Connects to the accessibility bus and finds a program's windows, popup menus and lists by
 * process id. Windows are looked up in the registry's tree at each call, while menus and lists are
 * gathered by heard() as they announce themselves. The queries first run drainEvents(), which
 * delivers queued events to heard(), and then filter by process.
 */
#include "AccessibilityClient.h"

#include <cstring>
#include <stdexcept>

namespace {

// Handles the signals that queued up meanwhile; libatspi keeps no cache without a main loop, so
// they only need to be drained.
void drainEvents()
{
    // FALSE keeps an iteration from blocking, so the loop ends once nothing is pending.
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

const char* const followedEvents[] = { "object:", "window:", "focus:" };

} // namespace

AccessibilityClient::AccessibilityClient()
{
    static bool connectedBefore = false;
    if (connectedBefore)
        throw std::runtime_error("libatspi connects once per process: run one test per process (--gtest_filter)");
    // Set before atspi_init(), so a failed attempt also uses up the process's one connection.
    connectedBefore = true;
    // 0 means success and 1 that the library was already initialised; other values are errors.
    if (atspi_init() > 1)
        throw std::runtime_error("no connection to the accessibility bus");
    // A sanitizer build on a loaded machine answers slowly; an application's first answers come
    // while it is still starting.
    atspi_set_timeout(20000, 60000);
    m_listener = atspi_event_listener_new(&AccessibilityClient::heard, this, nullptr);
    for (const char* events : followedEvents)
        atspi_event_listener_register(m_listener, events, nullptr);
}

AccessibilityClient::~AccessibilityClient()
{
    for (const char* events : followedEvents)
        atspi_event_listener_deregister(m_listener, events, nullptr);
    g_object_unref(m_listener);
    drainEvents();
    // These hold references to libatspi objects, so they are dropped before atspi_exit().
    m_popupMenus.clear();
    m_lists.clear();
    atspi_exit();
}

std::optional<Accessible> AccessibilityClient::application(pid_t pid) const
{
    drainEvents();
    const Accessible desktop(atspi_get_desktop(0));
    for (const Accessible& application : desktop.children()) {
        // A process id that can't be read comes back as 0 and matches no started program.
        if (application.processId() == static_cast<unsigned>(pid))
            return application;
    }
    return std::nullopt;
}

void AccessibilityClient::heard(AtspiEvent* event, void* client)
{
    // A menu or a list that shows tells it; the role is asked of the program only for such events.
    if (!event || !event->source || !event->type
        || std::strcmp(event->type, "object:state-changed:showing") != 0 || event->detail1 != 1)
        return;
    auto* self = static_cast<AccessibilityClient*>(client);
    const AtspiRole role = atspi_accessible_get_role(event->source, nullptr);
    std::vector<Accessible>* known = role == ATSPI_ROLE_POPUP_MENU ? &self->m_popupMenus
        : role == ATSPI_ROLE_LIST                                  ? &self->m_lists
                                                                   : nullptr;
    if (!known)
        return;
    // The event keeps its own reference to the source; the added one belongs to shown, which
    // releases it.
    Accessible shown(static_cast<AtspiAccessible*>(g_object_ref(event->source)));
    for (const Accessible& node : *known) {
        // An object path is unique only within one application, hence the second comparison.
        // Something shown again keeps its first place.
        if (node.path() == shown.path() && node.processId() == shown.processId())
            return;
    }
    known->push_back(shown);
}

std::vector<Accessible> AccessibilityClient::popupMenus(pid_t pid) const
{
    drainEvents();
    std::vector<Accessible> result;
    // Entries stay after a menu has closed, so being listed doesn't mean being on screen.
    for (const Accessible& menu : m_popupMenus) {
        if (menu.processId() == static_cast<unsigned>(pid))
            result.push_back(menu);
    }
    return result;
}

std::vector<Accessible> AccessibilityClient::shownLists(pid_t pid) const
{
    drainEvents();
    std::vector<Accessible> result;
    for (const Accessible& list : m_lists) {
        if (list.processId() == static_cast<unsigned>(pid))
            result.push_back(list);
    }
    return result;
}

std::vector<Accessible> AccessibilityClient::windows(pid_t pid) const
{
    std::vector<Accessible> result;
    if (const auto app = application(pid)) {
        for (const Accessible& window : app->children()) {
            if (window.showing())
                result.push_back(window);
        }
    }
    return result;
}
