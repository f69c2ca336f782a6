/*
 * Supplies the default fonts, keeps the live font table and stores the entries that differ from
 * the defaults. The enum value of a text element is the index into kEntries, defaultFont and the
 * fonts array alike, so these have to change together. Reading starts from the defaults and
 * overlays what the file holds, which is why writing can leave out unchanged entries. Sizes are
 * kept in macOS points in memory and converted while reading.
 */
#include "Profiles/FontTable.h"

#include "Core/Installation/InstallationPoint.h"

#include <QCoreApplication>
#include <QFont>

#include <cmath>
#include <map>

namespace {

// Used in the defaults and compared by getFontNotationSafe, which replaces this face where the
// notation calls for it.
const char* const kMusicFace = "ZiriduvoVovoVeraz3";

struct EntryInfo {
    const char* name;
    // False keeps the entry out of the file in both directions: it is not written, and its name is
    // not recognised when read.
    bool stored;
};

// The rows follow the order of FontTable::Fonts. The names are also the stored names, so changing
// one makes files written with the old name lose that entry.
const EntryInfo kEntries[FontTable::NumFonts] = {
    { QT_TRANSLATE_NOOP("FontTable", "Slider Labels"), true },
    { QT_TRANSLATE_NOOP("FontTable", "Scales"), true },
    { QT_TRANSLATE_NOOP("FontTable", "Piano"), true },
    { QT_TRANSLATE_NOOP("FontTable", "Staff View"), true },
    { QT_TRANSLATE_NOOP("FontTable", "Markers"), false },
    { QT_TRANSLATE_NOOP("FontTable", "Text Display"), true },
    { QT_TRANSLATE_NOOP("FontTable", "Label Harmonics"), true },
    { QT_TRANSLATE_NOOP("FontTable", "Vowel Chart"), true },
    { QT_TRANSLATE_NOOP("FontTable", "Harmonic Vowels"), true },
    { QT_TRANSLATE_NOOP("FontTable", "Statistics Panel"), false },
    { QT_TRANSLATE_NOOP("FontTable", "EGG Display"), false },
};

const FontTable::NotationSource* s_notationSource = nullptr;
const InstallationPoint installationPoint(
    "FontTable::NotationSource", [] { return s_notationSource != nullptr; });

// The macOS system font, whose size is already a macOS size.
const FontData& systemFontSpec()
{
    // Built directly and not through fromPoints, so 13 stays 13.
    static const FontData fontData { ".AppleSystemUIFont", 13.0, false };
    return fontData;
}

FontData defaultFont(int index)
{
    switch (index) {
    case FontTable::SliderLabels:
        return FontData::fromPoints(kMusicFace, false, 9);
    case FontTable::StaffView:
        return FontData::fromPoints("Verdana", false, 18);
    case FontTable::TextDisplay:
        return FontData::fromPoints(kMusicFace, true, 12);
    case FontTable::LabelHarmonics:
    case FontTable::EggDisplay:
        return FontData::fromPoints("Arial", false, 9);
    case FontTable::VowelChart:
        return FontData::fromPoints("Doulos SIL", false, 16);
    case FontTable::HarmonicVowels:
        return FontData::fromPoints("Arial", false, 10);
    case FontTable::StatisticsPanel:
        return systemFontSpec();
    default:
        // Covers Scales, Piano and Markers; 8 points are stored as about 10.67.
        return FontData::fromPoints("Arial", false, 8);
    }
}

const FontTable::FontTableInstance& defaultTable()
{
    // Kept apart from the live table, so editing the live fonts cannot shift the values that
    // writing compares with.
    static const FontTable::FontTableInstance defaults;
    return defaults;
}

const std::map<std::string, int>& storedIndexByName()
{
    static const std::map<std::string, int> index = [] {
        std::map<std::string, int> map;
        for (int i = 0; i < FontTable::NumFonts; ++i) {
            if (kEntries[i].stored)
                map.emplace(kEntries[i].name, i);
        }
        return map;
    }();
    return index;
}

bool sameFont(const FontData& a, const FontData& b)
{
    // The tolerance lets a size that was rounded on its way through text, such as 10.6667 for 8 ×
    // 4/3, still count as the default.
    return std::fabs(a.size - b.size) < 0.001 && a.face == b.face && a.bold == b.bold;
}

} // namespace

