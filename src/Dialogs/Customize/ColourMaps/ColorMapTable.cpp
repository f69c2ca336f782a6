/*
 * Builds the shared colour map list on first use of instance().
 */
#include "Dialogs/Customize/ColourMaps/ColorMapTable.h"

ColorMapTable::ColorMapTable()
{
    setDefaultName("Tonaspect Video");
}

ColorMapTable& ColorMapTable::instance()
{
    static ColorMapTable table;
    return table;
}
