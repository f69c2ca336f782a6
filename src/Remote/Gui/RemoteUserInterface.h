#pragma once

#include <QString>
#include <QStringList>

class QAction;
class QMainWindow;
class QWidget;
class RemoteCapture;
class RemoteProfileApplier;
class RemoteSettingsSheet;

// What the user-interface methods need of the main window and the application object: the
// window with its menu bar, the actions of the command numbers, the language switch, the
// Settings sheet and the crash test of the debug mode. The application implements it at
// start-up; tests use doubles.
// Threads: GUI thread only.
class RemoteUserInterface {
public:
    virtual ~RemoteUserInterface() = default;

    virtual QMainWindow* mainWindow() = 0;
    // The action of a command number, or null when the window has none.
    virtual QAction* action(int id) = 0;
    // The main window's text of a command number's action as its menus show it, without the
    // accelerator marks and ellipses; empty when the window has no action for it.
    virtual QString commandText(int id) = 0;

    // The command line had the debug-mode switch.
    virtual bool isDebugMode() const = 0;
    // The kinds crashForTest knows, in their fixed order.
    virtual QStringList crashKinds() const = 0;
    // Ends or blocks the process in the way of the kind.
    virtual void crashForTest(const QString& kind) = 0;

    // The language manager's chosen language number (0 follows the system, 1..15 the offered
    // languages), its display name of a number, and the locale code in use.
    virtual int chosenLanguage() const = 0;
    virtual QString languageName(int number) const = 0;
    virtual QString languageCode() const = 0;
    // Chooses the language, installs its translations, retranslates the interface and lays the
    // documents' views out again.
    virtual void applyLanguage(int number) = 0;

    // The Settings sheet, or null while it does not exist.
    virtual QWidget* optionsSheet() const = 0;
    // The sheet's pages and the main window's way of opening and closing it; null when this
    // window has no Settings sheet.
    virtual RemoteSettingsSheet* settingsSheet() { return nullptr; }
    // The analyzer and export captures with their profiles; null when there are none.
    virtual RemoteCapture* capture() { return nullptr; }
    // The screenshot-profile applier; null when there is none.
    virtual RemoteProfileApplier* profileApplier() { return nullptr; }
};
