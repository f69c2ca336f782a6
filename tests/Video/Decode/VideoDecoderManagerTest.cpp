/*
 * Drives a VideoDecoderManager through opening, suspending, session closes, browsing and export,
 * and checks its decoder, its file names and its log lines. The browsing tests follow one state
 * machine: Streaming by default, OnDemand once the browse cache is enabled, and Browse after
 * noteBrowsing. Memory pressure or idle time leads back to OnDemand, and an export or a block
 * forces Streaming. Two clips and a calm memory-pressure file are made once for the suite, and
 * each test builds its own manager. Several tests create LogCapture only after the setup steps, so
 * that the lines of those steps are not counted.
 */
#include "Video/Decode/VideoDecoderManager.h"
#include "NumberedClips.h"
#include "Video/Decode/VideoDecoder.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace NumberedClips;

namespace {

class VideoDecoderManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Encoding runs an external tool, so the clips are made once and shared. The tests only
        // read them. The directory is held by pointer so that it can be removed when the suite
        // ends instead of at process exit.
        s_dir = new TestSupport::TempDir;
        ClipOptions options;
        options.withAudio = false;
        ASSERT_TRUE(makeClip(s_dir->file("a.mp4"), options));
        ASSERT_TRUE(makeClip(s_dir->file("b.mp4"), options));
        // A machine without memory pressure, whatever the test machine's own load.
        TestSupport::writeFile(s_dir->file("calm-pressure"),
            "some avg10=0.00 avg60=0.00 avg300=0.00 total=0\nfull avg10=0.00 avg60=0.00 avg300=0.00 total=0\n");
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    static QString clip(const char* name) { return q(s_dir->file(name)); }
    static QString calmPressure() { return q(s_dir->file("calm-pressure")); }

    static TestSupport::TempDir* s_dir;
};

TestSupport::TempDir* VideoDecoderManagerTest::s_dir = nullptr;

// Needs an open decoder: the pointer is used without a check.
VideoDecoder::CacheMode modeOf(const VideoDecoderManager& manager)
{
    return manager.currentDecoder()->cacheMode();
}

} // namespace

TEST_F(VideoDecoderManagerTest, OpensReplacesAndIgnoresTheSameFile)
{
    LogCapture log;
    VideoDecoderManager manager;
    manager.openFile(clip("a.mp4"));
    ASSERT_NE(manager.currentDecoder(), nullptr);
    EXPECT_EQ(manager.openFileName(), clip("a.mp4"));
    EXPECT_TRUE(manager.currentDecoder()->isRunning());
    manager.openFile(clip("a.mp4"));
    std::string lines = log.added();
    // The count covers both calls of openFile, so the second one for the same file created
    // nothing.
    EXPECT_EQ(LogCapture::countOf(lines, "VDEC mgr: tryOpen created decoder="), 1);

    manager.openFile(clip("b.mp4"));
    lines = log.added();
    EXPECT_EQ(LogCapture::countOf(lines, "VDEC mgr: tryOpen REPLACING decoder"), 1);
    EXPECT_EQ(manager.openFileName(), clip("b.mp4"));

    // A failed open does not fall back to the file open before: b.mp4 is given up and no decoder
    // remains.
    manager.openFile(s_dir->path().string().c_str() + QStringLiteral("/missing.mp4"));
    EXPECT_EQ(manager.currentDecoder(), nullptr);
    EXPECT_TRUE(manager.openFileName().isEmpty());
}

TEST_F(VideoDecoderManagerTest, HardwareSettingReopensOnceInSoftware)
{
    VideoDecoderManager manager;
    manager.openFile(clip("a.mp4"));
    // The capture starts after the first open, so the one creation counted below is the reopening.
    // The second call with the same value changes nothing and must not reopen again.
    LogCapture log;
    manager.setHardwareDecoding(false);
    manager.setHardwareDecoding(false);
    const std::string lines = log.added();
    EXPECT_EQ(LogCapture::countOf(lines, "Video decode: hardware decoding disabled by setting"), 1);
    EXPECT_EQ(LogCapture::countOf(lines, "VDEC mgr: tryOpen created decoder="), 1);
    EXPECT_EQ(LogCapture::countOf(lines, "Hardware decode ("), 0); // software only: no attempt
    ASSERT_NE(manager.currentDecoder(), nullptr);
    EXPECT_FALSE(manager.currentDecoder()->isHardware());
}

