// File > Project Media lists the video of a document beside its audio: of an opened video, of a
// project that refers to the video where it lies, after that video was moved away, and of a
// project that holds its own copy; Adjust Track Offsets, opened from there, names the video stream
// after its file. The windows' trees are read through AT-SPI.
#include "RemoteProgramTest.h"

#include "RichDocuments.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A row of the media tree: its four cells (name, format, size, starts at); a group's row has its
// name alone.
using Row = std::vector<std::string>;

class ProjectMediaVideo : public RemoteProgramTest {
protected:
    // The rows of the Project Media window's tree, top to bottom, once it shows the name; empty
    // when the window does not open or never lists it. The window is left open.
    std::vector<Row> mediaRows(const std::string& waitFor)
    {
        if (!choose("File", "Project Media…")) {
            ADD_FAILURE() << "no File > Project Media…: " << describeWindows();
            return {};
        }
        return treeRows("Project Media", waitFor);
    }
    // The rows of the tree in the program's window of that title, once one of them begins with
    // the name; empty when the window does not show it.
    std::vector<Row> treeRows(const std::string& title, const std::string& waitFor)
    {
        std::vector<Row> rows;
        std::optional<Accessible> dialog;
        waitUntil(
            [&] {
                rows.clear();
                if (!(dialog = window(title)))
                    return false;
                const std::optional<Accessible> tree = dialog->find([](const Accessible& n) {
                    return n.role() == ATSPI_ROLE_TREE_TABLE || n.role() == ATSPI_ROLE_TREE;
                });
                if (!tree)
                    return false;
                // The cells of one row share their top; a group's row is one cell across the tree.
                int top = 0;
                for (const Accessible& child : tree->children()) {
                    if (child.role() != ATSPI_ROLE_TABLE_CELL && child.role() != ATSPI_ROLE_TREE_ITEM)
                        continue;
                    const std::optional<Accessible::Rect> cell = child.extents();
                    if (!cell)
                        continue;
                    if (rows.empty() || cell->y != top)
                        rows.emplace_back();
                    top = cell->y;
                    rows.back().push_back(child.name());
                }
                for (Row& row : rows)
                    row.resize(4);
                for (const Row& row : rows)
                    if (row[0] == waitFor)
                        return true;
                return false;
            },
            Deadlines::reaction);
        if (rows.empty())
            ADD_FAILURE() << "no rows in " << title << ": " << (dialog ? dialog->describe(10) : describeWindows());
        return rows;
    }
    testing::AssertionResult closeMedia()
    {
        if (auto pressed = pressButton("Project Media", "Close"); !pressed)
            return pressed;
        if (!waitUntil([&] { return !window("Project Media"); }, Deadlines::reaction))
            return testing::AssertionFailure() << "Project Media stays open";
        return testing::AssertionSuccess();
    }
    // The group and the kind that the row stands under, and the row.
    struct Listed {
        std::string group;
        std::string kind;
        Row row;
    };
    static std::vector<Listed> files(const std::vector<Row>& rows)
    {
        static const std::vector<std::string> groups { "External files", "Files in the project",
            "Temporary session files", "Working copies", "Missing files" };
        std::vector<Listed> listed;
        std::string group;
        std::string kind;
        for (const Row& row : rows) {
            if (std::find(groups.begin(), groups.end(), row[0]) != groups.end())
                group = row[0];
            else if (row[0] == "Audio" || row[0] == "Video")
                kind = row[0];
            else
                listed.push_back({ group, kind, row });
        }
        return listed;
    }
    static std::string describe(const std::vector<Row>& rows)
    {
        std::string text;
        for (const Row& row : rows)
            text += "\n  " + row[0] + " | " + row[1] + " | " + row[2] + " | " + row[3];
        return text;
    }
};

