/*
 * Wraps a libatspi object in a copyable value that holds one reference, and turns its queries into
 * plain C++ results. The helpers at the top free libatspi's strings and errors; a null object
 * leads to an empty, zero, false or nullopt result instead of a failure. Text, value, action and
 * extent methods fetch the matching interface, use it and release it. The searches and describe()
 * walk the tree through children(), which asks the program at each step.
 */
#include "Accessible.h"

#include <algorithm>

#include <dbus/dbus.h>

namespace {

// Takes a string that libatspi hands over, or none after an error.
std::string take(gchar* text, GError* error)
{
    if (error)
        g_error_free(error);
    if (!text)
        return {};
    std::string result(text);
    g_free(text);
    return result;
}

std::string readText(AtspiAccessible* object, gchar* (*query)(AtspiAccessible*, GError**))
{
    if (!object)
        return {};
    GError* error = nullptr;
    // Kept apart from the call to take(): as arguments of one call, error could be read before the
    // query had set it.
    gchar* text = query(object, &error);
    return take(text, error);
}

// Runs a libatspi query; the fallback after an error.
template <typename T, typename Query>
T ask(Query&& query, T fallback)
{
    // T follows from the fallback, so 0u makes the result unsigned and a typed null pointer makes
    // it an object.
    GError* error = nullptr;
    const T value = query(&error);
    if (!error)
        return value;
    g_error_free(error);
    return fallback;
}

} // namespace

// Takes over the caller's reference without adding one. For a borrowed object the caller has to
// call g_object_ref() first, as AccessibilityClient::heard() does.
Accessible::Accessible(AtspiAccessible* object)
    : m_object(object)
{
}

Accessible::Accessible(const Accessible& other)
    : m_object(other.m_object ? static_cast<AtspiAccessible*>(g_object_ref(other.m_object)) : nullptr)
{
}

Accessible& Accessible::operator=(const Accessible& other)
{
    // In a self-assignment the release below could drop the last reference before the object is
    // referenced again.
    if (this != &other) {
        if (m_object)
            g_object_unref(m_object);
        m_object = other.m_object ? static_cast<AtspiAccessible*>(g_object_ref(other.m_object)) : nullptr;
    }
    return *this;
}

Accessible::~Accessible()
{
    if (m_object)
        g_object_unref(m_object);
}

std::string Accessible::path() const
{
    // Taken from the local object without asking the program.
    return m_object ? std::string(m_object->parent.path) : std::string();
}

std::string Accessible::name() const
{
    return readText(m_object, atspi_accessible_get_name);
}

std::string Accessible::description() const
{
    return readText(m_object, atspi_accessible_get_description);
}

AtspiRole Accessible::role() const
{
    if (!m_object)
        return ATSPI_ROLE_INVALID;
    return ask([&](GError** error) { return atspi_accessible_get_role(m_object, error); }, ATSPI_ROLE_INVALID);
}

std::string Accessible::roleName() const
{
    return readText(m_object, atspi_accessible_get_role_name);
}

unsigned Accessible::processId() const
{
    if (!m_object)
        return 0;
    return ask([&](GError** error) { return atspi_accessible_get_process_id(m_object, error); }, 0u);
}

bool Accessible::has(AtspiStateType state) const
{
    if (!m_object)
        return false;
    AtspiStateSet* states = atspi_accessible_get_state_set(m_object);
    if (!states)
        return false;
    const bool result = atspi_state_set_contains(states, state);
    g_object_unref(states);
    return result;
}

std::vector<Accessible> Accessible::children() const
{
    std::vector<Accessible> result;
    if (!m_object)
        return result;
    const gint count = ask([&](GError** error) { return atspi_accessible_get_child_count(m_object, error); }, 0);
    for (gint i = 0; i < count; ++i) {
        AtspiAccessible* child = ask(
            [&](GError** error) { return atspi_accessible_get_child_at_index(m_object, i, error); },
            static_cast<AtspiAccessible*>(nullptr));
        // A child may vanish between the count and this call. It is left out, so a position in the
        // result need not be the child's index in the program.
        if (child)
            result.emplace_back(child);
    }
    return result;
}

// Searches depth first and tests a node before its children. The depth counts the levels below
// this node: 0 tests the node alone, 1 its children too.
std::optional<Accessible> Accessible::find(const std::function<bool(const Accessible&)>& matches, int depth) const
{
    if (!m_object)
        return std::nullopt;
    if (matches(*this))
        return *this;
    if (depth <= 0)
        return std::nullopt;
    for (const Accessible& child : children()) {
        if (auto found = child.find(matches, depth - 1))
            return found;
    }
    return std::nullopt;
}

std::vector<Accessible> Accessible::findAll(const std::function<bool(const Accessible&)>& matches, int depth) const
{
    std::vector<Accessible> result;
    if (!m_object)
        return result;
    if (matches(*this))
        result.push_back(*this);
    if (depth <= 0)
        return result;
    // Goes on below a node that matched, so nested matches are all returned, parents first.
    for (const Accessible& child : children()) {
        std::vector<Accessible> below = child.findAll(matches, depth - 1);
        result.insert(result.end(), below.begin(), below.end());
    }
    return result;
}