TEST_F(VideoDecoderManagerTest, SuspendFreesAndResumeReopens)
{
    VideoDecoderManager manager;
    LogCapture log;
    // Resuming without a suspend is allowed and only logs; with no file pending, nothing is
    // opened.
    manager.resume();
    EXPECT_NE(
        log.added().find("VDEC mgr: resume (was not suspended) - pending file '(none)'"), std::string::npos);

    manager.openFile(clip("a.mp4"));
    // Suspending frees the decoder and clears the open name, but keeps the file as pending. That
    // pending name is what resume opens again below.
    manager.suspend();
    EXPECT_EQ(manager.currentDecoder(), nullptr);
    EXPECT_TRUE(manager.openFileName().isEmpty());
    EXPECT_NE(log.added().find("VDEC mgr: suspend - freeing decoder for '"), std::string::npos);
    manager.tryOpen(); // nothing while suspended
    EXPECT_EQ(manager.currentDecoder(), nullptr);

    manager.resume();
    EXPECT_NE(log.added().find("VDEC mgr: resume - pending file '" + s_dir->file("a.mp4").string() + "'"),
        std::string::npos);
    ASSERT_NE(manager.currentDecoder(), nullptr);
    EXPECT_EQ(manager.openFileName(), clip("a.mp4"));
}

TEST_F(VideoDecoderManagerTest, ClosingSessionReleasesOnlyItsFile)
{
    VideoDecoderManager manager;
    manager.openFile(clip("a.mp4"));
    // While suspended the file is only pending: its session's close forgets it.
    manager.suspend();
    manager.releaseForSession(clip("a.mp4"));
    EXPECT_TRUE(manager.pendingFileName().isEmpty());
    // With the pending name forgotten, resuming has nothing to open. Otherwise the closed
    // session's file would come back here.
    manager.resume();
    EXPECT_EQ(manager.currentDecoder(), nullptr);

    // Another session's close leaves the open decoder alone.
    manager.openFile(clip("b.mp4"));
    // The pointer is kept to show that the very same decoder survives, not a reopened one.
    VideoDecoder* open = manager.currentDecoder();
    ASSERT_NE(open, nullptr);
    manager.releaseForSession(clip("a.mp4"));
    EXPECT_EQ(manager.currentDecoder(), open);

    LogCapture log;
    manager.releaseForSession(clip("b.mp4"));
    EXPECT_EQ(manager.currentDecoder(), nullptr);
    // The pending name must go along with the decoder, or a later resume or tryOpen could open the
    // file again.
    EXPECT_TRUE(manager.pendingFileName().isEmpty());
    EXPECT_NE(log.added().find("its session is closing, so the file must not stay open"), std::string::npos);
}

TEST_F(VideoDecoderManagerTest, BrowseStateDrivesCacheMode)
{
    VideoDecoderManager manager;
    // Given before browsing begins, because the watch on memory pressure starts with it. A busy
    // test machine could otherwise end browsing in the middle of the test.
    manager.setMemoryPressureFile(calmPressure());
    manager.openFile(clip("a.mp4"));
    EXPECT_EQ(modeOf(manager), VideoDecoder::CacheMode::Streaming);
    manager.noteBrowsing(); // not waiting: ignored
    EXPECT_FALSE(manager.isBrowsing());

    manager.setBrowseCacheEnabled(true);
    EXPECT_EQ(modeOf(manager), VideoDecoder::CacheMode::OnDemand);
    manager.noteBrowsing();
    EXPECT_EQ(modeOf(manager), VideoDecoder::CacheMode::Browse);
    EXPECT_TRUE(manager.isWatchingMemoryPressure());

    LogCapture log;
    // The report is made by a direct call, so no real pressure is needed. The mode drops to
    // OnDemand and not to Streaming, since the browse cache is still enabled.
    manager.onMemoryPressure();
    EXPECT_EQ(modeOf(manager), VideoDecoder::CacheMode::OnDemand);
    EXPECT_FALSE(manager.isWatchingMemoryPressure());
    // The first report already ended browsing, so this one must neither release nor log again; the
    // count of 1 covers both calls.
    manager.onMemoryPressure(); // not browsing: nothing
    EXPECT_EQ(
        LogCapture::countOf(log.added(), "Frame cache: the system reports memory pressure - releasing"), 1);

    manager.noteBrowsing();
    manager.setBrowseBlocked(true);
    EXPECT_EQ(modeOf(manager), VideoDecoder::CacheMode::Streaming);
    manager.setBrowseBlocked(false);
    // Blocking has ended browsing, so it is noted again before Browse is expected.
    manager.noteBrowsing();
    EXPECT_EQ(modeOf(manager), VideoDecoder::CacheMode::Browse);
    // Playback starts: streaming at once.
    manager.setBrowseCacheEnabled(false);
    EXPECT_EQ(modeOf(manager), VideoDecoder::CacheMode::Streaming);
}

