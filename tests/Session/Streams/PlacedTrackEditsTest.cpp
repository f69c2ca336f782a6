// A document of two tracks, the second placed later or earlier than the first and longer or
// shorter: delete, cut, crop, insert silence, paste at the cursor and over a selection, and the
// moves of Adjust Track Offsets, with Undo and Redo between them. After every step each track reads,
// sample for sample, what a model of the document as it plays holds, the document is as long as
// the model and every track stands at the model's placement; a project saved at the end opens
// with the same tracks at the same places.
#include "SessionFixture.h"

#include "AudioFiles/Store/FileManager.h"
#include "Core/Log/Logger.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "TestSupport/PlacedTracksModel.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <random>
#include <sstream>

namespace {

constexpr int kRate = 8000;

using TestSupport::PlacedTrack;
using Model = TestSupport::PlacedTracksModel;

struct Layout {
    const char* name;
    int32_t firstFrames;
    int32_t secondFrames;
    int32_t secondPlacement; // against the first track
};

void PrintTo(const Layout& layout, std::ostream* out)
{
    *out << layout.name;
}

class PlacedTrackEdits : public SessionTest, public testing::WithParamInterface<Layout> {
protected:
    PlacedTrackEdits()
    {
        engine.getOptions().insertSilenceAfterTake = 0.0;
        Logger::getInstance()->open(QString::fromStdString(logPath.string()), Logger::Message, true);
    }
    ~PlacedTrackEdits() override { Logger::getInstance()->open(QString(), Logger::NoLogging, false); }

    void SetUp() override { ASSERT_NO_FATAL_FAILURE(start()); }

    // The recording opened, the take added as the first track, the recording placed.
    void start()
    {
        const Layout& layout = GetParam();
        model = Model();
        position = 0;
        steps.str("");
        ++starts;
        const auto recording = temp.file("recording" + std::to_string(starts) + ".wav");
        const auto take = temp.file("take" + std::to_string(starts) + ".wav");
        TestSupport::writeWav(recording, TestSupport::whiteNoise(size_t(layout.secondFrames), 0.3, 5), 1,
            kRate, TestSupport::SampleFormat::Pcm16);
        TestSupport::writeWav(take, TestSupport::whiteNoise(size_t(layout.firstFrames), 0.4, 9), 1, kRate,
            TestSupport::SampleFormat::Pcm16);
        window = open(recording);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->addTake(take.string(), nullptr));
        FileSessionImplementation& document = window->document();
        ASSERT_NE(document.secondStore(), nullptr);
        // The files' frames as the tracks read them.
        sources[0] = read(document.primaryStore(), layout.firstFrames);
        sources[1] = read(*document.secondStore(), layout.secondFrames);
        document.setPlacement(2, layout.secondPlacement);
        model.tracks[0] = PlacedTrack::placed(layout.firstFrames, std::max(-layout.secondPlacement, 0));
        model.tracks[1] = PlacedTrack::placed(layout.secondFrames, std::max(layout.secondPlacement, 0));
        model.tracks[1].placement = layout.secondPlacement;
        history = { model };
        ASSERT_EQ(differences(document), "") << "as placed";
    }

    static std::vector<float> read(FileManager& store, int32_t frames)
    {
        std::vector<float> samples(size_t(std::max(frames, 0)));
        if (frames > 0)
            store.readFrames(samples.data(), 0, frames, true, false);
        return samples;
    }

    // Where the document differs from the model, or "" when it does not.
    std::string differences(FileSessionImplementation& document) const
    {
        std::ostringstream out;
        const int32_t length = model.length();
        if (document.primaryStore().getEndFrame() != length)
            out << "the document is " << document.primaryStore().getEndFrame() << " frames long, not "
                << length << "; ";
        for (size_t t = 0; t < 2; ++t) {
            FileManager* store = t == 0 ? &document.primaryStore() : document.secondStore();
            const std::vector<float> heard
                = store ? read(*store, length) : std::vector<float>(size_t(length));
            const PlacedTrack& track = model.tracks[t];
            for (int32_t f = 0; f < length; ++f) {
                const float expected = model.sampleAt(t, f, sources[t]);
                if (heard[size_t(f)] != expected) {
                    out << "track " << t << " frame " << f << " is " << heard[size_t(f)] << ", not "
                        << expected << "; ";
                    break;
                }
            }
            if (model.listed(t) && document.placementOf(int32_t(t + 1)) != track.placement)
                out << "track " << t << " stands at " << document.placementOf(int32_t(t + 1)) << ", not "
                    << track.placement << "; ";
        }
        return out.str();
    }

    void select(int32_t a, int32_t b) { window->setSelection(FrameRange(a, b)); }
    void recordStep(const std::string& step)
    {
        steps << step << "\n";
        history.resize(position + 1);
        history.push_back(model);
        ++position;
    }

