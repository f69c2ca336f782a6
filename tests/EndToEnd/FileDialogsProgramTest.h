#pragma once

#include "RemoteProgramTest.h"

#include <filesystem>

// The program driven through its own file dialogs: File > Save As and File > Export Audio, with
// the paths put into the dialogs' fields through AT-SPI.
class FileDialogsProgramTest : public RemoteProgramTest {
protected:
    // The file dialog of that title that shows: the whole path typed into its name field, and
    // Save.
    testing::AssertionResult chooseInTheFileDialog(
        const std::filesystem::path& path, const std::string& title = "Save As");
    // File > Save As… and the path chosen in its file dialog.
    testing::AssertionResult saveAsThroughTheDialog(const std::filesystem::path& path);

    enum class ExportRoute {
        // The folder and the name typed into the fields, and Enter in the name field.
        TypedFields,
        // The file dialog of the button beside the name field, and Export Now.
        FileDialog,
    };

    // File > Export Audio and the path given the route's way; the format follows the name's
    // extension. Succeeds once the dialog has closed or a message box shows.
    testing::AssertionResult exportThroughTheDialog(const std::filesystem::path& path, ExportRoute route);
    // Export Audio into "<name>" in the world's folder, the fields typed: the samples the file
    // holds; empty, with a failure, when it writes none or a message box shows.
    std::vector<float> exportedAudio(const std::string& name);
    // Fails with the texts of the message boxes that show.
    testing::AssertionResult noMessageBox() const;
};
