/*
 * Imports XML tables of records into a SchemaManager list and checks which ones are added, which
 * are skipped and under what names. The fixture loads a list of two records and binds an importer
 * to it. Each fixture test then feeds a table in, either directly or through a Profile file, and
 * compares the importer's two name lists with the list itself. A separate record type whose reader
 * can throw shows what remains when an import stops halfway.
 */
#include "Profiles/ImportSchemaItems.h"

#include "Profiles/Profile.h"
#include "Profiles/SchemaManager.h"

#include "TestRecords.h"
#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace ProfilesTest;

namespace {

using ToneManager = SchemaManager<Tone, IsCategorized, TranslateNames>;
using Importer = ImportSchemaItems<ToneManager>;

// A record whose reading fails on the attribute "broken".
struct Fragile : Tone {
    // Throws before the base class reads anything, so a broken element never gets as far as
    // setting the Tone fields.
    void readFromElement(const XmlElement& element) override
    {
        if (element.attribute("broken"))
            throw NMException("broken record");
        Tone::readFromElement(element);
    }
    std::string elementName() const override { return "Fragile"; }
};

} // namespace

// The unnamed namespace is closed around this because a specialization has to stand in a namespace
// that encloses the template. It also has to come before FragileManager is first used, or the
// general template would already have been instantiated.
template <> struct SchemaKind<Fragile> : SchemaKindDefaults<Fragile> {
    static constexpr const char* tableElement = "FragileTable";
    static constexpr const char* entryElement = "Fragile";
    static constexpr bool dropsInvisible = false;
};

namespace {

using FragileManager = SchemaManager<Fragile, IsNotCategorized, TranslateNames>;

XmlDocument parse(const char* text)
{
    return XmlDocument::parse(text, std::strlen(text));
}

// The values 1 and 2 matter: a test record counts as known when its content matches one of these,
// so new records use other values.
const char* const kList = R"(<ToneTable current="Std">
  <Tone name="Std" value="1" readOnly="true" isDefault="true"/>
  <Tone name="Mine" value="2" category="Own"/>
</ToneTable>)";

class ImportSchemaItemsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(list.loadFromText(kList)); }

    // The document lives for this call, so the checks that follow rely on what the importer and
    // the list have stored themselves.
    void import(const char* text)
    {
        XmlDocument document = parse(text);
        importer.readFromElement(document.root());
    }

    // Declared before the importer, which works on this very list: members are built in this order
    // and destroyed in reverse.
    ToneManager list;
    Importer importer { list };
};

TEST_F(ImportSchemaItemsTest, ElementNameIsTheManagers)
{
    EXPECT_EQ(importer.elementName(), "ToneTable");
}

TEST_F(ImportSchemaItemsTest, ExportedTableOfTheSameManagerImportsNothing)
{
    XmlDocument exported("ToneTable");
    XmlElement root = exported.root();
    list.writeSelectedSchemas(root, { "Std", "Mine" });
    // Renamed in the file: names play no part.
    root.children()[1].setAttribute("name", "Renamed");
    // "Renamed" still holds value 2 and category "Own", the content of "Mine", so it is skipped
    // and reported under the name it has in the file.
    importer.readFromElement(root);
    EXPECT_TRUE(importer.importedNames().isEmpty());
    EXPECT_EQ(importer.skippedNames(), (QList<QByteArray> { "Std", "Renamed" }));
    EXPECT_EQ(list.schemas().size(), 2u);
    EXPECT_FALSE(LoadableFromXML::s_mergeFlag);
}

TEST_F(ImportSchemaItemsTest, ChangedSchemaUnderATakenNameGetsAUniqueNameAndLeavesTheOldOne)
{
    import(R"(<ToneTable><Tone name="Mine" value="7" category="Own"/></ToneTable>)");
    // The report gives the name from the file, not the "Mine1" under which the record is stored.
    EXPECT_EQ(importer.importedNames(), (QList<QByteArray> { "Mine" }));
    EXPECT_EQ(list.schemas().at("Mine").value, 2);
    ASSERT_TRUE(list.schemas().contains("Mine1"));
    EXPECT_EQ(list.schemas().at("Mine1").value, 7);
    EXPECT_EQ(list.schemas().at("Mine1").category, "Own");
}

