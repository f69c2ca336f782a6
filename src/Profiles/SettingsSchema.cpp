#include "Profiles/SettingsSchema.h"

#include <algorithm>

namespace {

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

} // namespace

std::string SettingsSchema::getXMLName(int bit)
{
    if (bit < 0 || bit >= NumOverridableProperties)
        return std::string();
    return kGroupKeys[bit];
}

void SettingsSchema::loadContentDescriptionFromXML(
    const XmlElement& element, std::vector<std::string>& descriptions)
{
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
        if (!content)
            content = element.getOrCreateChild(kContentDescription);
        content.setAttribute(kGroupKeys[bit], descriptions[bit]);
    }
}
