/*
 * Holds one schema: a bit mask of the settings groups it includes, its texts and flags, and a
 * Profile with the parts themselves. Reading keeps the category and description as stored beside
 * their translations, so that retranslate can start from the stored form. To save,
 * addElementToProfile takes one part per included bit, writeObjectsToProfile stores them and may
 * renew the tag, and writeNameAndDescriptionToProfile then copies the header fields; it has to
 * come last, or the profile would get the old tag. One manager pointer is shared through
 * publishManager and publishedManager.
 */
#include "Profiles/SettingsSchema.h"

#include "Core/Files/UniqueNames.h"
#include "Core/Installation/InstallationPoint.h"
#include "Core/Text/UiTextProvider.h"
#include "Profiles/ProfileTexts.h"

#include <algorithm>

namespace {

// The position is the bit number in the included mask and the string is the attribute name in
// stored XML. Reordering or renaming entries would attach stored descriptions to other groups or
// lose them, and a missing last entry would be a null pointer.
constexpr const char* kGroupKeys[SettingsSchema::NumOverridableProperties] = {
    "frequencyScale",
    "timeZoom",
    "analyzerDisplayType",
    "innerWindowLayout",
    "colorMap",
    "toolbars",
    "allUserSettings",
    "uiFontsAndColors",
    "keyboardShortcuts",
    "sliderSettings",
    "sliderLayout",
    "rulersAndFilters",
    "analyzerSettings",
    "fundamentalRanges",
    "analysisView",
    "auxWindowLayout",
    "eggSettings",
    "cursorSettings",
};

constexpr const char* kContentDescription = "ContentDescription";

SettingsSchemaManager* s_published = nullptr;
// The lambda reads s_published when it is called, so its answer follows later calls of
// publishManager.
const InstallationPoint installationPoint("SettingsSchemaManager", [] { return s_published != nullptr; });

std::string translated(const std::string& text)
{
    return text.empty() ? text : UiTextProvider::translateContent(text);
}

// A present, non-empty attribute: true exactly for "true".
void readFlag(bool& flag, const XmlElement& element, const char* name)
{
    // A missing or empty attribute leaves the flag at its earlier value. The comparison is exact:
    // "1" or "True" gives false.
    const XmlAttribute attribute = element.attribute(name);
    if (!attribute.isEmpty())
        flag = attribute.value() == "true";
}

} // namespace

SettingsSchema::SettingsSchema() = default;

// The profile's texts serve both as the shown texts and as the source for later translation. The
// flags and the type keep their defaults, as a profile does not supply them.
SettingsSchema::SettingsSchema(const Profile& source)
    : included(source.included())
    , category(source.category())
    , description(source.description())
    , categoryText(source.category())
    , descriptionText(source.description())
    , tag(source.tag())
    , contentDescriptions(source.contentDescriptions())
    , profile(source, true)
{
}

// Written out by hand because the profile is copied through its two-argument constructor. A new
// field must be added here and in operator=, or copies silently get its default value.
SettingsSchema::SettingsSchema(const SettingsSchema& other)
    : LoadableFromXML(other)
    , readOnly(other.readOnly)
    , isDefault(other.isDefault)
    , isVisible(other.isVisible)
    , type(other.type)
    , included(other.included)
    , category(other.category)
    , description(other.description)
    , categoryText(other.categoryText)
    , descriptionText(other.descriptionText)
    , tag(other.tag)
    , contentDescriptions(other.contentDescriptions)
    , profile(other.profile, true)
{
}

SettingsSchema& SettingsSchema::operator=(const SettingsSchema& other)
{
    if (this == &other)
        return *this;
    readOnly = other.readOnly;
    isDefault = other.isDefault;
    isVisible = other.isVisible;
    type = other.type;
    included = other.included;
    category = other.category;
    description = other.description;
    categoryText = other.categoryText;
    descriptionText = other.descriptionText;
    tag = other.tag;
    contentDescriptions = other.contentDescriptions;
    profile = other.profile;
    return *this;
}

SettingsSchema::~SettingsSchema() = default;

