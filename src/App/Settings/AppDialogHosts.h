#pragma once

#include "Dialogs/Customize/Profiles/ProfileHost.h"
#include "Dialogs/Customize/Schemas/SchemaExportFileChooser.h"
#include "Dialogs/Customize/Shortcuts/ShortcutHost.h"
#include "Dialogs/Export/Media/MediaDialogHost.h"
#include "Dialogs/Options/Help/OptionsHost.h"
#include "Views/Graph/Container/ViewCommandsHost.h"

#include <QPointer>

class MainWindow;

// The program's side of the customisation, settings and media dialogs and of the document windows'
// commands: shortcuts applied to the main window's actions, settings profiles applied, stored and
// saved through the application object (the Settings window saves through it when it goes), the
// settings pages' help, the project-export choices (the export host's, stored with the user
// settings), the main window as the dialogs' parent, the insert-silence and project-media dialogs,
// and the export dialogs' file chooser for schema and profile exports.
//
// Threads: main thread only. One object for the run; installed once the main window exists.
class AppDialogHosts : public ShortcutHost,
                       public ProfileHost,
                       public OptionsHost,
                       public MediaDialogHost,
                       public ViewCommandsHost,
                       public SchemaExportFileChooser {
public:
    // Installs the program's hosts over window.
    static void installFor(MainWindow& window);

    void updateShortcuts() override;
    void applySettingsSchema(const SettingsSchema& schema) override;
    void storeSettingsIntoSchema(SettingsSchema& schema) override;
    bool saveSettings() override;
    bool showHelp(const char* anchor) override;
    void updateControlsFromOptions() override;
    Options::ProjectArchiveExportOptions projectArchiveExportOptions() const override;
    void setProjectArchiveExportOptions(const Options::ProjectArchiveExportOptions& options) override;
    void revealFile(const QString& path) override;
    QWidget* mainWindow() override;
    double videoFrameRate(SessionHandle& document) const override;
    void refreshActions() override;
    void scheduleActionUpdate() override;
    void repaintVowelChart() override;
    void requestViewLayoutUpdate(const char* reason) override;
    void runInsertSilenceDialog(SessionHandle& session) override;
    void runProjectMediaDialog(SessionHandle& session) override;
    void runTrackOffsetDialog(SessionHandle& session, uint32_t trackMask) override;
    bool runSliderFrequencyDialog(
        SessionHandle& session, int slider, int harmonic, float& frequency) override;
    bool isMenuOpen() override;
    QObject* lastContextMenuSource() override;
    QString getSaveFileName(
        QWidget* parent, const QString& caption, const QString& proposedPath, const QString& filter) override;

private:
    QPointer<MainWindow> m_window;
};
