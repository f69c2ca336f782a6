/*
 * Runs the camera dialog modally, or returns false without showing it when the camera has nothing
 * to adjust; install() registers one static host.
 */
#include "App/Settings/AppSettingsSheetVideoHost.h"

#include "Dialogs/Export/Camera/CameraSettingsDialog.h"

bool AppSettingsSheetVideoHost::runCameraSettings(const QByteArray& id, const QString& name, QWidget* parent)
{
    CameraSettingsDialog dialog(id, name, parent);
    if (!dialog.hasAdjustableSettings())
        return false;
    dialog.exec();
    return true;
}

void AppSettingsSheetVideoHost::install()
{
    static AppSettingsSheetVideoHost host;
    VideoPageHost::install(&host);
}
