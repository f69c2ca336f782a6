#pragma once

// What the shortcut editors need of the main window: giving every action the shortcuts of the
// live hotkey table. The program installs its implementation at start-up; without one the
// table changes and the actions keep their keys until the next start.
//
// Threads: main thread only. Not owned.
class ShortcutHost {
public:
    virtual void updateShortcuts() = 0;

    static void install(ShortcutHost* host);
    static ShortcutHost* installed();

protected:
    ~ShortcutHost() = default;
};
