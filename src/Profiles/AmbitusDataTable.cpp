/*
 * Holds the one table of voice-range sets and copies its current entry over the active set.
 */
#include "Profiles/AmbitusDataTable.h"

AmbitusDataTable::AmbitusDataTable()
{
    setDefaultName("Standard");
}

AmbitusDataTable& AmbitusDataTable::instance()
{
    static AmbitusDataTable table;
    return table;
}

void AmbitusDataTable::applyCurrentToActive() const
{
    // A copy: later edits of the entry reach the active set only through another call.
    if (const Options::AmbitusData* chosen = current())
        Options::AmbitusData::active() = *chosen;
}
