/*
 * Tests the combo box and its item delegate by what they store, measure and paint. The item data,
 * column widths and popup height are read straight from the combo. For painting, paintRow() calls
 * the delegate on an image without opening the popup, and the tests then probe single pixels.
 * Colours are given through explicit palettes, so most results do not hang on the desktop's theme.
 */
#include "Widgets/Combos/FontStyleComboBox.h"
#include "Widgets/Combos/ComboRoles.h"
#include "Widgets/Combos/FontStyleComboBoxDelegate.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

namespace {

QPalette paletteWithBase(const QColor& base)
{
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    return palette;
}

// Paints one row of the combo into an image of the given size and returns it.
QImage paintRow(FontStyleComboBox& combo, int row, bool selected, const QPalette& palette)
{
    QImage image(200, 20, QImage::Format_ARGB32);
    // The black fill shows through wherever the delegate paints nothing, which the search for
    // white text further down relies on.
    image.fill(Qt::black);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.palette = palette;
    option.font = combo.font();
    // With this set the style extends the selection over the whole row rather than just the text,
    // so a pixel at the far edge can tell whether a row is selected.
    option.showDecorationSelected = true;
    option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
    combo.itemDelegate()->paint(&painter, option, combo.model()->index(row, 0));
    return image;
}

} // namespace

TEST(FontStyleComboBox, StyledItemsCarryTheirFontAndPlainOnesNone)
{
    FontStyleComboBox combo;
    combo.addStyledItem("plain", false, false, 1);
    combo.addStyledItem("bold", true, false, 2);
    combo.addStyledItem("italic", false, true);
    EXPECT_FALSE(combo.itemData(0, Qt::FontRole).isValid());
    EXPECT_EQ(combo.itemData(1, Qt::FontRole).value<QFont>().weight(), QFont::Bold);
    EXPECT_EQ(combo.itemData(2, Qt::FontRole).value<QFont>().style(), QFont::StyleItalic);
    EXPECT_EQ(combo.itemData(1).toInt(), 2);
    EXPECT_EQ(combo.maxVisibleItems(), 25);
}

TEST(FontStyleComboBox, MeasuringSkipsHeadersAndUsesBoldMetricsForBoldRows)
{
    FontStyleComboBox combo;
    combo.addStyledItem("short", false, false);
    combo.addStyledItem("A much longer header title", false, false);
    combo.setItemData(1, true, ComboHeaderRole);
    int name = 0;
    int secondary = 0;
    int gap = 0;
    combo.measureItemColumns(&name, &secondary, &gap);
    const QFontMetrics normal(combo.font());
    // Row 1 has the longer text but is a header, so the width is that of "short" with one space on
    // either side.
    EXPECT_EQ(name, normal.boundingRect(" short ").width());
    EXPECT_EQ(secondary, 0);
    EXPECT_EQ(gap, 2 * normal.boundingRect("0").width());

    combo.addStyledItem("short", true, false);
    combo.setItemData(2, "second", ComboSecondaryTextRole);
    combo.measureItemColumns(&name, &secondary, &gap);
    QFont boldFont = combo.font();
    boldFont.setWeight(QFont::Bold);
    // Rows 0 and 2 hold the same word in normal and bold type, and the wider of the two sets the
    // column.
    EXPECT_EQ(name,
        std::max(
            normal.boundingRect(" short ").width(), QFontMetrics(boldFont).boundingRect(" short ").width()));
    // The second column is measured with a trailing hyphen and in the normal font, even though its
    // row is bold.
    EXPECT_EQ(secondary, normal.boundingRect("second-").width());
}

TEST(FontStyleComboBox, EmptyListOpensWithZeroMinimumHeight)
{
    FontStyleComboBox combo;
    combo.show();
    combo.adjustPopupSize();
    EXPECT_EQ(combo.view()->minimumHeight(), 0);
    combo.addStyledItem("one", false, false);
    combo.addStyledItem("two", false, false);
    combo.adjustPopupSize();
    // The minimum height is the number of rows times the font height, hence 0 for the empty list
    // above and two lines here.
    EXPECT_EQ(combo.view()->minimumHeight(), 2 * QFontMetrics(combo.font()).height());
}

