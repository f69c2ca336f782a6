// The voice-range sets of the user's settings file as a user meets them: a set that the file marks
// as not visible is not offered on Settings > Fundamental Ranges, beside a visible set of the same
// category, and the quit does not write it back.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include "TestSupport/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

std::filesystem::path settingsFile(const TestWorld& world)
{
    return world.dataFolder() / "UserSettings.tsy";
}

std::string voiceRangeSet(const std::string& name, bool visible)
{
    return "    <AmbitusData name=\"" + name + "\" category=\"My Ranges\" description=\"" + name
        + "\" rangeBorder=\"3\" readOnly=\"false\" isDefault=\"false\" isVisible=\""
        + (visible ? "true" : "false")
        + "\">\n      <Range name=\"Mine\" outerStart=\"100.0\" innerStart=\"110.0\" innerEnd=\"400.0\""
          " outerEnd=\"440.0\" />\n    </AmbitusData>\n";
}

bool isShownCombo(const Accessible& node)
{
    return node.role() == ATSPI_ROLE_COMBO_BOX && node.showing();
}

using VoiceRangeSets = RemoteProgramTest;

TEST_F(VoiceRangeSets, ASetMarkedNotVisibleIsNotOfferedAndNotWrittenBack)
{
    writeUserSettings("  <AmbitusDataTable current=\"Shown Set\">\n" + voiceRangeSet("Shown Set", true)
        + voiceRangeSet("Unseen Set", false) + "  </AmbitusDataTable>\n");
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));

    ASSERT_FALSE(
        remote.result("options.show", { { "helpPageId", "ref-settings-fundamentalRanges" } }).isEmpty())
        << remote.lastReply();
    std::optional<Accessible> settings;
    ASSERT_TRUE(waitUntil([&] { return (settings = window("Settings")).has_value(); }, Deadlines::reaction))
        << describeWindows();
    // The page's preset box: the one that lists the user's category.
    std::vector<std::string> rows;
    const auto listsTheCategory = [&] {
        for (const Accessible& combo : settings->findAll(isShownCombo)) {
            rows = comboRows(combo);
            if (std::find(rows.begin(), rows.end(), "My Ranges") != rows.end())
                return true;
        }
        return false;
    };
    ASSERT_TRUE(waitUntil(listsTheCategory, Deadlines::reaction)) << settings->describe(8);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "  Shown Set"), rows.end()) << testing::PrintToString(rows);
    EXPECT_EQ(std::find(rows.begin(), rows.end(), "  Unseen Set"), rows.end())
        << testing::PrintToString(rows);
    ASSERT_FALSE(remote.result("options.close").isEmpty()) << remote.lastReply();

    ASSERT_TRUE(choose("File", "Exit")) << describeWindows();
    ASSERT_TRUE(waitForExit()) << describeWindows();
    EXPECT_TRUE(program().exitedNormally() && program().exitCode() == 0) << program().describeEnd();
    const std::string written = TestSupport::readFile(settingsFile(world()));
    EXPECT_NE(written.find("name=\"Shown Set\""), std::string::npos);
    EXPECT_EQ(written.find("name=\"Unseen Set\""), std::string::npos);
}

} // namespace
