/*
 * Checks how the video file store numbers files, measures them and decides which ones it may
 * delete. Real clips are probed when they are added, and their duration becomes a length in data
 * frames at the store's sample rate. Numbers come from one growing count that project files can
 * push forward. Ownership shows its effect when the store is destroyed, so that test looks at the
 * disk after the store's scope has ended. The last test covers the lock shared by readers and
 * writers.
 */
#include "Video/Store/VideoFileManager.h"
#include "../Decode/NumberedClips.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QMutexLocker>

#include <atomic>
#include <chrono>
#include <thread>

using namespace NumberedClips;

namespace {

// The media files are made once for all tests. A test that lets the store delete something works
// on copies in a folder of its own.
class VideoFileManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TestSupport::TempDir;
        ClipOptions options;
        options.withAudio = false;
        ASSERT_TRUE(makeClip(s_dir->file("clip.mp4"), options)); // 2.5 s at 30 fps
        // A single frame checks that the length includes the time this frame is shown, which would
        // otherwise come out as zero.
        options.frames = 1;
        ASSERT_TRUE(makeClip(s_dir->file("one.mp4"), options));
        ASSERT_TRUE(makeAudioOnly(s_dir->file("sound.wav")));
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    static QString clip(const char* name) { return q(s_dir->file(name)); }

    static TestSupport::TempDir* s_dir;
};

TestSupport::TempDir* VideoFileManagerTest::s_dir = nullptr;

} // namespace

TEST_F(VideoFileManagerTest, RegistersProbedFilesWithLengthsInDataFrames)
{
    VideoFileManager store(48000);
    // Without files the queries give 0.0 and an invalid size rather than failing.
    EXPECT_EQ(store.firstFrameRate(), 0.0);
    EXPECT_FALSE(store.firstFrameSize().isValid());

    // The refused file takes no number, so the clip added next still gets 0.
    EXPECT_EQ(store.addFile(clip("sound.wav")), -1); // not a video: nothing registered
    EXPECT_EQ(store.addFile(clip("clip.mp4")), 0);
    EXPECT_EQ(store.addFile(clip("one.mp4")), 1);
    // 2.5 s x 48000.
    EXPECT_EQ(store.fileSize(0), 120000);
    EXPECT_EQ(store.fileSize(1), 1600); // one frame of 1/30 s
    // Unknown numbers give neutral answers: length 0, invalid stream info and empty paths.
    EXPECT_EQ(store.fileSize(7), 0);
    EXPECT_EQ(store.firstFrameRate(), 30.0);
    EXPECT_EQ(store.firstFrameSize(), QSize(kWidth, kHeight));
    const VideoFileManager::StreamInfo info = store.streamInfo(0);
    EXPECT_TRUE(info.valid);
    EXPECT_NEAR(info.duration, 2.5, 1e-6);
    EXPECT_FALSE(store.streamInfo(9).valid);
    EXPECT_EQ(store.filePath(0), s_dir->file("clip.mp4").string());
    EXPECT_TRUE(store.filePath(9).empty());
    EXPECT_TRUE(store.filePathOf(9).isEmpty());

    std::map<int32_t, int32_t> sizes;
    uint32_t next = 0;
    ASSERT_TRUE(store.fileSizes(sizes, next));
    // The second output is the number the next file will get, one past the highest in use.
    EXPECT_EQ(next, 2u);
    EXPECT_EQ(sizes, (std::map<int32_t, int32_t> { { 0, 120000 }, { 1, 1600 } }));

    // Flags: kept per file, true for unknown numbers.
    EXPECT_TRUE(store.isReadOnly(0));
    store.markReadOnly(0, false);
    EXPECT_FALSE(store.isReadOnly(0));
    EXPECT_TRUE(store.isReadOnly(42));
}

