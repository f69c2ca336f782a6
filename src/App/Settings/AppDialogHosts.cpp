#include "App/Settings/AppDialogHosts.h"

#include "App/Application/CKalventGraphApp.h"
#include "Core/Files/Processes.h"
#include "MainWindow/Window/MainWindow.h"

void AppDialogHosts::installFor(MainWindow& window)
{
    static AppDialogHosts hosts;
    hosts.m_window = &window;
    ShortcutHost::install(&hosts);
    ProfileHost::install(&hosts);
    MediaDialogHost::install(&hosts);
}

void AppDialogHosts::updateShortcuts()
{
    if (m_window)
        m_window->updateShortcuts();
}

void AppDialogHosts::applySettingsSchema(const SettingsSchema& schema)
{
    if (CKalventGraphApp* app = CKalventGraphApp::instance())
        app->applySettingsSchema(schema);
}

void AppDialogHosts::storeSettingsIntoSchema(SettingsSchema& schema)
{
    if (CKalventGraphApp* app = CKalventGraphApp::instance())
        app->storeSettingsIntoSchema(schema);
}

bool AppDialogHosts::saveSettings()
{
    CKalventGraphApp* app = CKalventGraphApp::instance();
    return app && app->saveSettings();
}

Options::ProjectArchiveExportOptions AppDialogHosts::projectArchiveExportOptions() const
{
    return m_projectExport;
}

void AppDialogHosts::setProjectArchiveExportOptions(const Options::ProjectArchiveExportOptions& options)
{
    m_projectExport = options;
}

void AppDialogHosts::revealFile(const QString& path)
{
    IO::revealInFinder(path);
}

QWidget* AppDialogHosts::mainWindow()
{
    return m_window;
}

double AppDialogHosts::videoFrameRate(SessionHandle&) const
{
    // Documents keep no video store of their own yet.
    return 0.0;
}
