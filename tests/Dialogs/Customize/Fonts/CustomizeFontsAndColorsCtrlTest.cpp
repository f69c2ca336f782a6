/*
 * Tests the property grid that shows a scheme's fonts and colours as rows. The fixture fills a
 * grid from a known scheme, and the tests look up rows by colour id or font index, where a null
 * result means that the entry has no row. Data is followed both ways: populate and updateValues
 * bring a scheme into the rows, and readValues writes the rows back into a scheme. The grouping,
 * the translated group name and the drawn swatch are checked as well.
 */
#include "Dialogs/Customize/Fonts/CustomizeFontsAndColorsCtrl.h"

#include "FontsAndColorsFixture.h"
#include "TestSupport/ProgramCatalogue.h"
#include "Widgets/Texts/StringTableQt.h"

#include <QImage>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

// Counts the change reports that the grid sends to its client, so a test can prove that an update
// from the program stays silent.
class ClientDouble : public CustomizeUIPropertyCtrl::Client {
public:
    void OnPropertyChanged(QtProperty*, const QVariant&) override { ++changes; }
    int changes = 0;
};

class FontsGridTest : public ::testing::Test {
protected:
    FontsGridTest()
    {
        // The grid is built here, after the string table and the client. Members are destroyed in
        // reverse order, so the grid also goes before the two objects it was set up with.
        grid = std::make_unique<CustomizeFontsAndColorsCtrl>();
        grid->setClient(&client);
        grid->populate(FontsAndColorsFixture::schema(0x0000FF));
    }
    StringTableQt strings;
    ClientDouble client;
    std::unique_ptr<CustomizeFontsAndColorsCtrl> grid;
};

TEST_F(FontsGridTest, EntriesHiddenFromTheEditorHaveNoRows)
{
    // The entries without rows are 19, 20, 55 to 67 and 85 to 100, which makes 31 ids. Neither a
    // colour, a width nor a switch row may exist for them.
    std::vector<int> hidden { 19, 20 };
    for (int id = 55; id <= 67; ++id)
        hidden.push_back(id);
    for (int id = 85; id <= 100; ++id)
        hidden.push_back(id);
    for (int id : hidden) {
        EXPECT_EQ(grid->colorProperty(id), nullptr) << id;
        EXPECT_EQ(grid->widthProperty(id), nullptr) << id;
        EXPECT_EQ(grid->switchProperty(id), nullptr) << id;
    }
    for (int index : { 4, 9, 10 })
        EXPECT_EQ(grid->fontProperty(index), nullptr) << index;
    for (int index : { 0, 1, 2, 3, 5, 6, 7, 8 })
        EXPECT_NE(grid->fontProperty(index), nullptr) << index;

    // The top level holds the fonts first and the colours second; the colour categories are the
    // children of the second property, and their order matters to the comparison below.
    ASSERT_EQ(grid->properties().size(), 2);
    EXPECT_EQ(grid->properties()[0]->propertyName(), "Fonts");
    QStringList categories;
    for (QtProperty* category : grid->properties()[1]->subProperties())
        categories.append(category->propertyName());
    EXPECT_EQ(categories,
        QStringList({ "General", "Analyzer View", "Waveform Display", "Staff View", "Note Sliders",
            "Rulers and Filters", "Scale Views", "Vowel Chart", "Piano", "Toolbar", "Other" }));
}

// The group of the analyzer view's colours is named in the interface language.
TEST(FontsGridLanguage, NamesTheAnalyzerViewGroupInTheLanguage)
{
    const struct {
        const char* code; // null: English, the source language
        QString name;
    } cases[] = { { nullptr, "Analyzer View" }, { "de", "Analyseansicht" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Declared before the string table and the grid so that the catalogue is installed when
        // they are built and is removed after they are gone. The English case leaves it empty.
        std::optional<TestSupport::ProgramCatalogue> catalogue;
        if (c.code) {
            catalogue.emplace(QString::fromLatin1(c.code));
            ASSERT_TRUE(catalogue->installed());
        }
        StringTableQt strings;
        CustomizeFontsAndColorsCtrl grid;
        grid.populate(FontsAndColorsFixture::schema(0x0000FF));
        // Goes from a row up to its parent, so the group is found without relying on its position
        // or its name.
        QtProperty* group = grid.FindParentProperty(grid.colorProperty(ColorTable::Background));
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->propertyName(), c.name);
    }
}

