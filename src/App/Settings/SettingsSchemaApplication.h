#pragma once

// Applies a saved settings profile to the live settings: engine updates are
// suspended meanwhile (and resumed however the apply ends), the icon theme is
// never changed, the preset lists keep their built-in entries, and a scale
// change for all documents is requested at the end.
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
    // Builds the toolbars again after a profile that includes them; may be empty.
    std::function<void()> rebuildToolbars;
    // Closes the dock windows and refreshes the active view after a profile of type 1; may be empty.
    std::function<void()> closeDockWindows;
    // Tells the customisation listeners (the voice-range and vowel-chart lists may have
    // changed) after the apply, also when a part failed; may be empty.
    std::function<void()> customisationChanged;
};

void applySettingsSchema(const SettingsSchema& schema, const SettingsSchemaTarget& target);
