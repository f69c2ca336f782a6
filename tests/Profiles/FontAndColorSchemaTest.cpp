#include "Profiles/FontAndColorSchema.h"

#include "Settings/Colors/ColorTableEntries.h"
#include "TestRecords.h"

#include <QFont>

#include <gtest/gtest.h>

#include <set>
#include <string>

using ProfilesTest::MergeScope;

namespace {

// The first colour entry that carries a line width.
int firstEntryWithWidth()
{
    for (int id = 0; id < ColorTable::numEntries; ++id) {
        if (ColorTable::hasLineWidth(id))
            return id;
    }
    return -1;
}

bool anyStandardColorSet()
{
    for (int id = 0; id < ColorTable::numEntries; ++id) {
        if (FontAndColorSchema::standardColorTable().isSet(id))
            return true;
    }
    return false;
}

struct Written {
    XmlDocument document;
    XmlElement root;
    // The names of the written colours.
    std::set<std::string> colors;
};

Written write(const FontAndColorSchema& schema)
{
    Written written { XmlDocument("FontAndColorSchema"), {}, {} };
    written.root = written.document.root();
    schema.writeToElement(written.root);
    for (const XmlElement& color : written.root.firstChild("Colors").children("Color"))
        written.colors.insert(color.attribute("name").value());
    return written;
}

FontAndColorSchema read(const std::string& text)
{
    const XmlDocument document = XmlDocument::parse(text.data(), text.size());
    FontAndColorSchema schema;
    schema.readFromElement(document.root());
    return schema;
}

std::string xmlName(int id)
{
    return ColorTableEntries::entry(id).xmlName;
}

// The standard colour table is process-wide; these cases need it as it is at
// start, before a schema marked isStandard was read (ctest runs every case in a
// process of its own).
TEST(FontAndColorSchemaStartTest, WithoutAStandardEverySetColourIsWrittenAndTheFallbackHasDefaults)
{
    if (anyStandardColorSet())
        GTEST_SKIP() << "a standard schema was read earlier in this process";

    const Written written = write(FontAndColorSchema());
    EXPECT_EQ(written.colors.count(xmlName(ColorTable::Background)), 1u);
    EXPECT_GT(written.colors.size(), 50u);

    FontAndColorSchemaManager manager;
    manager.setDefaultName("Standard");
    ASSERT_TRUE(manager.loadFromText("<FontAndColorTable/>"));
    ASSERT_NE(manager.current(), nullptr);
    EXPECT_TRUE(manager.current()->readOnly);
    for (int id = 0; id < ColorTable::numEntries; ++id) {
        EXPECT_EQ(manager.current()->colors.color(id), ColorTable::defaultInstance().color(id)) << id;
    }
}

TEST(FontAndColorSchemaTest, RoundTripsColoursFontsAndFlags)
{
    const int widthId = firstEntryWithWidth();
    ASSERT_GE(widthId, 0);
    FontAndColorSchema schema;
    schema.colors.setQColor(ColorTable::Background, QColor(10, 20, 30));
    schema.colors.setLineWidth(widthId, 3.5f);
    schema.fonts.fonts[FontTable::Piano] = { "Courier", 14.5, true };
    schema.readOnly = true;

    const Written written = write(schema);
    EXPECT_EQ(written.root.attribute("readOnly").value(), "true");
    EXPECT_EQ(written.root.attribute("isDefault").value(), "false");
    EXPECT_TRUE(written.root.attribute("isStandard").isNull());
    EXPECT_EQ(written.root.firstChild("Fonts").children("Font").size(), 1u);

    const FontAndColorSchema back = read(written.root.toText());
    EXPECT_EQ(back.colors.getQColor(ColorTable::Background), QColor(10, 20, 30));
    EXPECT_FLOAT_EQ(back.colors.lineWidth(widthId), 3.5f);
    EXPECT_EQ(back.fonts.fonts[FontTable::Piano].face, "Courier");
    EXPECT_DOUBLE_EQ(back.fonts.fonts[FontTable::Piano].size, 14.5);
    EXPECT_TRUE(back.fonts.fonts[FontTable::Piano].bold);
    EXPECT_TRUE(back.readOnly);
    EXPECT_FALSE(back.isDefault);
}

TEST(FontAndColorSchemaTest, MissingChildrenGiveDefaults)
{
    const FontAndColorSchema schema = read(R"(<FontAndColorSchema isDefault="true"/>)");
    EXPECT_TRUE(schema.isDefault);
    EXPECT_FALSE(schema.readOnly);
    EXPECT_EQ(schema.colors.color(ColorTable::Background),
        ColorTable::defaultInstance().color(ColorTable::Background));
    EXPECT_EQ(schema.fonts.fonts[FontTable::Scales].face, "Arial");
}

// A schema marked isStandard sets the colours the others are written against.
TEST(FontAndColorSchemaTest, ColoursEqualToTheStandardAreNotWritten)
{
    const int widthId = firstEntryWithWidth();
    const std::string standardText = "<FontAndColorSchema isStandard=\"true\"><Colors>"
                                     "<Color name=\""
        + xmlName(ColorTable::Background) + "\" value=\"0A141E\"/></Colors></FontAndColorSchema>";
    const FontAndColorSchema standard = read(standardText);
    EXPECT_EQ(FontAndColorSchema::standardColorTable().getQColor(ColorTable::Background), QColor(10, 20, 30));

    FontAndColorSchema schema = standard;
    EXPECT_TRUE(write(schema).colors.empty());

    schema.colors.setQColor(ColorTable::SelectedBackground, QColor(1, 2, 3));
    schema.colors.setLineWidth(widthId, schema.colors.lineWidth(widthId) + 1.0f);
    EXPECT_EQ(write(schema).colors,
        (std::set<std::string> { xmlName(ColorTable::SelectedBackground), xmlName(widthId) }));

    // The fall-back schema now takes the standard colours.
    FontAndColorSchema fallback;
    fallback.fonts.fonts[FontTable::Scales].face = "Courier";
    fallback.loadDefault();
    EXPECT_EQ(fallback.colors.getQColor(ColorTable::Background), QColor(10, 20, 30));
    EXPECT_EQ(fallback.fonts.fonts[FontTable::Scales].face, "Arial");
}

TEST(FontAndColorSchemaTest, ManagerKeepsBuiltInsAndWritesTheUsersSchemas)
{
    FontAndColorSchemaManager manager;
    manager.setDefaultName("Standard");
    ASSERT_TRUE(manager.loadFromText(R"(<FontAndColorTable current="Standard">
        <FontAndColorSchema name="Standard" readOnly="true" isDefault="true" isStandard="true"/>
        <FontAndColorSchema name="White Background" readOnly="true" isDefault="true">
          <Colors><Color name="Background" value="FFFFFF"/></Colors>
        </FontAndColorSchema>
      </FontAndColorTable>)"));
    {
        MergeScope merge;
        ASSERT_TRUE(manager.loadFromText(R"(<FontAndColorTable releaseVersion="7" current="Mine">
            <FontAndColorSchema name="Mine" readOnly="false" isDefault="false">
              <Fonts><Font name="Scales" face="Courier" size="9" bold="false" os="osx"/></Fonts>
            </FontAndColorSchema>
          </FontAndColorTable>)"));
    }
    EXPECT_EQ(manager.currentName(), "Mine");
    EXPECT_EQ(manager.builtInNames(), (std::vector<std::string> { "Standard", "White Background" }));

    std::string text;
    manager.saveToText(text, false);
    FontAndColorSchemaManager reread;
    ASSERT_TRUE(reread.loadFromText(text.c_str()));
    EXPECT_EQ(reread.schemas().size(), 1u);
    ASSERT_NE(reread.current(), nullptr);
    EXPECT_EQ(reread.currentName(), "Mine");
    EXPECT_EQ(reread.current()->fonts.fonts[FontTable::Scales].face, "Courier");
    EXPECT_DOUBLE_EQ(reread.current()->fonts.fonts[FontTable::Scales].size, 9.0);
}

TEST(FontAndColorSchemaTest, ApplyingPutsColoursAndFontsInForce)
{
    FontAndColorSchema schema;
    schema.colors.setQColor(ColorTable::Background, QColor(10, 20, 30));
    schema.colors.setQColor(ColorTable::SpectrumLine, QColor(40, 50, 60));
    schema.fonts.fonts[FontTable::VowelChart] = { "Courier", 20.0, true };
    ColorTable::ColorTableInstance linked(true, true);
    linked.setQColor(ColorTable::SpectrumLine, QColor(70, 80, 90));

    schema.apply(linked);
    EXPECT_EQ(ColorTable::getQColor(ColorTable::Background), QColor(10, 20, 30));
    EXPECT_EQ(ColorTable::getQColor(ColorTable::SpectrumLine), QColor(70, 80, 90));
    EXPECT_EQ(FontTable::getFont(FontTable::VowelChart).face, "Courier");

    QFont font;
    FontData::createFont(FontTable::getFont(FontTable::VowelChart), font);
    EXPECT_EQ(font.family(), "Courier");
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 20.0);
    EXPECT_EQ(font.weight(), QFont::Bold);

    FontAndColorSchema().apply(linked);
    EXPECT_EQ(FontTable::getFont(FontTable::VowelChart).face, "Doulos SIL");
}

} // namespace
