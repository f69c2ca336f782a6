/*
 * Tests the table of named colours and line widths: its defaults, its XML form and the current
 * table that the static getters read. Instance(false, true) is a full table that starts from the
 * defaults; Instance(true, false) is a linked table that starts with nothing set and holds just
 * the entries that override a scheme. applySchemeColors combines one of each into the current
 * table. That table is shared by the whole process, so the fixture restores it after each test.
 */
#include "Settings/Colors/ColorTable.h"

#include "Core/Ui/CDPI.h"
#include "Settings/Colors/ColorTableEntries.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using Instance = ColorTable::ColorTableInstance;

XmlDocument parse(const std::string& text)
{
    return XmlDocument::parse(text.c_str(), text.size());
}

std::string colorsElement(const std::string& name, const std::string& value)
{
    return "<Colors><Color name=\"" + name + "\" value=\"" + value + "\"/></Colors>";
}

class ColorTableTest : public testing::Test {
protected:
    // The current table is process-wide: put the defaults back.
    void TearDown() override
    {
        // An empty linked table overrides nothing, so this brings back the plain defaults, also
        // after a test that stopped early.
        ColorTable::applySchemeColors(ColorTable::defaultInstance(), Instance(true, false));
    }
};

TEST_F(ColorTableTest, DefaultTableHoldsTheBuiltInValues)
{
    const Instance& defaults = ColorTable::defaultInstance();
    // Words hold alpha, blue, green and red from the top byte down, while the text form starts
    // with red.
    EXPECT_EQ(defaults.color(ColorTable::Background), 0x060606u);
    EXPECT_EQ(defaults.color(ColorTable::PitchLine), 0xF0B647u); // written 47B6F0
    EXPECT_EQ(defaults.color(ColorTable::FrequencyFilterFrameLine), 0xC8FFDCDCu);
    EXPECT_EQ(defaults.color(ColorTable::ImageExportArea), 0x66FF50FFu);
    EXPECT_EQ(defaults.color(0), 0u); // group heading
    EXPECT_FLOAT_EQ(defaults.lineWidth(ColorTable::AverageSpectrumLine), 1.65f);
    EXPECT_FLOAT_EQ(defaults.lineWidth(ColorTable::FrequencyFilterFrameLine), 1.5f);
    EXPECT_FLOAT_EQ(defaults.lineWidth(ColorTable::Background), 2.0f);
    EXPECT_FALSE(defaults.isLinked());
    // A switch is stored as a colour entry; a colour of 0 turns it off, as a later test shows.
    EXPECT_TRUE(ColorTable::isSwitchOn(ColorTable::AutomaticMarkerColors));
}

TEST_F(ColorTableTest, ReadsValuesIntoColourWords)
{
    // Six digits are RRGGBB and eight are RRGGBBAA. D04E40 becomes 0x404ED0, and 11223344 puts its
    // last pair, 44, into the top byte. A text of another length gives black but keeps the entry's
    // default alpha, 0x66 for the export area.
    const struct {
        const char* name;
        const char* value;
        uint32_t expected;
    } cases[] = {
        { "Background", "d04e40", 0x404ED0u }, // either case
        { "Background", "D04E40FF", 0x404ED0u }, // alpha dropped without an alpha kind
        { "Image Export Area", "112233", 0x66332211u }, // default alpha kept
        { "Image Export Area", "11223344", 0x44332211u },
        { "Background", "12345", 0u }, // other lengths give black
        { "Image Export Area", "1234", 0x66000000u },
        { "Background", "12zz56", 0x12u }, // the rest after a bad pair stays 0
    };
    for (const auto& c : cases) {
        // A new table for each case, so no value carries over from the one before.
        Instance table(false, true);
        XmlDocument doc = parse(colorsElement(c.name, c.value));
        table.readFromElement(doc.root());
        const int id
            = c.name == std::string("Background") ? ColorTable::Background : ColorTable::ImageExportArea;
        EXPECT_EQ(table.color(id), c.expected) << c.name << " " << c.value;
    }
}

TEST_F(ColorTableTest, ReadingSkipsUnknownNamesAndKeepsWidthsOnlyWhereTheyBelong)
{
    Instance table(false, true);
    // Just the last line may change something. An empty value keeps the default colour, Background
    // has no width of its own to set, and SpectrumLine takes its width even without a value.
    XmlDocument doc = parse("<Colors>"
                            "<Color name=\"FrequencyFilter\" value=\"FFFFFF\"/>"
                            "<Color name=\"Aux Font\" value=\"FFFFFF\"/>"
                            "<Color value=\"FFFFFF\"/>"
                            "<Other name=\"Background\" value=\"FFFFFF\"/>"
                            "<Color name=\"Background\" value=\"\" width=\"7\"/>"
                            "<Color name=\"SpectrumLine\" width=\"4.5\"/>"
                            "</Colors>");
    table.readFromElement(doc.root());
    // The whole table is checked, so a value that landed in a wrong entry would be found too.
    for (int id = 0; id < ColorTable::numEntries; ++id) {
        EXPECT_EQ(table.color(id), ColorTable::defaultInstance().color(id)) << id;
        if (id != ColorTable::SpectrumLine) {
            EXPECT_EQ(table.lineWidth(id), ColorTable::defaultInstance().lineWidth(id)) << id;
        }
    }
    EXPECT_FLOAT_EQ(table.lineWidth(ColorTable::SpectrumLine), 4.5f);
}

