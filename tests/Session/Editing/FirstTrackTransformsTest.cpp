// Reverse, the fades, normalising and silence change the first track's own audio: with a second
// track that reaches further, or a first track placed after a lead-in, they act on the part of
// the selection (or, with none, of the document) that the first track's audio covers, keep the
// second track as it was, and undo and redo exactly.
#include "SessionFixture.h"

#include "AudioFiles/Store/FileManager.h"
#include "Session/Document/FileSessionImplementation.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/WavFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

using TestSupport::SampleFormat;

constexpr int kRate = 8000;
constexpr int32_t kFirstFrames = 8000;
constexpr int32_t kSecondFrames = 11000;

// The model of a transform: the frames of the range as they sound afterwards.
using Model = std::function<void(std::vector<float>& frames)>;

struct Transform {
    const char* name;
    std::function<void(SessionHandle&)> run;
    Model model;
    bool needsSelection = false;
};

float peakOf(const std::vector<float>& frames)
{
    float peak = 0.0f;
    for (const float v : frames)
        peak = std::max(peak, std::fabs(v));
    return peak;
}

void fade(std::vector<float>& frames, bool fadeIn)
{
    const auto length = static_cast<int64_t>(frames.size());
    for (int64_t i = 0; i < length; ++i) {
        const int64_t k = fadeIn ? i + length : i;
        const double gain
            = 0.5 * (1.0 + std::cos(2.0 * std::numbers::pi * double(k) / double(2 * length - 1)));
        frames[static_cast<size_t>(i)] *= static_cast<float>(gain);
    }
}

const Transform transforms[] = {
    { "reverse", [](SessionHandle& w) { w.reverseSelection(); },
        [](std::vector<float>& f) { std::reverse(f.begin(), f.end()); } },
    { "fade in", [](SessionHandle& w) { w.fadeSelection(true); },
        [](std::vector<float>& f) { fade(f, true); } },
    { "fade out", [](SessionHandle& w) { w.fadeSelection(false); },
        [](std::vector<float>& f) { fade(f, false); } },
    { "normalise to 0 dB", [](SessionHandle& w) { w.normalizeSelection(false, 0.0f); },
        [](std::vector<float>& f) {
            const float gain = static_cast<float>(1.0 / peakOf(f));
            for (float& v : f)
                v *= gain;
        } },
    { "silence", [](SessionHandle& w) { w.silenceSelection(); },
        [](std::vector<float>& f) { std::fill(f.begin(), f.end(), 0.0f); }, true },
};

struct Layout {
    const char* name;
    bool secondTrack;
    int32_t firstPlacement; // frames
    int32_t secondPlacement;
    FrameRange selection; // empty: none
    FrameRange changed; // the frames of the document the transform changes
};

const Layout layouts[] = {
    // The second track starts 700 frames after the first and ends at 11,700.
    { "no selection, longer second track", true, 0, 700, {}, { 0, kFirstFrames } },
    { "selection inside", true, 0, 700, { 1000, 3000 }, { 1000, 3000 } },
    { "selection past the first track's end", true, 0, 700, { 6000, 10000 }, { 6000, kFirstFrames } },
    // The first track starts 500 frames after the second, which still ends later.
    { "no selection, first track after a lead-in", true, 500, 0, {}, { 500, 500 + kFirstFrames } },
    { "selection from inside the lead-in", true, 500, 0, { 200, 3000 }, { 500, 3000 } },
    { "single track, no selection", false, 0, 0, {}, { 0, kFirstFrames } },
    { "single track, selection inside", false, 0, 0, { 1000, 3000 }, { 1000, 3000 } },
    { "single track, selection past the end", false, 0, 0, { 6000, 10000 }, { 6000, kFirstFrames } },
};

