/*
 * Checks the starting values of the project archive options and that changed values survive being
 * saved as text and loaded again.
 */
#include "Settings/Export/ProjectArchiveExportOptions.h"

#include <gtest/gtest.h>

#include <string>

using Options::ProjectArchiveExportOptions;

TEST(ProjectArchiveExportOptions, DefaultsAndRoundTrip)
{
    ProjectArchiveExportOptions options;
    EXPECT_EQ(options.baseName, "project");
    EXPECT_EQ(options.extension, "tqproj");
    EXPECT_EQ(options.applyExtension("Song"), "Song.tqproj");
    EXPECT_FALSE(options.includeSourceMedia);
    EXPECT_FALSE(options.singleZipFile);

    options.includeSourceMedia = true;
    options.singleZipFile = true;
    options.baseName = "Song";
    std::string text;
    options.saveToText(text, false);
    EXPECT_NE(text.find("<ProjectArchiveExport"), std::string::npos);

    // The fresh copy starts with both flags false and the name "project", so the values checked
    // below must come from the text.
    ProjectArchiveExportOptions copy;
    ASSERT_TRUE(copy.loadFromText(text.c_str()));
    EXPECT_TRUE(copy.includeSourceMedia);
    EXPECT_TRUE(copy.singleZipFile);
    EXPECT_EQ(copy.baseName, "Song");
}
