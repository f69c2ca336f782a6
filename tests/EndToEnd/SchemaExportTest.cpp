// Exports of settings profiles and schema entries in a fresh home: the file dialog starts in the
// Documents folder and refuses the program's own folder, a name chosen without an extension is
// written as "<name>.tqxp" (and an existing file of that name is replaced only when the user says
// so), and an entry exported from the save dialog carries the description and category typed there.
// Profile Settings' tool tips wrap.
#include "FileDialogsProgramTest.h"

#include "Polling.h"

#include <QJsonArray>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

bool isShowing(const Accessible& node, AtspiRole role, const std::string& name)
{
    return node.role() == role && node.name() == name && node.showing();
}

bool isEditableText(const Accessible& node)
{
    return node.role() == ATSPI_ROLE_TEXT && node.has(ATSPI_STATE_EDITABLE) && node.showing();
}

std::string contents(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}

// The folder of the program under test, which exports must not write into.
fs::path programFolder()
{
    const char* underTest = std::getenv("TSV_PROGRAM_UNDER_TEST");
    return fs::path(underTest && *underTest ? underTest : TSV_PROGRAM_PATH).parent_path();
}

class SchemaExport : public FileDialogsProgramTest {
protected:
    // The Export File dialog that shows, once it shows.
    std::optional<Accessible> exportDialog()
    {
        std::optional<Accessible> dialog;
        waitUntil([&] { return (dialog = window("Export File")).has_value(); }, Deadlines::reaction);
        return dialog;
    }

    // Types the path into the dialog's name field and presses Save, without waiting for it to close.
    testing::AssertionResult typeAndSave(const fs::path& path)
    {
        const std::optional<Accessible> dialog = exportDialog();
        if (!dialog)
            return testing::AssertionFailure() << "no Export File dialog:\n" << describeWindows();
        const auto field = dialog->find([](const Accessible& n) { return isEditableText(n) && n.name() == "File name:"; });
        if (!field || !field->setText(path.string()))
            return testing::AssertionFailure() << "no file name field:\n" << dialog->describe(8);
        const auto save
            = dialog->find([](const Accessible& n) { return isShowing(n, ATSPI_ROLE_PUSH_BUTTON, "Save"); });
        if (!save || !save->doAction())
            return testing::AssertionFailure() << "no Save button:\n" << dialog->describe(8);
        return testing::AssertionSuccess();
    }

    // Answers the one message box with the button after checking its title and text; then waits
    // until no box shows, or until the one box that shows has the next title.
    testing::AssertionResult answerBox(const std::string& title, const std::string& text, const std::string& answer,
        const std::string& nextTitle = {})
    {
        const std::optional<MessageBox> box = waitForMessageBox();
        if (!box)
            return testing::AssertionFailure() << "not one box but:\n" << describeWindows();
        if (box->title != title || box->texts != std::vector<std::string> { text })
            return testing::AssertionFailure() << "the box \"" << box->title << "\" says "
                                               << testing::PrintToString(box->texts);
        const std::optional<Accessible> button = box->button(answer);
        if (!button || !button->doAction())
            return testing::AssertionFailure() << "no " << answer << " among " << box->buttonList();
        if (!nextTitle.empty()) {
            if (!waitUntil(
                    [&] {
                        const std::vector<MessageBox> boxes = messageBoxes();
                        return boxes.size() == 1 && boxes.front().title == nextTitle;
                    },
                    Deadlines::reaction))
                return testing::AssertionFailure() << "no \"" << nextTitle << "\" box but:\n" << describeWindows();
            return testing::AssertionSuccess();
        }
        if (!waitForNoMessageBox())
            return testing::AssertionFailure() << "the box stays:\n" << describeWindows();
        return testing::AssertionSuccess();
    }

    // Save Profile's Advanced button, which saves "User Profile" and opens Profile Settings on it.
    void openProfileSettings()
    {
        ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
        ASSERT_TRUE(remote.send("action.trigger", { { "name", "ID_TOOLS_SAVEPROFILES" } }));
        ASSERT_TRUE(waitUntil([&] { return window("Save Profile").has_value(); }, Deadlines::reaction))
            << describeWindows();
        ASSERT_TRUE(pressButton("Save Profile", "Advanced Profile Settings…"));
        ASSERT_TRUE(waitUntil([&] { return window("Profile Settings").has_value(); }, Deadlines::reaction))
            << describeWindows();
    }

    bool menuShows()
    {
        for (const QJsonValue& entry : remote.call("window.list").value("result").toArray()) {
            if (entry.toObject().value("className").toString() == "QMenu")
                return true;
        }
        return false;
    }
};

