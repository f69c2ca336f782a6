#include "Profiles/ProfileProxies/PresetReference.h"

#include "Profiles/SchemaManager.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace ProfilesTest;

namespace {

using ToneManager = SchemaManager<Tone, IsCategorized, TranslateNames>;
using ToneReference = ProfileProxies::PresetReference<ToneManager, Tone>;

// Built-in presets "A" and "B" (value 1), "C" (value 2), a user preset "U".
const char* const kPresets = R"(<ToneTable current="B">
  <Tone name="A" value="1" readOnly="true" isDefault="true"/>
  <Tone name="B" value="1" readOnly="true" isDefault="true"/>
  <Tone name="C" value="2" readOnly="true" isDefault="true"/>
  <Tone name="U" value="7"/>
</ToneTable>)";

XmlDocument parse(const char* text)
{
    return XmlDocument::parse(text, std::strlen(text));
}

class PresetReferenceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(list.loadFromText(kPresets)); }

    XmlDocument write()
    {
        XmlDocument document("ToneTable");
        XmlElement root = document.root();
        reference.writeToElement(root);
        return document;
    }

    ToneManager list;
    Tone live;
    ToneReference reference { list, live };
};

TEST_F(PresetReferenceTest, ElementNameIsTheListsElement)
{
    EXPECT_EQ(reference.elementName(), "ToneTable");
}

TEST_F(PresetReferenceTest, RecordEqualToCurrentAndDefaultPresetIsWrittenAsCurrentAlone)
{
    list.setDefaultName("C");
    list.setCurrentName("C");
    live.value = 2;
    XmlDocument written = write();
    EXPECT_EQ(written.root().attribute("current").value(), "C");
    EXPECT_FALSE(written.root().firstChild("Changes"));
}

TEST_F(PresetReferenceTest, TiesGoToCurrentThenDefaultThenNameOrder)
{
    struct Case {
        const char* current;
        const char* defaultName;
        const char* winner;
    };
    // The live value 5 differs from every preset in one attribute.
    const Case cases[] = {
        { "B", "", "B" },
        { "U", "B", "B" },
        { "U", "", "A" },
        { "C", "A", "C" },
    };
    live.value = 5;
    for (const Case& c : cases) {
        list.setCurrentName(c.current);
        list.setDefaultName(c.defaultName);
        XmlDocument written = write();
        EXPECT_EQ(written.root().attribute("current").value(), c.winner) << c.current << "/" << c.defaultName;
        EXPECT_EQ(written.root().firstChild("Changes").attribute("value").value(), "5");
    }
}

TEST_F(PresetReferenceTest, FewerDifferencesBeatCurrentAndDefault)
{
    list.setCurrentName("A");
    list.setDefaultName("A");
    live.value = 2;
    EXPECT_EQ(write().root().attribute("current").value(), "C");
}

TEST_F(PresetReferenceTest, ReadLaysChangesOverThePresetAndMakesItCurrent)
{
    XmlDocument document = parse(R"(<ToneTable current="C"><Changes value="9"/></ToneTable>)");
    reference.readFromElement(document.root());
    EXPECT_EQ(live.value, 9);
    EXPECT_EQ(list.currentName(), "C");
    // The preset's entry attributes never reach the live record.
    EXPECT_FALSE(live.readOnly);
    EXPECT_FALSE(live.isDefault);
}

TEST_F(PresetReferenceTest, WrittenReferenceReadsBackToTheSameRecord)
{
    live.value = 13;
    XmlDocument written = write();
    live.value = 0;
    list.setCurrentName("U");
    reference.readFromElement(written.root());
    EXPECT_EQ(live.value, 13);
    EXPECT_EQ(list.currentName(), written.root().attribute("current").value());
}

TEST_F(PresetReferenceTest, UnknownPresetReadsOverADefaultRecordAndKeepsCurrent)
{
    live.value = 4;
    XmlDocument document = parse(R"(<ToneTable current="Gone"/>)");
    reference.readFromElement(document.root());
    EXPECT_EQ(live.value, Tone().value);
    EXPECT_EQ(list.currentName(), "B");
}

TEST_F(PresetReferenceTest, SkipListedAttributesKeepTheirLiveValues)
{
    ToneReference skipping(list, live, { "value" });
    live.value = 6;
    XmlDocument document = parse(R"(<ToneTable current="C"><Changes value="9"/></ToneTable>)");
    skipping.readFromElement(document.root());
    EXPECT_EQ(live.value, 6);

    XmlDocument written("ToneTable");
    XmlElement root = written.root();
    skipping.writeToElement(root);
    EXPECT_FALSE(root.firstChild("Changes"));
}

TEST(PresetReference, ListWithoutBuiltInPresetsWritesNoCurrent)
{
    ToneManager list;
    Tone live;
    live.value = 3;
    ToneReference reference(list, live);
    XmlDocument written("ToneTable");
    XmlElement root = written.root();
    reference.writeToElement(root);
    EXPECT_FALSE(root.attribute("current"));
    EXPECT_EQ(root.firstChild("Changes").attribute("value").value(), "3");
}

} // namespace
