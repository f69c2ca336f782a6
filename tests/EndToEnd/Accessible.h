#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <atspi/atspi.h>

// One node of a program's accessibility tree, read through AT-SPI. The test process runs no
// AT-SPI event loop, so libatspi keeps no cache: every query asks the program, and a node read
// twice shows the program's state at each time. A query that fails (the program went away, the
// node was destroyed) answers empty.
class Accessible {
public:
    struct Rect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    Accessible() = default;
    // Takes over the reference that the caller holds.
    explicit Accessible(AtspiAccessible* object);
    Accessible(const Accessible& other);
    Accessible& operator=(const Accessible& other);
    ~Accessible();

    bool valid() const { return m_object != nullptr; }
    // The node's object path in its application, the same for as long as the node lives.
    std::string path() const;
    std::string name() const;
    // What a tool tip of the widget says, as the program reports it.
    std::string description() const;
    AtspiRole role() const;
    std::string roleName() const;
    unsigned processId() const;
    bool has(AtspiStateType state) const;
    // Shown on the screen: visible, and its window mapped.
    bool showing() const { return has(ATSPI_STATE_SHOWING) && has(ATSPI_STATE_VISIBLE); }

    std::vector<Accessible> children() const;
    // The first node of the subtree (the node included), depth first, that matches.
    std::optional<Accessible> find(const std::function<bool(const Accessible&)>& matches, int depth = 16) const;
    std::vector<Accessible> findAll(const std::function<bool(const Accessible&)>& matches, int depth = 16) const;

    std::vector<std::string> actionNames() const;
    // The key binding of the first action, as the program reports it.
    std::string keyBinding() const;
    // Asks for the named action, or the first one when the name is empty, without waiting for
    // it to finish: the program runs an action within the request, so one that opens a modal
    // window (a dialog, a question) would answer only once that window closes. False when the
    // node has no such action.
    bool doAction(const std::string& action = {}) const;

    // The text of a label or a text field (the name when it has no text interface).
    std::string text() const;
    // Replaces the content of an editable text field.
    bool setText(const std::string& text) const;
    std::optional<Rect> extents() const;
    // The current value of a slider, a spin box or another control with a value.
    std::optional<double> value() const;

    // The subtree as indented lines of role and name, for failure messages.
    std::string describe(int depth = 6) const;

private:
    AtspiAccessible* m_object = nullptr;
};
