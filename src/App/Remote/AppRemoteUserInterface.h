#pragma once

#include "App/Settings/AppSettingsSheet.h"
#include "Remote/Gui/RemoteUserInterface.h"

class MainWindow;

// The main window and the application object as the remote control's user-interface methods see
// them: the window's actions, the debug-mode switch of the command line, the crash test, and the
// language manager with the application's language switch, the Settings sheet, the window and
// view capture and the screenshot-profile applier. Without an application object the language is
// the system's and applyLanguage does nothing.
// Threads: GUI thread only. The window outlives this object.
class AppRemoteUserInterface : public RemoteUserInterface {
public:
    explicit AppRemoteUserInterface(MainWindow& window);

    QMainWindow* mainWindow() override;
    QAction* action(int id) override;
    QString commandText(int id) override;
    bool isDebugMode() const override;
    QStringList crashKinds() const override;
    void crashForTest(const QString& kind) override;
    int chosenLanguage() const override;
    QString languageName(int number) const override;
    QString languageCode() const override;
    void applyLanguage(int number) override;
    QWidget* optionsSheet() const override;
    RemoteSettingsSheet* settingsSheet() override { return &m_settingsSheet; }
    // The program's window and view capture.
    RemoteCapture* capture() override;
    // The program's screenshot-profile applier.
    RemoteProfileApplier* profileApplier() override;

private:
    MainWindow& m_window;
    AppSettingsSheet m_settingsSheet;
};