TEST_F(ColorTableTest, ReadingStartsFromTheTableKindsResetValues)
{
    Instance full(false, true);
    full.setColor(ColorTable::Background, 0x123456);
    XmlDocument empty = parse("<Colors/>");
    // Reading first drops what the table held, so 0x123456 must not survive even though the
    // element names no colour.
    full.readFromElement(empty.root());
    EXPECT_EQ(full.color(ColorTable::Background), 0x060606u);

    Instance linked(true, false);
    linked.setColor(ColorTable::Background, 0x123456);
    // A null element is accepted and leaves the linked table with nothing set, not with the
    // defaults.
    linked.readFromElement(XmlElement());
    for (int id = 0; id < ColorTable::numEntries; ++id)
        EXPECT_FALSE(linked.isSet(id)) << id;
}

TEST_F(ColorTableTest, WritesOnlySetEntriesAndNoGroupHeadings)
{
    XmlDocument defaults("Colors");
    XmlElement root = defaults.root();
    ColorTable::defaultInstance().writeToElement(root);
    // The count covers the entries that are not group headings, so it changes when a colour is
    // added to or removed from the table.
    EXPECT_EQ(root.children("Color").size(), 90u);

    Instance linked(true, false);
    linked.setColor(ColorTable::Background, 0x0000FF);
    XmlDocument doc("LinkedColors");
    XmlElement linkedRoot = doc.root();
    linked.writeToElement(linkedRoot);
    const auto children = linkedRoot.children();
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0].attribute("name").value(), "Background");
    // The word 0x0000FF is red, which the text form writes with the red pair first.
    EXPECT_EQ(children[0].attribute("value").value(), "FF0000");
    EXPECT_TRUE(children[0].attribute("width").isNull());
}

TEST_F(ColorTableTest, WritesAlphaAndWidthAsTheXmlFormHasThem)
{
    XmlDocument doc("Colors");
    XmlElement root = doc.root();
    ColorTable::defaultInstance().writeToElement(root);
    for (const XmlElement& child : root.children()) {
        if (child.attribute("name").value() == "FrequencyFilterFrameLine") {
            // The word 0xC8FFDCDC is written as red DC, green DC, blue FF and then alpha C8.
            EXPECT_EQ(child.attribute("value").value(), "DCDCFFC8");
            EXPECT_EQ(child.attribute("width").value(), "1.5");
        }
        if (child.attribute("name").value() == "AverageSpectrumLine") {
            // The width is written in its short form, without the digits that a float adds when
            // 1.65 is widened to double.
            EXPECT_EQ(child.attribute("width").value(), "1.65");
        }
    }
}

TEST_F(ColorTableTest, RoundTripKeepsEveryColourAndWidth)
{
    Instance table(false, true);
    for (int id = 1; id < ColorTable::numEntries; ++id) {
        // Each entry gets its own colour (id 2 gives 0x020406), so swapped entries would show.
        // Entries with alpha also get 0x80 in the top byte, to check that it survives.
        table.setColor(id,
            (table.flags(id) & ColorTableEntries::Alpha) ? 0x80000000u + id * 999 : uint32_t(id * 0x010203));
        // Moves each width off its default, so a width that was not read back cannot pass by
        // chance.
        table.setLineWidth(id, table.lineWidth(id) + 0.25f);
    }
    XmlDocument doc("Colors");
    XmlElement root = doc.root();
    table.writeToElement(root);
    const std::string text = doc.toText();

    Instance copy(false, true);
    XmlDocument parsed = parse(text);
    copy.readFromElement(parsed.root());
    for (int id = 0; id < ColorTable::numEntries; ++id) {
        // Headings are not written, so the copy cannot have the colours given to them above.
        if (table.flags(id) & ColorTableEntries::Group)
            continue;
        EXPECT_EQ(copy.color(id), table.color(id)) << id;
        if (ColorTable::hasLineWidth(id)) {
            EXPECT_FLOAT_EQ(copy.lineWidth(id), table.lineWidth(id)) << id;
        }
    }
}

TEST_F(ColorTableTest, KeepDifferencesLeavesOnlyChangedEntriesSet)
{
    Instance scheme(false, true);
    scheme.setColor(ColorTable::Background, 0xFFFFFF);
    scheme.setLineWidth(ColorTable::TemperedLine, 5.0f);
    scheme.setLineWidth(ColorTable::Selected, 9.0f); // no width: not a difference
    Instance linked(true, false);
    linked.keepDifferencesFromDefaults(scheme);
    for (int id = 0; id < ColorTable::numEntries; ++id) {
        // TemperedLine counts as changed through its width alone. Selected does not, because it
        // has no line width.
        const bool expected = id == ColorTable::Background || id == ColorTable::TemperedLine;
        EXPECT_EQ(linked.isSet(id), expected) << id;
    }
    EXPECT_EQ(linked.color(ColorTable::Background), 0xFFFFFFu);
    EXPECT_FLOAT_EQ(linked.lineWidth(ColorTable::TemperedLine), 5.0f);
}

