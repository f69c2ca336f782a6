// A settings-profile file made to break its reader: opened as a user opens any file, it is refused
// with the profile manager's message and changes nothing, and the program still quits cleanly and
// writes its settings, with a good profile imported before it.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include "TestSupport/TempDir.h"

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// levels elements named `name`, each inside the one before.
std::string chain(const std::string& name, int levels)
{
    std::string text;
    text.reserve(size_t(levels) * (2 * name.size() + 5));
    for (int i = 0; i < levels; ++i)
        text += "<" + name + ">";
    for (int i = 0; i < levels; ++i)
        text += "</" + name + ">";
    return text;
}

std::string profile(const std::string& name, const std::string& tag, const std::string& inside)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TonalrixSurveyor releaseVersion=\"7\" name=\"" + name
        + "\" tag=\"" + tag + "\" category=\"Singing\" included=\"18\">\n" + inside + "\n</TonalrixSurveyor>\n";
}

struct Hostile {
    const char* name;
    std::string text;
};

class HostileProfile : public RemoteProgramTest {
protected:
    // file.open of the path, whose reply comes once the message box that it shows has gone.
    testing::AssertionResult open(const fs::path& path, const std::string& title, const std::string& text)
    {
        if (!remote.send("file.open", { { "path", QString::fromStdString(path.string()) } }))
            return testing::AssertionFailure() << "the request was not sent";
        testing::AssertionResult accepted = acceptMessageBox(title, text);
        if (!accepted)
            return accepted;
        if (!waitUntil([&] { return remote.replied(); }, Deadlines::reaction))
            return testing::AssertionFailure() << "file.open has not returned:\n" << describeWindows();
        return testing::AssertionSuccess();
    }

    std::string userSettings()
    {
        std::ifstream file(world().dataFolder() / "UserSettings.tsy");
        return std::string(std::istreambuf_iterator<char>(file), {});
    }
};

TEST_F(HostileProfile, ADeeplyNestedProfileIsRefusedAndTheSettingsAreWrittenAtQuit)
{
    const Hostile hostile[] = {
        { "nested-root", profile("Deep", "deep-1", chain("P", 200000)) },
        { "nested-part", profile("Deep", "deep-2", "<AnalyzerData>" + chain("AnalyzerData", 300) + "</AnalyzerData>") },
        { "just-too-deep", profile("Deep", "deep-3", chain("ContentDescription", 256)) },
    };
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    const fs::path good = world().folder() / "Stage.tqxp";
    TestSupport::writeFile(good, profile("Stage", "stage-1", "<AnalyzerData numPointsPerTransform=\"2048\"/>"));
    ASSERT_TRUE(open(good, "Profile Applied", "The settings from the profile \"Stage\" were applied."));

    for (const Hostile& file : hostile) {
        SCOPED_TRACE(file.name);
        const fs::path path = world().folder() / (std::string(file.name) + ".tqxp");
        TestSupport::writeFile(path, file.text);
        EXPECT_TRUE(open(path, "Import Profile", "The file " + path.string() + " could not be loaded."));
        EXPECT_TRUE(program().running()) << program().describeEnd();
    }

    ASSERT_TRUE(choose("File", "Exit")) << describeWindows();
    ASSERT_TRUE(waitForExit()) << "the program did not end; its windows:\n" << describeWindows();
    EXPECT_TRUE(program().exitedNormally() && program().exitCode() == 0) << program().describeEnd();
    const std::string settings = userSettings();
    EXPECT_NE(settings.find("name=\"Stage\""), std::string::npos) << "the imported profile was not kept";
    EXPECT_EQ(settings.find("name=\"Deep\""), std::string::npos) << "a refused profile was kept";
    EXPECT_EQ(settings.find("New profile"), std::string::npos);
}

} // namespace
