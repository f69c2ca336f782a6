// The Generate Sound window as its user meets it: the main window's Rewind to Start, Play and Stop
// stand in its button row and work there as in the main window; and the export of generator
// profiles asks for its file where the export dialogs ask, in the Documents folder while no
// folder is remembered, refusing the program's own folder.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include "TestSupport/TempDir.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

const std::string windowTitle = "Generate Sound";
const std::string profilesTitle = "Generator Profiles";

class GeneratorWindow : public RemoteProgramTest {
protected:
    // Starts the program on a recording of three seconds and opens the window.
    void openTheWindow()
    {
        const std::string recording = writeRecording("tone.wav", std::vector<float>(3 * 48000, 0.1f));
        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ recording }));
        ASSERT_TRUE(waitForTitle("tone.wav - Tonaspect Video")) << describeWindows();
        ASSERT_TRUE(triggerAction("ID_EDIT_GENERATESOUND"));
        ASSERT_TRUE(waitUntil([&] { return window(windowTitle).has_value(); }, Deadlines::reaction))
            << describeWindows();
    }

    // The showing push buttons of the window's tool bars, by name, left to right.
    std::vector<std::string> toolBarButtons() const
    {
        std::vector<std::string> names;
        const std::optional<Accessible> generator = window(windowTitle);
        if (!generator)
            return names;
        for (const Accessible& bar :
            generator->findAll([](const Accessible& n) { return n.role() == ATSPI_ROLE_TOOL_BAR; })) {
            for (const Accessible& item : bar.children()) {
                if (item.role() == ATSPI_ROLE_PUSH_BUTTON && item.showing())
                    names.push_back(item.name());
            }
        }
        return names;
    }

    double playbackSeconds() { return remote.result("transport.status").value("playbackSec").toDouble(-1.0); }

    std::optional<Accessible> windowButton(const std::string& title, const std::string& name) const
    {
        const std::optional<Accessible> dialog = window(title);
        if (!dialog)
            return std::nullopt;
        return dialog->find([&](const Accessible& n) {
            return n.role() == ATSPI_ROLE_PUSH_BUTTON && n.name() == name && n.showing();
        });
    }

    // The file dialog's folder, as its "Look in" box shows it.
    static std::string shownFolder(const Accessible& dialog)
    {
        const std::optional<Accessible> lookIn = dialog.find([](const Accessible& n) {
            return n.role() == ATSPI_ROLE_COMBO_BOX && n.showing() && n.name().rfind('/', 0) == 0;
        });
        return lookIn ? lookIn->name() : std::string();
    }

    // Types the path into the file dialog's name field and presses Save.
    static testing::AssertionResult saveAs(const Accessible& dialog, const std::string& path)
    {
        const auto field = dialog.find([](const Accessible& n) {
            return n.role() == ATSPI_ROLE_TEXT && n.has(ATSPI_STATE_EDITABLE) && n.name() == "File name:";
        });
        if (!field || !field->setText(path))
            return testing::AssertionFailure() << "no file name field:\n" << dialog.describe(8);
        const auto save = dialog.find(
            [](const Accessible& n) { return n.role() == ATSPI_ROLE_PUSH_BUTTON && n.name() == "Save"; });
        if (!save || !save->doAction())
            return testing::AssertionFailure() << "no Save button:\n" << dialog.describe(8);
        return testing::AssertionSuccess();
    }
};

TEST_F(GeneratorWindow, ItsTransportButtonsAreTheMainWindowsRewindToStartPlayAndStop)
{
    ASSERT_NO_FATAL_FAILURE(openTheWindow());
    const std::vector<std::string> expected { "Rewind to Start", "Play", "Stop" };
    ASSERT_TRUE(waitUntil([&] { return toolBarButtons() == expected; }, Deadlines::reaction))
        << "the window's tool bar buttons: " << testing::PrintToString(toolBarButtons()) << "\n"
        << window(windowTitle)->describe(5);

    // They act on the document as the main window's commands do.
    ASSERT_FALSE(remote.result("transport.seek", { { "sec", 2.0 } }).isEmpty()) << remote.lastReply();
    ASSERT_TRUE(waitUntil([&] { return playbackSeconds() > 1.9; }, Deadlines::reaction))
        << remote.lastReply();
    const std::optional<Accessible> rewind = windowButton(windowTitle, "Rewind to Start");
    ASSERT_TRUE(rewind && rewind->doAction());
    EXPECT_TRUE(
        waitUntil([&] { return playbackSeconds() >= 0.0 && playbackSeconds() < 0.01; }, Deadlines::reaction))
        << remote.lastReply();
}

