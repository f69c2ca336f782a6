/*
 * Checks the table layout of the format list: column widths, popup size, item text and the first
 * row that can be chosen. Headers, formats and notes are added as different kinds of row, and
 * adjustPopupSize() then measures them. Expected widths are computed from the combo's own font, so
 * they hold for whatever font is installed.
 */
#include "Widgets/Combos/MediaFormatComboBox.h"
#include "Widgets/Combos/ComboRoles.h"

#include <QAbstractItemView>

#include <gtest/gtest.h>

TEST(MediaFormatComboBox, ColumnsAreAsWideAsTheirWidestCell)
{
    MediaFormatComboBox combo;
    combo.show();
    combo.addHeaderItem({ "Format", "Ext" });
    combo.addFormatItem({ "140", "m4a", "medium quality audio" }, 140);
    combo.addFormatItem({ "18" }, 18);
    combo.addNoteItem("A very long note row that spans the whole table and never widens a column");
    combo.adjustPopupSize();

    const QFontMetrics normal(combo.font());
    QFont boldFont = combo.font();
    boldFont.setWeight(QFont::Bold);
    const QFontMetrics bold(boldFont);
    ASSERT_EQ(combo.columnWidths.size(), 3);
    // Header cells are measured in bold and format cells in the normal font, each with a space on
    // both sides.
    EXPECT_EQ(combo.columnWidths[0],
        std::max(bold.horizontalAdvance(" Format "), normal.horizontalAdvance(" 140 ")));
    EXPECT_EQ(
        combo.columnWidths[1], std::max(bold.horizontalAdvance(" Ext "), normal.horizontalAdvance(" m4a ")));
    EXPECT_EQ(combo.columnWidths[2], normal.horizontalAdvance(" medium quality audio "));
    EXPECT_EQ(combo.gap, normal.horizontalAdvance("  "));
    // One gap leads the row and one follows each of the three columns, four in all.
    const int total
        = combo.gap + combo.columnWidths[0] + combo.columnWidths[1] + combo.columnWidths[2] + 3 * combo.gap;
    EXPECT_EQ(combo.view()->minimumWidth(), total);
    EXPECT_EQ(combo.itemText(1), "140   m4a   medium quality audio");
}

TEST(MediaFormatComboBox, EmptyListReservesOneRow)
{
    MediaFormatComboBox combo;
    combo.show();
    combo.adjustPopupSize();
    // Unlike FontStyleComboBox, whose empty list has a minimum height of 0, this one keeps room
    // for a single line.
    EXPECT_EQ(combo.view()->minimumHeight(), QFontMetrics(combo.font()).height());
}

TEST(MediaFormatComboBox, FirstSelectableSkipsHeadersButNotNotes)
{
    struct Case {
        const char* rows; // h header, n note, f format
        int expected;
    };
    // In "hnf" the note at index 1 is accepted, whereas a list of headers alone and an empty list
    // both give -1.
    for (const Case& c :
        { Case { "hhf", 2 }, Case { "hnf", 1 }, Case { "hh", -1 }, Case { "", -1 }, Case { "f", 0 } }) {
        MediaFormatComboBox combo;
        for (const char* r = c.rows; *r; ++r) {
            if (*r == 'h')
                combo.addHeaderItem({ "H" });
            else if (*r == 'n')
                combo.addNoteItem("note");
            else
                combo.addFormatItem({ "F" });
        }
        EXPECT_EQ(combo.firstSelectableIndex(), c.expected) << c.rows;
    }
}