TEST_F(ColorTableTest, ApplySchemeColorsLaysLinkedColoursButNotWidthsOver)
{
    Instance scheme(false, true);
    scheme.setLineWidth(ColorTable::TemperedLine, 3.0f);
    Instance linked(true, false);
    XmlDocument doc = parse("<LinkedColors>"
                            "<Color name=\"Background\" value=\"FFFFFF\"/>"
                            "<Color name=\"TemperedLine\" value=\"101010\" width=\"1\"/>"
                            "</LinkedColors>");
    linked.readFromElement(doc.root());
    // The linked table replaces colours only: TemperedLine becomes 0x101010 but keeps the scheme's
    // width of 3, not the linked 1. Entries that are not linked keep the scheme's colour.
    ColorTable::applySchemeColors(scheme, linked);
    EXPECT_EQ(ColorTable::getColorRgb(ColorTable::Background), 0xFFFFFFFFu);
    EXPECT_EQ(ColorTable::instance().color(ColorTable::TemperedLine), 0x101010u);
    EXPECT_FLOAT_EQ(ColorTable::getLineWidth(ColorTable::TemperedLine), 3.0f);
    EXPECT_EQ(ColorTable::instance().color(ColorTable::SpectrumLine), scheme.color(ColorTable::SpectrumLine));
}

TEST_F(ColorTableTest, AlphaOnlyCountsForAlphaEntries)
{
    Instance scheme(false, true);
    // PitchLine has no alpha, so the top byte 0x12 must vanish and the getters must report it as
    // opaque.
    scheme.setColor(ColorTable::PitchLine, 0x12345678);
    scheme.setColor(ColorTable::AutomaticMarkerColors, 0);
    ColorTable::applySchemeColors(scheme, Instance(true, false));
    EXPECT_EQ(ColorTable::getColorRgb(ColorTable::PitchLine), 0xFF345678u);
    EXPECT_EQ(ColorTable::getColorWithAlpha(ColorTable::PitchLine), 0xFF345678u);
    EXPECT_EQ(ColorTable::getColorWithAlpha(ColorTable::FrequencyFilterFrameLine) >> 24, 0xC8u);
    EXPECT_EQ(ColorTable::getQColor(ColorTable::PitchLine).alpha(), 255);
    EXPECT_EQ(ColorTable::getQColor(ColorTable::FrequencyFilterFrameLine).alpha(), 0xC8);
    EXPECT_FLOAT_EQ(ColorTable::getRgbaF(ColorTable::instance(), ColorTable::PitchLine).alpha, 1.0f);
    EXPECT_NEAR(
        ColorTable::getRgbaF(ColorTable::instance(), ColorTable::ImageExportArea).alpha, 0x66 / 255.0f, 1e-6);
    EXPECT_FALSE(ColorTable::isSwitchOn(ColorTable::AutomaticMarkerColors));

    Instance table(false, true);
    // The alpha is returned even where the entry cannot store it, so the caller still gets the 40.
    // ImageExportArea does store it, as 0x28.
    EXPECT_EQ(table.setQColor(ColorTable::PitchLine, QColor(1, 2, 3, 40)), 40);
    EXPECT_EQ(table.color(ColorTable::PitchLine), 0x030201u);
    table.setQColor(ColorTable::ImageExportArea, QColor(1, 2, 3, 40));
    EXPECT_EQ(table.color(ColorTable::ImageExportArea), 0x28030201u);
}

TEST_F(ColorTableTest, NamesAndCustomisation)
{
    EXPECT_EQ(ColorTable::displayName(ColorTable::Background), "Background");
    EXPECT_EQ(ColorTable::displayName(ColorTable::TemperedLine), "Background Line");
    // Plain numbers are used here, so these checks depend on the order of the entries and need new
    // ids when entries are inserted before them.
    EXPECT_EQ(ColorTable::displayName(38), "Note Sliders");
    // Ids outside the table, above or below, give an empty name instead of reading past the
    // entries.
    EXPECT_TRUE(ColorTable::displayName(106).isEmpty());
    EXPECT_TRUE(ColorTable::displayName(-1).isEmpty());
    EXPECT_FALSE(ColorTable::isCustomizable(57));
    EXPECT_TRUE(ColorTable::isCustomizable(51));
    EXPECT_FALSE(ColorTable::isCustomizable(106));
}

TEST_F(ColorTableTest, ScaledLineWidthFollowsTheDevicePixelRatio)
{
    // The ratio is global, so it is saved and put back. EXPECT checks do not leave the function,
    // so the last line runs even after a failure.
    const double before = CDPI::devicePixelRatio;
    CDPI::devicePixelRatio = 2.0;
    // 1.65 * 2 = 3.3: the stored width is multiplied by the ratio when it is asked for.
    EXPECT_FLOAT_EQ(ColorTable::getScaledLineWidth(ColorTable::AverageSpectrumLine), 3.3f);
    CDPI::devicePixelRatio = before;
}

} // namespace
