// A take recorded into a folder on a nearly full disk stops by itself when the disk fills: the
// transport says it stopped, a box says why, the log names the file and the system's reason, and
// what reached the file is the document's take, which saves whole elsewhere.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include "TestSupport/FullDisk.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr uint64_t diskBytes = 400 * 1024;

// Settings whose recording temp folder is the folder.
void writeSettings(const TestWorld& world, const fs::path& tempFolder)
{
    fs::create_directories(world.dataFolder());
    TestSupport::writeFile(world.dataFolder() / "UserSettings.tsy",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<TonalrixSurveyor releaseVersion=\"7\" build=\"10487\">\n"
        "  <DeviceOptions recordingTempFolder=\""
            + tempFolder.string()
            + "/\" />\n"
              "</TonalrixSurveyor>\n");
}

// The largest sound file below the folder; empty when there is none.
fs::path largestWav(const fs::path& folder)
{
    fs::path largest;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".wav"
            && (largest.empty() || fs::file_size(it->path()) > fs::file_size(largest)))
            largest = it->path();
    }
    return largest;
}

class FullDiskTake : public RemoteProgramTest {
protected:
    TestWorld::Options worldOptions() const override
    {
        TestWorld::Options options;
        options.sourceSineHz = 440;
        return options;
    }
};

TEST_F(FullDiskTake, ATakeStopsWhenItsDiskFillsAndKeepsWhatReachedIt)
{
    TestSupport::SmallDisk disk(world().folder(), diskBytes);
    if (!disk.available())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    writeSettings(world(), disk.path());
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ "-r" }));

    const auto box = waitForMessageBox();
    ASSERT_TRUE(box) << "not one box but:\n" << describeWindows() << "log:\n" << runLog();
    ASSERT_EQ(box->texts, std::vector<std::string> { "Recording stopped: the disk is full" })
        << box->window.describe(6);
    // The take has stopped while the box shows.
    const QJsonObject status = remote.result("transport.status");
    EXPECT_FALSE(status.value("playing").toBool(true)) << remote.lastReply();

    const fs::path take = largestWav(disk.path());
    ASSERT_FALSE(take.empty()) << "no take below " << disk.path().string();
    EXPECT_GT(fs::file_size(take), diskBytes / 2) << take.string();
    const std::string log = runLog();
    EXPECT_NE(log.find("Recording: could not write to '" + take.string() + "'"), std::string::npos) << log;
    EXPECT_NE(log.find("No space left on device"), std::string::npos) << log;

    const auto ok = box->button("OK");
    ASSERT_TRUE(ok && ok->doAction()) << box->window.describe(6);
    ASSERT_TRUE(waitForNoMessageBox()) << describeWindows();
    EXPECT_FALSE(remote.result("transport.status").value("playing").toBool(true)) << remote.lastReply();

    // The document holds what reached the take's file, sample for sample, and saves it elsewhere.
    const TestSupport::WavContents recorded = TestSupport::readSound(take);
    ASSERT_GE(recorded.channels, 1);
    const QJsonObject session = remote.result("session.get");
    EXPECT_NEAR(session.value("durationSec").toDouble(),
        static_cast<double>(recorded.samples.size()) / recorded.channels / recorded.sampleRate, 1e-3)
        << remote.lastReply();
    const fs::path project = world().folder() / "take.tqproj";
    ASSERT_FALSE(remote.result("file.saveProject", { { "path", QString::fromStdString(project.string()) } }).isEmpty())
        << remote.lastReply() << "\nlog:\n" << runLog();
    const TestSupport::WavContents saved = TestSupport::readSound(project / "media/audio.wav");
    EXPECT_EQ(saved.sampleRate, recorded.sampleRate);
    EXPECT_EQ(saved.channels, recorded.channels);
    ASSERT_EQ(saved.samples.size(), recorded.samples.size());
    size_t differing = 0;
    for (size_t i = 0; i < saved.samples.size(); ++i)
        differing += saved.samples[i] != recorded.samples[i] ? 1 : 0;
    EXPECT_EQ(differing, 0u);
    // The take is sound, not the silence of a file that lost its frames.
    float peak = 0.0f;
    for (float sample : saved.samples)
        peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 0.1f);
}

} // namespace
