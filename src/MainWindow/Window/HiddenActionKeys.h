#pragma once

#include <map>

class QAction;
class QWidget;

// Keys for the actions that no menu shows. An invisible action's own shortcuts never fire, so the
// window holds a stand-in for each hidden action: the stand-in carries the hidden action's
// shortcuts and triggers it (a command that its update handler disabled still does not run).
// Threads: main thread only. The window owns the stand-ins and outlives this object.
class HiddenActionKeys {
public:
    explicit HiddenActionKeys(QWidget& window);

    // Makes the action invisible and gives it a stand-in on the window; nothing for null.
    void hide(QAction* action);
    // The hidden action's stand-in takes the action's shortcuts; nothing for a shown action.
    void takeShortcuts(const QAction* action);
    // The stand-in of a hidden action, else null.
    QAction* standIn(const QAction* action) const;

private:
    QWidget& m_window;
    std::map<const QAction*, QAction*> m_standIns;
};