    // One step of the user's, by kind, with frames a to d; false when it could not be taken.
    void take(int kind, int32_t a, int32_t b, int32_t c, int32_t d)
    {
        FileSessionImplementation& document = window->document();
        std::ostringstream step;
        switch (kind) {
        case 0:
            step << "delete " << a << "-" << b;
            select(a, b);
            window->deleteSelection();
            model.remove(a, b);
            break;
        case 1:
            step << "cut " << a << "-" << b;
            select(a, b);
            window->cutSelection();
            model.remove(a, b);
            break;
        case 2:
            step << "crop " << a << "-" << b;
            select(a, b);
            window->cropToSelection();
            model.crop(a, b);
            break;
        case 3:
            step << "insert " << c << " frames of silence at " << a;
            select(0, 0);
            window->setPlaybackCursor(a, false);
            window->insertSilence(double(c) / kRate);
            model.insertSilence(a, c);
            break;
        case 4:
        case 5:
            step << "copy " << a << "-" << b << ", paste " << (kind == 4 ? "at " : "over ") << c << "-" << d;
            select(a, b);
            ASSERT_TRUE(window->copyFromFile(false, 0, 0));
            model.copy(a, b);
            select(c, kind == 4 ? c : d);
            window->setPlaybackCursor(c, false);
            window->pasteAudio();
            model.paste(c, kind == 4 ? c : d, c);
            break;
        case 6: {
            const size_t t = size_t(a % 2);
            step << "move track " << t << " by " << c;
            const bool moved = model.move(t, c);
            ASSERT_EQ(document.moveStreams(int32_t(t + 1), c), moved) << steps.str() << step.str();
            if (!moved)
                return;
            break;
        }
        case 7:
            if (position == 0)
                return;
            window->undo();
            model = history[--position];
            steps << "undo\n";
            return;
        case 8:
            if (position + 1 >= history.size())
                return;
            window->redo();
            model = history[++position];
            steps << "redo\n";
            return;
        }
        recordStep(step.str());
    }

    void check(FileSessionImplementation& document)
    {
        ASSERT_EQ(differences(document), "") << "after\n" << steps.str();
    }

    // Saved as a project and opened again: the same tracks at the places that play.
    void checkSavedProject()
    {
        const auto folder = temp.file("placed" + std::to_string(++saves) + ".tqproj");
        ASSERT_TRUE(window->saveProject(folder.string(), nullptr, false)) << steps.str();
        auto reopened = std::make_unique<SessionHandle>(engine, environment, nullptr);
        ASSERT_TRUE(reopened->openProject(folder.string(), nullptr)) << steps.str();
        FileSessionImplementation& document = reopened->document();
        Model saved = model;
        for (size_t t = 0; t < 2; ++t)
            saved.tracks[t].placement = model.listed(t) ? model.storedPlacement(t) : 0;
        std::swap(model, saved);
        const std::string found = differences(document);
        std::swap(model, saved);
        ASSERT_EQ(found, "") << "reopened, after\n" << steps.str();
    }

