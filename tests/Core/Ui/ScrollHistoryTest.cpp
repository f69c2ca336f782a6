/*
 * Checks a list of scroll positions with their times, in its XML form and as a text table.
 * loadFromText replaces the list with the Tick elements it finds, saveToText writes XML that it
 * can read again, and writeText writes lines of position and time to a file. The file tests work
 * inside a temporary folder.
 */
#include "Core/Ui/ScrollHistory.h"

#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using TestSupport::TempDir;

TEST(ScrollHistory, ReadsTicksAndSkipsOtherChildren)
{
    ScrollHistory history;
    // Must be gone after the load, which replaces the list and does not add to it.
    history.add(99, 9.0);
    ASSERT_TRUE(history.loadFromText("<ScrollHistory><Tick pos=\"5\" time=\"0.25\"/><Other pos=\"1\"/>"
                                     "<Tick/><Tick pos=\"-2\"/></ScrollHistory>"));
    // Three of the four children are ticks. A missing attribute reads as 0, so the bare Tick is
    // kept as position 0 at time 0.
    ASSERT_EQ(history.ticks.size(), 3u);
    EXPECT_EQ(history.ticks[0].pos, 5);
    EXPECT_EQ(history.ticks[0].time, 0.25);
    EXPECT_EQ(history.ticks[1].pos, 0);
    EXPECT_EQ(history.ticks[1].time, 0.0);
    EXPECT_EQ(history.ticks[2].pos, -2);
    EXPECT_EQ(history.ticks[2].time, 0.0);

    // A root without ticks is still valid: the load succeeds and leaves the list empty.
    ASSERT_TRUE(history.loadFromText("<ScrollHistory><Other/></ScrollHistory>"));
    EXPECT_TRUE(history.ticks.empty());
}

TEST(ScrollHistory, RoundTrip)
{
    ScrollHistory history;
    history.add(10, 0.5);
    history.add(-3, 2.0);
    history.add(7, 1.0 / 3);
    std::string text;
    history.saveToText(text);
    EXPECT_NE(text.find(R"(<Tick pos="10" time="0.5" />)"), std::string::npos) << text;

    ScrollHistory copy;
    ASSERT_TRUE(copy.loadFromText(text.c_str()));
    ASSERT_EQ(copy.ticks.size(), 3u);
    EXPECT_EQ(copy.ticks[1].pos, -3);
    EXPECT_EQ(copy.ticks[1].time, 2.0);
    // 1/3 has no exact decimal text, so a tiny difference is allowed.
    EXPECT_NEAR(copy.ticks[2].time, 1.0 / 3, 1e-15);
    copy.clear();
    EXPECT_TRUE(copy.ticks.empty());
}

TEST(ScrollHistory, WritesTheTextTableReplacingTheFile)
{
    TempDir dir;
    const fs::path file = dir.file("new/folder/scroll.txt");
    // Longer than the table, so a file that was overwritten without being cut would show the rest
    // of it.
    TestSupport::writeFile(file, "old content that is longer than the table\n");
    ScrollHistory history;
    history.add(10, 0.5);
    history.add(-3, 2);
    history.writeText(QString::fromStdString(file.string()));
    // Times are written with seven decimals whatever their value, and the ticks keep the order in
    // which they were added.
    EXPECT_EQ(TestSupport::readFile(file), "pos;time\n10;0.5000000\n-3;2.0000000\n");

    const fs::path fresh = dir.file("made/here/table.txt");
    // An empty history still writes the header line.
    ScrollHistory().writeText(QString::fromStdString(fresh.string()));
    EXPECT_EQ(TestSupport::readFile(fresh), "pos;time\n");
}

TEST(ScrollHistory, UnopenableTextFileWritesNothing)
{
    TempDir dir;
    ScrollHistory history;
    history.add(1, 1);
    // A folder cannot be opened as a file, so the call has to return quietly and leave nothing
    // behind.
    history.writeText(QString::fromStdString(dir.path().string())); // a folder
    EXPECT_TRUE(fs::is_directory(dir.path()));
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

} // namespace
