// A document's own EGG-to-audio delay goes into its project and comes back with it, whether the
// document has one track or two: set through remote control on a recording whose right channel is
// marked EGG, saved with Save Project, another file opened, and the project opened again.
#include "RemoteProgramTest.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

constexpr int rate = 48000;
// Two seconds, 96000 frames for each channel.
constexpr int frames = 2 * rate;
// 0.75 is exact in binary, so its decimal text in the project reads back as the same double.
constexpr double delayMs = 0.75;

// A file that cannot be opened gives an empty string, which makes the search for the tag fail
// instead of throwing.
std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The opening tag of the first element of that name inside the first element named within.
std::string tagWithin(const std::string& xml, const std::string& within, const std::string& element)
{
    // A plain text search, without parsing. In <Sliders><FileFormat a="1"/></Sliders> it finds
    // <FileFormat a="1"/>.
    const size_t outer = xml.find("<" + within);
    if (outer == std::string::npos)
        return {};
    const size_t start = xml.find("<" + element, outer);
    const size_t closing = xml.find("</" + within + ">", outer);
    // An element that starts after the outer one has closed does not belong to it and gives an
    // empty string, as a missing one does.
    if (start == std::string::npos || (closing != std::string::npos && start > closing))
        return {};
    // The added 1 keeps the closing bracket: a tag from position 9 to 27 is 19 characters long.
    return xml.substr(start, xml.find('>', start) - start + 1);
}

// One line of JSON for the failure messages.
std::string text(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// One case of the test. The name ends up in the test's name, so it must be unique and hold no
// blanks or punctuation.
struct Document {
    const char* name;
    bool secondTrack;
};

// GoogleTest finds this by argument type and prints the name in place of the struct's raw bytes.
void PrintTo(const Document& document, std::ostream* out)
{
    *out << document.name;
}

class EggDelayProject : public RemoteProgramTest, public testing::WithParamInterface<Document> {
protected:
    QString qpath(const fs::path& path) const { return QString::fromStdString(path.string()); }
};

TEST_P(EggDelayProject, TheDelayComesBackWithTheProject)
{
    // A voice on the left, its EGG on the right.
    std::vector<float> stereo;
    const std::vector<float> voice = TestSupport::sine(220.0, rate, frames, 0.4);
    const std::vector<float> egg = TestSupport::sine(220.0, rate, frames, 0.8);
    // Interleaved for the WAV file: frame i puts the voice at index 2i and the EGG at 2i + 1,
    // 192000 values in all.
    for (int i = 0; i < frames; ++i) {
        stereo.push_back(voice[size_t(i)]);
        stereo.push_back(egg[size_t(i)]);
    }
    const fs::path recording = world().folder() / "voice-egg.wav";
    TestSupport::writeWav(recording, stereo, 2, rate, TestSupport::SampleFormat::Pcm16);
    const std::string take = writeRecording("take.wav", TestSupport::sine(330.0, rate, frames, 0.3));
    const std::string other = writeRecording("other.wav", TestSupport::sine(440.0, rate, frames, 0.3));

    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({ recording.string() }));
    ASSERT_TRUE(waitForTitle("voice-egg.wav - Tonaspect Video"))
        << "the title is \"" << mainWindowTitle() << "\"";
    // The roles follow the channel order, left then right, so they match the interleaving above.
    ASSERT_FALSE(
        remote.result("track.setRoles", { { "track", 0 }, { "roles", QJsonArray { "audio", "egg" } } })
            .isEmpty())
        << remote.lastReply();
    // The take joins as a second track without alignment; the reply must list both tracks before
    // the delay is set.
    if (GetParam().secondTrack) {
        const QJsonObject tracks
            = remote.result("track.add", { { "path", QString::fromStdString(take) }, { "align", false } });
        ASSERT_EQ(tracks.value("tracks").toArray().size(), 2) << remote.lastReply();
    }
    const QJsonObject set = remote.result("session.setEggAudioDelay", { { "delayMs", delayMs } });
    ASSERT_TRUE(set.value("hasOwnEggAudioDelay").toBool()) << remote.lastReply();
    // Kept from before the save, to compare with what the reopened project reports.
    const QJsonArray rolesBefore = remote.result("track.list").value("tracks").toArray();

    const fs::path project = world().folder() / "egg.tqproj";
    ASSERT_FALSE(remote.result("file.saveProject", { { "path", qpath(project) } }).isEmpty())
        << remote.lastReply();
    // The project is a folder, and its project.xml is checked by itself, so a delay lost in saving
    // is told apart from one lost in loading. A missing tag comes back empty and fails the search
    // below.
    const std::string format = tagWithin(readText(project / "project.xml"), "Sliders", "FileFormat");
    EXPECT_NE(format.find("eggAudioDelayMs=\"0.75\""), std::string::npos) << format;

    // Another file is opened in between, so that the document has to come from the project again.
    ASSERT_FALSE(remote.result("file.open", { { "path", QString::fromStdString(other) } }).isEmpty())
        << remote.lastReply();
    ASSERT_FALSE(remote.result("file.open", { { "path", qpath(project) } }).isEmpty()) << remote.lastReply();
    const QJsonObject reopened = remote.result("session.get");
    EXPECT_TRUE(reopened.value("hasOwnEggAudioDelay").toBool()) << text(reopened);
    EXPECT_DOUBLE_EQ(reopened.value("eggAudioDelayMs").toDouble(), delayMs) << text(reopened);
    // The channel set-up of each track comes back too.
    const QJsonArray rolesAfter = remote.result("track.list").value("tracks").toArray();
    // The sizes must agree before the loop, which uses the indices of the earlier list on the
    // later one.
    ASSERT_EQ(rolesAfter.size(), rolesBefore.size()) << remote.lastReply();
    for (qsizetype t = 0; t < rolesBefore.size(); ++t)
        EXPECT_EQ(rolesAfter[t].toObject().value("roles"), rolesBefore[t].toObject().value("roles"))
            << "track " << t << ": " << remote.lastReply();
}

// With the empty prefix the cases end in /OneTrack and /TwoTracks, directly after the test's name.
INSTANTIATE_TEST_SUITE_P(, EggDelayProject,
    testing::Values(Document { "OneTrack", false }, Document { "TwoTracks", true }),
    [](const testing::TestParamInfo<Document>& info) { return std::string(info.param.name); });

} // namespace
