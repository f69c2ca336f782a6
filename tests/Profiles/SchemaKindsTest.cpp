/*
 * Loads two real schema kinds from XML and checks how their managers treat invisible entries,
 * built-ins and an empty table. Analyzer data drops invisible entries, colour gradients keep them.
 * In both cases an empty table gives a read-only entry under the default name, which must be set
 * before loading.
 */
#include "Profiles/SchemaKinds.h"
#include "Profiles/SchemaManager.h"

#include <gtest/gtest.h>

namespace {

using AnalyzerDataManager = SchemaManager<Options::AnalyzerData, IsCategorized, TranslateNames>;
using ColorGradientManager = SchemaManager<ColorGradientModel, IsNotCategorized, TranslateNames>;

TEST(SchemaKinds, AnalyzerDataTableDropsInvisibleEntries)
{
    AnalyzerDataManager manager;
    manager.setDefaultName("Standard");
    ASSERT_TRUE(manager.loadFromText(R"(<AnalyzerDataTable current="Fine">
        <AnalyzerData name="Fine" numPointsPerTransform="4096" category="Speech"
                      readOnly="true" isDefault="true"/>
        <AnalyzerData name="Gone" isVisible="false"/>
      </AnalyzerDataTable>)"));
    // "Gone" is invisible and never reaches the list.
    ASSERT_EQ(manager.schemas().size(), 1u);
    EXPECT_EQ(manager.current()->numPointsPerTransform, 4096);
    EXPECT_EQ(manager.categoryOf(*manager.current()), "Speech");
    EXPECT_EQ(manager.builtInNames(), std::vector<std::string> { "Fine" });
    EXPECT_EQ(manager.elementName(), "AnalyzerDataTable");

    // A second full read replaces "Fine", so that the fallback entry is all there is.
    manager.loadFromText("<AnalyzerDataTable/>");
    ASSERT_NE(manager.current(), nullptr);
    EXPECT_EQ(manager.currentName(), "Standard");
    EXPECT_TRUE(manager.current()->readOnly);
    // The fallback has the values of a default-constructed record.
    EXPECT_EQ(manager.current()->numPointsPerTransform, Options::AnalyzerData().numPointsPerTransform);
}

TEST(SchemaKinds, ColorGradientTableKeepsEntriesAndFallsBackToBuiltInMap)
{
    ColorGradientManager manager;
    manager.setDefaultName("Standard");
    ASSERT_TRUE(manager.loadFromText(R"(<ColorGradientTable>
        <ColorGradient name="Grey" isVisible="false" readOnly="true" isDefault="true"/>
        <ColorGradient name="Mine" gamma="2.0"/>
      </ColorGradientTable>)"));
    // "Grey" is invisible but counts here, and as a built-in too.
    EXPECT_EQ(manager.schemas().size(), 2u);
    EXPECT_EQ(manager.builtInNames(), std::vector<std::string> { "Grey" });

    XmlDocument document("ColorGradientTable");
    XmlElement root = document.root();
    manager.writeToElement(root);
    const std::vector<XmlElement> entries = root.children("ColorGradient");
    // Only "Mine" is written; "Grey" is marked isDefault and is left out.
    ASSERT_EQ(entries.size(), 1u);
    // The name comes first among the attributes, ahead of the record's own values.
    EXPECT_EQ(entries[0].attributes().front().name(), "name");
    EXPECT_EQ(entries[0].attribute("name").value(), "Mine");

    manager.loadFromText("<ColorGradientTable/>");
    ASSERT_NE(manager.current(), nullptr);
    EXPECT_EQ(manager.currentName(), "Standard");
    EXPECT_TRUE(manager.current()->readOnly);
    EXPECT_FALSE(manager.current()->sliders().empty()) << "the built-in colour map";
}

} // namespace
