// Closing the Settings window writes the user settings file at once.
#include "ProgramTest.h"

#include "Polling.h"

#include "TestSupport/TempDir.h"

#include <QXmlStreamReader>

#include <filesystem>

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

} // namespace
