/*
 * Checks how the published profiles turn into combo rows: a title first, then category headings
 * with their indented profiles below. The list fills the combo when it is constructed, so each
 * test adds its profiles before that. The row names it returns run beside the combo but leave out
 * the title, and with them a chosen row is traced back to its profile.
 */
#include "Dialogs/Customize/Profiles/ProfileList.h"

#include "ProfileTestSupport.h"
#include "Profiles/SchemaComboRoles.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

// Texts are taken as they stand, so profile rows keep their two leading spaces.
QStringList rows(const QComboBox& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.count(); ++i)
        texts << combo.itemText(i);
    return texts;
}

// Gives -1 when no row has exactly this text, so a profile must be asked for with its two-space
// indent.
int rowOf(const QComboBox& combo, const QString& text)
{
    return combo.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

TEST(ProfileListTest, AnEmptyListGivesOnlyTheTitleRowWhichAppliesNothing)
{
    ProfileListFixture profiles;
    QComboBox combo;
    ProfileList list(&combo);
    EXPECT_EQ(rows(combo), QStringList { "Settings Profiles" });
    EXPECT_TRUE(list.rowNames().empty());
    combo.setCurrentIndex(0);
    EXPECT_EQ(ProfileList::selectedProfile(list.rowNames(), &combo, nullptr, nullptr), nullptr);
}

TEST(ProfileListTest, ProfilesWithoutCategoryAreGroupedByTheirParts)
{
    ProfileListFixture profiles;
    profiles.add("Zoomed", profile(parts({ SettingsSchema::FrequencyScale, SettingsSchema::TimeZoom })));
    profiles.add("Big", profile(parts({ 0, 1, 2, 3 })));
    profiles.add("Empty", profile(0));
    profiles.add("Choir", profile(parts({ 0 }), "Singing"));
    QComboBox combo;
    ProfileList list(&combo);

    // Without a category, two parts are joined by "+", four become "many components" and none
    // becomes "uncategorized"; a category of its own wins over the parts.
    EXPECT_EQ(rows(combo),
        (QStringList { "Settings Profiles", "Frequency Scale+Time Zoom", "  Zoomed", "Singing", "  Choir",
            "many components", "  Big", "uncategorized", "  Empty" }));
    EXPECT_EQ(list.rowNames().size(), size_t(combo.count() - 1));
    // Combo row 2 is "  Zoomed"; without the title row that is index 1, as the heading before it
    // takes index 0.
    EXPECT_EQ(list.rowNames()[1], "Zoomed");
}

TEST(ProfileListTest, RowsCarryTheirRolesAndFonts)
{
    ProfileListFixture profiles;
    profiles.add("Locked", profile(0, "Group", true, "First line\nsecond line"));
    profiles.add("Open", profile(0, "Group"));
    QComboBox combo;
    ProfileList list(&combo);

    const int heading = rowOf(combo, "Group");
    const int locked = rowOf(combo, "  Locked");
    const int open = rowOf(combo, "  Open");
    ASSERT_GE(heading, 1);
    EXPECT_TRUE(combo.itemData(heading, SchemaComboRoles::CategoryHeader).toBool());
    EXPECT_TRUE(combo.itemData(heading, SchemaComboRoles::NotSelectable).toBool());
    EXPECT_TRUE(combo.itemData(heading, Qt::FontRole).value<QFont>().italic());
    EXPECT_TRUE(combo.itemData(0, SchemaComboRoles::NotSelectable).toBool());
    EXPECT_EQ(combo.itemData(locked, Qt::FontRole).value<QFont>().weight(), QFont::Bold);
    // An ordinary profile sets no font at all, and one without a description has no description
    // role, so an invalid variant is the expected result.
    EXPECT_FALSE(combo.itemData(open, Qt::FontRole).isValid());
    EXPECT_EQ(combo.itemData(locked, SchemaComboRoles::Description).toString(), "First line");
    EXPECT_FALSE(combo.itemData(open, SchemaComboRoles::Description).isValid());
    EXPECT_EQ(combo.itemData(open, SchemaComboRoles::EntryName).toString(), "Open");
}

TEST(ProfileListTest, TheChosenRowMapsBackToThePublishedProfile)
{
    ProfileListFixture profiles;
    profiles.add("Alpha", profile(parts({ 2 }), "Cat"));
    QComboBox combo;
    ProfileList list(&combo);
    const std::vector<std::string> names = list.rowNames();

    struct Case {
        int row;
        bool found;
        bool outOfRange;
    };
    combo.addItem("stray row"); // beyond the row names
    for (const Case& c :
        { Case { rowOf(combo, "  Alpha"), true, false }, Case { rowOf(combo, "Cat"), false, false },
            Case { 0, false, false }, Case { combo.count() - 1, false, true } }) {
        combo.setCurrentIndex(c.row);
        // Starts as the opposite of the expected value, so the check passes only if the call
        // really sets it.
        bool outOfRange = !c.outOfRange;
        int index = -1;
        const SettingsSchema* chosen = ProfileList::selectedProfile(names, &combo, &outOfRange, &index);
        EXPECT_EQ(chosen != nullptr, c.found) << c.row;
        EXPECT_EQ(outOfRange, c.outOfRange) << c.row;
        if (c.found) {
            // Compares addresses: the result must be the entry in the published list and not a
            // copy of it.
            EXPECT_EQ(chosen, &profiles.list.schemas().at("Alpha"));
            EXPECT_EQ(index, c.row);
        }
    }
}

// Hiding a name does not take the profile or its heading out of this combo.
TEST(ProfileListTest, HiddenProfilesStayInTheToolbarCombo)
{
    ProfileListFixture profiles;
    profiles.add("Secret", profile(0, "Hidden group"));
    profiles.list.hiddenNames().insert("Secret");
    QComboBox combo;
    ProfileList list(&combo);
    EXPECT_GE(rowOf(combo, "Hidden group"), 1);
    EXPECT_GE(rowOf(combo, "  Secret"), 1);
}

} // namespace
