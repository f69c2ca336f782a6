// A 12 s WAV whose every second is a tone of its own (second k: 300 + 40 k Hz), opened and then
// changed on disk by another program. Cut short or rewritten in place: the program says so once,
// in a box that names the file, and File > Save, Save As and Save Project each fail and say why
// (the box, or the log's line that stands for it under remote control) while the file keeps what
// the other program wrote and the document stays modified. Replaced by a rename or deleted: what
// is heard at the sound server's monitor is the audio that was opened, and each save writes it,
// with the second cut from it, sample for sample.
#include "FileDialogsProgramTest.h"

#include "Polling.h"

#include "TestSupport/MonitorRecorder.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <QJsonDocument>

#include <fstream>

namespace fs = std::filesystem;

namespace {

using TestSupport::firstDifference;

constexpr int rate = 48000;
constexpr int seconds = 12;

std::string text(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

QString qpath(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// Second k a sine of 300 + 40 k Hz at half scale.
std::vector<float> steps()
{
    std::vector<float> samples;
    for (int k = 0; k < seconds; ++k) {
        const std::vector<float> second = TestSupport::sine(300.0 + 40.0 * k, rate, rate, 0.5);
        samples.insert(samples.end(), second.begin(), second.end());
    }
    return samples;
}

// What another program writes: a 1 kHz sine of the seconds.
std::vector<float> otherContent(int length)
{
    return TestSupport::sine(1000.0, rate, static_cast<size_t>(length) * rate, 0.5);
}

std::string changedText(const fs::path& path)
{
    return "The file " + path.string()
        + " was changed by another program after it was opened. Its audio can no longer be read as it was "
          "opened; the document is not saved while it reads that file.";
}

enum class Change { CutShort, Rewritten, Replaced, Deleted };

struct ChangeCase {
    const char* name;
    Change change;
};

class ChangedSource : public FileDialogsProgramTest, public testing::WithParamInterface<ChangeCase> {
protected:
    fs::path source() { return world().folder() / "sounds" / "steps.wav"; }

    // Writes the steps, opens them and keeps what the program reads of them.
    void openSteps()
    {
        fs::create_directories(source().parent_path());
        TestSupport::writeWav(source(), steps(), 1, rate, TestSupport::SampleFormat::Pcm16);
        m_shown = TestSupport::readSound(source()).samples;
        ASSERT_FALSE(remote.result("file.open", { { "path", qpath(source()) } }).isEmpty()) << remote.lastReply();
        ASSERT_TRUE(waitForTitle("steps.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
        ASSERT_FALSE(laidOutView().isEmpty()) << "the spectrogram is not laid out: " << remote.lastReply();
    }

    // What another program does to the file; the bytes it leaves there.
    void change(Change how)
    {
        const fs::path scratch = world().folder() / "other.wav";
        const int length = how == Change::CutShort ? 6 : seconds;
        TestSupport::writeWav(scratch, otherContent(length), 1, rate, TestSupport::SampleFormat::Pcm16);
        switch (how) {
        case Change::CutShort:
        case Change::Rewritten: {
            // Opened for writing and truncated, as an editor that writes in place does.
            const std::string bytes = TestSupport::readFile(scratch);
            std::ofstream(source(), std::ios::binary | std::ios::trunc) << bytes;
            fs::remove(scratch);
            break;
        }
        case Change::Replaced:
            fs::rename(scratch, source());
            break;
        case Change::Deleted:
            fs::remove(scratch);
            fs::remove(source());
            break;
        }
        m_left = fs::exists(source()) ? TestSupport::readFile(source()) : std::string();
    }

    // Second 2 to 3 cut from the document.
    void cutASecond()
    {
        ASSERT_FALSE(remote.result("selection.set", { { "startSec", 2.0 }, { "endSec", 3.0 } }).isEmpty())
            << remote.lastReply();
        ASSERT_TRUE(waitUntil(
            [&] { return !remote.result("action.trigger", { { "name", "ID_EDIT_CLEAR" } }).isEmpty(); },
            Deadlines::reaction))
            << remote.lastReply();
        ASSERT_TRUE(waitForTitle("steps.wav * - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
    }

    // Plays from the start: the first half second that the sink's monitor hears.
    TestSupport::HeardSound playTheStart()
    {
        const auto recorder = recordSink(rate);
        if (HasFailure())
            return {};
        EXPECT_FALSE(remote.result("transport.seek", { { "sec", 0.0 } }).isEmpty()) << remote.lastReply();
        EXPECT_FALSE(remote.result("transport.play").isEmpty()) << remote.lastReply();
        // Nothing heard gives nothing.
        const auto heardStart = [&] {
            const std::vector<float> all = recorder->samples();
            const TestSupport::HeardSound sound = TestSupport::analyseHeard(all, rate);
            return sound.end > sound.begin && sound.begin + rate / 2 <= all.size()
                ? std::vector<float>(all.begin() + std::ptrdiff_t(sound.begin),
                    all.begin() + std::ptrdiff_t(sound.begin + rate / 2))
                : std::vector<float>();
        };
        waitUntil([&] { return !heardStart().empty(); }, Deadlines::reaction);
        remote.result("transport.stop");
        return TestSupport::analyseHeard(heardStart(), rate);
    }

    // The opened audio without the cut second.
    std::vector<float> shownAfterTheCut() const
    {
        std::vector<float> samples = m_shown;
        samples.erase(samples.begin() + 2 * rate, samples.begin() + 3 * rate);
        return samples;
    }

    void expectStillModified()
    {
        const QJsonObject session = remote.result("session.get");
        EXPECT_TRUE(session.value("isModified").toBool()) << text(session);
        EXPECT_NEAR(session.value("durationSec").toDouble(), seconds - 1.0, 1e-3) << text(session);
        EXPECT_EQ(mainWindowTitle(), "steps.wav * - Tonaspect Video");
        EXPECT_TRUE(TestSupport::readFile(source()) == m_left) << "the file the other program left changed";
    }

    std::vector<float> m_shown;
    std::string m_left;
};

class ChangedInPlace : public ChangedSource { };

// Cut short or rewritten in place: told once as playback starts, and no save reports success.
TEST_P(ChangedInPlace, TheProgramSaysSoOnceAndNoSaveSucceeds)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    ASSERT_NO_FATAL_FAILURE(openSteps());
    change(GetParam().change);
    // The second block of the cut document reads from second 3 on, of which 3 seconds are left.
    const std::string reason = GetParam().change == Change::CutShort
        ? "Unexpected end of input file. Expected 432000 frames but got 144000"
        : changedText(source());

    ASSERT_FALSE(remote.result("transport.play").isEmpty()) << remote.lastReply();
    ASSERT_TRUE(acceptMessageBox("Tonaspect Video", changedText(source())));
    remote.result("transport.stop");
    ASSERT_NO_FATAL_FAILURE(cutASecond());

    ASSERT_TRUE(choose("File", "Save")) << describeWindows();
    EXPECT_TRUE(acceptMessageBox(
        "Save Error", "There was an error saving the file: " + source().string() + " (" + reason + ")"));
    expectStillModified();

    const fs::path savedAs = source().parent_path() / "saved as.wav";
    ASSERT_TRUE(saveAsThroughTheDialog(savedAs));
    EXPECT_TRUE(acceptMessageBox(
        "Save Error", "There was an error saving the file: " + savedAs.string() + " (" + reason + ")"));
    EXPECT_FALSE(fs::exists(savedAs));
    expectStillModified();

    // Under remote control a failed project save shows no box: the log's line stands for it.
    const fs::path project = world().folder() / "steps.tqproj";
    const QJsonObject reply = remote.call("file.saveProject", { { "path", qpath(project) } }, Deadlines::start);
    EXPECT_TRUE(reply.contains("error")) << text(reply);
    EXPECT_NE(runLog().find("There was an error saving the project: " + project.string() + " (" + reason + ")"),
        std::string::npos)
        << runLog();
    EXPECT_FALSE(fs::exists(project / "project.xml"));
    expectStillModified();
    EXPECT_TRUE(messageBoxes().empty()) << describeWindows();
}

INSTANTIATE_TEST_SUITE_P(, ChangedInPlace,
    testing::Values(ChangeCase { "CutShort", Change::CutShort }, ChangeCase { "Rewritten", Change::Rewritten }),
    [](const auto& info) { return std::string(info.param.name); });

class ChangedPath : public ChangedSource { };

// Replaced by a rename or deleted: heard, and saved by each of the three saves, as it was opened.
TEST_P(ChangedPath, PlaybackAndEverySaveKeepTheOpenedAudio)
{
    ASSERT_NO_FATAL_FAILURE(startRemoteProgram({}));
    const fs::path savedAs = source().parent_path() / "saved as.wav";
    const fs::path project = world().folder() / "steps.tqproj";
    const struct {
        const char* name;
        std::function<void()> save;
        fs::path written;
    } saves[] = {
        { "Save",
            [&] {
                ASSERT_TRUE(choose("File", "Save")) << describeWindows();
                EXPECT_TRUE(waitForTitle("steps.wav - Tonaspect Video")) << "the title is \"" << mainWindowTitle() << "\"";
            },
            source() },
        { "Save As",
            [&] {
                ASSERT_TRUE(saveAsThroughTheDialog(savedAs));
                EXPECT_TRUE(waitForTitle("saved as.wav - Tonaspect Video"))
                    << "the title is \"" << mainWindowTitle() << "\"";
            },
            savedAs },
        { "Save Project",
            [&] {
                EXPECT_FALSE(remote.result("file.saveProject", { { "path", qpath(project) } }).isEmpty())
                    << remote.lastReply();
            },
            project / "media" / "audio.wav" },
    };
    bool heard = false;
    for (const auto& save : saves) {
        SCOPED_TRACE(save.name);
        ASSERT_NO_FATAL_FAILURE(openSteps());
        change(GetParam().change);
        if (!heard) {
            // The steps start at 300 Hz; the other program's file is a 1 kHz tone.
            const TestSupport::HeardSound start = playTheStart();
            EXPECT_NEAR(start.frequency, 300.0, 3.0) << "log:\n" << runLog();
            EXPECT_NEAR(start.peak, 0.5f, 0.05f);
            heard = true;
        }
        ASSERT_NO_FATAL_FAILURE(cutASecond());
        ASSERT_NO_FATAL_FAILURE(save.save());
        EXPECT_EQ(firstDifference(TestSupport::readSound(save.written).samples, shownAfterTheCut()), -1);
        EXPECT_FALSE(remote.result("session.get").value("isModified").toBool()) << remote.lastReply();
        EXPECT_TRUE(messageBoxes().empty()) << describeWindows();
        ASSERT_FALSE(remote.result("session.close").isEmpty()) << remote.lastReply();
    }
}

INSTANTIATE_TEST_SUITE_P(, ChangedPath,
    testing::Values(ChangeCase { "ReplacedByARename", Change::Replaced }, ChangeCase { "Deleted", Change::Deleted }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
