#pragma once

#include "Dialogs/Customize/Profiles/ProfileHost.h"
#include "Dialogs/Customize/Shortcuts/ShortcutHost.h"
#include "Dialogs/Export/Media/MediaDialogHost.h"

#include <QPointer>

class MainWindow;

// The program's side of the customisation and media dialogs: shortcuts applied to the main
// window's actions, settings profiles applied, stored and saved through the application object,
// the project-export choices kept for the run, and the main window as the dialogs' parent.
//
// Threads: main thread only. One object for the run; installed once the main window exists.
class AppDialogHosts : public ShortcutHost, public ProfileHost, public MediaDialogHost {
public:
    // Installs the program's hosts over window.
    static void installFor(MainWindow& window);

    void updateShortcuts() override;
    void applySettingsSchema(const SettingsSchema& schema) override;
    void storeSettingsIntoSchema(SettingsSchema& schema) override;
    bool saveSettings() override;
    Options::ProjectArchiveExportOptions projectArchiveExportOptions() const override;
    void setProjectArchiveExportOptions(const Options::ProjectArchiveExportOptions& options) override;
    void revealFile(const QString& path) override;
    QWidget* mainWindow() override;
    double videoFrameRate(SessionHandle& document) const override;

private:
    QPointer<MainWindow> m_window;
    Options::ProjectArchiveExportOptions m_projectExport;
};