TEST_F(VideoDecoderManagerTest, AnExportStreamsUntilItEndsWhateverTheViewBrowses)
{
    VideoDecoderManager manager;
    manager.setMemoryPressureFile(calmPressure());
    manager.openFile(clip("a.mp4"));
    manager.setBrowseCacheEnabled(true);
    manager.noteBrowsing();
    ASSERT_EQ(modeOf(manager), VideoDecoder::CacheMode::Browse);

    // The export's exact seeks note browsing; the decoder streams and nothing watches for a release.
    manager.setExportMode(true);
    // Has no effect during the export. If it were remembered, the mode after the export would be
    // Browse instead of OnDemand.
    manager.noteBrowsing();
    EXPECT_EQ(modeOf(manager), VideoDecoder::CacheMode::Streaming);
    EXPECT_FALSE(manager.isBrowsing());
    EXPECT_FALSE(manager.isWatchingMemoryPressure());
    VideoDecoder* decoder = manager.currentDecoder();

    manager.setExportMode(false);
    EXPECT_EQ(manager.currentDecoder(), decoder) << "the decoder stays";
    // The browse cache was enabled before the export and is not enabled again here, so that
    // setting outlasts the export.
    EXPECT_EQ(modeOf(manager), VideoDecoder::CacheMode::OnDemand);
    manager.noteBrowsing();
    EXPECT_EQ(modeOf(manager), VideoDecoder::CacheMode::Browse);
}

TEST_F(VideoDecoderManagerTest, IdleBrowsingReleasesOnce)
{
    VideoDecoderManager manager;
    manager.setMemoryPressureFile(calmPressure());
    // Short enough for a test. The log line gives the time in whole seconds, which is why 100 ms
    // appears as "0 s" below.
    manager.setIdleTimeoutMs(100);
    manager.openFile(clip("a.mp4"));
    manager.setBrowseCacheEnabled(true);
    manager.noteBrowsing();
    VideoDecoder* decoder = manager.currentDecoder();
    const uint64_t epoch = decoder->requestSeek(VideoDecoder::SeekKind::Browse, 10, false, 10 / 30.0);
    VideoDecoder::QueuedFrame frame;
    ASSERT_TRUE(decoder->waitForSeekFrame(epoch, frame, 5000, -1, 0));
    // At least one frame has to be cached, because releasing an empty cache writes no "released"
    // line. The macro runs the event loop while it waits, so the manager's timers can fire.
    QTRY_VERIFY_WITH_TIMEOUT(!decoder->cachedFrameIndexes().empty(), 5000);

    LogCapture log;
    QTRY_VERIFY_WITH_TIMEOUT(!manager.isBrowsing(), 5000);
    // More than two further timeouts. An idle timer that kept firing would show up as a second
    // release in the counts below.
    QTest::qWait(250);
    const std::string lines = log.added();
    EXPECT_EQ(LogCapture::countOf(lines, "Frame cache: no browsing for 0 s - releasing"), 1) << lines;
    EXPECT_EQ(LogCapture::countOf(lines, "Frame cache: released "), 1) << lines;
    EXPECT_EQ(modeOf(manager), VideoDecoder::CacheMode::OnDemand);
}

TEST_F(VideoDecoderManagerTest, LibraryReports)
{
    const QStringList version = VideoDecoderManager::ffmpegVersionReport().split('\n');
    // One heading and six library lines. This is an ASSERT because the lines are indexed up to 6
    // below.
    ASSERT_EQ(version.size(), 7);
    EXPECT_TRUE(version[0].startsWith("FFmpeg ")) << version[0].toStdString();
    // The major version is part of the expected text, here and for libavfilter, so a move to
    // another major version of FFmpeg needs these strings changed.
    EXPECT_TRUE(version[1].startsWith("  libavcodec 59.")) << version[1].toStdString();
    EXPECT_TRUE(version[1].contains(": /")) << "the loaded library's file";
    // Not linked: loaded for its line.
    EXPECT_TRUE(version[4].startsWith("  libavfilter 8.")) << version[4].toStdString();
    EXPECT_TRUE(version[4].contains(": /")) << version[4].toStdString();
    EXPECT_TRUE(version[6].startsWith("  libswscale "));

    const QString decoders = VideoDecoderManager::ffmpegDecoderReport();
    EXPECT_TRUE(decoders.startsWith("*** In-process FFmpeg decoders (libavcodec 59."));
    EXPECT_TRUE(decoders.contains("\nVideo:\n  H.264       : h264")) << decoders.toStdString();
    EXPECT_TRUE(decoders.contains("\n  MPEG-2      : mpeg2video")) << decoders.toStdString();
    EXPECT_TRUE(decoders.contains("\nAudio:\n  AAC         : aac")) << decoders.toStdString();
}
