/*
 * Finds a process's windows by asking the X server over a connection of its own, and asks one of
 * them to close. The constructor connects and picks the root window; if that fails, isConnected()
 * is false and the queries answer with an empty list, 0 or false. No window is remembered:
 * titles() and windowTitled() walk the root's children anew through mappedWindowsOf(), so a caller
 * can poll while windows come and go.
 */
#include "ProgramWindows.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <vector>

struct ProgramWindows::Connection {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;

    xcb_atom_t atom(const char* name) const
    {
        // The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE comes back
        // only when the request fails.
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }

    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const
    {
        // The length counts 32-bit units, so at most 4096 bytes are read. A missing property or
        // one of another type gives an empty array, which the transient check in mappedWindowsOf()
        // relies on.
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, name, type, 0, 1024), nullptr);
        QByteArray value;
        if (reply && reply->type == type)
            value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                xcb_get_property_value_length(reply));
        std::free(reply);
        return value;
    }

    struct Window {
        xcb_window_t id;
        QString title;
        bool transient;
    };

    std::vector<Window> mappedWindowsOf(int64_t pid) const
    {
        std::vector<Window> windows;
        xcb_query_tree_reply_t* tree
            = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
        if (!tree)
            return windows;
        const xcb_atom_t pidAtom = atom("_NET_WM_PID");
        const xcb_atom_t nameAtom = atom("_NET_WM_NAME");
        const xcb_atom_t utf8 = atom("UTF8_STRING");
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            const QByteArray owner = property(children[i], pidAtom, XCB_ATOM_CARDINAL);
            // A window that has gone since the tree was read is passed over as well, because its
            // replies are null.
            if (owner.size() < 4 || int64_t(*reinterpret_cast<const uint32_t*>(owner.constData())) != pid)
                continue;
            xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
                connection, xcb_get_window_attributes(connection, children[i]), nullptr);
            const bool mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attributes);
            if (mapped)
                windows.push_back({ children[i], QString::fromUtf8(property(children[i], nameAtom, utf8)),
                    !property(children[i], XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW).isEmpty() });
        }
        std::free(tree);
        return windows;
    }
};

ProgramWindows::ProgramWindows()
    : m_x(std::make_unique<Connection>())
{
    int screenNumber = 0;
    m_x->connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_x->connection))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_x->connection));
    // Steps to the display's default screen: for screen 1 the iterator advances once.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (screens.rem)
        m_x->root = screens.data->root;
}

ProgramWindows::~ProgramWindows()
{
    // xcb_connect returns an object even when connecting fails, and that one has to be released
    // too.
    if (m_x->connection)
        xcb_disconnect(m_x->connection);
}

bool ProgramWindows::isConnected() const
{
    return m_x->connection && !xcb_connection_has_error(m_x->connection) && m_x->root != 0;
}

QStringList ProgramWindows::titles(int64_t pid, bool transient) const
{
    QStringList list;
    if (isConnected()) {
        for (const Connection::Window& window : m_x->mappedWindowsOf(pid)) {
            if (window.transient == transient)
                list << window.title;
        }
    }
    return list;
}

uint32_t ProgramWindows::windowTitled(int64_t pid, const QString& title) const
{
    if (!isConnected())
        return 0;
    // Transient and other windows are searched alike; of equal titles the lowest in the stacking
    // order wins.
    for (const Connection::Window& window : m_x->mappedWindowsOf(pid)) {
        if (window.title == title)
            return window.id;
    }
    return 0;
}

bool ProgramWindows::requestClose(int64_t pid, const QString& title) const
{
    const xcb_window_t window = windowTitled(pid, title);
    if (!window)
        return false;
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = m_x->atom("WM_PROTOCOLS");
    message.data.data32[0] = m_x->atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the event goes to the client that created the window.
    xcb_send_event(
        m_x->connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    // Requests are buffered, so the flush is what sends this one now. True means only that it was
    // sent: the window may still be there, and a caller has to wait for it to go.
    xcb_flush(m_x->connection);
    return true;
}
