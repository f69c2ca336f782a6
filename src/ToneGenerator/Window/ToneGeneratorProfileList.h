#pragma once

#include "Profiles/ToneGeneratorPresetTable.h"

// A working list of generator profiles: the global table's base, so that
// editors and importers can hold copies of it and assign them back.
using ToneGeneratorProfileList = SchemaManager<Options::ToneGeneratorOptions, IsCategorized, TranslateNames>;
