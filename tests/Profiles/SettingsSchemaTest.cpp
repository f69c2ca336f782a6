#include "Profiles/SettingsSchema.h"

#include "Profiles/ProfileProxies/ToolbarSchemeProxy.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace ProfilesTest;

namespace {

XmlDocument parse(const char* text)
{
    return XmlDocument::parse(text, std::strlen(text));
}

SettingsSchema readSchema(const char* text)
{
    SettingsSchema schema;
    XmlDocument document = parse(text);
    schema.readFromElement(document.root());
    return schema;
}

const char* const kTable = R"(<SettingsSchemaTable current="Standard Time Zoom">
  <SettingsSchema name="Standard Time Zoom" readOnly="true" isDefault="true" isVisible="true" type="0"
      included="2" category="Presets" description="Visible time range of 10.0 seconds" tag="t-1">
    <Profile><TimeZoom desiredTimeRange="10.0"/></Profile>
    <ContentDescription timeZoom="10.0s"/>
  </SettingsSchema>
</SettingsSchemaTable>)";

TEST(SettingsSchema, BuiltInProfileOfTheDefaultsReadsWithItsProfileAndDescriptions)
{
    SettingsSchemaManager list;
    ASSERT_TRUE(list.loadFromText(kTable));
    const SettingsSchema& schema = list.schemas().at("Standard Time Zoom");
    EXPECT_TRUE(schema.readOnly);
    EXPECT_TRUE(schema.isDefault);
    EXPECT_EQ(schema.included, 2);
    EXPECT_EQ(schema.getCategory(), "Presets");
    EXPECT_EQ(schema.tag, "t-1");
    EXPECT_EQ(schema.getContentDescription(SettingsSchema::TimeZoom), "10.0s");
    EXPECT_EQ(schema.getContentDescription(SettingsSchema::FrequencyScale), "");
    EXPECT_EQ(schema.getContentDescription(18), "");
    ASSERT_TRUE(schema.profile.hasData("TimeZoom"));

    // A copy of the list keeps a document of its own.
    SettingsSchemaManager copy = list;
    EXPECT_NE(copy.schemas().at("Standard Time Zoom").profile.document(), schema.profile.document());
    EXPECT_TRUE(copy.schemas().at("Standard Time Zoom").profile.hasData("TimeZoom"));
}

TEST(SettingsSchema, TypeOutsideZeroToTwoReadsAsZero)
{
    const std::pair<const char*, int> cases[] = {
        { R"(<SettingsSchema type="2"/>)", 2 },
        { R"(<SettingsSchema type="3"/>)", 0 },
        { R"(<SettingsSchema type="-1"/>)", 0 },
        { R"(<SettingsSchema type=""/>)", 0 },
        { R"(<SettingsSchema/>)", 0 },
    };
    for (const auto& [text, type] : cases) {
        SettingsSchema schema;
        schema.type = 1;
        XmlDocument document = parse(text);
        schema.readFromElement(document.root());
        EXPECT_EQ(schema.type, type) << text;
    }
}

TEST(SettingsSchema, MissingTypeKeepsTheTypeWhileReadingAdditively)
{
    SettingsSchema schema;
    schema.type = 2;
    MergeScope merging;
    XmlDocument document = parse(R"(<SettingsSchema/>)");
    schema.readFromElement(document.root());
    EXPECT_EQ(schema.type, 2);
}

TEST(SettingsSchema, FlagsChangeOnlyWhenTheirAttributeHasAValue)
{
    SettingsSchema schema = readSchema(R"(<SettingsSchema readOnly="" isDefault="yes" isVisible="no"/>)");
    EXPECT_FALSE(schema.readOnly);
    EXPECT_FALSE(schema.isDefault);
    EXPECT_FALSE(schema.isVisible);
    schema.readOnly = true;
    XmlDocument document = parse(R"(<SettingsSchema isDefault="true"/>)");
    schema.readFromElement(document.root());
    EXPECT_TRUE(schema.readOnly);
    EXPECT_TRUE(schema.isDefault);
}

