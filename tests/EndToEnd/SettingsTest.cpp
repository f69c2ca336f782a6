// Closing the Settings window writes the user settings file at once; the window shows its pages' tabs.
#include "ProgramTest.h"

#include "Polling.h"

#include "TestSupport/TempDir.h"

#include <QXmlStreamReader>

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

// The name of the root element when the whole file is well-formed XML, else the reader's error.
std::string rootOfWellFormed(const std::string& text)
{
    QXmlStreamReader reader(QByteArray::fromStdString(text));
    std::string root;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && root.empty())
            root = reader.name().toString().toStdString();
    }
    if (reader.hasError())
        return "error: " + reader.errorString().toStdString();
    return root;
}

using Settings = ProgramTest;

TEST_F(Settings, ClosingTheSettingsWindowWritesUserSettings)
{
    startProgram();
    ASSERT_TRUE(waitForLog("completed initialization")) << runLog();
    const std::filesystem::path file = world().dataFolder() / "UserSettings.tsy";
    ASSERT_FALSE(std::filesystem::exists(file)) << "a fresh home has no settings before the first close";

    ASSERT_TRUE(choose("Tools", "Settings…")) << describeWindows();
    ASSERT_TRUE(waitUntil([&] { return window("Settings").has_value(); }, Deadlines::reaction)) << describeWindows();
    ASSERT_TRUE(screen().closeWindow(program().pid(), "Settings"));
    ASSERT_TRUE(waitUntil([&] { return !window("Settings").has_value(); }, Deadlines::reaction)) << describeWindows();

    EXPECT_TRUE(waitUntil([&] { return std::filesystem::exists(file); }, Deadlines::reaction))
        << "no " << file.string() << " while the program runs";
    if (std::filesystem::exists(file)) {
        const std::string text = TestSupport::readFile(file);
        EXPECT_EQ(rootOfWellFormed(text), "TonalrixSurveyor") << text.substr(0, 300);
        EXPECT_NE(text.find("lastOptionsPage=\""), std::string::npos) << "the shown page is not stored";
    }
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

TEST_F(Settings, TheAnalyzerViewPageShowsTheAcousticAndWaveformTabs)
{
    // A first run writes the settings file: the Settings window opened and closed, then Exit.
    startProgram();
    ASSERT_TRUE(waitForLog("completed initialization")) << runLog();
    ASSERT_TRUE(choose("Tools", "Settings…")) << describeWindows();
    ASSERT_TRUE(waitUntil([&] { return window("Settings").has_value(); }, Deadlines::reaction)) << describeWindows();
    ASSERT_TRUE(screen().closeWindow(program().pid(), "Settings"));
    ASSERT_TRUE(waitUntil([&] { return !window("Settings").has_value(); }, Deadlines::reaction)) << describeWindows();
    ASSERT_TRUE(choose("File", "Exit")) << describeWindows();
    ASSERT_TRUE(waitForExit()) << describeWindows();

    // The next run opens the Settings window on "Analyzer View", with a stored tab that an
    // earlier build showed as "EGG".
    const std::filesystem::path file = world().dataFolder() / "UserSettings.tsy";
    std::string text = TestSupport::readFile(file);
    for (const char* attribute : { "lastOptionsPage", "activeAnalyzerViewTab" })
        ASSERT_NE(text.find(std::string(" ") + attribute + "=\""), std::string::npos) << attribute;
    text = std::regex_replace(text, std::regex(" lastOptionsPage=\"[0-9]+\""), " lastOptionsPage=\"3\"");
    text = std::regex_replace(text, std::regex(" activeAnalyzerViewTab=\"[0-9]+\""), " activeAnalyzerViewTab=\"4\"");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

    startProgram();
    ASSERT_TRUE(waitForLog("completed initialization")) << runLog();
    ASSERT_TRUE(choose("Tools", "Settings…")) << describeWindows();
    // The tab bar of the analyzer view page, once it shows.
    std::optional<Accessible> bar;
    const auto isAcoustic = [](const Accessible& n) { return n.role() == ATSPI_ROLE_PAGE_TAB && n.name() == "Acoustic"; };
    ASSERT_TRUE(waitUntil([&] {
        const auto settings = window("Settings");
        if (!settings)
            return false;
        bar = settings->find([&](const Accessible& n) {
            return n.role() == ATSPI_ROLE_PAGE_TAB_LIST && n.showing() && n.find(isAcoustic, 1).has_value();
        });
        return bar.has_value();
    }, Deadlines::reaction)) << describeWindows();

    std::vector<std::string> names;
    for (const Accessible& child : bar->children())
        if (child.role() == ATSPI_ROLE_PAGE_TAB)
            names.push_back(child.name());
    EXPECT_EQ(names, (std::vector<std::string> { "Acoustic", "Waveform" })) << bar->describe(2);
    // The tab bar is named after its current tab.
    EXPECT_EQ(bar->name(), "Waveform") << bar->describe(2);
    EXPECT_TRUE(program().running()) << program().describeEnd();
}

} // namespace
