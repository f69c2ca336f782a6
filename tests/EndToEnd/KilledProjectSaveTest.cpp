// A project of ten minutes at 48 kHz, edited and saved over itself through remote control, killed
// (SIGKILL) while the save runs at a moment chosen from outside: part way through its audio, once
// the new audio is in place, once the new project file is, or at a time. The next run restores the
// crashed document with its edits, and opens the folder as the earlier project or as the new one,
// sample for sample, with nothing of the save left in the folder.
#include "RemoteProgramTest.h"

#include "Polling.h"

#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <csignal>
#include <tuple>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

using TestSupport::firstDifference;

constexpr int rate = 48000;
constexpr int frames = rate * 60 * 10;
constexpr double silenceSec = 3.0;

std::string text(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

QString qpath(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

ino_t inodeOf(const fs::path& path)
{
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Names of files that a save keeps or writes only while it runs.
std::vector<std::string> leftovers(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.front() == '.' || entry.path().extension() == ".previous")
            names.push_back(fs::relative(entry.path(), folder).string());
    }
    return names;
}

// The timed moments are parts of the time the first save took, which writes more than a save over
// the project.
enum class Moment {
    PartWayThroughTheAudio,
    NewAudioInPlace,
    NewProjectFileInPlace,
    AfterAFifthOfASave,
    AfterHalfASave
};

const char* const momentNames[] = { "PartWayThroughTheAudio", "NewAudioInPlace", "NewProjectFileInPlace",
    "AfterAFifthOfASave", "AfterHalfASave" };

struct Layout {
    const char* name;
    bool referenceTrack;
    const char* rendered; // the track the save writes into the folder
};

void PrintTo(const Layout& layout, std::ostream* out)
{
    *out << layout.name;
}

using Kill = std::tuple<Layout, Moment>;

class KilledProjectSave : public RemoteProgramTest, public testing::WithParamInterface<Kill> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RemoteProgramTest::SetUp());
        voicePath = world().folder() / "voice.wav";
        TestSupport::writeWav(voicePath, TestSupport::sine(440.0, rate, frames, 0.5), 1, rate,
            TestSupport::SampleFormat::Pcm16);
        voice = TestSupport::readSound(voicePath).samples;
        edited = std::vector<float>(size_t(silenceSec * rate), 0.0f);
        edited.insert(edited.end(), voice.begin(), voice.end());
        // Reinsert Silence inserts the seconds.
        TestSupport::writeFile(world().dataFolder() / "UserSettings.tsy",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<TonalrixSurveyor releaseVersion=\"7\" build=\"10487\">\n"
            "  <Options insertSilenceLength=\""
                + std::to_string(silenceSec) + "\" />\n</TonalrixSurveyor>\n");
        project = world().folder() / "song.tqproj";
        earlierCopy = world().folder() / "earlier.tqproj";
    }

    const Layout& layout() const { return std::get<0>(GetParam()); }
    fs::path rendered() const { return project / "media" / layout().rendered; }

    bool open(const fs::path& path)
    {
        return !remote.result("file.open", { { "path", qpath(path) }, { "restoreView", false } }).isEmpty();
    }

    // Reinsert Silence at the start, once the window has enabled it.
    void edit()
    {
        ASSERT_TRUE(waitUntil(
            [&] {
                return !remote.result("action.trigger", { { "name", "ID_EDIT_REINSERTSILENCE" } }).isEmpty();
            },
            Deadlines::reaction))
            << remote.lastReply();
        const QJsonObject session = remote.result("session.get");
        ASSERT_NEAR(session.value("durationSec").toDouble(), double(frames) / rate + silenceSec, 1e-3)
            << text(session);
    }

    // The track the save renders, as the document holds it: a project save into a new folder writes it.
    std::vector<float> documentAudio(const std::string& name)
    {
        const fs::path elsewhere = world().folder() / (name + ".tqproj");
        fs::remove_all(elsewhere);
        if (remote.result("file.saveProject", { { "path", qpath(elsewhere) } }).isEmpty()) {
            ADD_FAILURE() << "the document does not save: " << remote.lastReply();
            return {};
        }
        return TestSupport::readSound(elsewhere / "media" / layout().rendered).samples;
    }

    void closeAll()
    {
        for (const QJsonValue& session : remote.call("session.list").value("result").toArray())
            ASSERT_FALSE(
                remote
                    .result("session.close",
                        { { "session", session.toObject().value("session") }, { "discardChanges", true } })
                    .isEmpty())
                << remote.lastReply();
    }

    // The earlier project: voice.wav (with the reference take) saved as the project and copied,
    // then edited. A former try's document and folders go first.
    void prepare()
    {
        ASSERT_NO_FATAL_FAILURE(closeAll());
        fs::remove_all(project);
        fs::remove_all(earlierCopy);
        ASSERT_TRUE(open(voicePath)) << remote.lastReply();
        if (layout().referenceTrack) {
            const fs::path take = world().folder() / "take.wav";
            if (!fs::exists(take))
                TestSupport::writeWav(take, TestSupport::sine(660.0, rate, frames, 0.4), 1, rate,
                    TestSupport::SampleFormat::Pcm16);
            ASSERT_FALSE(remote.result("track.add", { { "path", qpath(take) }, { "align", false } }).isEmpty())
                << remote.lastReply();
        }
        const auto started = std::chrono::steady_clock::now();
        ASSERT_FALSE(remote.result("file.saveProject", { { "path", qpath(project) } }).isEmpty())
            << remote.lastReply();
        saveTime = std::chrono::steady_clock::now() - started;
        fs::copy(project, earlierCopy, fs::copy_options::recursive);
        ASSERT_NO_FATAL_FAILURE(edit());
    }

    // Saves over the project and kills the program at the moment, which is looked for as fast as
    // can be from outside. A save whose reply comes before the moment was seen ended before it
    // (a busy machine may not run the test in between): that try is missed, and the program still
    // runs. Returns whether the program was killed at the moment; says how the try went.
    bool saveAndKillAt(Moment moment, std::string& outcome)
    {
        const ino_t audio = inodeOf(rendered());
        const ino_t projectFile = inodeOf(project / "project.xml");
        const auto started = std::chrono::steady_clock::now();
        if (!remote.send("file.saveProject", { { "path", qpath(project) } })) {
            ADD_FAILURE() << "the save is not sent";
            return false;
        }
        const auto came = [&] {
            switch (moment) {
            case Moment::PartWayThroughTheAudio:
                for (const fs::directory_entry& entry : fs::directory_iterator(project / "media")) {
                    const std::string name = entry.path().filename().string();
                    std::error_code error;
                    if (name.rfind(std::string(".") + layout().rendered + ".", 0) == 0
                        && fs::file_size(entry.path(), error) > uintmax_t(frames))
                        return true;
                }
                return false;
            case Moment::NewAudioInPlace:
                return inodeOf(rendered()) != audio;
            case Moment::NewProjectFileInPlace:
                return inodeOf(project / "project.xml") != projectFile;
            case Moment::AfterAFifthOfASave:
                return std::chrono::steady_clock::now() - started >= saveTime / 5;
            case Moment::AfterHalfASave:
                return std::chrono::steady_clock::now() - started >= saveTime / 2;
            }
            return true;
        };
        bool reached = false;
        bool ended = false;
        // The deadline is for a save that hangs; a save that ends is noticed by its reply.
        waitUntil(
            [&] {
                reached = came();
                ended = !reached && (remote.replied() || !program().running());
                return reached || ended;
            },
            Deadlines::reaction, std::chrono::milliseconds(0));
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - started);
        if (reached) {
            program().signal(SIGKILL);
            EXPECT_TRUE(waitForExit());
            EXPECT_EQ(program().terminatingSignal(), SIGKILL)
                << "the save ended before the moment: " << program().describeEnd();
            return true;
        }
        outcome = "the save ended after " + std::to_string(took.count()) + " ms (the first save took "
            + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(saveTime).count())
            + " ms); the media folder held" + listing(project / "media");
        if (!ended) {
            program().signal(SIGKILL);
            ADD_FAILURE() << "the save did not end within the deadline nor come to the moment: " << outcome;
            return false;
        }
        if (!program().running()) {
            ADD_FAILURE() << "the program ended during the save: " << program().describeEnd();
            return false;
        }
        // The save ended well: it answered, and its project file is in place.
        EXPECT_TRUE(QJsonDocument::fromJson(QByteArray::fromStdString(remote.lastReply())).object().contains("result"))
            << "the save failed: " << remote.lastReply();
        EXPECT_NE(inodeOf(project / "project.xml"), projectFile) << "the save answered without its project file";
        return false;
    }

    static std::string listing(const fs::path& folder)
    {
        std::string names;
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
            std::error_code sizeError;
            names += " " + entry.path().filename().string() + " ("
                + std::to_string(entry.is_regular_file(sizeError) ? fs::file_size(entry.path(), sizeError) : 0)
                + " bytes)";
        }
        return names.empty() ? " nothing" : names;
    }

    // The next run: the crashed document comes back with its edits, and the folder opens as the
    // earlier or the new project. Says which.
    std::string checkNextRun()
    {
        startRemoteProgram({});
        if (HasFatalFailure())
            return {};
        EXPECT_EQ(runLog().find("could not be restored"), std::string::npos) << runLog();
        const QJsonArray restored = remote.call("session.list").value("result").toArray();
        if (!layout().referenceTrack) {
            EXPECT_EQ(restored.size(), 1) << remote.lastReply();
            EXPECT_EQ(firstDifference(documentAudio("restored"), edited), -1)
                << "the restored document lost its edits";
        }
        closeAll();

        EXPECT_TRUE(open(project)) << "the folder is refused: " << remote.lastReply() << "\n" << runLog();
        EXPECT_EQ(leftovers(project), std::vector<std::string> {});
        const bool earlier = TestSupport::readFile(project / "project.xml")
            == TestSupport::readFile(earlierCopy / "project.xml");
        if (earlier)
            EXPECT_TRUE(TestSupport::filesUnder(project) == TestSupport::filesUnder(earlierCopy))
                << "the earlier project's files changed";
        const double duration = remote.result("session.get").value("durationSec").toDouble();
        EXPECT_NEAR(duration, double(frames) / rate + (earlier ? 0.0 : silenceSec), 1e-3);
        EXPECT_EQ(firstDifference(documentAudio("opened"), earlier ? voice : edited), -1)
            << "the opened project's audio differs";
        return earlier ? "the earlier project" : "the new project";
    }

    fs::path voicePath;
    std::vector<float> voice;
    std::vector<float> edited; // the voice after three seconds of silence
    fs::path project;
    fs::path earlierCopy;
    std::chrono::steady_clock::duration saveTime {};
};

} // namespace

