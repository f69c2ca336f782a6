#pragma once

#include "Core/Xml/LoadableFromXML.h"
#include "Profiles/Profile.h"
#include "Profiles/SchemaKind.h"
#include "Profiles/SchemaManager.h"

#include <cstdint>
#include <string>
#include <vector>

class SettingsSchema;
using SettingsSchemaManager = SchemaManager<SettingsSchema, IsCategorized, TranslateNames>;

// One named settings profile: a mask of content groups, a short description
// per group and an embedded profile holding the stored parts. Its list stores
// the name. Stored as "SettingsSchema" with the children "Profile" and
// "ContentDescription".
//
// Threads: main thread only.
class SettingsSchema : public LoadableFromXML {
public:
    // The content groups: the bits of "included" and the keys of the
    // "ContentDescription" child.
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

    SettingsSchema();
    // Takes the profile's shown category and description, mask, content
    // descriptions and tag, and a copy of it with its document.
    explicit SettingsSchema(const Profile& source);
    SettingsSchema(const SettingsSchema& other);
    SettingsSchema& operator=(const SettingsSchema& other);
    ~SettingsSchema() override;

    void readFromElement(const XmlElement& element) override;
    // All eight attributes always, then the profile's document and the
    // content descriptions. The profile's parts must have been stored before.
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "SettingsSchema"; }

    void retranslate();
    // The content of the fall-back entry: nothing included, no descriptions.
    void loadDefault();

    bool isIncluded(int bit) const;
    // Empty for a bit of 18 or more or one not included.
    std::string getContentDescription(int bit) const;
    // With the bit included: the part's valueSummary becomes the group's
    // description and the part is registered with the own profile.
    bool addElementToProfile(int bit, LoadableFromXML* part);
    // With a target and the bit included: the part is registered with the target.
    bool addElementToProfile(int bit, LoadableFromXML* part, Profile* target) const;
    // A fresh profile without document or parts.
    void clearProfile();
    // Stores every registered part into a fresh document; the tag changes
    // when there is no previous XML text or the text now differs from it.
    void writeObjectsToProfile(const std::string* previousText);
    // Gives the profile the name and this entry's texts, mask, descriptions
    // and tag, so that it can be written as a file of its own.
    void writeNameAndDescriptionToProfile(const std::string& name);

    // The titles of the included groups 0-17: none gives "", four or more
    // "many components", else the titles joined by "+".
    static std::string getDefaultCategoryString(int64_t mask);
    std::string getCategory() const;
    // description up to the first tab, LF or CR.
    std::string getDescriptionFirstLine() const;
    static std::string getResourceID(int bit);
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

    // The global settings-profile list once the application has published
    // it, else nullptr. Not owned.
    static SettingsSchemaManager* publishedManager();
    static void publishManager(SettingsSchemaManager* manager);

    bool readOnly = false;
    bool isDefault = false;
    bool isVisible = true;
    // 0 an ordinary profile; 1 and 2 take extra steps when applied.
    int type = 0;
    int64_t included = 0;
    std::string category; // as shown (translated)
    std::string description; // as shown (translated)
    std::string categoryText; // as stored
    std::string descriptionText; // as stored
    std::string tag;
    std::vector<std::string> contentDescriptions;
    Profile profile { false };
};

template <> struct SchemaKind<SettingsSchema> : SchemaKindDefaults<SettingsSchema> {
    static constexpr const char* tableElement = "SettingsSchemaTable";
    static constexpr const char* entryElement = "SettingsSchema";
    static constexpr bool dropsInvisible = true;
    static std::string category(const SettingsSchema& record) { return record.getCategory(); }
    static void resetToDefaults(SettingsSchema& record) { record.loadDefault(); }
    static void translateTexts(SettingsSchema& record) { record.retranslate(); }
};
