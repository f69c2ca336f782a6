#pragma once

// A user interface of a main window and nothing else: no actions, no languages, no options sheet.
// Doubles that need more derive from it and override those parts.

#include "Remote/Gui/RemoteUserInterface.h"

#include <QMainWindow>
#include <QStringList>

namespace RemoteTest {

class MainWindowInterface : public RemoteUserInterface {
public:
    QMainWindow* mainWindow() override { return &window; }
    QAction* action(int) override { return nullptr; }
    QString commandText(int) override { return {}; }
    bool isDebugMode() const override { return false; }
    QStringList crashKinds() const override { return {}; }
    void crashForTest(const QString&) override { }
    int chosenLanguage() const override { return 1; }
    QString languageName(int) const override { return {}; }
    QString languageCode() const override { return {}; }
    void applyLanguage(int) override { }
    QWidget* optionsSheet() const override { return nullptr; }

    QMainWindow window;
};

} // namespace RemoteTest
