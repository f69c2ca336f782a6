/*
 * Drives the program's file dialogs through the accessibility tree, with synthetic mouse and key
 * input where the export dialog needs real focus. The save and export helpers open their dialog
 * from the File menu, fill its fields, read the text back and then wait for the dialog to go. A
 * failed step ends the helper with a failure that describes what was on the screen. Saving and the
 * browsing export route share the same file dialog helper, and the audio reader builds on the
 * typed export route.
 */
#include "FileDialogsProgramTest.h"

#include "Polling.h"

namespace fs = std::filesystem;

namespace {

bool isEditableText(const Accessible& node)
{
    return node.role() == ATSPI_ROLE_TEXT && node.has(ATSPI_STATE_EDITABLE);
}

} // namespace

testing::AssertionResult FileDialogsProgramTest::chooseInTheFileDialog(
    const fs::path& path, const std::string& title)
{
    std::optional<Accessible> dialog;
    // The lambda stores its lookup in dialog on each poll, so once the wait succeeds dialog holds
    // the window found last.
    if (!waitUntil([&] { return (dialog = window(title)).has_value(); }, Deadlines::reaction))
        return testing::AssertionFailure() << "no " << title << " dialog:\n" << describeWindows();
    const auto field
        = dialog->find([](const Accessible& n) { return isEditableText(n) && n.name() == "File name:"; });
    if (!field || !field->setText(path.string()))
        return testing::AssertionFailure() << "no file name field:\n" << dialog->describe(8);
    // The text is read back before Save is pressed, so a path the field took only in part fails
    // here instead of saving under another name. The sizes are bytes, not characters: "é.wav"
    // counts 6 in UTF-8.
    if (field->text() != path.string())
        return testing::AssertionFailure()
            << "the field holds " << field->text().size() << " bytes of " << path.string().size();
    const auto save = dialog->find(
        [](const Accessible& n) { return n.role() == ATSPI_ROLE_PUSH_BUTTON && n.name() == "Save"; });
    if (!save || !save->doAction())
        return testing::AssertionFailure() << "no Save button:\n" << dialog->describe(8);
    // The window is looked up afresh on each poll. Its absence tells only that the dialog has
    // closed, not that a file was written.
    if (!waitUntil([&] { return !window(title).has_value(); }, Deadlines::reaction))
        return testing::AssertionFailure() << "the " << title << " dialog stays open:\n"
                                           << dialog->describe(8);
    return testing::AssertionSuccess();
}

testing::AssertionResult FileDialogsProgramTest::saveAsThroughTheDialog(const fs::path& path)
{
    if (!choose("File", "Save As…"))
        return testing::AssertionFailure() << "no File > Save As…:\n" << describeWindows();
    return chooseInTheFileDialog(path);
}

