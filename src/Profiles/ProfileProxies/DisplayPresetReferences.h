#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <memory>
#include <vector>

class PresetTables;

namespace Options {
class KalventGraphOptions;
}

namespace ProfileProxies {

// The preset references of the option set's four display records, in the
// order window layout, analyzer display type, vibrato settings, EGG settings,
// for an export profile to share. The window layout's pane-state attributes
// are kept at their live values.
std::vector<std::shared_ptr<LoadableFromXML>> makeDisplayPresetReferences(
    PresetTables& tables, Options::KalventGraphOptions& options);

} // namespace ProfileProxies
