/*
 * Holds user-interface colours and line widths by id, converts them to and from XML, and answers
 * lookups from one current table. A colour word keeps red in its lowest byte, then green, blue
 * and, for entries flagged for it, alpha on top. Built-in values go from the static entry list
 * into a default instance, which the current one starts from and differences are judged against. A
 * linked table holds overrides instead: an entry at unsetColor has none, is left out of the XML,
 * and lets the scheme's colour through when applySchemeColors merges both into the current table.
 */
#include "Settings/Colors/ColorTable.h"

#include "Core/Ui/CDPI.h"
#include "Settings/Colors/ColorTableEntries.h"

#include <QCoreApplication>

#include <cstdio>
#include <map>

namespace {

using ColorTableEntries::entry;

bool hasFlag(int id, uint32_t flag)
{
    return (entry(id).flags & flag) != 0;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Six hex digits are red, green, blue; eight add alpha. Other lengths give
// black; the first pair that does not parse ends the reading (the rest stay 0).
void parseBytes(const std::string& text, uint32_t bytes[4], bool& hasAlpha)
{
    // Decided by length alone, so eight characters with a bad pair still count as having alpha,
    // and the alpha byte then stays 0 instead of taking the default.
    hasAlpha = text.size() == 8;
    const size_t count = text.size() == 6 || text.size() == 8 ? text.size() / 2 : 0;
    for (size_t i = 0; i < count; ++i) {
        const int high = hexDigit(text[2 * i]);
        const int low = hexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return;
        bytes[i] = uint32_t(high * 16 + low);
    }
}

uint32_t colorWordFromText(const std::string& text, int id, uint32_t defaultAlpha)
{
    uint32_t bytes[4] = {};
    bool hasAlpha = false;
    parseBytes(text, bytes, hasAlpha);
    // The text starts with red, which belongs in the lowest byte, so "FF8000" becomes 0x0080FF.
    // Alpha digits are dropped for entries without the Alpha flag.
    uint32_t word = bytes[0] | bytes[1] << 8 | bytes[2] << 16;
    if (hasFlag(id, ColorTableEntries::Alpha))
        word |= (hasAlpha ? bytes[3] : defaultAlpha) << 24;
    return word;
}

const std::map<std::string, int>& idsByXmlName()
{
    static const std::map<std::string, int> ids = [] {
        std::map<std::string, int> map;
        // If two entries shared an XML name, emplace would keep the lower id.
        for (int id = 0; id < ColorTable::numEntries; ++id)
            map.emplace(entry(id).xmlName, id);
        return map;
    }();
    return ids;
}

bool validId(int id)
{
    return id >= 0 && id < ColorTable::numEntries;
}

} // namespace

ColorTable::ColorTableInstance::ColorTableInstance(bool linked, bool fromDefaults)
    : m_linked(linked)
{
    // Widths need a value here because resetToDefaults does not touch those of a linked table.
    for (int id = 0; id < numEntries; ++id) {
        m_flags[id] = entry(id).flags;
        m_widths[id] = 1.0f;
    }
    resetToDefaults(fromDefaults);
}

ColorTable::ColorTableInstance::~ColorTableInstance() = default;

void ColorTable::ColorTableInstance::resetToDefaults(bool fromDefaults)
{
    if (m_linked) {
        m_colors.fill(unsetColor);
    } else if (fromDefaults) {
        // The default instance has to be built with fromDefaults false; taking this branch would
        // re-enter the initialisation of its own static.
        const ColorTableInstance& defaults = defaultInstance();
        m_colors = defaults.m_colors;
        m_flags = defaults.m_flags;
        m_widths = defaults.m_widths;
    } else {
        for (int id = 0; id < numEntries; ++id) {
            const ColorTableEntries::Entry& e = entry(id);
            // An entry without a default text becomes 0, and a six-digit default on an Alpha entry
            // gets alpha 0.
            m_colors[id] = e.defaultValue ? colorWordFromText(e.defaultValue, id, 0) : 0;
            m_widths[id] = e.defaultWidth;
        }
    }
}

void ColorTable::ColorTableInstance::readFromElement(const XmlElement& element)
{
    // Entries absent from the XML keep this starting state: unset in a linked table, the default
    // otherwise. A null element therefore amounts to a reset.
    if (m_linked)
        m_colors.fill(unsetColor);
    else
        resetToDefaults(true);
    if (element.isNull())
        return;
    const std::map<std::string, int>& ids = idsByXmlName();
    for (const XmlElement& child : element.children()) {
        if (child.name() != "Color")
            continue;
        std::string name;
        if (!getAttributeString(name, child.attribute("name")))
            continue;
        const auto found = ids.find(name);
        if (found == ids.end())
            continue;
        const int id = found->second;
        std::string value;
        // Six digits carry no alpha, so an Alpha entry borrows that of its default: "FF0000" over
        // a default of 0x80FFFFFF gives 0x800000FF. If no value is obtained, the colour stays as
        // reset and the width is still read.
        if (getAttributeString(value, child.attribute("value")))
            m_colors[id] = colorWordFromText(value, id, defaultInstance().m_colors[id] >> 24);
        if (hasFlag(id, ColorTableEntries::Width))
            getAttributeFloat(m_widths[id], child.attribute("width"));
    }
}

void ColorTable::ColorTableInstance::writeToElement(XmlElement& element) const
{
    for (int id = 0; id < numEntries; ++id) {
        // Leaving unset entries out preserves a linked table's gaps, because reading leaves absent
        // names unset.
        if (hasFlag(id, ColorTableEntries::Group) || m_colors[id] == unsetColor)
            continue;
        const uint32_t word = m_colors[id];
        char value[16];
        // Red is written first to mirror colorWordFromText, so 0x0080FF comes out as FF8000.
        if (hasFlag(id, ColorTableEntries::Alpha))
            std::snprintf(value, sizeof value, "%02X%02X%02X%02X", word & 255, (word >> 8) & 255,
                (word >> 16) & 255, (word >> 24) & 255);
        else
            std::snprintf(
                value, sizeof value, "%02X%02X%02X", word & 255, (word >> 8) & 255, (word >> 16) & 255);
        XmlElement child = element.appendChild("Color");
        child.getOrCreateAttribute("name").setValue(entry(id).xmlName);
        child.getOrCreateAttribute("value").setValue(value);
        if (hasFlag(id, ColorTableEntries::Width))
            setAttributeFloat(child.getOrCreateAttribute("width"), m_widths[id]);
    }
}

std::string ColorTable::ColorTableInstance::elementName() const
{
    return "ColorTable";
}

QColor ColorTable::ColorTableInstance::getQColor(int id) const
{
    const uint32_t word = m_colors[id];
    // Without the Alpha flag the top byte holds no opacity, so the colour is reported as opaque.
    const int alpha = hasFlag(id, ColorTableEntries::Alpha) ? int(word >> 24) : 255;
    return QColor(int(word & 255), int((word >> 8) & 255), int((word >> 16) & 255), alpha);
}

void ColorTable::ColorTableInstance::setColor(int id, uint32_t word)
{
    m_colors[id] = word;
}

int ColorTable::ColorTableInstance::setQColor(int id, const QColor& color)
{
    uint32_t word = colorToBgr(color);
    if (hasFlag(id, ColorTableEntries::Alpha))
        word |= uint32_t(color.alpha()) << 24;
    m_colors[id] = word;
    // Returned even when the entry lacks the Alpha flag and the word did not store it.
    return color.alpha();
}

void ColorTable::ColorTableInstance::setLineWidth(int id, float width)
{
    m_widths[id] = width;
}

void ColorTable::ColorTableInstance::keepDifferencesFromDefaults(const ColorTableInstance& source)
{
    const ColorTableInstance& defaults = defaultInstance();
    for (int id = 0; id < numEntries; ++id) {
        const bool sameColor = source.m_colors[id] == defaults.m_colors[id];
        const bool sameWidth
            = !hasFlag(id, ColorTableEntries::Width) || source.m_widths[id] == defaults.m_widths[id];
        // A differing width alone also keeps the colour, since writeToElement skips an entry whose
        // colour is unset and the width would be lost with it.
        if (sameColor && sameWidth) {
            m_colors[id] = unsetColor;
        } else {
            m_colors[id] = source.m_colors[id];
            m_widths[id] = source.m_widths[id];
        }
    }
}

ColorTable::ColorTableInstance& ColorTable::instance()
{
    // The first call also builds the default instance if nothing has used it yet, as the
    // constructor copies from it.
    static ColorTableInstance current(false, true);
    return current;
}

const ColorTable::ColorTableInstance& ColorTable::defaultInstance()
{
    static const ColorTableInstance defaults(false, false);
    return defaults;
}

uint32_t ColorTable::getColorRgb(int id)
{
    // Forces full opacity for Alpha entries too, unlike getColorWithAlpha.
    return instance().m_colors[id] | 0xFF000000u;
}

uint32_t ColorTable::getColorWithAlpha(int id)
{
    const uint32_t word = instance().m_colors[id];
    return hasFlag(id, ColorTableEntries::Alpha) ? word : word | 0xFF000000u;
}

QColor ColorTable::getQColor(int id)
{
    return instance().getQColor(id);
}

RgbaF ColorTable::getRgbaF(const ColorTableInstance& table, int id)
{
    RgbaF rgba = colorWordToRgbaF(table.m_colors[id]);
    if (!hasFlag(id, ColorTableEntries::Alpha))
        rgba.alpha = 1.0f;
    return rgba;
}

bool ColorTable::isSwitchOn(int id)
{
    // Only the lowest byte decides, so 0x0000FF00 counts as off.
    return (instance().m_colors[id] & 255) != 0;
}

bool ColorTable::hasLineWidth(int id)
{
    return hasFlag(id, ColorTableEntries::Width);
}

float ColorTable::getLineWidth(int id)
{
    return instance().m_widths[id];
}

float ColorTable::getScaledLineWidth(int id)
{
    return float(instance().m_widths[id] * CDPI::devicePixelRatio);
}

QString ColorTable::displayName(int id)
{
    // An id out of range gives an empty string here, while the colour and width getters index
    // their arrays directly and need a valid id.
    if (!validId(id))
        return {};
    const ColorTableEntries::Entry& e = entry(id);
    if (!e.displayName)
        return QString::fromUtf8(e.xmlName);
    return QCoreApplication::translate("ColorTable", e.displayName);
}

bool ColorTable::isCustomizable(int id)
{
    return validId(id) && entry(id).customizable;
}

void ColorTable::applySchemeColors(const ColorTableInstance& scheme, const ColorTableInstance& linked)
{
    // Working on a copy leaves the scheme unchanged and lets the current table itself be passed as
    // the scheme. A linked colour replaces the scheme's; widths and flags stay those of the
    // scheme.
    ColorTableInstance merged = scheme;
    for (int id = 0; id < numEntries; ++id) {
        if (linked.m_colors[id] != unsetColor)
            merged.m_colors[id] = linked.m_colors[id];
    }
    ColorTableInstance& current = instance();
    current.m_colors = merged.m_colors;
    current.m_flags = merged.m_flags;
    current.m_widths = merged.m_widths;
    current.m_linked = merged.m_linked;
}

QColor ColorTable::toQColor(uint32_t word)
{
    return QColor(int(word & 255), int((word >> 8) & 255), int((word >> 16) & 255));
}
