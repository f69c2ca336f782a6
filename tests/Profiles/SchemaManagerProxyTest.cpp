/*
 * Reads and writes the schema part of a settings profile through proxies that join a schema list
 * to the data in use. Reading picks or adds an entry in the list, makes it current and copies it
 * into the live record. Writing gives the name of the current entry, and its contents only if it
 * is not built in. The last test does the same for toolbars, where the live data is a table shared
 * by the whole process.
 */
#include "Profiles/ProfileProxies/SchemaManagerProxy.h"

#include "Profiles/ProfileProxies/ToolbarSchemeProxy.h"
#include "Profiles/SchemaManager.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace ProfilesTest;

namespace {

using ToneManager = SchemaManager<Tone, IsCategorized, TranslateNames>;
using ToneProxy = ProfileProxies::SchemaManagerProxy<ToneManager, Tone>;

XmlDocument parse(const char* text)
{
    return XmlDocument::parse(text, std::strlen(text));
}

// One entry of each sort: a read-only built-in, a writable built-in and a user entry.
const char* const kList = R"(<ToneTable current="Std">
  <Tone name="Std" value="1" readOnly="true" isDefault="true"/>
  <Tone name="Soft" value="2" isDefault="true"/>
  <Tone name="Mine" value="3"/>
</ToneTable>)";

class SchemaManagerProxyTest : public ::testing::Test {
protected:
    // A list that failed to load ends the test here, before its body runs.
    void SetUp() override { ASSERT_TRUE(list.loadFromText(kList)); }

    // The document is a local variable, so the proxy has to take what it needs before this
    // returns.
    void read(const char* text)
    {
        XmlDocument document = parse(text);
        proxy.readFromElement(document.root());
    }

    ToneManager list;
    Tone live;
    // Declared last, because it is built from list and live, which must exist first.
    ToneProxy proxy { list, live };
};

TEST_F(SchemaManagerProxyTest, CurrentOnlySelectsTheSchemaAndCopiesItIntoTheLiveRecord)
{
    read(R"(<ToneTable current="Mine"/>)");
    EXPECT_EQ(list.currentName(), "Mine");
    EXPECT_EQ(live.value, 3);
    EXPECT_EQ(proxy.valueSummary(), "Mine");
    EXPECT_EQ(proxy.elementName(), "ToneTable");
}

TEST_F(SchemaManagerProxyTest, UnknownNameKeepsTheCurrentSchemaButStillCopiesIt)
{
    // Makes the entry that stays differ from the "Std" of the list: live gets 2 from Soft,
    // although the name asked for does not exist.
    list.setCurrentName("Soft");
    read(R"(<ToneTable current="Gone"/>)");
    EXPECT_EQ(list.currentName(), "Soft");
    EXPECT_EQ(live.value, 2);
}

TEST_F(SchemaManagerProxyTest, EmbeddedSchemaUnderAFreeNameIsAddedAndOverwrittenOnTheNextImport)
{
    const char* text = R"(<ToneTable current="Fresh"><Tone value="8"/></ToneTable>)";
    read(text);
    ASSERT_TRUE(list.schemas().contains("Fresh"));
    EXPECT_EQ(list.currentName(), "Fresh");
    EXPECT_EQ(list.schemas().at("Fresh").value, 8);
    // The user's own entry is replaced, so the list stays at four entries and gets no "Fresh1".
    read(R"(<ToneTable current="Fresh"><Tone value="9"/></ToneTable>)");
    EXPECT_EQ(list.schemas().size(), 4u);
    EXPECT_EQ(list.schemas().at("Fresh").value, 9);
}

TEST_F(SchemaManagerProxyTest, EmbeddedSchemaNeverOverwritesAReadOnlyOne)
{
    // Std keeps its value 1. The embedded record goes under the next free name, "Std1", and that
    // one becomes current.
    read(R"(<ToneTable current="Std"><Tone value="5"/></ToneTable>)");
    EXPECT_EQ(list.schemas().at("Std").value, 1);
    EXPECT_EQ(list.currentName(), "Std1");
    EXPECT_EQ(list.schemas().at("Std1").value, 5);
}