TEST_F(SchemaExport, AProfileExportStartsInDocumentsRefusesTheProgramsFolderAndAddsTheExtension)
{
    ASSERT_NO_FATAL_FAILURE(openProfileSettings());
    // The dialog's tool tips wrap.
    const std::optional<Accessible> exportButton = button("Profile Settings", "Export");
    ASSERT_TRUE(exportButton) << describeWindows();
    EXPECT_EQ(exportButton->description(), "<span>Export the current profile to a file.</span>");

    ASSERT_TRUE(pressButton("Profile Settings", "Export"));
    std::optional<Accessible> dialog = exportDialog();
    ASSERT_TRUE(dialog) << describeWindows();
    const auto lookIn
        = dialog->find([](const Accessible& n) { return n.role() == ATSPI_ROLE_COMBO_BOX && n.showing(); });
    ASSERT_TRUE(lookIn) << dialog->describe(4);
    EXPECT_EQ(fs::path(lookIn->name()), world().documents());

    // The program's own folder is refused, and the dialog asks again.
    const fs::path refused = programFolder() / "Refused.tqxp";
    // A run that failed before may have left one there.
    fs::remove(refused);
    ASSERT_TRUE(typeAndSave(refused));
    EXPECT_TRUE(answerBox("Invalid Location", "Please choose another location, such as your Documents folder.", "OK"));
    EXPECT_FALSE(fs::exists(refused));

    // A name without an extension is written with ".tqxp".
    const fs::path named = world().folder() / "Named";
    const fs::path written = world().folder() / "Named.tqxp";
    ASSERT_TRUE(typeAndSave(named));
    ASSERT_TRUE(acceptMessageBox(
        "Profile Exported", "The profile \"User Profile\" was written to the file\n\"" + written.string() + "\"."));
    EXPECT_FALSE(fs::exists(named));
    const std::string first = contents(written);
    EXPECT_EQ(first.rfind("\xEF\xBB\xBF<?xml", 0), 0u) << first.substr(0, 80);
    EXPECT_NE(first.find("<TonalrixSurveyor name=\"User Profile\""), std::string::npos) << first.substr(0, 300);

    // The same bare name again: the file of that name is replaced only on Yes.
    fs::resize_file(written, 7);
    ASSERT_TRUE(pressButton("Profile Settings", "Export"));
    ASSERT_TRUE(typeAndSave(named));
    ASSERT_TRUE(answerBox("Export File", "Named.tqxp already exists.\nDo you want to replace it?", "No"));
    EXPECT_EQ(fs::file_size(written), 7u) << "No replaced the file";
    ASSERT_TRUE(pressButton("Profile Settings", "Export"));
    ASSERT_TRUE(typeAndSave(named));
    ASSERT_TRUE(
        answerBox("Export File", "Named.tqxp already exists.\nDo you want to replace it?", "Yes", "Profile Exported"));
    ASSERT_TRUE(acceptMessageBox(
        "Profile Exported", "The profile \"User Profile\" was written to the file\n\"" + written.string() + "\"."));
    EXPECT_EQ(contents(written), first);

    ASSERT_TRUE(screen().closeWindow(program().pid(), "Profile Settings"));
    EXPECT_TRUE(waitUntil([&] { return remote.replied(); }, Deadlines::reaction)) << describeWindows();
}

TEST_F(SchemaExport, AnEntryExportedFromTheSaveDialogCarriesItsDescriptionAndCategory)
{
    ASSERT_NO_FATAL_FAILURE(startWithVoice({}));
    ASSERT_NO_FATAL_FAILURE(showSettingsPage("Analyzer Settings"));
    std::optional<Accessible> manage;
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto settings = window("Settings");
            manage = settings ? settings->find([](const Accessible& n) {
                return isShowing(n, ATSPI_ROLE_PUSH_BUTTON, "Manage Profile");
            })
                              : std::nullopt;
            return manage.has_value();
        },
        Deadlines::reaction))
        << describeWindows();
    // The button's menu: Reload, Save, Rename / Copy, Delete.
    const auto place = manage->extents();
    ASSERT_TRUE(place);
    screen().click(place->x + place->width / 2, place->y + place->height / 2);
    ASSERT_TRUE(waitUntil([&] { return menuShows(); }, Deadlines::reaction)) << remote.lastReply();
    screen().pressKeys("Down");
    screen().pressKeys("Down");
    screen().pressKeys("Return");
    std::optional<Accessible> save;
    ASSERT_TRUE(waitUntil([&] { return (save = window("Save Profile")).has_value(); }, Deadlines::reaction))
        << describeWindows();

    // Name, description, and the category box's line edit, in this order.
    const std::vector<Accessible> fields = save->findAll(isEditableText);
    ASSERT_EQ(fields.size(), 3u) << save->describe(6);
    ASSERT_TRUE(fields[1].setText("Narrow voice"));
    ASSERT_TRUE(fields[2].setText("Choir"));
    const std::string name = fields[0].text();
    ASSERT_TRUE(pressButton("Save Profile", "Export to File"));
    const fs::path exported = world().folder() / "analyzer.tqxp";
    ASSERT_TRUE(chooseInTheFileDialog(exported, "Export File"));
    ASSERT_TRUE(waitUntil([&] { return fs::exists(exported); }, Deadlines::reaction));
    const std::string text = contents(exported);
    const std::string entry = "<AnalyzerData name=\"" + name + "\" category=\"Choir\" description=\"Narrow voice\"";
    EXPECT_NE(text.find(entry), std::string::npos) << text.substr(0, 400);
    ASSERT_TRUE(pressButton("Save Profile", "Cancel"));
    EXPECT_TRUE(waitUntil([&] { return !window("Save Profile").has_value(); }, Deadlines::reaction))
        << describeWindows();
}

} // namespace
