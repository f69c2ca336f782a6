// A project saved over an earlier one and stopped after any of its steps, with the folder left as
// a killed process leaves it, opens in a fresh document as the earlier project or the new one,
// sample for sample, and keeps nothing of the save beside it. A crashed run's document comes back
// whole from such a folder too.
#include "SessionDatabaseDouble.h"
#include "SessionFixture.h"

#include "AudioFiles/FFmpeg/MediaProgressListener.h"
#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Projects/ProjectFolderBackup.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace fs = std::filesystem;

namespace {

using TestSupport::SampleFormat;

constexpr int kRate = 8000;
// Long enough for the audio to be written in several pieces.
constexpr int32_t kFrames = 200000;

std::vector<float> audioOf(FileManager& store)
{
    std::vector<float> samples(
        static_cast<size_t>(store.getEndFrame()) * size_t(std::max(1, store.getChannelCount())));
    if (store.getEndFrame() > 0)
        store.readFrames(samples.data(), 0, store.getEndFrame(), false, false);
    return samples;
}

// A project folder as a fresh document opens it, and what the folder then holds.
struct Project {
    bool opened = false;
    std::vector<float> primary;
    std::optional<std::vector<float>> second;
    std::map<std::string, std::string> files;
};

std::vector<std::string> namesOf(const std::map<std::string, std::string>& files)
{
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files)
        names.push_back(name);
    return names;
}

// The names of files that a save keeps or writes only while it runs.
std::vector<std::string> leftovers(const std::map<std::string, std::string>& files)
{
    std::vector<std::string> names;
    for (const std::string& name : namesOf(files)) {
        const std::string file = fs::path(name).filename().string();
        if (file.front() == '.' || fs::path(file).extension() == ".previous")
            names.push_back(name);
    }
    return names;
}

// Calls back once in each write of a track, when part of it is written.
class PartWayListener : public MediaProgressListener {
public:
    explicit PartWayListener(std::function<void()> partWay)
        : m_partWay(std::move(partWay))
    {
    }
    void startProgress(const QString&, bool) override { m_called = false; }
    bool setProgress(double percent) override
    {
        if (!m_called && percent < 100.0) {
            m_called = true;
            m_partWay();
        }
        return true;
    }
    bool isCancelled() const override { return false; }

private:
    std::function<void()> m_partWay;
    bool m_called = false;
};

const char* stepName(ProjectFolderBackup::Step step)
{
    switch (step) {
    case ProjectFolderBackup::Step::JournalWritten:
        return "journal written for";
    case ProjectFolderBackup::Step::FileKept:
        return "kept";
    case ProjectFolderBackup::Step::FileWritten:
        return "written";
    case ProjectFolderBackup::Step::Committed:
        return "committed with";
    }
    return "?";
}

// The folder as it was at one moment of the save.
struct Snapshot {
    std::string when;
    fs::path folder;
    bool committed = false;
    SessionDatabaseDouble::Row row; // the document's row at that moment
};

struct Layout {
    const char* name;
    bool referenceTrack;
};

void PrintTo(const Layout& layout, std::ostream* out)
{
    *out << layout.name;
}

// Projects saved from a voice and opened in fresh documents.
class SavedProjects : public SessionTest {
protected:
    SavedProjects()
    {
        engine.getOptions().insertSilenceAfterTake = 0.0;
        voice = temp.file("voice.wav");
        TestSupport::writeWav(
            voice, TestSupport::sine(440.0, kRate, kFrames, 0.5), 1, kRate, SampleFormat::Pcm16);
    }

    // The voice, with a take added as its primary track when the layout has a reference track,
    // saved as the project; then silence is inserted, for the save over it to write.
    SessionHandle* savedAndEdited(bool referenceTrack)
    {
        documents.push_back(std::make_unique<SessionHandle>(engine, environment, nullptr));
        SessionHandle* window = documents.back().get();
        if (!window->openFile(voice.string(), nullptr))
            return nullptr;
        if (referenceTrack) {
            const fs::path take = temp.file("take.wav");
            TestSupport::writeWav(
                take, TestSupport::sine(660.0, kRate, kFrames / 2, 0.4), 1, kRate, SampleFormat::Pcm16);
            EXPECT_TRUE(window->addTake(take.string(), nullptr));
        }
        EXPECT_TRUE(window->saveProject(folder().string(), nullptr, false));
        window->setSelection(FrameRange());
        window->setPlaybackCursor(1000, false);
        window->insertSilence(0.5);
        return window;
    }

