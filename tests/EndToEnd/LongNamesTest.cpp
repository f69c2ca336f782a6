// Files with names of 250 bytes and in folders whose paths have 3,004 characters, driven through
// remote control: they open, save in place and hold projects that open again; a grab onto a full
// disk says why it failed and leaves nothing, a grab with room writes a whole picture.
#include "RemoteProgramTest.h"

#include "LongPlaces.h"
#include "Polling.h"

#include "TestSupport/DeepFolder.h"
#include "TestSupport/FullDisk.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <QImage>
#include <QJsonDocument>

#include <sndfile.h>

namespace fs = std::filesystem;

namespace {

constexpr int rate = 8000;
constexpr int frames = 8000;

std::string text(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

QString qpath(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// A second of a sine as WAV or FLAC at a short path; moved into place afterwards, since the
// fixture writer takes only the paths libsndfile takes.
void writeSound(const fs::path& path, int format)
{
    const std::vector<float> samples = TestSupport::sine(440.0, rate, frames, 0.5);
    SF_INFO info {};
    info.samplerate = rate;
    info.channels = 1;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    ASSERT_EQ(sf_writef_float(file, samples.data(), frames), frames);
    sf_close(file);
}

// The frames of the sound file at a path of any length, read from a copy at a short path.
sf_count_t framesOf(const fs::path& path, const fs::path& scratch)
{
    const fs::path copy = scratch / ("copy" + path.extension().string());
    fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
    return static_cast<sf_count_t>(TestSupport::readSound(copy).samples.size());
}

std::vector<std::string> entriesOf(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

using LongPlaces::Place;
using LongPlaces::places;

class LongNames : public RemoteProgramTest, public testing::WithParamInterface<Place> {
protected:
    fs::path folderOf(const Place& place)
    {
        return place.folderLength == 0 ? world().folder() / "sounds"
                                       : TestSupport::makeDeepFolder(world().folder(), place.folderLength);
    }
};

// A WAV and a FLAC open, lose a quarter second and save in place, leaving nothing beside them;
// then the WAV's session saves as a project there, which opens again.
TEST_P(LongNames, OpenSaveAndHoldProjects)
{
    const Place& place = GetParam();
    const fs::path folder = folderOf(place);
    fs::create_directories(folder);
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    for (const auto& [extension, format] : { std::pair { ".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16 },
             std::pair { ".flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16 } }) {
        const fs::path path = folder / (place.fileStem + extension);
        SCOPED_TRACE(path.filename().string().size());
        const fs::path fixture = world().folder() / (std::string("fixture") + extension);
        ASSERT_NO_FATAL_FAILURE(writeSound(fixture, format));
        fs::rename(fixture, path);

        const QJsonObject opened = remote.result("file.open", { { "path", qpath(path) } });
        ASSERT_FALSE(opened.isEmpty()) << remote.lastReply();
        ASSERT_FALSE(remote.result("selection.set", { { "startSec", 0.25 }, { "endSec", 0.5 } }).isEmpty())
            << remote.lastReply();
        // The edit actions follow the selection once the window has updated them.
        ASSERT_TRUE(waitUntil([&] { return !remote.result("action.trigger", { { "name", "ID_EDIT_CLEAR" } }).isEmpty(); },
            Deadlines::reaction))
            << remote.lastReply();
        ASSERT_TRUE(remote.result("session.get").value("isModified").toBool()) << remote.lastReply();
        const QJsonObject saved = remote.result("file.save");
        ASSERT_FALSE(saved.isEmpty()) << remote.lastReply();
        EXPECT_FALSE(saved.value("isModified").toBool()) << text(saved);
        EXPECT_EQ(framesOf(path, world().folder()), frames - rate / 4);
        EXPECT_EQ(entriesOf(folder).size(), extension == std::string(".wav") ? 1u : 2u)
            << "beside the sounds: " << testing::PrintToString(entriesOf(folder));

        if (extension == std::string(".wav")) {
            const fs::path project = folder / (place.fileStem + ".tqproj");
            ASSERT_FALSE(remote.result("file.saveProject", { { "path", qpath(project) } }).isEmpty())
                << remote.lastReply();
            ASSERT_TRUE(fs::exists(project / "project.xml"));
            ASSERT_FALSE(remote.result("session.close").isEmpty()) << remote.lastReply();
            const QJsonObject again = remote.result("file.open", { { "path", qpath(project) } });
            ASSERT_FALSE(again.isEmpty()) << remote.lastReply();
            const QJsonObject session = remote.result("session.get");
            EXPECT_TRUE(session.value("isProjectBacked").toBool()) << text(session);
            EXPECT_NEAR(session.value("durationSec").toDouble(), 0.75, 1e-3) << text(session);
            fs::remove_all(project);
        }
        ASSERT_FALSE(remote.result("session.close").isEmpty()) << remote.lastReply();
    }
}

INSTANTIATE_TEST_SUITE_P(Places, LongNames, testing::ValuesIn(places),
    [](const testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

class WindowGrab : public RemoteProgramTest {
};

TEST_F(WindowGrab, AFullDiskSaysWhyAndLeavesNoPicture)
{
    const fs::path voice = world().folder() / "voice.wav";
    TestSupport::writeWav(voice, TestSupport::sine(440.0, rate, frames, 0.5), 1, rate, TestSupport::SampleFormat::Pcm16);
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ voice.string() }));
    ASSERT_FALSE(laidOutView().isEmpty());

    const fs::path roomy = world().folder() / "grabs" / "view.png";
    const QJsonObject grabbed = remote.result("window.grab", { { "target", "view" }, { "path", qpath(roomy) } });
    ASSERT_FALSE(grabbed.isEmpty()) << remote.lastReply();
    const QImage picture(qpath(roomy));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), grabbed.value("width").toInt());
    EXPECT_EQ(picture.height(), grabbed.value("height").toInt());
    EXPECT_EQ(entriesOf(roomy.parent_path()), std::vector<std::string> { "view.png" });

    const fs::path unsupported = world().folder() / "grabs" / "view.unknownformat";
    const QJsonObject refused = remote.call("window.grab", { { "target", "view" }, { "path", qpath(unsupported) } });
    EXPECT_NE(text(refused).find("unsupported extension"), std::string::npos) << text(refused);
    EXPECT_FALSE(fs::exists(unsupported));

    TestSupport::SmallDisk disk(world().folder(), 8192);
    if (!disk.available())
        GTEST_SKIP() << "no right to mount a small disk";
    ASSERT_GT(fs::file_size(roomy), 8192u) << "the picture would fit the small disk";
    const fs::path full = disk.path() / "view.png";
    const QJsonObject reply = remote.call("window.grab", { { "target", "view" }, { "path", qpath(full) } });
    ASSERT_TRUE(reply.contains("error")) << text(reply);
    EXPECT_NE(text(reply).find("No space left on device"), std::string::npos) << text(reply);
    EXPECT_TRUE(entriesOf(disk.path()).empty()) << testing::PrintToString(entriesOf(disk.path()));
}

} // namespace
