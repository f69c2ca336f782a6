#pragma once

#include "Core/XmlElement.h"

#include <string>
#include <vector>

// The content groups of settings profiles: the bits of a profile's
// "included" mask and the keys of its "ContentDescription" child.
class SettingsSchema {
public:
    enum OverridableProperties : int {
        FrequencyScale = 0,
        TimeZoom = 1,
        AnalyzerDisplayType = 2,
        InnerWindowLayout = 3,
        ColorMap = 4,
        Toolbars = 5,
        AllUserSettings = 6,
        UiFontsAndColors = 7,
        KeyboardShortcuts = 8,
        SliderSettings = 9,
        SliderLayout = 10,
        RulersAndFilters = 11,
        AnalyzerSettings = 12,
        FundamentalRanges = 13,
        AnalysisView = 14,
        AuxWindowLayout = 15,
        EggSettings = 16,
        CursorSettings = 17,
        NumOverridableProperties = 18,
    };

    // The group's key ("frequencyScale" ...); empty for a bit outside the table.
    static std::string getXMLName(int bit);

    // Makes the list 18 empty texts, then takes each group key's non-empty
    // attribute of the element's "ContentDescription" child.
    static void loadContentDescriptionFromXML(
        const XmlElement& element, std::vector<std::string>& descriptions);
    // Sets the key of every non-empty description (of the first 18) on the
    // element's "ContentDescription" child, made when the first one is set.
    static void saveContentDescriptionToXML(
        const std::vector<std::string>& descriptions, XmlElement& element);
};
