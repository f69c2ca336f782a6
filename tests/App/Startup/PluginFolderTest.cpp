/*
 * Checks that the plugin folder is built from the last component of the program path alone.
 */
#include "App/Startup/PluginFolder.h"

#include <gtest/gtest.h>

TEST(PluginFolder, IsTheMakersMachineFolderOfTheRunningProgramsName)
{
    struct Case {
        const char* programPath;
        const char* folder;
    };
    // Directories before the name are dropped and a space in it is kept; a null path gives an
    // empty name, which leaves two slashes side by side.
    const Case cases[] = {
        { "/opt/tonaspect/bin/tonaspect-video", "/usr/local/lib/wendo-software/tonaspect-video/plugins" },
        { "tonaspect-video", "/usr/local/lib/wendo-software/tonaspect-video/plugins" },
        { "./build/release/bin/Tonaspect Video", "/usr/local/lib/wendo-software/Tonaspect Video/plugins" },
        { nullptr, "/usr/local/lib/wendo-software//plugins" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(PluginFolder::forProgram(c.programPath), QString::fromUtf8(c.folder))
            << (c.programPath ? c.programPath : "(null)");
}