TEST(SettingsSchema, WritingAlwaysEmitsAllEightAttributes)
{
    SettingsSchema schema;
    XmlDocument written("SettingsSchema");
    XmlElement root = written.root();
    schema.writeToElement(root);
    for (const char* name :
        { "readOnly", "isDefault", "isVisible", "type", "included", "category", "description", "tag" })
        EXPECT_TRUE(root.attribute(name)) << name;
    EXPECT_EQ(root.attribute("isVisible").value(), "true");
    EXPECT_EQ(root.attribute("category").value(), "");
    EXPECT_FALSE(root.firstChild("ContentDescription"));
}

TEST(SettingsSchema, WrittenSchemaReadsBackWithProfileAndDescriptions)
{
    SettingsSchemaManager list;
    ASSERT_TRUE(list.loadFromText(kTable));
    XmlDocument written("SettingsSchema");
    XmlElement root = written.root();
    list.schemas().at("Standard Time Zoom").writeToElement(root);
    EXPECT_EQ(root.attribute("included").value(), "2");

    SettingsSchema back;
    back.readFromElement(root);
    EXPECT_EQ(back.getContentDescription(SettingsSchema::TimeZoom), "10.0s");
    EXPECT_TRUE(back.profile.hasData("TimeZoom"));
    EXPECT_EQ(back.description, "Visible time range of 10.0 seconds");
}

TEST(SettingsSchema, SummaryNamesUpToThreeGroupsAndFallsBackBehindACategory)
{
    const std::pair<int64_t, const char*> cases[] = {
        { 0, "" },
        { 1 << 5, "Toolbars" },
        { (1 << 0) | (1 << 1) | (1 << 3), "Frequency Scale+Time Zoom+Inner Window Layout" },
        { (1 << 0) | (1 << 1) | (1 << 3) | (1 << 4), "many components" },
        { int64_t(1) << 40, "" },
        { (int64_t(1) << 40) | (1 << 17), "Pointer & Selection" },
    };
    for (const auto& [mask, text] : cases)
        EXPECT_EQ(SettingsSchema::getDefaultCategoryString(mask), text) << mask;

    SettingsSchema schema;
    schema.included = 1 << 1;
    EXPECT_EQ(schema.getCategory(), "Time Zoom");
    schema.category = "Mine";
    EXPECT_EQ(schema.getCategory(), "Mine");
}

TEST(SettingsSchema, DescriptionIsShownShortAsItsFirstLine)
{
    const std::pair<const char*, const char*> cases[] = {
        { "First\nSecond", "First" },
        { "Tab\there", "Tab" },
        { "CR\rLF", "CR" },
        { "Single", "Single" },
        { "", "" },
    };
    SettingsSchema schema;
    for (const auto& [description, first] : cases) {
        schema.description = description;
        EXPECT_EQ(schema.getDescriptionFirstLine(), first);
    }
}

TEST(SettingsSchema, OnlyIncludedGroupsBringTheirPartsWithTheirSummaries)
{
    SettingsSchema schema;
    schema.included = 1 << SettingsSchema::Toolbars;
    RecordingPart toolbars("ToolbarSchemaTable");
    RecordingPart zoom("TimeZoom");
    EXPECT_TRUE(schema.addElementToProfile(SettingsSchema::Toolbars, &toolbars));
    EXPECT_FALSE(schema.addElementToProfile(SettingsSchema::TimeZoom, &zoom));
    EXPECT_TRUE(schema.profile.isRegistered("ToolbarSchemaTable"));
    EXPECT_FALSE(schema.profile.isRegistered("TimeZoom"));

    Profile target;
    EXPECT_FALSE(schema.addElementToProfile(SettingsSchema::Toolbars, &toolbars, nullptr));
    EXPECT_FALSE(schema.addElementToProfile(SettingsSchema::TimeZoom, &zoom, &target));
    EXPECT_TRUE(schema.addElementToProfile(SettingsSchema::Toolbars, &toolbars, &target));
    EXPECT_TRUE(target.isRegistered("ToolbarSchemaTable"));
}