TEST_F(GeneratorWindow, TheProfileExportAsksForItsFileInTheDocumentsFolderAndRefusesTheProgramsFolder)
{
    ASSERT_NO_FATAL_FAILURE(openTheWindow());
    // Manage Profile > Import / Export… opens the profiles dialog.
    const std::optional<Accessible> manage = windowButton(windowTitle, "Manage Profile");
    ASSERT_TRUE(manage && manage->doAction()) << window(windowTitle)->describe(6);
    std::optional<Accessible> menu;
    ASSERT_TRUE(waitUntil([&] { return (menu = shownPopupMenu()).has_value(); }, Deadlines::reaction))
        << describeWindows();
    const auto importExport = menu->find([](const Accessible& n) {
        return n.role() == ATSPI_ROLE_MENU_ITEM && n.name() == "Import / Export…";
    });
    ASSERT_TRUE(importExport && importExport->doAction()) << menu->describe(3);
    ASSERT_TRUE(waitUntil([&] { return window(profilesTitle).has_value(); }, Deadlines::reaction))
        << describeWindows();

    // One built-in profile selected by a click on its name.
    std::optional<Accessible> profile;
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::optional<Accessible> dialog = window(profilesTitle);
            profile = dialog ? dialog->find([](const Accessible& n) {
                return n.role() == ATSPI_ROLE_TABLE_CELL && n.name() == "Steady tone" && n.showing();
            })
                             : std::nullopt;
            return profile.has_value();
        },
        Deadlines::reaction))
        << window(profilesTitle)->describe(6);
    const std::optional<Accessible::Rect> cell = profile->extents();
    ASSERT_TRUE(cell);
    screen().click(cell->x + 10, cell->y + cell->height / 2);
    ASSERT_TRUE(waitUntil(
        [&] {
            return windowButton(profilesTitle, "Export")
                && windowButton(profilesTitle, "Export")->has(ATSPI_STATE_ENABLED);
        },
        Deadlines::reaction))
        << window(profilesTitle)->describe(4);
    ASSERT_TRUE(pressButton(profilesTitle, "Export"));

    std::optional<Accessible> dialog;
    ASSERT_TRUE(waitUntil([&] { return (dialog = window("Export File")).has_value(); }, Deadlines::reaction))
        << describeWindows();
    const fs::path documents = fs::canonical(world().documents());
    EXPECT_TRUE(waitUntil([&] { return shownFolder(*dialog) == documents.string(); }, Deadlines::reaction))
        << "the export dialog opened in " << shownFolder(*dialog);

    // The program's own folder is no place for an export: it is refused and asked again.
    const fs::path programFolder
        = fs::read_symlink(fs::path("/proc") / std::to_string(program().pid()) / "exe").parent_path();
    // A run that failed before may have left one there.
    fs::remove(programFolder / "voice.tqxp");
    ASSERT_TRUE(saveAs(*dialog, (programFolder / "voice.tqxp").string()));
    EXPECT_TRUE(acceptMessageBox(
        "Invalid Location", "Please choose another location, such as your Documents folder."));
    EXPECT_FALSE(fs::exists(programFolder / "voice.tqxp"));
    ASSERT_TRUE(waitUntil([&] { return (dialog = window("Export File")).has_value(); }, Deadlines::reaction))
        << describeWindows();
    const fs::path exported = documents / "voice.tqxp";
    ASSERT_TRUE(saveAs(*dialog, exported.string()));
    ASSERT_TRUE(
        waitUntil([&] { return fs::exists(exported) && fs::file_size(exported) > 0; }, Deadlines::reaction))
        << describeWindows();
    std::ifstream in(exported);
    const std::string text { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    EXPECT_NE(text.find("<ToneGeneratorOptions name=\"Steady tone\""), std::string::npos) << text;
}

} // namespace
