#pragma once

class SettingsSchema;

// What the profile dialogs need of the application object: putting a saved profile in force,
// storing the live settings of a profile's included parts into it, and writing the user
// settings file. The program installs its implementation at start-up; without one, apply
// and store do nothing and saving reports false.
//
// Threads: main thread only. Not owned.
class ProfileHost {
public:
    virtual void applySettingsSchema(const SettingsSchema& schema) = 0;
    virtual void storeSettingsIntoSchema(SettingsSchema& schema) = 0;
    virtual bool saveSettings() = 0;

    static void install(ProfileHost* host);
    static ProfileHost* installed();

protected:
    ~ProfileHost() = default;
};
