/*
 * Reads and writes one flag in the global settings store. The overloads without a creator hand
 * over to those that take one, passing the SettingsCreator instance and, for writing, stdout. The
 * first read fills a process-wide cache; writing leaves that cache alone, so a value already read
 * stays in force until resetCache.
 */
#include "Online/WebLink/WebLinkSwitch.h"

#include "Profiles/SettingsCreator.h"

#include <QSettings>

#include <memory>

namespace {

const char* const kKey = "EnableWebLinks";
bool s_read = false;
bool s_enabled = true;

void printLine(FILE* out, const char* text)
{
    std::fputs(text, out);
    std::fputc('\n', out);
    std::fflush(out);
}

} // namespace

bool WebLinkSwitch::enableWeblinksInSettings(bool enable)
{
    return enableWeblinksInSettings(enable, SettingsCreator::getInstance(), stdout);
}

bool WebLinkSwitch::enableWeblinksInSettings(bool enable, SettingsCreator& creator, FILE* out)
{
    const std::unique_ptr<QSettings> settings(creator.createGlobalSettings());
    if (!creator.canWriteToGlobalSettings(*settings)) {
        printLine(out, "Enabling/disabling weblinks requires admin rights.");
        return false;
    }
    // setValue only changes the state held by QSettings; sync writes it out, and the status is
    // asked after that so that a failed write shows up in it.
    settings->setValue(QLatin1String(kKey), enable ? 1 : 0);
    settings->sync();
    if (settings->status() != QSettings::NoError) {
        printLine(out, "The weblinks setting could not be saved.");
        return false;
    }
    printLine(out, enable ? "Opening weblinks was enabled" : "Opening weblinks was disabled");
    return true;
}

bool WebLinkSwitch::isEnabled()
{
    return isEnabled(SettingsCreator::getInstance());
}

bool WebLinkSwitch::isEnabled(SettingsCreator& creator)
{
    if (s_read)
        return s_enabled;
    const std::unique_ptr<QSettings> settings(creator.createGlobalSettings());
    s_enabled = settings->value(QLatin1String(kKey), 1).toBool();
    s_read = true;
    return s_enabled;
}

void WebLinkSwitch::resetCache()
{
    s_read = false;
    s_enabled = true;
}
