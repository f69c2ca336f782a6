#pragma once

#include "Profiles/FontAndColorSchema.h"

#include <string>

// A fonts-and-colours list of a built-in read-only "Standard" and an editable
// "Mine", with values that no grid row shows set apart from their defaults.
namespace FontsAndColorsFixture {

constexpr uint32_t kVibratoColor = 0x123456;
inline const char* const kMarkerFace = "Marker Face";

inline FontAndColorSchema schema(uint32_t pitchColor)
{
    FontAndColorSchema schema;
    schema.colors.setColor(ColorTable::PitchLine, pitchColor);
    schema.colors.setColor(ColorTable::VibratoRateLine, kVibratoColor);
    schema.fonts.fonts[FontTable::Markers].face = kMarkerFace;
    return schema;
}

inline FontAndColorSchemaManager list()
{
    FontAndColorSchemaManager list;
    std::string name = "Standard";
    list.addSchema(name, schema(0x0000FF), false);
    list.current()->readOnly = true;
    list.current()->isDefault = true;
    name = "Mine";
    list.addSchema(name, schema(0x00FF00), false);
    list.setCurrentName("Standard");
    return list;
}

} // namespace FontsAndColorsFixture
