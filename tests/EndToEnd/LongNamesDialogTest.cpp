// Files with names of 250 bytes and in folders whose paths have 3,004 characters, written the
// ways a user writes them: File > Save As through the file dialog (as WAV, then as FLAC), and File >
// Export Audio through its dialog. Each file holds the edited audio and is alone in its folder.
#include "FileDialogsProgramTest.h"

#include "LongPlaces.h"
#include "Polling.h"

#include "TestSupport/DeepFolder.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <QJsonDocument>

#include <cmath>
#include <set>

#include <sndfile.h>

namespace fs = std::filesystem;

namespace {

constexpr int rate = 8000;
constexpr int frames = 8000;
// The edit cuts a quarter second from 0.25 s.
constexpr size_t cutStart = rate / 4;
constexpr size_t cutEnd = rate / 2;

std::string text(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

QString qpath(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// The samples of the sound file at a path of any length, read from a copy at a short path (the
// fixture reader takes only the paths libsndfile takes).
TestSupport::WavContents soundAt(const fs::path& path, const fs::path& scratch)
{
    const fs::path copy = scratch / ("copy" + path.extension().string());
    fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
    TestSupport::WavContents contents = TestSupport::readSound(copy);
    fs::remove(copy);
    return contents;
}

std::set<std::string> entriesOf(const fs::path& folder)
{
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

using LongPlaces::Place;
using LongPlaces::places;

class LongNamesDialog : public FileDialogsProgramTest, public testing::WithParamInterface<Place> {
protected:
    // Starts the program, opens a second of a sine (16-bit WAV) and cuts a quarter second from it.
    void openEditedSound()
    {
        const fs::path source = world().folder() / "source.wav";
        TestSupport::writeWav(source, TestSupport::sine(440.0, rate, frames, 0.5), 1, rate, TestSupport::SampleFormat::Pcm16);
        m_expected = TestSupport::readSound(source).samples;
        m_expected.erase(m_expected.begin() + cutStart, m_expected.begin() + cutEnd);

        ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
        ASSERT_FALSE(remote.result("file.open", { { "path", qpath(source) } }).isEmpty()) << remote.lastReply();
        ASSERT_TRUE(waitForTitle("source.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_FALSE(remote.result("selection.set", { { "startSec", 0.25 }, { "endSec", 0.5 } }).isEmpty())
            << remote.lastReply();
        // The edit actions follow the selection once the window has updated them.
        ASSERT_TRUE(waitUntil([&] { return !remote.result("action.trigger", { { "name", "ID_EDIT_CLEAR" } }).isEmpty(); },
            Deadlines::reaction))
            << remote.lastReply();
        ASSERT_TRUE(waitForTitle("source.wav * - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    }

    fs::path folderOf(const Place& place)
    {
        const fs::path folder = place.folderLength == 0
            ? world().folder() / "sounds"
            : TestSupport::makeDeepFolder(world().folder() / "deep", place.folderLength);
        fs::create_directories(folder);
        return folder;
    }

    // The file holds the edited audio in the format its name asks for.
    void expectEditedSound(const fs::path& path, int majorFormat)
    {
        ASSERT_TRUE(fs::exists(path)) << "nothing at the path; beside it: "
                                      << testing::PrintToString(entriesOf(path.parent_path()));
        const TestSupport::WavContents written = soundAt(path, world().folder());
        EXPECT_EQ(written.format & SF_FORMAT_TYPEMASK, majorFormat);
        EXPECT_EQ(written.sampleRate, rate);
        EXPECT_EQ(written.channels, 1);
        ASSERT_EQ(written.samples.size(), m_expected.size());
        size_t differing = 0;
        for (size_t i = 0; i < m_expected.size(); ++i)
            differing += std::abs(written.samples[i] - m_expected[i]) > 1e-6f ? 1 : 0;
        EXPECT_EQ(differing, 0u) << "of " << m_expected.size() << " samples";
    }

    std::vector<float> m_expected;
};

// Save As WAV, then Save As FLAC: each file holds the edit, the document becomes it (its title
// follows, unmodified), and nothing else is left beside the files.
TEST_P(LongNamesDialog, SaveAsWavAndFlac)
{
    const Place& place = GetParam();
    const fs::path folder = folderOf(place);
    ASSERT_NO_FATAL_FAILURE(openEditedSound());

    std::set<std::string> expectedEntries;
    for (const auto& [extension, format] : { std::pair { ".wav", SF_FORMAT_WAV }, std::pair { ".flac", SF_FORMAT_FLAC } }) {
        const std::string name = place.fileStem + extension;
        SCOPED_TRACE(name.size());
        const fs::path path = folder / name;
        ASSERT_TRUE(saveAsThroughTheDialog(path));
        const std::string title = name + " - Tonaspect Video";
        waitUntil([&] { return mainWindowTitle() == title || !messageBoxes().empty(); }, Deadlines::reaction);
        ASSERT_TRUE(noMessageBox());
        EXPECT_EQ(mainWindowTitle(), title);
        ASSERT_NO_FATAL_FAILURE(expectEditedSound(path, format));
        expectedEntries.insert(name);
        EXPECT_EQ(entriesOf(folder), expectedEntries);
        const QJsonObject session = remote.result("session.get");
        EXPECT_EQ(session.value("path").toString(), qpath(path)) << text(session);
        EXPECT_FALSE(session.value("isModified").toBool()) << text(session);
    }
}

// Export Audio as WAV with the path typed into the fields, and as FLAC with the path chosen in
// the file dialog: each file holds the edit and nothing else is left beside the files; the
// document stays the edited one.
TEST_P(LongNamesDialog, ExportAudioAsWavAndFlac)
{
    const Place& place = GetParam();
    const fs::path folder = folderOf(place);
    ASSERT_NO_FATAL_FAILURE(openEditedSound());

    std::set<std::string> expectedEntries;
    const struct {
        const char* extension;
        int format;
        ExportRoute route;
    } exports[] = { { ".wav", SF_FORMAT_WAV, ExportRoute::TypedFields }, { ".flac", SF_FORMAT_FLAC, ExportRoute::FileDialog } };
    for (const auto& [extension, format, route] : exports) {
        const std::string name = place.fileStem + extension;
        SCOPED_TRACE(name.size());
        const fs::path path = folder / name;
        ASSERT_TRUE(exportThroughTheDialog(path, route));
        ASSERT_TRUE(noMessageBox());
        ASSERT_NO_FATAL_FAILURE(expectEditedSound(path, format));
        expectedEntries.insert(name);
        EXPECT_EQ(entriesOf(folder), expectedEntries);
        EXPECT_EQ(mainWindowTitle(), "source.wav * - Tonaspect Video");
    }
}

INSTANTIATE_TEST_SUITE_P(Places, LongNamesDialog, testing::ValuesIn(places),
    [](const testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

} // namespace
