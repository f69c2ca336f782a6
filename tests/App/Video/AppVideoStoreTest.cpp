// The documents' video stores in the program's own window: a video file opened as a document is its
// video track, edits carry it, and a project keeps it.
#include "../../Video/Decode/NumberedClips.h"
#include "App/Video/AppVideoStoreFactory.h"
#include "AudioFiles/Store/FileManager.h"
#include "MainWindow/Documents/DocumentView.h"
#include "MainWindow/Window/MainWindow.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Video/Store/VideoFileManager.h"
#include "Window/ProgramWindowFixture.h"

#include <gtest/gtest.h>

using NumberedClips::q;
using ProgramWindowTest::waitFor;

namespace {

class AppVideoStoreTest : public ProgramWindowFixture { };

} // namespace

TEST_F(AppVideoStoreTest, TheFactoryMakesStoresAtTheDocumentsRate)
{
    EXPECT_EQ(AppVideoStoreFactory::makeStore(48000)->sampleRate(), 48000.0);
    EXPECT_EQ(AppVideoStoreFactory::makeStore(0)->sampleRate(), 44100.0);
}

TEST_F(AppVideoStoreTest, AnOpenedVideoIsTheDocumentsVideoTrack)
{
    const auto clip = temp.file("clip.mp4");
    ASSERT_TRUE(NumberedClips::makeClip(clip)); // 2.5 s with sound
    start();
    ASSERT_TRUE(window->openFile(q(clip), 0, 0));
    ASSERT_NE(window->activeView(), nullptr);
    SessionHandle& session = window->activeView()->session();
    ASSERT_TRUE(waitFor([&] { return session.viewRange().length() > 0; }));

    VideoFileManager* files = documentVideoFiles(session.document());
    ASSERT_NE(files, nullptr);
    ASSERT_EQ(files->fileCount(), 1);
    EXPECT_EQ(files->filePathOf(0), q(clip));
    EXPECT_EQ(files->frameSize(0), QSize(NumberedClips::kWidth, NumberedClips::kHeight));
    const auto rate = static_cast<int32_t>(session.document().primaryStore().getSampleRate());
    EXPECT_EQ(files->sampleRate(), double(rate));
    EXPECT_EQ(files->editList().table().blocks, (std::vector<Block> { { 0, 0, 0 } }));
    const int32_t length = files->editList().endFrame();
    EXPECT_EQ(length, files->fileSize(0));
    QString path;
    QSize size;
    ASSERT_TRUE(session.document().videoSource(path, size));
    EXPECT_EQ(path, q(clip));
    EXPECT_EQ(size, QSize(NumberedClips::kWidth, NumberedClips::kHeight));

    // A cut takes the video along; undo puts it back.
    session.setSelection(FrameRange(0, rate / 2));
    session.document().cutSelection(session.viewData());
    EXPECT_EQ(files->editList().endFrame(), length - rate / 2);
    session.undo();
    EXPECT_EQ(files->editList().endFrame(), length);

    // The project refers to the clip, and the reopened document shows it from its video store.
    const auto folder = temp.file("clip.tqproj");
    ASSERT_TRUE(session.saveProject(folder.string(), nullptr, false));
    ASSERT_TRUE(session.openProject(folder.string(), nullptr));
    files = documentVideoFiles(session.document());
    ASSERT_NE(files, nullptr);
    EXPECT_FALSE(session.document().primaryStore().hasVideo()) << "the audio comes from media/audio.wav";
    EXPECT_EQ(files->filePathOf(0), q(clip));
    EXPECT_FALSE(files->isOwnedFile(0));
    EXPECT_EQ(files->editList().endFrame(), length);
    ASSERT_TRUE(session.document().videoSource(path, size));
    EXPECT_EQ(path, q(clip));
}
