#pragma once

#include "Audio/Devices/VolumeControlListener.h"

#include <QString>

#include <vector>

class QWidget;
class WaveViewLoadListener;

// The registry of the one main window, so that the engine, the views and the dialogs reach it
// without depending on it. Main thread only; the main window registers itself while it lives
// (its constructor sets it, its destructor clears it).
namespace FileSessionManager {

class MainWindowListener;

// The main window as the rest of the program sees it, with its two listener lists (not owned;
// each pointer at most once, in the order of adding).
class MainAppWindow : public VolumeControlListener {
public:
    virtual ~MainAppWindow();

    virtual void startPeriodicTimer() = 0;
    virtual void stopPeriodicTimer() = 0;
    // The widget the window keeps behind a guarded pointer; null when it is gone.
    virtual QWidget* guardedWidget() const { return nullptr; }
    virtual double screenRefreshRate() const { return 60.0; }
    virtual bool optionalFlag() const { return false; }
    virtual void updateUserInterface() = 0;
    virtual void ltasReady() = 0;
    virtual void showTabMenu(int windowId) = 0;
    virtual void emptyOperation() { }
    virtual bool openFile(const QString&, int) { return false; }
    virtual void closeKeptWidget() { }
    virtual bool addTakeFromFile(const QString&) { return false; }
    // Saves the active document as a project folder at path (copying the media it refers to
    // into it with copyMedia); false when none was saved.
    virtual bool saveActiveProject(const QString& /*path*/, bool /*copyMedia*/) { return false; }
    virtual bool saveActiveDocument() { return false; }
    // The progress of a long edit in a new file-progress window titled with the text ("Edit file"
    // when empty); none while no document is active. The caller ends it with finish, which
    // closes the window and lets it go; one never finished goes with the main window.
    virtual WaveViewLoadListener* createProgressDialog(const QString&) { return nullptr; }
    virtual QString commandText(int) { return {}; }
    virtual QString commandTextWithShortcut(int) { return {}; }
    virtual void refreshUserInterface() { }
    virtual QString menuTitle(int) { return {}; }

    void addVolumeControlListener(VolumeControlListener* listener);
    void removeVolumeControlListener(VolumeControlListener* listener);
    // notification 1 (input) when input is true, else 2 (output), to each listener in order.
    void notifyVolumeControlListeners(bool input);
    void addMainWindowListener(MainWindowListener* listener);
    void removeMainWindowListener(MainWindowListener* listener);
    void notifyMainWindowListeners1();
    void notifyMainWindowListeners2();
    void notifyMainWindowListeners3();

private:
    std::vector<VolumeControlListener*> m_volumeListeners;
    std::vector<MainWindowListener*> m_mainWindowListeners;
};

// Hears the main window's events; registers itself with the main window registered when it is
// made (none: never) and leaves it when destroyed.
class MainWindowListener {
public:
    MainWindowListener();
    virtual ~MainWindowListener();
    MainWindowListener(const MainWindowListener&) = delete;
    MainWindowListener& operator=(const MainWindowListener&) = delete;

    // The main window moved.
    virtual void onMainWindowEvent1() = 0;
    // The application stopped being the active one.
    virtual void onMainWindowEvent2() = 0;
    // A menu of the main window opened.
    virtual void onMainWindowEvent3() = 0;
};

// The registered main window; null before it exists and after it is gone.
MainAppWindow* mainAppWindow();
void setMainAppWindow(MainAppWindow* window);
// The registered main window as a widget; null when none is registered.
QWidget* activeWindowWidget();

} // namespace FileSessionManager
