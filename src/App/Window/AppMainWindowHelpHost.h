#pragma once

#include "MainWindow/Window/MainWindowHelpHost.h"

// The Help menu's manual, language and About commands over the application object.
// Threads: main thread only. One object for the run, installed once.
class AppMainWindowHelpHost : public MainWindowHelpHost {
public:
    static void install();

    void showHelp(const char* anchor) override;
    void reloadTranslation() override;
    void toggleLanguage() override;
    void showAbout(QWidget* window) override;
};