testing::AssertionResult FileDialogsProgramTest::exportThroughTheDialog(
    const fs::path& path, ExportRoute route)
{
    if (!choose("File", "Export Audio…"))
        return testing::AssertionFailure() << "no File > Export Audio…:\n" << describeWindows();
    std::optional<Accessible> dialog;
    if (!waitUntil([&] { return (dialog = window("Export Audio")).has_value(); }, Deadlines::reaction))
        return testing::AssertionFailure() << "no Export Audio dialog:\n" << describeWindows();
    // The folder is the text of the editable folder box; the name field stands on its own.
    const auto folderBox = dialog->find([](const Accessible& n) { return n.role() == ATSPI_ROLE_COMBO_BOX; });
    const auto folderField = folderBox ? folderBox->find(isEditableText) : std::nullopt;
    // The folder box's text field is editable too, so it is told apart by its accessible path.
    // Without a folder field any editable text would match, but the check below then fails.
    const auto nameField = dialog->find([&](const Accessible& n) {
        return isEditableText(n) && (!folderField || n.path() != folderField->path());
    });
    if (!folderField || !nameField)
        return testing::AssertionFailure() << "no folder or name field:\n" << dialog->describe(8);
    // Opening the folder afterwards would start the desktop's file manager.
    if (const auto openFolder = dialog->find([](const Accessible& n) {
            return n.role() == ATSPI_ROLE_CHECK_BOX && n.name() == "Open folder on export";
        });
        openFolder && openFolder->has(ATSPI_STATE_CHECKED)) {
        // The action toggles the box, hence the check for the checked state first; a dialog
        // without this box skips the step. The wait, not the action's result, decides whether it
        // worked.
        openFolder->doAction();
        if (!waitUntil([&] { return !openFolder->has(ATSPI_STATE_CHECKED); }, Deadlines::reaction))
            return testing::AssertionFailure() << "Open folder on export stays checked";
    }
    // For "/tmp/a/take.wav" the folder is "/tmp/a" and the name "take.wav".
    const std::string folder = path.parent_path().string();
    const std::string name = path.filename().string();
    if (route == ExportRoute::TypedFields) {
        if (!folderField->setText(folder) || folderField->text() != folder)
            return testing::AssertionFailure()
                << "the folder field holds " << folderField->text().size() << " bytes of " << folder.size();
        if (!nameField->setText(name) || nameField->text() != name)
            return testing::AssertionFailure()
                << "the name field holds " << nameField->text().size() << " bytes of " << name.size();
        // Synthetic clicks and keys go to the screen, not to a chosen widget, so the dialog has to
        // be the active window before they are sent.
        if (!waitUntil(
                [&] { return screen().focusWindow(program().pid(), "Export Audio"); }, Deadlines::reaction)
            || !waitUntil([&] { return dialog->has(ATSPI_STATE_ACTIVE); }, Deadlines::reaction))
            return testing::AssertionFailure() << "the Export Audio window does not become active";
        const auto extents = nameField->extents();
        if (!extents)
            return testing::AssertionFailure() << "the name field has no place on the screen";
        // Clicks the middle of the field: x 100 and width 200 give 200.
        screen().click(extents->x + extents->width / 2, extents->y + extents->height / 2);
        // Return goes to whatever has the focus, so it is held back until the name field reports
        // it.
        if (!waitUntil([&] { return nameField->has(ATSPI_STATE_FOCUSED); }, Deadlines::reaction))
            return testing::AssertionFailure() << "the name field has no focus:\n" << dialog->describe(8);
        // Enter takes the name's extension as the format and exports.
        screen().pressKeys("Return");
    } else {
        // The buttons named "…" browse for the folder and, after the name field, for the file.
        const std::vector<Accessible> browse = dialog->findAll(
            [](const Accessible& n) { return n.role() == ATSPI_ROLE_PUSH_BUTTON && n.name() == "…"; });
        // The count is tested first, so the index is valid; the second button is the one for the
        // file.
        if (browse.size() != 2 || !browse[1].doAction())
            return testing::AssertionFailure() << "no button to browse for the file:\n"
                                               << dialog->describe(8);
        if (testing::AssertionResult chosen = chooseInTheFileDialog(path); !chosen)
            return chosen;
        // The dialog may close before the program has copied the choice into the fields, so they
        // are polled.
        if (!waitUntil([&] { return folderField->text() == folder && nameField->text() == name; },
                Deadlines::reaction))
            return testing::AssertionFailure()
                << "the fields hold " << folderField->text().size() << " and " << nameField->text().size()
                << " bytes, not " << folder.size() << " and " << name.size();
        // Only the exact extension ".flac" expects FLAC; any other expects WAV. The format box's
        // name must start with this text, as rfind from position 0 tests the prefix alone.
        const std::string format = path.extension() == ".flac" ? "FLAC - " : "WAV - ";
        if (!waitUntil(
                [&] {
                    return dialog
                        ->find([&](const Accessible& n) {
                            return n.role() == ATSPI_ROLE_COMBO_BOX && n.name().rfind(format, 0) == 0;
                        })
                        .has_value();
                },
                Deadlines::reaction))
            return testing::AssertionFailure() << "the format is not " << format << "…:\n"
                                               << dialog->describe(8);
        const auto exportNow = dialog->find([](const Accessible& n) {
            return n.role() == ATSPI_ROLE_PUSH_BUTTON && n.name() == "Export Now";
        });
        if (!exportNow || !exportNow->doAction())
            return testing::AssertionFailure() << "no Export Now button:\n" << dialog->describe(8);
    }
    // A message box ends the wait as well, so success does not mean the export worked. Tests that
    // expect an error rely on this; others check for boxes afterwards.
    if (!waitUntil([&] { return !window("Export Audio").has_value() || !messageBoxes().empty(); },
            Deadlines::reaction))
        return testing::AssertionFailure() << "the Export Audio dialog stays open:\n" << describeWindows();
    return testing::AssertionSuccess();
}

std::vector<float> FileDialogsProgramTest::exportedAudio(const std::string& name)
{
    const fs::path path = world().folder() / name;
    // The order matters: the export has to end and the file to exist before the boxes are looked
    // at. The failure added here is not fatal, so the caller goes on with an empty vector.
    if (!exportThroughTheDialog(path, ExportRoute::TypedFields)
        || !waitUntil([&] { return fs::exists(path); }, Deadlines::reaction) || !noMessageBox()) {
        ADD_FAILURE() << "Export Audio wrote no " << name << ":\n" << describeWindows();
        return {};
    }
    return TestSupport::readSound(path).samples;
}

testing::AssertionResult FileDialogsProgramTest::noMessageBox() const
{
    // Takes one look without waiting, so call it once the program has had time to answer.
    const std::vector<MessageBox> boxes = messageBoxes();
    if (boxes.empty())
        return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    for (const MessageBox& box : boxes)
        failure << "\"" << box.title << "\": " << testing::PrintToString(box.texts) << "\n";
    return failure;
}
