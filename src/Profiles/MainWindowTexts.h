#pragma once

#include <QString>

// What the hotkey table needs of the main window: the texts of its command
// actions and the titles of its menus. The main window implements it and
// registers itself while it exists.
//
// Threads: main thread only.
class MainWindowTexts {
public:
    virtual ~MainWindowTexts() = default;

    // The action's text without "&", "..." and "…"; empty without an action.
    virtual QString actionText(int command) const = 0;
    // The title of menu 0-10 of the menu bar; empty otherwise.
    virtual QString menuTitle(int menu) const = 0;

    // The registered main window, or nullptr. Not owned.
    static MainWindowTexts* registered();
    static void setRegistered(MainWindowTexts* window);
};
