/*
 * Reads, writes and applies a set of colours and fonts, and keeps the standard colour table that
 * schemas are compared with. A schema marked "isStandard" replaces that table while it is read, so
 * it has to be read before other schemas are written or reset to defaults. Applying a schema
 * copies it into the global tables; later edits need another apply.
 */
#include "Profiles/FontAndColorSchema.h"

namespace {

struct StandardColors {
    ColorTable::ColorTableInstance table { true, true };
    // Tells a table that was read from one that is still unset; loadDefault depends on it.
    bool fromSchema = false;
};

StandardColors& standardColors()
{
    static StandardColors standard;
    return standard;
}

} // namespace

FontAndColorSchema::FontAndColorSchema()
    : colors(false, true)
{
}

FontAndColorSchema::~FontAndColorSchema() = default;

void FontAndColorSchema::readFromElement(const XmlElement& element)
{
    colors.readFromElement(element.firstChild("Colors"));
    fonts.readFromElement(element.firstChild("Fonts"));
    getAttributeBool(readOnly, element.attribute("readOnly"));
    getAttributeBool(isDefault, element.attribute("isDefault"));
    bool isStandard = false;
    getAttributeBool(isStandard, element.attribute("isStandard"));
    // The copy takes the colours read above, so this step has to follow them.
    if (isStandard) {
        StandardColors& standard = standardColors();
        standard.table = colors;
        standard.fromSchema = true;
    }
}

void FontAndColorSchema::writeToElement(XmlElement& element) const
{
    const ColorTable::ColorTableInstance& standard = standardColorTable();
    ColorTable::ColorTableInstance differences(true, true);
    for (int id = 0; id < ColorTable::numEntries; ++id) {
        // Widths are compared only for entries that have one.
        const bool sameWidth
            = !ColorTable::hasLineWidth(id) || colors.lineWidth(id) == standard.lineWidth(id);
        if (colors.color(id) == standard.color(id) && sameWidth)
            continue;
        // An entry that differs in either colour or width is stored with both values.
        differences.setColor(id, colors.color(id));
        differences.setLineWidth(id, colors.lineWidth(id));
    }
    XmlElement colorsElement = element.appendChild("Colors");
    differences.writeToElement(colorsElement);
    XmlElement fontsElement = element.appendChild("Fonts");
    fonts.writeToElement(fontsElement);
    setAttributeBool(element.getOrCreateAttribute("readOnly"), readOnly);
    setAttributeBool(element.getOrCreateAttribute("isDefault"), isDefault);
}

void FontAndColorSchema::loadDefault()
{
    const StandardColors& standard = standardColors();
    // Before a standard schema was read the standard table holds no colour at
    // all; a fall-back schema of unset colours would paint everything black.
    if (standard.fromSchema)
        colors = standard.table;
    else
        colors.resetToDefaults(true);
    fonts.loadDefaultValues();
}

void FontAndColorSchema::apply(const ColorTable::ColorTableInstance& linkedColors) const
{
    ColorTable::applySchemeColors(colors, linkedColors);
    // Copies the font entries into the live table, which stays the same object, so references to
    // it remain valid.
    FontTable::FontTableInstance::getInstance().fonts = fonts.fonts;
}

const ColorTable::ColorTableInstance& FontAndColorSchema::standardColorTable()
{
    return standardColors().table;
}

FontAndColorSchemaManager& FontAndColorSchema::globalManager()
{
    // The lambda runs once, so the default name is set before any caller sees the manager.
    static FontAndColorSchemaManager manager = [] {
        FontAndColorSchemaManager created;
        created.setDefaultName("Standard");
        return created;
    }();
    return manager;
}
