#include "Analysis/Pitch/PitchCacheFile.h"

#include "TestSupport/TempDir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

// A small cache file cut by a full disk (here a file size limit) inside the save file's buffer:
// the write fails and the earlier file stays whole.
TEST(PitchCacheFile, SmallWriteCutInsideTheBufferKeepsTheEarlierFile)
{
    TestSupport::TempDir dir;
    const auto path = dir.file("b.pc.bin");
    const QString qpath = QString::fromStdString(path.string());
    PitchCacheFile::Contents earlier;
    earlier.settingsText = "<s/>";
    earlier.pitch.assign(4, 220.0f);
    ASSERT_TRUE(PitchCacheFile::write(qpath, earlier));
    const std::string before = TestSupport::readFile(path);

    PitchCacheFile::Contents later = earlier;
    later.pitch.assign(2000, 330.0f); // about 8 KB
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 2048;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool written = PitchCacheFile::write(qpath, later);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(TestSupport::readFile(path), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}
