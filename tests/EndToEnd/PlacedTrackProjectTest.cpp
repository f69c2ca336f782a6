// A singer opens a recording, adds a take with remote track.add (no alignment: the take becomes
// the first track), hears both lanes, and places the recording later through the stream
// placements of a saved project, opened again: as reported, an 11 s recording 0.7 s after an 8 s
// take. Then delete, cut, crop, insert silence, paste at the cursor and over a selection, Adjust
// Track Offsets, Undo and Redo, in fixed and in seeded random orders: after every step File >
// Export Audio "What you hear" is, sample for sample as libsndfile reads it, the mix of a model
// of the two tracks; Save Project stores the placements that play, and the project opened again
// exports the same mix. Nothing is logged as a failed read.
#include "PlacedTakeProgramTest.h"

#include "Polling.h"
#include "TrackLanes.h"

#include "TestSupport/PlacedTracksModel.h"
#include "TestSupport/SignalGenerators.h"

#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <random>
#include <sstream>

namespace {

using Model = TestSupport::PlacedTracksModel;
using TestSupport::PlacedTrack;

constexpr int32_t kMs = PlacedTakeProgramTest::kRate / 1000;
// What Edit > Reinsert Silence inserts.
constexpr int32_t kSilenceMs = 250;

enum class Edit { Delete, Cut, Crop, InsertSilence, PasteAtCursor, PasteOver, MoveFirstLater, Undo, Redo };

// One step; times in milliseconds: the selection [a, b), the cursor or the replaced range [c, d).
struct Step {
    Edit edit;
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
};

std::ostream& operator<<(std::ostream& out, const Step& step)
{
    static const char* const names[] = { "delete", "cut", "crop", "insert silence", "paste at", "paste over",
        "move later", "undo", "redo" };
    out << names[int(step.edit)];
    if (step.edit != Edit::Undo && step.edit != Edit::Redo)
        out << " " << step.a << "-" << step.b << " ms, " << step.c << "-" << step.d << " ms";
    return out;
}

class PlacedTrackProject : public PlacedTakeProgramTest {
protected:
    void SetUp() override
    {
        PlacedTakeProgramTest::SetUp();
        // Export Audio writes what is heard, whole, as 16-bit WAV.
        writeUserSettings("  <AudioExport format=\"0\" contentMode=\"1\" range=\"2\" bitDepth=\"16\" />\n"
                          "  <Options insertSilenceLength=\""
            + std::to_string(kSilenceMs / 1000.0) + "\" />\n");
    }

