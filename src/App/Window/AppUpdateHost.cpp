/*
 * Connects the main window's update check to the online version query and the new-version dialog,
 * through one static host. A query's answer passes through here on its way to the caller and may
 * start a sample catalogue check first.
 */
#include "App/Window/AppUpdateHost.h"

#include "App/Dialogs/NewVersionDialog.h"
#include "App/Samples/AppSampleCatalogCheck.h"
#include "App/Startup/UpdateOverrides.h"
#include "Online/Updates/UpdateCheck.h"

void AppUpdateHost::install()
{
    static AppUpdateHost host;
    MainWindowUpdateHost::install(&host);
}

bool AppUpdateHost::updateTestSwitch() const
{
    return UpdateOverrides::instance().forceUpdate;
}

void AppUpdateHost::queryVersion(QObject* context, VersionAnswer done)
{
    // The service's answer also announces the newest sample catalogue.
    UpdateCheck::queryVersion(updateTestSwitch(), context, [done = std::move(done)](bool reached, const QJsonObject& answer) {
        // -1 stands for no revision, as when the service was not reached; revision 0 already
        // starts a check.
        if (const int32_t revision = reached ? AppSampleCatalogCheck::announcedRevision(answer) : -1; revision >= 0)
            AppSampleCatalogCheck::checkSampleCatalog(revision);
        done(reached, answer);
    });
}

QDialog* AppUpdateHost::createNewVersionDialog(QWidget* parent)
{
    return new NewVersionDialog(parent);
}

void AppUpdateHost::showCheckResult(QDialog* dialog, int result)
{
    // The cast gives null for a null or different dialog, and the result is then dropped.
    if (auto* versionDialog = qobject_cast<NewVersionDialog*>(dialog))
        versionDialog->showResult(result);
}
