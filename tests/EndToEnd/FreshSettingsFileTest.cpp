// The user settings file that a fresh start and quit leave holds the settings, not the preset
// tables' built-in "Standard" entries; a file that an earlier run wrote with those tables still
// reads, and the next quit leaves them out.
#include "RemoteProgramTest.h"

#include "TestSupport/TempDir.h"

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The names go in with "<" in front and nothing behind, so a table's tag is found whether or not
// attributes follow it.
const char* const kTables[]
    = { "WindowLayoutTable", "AnalyzerDisplayTypeTable", "VibratoSettingsTable", "EggDisplaySettingsTable" };

using FreshSettingsFile = RemoteProgramTest;

// Two runs share one home: the first shows what a quit writes from nothing, the second starts from
// a file that has the tables and rewrites it.
TEST_F(FreshSettingsFile, HoldsNoPresetTableAndOneThatHoldsThemStillReads)
{
    const fs::path file = world().dataFolder() / "UserSettings.tsy";
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    ASSERT_TRUE(waitForLog("completed initialization")) << runLog();
    // Without this check, a file already there at the start could pass for the one the quit
    // writes.
    ASSERT_FALSE(fs::exists(file)) << "a fresh home has no settings before the quit";
    remote.call("app.quit");
    ASSERT_TRUE(waitForExit()) << describeWindows();
    EXPECT_TRUE(program().exitedNormally() && program().exitCode() == 0) << program().describeEnd();
    // Looked for only after the process has ended, so that a write made during the quit is
    // complete.
    ASSERT_TRUE(fs::exists(file));
    std::string text = TestSupport::readFile(file);
    for (const char* table : kTables)
        EXPECT_EQ(text.find(std::string("<") + table), std::string::npos) << table << " in:\n" << text;
    // The space at the end of each name matters: "<WindowLayout " does not match
    // "<WindowLayoutTable", so a preset table cannot stand in for the record itself.
    for (const char* record :
        { "<WindowLayout ", "<AnalyzerDisplayType ", "<EggDisplaySettings ", "<Options " })
        EXPECT_NE(text.find(record), std::string::npos) << record << " is not in:\n" << text;

    // A file with the tables, as an earlier run wrote them, and a light appearance.
    const std::string tables
        = "  <WindowLayoutTable current=\"Standard\">\n"
          "    <WindowLayout name=\"Standard\" readOnly=\"true\" isDefault=\"true\" />\n"
          "  </WindowLayoutTable>\n"
          "  <AnalyzerDisplayTypeTable current=\"Standard\">\n"
          "    <AnalyzerDisplayType name=\"Standard\" readOnly=\"true\" isDefault=\"true\" />\n"
          "  </AnalyzerDisplayTypeTable>\n"
          "  <VibratoSettingsTable current=\"Standard\">\n"
          "    <VibratoSettings name=\"Standard\" readOnly=\"true\" isDefault=\"true\" />\n"
          "  </VibratoSettingsTable>\n"
          "  <EggDisplaySettingsTable current=\"Standard\">\n"
          "    <EggDisplaySettings name=\"Standard\" readOnly=\"true\" isDefault=\"true\" />\n"
          "  </EggDisplaySettingsTable>\n";
    // The Options record comes after the tables, so its value takes effect only if reading gets
    // past them.
    writeUserSettings(tables + "  <Options iconTheme=\"1\" />\n");
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    ASSERT_TRUE(waitForLog("completed initialization")) << runLog();
    EXPECT_EQ(runLog().find("Error opening"), std::string::npos) << runLog();
    EXPECT_TRUE(messageBoxes().empty()) << describeWindows();
    // The iconTheme of 1 written above reads back as "light", which ties the running program to
    // this file.
    EXPECT_EQ(remote.result("appearance.get").value("theme").toString().toStdString(), "light")
        << "the file's own settings do not apply: " << remote.lastReply();
    remote.call("app.quit");
    ASSERT_TRUE(waitForExit()) << describeWindows();
    EXPECT_TRUE(program().exitedNormally() && program().exitCode() == 0) << program().describeEnd();
    // The file on disk held the tables before this run, so a quit that wrote nothing would fail
    // the loop below.
    text = TestSupport::readFile(file);
    for (const char* table : kTables)
        EXPECT_EQ(text.find(std::string("<") + table), std::string::npos) << table << " in:\n" << text;
    // Leaving out the tables must not cost the other records: the 1 has to survive being read and
    // written again.
    EXPECT_NE(text.find("iconTheme=\"1\""), std::string::npos) << "the file's own settings are lost:\n" << text;
}

} // namespace
