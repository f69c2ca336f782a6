/*
 * Builds the list of parts that tie live display records of the option set to their preset tables.
 */
#include "Profiles/ProfileProxies/DisplayPresetReferences.h"

#include "Profiles/PresetTables.h"
#include "Profiles/ProfileProxies/PresetTableReference.h"
#include "Settings/Options/KalventGraphOptions.h"

namespace ProfileProxies {

namespace {

// T is deduced from both the table and the record, so pairing a table with a record of another
// type does not compile.
template <class T>
std::shared_ptr<LoadableFromXML> reference(
    PresetTable<T>& table, T& live, std::vector<std::string> keptAttributes = {})
{
    return std::make_shared<PresetReference<PresetTable<T>, T>>(table, live, std::move(keptAttributes));
}

} // namespace

std::vector<std::shared_ptr<LoadableFromXML>> makeDisplayPresetReferences(
    PresetTables& tables, Options::KalventGraphOptions& options)
{
    // Only the window layout passes attribute names to keep; the others use the empty default.
    return {
        reference(tables.windowLayouts, options.windowLayout, Options::WindowLayout::tilingAttributeNames()),
        reference(tables.analyzerDisplayTypes, options.analyzerDisplayType()),
        reference(tables.vibratoDisplaySettings, options.vibratoDisplaySettings),
        reference(tables.eggDisplaySettings, options.eggDisplaySettings),
    };
}

} // namespace ProfileProxies
