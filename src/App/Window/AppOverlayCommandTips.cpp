/*
 * Looks up tooltips for overlay commands in the main window installed last, through one static
 * object that is uninstalled with that window.
 */
#include "App/Window/AppOverlayCommandTips.h"

#include "App/Window/UninstallWithWindow.h"
#include "MainWindow/Window/MainWindow.h"
#include "Profiles/ActionID.h"
#include "Profiles/ActionString.h"

void AppOverlayCommandTips::installFor(MainWindow& window)
{
    static AppOverlayCommandTips tips;
    static int generation = 0;
    tips.m_window = &window;
    OverlayCommandTips::install(&tips);
    uninstallWithWindow(window, generation, [] { OverlayCommandTips::install(nullptr); });
}

QString AppOverlayCommandTips::commandToolTip(const QString& commandId)
{
    const int id = ActionString::toID(commandId.toStdString());
    // An id string that maps to no command, or a destroyed window, gives an empty tooltip.
    if (!m_window || id == ActionID::NoCommand)
        return QString();
    return m_window->commandTextWithShortcut(id);
}