void SettingsSchema::readFromElement(const XmlElement& element)
{
    readFlag(readOnly, element, "readOnly");
    readFlag(isDefault, element, "isDefault");
    getAttributeBool(isVisible, element.attribute("isVisible"));

    const XmlAttribute typeAttribute = element.attribute("type");
    // While merging, an absent type keeps the earlier one; in a full read it becomes 0. Values
    // outside 0 to 2 also become 0, so a stored 3 reads as 0.
    if (typeAttribute || !s_mergeFlag) {
        int value = 0;
        getAttributeInt(value, typeAttribute);
        type = value >= 0 && value <= 2 ? value : 0;
    }
    getAttributeLongLong(included, element.attribute("included"));

    // Unlike the tag below, both texts are replaced without a check, also while merging.
    categoryText = element.attribute("category").value();
    descriptionText = element.attribute("description").value();
    category = translated(categoryText);
    description = translated(descriptionText);
    const XmlAttribute tagAttribute = element.attribute("tag");
    if (!tagAttribute.isEmpty())
        tag = tagAttribute.value();

    profile.loadObjectsFromXML(element.firstChild("Profile"), false);
    loadContentDescriptionFromXML(element, contentDescriptions);
}

void SettingsSchema::writeToElement(XmlElement& element) const
{
    setAttributeBool(element.getOrCreateAttribute("readOnly"), readOnly);
    setAttributeBool(element.getOrCreateAttribute("isDefault"), isDefault);
    setAttributeBool(element.getOrCreateAttribute("isVisible"), isVisible);
    setAttributeInt(element.getOrCreateAttribute("type"), type);
    setAttributeLongLong(element.getOrCreateAttribute("included"), included);
    element.setAttribute("category", category);
    element.setAttribute("description", description);
    element.setAttribute("tag", tag);
    XmlElement profileElement = element.getOrCreateChild("Profile");
    profile.writeToElement(profileElement);
    saveContentDescriptionToXML(contentDescriptions, element);
}

void SettingsSchema::retranslate()
{
    // Translates from the stored text, since the shown one may already be in another language. An
    // empty stored text leaves the shown one as it is.
    if (!categoryText.empty())
        category = UiTextProvider::translateContent(categoryText);
    if (!descriptionText.empty())
        description = UiTextProvider::translateContent(descriptionText);
}

void SettingsSchema::loadDefault()
{
    // Resets just the mask and the group descriptions; texts, flags, tag and profile stay.
    included = 0;
    contentDescriptions.clear();
}

bool SettingsSchema::isIncluded(int bit) const
{
    // The range test must come first, because shifting a 64-bit value by a negative count or by 64
    // and more is undefined. The unsigned cast keeps bit 63 well defined. A mask of 5 includes
    // bits 0 and 2.
    return bit >= 0 && bit < 64 && ((static_cast<uint64_t>(included) >> bit) & 1U) != 0;
}

std::string SettingsSchema::getContentDescription(int bit) const
{
    // isIncluded rejects negative bits, and the size test covers a list that is still empty, as
    // after loadDefault, so the index below is in range.
    if (bit >= NumOverridableProperties || !isIncluded(bit)
        || static_cast<size_t>(bit) >= contentDescriptions.size())
        return std::string();
    return contentDescriptions[bit];
}

bool SettingsSchema::addElementToProfile(int bit, LoadableFromXML* part)
{
    if (!part || !isIncluded(bit))
        return false;
    // Included bits from NumOverridableProperties up to 63 have no description slot; their part is
    // added to the profile without a summary.
    if (bit < NumOverridableProperties) {
        if (contentDescriptions.size() < NumOverridableProperties)
            contentDescriptions.resize(NumOverridableProperties);
        contentDescriptions[bit] = part->valueSummary();
    }
    profile.addElement(part);
    return true;
}

bool SettingsSchema::addElementToProfile(int bit, LoadableFromXML* part, Profile* target) const
{
    if (!target || !part || !isIncluded(bit))
        return false;
    // Goes to the given profile only; this schema's own profile and descriptions stay untouched.
    target->addElement(part);
    return true;
}