TEST_P(KilledProjectSave, OpensAsTheEarlierOrTheNewProject)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    // A busy machine may let a save end before the test sees its moment: each such try starts
    // over from the earlier project, and only when none comes to the moment does the test fail.
    constexpr int tries = 5;
    std::string missed;
    for (int attempt = 1;; ++attempt) {
        ASSERT_NO_FATAL_FAILURE(prepare());
        std::string outcome;
        const bool killed = saveAndKillAt(std::get<1>(GetParam()), outcome);
        if (killed)
            break;
        if (HasFailure())
            return;
        missed += "\n  try " + std::to_string(attempt) + ": " + outcome;
        ASSERT_LT(attempt, tries) << "no save of " << tries << " came to the moment:" << missed;
    }
    if (!missed.empty())
        std::cout << "tries that missed the moment:" << missed << std::endl;
    const std::string opened = checkNextRun();
    std::cout << "the folder opened as " << opened << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Kills, KilledProjectSave,
    testing::Combine(testing::Values(Layout { "OneTrack", false, "audio.wav" },
                         Layout { "WithReferenceTrack", true, "reference.wav" }),
        testing::Values(Moment::PartWayThroughTheAudio, Moment::NewAudioInPlace,
            Moment::NewProjectFileInPlace, Moment::AfterAFifthOfASave, Moment::AfterHalfASave)),
    [](const testing::TestParamInfo<Kill>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + momentNames[int(std::get<1>(info.param))];
    });