TEST_F(VideoFileManagerTest, ProjectNumbersMoveNextNumberPast)
{
    VideoFileManager store(48000);
    // Project files bring their own numbers, and gaps are allowed: after 0 and 5 the count
    // continues at 6, not at 1.
    EXPECT_EQ(store.addFileWithNumber(0, clip("clip.mp4"), false), 0);
    EXPECT_EQ(store.addFileWithNumber(5, clip("one.mp4"), true), 5);
    // A failed probe leaves the given number empty.
    EXPECT_EQ(store.addFileWithNumber(3, clip("sound.wav"), false), -1);
    EXPECT_EQ(store.addFile(clip("clip.mp4")), 6);
    // Temporary files draw on the same count, so they cannot collide with added files.
    EXPECT_EQ(store.createTempFile(), 7);
    EXPECT_TRUE(store.isOwnedFile(5));
    EXPECT_FALSE(store.isTemporaryFile(5)); // loaded from a project: never temporary
    EXPECT_FALSE(store.hasFile(3));
}

TEST_F(VideoFileManagerTest, OwnedCopiesAreDeletedUntilSaved)
{
    TestSupport::TempDir dir;
    const auto copy = dir.file("copy.mp4");
    const auto kept = dir.file("kept.mp4");
    const auto moved = dir.file("media-take.mp4");
    // Copies are needed because the store deletes the owned file itself, not just its entry.
    std::filesystem::copy_file(s_dir->file("one.mp4"), copy);
    std::filesystem::copy_file(s_dir->file("one.mp4"), kept);
    std::filesystem::copy_file(s_dir->file("one.mp4"), moved);
    {
        VideoFileManager store(44100);
        const int a = store.addOwnedFile(q(copy));
        const int b = store.addOwnedFile(q(kept));
        const int user = store.addFile(clip("clip.mp4"));
        ASSERT_GE(a, 0);
        ASSERT_GE(b, 0);
        EXPECT_TRUE(store.isTemporaryFile(a));
        EXPECT_FALSE(store.isTemporaryFile(user));
        // A new path ends the temporary state but not the ownership. The store then has no claim
        // on the old path either, so both kept.mp4 and media-take.mp4 survive it.
        store.setFilePath(b, q(moved)); // a project save moved it
        EXPECT_FALSE(store.isTemporaryFile(b));
        EXPECT_TRUE(store.isOwnedFile(b));

        // Removal applies to temporary files only; a file the user added keeps its entry and stays
        // on disk.
        store.removeFile(user); // not temporary: stays
        EXPECT_TRUE(store.hasFile(user));
        EXPECT_TRUE(std::filesystem::exists(s_dir->file("clip.mp4")));
    }
    // The store's destructor has run by now and has deleted the copy that was still temporary.
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_TRUE(std::filesystem::exists(kept)); // no longer the store's
    EXPECT_TRUE(std::filesystem::exists(moved));
}

TEST_F(VideoFileManagerTest, WritersWaitForAReaderHoldingTheLock)
{
    VideoFileManager store(48000);
    const int n = store.addFile(clip("one.mp4"));
    std::atomic<bool> locked { false };
    std::atomic<bool> written { false };
    std::thread reader([&] {
        QMutexLocker lock(&store.mutex());
        // Tells the main thread that the lock is held. Set any earlier, it would let the writer
        // slip in first.
        locked = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        // The flag is set only after setFilePath() returns, so it must still be false after 150 ms
        // with the lock held.
        EXPECT_FALSE(written.load()); // the writer waited
        // Called by the thread that already holds the mutex: the read must not deadlock, and it
        // must still see the old path.
        EXPECT_EQ(store.filePath(n), s_dir->file("one.mp4").string());
    });
    // Without this wait setFilePath() could finish before the reader has locked, and the test
    // would fail by chance.
    while (!locked)
        std::this_thread::yield();
    store.setFilePath(n, QStringLiteral("/elsewhere/one.mp4"));
    written = true;
    // The thread uses locals of this test by reference, so it must end before they do.
    reader.join();
    EXPECT_EQ(store.filePathOf(n), QStringLiteral("/elsewhere/one.mp4"));
}
