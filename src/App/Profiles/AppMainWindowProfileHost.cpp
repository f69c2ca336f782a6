/*
 * Opens the profile dialogs for the main window and passes profile files on to their import.
 */
#include "App/Profiles/AppMainWindowProfileHost.h"

#include "Dialogs/Customize/Profiles/ProfileManagerDlg.h"
#include "Dialogs/Customize/Profiles/SaveProfileDialog.h"

#include <QDir>

void AppMainWindowProfileHost::install()
{
    // The static object lives until the program ends, so the installed pointer stays valid;
    // calling install again registers the same object.
    static AppMainWindowProfileHost host;
    MainWindowProfileHost::install(&host);
}

bool AppMainWindowProfileHost::runSaveProfileDialog(QWidget* window)
{
    SaveProfileDialog dialog(window);
    dialog.exec();
    // The dialog's result code is not used; the caller learns only the advanced() state.
    return dialog.advanced();
}

void AppMainWindowProfileHost::runProfileManager(QWidget* window)
{
    ProfileManagerDlg manager(window);
    manager.exec();
}

bool AppMainWindowProfileHost::importSettingsProfile(const QString& path)
{
    return ProfileManagerDlg::importProfileFile(QDir::fromNativeSeparators(path).toStdString(), true);
}
