// The device pages' host in the program: the recording page's display list changes which channels
// the active document shows, and volume notices pass through the main window.
#include "App/Settings/AppDevicePagesHost.h"
#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "TestSupport/WavFixture.h"
#include "Window/ProgramWindowFixture.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Opens generated WAV files in the real program window, sends display modes and volume notices
// through the host, and reads the effect back from the document's own file store or a counting
// callback. The host gets the window through a lambda that looks it up at each call, because the
// host is built with the fixture while the tests run start() later, in their own bodies.
class AppDevicePagesHostTest : public ProgramWindowFixture {
protected:
    SessionHandle* openWithChannels(int channels)
    {
        const auto file = temp.file(channels == 1 ? "mono.wav" : "stereo.wav");
        const int rate = 44100;
        std::vector<float> samples(static_cast<size_t>(rate * channels), 0.0f);
        // Writes a square wave with a period of 50 array entries. The factor 1 + i % channels
        // gives the first channel a level of 0.25 and the second 0.5, so the two channels differ.
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = (i % 50 < 25 ? 0.25f : -0.25f) * static_cast<float>(1 + i % channels);
        TestSupport::writeWav(file, samples, channels, rate, TestSupport::SampleFormat::Pcm16);
        return openDocument(file);
    }

    AppDevicePagesHost host { [this] { return window.get(); } };
};

TEST_F(AppDevicePagesHostTest, TheDisplayModeChangesTheChannelsTheStereoDocumentShows)
{
    start();
    EXPECT_FALSE(host.setActiveDisplayMode(2)) << "no document";
    SessionHandle* session = openWithChannels(2);
    ASSERT_NE(session, nullptr);
    const FileManager& store = session->document().primaryStore();
    ASSERT_EQ(store.getFileChannelFormat(), 1);

    // The steps build on each other from format 1. Mode 2 is a change the first time and none when
    // repeated; 4 and -1 are refused and leave the 1 set just before them.
    const struct {
        int mode;
        bool changes;
    } steps[] = { { 2, true }, { 2, false }, { 3, true }, { 1, true }, { 4, false }, { -1, false } };
    for (const auto& step : steps) {
        const int before = store.getFileChannelFormat();
        EXPECT_EQ(host.setActiveDisplayMode(step.mode), step.changes) << step.mode;
        EXPECT_EQ(store.getFileChannelFormat(), step.changes ? step.mode : before) << step.mode;
    }
}

TEST_F(AppDevicePagesHostTest, AMonoDocumentKeepsItsDisplay)
{
    start();
    SessionHandle* session = openWithChannels(1);
    ASSERT_NE(session, nullptr);
    // Mode 1 is accepted for a stereo file, but a mono one stays at format 0.
    EXPECT_FALSE(host.setActiveDisplayMode(1));
    EXPECT_EQ(session->document().primaryStore().getFileChannelFormat(), 0);
}

TEST_F(AppDevicePagesHostTest, VolumeNoticesReachTheWatchersUntilTheirContextGoes)
{
    start();
    int heard = 0;
    auto context = std::make_unique<QObject>();
    host.watchVolume(context.get(), [&] { ++heard; });
    host.notifyVolumeChanged();
    EXPECT_EQ(heard, 1);
    // The window's own signal reaches the same watcher as the host's notice does.
    emit window->volumeHasChanged();
    EXPECT_EQ(heard, 2);
    // Destroying the context must end the watch, so the next notice leaves the count at 2.
    context.reset();
    host.notifyVolumeChanged();
    EXPECT_EQ(heard, 2);
}

} // namespace