void SettingsSchema::clearProfile()
{
    profile = Profile(false);
}

void SettingsSchema::writeObjectsToProfile(const std::string* previousText)
{
    // The objects are stored before the text is taken, so the comparison sees the new contents.
    profile.saveObjectsToProfile(true, true);
    std::string text;
    if (previousText)
        saveToText(text);
    // The tag changes only after the text was taken; a fresh one set earlier could make unchanged
    // contents look different. Without a previous text there is nothing to compare and the tag is
    // always renewed.
    if (!previousText || text != *previousText)
        tag = IO::makeUuidString();
}

void SettingsSchema::writeNameAndDescriptionToProfile(const std::string& name)
{
    profile.setName(name);
    profile.setDescription(description);
    profile.setCategory(category);
    profile.setIncluded(included);
    profile.setContentDescriptions(contentDescriptions);
    profile.setTag(tag);
}

std::string SettingsSchema::getDefaultCategoryString(int64_t mask)
{
    std::vector<int> bits;
    for (int bit = 0; bit < NumOverridableProperties; ++bit) {
        if (((static_cast<uint64_t>(mask) >> bit) & 1U) != 0)
            bits.push_back(bit);
    }
    if (bits.empty())
        return std::string();
    // One to three groups are joined by their titles, four or more share one general text. Mask 5
    // gives the titles of bits 0 and 2 with '+' between them, mask 15 the general text; bits
    // beyond the known groups are not counted.
    if (bits.size() >= 4)
        return ProfileTexts::text(ProfileTexts::kManyComponents);
    std::string text;
    for (int bit : bits) {
        if (!text.empty())
            text += '+';
        text += getResourceID(bit);
    }
    return text;
}

std::string SettingsSchema::getCategory() const
{
    // A category set explicitly wins; the text made from the mask is a fall-back and is not
    // stored.
    return category.empty() ? getDefaultCategoryString(included) : category;
}

std::string SettingsSchema::getDescriptionFirstLine() const
{
    // Without a tab or line break find_first_of returns npos and substr yields the whole text. A
    // tab ends the line too: "Mix\tnotes" gives "Mix".
    return description.substr(0, description.find_first_of("\t\n\r"));
}

std::string SettingsSchema::getResourceID(int bit)
{
    return ProfileTexts::groupTitle(bit);
}

std::string SettingsSchema::getXMLName(int bit)
{
    if (bit < 0 || bit >= NumOverridableProperties)
        return std::string();
    return kGroupKeys[bit];
}

void SettingsSchema::loadContentDescriptionFromXML(
    const XmlElement& element, std::vector<std::string>& descriptions)
{
    // Drops all earlier descriptions, also while merging, and leaves exactly one slot per group.
    descriptions.assign(NumOverridableProperties, std::string());
    const XmlElement content = element.firstChild(kContentDescription);
    for (int bit = 0; bit < NumOverridableProperties; ++bit) {
        const XmlAttribute attribute = content.attribute(kGroupKeys[bit]);
        if (!attribute.isEmpty())
            descriptions[bit] = attribute.value();
    }
}

void SettingsSchema::saveContentDescriptionToXML(
    const std::vector<std::string>& descriptions, XmlElement& element)
{
    XmlElement content;
    const size_t count = std::min<size_t>(descriptions.size(), NumOverridableProperties);
    for (size_t bit = 0; bit < count; ++bit) {
        if (descriptions[bit].empty())
            continue;
        // The child element is created at the first non-empty description, so a schema without any
        // gets none. For the list "", "x" only the attribute timeZoom is written.
        if (!content)
            content = element.getOrCreateChild(kContentDescription);
        content.setAttribute(kGroupKeys[bit], descriptions[bit]);
    }
}

SettingsSchemaManager* SettingsSchema::publishedManager()
{
    return s_published;
}

void SettingsSchema::publishManager(SettingsSchemaManager* manager)
{
    // Only the pointer is kept: publishing does not take ownership, and a null pointer withdraws
    // the manager, which its owner must do before deleting it.
    s_published = manager;
}
