#pragma once

#include "Profiles/SettingsSchema.h"

// The run's list of named settings profiles (element "SettingsSchemaTable" of the user settings,
// built-in entries from the compiled-in defaults). The application object publishes it at
// start-up, so that the profile dialogs, the welcome dialog and the hotkey table find it.
// Threads: main thread only. One list for the process.
class AppSettingsProfiles {
public:
    static SettingsSchemaManager& list();
};
