#pragma once

class QSettings;

// The one source of platform settings objects: the machine-wide store, which
// only an administrator may change, and the user's own store.
//
// Threads: the instance is built thread-safely on first use; each settings
// object belongs to its caller, who deletes it, and is used on one thread.
class SettingsCreator {
public:
    virtual ~SettingsCreator();

    // Native format, system scope, "Wendo Software" / "Tonaspect Video".
    virtual QSettings* createGlobalSettings();
    // User scope, under the application object's organisation and application names.
    virtual QSettings* createLocalSettings();
    virtual bool canWriteToGlobalSettings(const QSettings& settings);

    static SettingsCreator& getInstance();
};