TEST_F(FontsGridTest, RowKindsFollowTheEntryFlags)
{
    struct Case {
        int id;
        bool alpha;
        bool thickness;
    };
    // The four cases cover the combinations of the two flags: width alone, both, alpha alone and
    // neither.
    for (const Case& c : { Case { ColorTable::PitchLine, false, true },
             Case { ColorTable::FrequencyFilterFrameLine, true, true }, Case { ColorTable::ImageExportArea, true, false },
             Case { ColorTable::Selected, false, false } }) {
        QtVariantProperty* color = grid->colorProperty(c.id);
        ASSERT_NE(color, nullptr) << c.id;
        EXPECT_EQ(color->attributeValue("hasAlphaChannel").toBool(), c.alpha) << c.id;
        EXPECT_EQ(grid->widthProperty(c.id) != nullptr, c.thickness) << c.id;
        if (c.thickness) {
            EXPECT_EQ(grid->widthProperty(c.id)->propertyName(), color->propertyName() + " Thickness");
            QtProperty* category = grid->FindParentProperty(color);
            const QList<QtProperty*> rows = category->subProperties();
            // The thickness row must directly follow its colour row within the same category.
            EXPECT_EQ(rows.indexOf(grid->widthProperty(c.id)), rows.indexOf(color) + 1);
        }
    }
}

TEST_F(FontsGridTest, ColourAndFontRowsStartCollapsed)
{
    EXPECT_FALSE(grid->isExpanded(grid->items(grid->colorProperty(ColorTable::PitchLine)).first()));
    EXPECT_FALSE(grid->isExpanded(grid->items(grid->fontProperty(FontTable::Scales)).first()));
}

TEST_F(FontsGridTest, UpdatingValuesRedrawsTheSwatchAndTellsNobody)
{
    grid->resize(500, 700);
    grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(grid.get()));
    grid->updateValues(FontsAndColorsFixture::schema(0x20C040)); // red 0x40, green 0xC0, blue 0x20
    // updateValues changes the rows without calling the client; otherwise loading a scheme would
    // look like an edit by the user.
    EXPECT_EQ(client.changes, 0);
    QtVariantProperty* pitch = grid->colorProperty(ColorTable::PitchLine);
    EXPECT_EQ(pitch->value().value<QColor>(), QColor(0x40, 0xC0, 0x20));

    QTreeWidget* tree = grid->treeWidget();
    QTreeWidgetItem* row = grid->treeItem(grid->items(pitch).first());
    tree->scrollToItem(row);
    QCoreApplication::processEvents();
    // Narrows the grab to the value column, so that pixels of the name column are not counted.
    QRect cell = tree->visualItemRect(row);
    cell.setLeft(tree->columnViewportPosition(1));
    const QImage image = tree->viewport()->grab(cell).toImage();
    int matching = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            matching += QColor(image.pixel(x, y)) == QColor(0x40, 0xC0, 0x20);
    }
    // The full swatch would give 256 pixels and its inner 14 by 14 give 196, so 100 leaves room
    // for differences in drawing.
    EXPECT_GE(matching, 100); // the 16-by-16 swatch, less its edges
}

TEST_F(FontsGridTest, ReadingKeepsEntriesWithoutRowsAndBoldStartsAbove500)
{
    struct Case {
        int weight;
        bool bold;
    };
    for (const Case& c : { Case { 500, false }, Case { 501, true }, Case { 700, true } }) {
        QFont font("Sans", 11);
        font.setWeight(QFont::Weight(c.weight));
        grid->fontProperty(FontTable::Scales)->setValue(font);
        // The target differs from the grid on purpose. Its pitch colour 0 must be replaced by the
        // grid's 0x0000FF, while 0xABCDEF belongs to an entry without a row and must survive the
        // read.
        FontAndColorSchema target = FontsAndColorsFixture::schema(0);
        target.colors.setColor(ColorTable::MeanPitchLine, 0xABCDEF);
        grid->readValues(target);
        EXPECT_EQ(target.fonts.fonts[FontTable::Scales].bold, c.bold) << c.weight;
        EXPECT_EQ(target.colors.color(ColorTable::PitchLine), 0x0000FFu);
        EXPECT_EQ(target.colors.color(ColorTable::MeanPitchLine), 0xABCDEFu);
        EXPECT_EQ(target.fonts.fonts[FontTable::Markers].face, FontsAndColorsFixture::kMarkerFace);
    }
}

} // namespace