std::vector<std::string> Accessible::actionNames() const
{
    std::vector<std::string> result;
    AtspiAction* action = m_object ? atspi_accessible_get_action_iface(m_object) : nullptr;
    if (!action)
        return result;
    const gint count = ask([&](GError** error) { return atspi_action_get_n_actions(action, error); }, 0);
    for (gint i = 0; i < count; ++i) {
        GError* error = nullptr;
        gchar* name = atspi_action_get_action_name(action, i, &error);
        // A name that can't be read is stored as an empty string rather than skipped, because
        // doAction() uses the position in this list as the action's index.
        result.push_back(take(name, error));
    }
    g_object_unref(action);
    return result;
}

std::string Accessible::keyBinding() const
{
    AtspiAction* action = m_object ? atspi_accessible_get_action_iface(m_object) : nullptr;
    if (!action)
        return {};
    GError* error = nullptr;
    // Asks about action 0 only; bindings of further actions are not reported.
    gchar* binding = atspi_action_get_key_binding(action, 0, &error);
    g_object_unref(action);
    return take(binding, error);
}

// Sends the request over D-Bus itself and doesn't wait for an answer, so an action that keeps the
// program busy, such as one that opens a modal dialog, can't hold up the test. True means only
// that the message was sent; the caller has to watch for the effect.
bool Accessible::doAction(const std::string& name) const
{
    const std::vector<std::string> names = actionNames();
    if (names.empty())
        return false;
    // An empty name picks the first action. Otherwise the position counts: with "Press" and
    // "SetFocus" listed, "SetFocus" gives index 1.
    const auto at = name.empty() ? names.begin() : std::find(names.begin(), names.end(), name);
    if (at == names.end())
        return false;
    AtspiApplication* app = m_object->parent.app;
    DBusMessage* message = dbus_message_new_method_call(app->bus_name, m_object->parent.path, "org.a11y.atspi.Action", "DoAction");
    const dbus_int32_t index = static_cast<dbus_int32_t>(at - names.begin());
    dbus_message_append_args(message, DBUS_TYPE_INT32, &index, DBUS_TYPE_INVALID);
    dbus_message_set_no_reply(message, TRUE);
    const bool sent = dbus_connection_send(app->bus, message, nullptr);
    // Sending only queues the message; the flush writes it out now, as no main loop runs that
    // would do it later.
    dbus_connection_flush(app->bus);
    dbus_message_unref(message);
    return sent;
}

std::string Accessible::text() const
{
    AtspiText* text = m_object ? atspi_accessible_get_text_iface(m_object) : nullptr;
    if (!text)
        return name();
    GError* error = nullptr;
    // The end offset -1 stands for the end of the text.
    gchar* content = atspi_text_get_text(text, 0, -1, &error);
    g_object_unref(text);
    const std::string result = take(content, error);
    // An empty field therefore reports its name, so a caller can't tell from the result alone that
    // the text is empty.
    return result.empty() ? name() : result;
}

bool Accessible::setText(const std::string& text) const
{
    AtspiEditableText* editable = m_object ? atspi_accessible_get_editable_text_iface(m_object) : nullptr;
    if (!editable)
        return false;
    GError* error = nullptr;
    const bool done = atspi_editable_text_set_text_contents(editable, text.c_str(), &error);
    g_object_unref(editable);
    if (error)
        g_error_free(error);
    return done;
}

std::optional<Accessible::Rect> Accessible::extents() const
{
    AtspiComponent* component = m_object ? atspi_accessible_get_component_iface(m_object) : nullptr;
    if (!component)
        return std::nullopt;
    GError* error = nullptr;
    AtspiRect* rect = atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, &error);
    g_object_unref(component);
    if (error)
        g_error_free(error);
    if (!rect)
        return std::nullopt;
    // Copied field by field, because libatspi's rectangle is freed before returning.
    const Rect result { rect->x, rect->y, rect->width, rect->height };
    g_free(rect);
    return result;
}

std::optional<double> Accessible::value() const
{
    AtspiValue* value = m_object ? atspi_accessible_get_value_iface(m_object) : nullptr;
    if (!value)
        return std::nullopt;
    GError* error = nullptr;
    const double current = atspi_value_get_current_value(value, &error);
    g_object_unref(value);
    // The error decides, not the number, since 0 is also a valid value of a control.
    if (error) {
        g_error_free(error);
        return std::nullopt;
    }
    return current;
}

std::string Accessible::describe(int depth) const
{
    std::string lines;
    // A std::function captured by reference, so that the lambda can call itself. With depth 1 it
    // prints this node without indent and its children after two spaces.
    const std::function<void(const Accessible&, int)> add = [&](const Accessible& node, int level) {
        lines += std::string(static_cast<size_t>(2 * level), ' ') + "[" + node.roleName() + "] \"" + node.name() + "\"";
        if (const std::string binding = node.keyBinding(); !binding.empty())
            lines += " key \"" + binding + "\"";
        lines += "\n";
        if (level < depth) {
            for (const Accessible& child : node.children())
                add(child, level + 1);
        }
    };
    add(*this, 0);
    return lines;
}
