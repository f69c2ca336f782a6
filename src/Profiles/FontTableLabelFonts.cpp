/*
 * Gives the ruler labels their fonts by passing the live table's entry to FontData::createFont.
 * Each call reads the table afresh, so a changed font shows with the next one made.
 */
#include "Profiles/FontTableLabelFonts.h"

#include "Profiles/FontData.h"
#include "Profiles/FontTable.h"

void FontTableLabelFonts::makeFont(int entry, QFont& target, int flag, double factor) const
{
    FontData::createFont(FontTable::getFont(entry), target, flag != 0, factor);
}

const FontTableLabelFonts& FontTableLabelFonts::instance()
{
    static const FontTableLabelFonts fonts;
    return fonts;
}