    // Both tracks heard, the recording placed later as a project places it. (Export Audio of what
    // is heard renders the mix slowly in a sanitizer build: the edited documents are short.)
    void start(int takeMs = 1000, int recordingMs = 1400, int placedMs = 250)
    {
        const std::string recordingPath
            = writeRecording("recording.wav", TestSupport::whiteNoise(size_t(recordingMs * kMs), 0.3, 5));
        const std::string takePath
            = writeRecording("take.wav", TestSupport::whiteNoise(size_t(takeMs * kMs), 0.4, 9));
        const int32_t placed = placedMs * kMs;
        files[0] = TestSupport::readSound(takePath).samples;
        files[1] = TestSupport::readSound(recordingPath).samples;
        ASSERT_NO_FATAL_FAILURE(startWithAddedTake(recordingPath, takePath));
        TrackLanes lanes;
        lanes.learn(remote.result("track.list"));
        ASSERT_TRUE(lanes.activate(remote, 3u));

        const std::filesystem::path project = saveProject("added");
        ASSERT_FALSE(project.empty());
        std::string xml = projectXml(project);
        const QRegularExpression reference(QStringLiteral("reference=\"-?[0-9]+\""));
        ASSERT_TRUE(QString::fromStdString(xml).contains(reference)) << xml;
        xml = QString::fromStdString(xml)
                  .replace(reference, QStringLiteral("reference=\"%1\"").arg(placed))
                  .toStdString();
        QFile file(QString::fromStdString((project / "project.xml").string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(xml.data(), qint64(xml.size()));
        file.close();
        ASSERT_NO_FATAL_FAILURE(openProject(project));

        model = Model();
        model.tracks[0] = PlacedTrack::placed(int32_t(files[0].size()), 0);
        model.tracks[1] = PlacedTrack::placed(int32_t(files[1].size()), placed);
        model.tracks[1].placement = placed;
        history = { model };
        position = 0;
        ASSERT_NO_FATAL_FAILURE(expectHeard("placed"));
    }

    std::filesystem::path saveProject(const std::string& name)
    {
        const std::filesystem::path project = world().folder() / (name + ".tqproj");
        if (remote.result("file.saveProject", { { "path", QString::fromStdString(project.string()) } })
                .isEmpty()) {
            ADD_FAILURE() << "the project does not save: " << remote.lastReply();
            return {};
        }
        return project;
    }

    static std::string projectXml(const std::filesystem::path& project)
    {
        QFile file(QString::fromStdString((project / "project.xml").string()));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    // The document closed, unsaved changes dropped, and the project opened again.
    void openProject(const std::filesystem::path& project)
    {
        ASSERT_FALSE(remote.result("session.close", { { "discardChanges", true } }).isEmpty())
            << remote.lastReply();
        ASSERT_FALSE(
            remote.result("file.open", { { "path", QString::fromStdString(project.string()) } }).isEmpty())
            << remote.lastReply();
        const std::string title = project.filename().string() + " - Tonaspect Video";
        ASSERT_TRUE(waitForTitle(title)) << "the title is \"" << mainWindowTitle() << "\"";
    }

    // The mix of both tracks as the model places them.
    std::vector<float> mix() const
    {
        const int32_t length = model.length();
        std::vector<float> sum(size_t(length), 0.0f);
        for (size_t t = 0; t < 2; ++t) {
            for (int32_t f = 0; f < length; ++f)
                sum[size_t(f)] += model.sampleAt(t, f, files[t]);
        }
        return sum;
    }

    // An empty document exports nothing.
    void expectHeard(const std::string& name)
    {
        if (model.length() == 0)
            return;
        const std::vector<float> heard = exportedAudio(name + ".wav");
        ASSERT_EQ(difference(heard, mix()), "") << "after\n" << steps.str();
    }

    // Selects [a, b) ms; `from` and `to` get the frames selected. The program makes a shorter
    // selection 100 frames long and ends it at the document's end, so the model edits what the
    // reply reports, not what was asked for.
    testing::AssertionResult select(int a, int b, int32_t& from, int32_t& to)
    {
        const QJsonObject reply
            = remote.result("selection.set", { { "startSec", a / 1000.0 }, { "endSec", b / 1000.0 } });
        if (reply.isEmpty())
            return testing::AssertionFailure() << remote.lastReply();
        const QJsonObject selection = reply.value("selection").toObject();
        from = int32_t(std::lround(selection.value("startSec").toDouble(-1) * PlacedTakeProgramTest::kRate));
        to = int32_t(std::lround(selection.value("endSec").toDouble(-1) * PlacedTakeProgramTest::kRate));
        if (from < 0 || to < from)
            return testing::AssertionFailure()
                << "selected " << from << "-" << to << ": " << remote.lastReply();
        return testing::AssertionSuccess();
    }
    testing::AssertionResult cursorAt(int ms)
    {
        if (remote.result("selection.clear").isEmpty()
            || remote.result("transport.seek", { { "sec", ms / 1000.0 } }).isEmpty())
            return testing::AssertionFailure() << remote.lastReply();
        return testing::AssertionSuccess();
    }

    void take(const Step& step)
    {
        steps << step << "\n";
        const int32_t c = step.c * kMs;
        int32_t a = 0;
        int32_t b = 0;
        int32_t d = 0;
        switch (step.edit) {
        case Edit::Undo:
            if (position == 0)
                return;
            ASSERT_TRUE(triggerAction("ID_EDIT_UNDO"));
            model = history[--position];
            return;
        case Edit::Redo:
            if (position + 1 >= history.size())
                return;
            ASSERT_TRUE(triggerAction("ID_EDIT_REDO"));
            model = history[++position];
            return;
        case Edit::Delete:
        case Edit::Cut:
        case Edit::Crop:
            ASSERT_TRUE(select(step.a, step.b, a, b));
            ASSERT_TRUE(triggerAction(step.edit == Edit::Delete ? "ID_EDIT_CLEAR"
                    : step.edit == Edit::Cut                    ? "ID_EDIT_CUT"
                                                                : "ID_EDIT_CROPTOSELECTION"));
            if (step.edit == Edit::Crop)
                model.crop(a, b);
            else
                model.remove(a, b);
            break;
        case Edit::InsertSilence:
            ASSERT_TRUE(cursorAt(step.c));
            ASSERT_TRUE(triggerAction("ID_EDIT_REINSERTSILENCE"));
            model.insertSilence(c, kSilenceMs * kMs);
            break;
        case Edit::PasteAtCursor:
        case Edit::PasteOver:
            ASSERT_TRUE(select(step.a, step.b, a, b));
            ASSERT_TRUE(triggerAction("ID_EDIT_COPY"));
            model.copy(a, b);
            if (step.edit == Edit::PasteAtCursor) {
                ASSERT_TRUE(cursorAt(step.c));
                model.paste(c, c, c);
            } else {
                int32_t from = 0;
                ASSERT_TRUE(select(step.c, step.d, from, d));
                model.paste(from, d, c);
            }
            ASSERT_TRUE(triggerAction("ID_EDIT_PASTE"));
            break;
        case Edit::MoveFirstLater:
            ASSERT_NO_FATAL_FAILURE(moveFirstTrackLater(step.c));
            ASSERT_TRUE(model.move(0, c));
            break;
        }
        history.resize(position + 1);
        history.push_back(model);
        ++position;
    }

    void run(const std::vector<Step>& sequence)
    {
        for (size_t i = 0; i < sequence.size(); ++i) {
            ASSERT_NO_FATAL_FAILURE(take(sequence[i]));
            ASSERT_NO_FATAL_FAILURE(expectHeard("step" + std::to_string(i)));
        }
        ASSERT_NO_FATAL_FAILURE(expectProjectPlaysAsBefore("edited"));
    }

    // Save Project stores the placements that play; opened again, the project sounds the same.
    void expectProjectPlaysAsBefore(const std::string& name)
    {
        const std::filesystem::path project = saveProject(name);
        ASSERT_FALSE(project.empty());
        const std::string xml = projectXml(project);
        const QRegularExpression placements(
            QStringLiteral("<StreamPlacements[^>]*primary=\"(-?[0-9]+)\"[^>]*reference=\"(-?[0-9]+)\""));
        const QRegularExpressionMatch stored = placements.match(QString::fromStdString(xml));
        ASSERT_TRUE(stored.hasMatch()) << xml;
        for (size_t t = 0; t < 2; ++t)
            EXPECT_EQ(stored.captured(int(t) + 1).toInt(), model.listed(t) ? model.storedPlacement(t) : 0)
                << "track " << t << " stored in\n"
                << xml << "\nafter\n"
                << steps.str();
        ASSERT_NO_FATAL_FAILURE(openProject(project));
        ASSERT_NO_FATAL_FAILURE(expectHeard(name + "-reopened"));
        EXPECT_EQ(runLog().find("instead of the requested"), std::string::npos) << runLog();
    }

    std::array<std::vector<float>, 2> files;
    Model model;
    std::vector<Model> history;
    size_t position = 0;
    std::ostringstream steps;
};

// As reported: an 8 s take and the 11 s recording 33,600 frames later, all of it deleted and the
// delete undone; the project stores the recording's placement and opens as the document was.
TEST_F(PlacedTrackProject, TheWholeDocumentDeletedAndUndoneSavesTheRecordingsPlacement)
{
    ASSERT_NO_FATAL_FAILURE(start(8000, 11000, 700));
    ASSERT_EQ(model.length(), 561600);
    ASSERT_NO_FATAL_FAILURE(take({ Edit::Delete, 0, 11700 }));
    ASSERT_NO_FATAL_FAILURE(take({ Edit::Undo }));
    ASSERT_NO_FATAL_FAILURE(expectProjectPlaysAsBefore("edited"));
    const std::string xml = projectXml(world().folder() / "edited.tqproj");
    EXPECT_NE(xml.find("reference=\"33600\""), std::string::npos) << xml;
}

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const Sequence& sequence, std::ostream* out)
{
    *out << sequence.name;
}

class PlacedTrackSequences : public PlacedTrackProject, public testing::WithParamInterface<Sequence> { };

TEST_P(PlacedTrackSequences, EveryStepSoundsAsTheModelAndTheProjectKeepsIt)
{
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_NO_FATAL_FAILURE(run(GetParam().steps));
}

INSTANTIATE_TEST_SUITE_P(, PlacedTrackSequences,
    testing::Values(
        // The cut reaches into the recording's lead-in; the paste lands in it; the crop keeps a
        // part where the take alone holds frames at first.
        Sequence { "CutIntoTheLeadInPasteAndCrop",
            { { Edit::Cut, 100, 400 }, { Edit::PasteAtCursor, 500, 700, 50 }, { Edit::Undo }, { Edit::Redo },
                { Edit::Crop, 200, 900 }, { Edit::Undo }, { Edit::Undo }, { Edit::Redo } } },
        // The take moved later, silence inserted inside both lead-ins and past the take's end, and
        // a paste over a selection where only the recording holds frames.
        Sequence { "MovedTakeSilenceAndPasteOver",
            { { Edit::MoveFirstLater, 0, 0, 300 }, { Edit::InsertSilence, 0, 0, 100 },
                { Edit::InsertSilence, 0, 0, 1600 }, { Edit::PasteOver, 400, 600, 1500, 1800 },
                { Edit::Undo }, { Edit::Undo }, { Edit::Redo }, { Edit::Delete, 0, 300 } } },
        // The recording emptied by a crop inside its lead-in, then the crop undone and redone.
        Sequence { "CropInsideTheLeadIn",
            { { Edit::Crop, 50, 200 }, { Edit::Undo }, { Edit::Redo }, { Edit::Delete, 0, 60 } } }),
    [](const testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

// Random edits, Undo and Redo, each order from its seed, with the recording later or earlier than
// the take (the take moved later first), and longer or shorter than it.
struct RandomEdits {
    const char* name;
    uint32_t seed;
    int recordingMs;
    int takeMovedLaterMs;
};

void PrintTo(const RandomEdits& edits, std::ostream* out)
{
    *out << edits.name;
}

class PlacedTrackRandomEdits : public PlacedTrackProject, public testing::WithParamInterface<RandomEdits> { };

TEST_P(PlacedTrackRandomEdits, EveryStepSoundsAsTheModelAndTheProjectKeepsIt)
{
    const RandomEdits& edits = GetParam();
    ASSERT_NO_FATAL_FAILURE(start(1000, edits.recordingMs, 250));
    if (edits.takeMovedLaterMs > 0) {
        ASSERT_NO_FATAL_FAILURE(take({ Edit::MoveFirstLater, 0, 0, edits.takeMovedLaterMs }));
        ASSERT_NO_FATAL_FAILURE(expectHeard("moved"));
    }
    std::mt19937 random(edits.seed);
    const auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, std::max(low, high))(random);
    };
    for (int i = 0; i < 7; ++i) {
        const int length = model.length() / kMs;
        const int kind = between(0, 8);
        Edit edit = kind >= 6 ? (kind % 2 == 0 ? Edit::Undo : Edit::Redo) : Edit(kind);
        // A document shorter than a selection gets silence.
        if (length < 10 && kind < 6)
            edit = Edit::InsertSilence;
        const int a = between(0, length - 2);
        const int b = between(0, 5) == 0 ? length : between(a + 1, length);
        const int c = between(0, length);
        Step step { edit, between(0, 5) == 0 ? 0 : a, b, c, between(c + 1, length + 200) };
        ASSERT_NO_FATAL_FAILURE(take(step));
        ASSERT_NO_FATAL_FAILURE(expectHeard("step" + std::to_string(i)));
    }
    ASSERT_NO_FATAL_FAILURE(expectProjectPlaysAsBefore("edited"));
}

INSTANTIATE_TEST_SUITE_P(, PlacedTrackRandomEdits,
    testing::Values(RandomEdits { "LaterAndLonger", 7u, 1400, 0 }, RandomEdits { "LaterAndShorter", 1234u, 600, 0 },
        RandomEdits { "EarlierAndLonger", 99u, 1400, 500 }, RandomEdits { "EarlierAndShorter", 2027u, 600, 500 }),
    [](const testing::TestParamInfo<RandomEdits>& info) { return std::string(info.param.name); });

} // namespace