TEST_F(ProjectMediaVideo, TheVideoOfAnOpenedFileAndOfAProjectIsListedAlsoWhenMoved)
{
    const std::string clip = RichDocuments::writeVideo(world().folder(), "mi-clip.mp4");
    ASSERT_FALSE(clip.empty()) << "ffmpeg made no clip";
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ clip }));
    ASSERT_TRUE(waitForTitle("mi-clip.mp4 - Tonaspect Video"))
        << "the title is \"" << mainWindowTitle() << "\"";
    ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();
    const std::string format = "320\u00D7240 \u00B7 25.00 fps \u00B7 3.0s";

    // The opened video: its sound and its picture, each where it lies.
    std::vector<Row> rows = mediaRows("Video");
    std::vector<Listed> listed = files(rows);
    ASSERT_EQ(listed.size(), 2u) << describe(rows);
    EXPECT_EQ(listed[0].group, "External files");
    EXPECT_EQ(listed[0].kind, "Audio");
    EXPECT_EQ(listed[0].row[0], "mi-clip.mp4");
    EXPECT_EQ(listed[1].group, "External files") << describe(rows);
    EXPECT_EQ(listed[1].kind, "Video");
    EXPECT_EQ(listed[1].row[0], "mi-clip.mp4");
    EXPECT_EQ(listed[1].row[1], format);
    EXPECT_FALSE(listed[1].row[2].empty()) << "its size";
    EXPECT_EQ(listed[1].row[3], "0.000 s") << "where it starts";
    ASSERT_TRUE(closeMedia());

    // Saved as a project that refers to the clip where it lies, and opened by the next run.
    const fs::path project = world().folder() / "lesson.tqproj";
    ASSERT_FALSE(
        remote.result("file.saveProject", { { "path", QString::fromStdString(project.string()) } }).isEmpty())
        << remote.lastReply();
    remote.call("app.quit");
    ASSERT_TRUE(waitForExit()) << describeWindows();
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ project.string() }));
    ASSERT_TRUE(waitForTitle("lesson.tqproj - Tonaspect Video"))
        << "the title is \"" << mainWindowTitle() << "\"";
    ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();
    rows = mediaRows("Video");
    listed = files(rows);
    const auto video
        = std::find_if(listed.begin(), listed.end(), [](const Listed& l) { return l.kind == "Video"; });
    ASSERT_NE(video, listed.end()) << describe(rows);
    EXPECT_EQ(video->group, "External files") << describe(rows);
    EXPECT_EQ(video->row[0], "mi-clip.mp4");
    EXPECT_EQ(video->row[1], format);
    ASSERT_TRUE(closeMedia());

    // The clip moved away while the project is open: listed as missing, without a size.
    fs::create_directories(world().folder() / "elsewhere");
    fs::rename(clip, world().folder() / "elsewhere" / "mi-clip.mp4");
    rows = mediaRows("Missing files");
    listed = files(rows);
    const auto missing
        = std::find_if(listed.begin(), listed.end(), [](const Listed& l) { return l.kind == "Video"; });
    ASSERT_NE(missing, listed.end()) << describe(rows);
    EXPECT_EQ(missing->group, "Missing files") << describe(rows);
    EXPECT_EQ(missing->row[0], "mi-clip.mp4");
    EXPECT_EQ(missing->row[1], format);
    EXPECT_EQ(missing->row[2], "") << "nothing there to measure";
    ASSERT_TRUE(closeMedia());

    // A project that holds its own copy lists it as a file of the project.
    fs::rename(world().folder() / "elsewhere" / "mi-clip.mp4", clip);
    const fs::path contained = world().folder() / "contained.tqproj";
    ASSERT_FALSE(remote
                     .result("file.saveProject",
                         { { "path", QString::fromStdString(contained.string()) }, { "collectMedia", true } })
                     .isEmpty())
        << remote.lastReply();
    rows = mediaRows("Files in the project");
    listed = files(rows);
    const auto own
        = std::find_if(listed.begin(), listed.end(), [](const Listed& l) { return l.kind == "Video"; });
    ASSERT_NE(own, listed.end()) << describe(rows);
    EXPECT_EQ(own->group, "Files in the project") << describe(rows);
    EXPECT_EQ(own->row[1], format);
    ASSERT_TRUE(closeMedia());
}

TEST_F(ProjectMediaVideo, AdjustTrackOffsetsNamesTheVideoStreamAfterItsFile)
{
    const std::string clip = RichDocuments::writeVideo(world().folder(), "mi-clip.mp4");
    ASSERT_FALSE(clip.empty()) << "ffmpeg made no clip";
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ clip }));
    ASSERT_TRUE(waitForTitle("mi-clip.mp4 - Tonaspect Video"))
        << "the title is \"" << mainWindowTitle() << "\"";
    ASSERT_FALSE(laidOutView().isEmpty()) << remote.lastReply();
    ASSERT_FALSE(mediaRows("Video").empty());
    ASSERT_TRUE(pressButton("Project Media", "Adjust Track Offsets…"));
    const std::vector<Row> rows = treeRows("Adjust Track Offsets", "Video");
    const std::vector<Row> expected { { "Audio", "", "", "" }, { "mi-clip.mp4", "0.000 ms", "", "" },
        { "Video", "", "", "" }, { "mi-clip.mp4", "0.000 ms", "", "" } };
    EXPECT_EQ(rows, expected) << describe(rows);
}

} // namespace
