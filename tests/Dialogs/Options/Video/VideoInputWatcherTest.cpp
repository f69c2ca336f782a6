/*
 * Points a VideoInputWatcher at a temporary folder and checks that files named like capture nodes,
 * when added or removed, raise its change signal.
 */
#include "Dialogs/Options/Video/VideoInputWatcher.h"

#include "TestSupport/TempDir.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Upper limit only: wait returns as soon as the signal arrives.
constexpr int kWaitMs = 10000;

TEST(VideoInputWatcherTest, ReportsCaptureNodesThatComeAndGo)
{
    TestSupport::TempDir folder;
    TestSupport::writeFile(folder.file("video0"), "");
    VideoInputWatcher watcher(nullptr, QString::fromStdString(folder.path().string()));
    QSignalSpy changes(&watcher, &VideoInputWatcher::videoInputsChanged);

    TestSupport::writeFile(folder.file("hidraw0"), "");
    TestSupport::writeFile(folder.file("video2"), "");
    ASSERT_TRUE(changes.wait(kWaitMs));
    // Two files were written, yet one signal is expected.
    EXPECT_EQ(changes.count(), 1);

    std::filesystem::remove(folder.file("video0"));
    ASSERT_TRUE(changes.wait(kWaitMs));
    EXPECT_EQ(changes.count(), 2);
}

} // namespace
