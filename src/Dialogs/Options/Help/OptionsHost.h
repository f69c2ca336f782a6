#pragma once

// What the settings window and the help buttons need of the application: the
// online manual and the saving of the user settings file. The application
// installs its implementation at start-up; without one, help requests and
// saves are logged and do nothing.
//
// Threads: main thread only. Not owned.
class OptionsHost {
public:
    // Opens the online manual at the anchor (UTF-8, may be empty).
    virtual bool showHelp(const char* anchor) = 0;
    // Writes the user settings file; reports its own failures.
    virtual bool saveSettings() = 0;
    // The main window's controls read the option set again.
    virtual void updateControlsFromOptions() { }

    static void install(OptionsHost* host);
    static OptionsHost* installed();

protected:
    ~OptionsHost() = default;
};