FontTable::NotationSource::~NotationSource() = default;

void FontTable::setNotationSource(const NotationSource* source)
{
    // Only the pointer is kept, so the source has to outlive its installation or be uninstalled
    // first.
    s_notationSource = source;
}

FontTable::FontTableInstance::FontTableInstance()
{
    loadDefaultValues();
}

FontTable::FontTableInstance::~FontTableInstance() = default;

void FontTable::FontTableInstance::loadDefaultValues()
{
    for (int i = 0; i < NumFonts; ++i)
        fonts[size_t(i)] = defaultFont(i);
}

void FontTable::FontTableInstance::readFromElement(const XmlElement& element)
{
    const std::map<std::string, int>& index = storedIndexByName();
    // An entry missing from the file has its default value, so the table must not keep anything
    // from an earlier read.
    loadDefaultValues();
    // A "Font" without a name continues the entry of the one before.
    std::string name;
    for (const XmlElement& child : element.children("Font")) {
        const XmlAttribute nameAttribute = child.attribute("name");
        if (nameAttribute)
            name = nameAttribute.value();
        const auto found = index.find(name);
        // The unknown name stays in force, so nameless elements that follow it are passed over as
        // well.
        if (found == index.end())
            continue;
        FontData& font = fonts[size_t(found->second)];
        getAttributeString(font.face, child.attribute("face"));
        getAttributeDouble(font.size, child.attribute("size"));
        getAttributeBool(font.bold, child.attribute("bold"));
        // Anything but "osx" is converted: a size of 9 becomes 12.
        if (child.attribute("os").value() != "osx")
            font.size *= FontData::kPointFactor;
    }
}

void FontTable::FontTableInstance::writeToElement(XmlElement& element) const
{
    const FontTableInstance& defaults = defaultTable();
    for (int i = 0; i < NumFonts; ++i) {
        const FontData& font = fonts[size_t(i)];
        if (!kEntries[i].stored || sameFont(font, defaults.fonts[size_t(i)]))
            continue;
        XmlElement child = element.appendChild("Font");
        child.setAttribute("name", kEntries[i].name);
        child.setAttribute("face", font.face);
        setAttributeDouble(child.getOrCreateAttribute("size"), font.size);
        setAttributeBool(child.getOrCreateAttribute("bold"), font.bold);
        // Marks the size as a macOS size, so that reading it back does not multiply it again.
        child.setAttribute("os", "osx");
    }
}

FontTable::FontTableInstance& FontTable::FontTableInstance::getInstance()
{
    static FontTableInstance live;
    return live;
}

FontData FontTable::FontTableInstance::getFontNotationSafe(const FontTableInstance& table, int index)
{
    // Works on a copy, so the replaced face never gets into the table. An index outside the table
    // makes at() throw std::out_of_range.
    FontData font = table.fonts.at(size_t(index));
    // Without a source the notation counts as 1 and the face stays as it is.
    const int notation = s_notationSource ? s_notationSource->notation() : 1;
    if (notation == 0 && font.face == kMusicFace)
        font.face = "Arial";
    return font;
}

void FontTable::FontTableInstance::setFont(FontTableInstance& table, int index, const QFont& font)
{
    FontData& entry = table.fonts.at(size_t(index));
    entry.face = font.family().toStdString();
    // The font has to be sized in points; Qt reports -1 for one sized in pixels.
    entry.size = font.pointSizeF();
    // DemiBold (600) already counts as bold, Medium (500) does not.
    entry.bold = font.weight() > QFont::Medium;
}

void FontTable::FontTableInstance::setFontSize(FontTableInstance& table, int index, int points)
{
    // Stored as given, without kPointFactor: the number is taken as a macOS size.
    table.fonts.at(size_t(index)).size = points;
}

FontData& FontTable::getFont(int index)
{
    // A reference into the live table, so writing through it changes the font in force at once.
    return FontTableInstance::getInstance().fonts.at(size_t(index));
}

QString FontTable::getFontDisplayName(int index)
{
    if (index < 0 || index >= NumFonts)
        return {};
    return QCoreApplication::translate("FontTable", kEntries[index].name);
}
