// The parts lists of Save Profile and of the profile manager with the program's string table:
// each row shows the title of its part and carries that part's index.
#include "Dialogs/Customize/Profiles/ProfileManagerDlg.h"
#include "Dialogs/Customize/Profiles/SaveProfileDialog.h"

#include "ProfileTestSupport.h"
#include "Profiles/HotkeySchema.h"
#include "Widgets/Texts/StringTableQt.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Rows = std::vector<std::pair<int, std::string>>;

// The manager's fifteen rows; Save Profile shows the first twelve.
const Rows kManagerRows = {
    { 1, "Time Zoom" },
    { 3, "Inner Window Layout" },
    { 12, "Analyzer Settings" },
    { 2, "Analyzer View" },
    { 4, "Spectrum Colormap" },
    { 0, "Frequency Scale" },
    { 11, "Rulers and Filters" },
    { 9, "Slider Settings" },
    { 10, "Slider Layout" },
    { 13, "Fundamental Ranges" },
    { 14, "Statistics Panel" },
    { 7, "Fonts and Colors" },
    { 5, "Toolbars" },
    { 15, "Outer Window Layout" },
    { 17, "Pointer & Selection" },
};

Rows rowsOf(const QListWidget* list)
{
    Rows rows;
    for (int i = 0; i < list->count(); ++i)
        rows.emplace_back(list->item(i)->data(Qt::UserRole).toInt(), list->item(i)->text().toStdString());
    return rows;
}

class ProfilePartsLists : public testing::Test {
protected:
    ProfilePartsLists() { profiles.add("Mine", profile(0)); }
    ~ProfilePartsLists() override
    {
        HotkeySchema::globalManager() = HotkeySchemaManager();
        HotkeyTable::HotkeyTableInstance::getInstance() = HotkeyTable::HotkeyTableInstance();
    }

    StringTableQt texts;
    ProfileListFixture profiles;
    ProfileHostDouble host;
};

TEST_F(ProfilePartsLists, SaveProfileListsTheFirstTwelveParts)
{
    SaveProfileDialog dialog;
    EXPECT_EQ(rowsOf(dialog.m_properties), Rows(kManagerRows.begin(), kManagerRows.begin() + 12));
}

TEST_F(ProfilePartsLists, TheProfileManagerListsFifteenParts)
{
    ProfileManagerDlg dialog;
    EXPECT_EQ(rowsOf(dialog.m_properties), kManagerRows);
}

} // namespace
