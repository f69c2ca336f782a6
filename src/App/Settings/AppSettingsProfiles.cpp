/*
 * Keeps the one profile list, built on the first call.
 */
#include "App/Settings/AppSettingsProfiles.h"

SettingsSchemaManager& AppSettingsProfiles::list()
{
    static SettingsSchemaManager profiles;
    return profiles;
}