TEST(FontStyleComboBox, BackgroundAdaptsToDarkBase)
{
    struct Case {
        QColor base;
        QColor in;
        QColor out;
    };
    const QColor darkBase(30, 30, 30);
    // On a dark base, white turns into the base itself while pure red is kept. On a light base the
    // colour passes through unchanged.
    for (const Case& c : { Case { darkBase, Qt::white, darkBase }, Case { darkBase, Qt::red, Qt::red },
             Case { QColor(250, 250, 250), QColor(200, 220, 255), QColor(200, 220, 255) } }) {
        const QColor result = FontStyleComboBox::adjustColorToBase(c.in, paletteWithBase(c.base));
        EXPECT_EQ(result.rgb(), c.out.rgb()) << c.in.name().toStdString();
    }
    // A pastel tone is pulled part of the way towards the dark base.
    const QColor pastel
        = FontStyleComboBox::adjustColorToBase(QColor(255, 128, 128), paletteWithBase(darkBase));
    // The blend weight equals the colour's HSV saturation, here 127/255 or about 0.498. Red
    // becomes 30 + 225 * 0.498, about 142, and green 30 + 98 * 0.498, about 79. The same rule
    // explains the cases above: white has weight 0 and gives the base, pure red has weight 1 and
    // stays.
    const double t = 1.0 - 128.0 / 255.0;
    EXPECT_NEAR(pastel.red(), 30 + 225 * t, 1.0);
    EXPECT_NEAR(pastel.green(), 30 + 98 * t, 1.0);
}

TEST(FontStyleComboBox, HeaderRowIsNeverPaintedSelected)
{
    FontStyleComboBox combo;
    combo.addStyledItem("Header", false, false);
    combo.setItemData(0, true, ComboHeaderRole);
    combo.addStyledItem("Row", false, false);
    QPalette palette;
    palette.setColor(QPalette::Highlight, QColor(0, 0, 255));
    palette.setColor(QPalette::Base, Qt::white);

    const QImage header = paintRow(combo, 0, true, palette);
    const QImage row = paintRow(combo, 1, true, palette);
    // Column 199 is the last one of the 200 pixel row, so it shows the background and not the
    // short text.
    EXPECT_EQ(row.pixelColor(199, 10), QColor(0, 0, 255));
    EXPECT_NE(header.pixelColor(199, 10), QColor(0, 0, 255));
}

TEST(FontStyleComboBox, DarkRowBackgroundIsPaintedInBaseColour)
{
    FontStyleComboBox combo;
    combo.addStyledItem("white", false, false);
    combo.setItemData(0, QColor(Qt::white), ComboBackgroundColorRole);
    combo.addStyledItem("red", false, false);
    combo.setItemData(1, QColor(Qt::red), ComboBackgroundColorRole);
    const QPalette dark = paletteWithBase(QColor(30, 30, 30));
    EXPECT_EQ(paintRow(combo, 0, false, dark).pixelColor(199, 10), QColor(30, 30, 30));
    EXPECT_EQ(paintRow(combo, 1, false, dark).pixelColor(199, 10), QColor(Qt::red));
}

TEST(FontStyleComboBox, TwoColumnLayoutRightAlignsNamesInTheFirstColumn)
{
    FontStyleComboBox combo;
    combo.twoColumnLayout = true;
    combo.addStyledItem("x", false, false);
    combo.setItemData(0, QColor(Qt::white), Qt::ForegroundRole);
    auto* delegate = qobject_cast<FontStyleComboBoxDelegate*>(combo.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    // The column width is set by hand instead of being measured, so the bounds checked below do
    // not depend on the font.
    delegate->nameWidth = 100;
    const QImage image = paintRow(combo, 0, false, QPalette());
    // Scans column by column from the left and stops at the first bright pixel. If nothing was
    // painted the value stays -1 and the first check below fails.
    int leftmost = -1;
    for (int x = 0; x < image.width() && leftmost < 0; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) > 128) {
                leftmost = x;
                break;
            }
    // The name ends at the column's right edge, so its ink starts well to the right of x 50.
    EXPECT_GT(leftmost, 50);
    EXPECT_LT(leftmost, 100);
}
