/*
 * Holds the one shared preset table, constructed on the first call of its accessor.
 */
#include "Profiles/ToneGeneratorPresetTable.h"

ToneGeneratorPresetTable& ToneGeneratorPresetTable::instance()
{
    static ToneGeneratorPresetTable table;
    return table;
}