TEST_F(SchemaManagerProxyTest, EmbeddedSchemaOverwritesABuiltInOneThatIsNotReadOnly)
{
    // Only readOnly protects an entry here; isDefault alone does not. Soft changes from 2 to 6 and
    // no "Soft1" appears.
    read(R"(<ToneTable current="Soft"><Tone value="6" isDefault="true"/></ToneTable>)");
    EXPECT_EQ(list.currentName(), "Soft");
    EXPECT_EQ(list.schemas().at("Soft").value, 6);
    EXPECT_TRUE(list.schemas().at("Soft").isDefault);
}

TEST_F(SchemaManagerProxyTest, EmbeddedSchemaWithoutCurrentGoesUnderImportedProfile)
{
    // Without a current attribute there is no name to store the record under, so a fixed one is
    // used.
    read(R"(<ToneTable><Tone value="4"/></ToneTable>)");
    EXPECT_EQ(list.currentName(), "Imported Profile");
    EXPECT_EQ(list.schemas().at("Imported Profile").value, 4);
}

TEST_F(SchemaManagerProxyTest, WritingABuiltInSchemaGivesOnlyItsNameAUserSchemaTravelsAlong)
{
    struct Case {
        const char* current;
        bool embedded;
    };
    // Soft can be edited but is marked isDefault, and that mark decides: like Std it is written by
    // name alone. Mine could not be found elsewhere by its name, so its record goes along.
    for (const Case& c : { Case { "Std", false }, Case { "Soft", false }, Case { "Mine", true } }) {
        list.setCurrentName(c.current);
        XmlDocument written("ToneTable");
        XmlElement root = written.root();
        proxy.writeToElement(root);
        EXPECT_EQ(root.attribute("current").value(), c.current);
        const XmlElement child = root.firstChild("Tone");
        EXPECT_EQ(bool(child), c.embedded) << c.current;
        if (c.embedded) {
            EXPECT_EQ(child.attribute("value").value(), "3");
        }
    }
}

TEST(SchemaManagerProxy, EmptyListWritesTheLiveRecord)
{
    ToneManager list;
    Tone live;
    live.value = 11;
    ToneProxy proxy(list, live);
    XmlDocument written("ToneTable");
    XmlElement root = written.root();
    // No entry is current, so the name is empty and the values come from the live record instead.
    proxy.writeToElement(root);
    EXPECT_EQ(root.attribute("current").value(), "");
    EXPECT_EQ(root.firstChild("Tone").attribute("value").value(), "11");
}

TEST(ToolbarSchemeProxy, CurrentNameInstallsTheSchemasRowsAsTheLiveToolbarTable)
{
    ToolbarSchemaManager list;
    ASSERT_TRUE(list.loadFromText(R"(<ToolbarSchemaTable current="Standard">
  <ToolbarSchema name="Standard" readOnly="true" isDefault="true">
    <Toolbars><Toolbar><Row0><Tool id="ID_FILE_OPEN"/><Tool id="ID_TOOLS_PLAY"/></Row0></Toolbar></Toolbars>
  </ToolbarSchema>
  <ToolbarSchema name="Minimal" readOnly="true" isDefault="true">
    <Toolbars><Toolbar><Row0><Tool id="ID_TOOLS_PLAY"/></Row0></Toolbar></Toolbars>
  </ToolbarSchema>
</ToolbarSchemaTable>)"));
    ProfileProxies::ToolbarSchemeProxy proxy(list);
    // The table outlives this test, so it is emptied before and after; the rows found below can
    // then only come from the proxy.
    ToolbarTable::getInstance().rows.clear();

    XmlDocument document = parse(R"(<ToolbarSchemaTable current="Minimal"/>)");
    proxy.readFromElement(document.root());

    EXPECT_EQ(list.currentName(), "Minimal");
    const auto& rows = ToolbarTable::getInstance().rows;
    // Minimal has one row with one tool. Had Standard been installed, the row would hold two.
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].size(), 1u);
    EXPECT_EQ(rows[0][0].code(), list.schemas().at("Minimal").table.rows[0][0].code());
    ToolbarTable::getInstance().rows.clear();
}

} // namespace