TEST(SettingsSchema, CapturingAgainWithoutChangeKeepsTheTagAndAChangeRenewsIt)
{
    SettingsSchema schema;
    schema.included = 1 << SettingsSchema::SliderSettings;
    RecordingPart part("SliderSettings");
    part.value = "a";

    auto capture = [&](const std::string* previous) {
        schema.clearProfile();
        schema.addElementToProfile(SettingsSchema::SliderSettings, &part);
        schema.writeObjectsToProfile(previous);
    };
    capture(nullptr);
    const std::string firstTag = schema.tag;
    EXPECT_FALSE(firstTag.empty());

    std::string previous;
    schema.saveToText(previous);
    capture(&previous);
    EXPECT_EQ(schema.tag, firstTag);

    part.value = "b";
    schema.saveToText(previous);
    capture(&previous);
    EXPECT_NE(schema.tag, firstTag);
    EXPECT_FALSE(schema.tag.empty());
}

TEST(SettingsSchema, ClearedProfileHasNoDocumentAndNoParts)
{
    SettingsSchemaManager list;
    ASSERT_TRUE(list.loadFromText(kTable));
    SettingsSchema schema = list.schemas().at("Standard Time Zoom");
    RecordingPart part("TimeZoom");
    schema.addElementToProfile(SettingsSchema::TimeZoom, &part);
    schema.clearProfile();
    EXPECT_FALSE(schema.profile.hasDocument());
    EXPECT_FALSE(schema.profile.isRegistered("TimeZoom"));
}

TEST(SettingsSchema, ToolbarProfileAppliesOnlyTheToolbarReference)
{
    ToolbarSchemaManager toolbars;
    ASSERT_TRUE(toolbars.loadFromText(R"(<ToolbarSchemaTable current="Standard">
  <ToolbarSchema name="Standard" readOnly="true" isDefault="true"/>
  <ToolbarSchema name="Minimal" readOnly="true" isDefault="true">
    <Toolbars><Toolbar><Row0><Tool id="ID_TOOLS_PLAY"/></Row0></Toolbar></Toolbars>
  </ToolbarSchema>
</ToolbarSchemaTable>)"));
    SettingsSchema schema = readSchema(R"(<SettingsSchema included="32">
  <Profile><ToolbarSchemaTable current="Minimal"/><TimeZoom desiredTimeRange="3"/></Profile>
</SettingsSchema>)");
    ProfileProxies::ToolbarSchemeProxy toolbarProxy(toolbars);
    RecordingPart zoom("TimeZoom");
    ToolbarTable::getInstance().rows.clear();

    Profile copy(schema.profile, true);
    schema.addElementToProfile(SettingsSchema::Toolbars, &toolbarProxy, &copy);
    schema.addElementToProfile(SettingsSchema::TimeZoom, &zoom, &copy);
    copy.applyProfileToObjects(true);

    EXPECT_EQ(toolbars.currentName(), "Minimal");
    EXPECT_EQ(ToolbarTable::getInstance().rows.size(), 1u);
    EXPECT_EQ(zoom.reads, 0);
    ToolbarTable::getInstance().rows.clear();
}

TEST(SettingsSchema, ProfileForExportCarriesTheEntrysTexts)
{
    SettingsSchemaManager list;
    ASSERT_TRUE(list.loadFromText(kTable));
    SettingsSchema schema = list.schemas().at("Standard Time Zoom");
    schema.writeNameAndDescriptionToProfile("Zoom");
    EXPECT_EQ(schema.profile.name(), "Zoom");
    EXPECT_EQ(schema.profile.category(), "Presets");
    EXPECT_EQ(schema.profile.included(), 2);
    EXPECT_EQ(schema.profile.tag(), "t-1");

    SettingsSchema fromProfile(schema.profile);
    EXPECT_EQ(fromProfile.included, 2);
    EXPECT_EQ(fromProfile.description, "Visible time range of 10.0 seconds");
    EXPECT_TRUE(fromProfile.profile.hasData("TimeZoom"));
}

TEST(SettingsSchema, FallBackEntryOfAnEmptyListIsReadOnlyAndEmpty)
{
    SettingsSchemaManager list;
    list.setDefaultName("Default");
    ASSERT_TRUE(list.loadFromText("<SettingsSchemaTable/>"));
    ASSERT_TRUE(list.current());
    EXPECT_TRUE(list.current()->readOnly);
    EXPECT_EQ(list.current()->included, 0);
}

} // namespace