TEST_F(ImportSchemaItemsTest, EqualChildrenOfOneFileAreBothImportedAndNoneStaysBuiltIn)
{
    import(R"(<ToneTable>
  <Tone name="New" value="5" readOnly="true" isDefault="true"/>
  <Other name="Ignored"/>
  <Tone name="New" value="5" readOnly="true" isDefault="true"/>
</ToneTable>)");
    // Equality is judged against the list as it was before this import. The second "New" is
    // therefore not a duplicate of the first; it is added as "New1" and, being the last one added,
    // becomes current.
    EXPECT_EQ(importer.importedNames(), (QList<QByteArray> { "New", "New" }));
    EXPECT_TRUE(importer.skippedNames().isEmpty());
    ASSERT_TRUE(list.schemas().contains("New1"));
    EXPECT_EQ(list.currentName(), "New1");
    for (const char* name : { "New", "New1" }) {
        EXPECT_FALSE(list.schemas().at(name).readOnly) << name;
        EXPECT_FALSE(list.schemas().at(name).isDefault) << name;
    }
}

TEST_F(ImportSchemaItemsTest, TableWithoutRecordsLeavesEverythingAlone)
{
    import(R"(<ToneTable><Hidden h0="Std"/></ToneTable>)");
    EXPECT_TRUE(importer.importedNames().isEmpty());
    EXPECT_TRUE(importer.skippedNames().isEmpty());
    EXPECT_EQ(list.schemas().size(), 2u);
    // The current schema moves when a record is added; with none added it stays "Std".
    EXPECT_EQ(list.currentName(), "Std");
}

TEST_F(ImportSchemaItemsTest, UnnamedChildTakesThePreviousNameAndNoneBeforeTheFirstIsAdded)
{
    import(R"(<ToneTable><Tone value="8"/><Tone name="Named" value="9"/><Tone value="10"/></ToneTable>)");
    // The first child has no name to inherit and is dropped. The third inherits "Named", which is
    // taken by then, and becomes "Named1": two added to the two loaded makes four.
    EXPECT_EQ(importer.importedNames(), (QList<QByteArray> { "Named", "Named" }));
    EXPECT_EQ(list.schemas().at("Named1").value, 10);
    EXPECT_EQ(list.schemas().size(), 4u);
}

TEST_F(ImportSchemaItemsTest, ListsReportOnlyTheLatestImport)
{
    import(R"(<ToneTable><Tone name="A" value="30"/></ToneTable>)");
    import(R"(<ToneTable><Tone name="B" value="30"/></ToneTable>)");
    // "B" has the content of "A", which the earlier import left in the list, so it is skipped. "A"
    // is gone from the report because each import starts with fresh lists.
    EXPECT_TRUE(importer.importedNames().isEmpty());
    EXPECT_EQ(importer.skippedNames(), (QList<QByteArray> { "B" }));
}

TEST(ImportSchemaItems, FailingRecordEndsTheImportKeepsWhatWasAddedAndClearsTheMergeFlag)
{
    FragileManager list;
    ImportSchemaItems<FragileManager> importer(list);
    XmlDocument document = parse(R"(<FragileTable>
  <Fragile name="First" value="1"/>
  <Fragile name="Broken" value="2" broken="true"/>
  <Fragile name="Never" value="3"/>
</FragileTable>)");
    EXPECT_THROW(importer.readFromElement(document.root()), NMException);
    // The flag is static and shared by all readers, so it has to be cleared on the way out of an
    // exception too.
    EXPECT_FALSE(LoadableFromXML::s_mergeFlag);
    EXPECT_TRUE(list.schemas().contains("First"));
    EXPECT_FALSE(list.schemas().contains("Never"));
}

TEST_F(ImportSchemaItemsTest, MalformedFileNeverReachesTheImporter)
{
    TestSupport::TempDir dir;
    // Both elements are left unclosed, so parsing fails before any table can be handed on.
    TestSupport::writeFile(dir.file("bad.tsy"), "<TonalrixSurveyor><ToneTable>");
    Profile profile(true);
    profile.addElement(&importer);
    EXPECT_THROW(profile.loadFromFile(dir.file("bad.tsy").string()), NMException);
    EXPECT_TRUE(importer.importedNames().isEmpty());
    EXPECT_EQ(list.schemas().size(), 2u);
}

TEST_F(ImportSchemaItemsTest, ProfileFileHandsItsTableToTheImporter)
{
    TestSupport::TempDir dir;
    TestSupport::writeFile(dir.file("p.tsy"), R"(<TonalrixSurveyor releaseVersion="7">
  <ToneTable>
    <Tone name="Std" value="1" readOnly="true" isDefault="true"/>
    <Tone name="Extra" value="4"/>
  </ToneTable>
</TonalrixSurveyor>)");
    Profile profile(true);
    profile.addElement(&importer);
    profile.loadFromFile(dir.file("p.tsy").string());
    EXPECT_EQ(importer.importedNames(), (QList<QByteArray> { "Extra" }));
    EXPECT_EQ(importer.skippedNames(), (QList<QByteArray> { "Std" }));
    // "Std" matches the loaded record and is skipped, which leaves "Extra" as the last one added
    // and so the current one.
    EXPECT_EQ(list.currentName(), "Extra");
}

} // namespace
