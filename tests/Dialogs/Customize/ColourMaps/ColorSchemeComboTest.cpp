/*
 * These tests check the 150-pixel colour strip that the combo box draws in its list items and in
 * its closed state, and the signals and current name kept by the model attached to it. The fixture
 * fills the program-wide map table with known maps before each test and replaces it with a fresh
 * table afterwards. Expected colours come from previewOf(), which fills a table from the same map,
 * and are compared with pixels of a painted image. The model works on its own list, so choices
 * made through it must leave the program's current map alone.
 */
#include "Dialogs/Customize/ColourMaps/ColorSchemeCombo.h"
#include "Dialogs/Customize/ColourMaps/ColorSchemeComboModel.h"

#include "Platform/OsVersion/OsVersion.h"
#include "Profiles/SchemaComboRoles.h"
#include "Settings/Colors/ColorTable.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Slider = ColorGradientModel::Slider;

// The first word goes to position 0 and the second to position 1, with red in the low byte:
// 0x0000FF is red and 0xFF0000 is blue.
ColorGradientModel twoColourMap(uint32_t bottom, uint32_t top)
{
    ColorGradientModel map(false);
    map.sliders().push_back(Slider(0.0f, bottom));
    map.sliders().push_back(Slider(1.0f, top));
    return map;
}

QRgb rgbOf(uint32_t word)
{
    return qRgb(int(word & 0xFF), int((word >> 8) & 0xFF), int((word >> 16) & 0xFF));
}

// The 150 colours a preview of the map shows.
std::vector<uint32_t> previewOf(const ColorGradientModel& source)
{
    ColorGradientModel map(source);
    // One entry for each pixel column of the strip, so entry i is the colour expected i pixels
    // from its left edge. Filling from a copy leaves the caller's map untouched.
    ColorGradientTable table(150, 0);
    map.fillTable(table, ColorTable::getColorRgb(ColorTable::Background), 0.0f);
    return table.entries;
}

// The program's list holds three maps: red to blue, a generated one and a read-only grey one.
class ColorSchemeComboTest : public ::testing::Test {
protected:
    ColorSchemeComboTest()
    {
        ColorMapTable& table = ColorMapTable::instance();
        // Starts from a fresh table, so the list holds exactly the maps added here, whatever ran
        // before.
        table = ColorMapTable();
        std::string name = "Red to Blue";
        table.addSchema(name, twoColourMap(0x0000FF, 0xFF0000), false);
        ColorGradientModel generated(false);
        generated.useGenerator = true;
        name = "Sinebow";
        table.addSchema(name, generated, false);
        name = "Grey";
        table.addSchema(name, twoColourMap(0x202020, 0xE0E0E0), false);
        table.setCurrentName("Red to Blue");
    }
    ~ColorSchemeComboTest() override
    {
        // The version override and the map table are shared by the whole process and would
        // otherwise carry over into the next test.
        OsVersion::clearOverrides();
        ColorMapTable::instance() = ColorMapTable();
    }

    // The assertion leaves only this function when it fails; the calling test goes on.
    void showCombo()
    {
        combo.resize(320, 30);
        combo.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    }

    ColorSchemeCombo combo;
};

TEST_F(ColorSchemeComboTest, ListItemsShowTheirMapWithPositionZeroOnTheLeft)
{
    ColorSchemeComboModel model;
    model.attach(&combo, "Red to Blue");
    ASSERT_EQ(combo.count(), 3);

    struct Case {
        const char* name;
    };
    for (const Case c : { Case { "Red to Blue" }, Case { "Sinebow" } }) {
        SCOPED_TRACE(c.name);
        // The row is looked up by the stored name, since rows do not follow the order in which the
        // maps were added.
        const int row = combo.findData(QString::fromLatin1(c.name), SchemaComboRoles::EntryName);
        ASSERT_GE(row, 0);
        QImage image(300, 20, QImage::Format_RGB32);
        image.fill(Qt::black);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 300, 20);
        {
            // The inner scope ends the painter before the image's pixels are read.
            QPainter painter(&image);
            combo.drawItemExtras(&painter, option, combo.model()->index(row, 0));
        }
        const std::vector<uint32_t> expected = previewOf(model.manager().schemas().at(c.name));
        // The item's right edge is column 299, so the strip covers columns 149 to 298. Index 0
        // reads column 149, 75 reads 224 and 149 reads 298.
        for (int i : { 0, 75, 149 })
            EXPECT_EQ(image.pixel(299 - 150 + i, 10), rgbOf(expected[size_t(i)])) << i;
        // The strip leaves one row free above and below and nothing left of it.
        EXPECT_EQ(image.pixel(299 - 150 + 10, 0), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(299 - 150 + 10, 19), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(299 - 151, 10), qRgb(0, 0, 0));
    }
    // "Grey" was added last but comes first in the list.
    EXPECT_EQ(combo.itemData(0, SchemaComboRoles::EntryName).toString(), "Grey");
}

