// Imports arbitrary bytes as a settings-profile file into a profile list, as the profile
// manager does, and exports the imported entry. An exported file must import as a profile that
// exports and imports again to the same name, parts and tag. (The first export may normalise
// the input: a repeated root attribute, for example, is written once.)
#include "Dialogs/Customize/Profiles/ProfileFiles.h"
#include "Profiles/Profile.h"
#include "Profiles/SettingsSchema.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

bool load(Profile& profile, const std::string& text)
{
    try {
        return profile.loadFromText(text.c_str(), nullptr, text.size());
    } catch (const std::exception&) {
        return false;
    }
}

// Imports the profile into a list that holds one profile without tag, so that nothing can match
// it and the import always adds an entry; returns the entry's file text.
std::string importAndExport(const Profile& loaded, std::string& name, int64_t& included, std::string& tag)
{
    SettingsSchemaManager list;
    std::string untagged = "Untagged";
    list.addSchema(untagged, SettingsSchema(), false);
    if (!ProfileFiles::addImported(loaded, list, "New profile") || !list.current()->readOnly)
        std::abort();
    SettingsSchema& entry = *list.current();
    name = list.currentName();
    included = entry.included;
    tag = entry.tag;
    ProfileFiles::prepareExport(entry, name);
    std::string text;
    entry.profile.saveToText(text);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Profile loaded;
    if (!load(loaded, std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    std::string name;
    int64_t included = 0;
    std::string tag;
    const std::string exported = importAndExport(loaded, name, included, tag);

    Profile first;
    if (!load(first, exported))
        std::abort();
    const std::string again = importAndExport(first, name, included, tag);

    Profile second;
    if (!load(second, again))
        std::abort();
    std::string secondName;
    int64_t secondIncluded = 0;
    std::string secondTag;
    importAndExport(second, secondName, secondIncluded, secondTag);
    if (secondName != name || secondIncluded != included || secondTag != tag)
        std::abort();
    return 0;
}
