// The titles of the parts of a settings profile, which the profile dialogs list, come from the
// program's string table, whose texts are in an order of their own.
#include "Widgets/Texts/StringTableQt.h"

#include "Profiles/SettingsSchema.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Part index → title.
const char* const kTitles[SettingsSchema::NumOverridableProperties] = {
    "Frequency Scale",
    "Time Zoom",
    "Analyzer View",
    "Inner Window Layout",
    "Spectrum Colormap",
    "Toolbars",
    "All user settings",
    "Fonts and Colors",
    "Keyboard Shortcuts",
    "Slider Settings",
    "Slider Layout",
    "Rulers and Filters",
    "Analyzer Settings",
    "Fundamental Ranges",
    "Statistics Panel",
    "Outer Window Layout",
    "EGG Settings",
    "Pointer & Selection",
};

TEST(ProfilePartTitles, EachPartHasItsTitleWithAndWithoutTheStringTable)
{
    for (const bool installed : { true, false }) {
        SCOPED_TRACE(installed ? "with the string table" : "without a string table");
        const auto table = installed ? std::make_unique<StringTableQt>() : nullptr;
        for (int part = 0; part < SettingsSchema::NumOverridableProperties; ++part)
            EXPECT_EQ(SettingsSchema::getResourceID(part), kTitles[part]) << part;
        EXPECT_EQ(SettingsSchema::getDefaultCategoryString(
                      (int64_t(1) << SettingsSchema::ColorMap) | (int64_t(1) << SettingsSchema::Toolbars)),
            "Spectrum Colormap+Toolbars");
    }
}

} // namespace