TEST_F(ColorSchemeComboTest, ClosedComboStripEndsBeforeTheMacMargins)
{
    ColorSchemeComboModel model;
    model.attach(&combo, "Red to Blue");
    showCombo();
    struct Case {
        bool bigSur;
        int rightMargin;
    };
    for (const Case c : { Case { false, 22 }, Case { true, 26 } }) {
        SCOPED_TRACE(c.bigSur);
        // Has to come before both the rectangle and the grab, which depend on it. One combo box
        // serves both cases.
        OsVersion::overrideBigSurOrLater(c.bigSur);
        const QRectF strip = combo.closedPreviewRect();
        // At the width of 320 that showCombo() asks for, the right edge is 319, so the strip
        // starts at 319 - 150 - 22 = 147, or at 143 with the wider margin.
        EXPECT_EQ(strip.left(), combo.rect().right() - 150 - c.rightMargin);
        EXPECT_EQ(strip.top(), 5.0);
        EXPECT_EQ(strip.height(), combo.height() - (c.bigSur ? 14 : 13));
        const QImage image = combo.grab().toImage();
        const int y = int(strip.center().y());
        const std::vector<uint32_t> expected
            = previewOf(ColorMapTable::instance().schemas().at("Red to Blue"));
        EXPECT_EQ(image.pixel(int(strip.left()), y), rgbOf(expected.front()));
        EXPECT_EQ(image.pixel(int(strip.left()) + 149, y), rgbOf(expected.back()));
        // The first column past the strip must not continue its last colour, which proves the
        // strip ends after 150 pixels.
        EXPECT_NE(image.pixel(int(strip.left()) + 150, y), rgbOf(expected.back()));
    }
}

TEST_F(ColorSchemeComboTest, AnUnknownNameDrawsNoStrip)
{
    showCombo();
    combo.setSchemaList(&ColorMapTable::instance());
    // The first item added to an empty combo box becomes current, so row 0 is what the closed box
    // draws.
    combo.addItem(QStringLiteral("Gone"), QStringLiteral("Gone"));
    combo.setItemData(0, QStringLiteral("Gone"), SchemaComboRoles::EntryName);
    const QImage plain = combo.grab().toImage();
    // The same row now gets a name that is in the list. This shows that the sampled pixel really
    // lies under the strip, so its other colour before means that no strip was drawn.
    combo.setItemData(0, QStringLiteral("Red to Blue"), SchemaComboRoles::EntryName);
    const QImage previewed = combo.grab().toImage();
    const QRectF strip = combo.closedPreviewRect();
    const QPoint inside(int(strip.left()) + 2, int(strip.center().y()));
    // Entry 2, because the sampled pixel lies two columns inside the strip.
    const uint32_t shown = previewOf(ColorMapTable::instance().schemas().at("Red to Blue"))[2];
    EXPECT_EQ(previewed.pixel(inside), rgbOf(shown));
    EXPECT_NE(plain.pixel(inside), rgbOf(shown));
}

TEST_F(ColorSchemeComboTest, ModelReportsUserChoicesButNotProgramChanges)
{
    ColorSchemeComboModel model;
    // Connected before attach(), which itself sends the first signal.
    QSignalSpy changes(&model, &ColorSchemeComboModel::currentSchemeChanged);
    model.attach(&combo, "Sinebow");
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(model.manager().currentName(), "Sinebow");

    model.setCurrentSchema("Grey");
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(combo.currentText(), "Grey");

    // Changing the index on the combo box stands for the user's choice, and reaches the model as
    // one signal.
    combo.setCurrentIndex(combo.findData(QStringLiteral("Red to Blue"), SchemaComboRoles::EntryName));
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(model.manager().currentName(), "Red to Blue");
    // The model's list is a copy: the program's current map stays.
    EXPECT_EQ(ColorMapTable::instance().currentName(), "Red to Blue");
    // Until here both lists had "Red to Blue" as current. Only now do they differ, which shows
    // that the model's choice stays in its copy.
    model.setCurrentSchema("Grey");
    EXPECT_EQ(ColorMapTable::instance().currentName(), "Red to Blue");
}

} // namespace
