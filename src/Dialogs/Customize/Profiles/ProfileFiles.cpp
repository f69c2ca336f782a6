/*
 * Moves profiles between files and the list without touching the screen. An import is matched by
 * tag before its name is looked at; an export first brings the entry's own document up to date,
 * and the caller then writes it.
 */
#include "Dialogs/Customize/Profiles/ProfileFiles.h"

#include "Profiles/Profile.h"

#include <algorithm>

namespace ProfileFiles {

bool addImported(const Profile& loaded, SettingsSchemaManager& list, const std::string& fallbackName)
{
    SettingsSchema imported(loaded);
    imported.readOnly = true;
    if (!imported.tag.empty()) {
        auto same = std::find_if(list.schemas().begin(), list.schemas().end(),
            [&](const auto& entry) { return entry.second.tag == imported.tag; });
        // The listed entry wins: the loaded content is dropped and only the selection moves.
        if (same != list.schemas().end()) {
            list.setCurrentName(same->first);
            return false;
        }
    }
    std::string name = loaded.name().empty() ? fallbackName : loaded.name();
    if (!list.addSchema(name, imported, false))
        return false;
    list.current()->readOnly = true;
    return true;
}

void prepareExport(SettingsSchema& entry, const std::string& name)
{
    // An entry without a document gets an empty one to take the texts.
    if (!entry.profile.hasDocument())
        entry.profile.loadObjectsFromXML(XmlElement(), false);
    entry.writeNameAndDescriptionToProfile(name);
    // Puts the header texts on the document's root, which saveToFile writes.
    std::string text;
    entry.profile.saveToXMLString(text, true);
}

} // namespace ProfileFiles