class FirstTrackTransformsTest : public SessionTest {
protected:
    // The window of a document whose first track is 8000 frames of noise, with, when asked, a
    // longer second track of other noise, placed as the layout says.
    SessionHandle* make(const Layout& layout, const std::string& name)
    {
        const auto first = temp.file(name + "-first.wav");
        TestSupport::writeWav(
            first, TestSupport::whiteNoise(kFirstFrames, 0.4, 3), 1, kRate, SampleFormat::Float32);
        if (!layout.secondTrack)
            return open(first);
        const auto second = temp.file(name + "-second.wav");
        TestSupport::writeWav(
            second, TestSupport::whiteNoise(kSecondFrames, 0.3, 7), 1, kRate, SampleFormat::Float32);
        SessionHandle* window = open(second);
        if (!window || !window->addTake(first.string(), nullptr))
            return nullptr;
        window->document().setPlacement(1, layout.firstPlacement);
        window->document().setPlacement(2, layout.secondPlacement);
        return window;
    }

    // A track's frames over the document, from frame 0 to its end.
    static std::vector<float> framesOf(FileManager& store, int32_t end)
    {
        std::vector<float> frames(static_cast<size_t>(end));
        store.readFrames(frames.data(), 0, end, false, false);
        return frames;
    }

    // Where the two first differ by more than a rounding of the gain, or "".
    static std::string difference(const std::vector<float>& got, const std::vector<float>& expected)
    {
        if (got.size() != expected.size())
            return "length " + std::to_string(got.size()) + ", not " + std::to_string(expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            if (std::fabs(got[i] - expected[i]) > 1e-6f) {
                std::ostringstream text;
                text << "frame " << i << " is " << got[i] << ", not " << expected[i];
                return text.str();
            }
        }
        return {};
    }
};

} // namespace

TEST_F(FirstTrackTransformsTest, ChangeOnlyTheFramesTheFirstTracksAudioCovers)
{
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        SessionHandle* window = make(layout, std::to_string(&layout - layouts));
        ASSERT_NE(window, nullptr);
        FileSessionImplementation& document = window->document();
        FileManager& firstStore = document.primaryStore();
        ASSERT_EQ(document.trackCount(), layout.secondTrack ? 2 : 1);
        const int32_t end = document.documentLength();
        const std::vector<float> firstBefore = framesOf(firstStore, end);
        const std::vector<float> secondBefore
            = layout.secondTrack ? framesOf(*document.secondStore(), end) : std::vector<float>();

        for (const Transform& transform : transforms) {
            SCOPED_TRACE(transform.name);
            window->setSelection(layout.selection);
            const int steps = document.history().size();
            transform.run(*window);
            if (transform.needsSelection && layout.selection.isEmpty()) {
                EXPECT_EQ(document.history().size(), steps) << "nothing selected, nothing to do";
                EXPECT_EQ(framesOf(firstStore, end), firstBefore);
                continue;
            }

            std::vector<float> expected = firstBefore;
            std::vector<float> part(
                expected.begin() + layout.changed.start, expected.begin() + layout.changed.end);
            transform.model(part);
            std::copy(part.begin(), part.end(), expected.begin() + layout.changed.start);
            EXPECT_EQ(document.documentLength(), end);
            EXPECT_EQ(firstStore.getDataManager().leadIn() + firstStore.getDataManager().endFrame(),
                layout.firstPlacement + kFirstFrames)
                << "the first track keeps its place and length";
            const std::vector<float> done = framesOf(firstStore, end);
            EXPECT_EQ(difference(done, expected), "");
            if (layout.secondTrack)
                EXPECT_EQ(framesOf(*document.secondStore(), end), secondBefore) << "the second track changed";
            EXPECT_EQ(window->selection(), layout.changed) << "the changed frames are selected";

            window->undo();
            EXPECT_EQ(framesOf(firstStore, end), firstBefore) << "undo";
            window->redo();
            EXPECT_EQ(framesOf(firstStore, end), done) << "redo";
            window->undo();
        }
    }
}

// A selection that the first track's audio does not reach changes nothing and adds no step.
TEST_F(FirstTrackTransformsTest, ASelectionBeyondTheFirstTracksAudioChangesNothing)
{
    const Layout layout { "after the first track", true, 0, 700, { 9000, 11000 }, {} };
    SessionHandle* window = make(layout, "beyond");
    ASSERT_NE(window, nullptr);
    const int steps = window->document().history().size();
    for (const Transform& transform : transforms) {
        SCOPED_TRACE(transform.name);
        window->setSelection(layout.selection);
        transform.run(*window);
        EXPECT_EQ(window->document().history().size(), steps);
    }
}
