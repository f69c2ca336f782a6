// A project save, and the engine's cut and paste, stop every document's pitch computation while
// they read the stores; once they are over, saved or failed, each track that was being computed
// completes as it would have without them.
#include "Document/PitchTrackWait.h"
#include "SessionFixture.h"

#include "Analysis/Pitch/PitchCache.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "TestSupport/WavFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

// A mono 16-bit WAV of tones gliding between 150 and 450 Hz, long enough that its pitch track is
// still being computed when the save comes.
void writeLongVoice(const std::filesystem::path& path, int seconds)
{
    std::vector<float> samples(static_cast<size_t>(kRate) * static_cast<size_t>(seconds));
    double phase = 0.0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double hertz = 300.0 + 150.0 * std::sin(2.0 * M_PI * t / 7.0);
        phase += 2.0 * M_PI * hertz / kRate;
        samples[i] = 0.5f * static_cast<float>(std::sin(phase));
    }
    TestSupport::writeWav(path, samples, 1, kRate, TestSupport::SampleFormat::Pcm16);
}

class ProjectSavePitchTrack : public SessionTest {
protected:
    // The settled track of a document that opens the file and is left alone.
    std::vector<float> trackWithoutSave(const std::filesystem::path& path)
    {
        SessionHandle* window = open(path);
        EXPECT_NE(window, nullptr);
        if (!window)
            return {};
        PitchCache& cache = window->document().pitchCache();
        EXPECT_TRUE(settle(cache));
        std::vector<float> track = cache.track().pitch;
        engine.closeSession(window);
        return track;
    }
};

} // namespace

TEST_F(ProjectSavePitchTrack, ATrackStoppedByASaveOrACutCompletesAsWithoutIt)
{
    const auto reference = temp.file("reference.wav");
    writeLongVoice(reference, 240);
    const std::vector<float> expected = trackWithoutSave(reference);
    ASSERT_FALSE(expected.empty());

    std::ofstream(temp.file("occupied")) << "a file where the folder should go";
    struct Case {
        const char* name;
        std::function<bool(SessionHandle&)> run;
        bool succeeds;
    };
    const std::vector<Case> cases {
        { "saved", [this](SessionHandle& w) { return w.saveProject(temp.file("saved.tqproj").string(), nullptr, false); },
            true },
        // A folder that cannot be made: the save stops early.
        { "failed", [this](SessionHandle& w) { return w.saveProject(temp.file("occupied").string(), nullptr, false); },
            false },
        // Nothing selected: the cut changes no audio, but it stops and resumes every document.
        { "cut", [this](SessionHandle&) {
             engine.cutSelection();
             return true;
         },
            true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each document its own copy of the audio: no pitch cache file of an earlier one is read.
        std::vector<SessionHandle*> windows;
        for (const char* role : { "saving", "other" }) {
            const auto path = temp.file(std::string(c.name) + "-" + role + ".wav");
            std::filesystem::copy_file(reference, path);
            windows.push_back(open(path));
            ASSERT_NE(windows.back(), nullptr);
        }
        std::vector<unsigned> updates;
        for (SessionHandle* window : windows) {
            PitchCache& cache = window->document().pitchCache();
            ASSERT_TRUE(cache.isUpdating()) << "the track must still be computing when the save starts";
            updates.push_back(cache.currentUpdateID());
        }

        EXPECT_EQ(c.run(*windows[0]), c.succeeds);

        for (std::size_t i = 0; i < windows.size(); ++i) {
            const PitchCache& cache = windows[i]->document().pitchCache();
            EXPECT_GT(cache.currentUpdateID(), updates[i]) << "stopped and started again";
            EXPECT_TRUE(cache.isUpdating()) << "window " << i;
        }
        for (std::size_t i = 0; i < windows.size(); ++i) {
            PitchCache& cache = windows[i]->document().pitchCache();
            ASSERT_TRUE(settle(cache));
            EXPECT_EQ(cache.track().pitch, expected) << "window " << i;
        }
        for (SessionHandle* window : windows)
            engine.closeSession(window);
    }
}
