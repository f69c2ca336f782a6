#pragma once

// Applies a saved settings profile to the live settings: engine updates are
// suspended meanwhile (and resumed however the apply ends), the icon theme is
// never changed, and a scale change for all documents is requested at the end.
//
// Threads: main thread only.

#include <functional>

class Profile;
class SettingsSchema;
namespace Options {
class KalventGraphOptions;
}

struct SettingsSchemaTarget {
    std::function<void(bool)> setUpdatesSuspended;
    std::function<void(int)> requestUpdate;
    // Registers the live parts that the profile includes in the document to apply.
    std::function<void(const SettingsSchema&, Profile&)> registerParts;
    // The option set whose icon theme stays; may be null.
    Options::KalventGraphOptions* options = nullptr;
};

void applySettingsSchema(const SettingsSchema& schema, const SettingsSchemaTarget& target);
