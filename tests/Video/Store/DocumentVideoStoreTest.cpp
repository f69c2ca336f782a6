// The video file store as the document sees it, through its document interface.
#include "Video/Store/VideoFileManager.h"
#include "../Decode/NumberedClips.h"

#include <gtest/gtest.h>

using namespace NumberedClips;

namespace {

// The clip is made once and shared by the whole suite, so tests may read it but must not change or
// delete it.
class DocumentVideoStoreTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TestSupport::TempDir;
        ClipOptions options;
        options.withAudio = false;
        options.frames = 30; // 1 s
        ASSERT_TRUE(makeClip(s_dir->file("second.mp4"), options));
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    static QString clip(const char* name) { return q(s_dir->file(name)); }

    static TestSupport::TempDir* s_dir;
};

TestSupport::TempDir* DocumentVideoStoreTest::s_dir = nullptr;

} // namespace

TEST_F(DocumentVideoStoreTest, FilesAndNumbersAsTheDocumentUsesThem)
{
    VideoFileManager files(48000);
    // Calls go through the interface type, so the test covers just what the document can reach.
    DocumentVideoStore& store = files;
    EXPECT_FALSE(store.hasFiles());
    EXPECT_FALSE(store.frameSize(0).isValid());

    // Reserves number 0 without a file, so the file added next gets 1.
    const int gap = store.newFileNumber();
    const int take = store.addFile(clip("second.mp4"), true);
    EXPECT_EQ(gap, 0);
    EXPECT_EQ(take, 1) << "numbers without files and files share one count";
    // A file that cannot be probed yields -1 and leaves the count where it was, so the next number
    // is still 2.
    EXPECT_EQ(store.addFile(q(s_dir->file("missing.mp4")), false), -1);
    EXPECT_EQ(store.newFileNumber(), 2) << "a failed probe uses no number";
    EXPECT_EQ(store.fileCount(), 1);
    EXPECT_TRUE(store.hasFiles());
    EXPECT_FALSE(store.hasFile(gap));
    EXPECT_TRUE(store.isTemporaryFile(take));
    EXPECT_TRUE(store.isOwnedFile(take));
    EXPECT_EQ(store.frameSize(take), QSize(kWidth, kHeight));
    EXPECT_FALSE(store.frameSize(gap).isValid());
    // Only the number with a file is listed: 1 s at 48000 is 48000 data frames.
    EXPECT_EQ(store.lengths(), (std::map<int32_t, int32_t> { { take, 48000 } }));

    // A retimed document or an opened project gives the store its rate again.
    store.setSampleRate(44100);
    EXPECT_EQ(store.sampleRate(), 44100.0);
    // Lengths follow the new rate: the same second is now 44100 data frames.
    EXPECT_EQ(store.fileSize(take), 44100);
    store.setSampleRate(0);
    EXPECT_EQ(store.sampleRate(), 44100.0) << "no rate is no change";
    // Both access paths must lead to one edit list, not to a copy.
    EXPECT_EQ(&store.editList(), &files.editList());
    EXPECT_EQ(store.editList().owner(), &files);
}
