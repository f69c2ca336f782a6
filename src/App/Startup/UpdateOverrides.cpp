/*
 * Gives every caller the same overrides object, made on first use.
 */
#include "App/Startup/UpdateOverrides.h"

UpdateOverrides& UpdateOverrides::instance()
{
    static UpdateOverrides overrides;
    return overrides;
}
