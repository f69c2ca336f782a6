#pragma once

#include "Profiles/SettingsSchema.h"

#include <string>

class Profile;

// The parts of profile import and export that need no window.
//
// Threads: main thread only.
namespace ProfileFiles {

// Puts a profile read from a file into the list as a read-only entry under its own name (the
// fallback when it has none, made unique when taken) and makes it current. A listed profile
// with the same tag is made current instead; an empty tag identifies nothing, so such a file is
// always added. True when an entry was added.
bool addImported(const Profile& loaded, SettingsSchemaManager& list, const std::string& fallbackName);

// Gives the entry's profile document the name, texts, mask, summaries and tag, so that it can
// be written as a file of its own (saveToFile).
void prepareExport(SettingsSchema& entry, const std::string& name);

} // namespace ProfileFiles
