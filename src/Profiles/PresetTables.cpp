/*
 * Gives four preset tables one locked starting entry each, then hands a profile plain pointers to
 * them, so this holder must outlive the profile's use of them.
 */
#include "Profiles/PresetTables.h"

#include "Profiles/Profile.h"

namespace {

const char* const kStandardName = "Standard";

template <class T> void addStandardPreset(PresetTable<T>& table)
{
    table.setDefaultName(kStandardName);
    Preset<T> preset;
    preset.readOnly = true;
    preset.isDefault = true;
    preset.isVisible = true;
    // addPreset takes the name by reference and may change it, so it gets a local copy.
    std::string name = kStandardName;
    table.addPreset(name, preset, true);
}

} // namespace

PresetTables::PresetTables()
{
    addStandardPreset(windowLayouts);
    addStandardPreset(analyzerDisplayTypes);
    addStandardPreset(vibratoDisplaySettings);
    addStandardPreset(eggDisplaySettings);
}

void PresetTables::registerParts(Profile& profile)
{
    profile.addElement(&windowLayouts);
    profile.addElement(&analyzerDisplayTypes);
    profile.addElement(&vibratoDisplaySettings);
    profile.addElement(&eggDisplaySettings);
}
