/*
 * Wraps the installing of translators in the closing and reopening of a visible Settings window.
 */
#include "App/Languages/LanguageSwitch.h"

#include "App/Languages/LanguageManager.h"
#include "App/Settings/AppSettingsSheet.h"
#include "MainWindow/Window/MainWindow.h"

#include <QCoreApplication>
#include <QEvent>

#include <optional>

bool LanguageSwitch::apply(
    LanguageManager& languages, MainWindow* window, bool reload, const std::function<void()>& retranslate)
{
    // Checked before the window is touched, so it does not close for nothing.
    if (!languages.needsInstall(reload))
        return false;
    std::optional<AppSettingsSheet> sheet;
    if (window && window->optionsSheet() && window->optionsSheet()->isVisible()) {
        sheet.emplace(*window);
        sheet->close();
    }
    const bool installed = languages.installTranslators(reload);
    if (installed && retranslate)
        retranslate();
    if (sheet) {
        // Delivers the waiting language-change events to all receivers now, ahead of the
        // reopening.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        sheet->open();
    }
    return installed;
}