    fs::path folder() const { return temp.file("song.tqproj"); }

    Project projectIn(const fs::path& path)
    {
        Project project;
        {
            SessionHandle window(engine, environment, nullptr);
            project.opened = window.openProject(path.string(), nullptr);
            if (project.opened) {
                project.primary = audioOf(window.fileManager());
                if (FileManager* second = window.document().secondStore())
                    project.second = audioOf(*second);
            }
        }
        project.files = TestSupport::filesUnder(path);
        return project;
    }

    static void expectSame(const Project& got, const Project& expected)
    {
        EXPECT_TRUE(got.opened);
        EXPECT_EQ(namesOf(got.files), namesOf(expected.files));
        EXPECT_TRUE(got.files == expected.files) << "the files differ byte for byte";
        EXPECT_TRUE(got.primary == expected.primary) << "the primary track differs";
        EXPECT_TRUE(got.second == expected.second) << "the reference track differs";
    }

    fs::path voice;
    // Outlives the documents, which tell it of their files as they close them.
    SessionDatabaseDouble database;
    std::vector<std::unique_ptr<SessionHandle>> documents;
};

class InterruptedProjectSave : public SavedProjects, public testing::WithParamInterface<Layout> {
protected:
    // Watches the next save of the window's document, taking a snapshot after each of its steps
    // and part way through each track it writes.
    PartWayListener watchSave(SessionHandle& window)
    {
        window.document().observeProjectSaves([this](
                                                  ProjectFolderBackup::Step step, const std::string& file) {
            snapshot(std::string(stepName(step)) + " " + file, step == ProjectFolderBackup::Step::Committed);
        });
        return PartWayListener([this] { snapshot("part way through a track", false); });
    }

    void snapshot(const std::string& when, bool committing)
    {
        Snapshot taken;
        taken.when = when;
        taken.folder = temp.file("at-" + std::to_string(snapshots.size()) + ".tqproj");
        taken.committed = committing || (!snapshots.empty() && snapshots.back().committed);
        if (database.sessions.count(sessionId) != 0)
            taken.row = database.sessions.at(sessionId);
        for (const auto& [id, file] : database.files)
            if (file.session == sessionId)
                taken.row.files.push_back({ file.number, file.path, file.temporary });
        TestSupport::copyFolderWithLinks(folder(), taken.folder);
        snapshots.push_back(std::move(taken));
    }

    int64_t sessionId = 0;
    std::vector<Snapshot> snapshots;
};

} // namespace

