#pragma once

class QWidget;

// What the Help menu's manual, language and About commands need of the application object above
// the main window. The program implements it and installs it at start-up; tests install doubles.
// Without a host those commands do nothing.
//
// Threads: main thread only. The installed host is not owned and outlives the window.
class MainWindowHelpHost {
public:
    virtual ~MainWindowHelpHost() = default;

    // Not owned; nullptr uninstalls.
    static void install(MainWindowHelpHost* host);
    static MainWindowHelpHost* installed();

    // The online manual at the anchor (UTF-8; empty: its start) in the chosen language.
    virtual void showHelp(const char* anchor) = 0;
    // Saves the settings, then reads the translations of the chosen language from their files again.
    virtual void reloadTranslation() = 0;
    // Saves the settings, then switches between the first two languages.
    virtual void toggleLanguage() = 0;
    // The About box, modally over window.
    virtual void showAbout(QWidget* window) = 0;
};
