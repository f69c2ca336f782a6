#include "App/Window/AppUpdateHost.h"

#include "App/Dialogs/NewVersionDialog.h"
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
    UpdateCheck::queryVersion(updateTestSwitch(), context, std::move(done));
}

QDialog* AppUpdateHost::createNewVersionDialog(QWidget* parent)
{
    return new NewVersionDialog(parent);
}

void AppUpdateHost::showCheckResult(QDialog* dialog, int result)
{
    if (auto* versionDialog = qobject_cast<NewVersionDialog*>(dialog))
        versionDialog->showResult(result);
}
