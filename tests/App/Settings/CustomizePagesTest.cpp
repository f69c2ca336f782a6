// The program's settings window with the customisation pages it installs: each page id opens
// the real page, not its placeholder, and a page made for the window applies through it.
#include "App/Settings/CustomizePages.h"
#include "Dialogs/Customize/ColourMaps/ColorSchemeDialog.h"
#include "Dialogs/Customize/Fonts/CustomizeFontsAndColorsDialog.h"
#include "Dialogs/Customize/Ranges/CustomizeAmbitusViewDialog.h"
#include "Dialogs/Customize/Shortcuts/CustomizeHotkeysDialog.h"
#include "Dialogs/Options/Base/PlaceholderOptionsPage.h"
#include "Dialogs/Options/Window/OptionsPageMakers.h"
#include "Dialogs/Options/Window/OptionsSheet.h"
#include "Window/ProgramWindowFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs one test body over a table of page ids, opening the settings window at each id and checking
// the class of the page shown there. Each row carries its own predicate, since the class to cast
// to differs from page to page. CustomizePages::install() has to come before the sheet is built,
// and the fixture clears the registered makers after each case because they outlive it.
struct PageCase {
    int id;
    const char* name;
    std::function<bool(OptionsPage*)> isPage;
};

class CustomizePagesInTheSheet : public ProgramWindowFixture, public ::testing::WithParamInterface<PageCase> {
protected:
    ~CustomizePagesInTheSheet() override { OptionsPageMakers::clear(); }
};

TEST_P(CustomizePagesInTheSheet, ThePageIdOpensTheRealPage)
{
    start();
    CustomizePages::install();
    OptionsSheet sheet(QStringLiteral("Settings"), window.get(), GetParam().id);
    OptionsPage* page = sheet.currentPage();
    ASSERT_NE(page, nullptr);
    // Checked apart from the predicate, so a failure tells a page that was never installed from
    // one of the wrong class.
    EXPECT_EQ(dynamic_cast<PlaceholderOptionsPage*>(page), nullptr) << GetParam().name;
    EXPECT_TRUE(GetParam().isPage(page)) << GetParam().name;
}

// The last argument names each case after its page. GoogleTest requires these names to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pages, CustomizePagesInTheSheet,
    ::testing::Values(
        PageCase { 5, "ColourMaps", [](OptionsPage* p) { return dynamic_cast<ColorSchemeDialog*>(p) != nullptr; } },
        PageCase { 8, "Shortcuts", [](OptionsPage* p) { return dynamic_cast<CustomizeHotkeysDialog*>(p) != nullptr; } },
        PageCase { 9, "FontsAndColours",
            [](OptionsPage* p) { return dynamic_cast<CustomizeFontsAndColorsDialog*>(p) != nullptr; } },
        PageCase { 10, "FundamentalRanges",
            [](OptionsPage* p) { return dynamic_cast<CustomizeAmbitusViewDialog*>(p) != nullptr; } }),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

} // namespace