    std::string log() const
    {
        Logger::getInstance()->flush();
        QFile file(QString::fromStdString(logPath.string()));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    std::filesystem::path logPath = temp.file("edits.log");
    SessionHandle* window = nullptr;
    std::array<std::vector<float>, 2> sources;
    Model model;
    std::vector<Model> history;
    size_t position = 0;
    std::ostringstream steps;
    int saves = 0;
    int starts = 0;
};

TEST_P(PlacedTrackEdits, EveryTrackPlaysWhereTheModelPlacesItAfterEditsUndoAndRedo)
{
    std::mt19937 random(20240611u);
    const auto between = [&](int32_t low, int32_t high) {
        return std::uniform_int_distribution<int32_t>(low, std::max(low, high))(random);
    };
    for (int sequence = 0; sequence < 6; ++sequence) {
        if (sequence > 0)
            ASSERT_NO_FATAL_FAILURE(start());
        FileSessionImplementation& document = window->document();
        for (int i = 0; i < 14; ++i) {
            const int32_t length = model.length();
            const int kind = between(0, 11);
            // Undo and redo come more often than any one edit; a selection of the whole document now and
            // then.
            const int step = kind >= 9 ? 7 + (kind - 9) % 2 : kind;
            int32_t a = between(0, length - 1);
            int32_t b = between(a + 1, length);
            if (between(0, 5) == 0) {
                a = 0;
                b = length;
            }
            const int32_t c = step == 6 ? between(-kRate / 2, kRate / 2)
                : step == 3             ? between(1, kRate / 4)
                                        : between(0, length);
            const int32_t d = between(c + 1, length + kRate / 4);
            if (length < 2 && step <= 2)
                continue;
            ASSERT_NO_FATAL_FAILURE(take(step, a, b, c, d));
            ASSERT_NO_FATAL_FAILURE(check(document));
        }
        ASSERT_NO_FATAL_FAILURE(checkSavedProject());
    }
    EXPECT_EQ(log().find("instead of the requested"), std::string::npos) << log();
}

// Deleting all of it and taking the delete back, or a crop inside the later track's lead-in:
// after Undo, and after Redo, the project stores the placement that plays.
TEST_P(PlacedTrackEdits, AProjectStoresThePlacementAfterTheWholeDocumentIsDeletedAndBack)
{
    FileSessionImplementation& document = window->document();
    const int32_t length = model.length();
    ASSERT_NO_FATAL_FAILURE(take(0, 0, length, 0, 0));
    ASSERT_NO_FATAL_FAILURE(check(document));
    ASSERT_NO_FATAL_FAILURE(take(7, 0, 0, 0, 0));
    ASSERT_NO_FATAL_FAILURE(check(document));
    ASSERT_NO_FATAL_FAILURE(checkSavedProject());
    ASSERT_NO_FATAL_FAILURE(take(8, 0, 0, 0, 0));
    ASSERT_NO_FATAL_FAILURE(take(7, 0, 0, 0, 0));
    ASSERT_NO_FATAL_FAILURE(take(2, 100, 300, 0, 0));
    ASSERT_NO_FATAL_FAILURE(check(document));
    ASSERT_NO_FATAL_FAILURE(take(7, 0, 0, 0, 0));
    ASSERT_NO_FATAL_FAILURE(check(document));
    ASSERT_NO_FATAL_FAILURE(checkSavedProject());
    EXPECT_EQ(log().find("instead of the requested"), std::string::npos) << log();
}

// The first track moved to start 500 frames after the second ends, and all of the second deleted:
// the first keeps its lead-in of 500 frames, also in the project, and Undo gives the second back.
TEST_P(PlacedTrackEdits, ATrackLeftAloneByADeletePlaysWhereItStoodAlsoInTheProject)
{
    FileSessionImplementation& document = window->document();
    const int32_t secondEnd = model.tracks[1].size();
    ASSERT_NO_FATAL_FAILURE(take(6, 0, 0, secondEnd + 500 - model.tracks[0].leadIn(), 0));
    ASSERT_NO_FATAL_FAILURE(check(document));
    ASSERT_EQ(model.tracks[0].leadIn(), secondEnd + 500);
    ASSERT_NO_FATAL_FAILURE(take(0, 0, secondEnd, 0, 0));
    ASSERT_NO_FATAL_FAILURE(check(document));
    ASSERT_FALSE(model.listed(1));
    ASSERT_EQ(model.tracks[0].leadIn(), 500);
    ASSERT_NO_FATAL_FAILURE(checkSavedProject());
    ASSERT_NO_FATAL_FAILURE(take(7, 0, 0, 0, 0));
    ASSERT_NO_FATAL_FAILURE(check(document));
    ASSERT_NO_FATAL_FAILURE(checkSavedProject());
}

// The first track moved later, a crop inside both tracks, a paste at the cursor that makes the
// first track the longer, then a paste over a selection that reaches past the document's end.
TEST_P(PlacedTrackEdits, APasteOverASelectionPastTheEndReplacesOnlyTheFirstTracksFrames)
{
    FileSessionImplementation& document = window->document();
    ASSERT_NO_FATAL_FAILURE(take(6, 0, 0, 4000, 0));
    ASSERT_NO_FATAL_FAILURE(check(document));
    ASSERT_NO_FATAL_FAILURE(take(2, 4096, 4504, 0, 0));
    ASSERT_NO_FATAL_FAILURE(check(document));
    ASSERT_NO_FATAL_FAILURE(take(4, 240, 328, 344, 0));
    ASSERT_NO_FATAL_FAILURE(check(document));
    ASSERT_NO_FATAL_FAILURE(take(5, 472, 488, 344, 1376));
    ASSERT_NO_FATAL_FAILURE(check(document));
}

INSTANTIATE_TEST_SUITE_P(, PlacedTrackEdits,
    testing::Values(Layout { "SecondLaterAndLonger", kRate, kRate * 11 / 8, kRate / 10 * 7 / 2 },
        Layout { "SecondLaterAndShorter", kRate, kRate / 2, kRate / 4 },
        Layout { "SecondEarlierAndLonger", kRate, kRate * 3 / 2, -kRate / 3 },
        Layout { "SecondEarlierAndShorter", kRate, kRate / 3, -kRate / 4 }),
    [](const testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

} // namespace