TEST_P(InterruptedProjectSave, OpensAsTheEarlierOrTheNewProjectAfterEveryStep)
{
    SessionHandle* window = savedAndEdited(GetParam().referenceTrack);
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(HasFailure());
    const Project earlier = projectIn(folder());
    ASSERT_TRUE(earlier.opened);
    ASSERT_EQ(earlier.second.has_value(), GetParam().referenceTrack);

    PartWayListener listener = watchSave(*window);
    ASSERT_TRUE(window->saveProject(folder().string(), &listener, false));
    const Project saved = projectIn(folder());
    ASSERT_TRUE(saved.opened);
    ASSERT_FALSE(saved.primary == earlier.primary) << "the save over the project wrote nothing new";
    EXPECT_EQ(leftovers(saved.files), std::vector<std::string> {});
    EXPECT_TRUE(saved.primary == audioOf(window->fileManager())) << "the project is not the document";

    std::map<std::string, int> seen;
    for (const Snapshot& at : snapshots)
        ++seen[at.when.substr(0, at.when.find(' '))];
    EXPECT_GE(seen["journal"], 2);
    EXPECT_GE(seen["kept"], 2);
    EXPECT_GE(seen["written"], 2);
    EXPECT_EQ(seen["committed"], 1);
    EXPECT_EQ(seen["part"], 1) << "one track is rendered into the folder";
    for (const Snapshot& at : snapshots) {
        SCOPED_TRACE("stopped after: " + at.when);
        expectSame(projectIn(at.folder), at.committed ? saved : earlier);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, InterruptedProjectSave,
    testing::Values(Layout { "OneTrack", false }, Layout { "WithReferenceTrack", true }),
    [](const testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

namespace {

class InterruptedProjectSaveRestore : public InterruptedProjectSave { };

} // namespace

// The crashed run's row names the project's files and the edit list it had then: from a folder the
// save left at any step the restored document holds the edited audio, as the row's edits over the
// earlier project or as the new project.
TEST_F(InterruptedProjectSaveRestore, TheCrashedDocumentComesBackEditedAfterEveryStep)
{
    environment.database = &database;
    SessionHandle* window = savedAndEdited(false);
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(HasFailure());
    sessionId = window->document().markerSessionId();
    ASSERT_NE(sessionId, 0);
    const std::vector<float> edited = audioOf(window->fileManager());

    PartWayListener listener = watchSave(*window);
    ASSERT_TRUE(window->saveProject(folder().string(), &listener, false));
    EXPECT_FALSE(database.sessions.at(sessionId).modified)
        << "a crash now would restore the edits over the new project";

    const std::string from = folder().string();
    for (const Snapshot& at : snapshots) {
        SCOPED_TRACE("stopped after: " + at.when);
        // The row as the next run finds it, naming the folder the save left.
        const auto moved = [&](const std::string& path) {
            return path.compare(0, from.size(), from) == 0 ? at.folder.string() + path.substr(from.size())
                                                           : path;
        };
        const int64_t crashed = database.openFileSession();
        SessionDatabaseDouble::Row& row = database.sessions.at(crashed);
        row.data = at.row.data;
        row.data.fullPath = moved(row.data.fullPath);
        ASSERT_TRUE(row.data.modified);
        for (SessionDatabase::SessionFile file : at.row.files) {
            file.path = moved(file.path);
            row.files.push_back(file);
        }
        // Each restore takes the temporary files of the crashed run over, to remove them when it
        // closes: the documents stay open until all are restored.
        documents.push_back(std::make_unique<SessionHandle>(engine, environment, nullptr));
        SessionHandle& restored = *documents.back();
        ASSERT_TRUE(restored.restoreSessionData(crashed));
        EXPECT_TRUE(audioOf(restored.fileManager()) == edited) << "the restored document lost its edits";
        EXPECT_EQ(restored.isModified(), !at.committed);
        EXPECT_EQ(namesOf(TestSupport::filesUnder(at.folder)),
            (std::vector<std::string> { "media/audio.wav", "project.xml" }));
    }
}

namespace {

enum class Opens { AsTheEarlierProject, AsTheNewProject, NotOutsideTheFolder };

// A folder as something else than a save of this release left it, made from copies of the
// earlier project (earlier) and of the project as saved after the edit (later).
struct LeftOver {
    const char* name;
    std::function<void(
        const fs::path& folder, const fs::path& earlier, const fs::path& later, const fs::path& outside)>
        make;
    Opens opens;
};

void PrintTo(const LeftOver& left, std::ostream* out)
{
    *out << left.name;
}

// Replaces the file by another, as a rename does: links to the old one keep it.
void replaceWith(const fs::path& file, const fs::path& by)
{
    fs::remove(file);
    fs::copy_file(by, file);
}

// What a save of an earlier release left when it stopped after the audio: the new audio in place,
// the earlier files linked beside it as ".previous", and a partial file.
void stoppedAfterTheAudio(const fs::path& folder, const fs::path& later)
{
    fs::create_hard_link(folder / "project.xml", folder / "project.xml.previous");
    fs::create_hard_link(folder / "media/audio.wav", folder / "media/audio.wav.previous");
    replaceWith(folder / "media/audio.wav", later / "media/audio.wav");
    TestSupport::writeFile(folder / "media/.audio.wav.Ab12Cd.partial", std::string(4096, 'x'));
}

const LeftOver leftOvers[] = {
    { "EarlierReleaseStoppedAfterTheAudio",
        [](const fs::path& folder, const fs::path&, const fs::path& later, const fs::path&) {
            stoppedAfterTheAudio(folder, later);
        },
        Opens::AsTheEarlierProject },
    { "EarlierReleaseStoppedAfterTheProjectFile",
        [](const fs::path& folder, const fs::path&, const fs::path& later, const fs::path&) {
            stoppedAfterTheAudio(folder, later);
            replaceWith(folder / "project.xml", later / "project.xml");
        },
        Opens::AsTheNewProject },
    { "EarlierReleaseStoppedRemovingWhatItKept",
        [](const fs::path& folder, const fs::path& earlier, const fs::path& later, const fs::path&) {
            fs::remove_all(folder);
            fs::copy(later, folder, fs::copy_options::recursive);
            fs::copy_file(earlier / "media/audio.wav", folder / "media/audio.wav.previous");
        },
        Opens::AsTheNewProject },
    { "UnreadableJournal",
        [](const fs::path& folder, const fs::path&, const fs::path& later, const fs::path&) {
            stoppedAfterTheAudio(folder, later);
            TestSupport::writeFile(folder / ".project.xml.journal", "{\"state\": \"back\", \"kept\": [");
        },
        Opens::AsTheEarlierProject },
    { "JournalNamingFilesOutside",
        [](const fs::path& folder, const fs::path&, const fs::path&, const fs::path& outside) {
            const std::string file = (outside / "private.wav").string();
            TestSupport::writeFile(folder / ".project.xml.journal",
                "{\"state\": \"back\", \"kept\": [\"../outside/private.wav\", \"" + file
                    + "\"], \"made\": [\"../outside/private.wav\", \"media/../../outside/private.wav\", "
                      "\"project.xml/../../outside/private.wav\", \""
                    + file + "\"]}");
        },
        Opens::AsTheEarlierProject },
    { "MediaLinkedOutside",
        [](const fs::path& folder, const fs::path&, const fs::path&, const fs::path& outside) {
            fs::copy(folder / "media", outside, fs::copy_options::recursive);
            fs::remove_all(folder / "media");
            fs::create_directory_symlink(outside, folder / "media");
            TestSupport::writeFile(outside / ".private.wav.Ab12Cd.partial", "x");
            TestSupport::writeFile(folder / ".project.xml.journal",
                "{\"state\": \"back\", \"kept\": [\"media/private.wav\"], \"made\": [\"media/audio.wav\"]}");
        },
        Opens::NotOutsideTheFolder },
};

class LeftOverFolder : public SavedProjects, public testing::WithParamInterface<LeftOver> { };

} // namespace

// Folders left by an earlier release's save open as its earlier or its new project, with nothing
// of the save left; a journal that names files outside the folder changes nothing there.
TEST_P(LeftOverFolder, OpensAsOneWholeProjectAndTouchesNothingOutside)
{
    const fs::path earlier = temp.file("earlier.tqproj");
    const fs::path later = temp.file("later.tqproj");
    {
        SessionHandle window(engine, environment, nullptr);
        ASSERT_TRUE(window.openFile(voice.string(), nullptr));
        ASSERT_TRUE(window.saveProject(earlier.string(), nullptr, false));
        window.setSelection(FrameRange());
        window.setPlaybackCursor(1000, false);
        window.insertSilence(0.5);
        ASSERT_TRUE(window.saveProject(later.string(), nullptr, false));
    }
    const fs::path outside = temp.file("outside");
    fs::create_directories(outside);
    TestSupport::writeFile(outside / "private.wav", "the user's own");
    const fs::path folder = temp.file("left.tqproj");
    fs::copy(earlier, folder, fs::copy_options::recursive);
    GetParam().make(folder, earlier, later, outside);
    const std::map<std::string, std::string> outsideBefore = TestSupport::filesUnder(outside);

    const Project opened = projectIn(folder);
    EXPECT_TRUE(TestSupport::filesUnder(outside) == outsideBefore) << "a file outside the folder changed";
    if (GetParam().opens == Opens::AsTheEarlierProject)
        expectSame(opened, projectIn(earlier));
    if (GetParam().opens == Opens::AsTheNewProject)
        expectSame(opened, projectIn(later));
}

INSTANTIATE_TEST_SUITE_P(Folders, LeftOverFolder, testing::ValuesIn(leftOvers),
    [](const testing::TestParamInfo<LeftOver>& info) { return std::string(info.param.name); });
