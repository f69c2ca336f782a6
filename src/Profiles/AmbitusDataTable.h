#pragma once

#include "Profiles/SchemaKinds.h"
#include "Profiles/SchemaManager.h"
#include "Settings/Guides/AmbitusData.h"

// The named voice-range sets, element "AmbitusDataTable", with "Standard" as
// the fall-back entry. The views read the active set, which takes a copy of
// the chosen entry.
//
// Threads: main thread only.
class AmbitusDataTable : public SchemaManager<Options::AmbitusData, IsCategorized, TranslateNames> {
public:
    AmbitusDataTable();

    // The process-wide table.
    static AmbitusDataTable& instance();

    // The current entry becomes the active set; nothing without one.
    void applyCurrentToActive() const;
};
