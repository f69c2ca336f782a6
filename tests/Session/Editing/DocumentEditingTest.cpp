/*
 * Runs the editing commands of a document window and checks the audio and the length they leave
 * behind. The checks read frames back from the file manager, so they see what the document holds
 * and not what a command reports. Edits work on the selection; without one, a paste goes to the
 * cursor and normalising takes the whole document. Undo has to bring back the earlier samples
 * exactly, and a command with nothing to do must leave no step in the history.
 */
#include "SessionFixture.h"

#include "AudioFiles/Store/FileManager.h"
#include "Engine/Commands/AudioFileCopyCommand.h"
#include "Engine/Commands/CommandProcessor.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Settings/Options/KalventGraphOptions.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

class DocumentEditingTest : public SessionTest {
protected:
    // A window on a 1 s mono tone at 8 kHz (half scale), or on a stereo file.
    std::unique_ptr<SessionHandle> openTone(int channels = 1)
    {
        const auto path = temp.file(channels == 1 ? "mono.wav" : "stereo.wav");
        writeTone(path, SF_FORMAT_WAV | SF_FORMAT_FLOAT, channels, 8000, 8000);
        auto window = std::make_unique<SessionHandle>(engine, environment, nullptr);
        EXPECT_TRUE(window->openFile(path.string(), nullptr));
        return window;
    }

    // start and count are in frames. The result is interleaved, so 8000 frames of a stereo file
    // give 16000 values, with the left channel at the even indices.
    static std::vector<float> samples(SessionHandle& window, int32_t start, int32_t count)
    {
        std::vector<float> out(static_cast<size_t>(count) * window.fileManager().getChannelCount());
        window.fileManager().readFrames(out.data(), start, count, false, false);
        return out;
    }

    // The largest absolute value over all channels together; an empty list gives 0.
    static float peak(const std::vector<float>& values)
    {
        float result = 0.0f;
        for (const float v : values)
            result = std::max(result, std::fabs(v));
        return result;
    }
};

} // namespace

TEST_F(DocumentEditingTest, CopyThenPasteIntoTheCursorOrOverTheSelectionWithUndo)
{
    auto window = openTone();
    EXPECT_FALSE(window->copyFromFile(false, 0, 0)) << "nothing selected, nothing copied";
    window->setSelection(FrameRange(100, 1100));
    ASSERT_TRUE(window->copyFromFile(false, 0, 0));
    // Read before the pastes, which move or overwrite these frames.
    const std::vector<float> copied = samples(*window, 100, 1000);

    window->setSelection(FrameRange());
    window->setPlaybackCursor(5000, false);
    window->pasteAudio();
    EXPECT_EQ(window->fileManager().getEndFrame(), 9000);
    EXPECT_EQ(samples(*window, 5000, 1000), copied);

    // The document has 9000 frames after the first paste. Replacing 4000 of them by the 1000
    // copied ones leaves 6000.
    window->setSelection(FrameRange(0, 4000));
    window->pasteAudio();
    EXPECT_EQ(window->fileManager().getEndFrame(), 6000) << "4000 frames replaced by 1000";
    EXPECT_EQ(samples(*window, 0, 1000), copied);

    // One step for each paste: the length goes from 6000 back to 9000 and then to 8000.
    window->undo();
    window->undo();
    EXPECT_EQ(window->fileManager().getEndFrame(), 8000);

    window->setSelection(FrameRange(2000, 3000));
    window->cutSelection();
    EXPECT_EQ(window->fileManager().getEndFrame(), 7000);
    window->setSelection(FrameRange());
    // The first argument allows the copy to fall back to the whole document. With false, as at the
    // start of the test, an empty selection copies nothing. The cut has left 7000 frames.
    ASSERT_TRUE(window->copyFromFile(true, 0, 0)) << "whole: the document when nothing is selected";
    EXPECT_EQ(window->document().copyBuffer()->range().length(), 7000);
}

TEST_F(DocumentEditingTest, InPlaceEditsChangeTheRangeAndUndoRestoresIt)
{
    struct Case {
        const char* name;
        std::function<void(SessionHandle&)> edit;
        // Gets the selected frames as they were before and after the edit, so a check can be
        // relative to the source.
        std::function<bool(const std::vector<float>& before, const std::vector<float>& after)> check;
    };
    const Case cases[] = {
        { "silence", [](SessionHandle& w) { w.silenceSelection(); },
            [](const auto&, const auto& after) { return peak(after) == 0.0f; } },
        { "reverse", [](SessionHandle& w) { w.reverseSelection(); },
            [](const auto& before, const auto& after) { return std::equal(before.rbegin(), before.rend(), after.begin()); } },
        { "fade in", [](SessionHandle& w) { w.fadeSelection(true); },
            [](const auto& before, const auto& after) {
                // A fade in may not raise the first sample or the peak. Its gain has all but
                // reached 1 at the end, so the last sample may differ by less than 0.05.
                return std::fabs(after.front()) <= std::fabs(before.front()) && peak(after) < peak(before) + 1e-6f
                    && std::fabs(after.back() - before.back()) < 0.05f;
            } },
        { "normalise to 0 dB", [](SessionHandle& w) { w.normalizeSelection(false, 0.0f); },
            [](const auto& before, const auto& after) {
                // The bound on the earlier peak shows that the tone was at half scale, so that a
                // gain of about 2 was really applied.
                return std::fabs(peak(after) - 1.0f) < 1e-3f && peak(before) < 0.51f;
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each edit starts on a newly opened tone, so isModified() can only come from that edit.
        auto window = openTone();
        const FrameRange range(1000, 3000);
        window->setSelection(range);
        const std::vector<float> before = samples(*window, range.start, range.length());
        c.edit(*window);
        EXPECT_TRUE(window->isModified());
        EXPECT_EQ(window->fileManager().getEndFrame(), 8000);
        EXPECT_TRUE(c.check(before, samples(*window, range.start, range.length())));
        window->undo();
        // Exact equality is asked for on purpose. Silenced samples hold nothing from which the
        // tone could be computed back, so undo has to restore kept frames.
        EXPECT_EQ(samples(*window, range.start, range.length()), before);
    }
}

TEST_F(DocumentEditingTest, NormalisingSkipsRangesAtTheLevelAndGivesChannelsTheirOwnGain)
{
    auto window = openTone();
    // 20 * log10(0.5) is about -6.02 dB, the level of the half-scale tone. The gain would be 1, so
    // no step is recorded.
    window->normalizeSelection(false, 20.0f * std::log10(0.5f));
    EXPECT_EQ(window->document().history().size(), 0) << "already at the level";

    const auto path = temp.file("uneven.wav");
    SF_INFO info { 0, 8000, 2, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 0, 0 };
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    std::vector<float> frames(16000);
    for (int i = 0; i < 8000; ++i) {
        frames[2 * i] = 0.5f * std::sin(i * 0.3f);
        frames[2 * i + 1] = 0.25f * std::sin(i * 0.3f);
    }
    // The peaks exactly: the left channel is at -6.02 dB.
    frames[200] = 0.5f;
    // Indices 200 and 201 are the two channels of frame 100. The sampled sines come close to 0.5
    // and 0.25 but need not hit them.
    frames[201] = 0.25f;
    sf_writef_float(file, frames.data(), 8000);
    sf_close(file);
    // Each channel reaches the level on its own, also when the louder one is at it already.
    struct Case {
        float levelDb;
        float left;
        float right;
    };
    // For 0 dB the gains are 2 on the left and 4 on the right. For -6.02 dB the left channel needs
    // none, but the right one still has to be doubled, so the command may not stop at the louder
    // channel.
    const Case cases[] = { { 0.0f, 1.0f, 1.0f }, { 20.0f * std::log10(0.5f), 0.5f, 0.5f } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelDb);
        SessionHandle stereo(engine, environment, nullptr);
        ASSERT_TRUE(stereo.openFile(path.string(), nullptr));
        stereo.normalizeSelection(true, c.levelDb);
        EXPECT_EQ(stereo.document().history().size(), 1);
        const std::vector<float> after = samples(stereo, 0, 8000);
        float left = 0.0f;
        float right = 0.0f;
        for (int i = 0; i < 8000; ++i) {
            left = std::max(left, std::fabs(after[2 * i]));
            right = std::max(right, std::fabs(after[2 * i + 1]));
        }
        EXPECT_NEAR(left, c.left, 1e-3f);
        EXPECT_NEAR(right, c.right, 1e-3f);
        // A second run finds both channels at the level and must not add an empty step.
        stereo.normalizeSelection(true, c.levelDb);
        EXPECT_EQ(stereo.document().history().size(), 1) << "both channels at the level";
    }
}

// A recording that clears itself after some seconds deletes again and again: with the option on,
// a delete keeps the history at five steps.
TEST_F(DocumentEditingTest, DeletingWhileRecordingsClearThemselvesKeepsFiveSteps)
{
    struct Case {
        int clearSeconds;
        int steps;
    };
    // Eight deletes leave eight steps with the option at 0 and five with it on. Only the history
    // is shortened: the audio loses 8 * 100 frames either way.
    const Case cases[] = { { 0, 8 }, { 2, 5 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clearSeconds);
        const int before = engine.getOptions().clearRecordingTimeS;
        engine.getOptions().clearRecordingTimeS = c.clearSeconds;
        auto window = openTone();
        for (int i = 0; i < 8; ++i) {
            window->setSelection(FrameRange(0, 100));
            window->deleteSelection();
        }
        // Put back before the checks, so the option holds for the deletes alone.
        engine.getOptions().clearRecordingTimeS = before;
        EXPECT_EQ(window->document().history().size(), c.steps);
        EXPECT_EQ(window->fileManager().getEndFrame(), 8000 - 800);
    }
}

TEST_F(DocumentEditingTest, SilenceIsInsertedAtTheCursorEvenIntoANewDocument)
{
    auto window = openTone();
    window->setPlaybackCursor(2000, false);
    // Half a second at 8 kHz is 4000 frames, so silence fills 2000 to 6000 and the length grows to
    // 12000.
    window->insertSilence(0.5);
    EXPECT_EQ(window->fileManager().getEndFrame(), 12000);
    EXPECT_EQ(peak(samples(*window, 2000, 4000)), 0.0f);
    // NaN compares false with every number, so a plain test for values up to 0 would let it pass.
    window->insertSilence(std::nan(""));
    window->insertSilence(-1.0);
    EXPECT_EQ(window->fileManager().getEndFrame(), 12000) << "no frames to insert";

    SessionHandle fresh(engine, environment, nullptr);
    // No file has given this document a rate, and the seconds need one to become frames.
    fresh.setSampleRate(8000);
    fresh.insertSilence(1.0);
    EXPECT_GT(fresh.fileManager().getEndFrame(), 0);
}

// A selection can reach past the document's end (a view shows frames beyond it): the paste then
// replaces what the document holds of it, or lands at the end, and selects the audio it pasted.
TEST_F(DocumentEditingTest, APasteOverASelectionBeyondTheEndLandsInsideTheDocument)
{
    struct Case {
        const char* name;
        FrameRange selection;
        int32_t length;
        FrameRange pasted;
    };
    // The copy has 1000 frames and the document 8000. In the first case only 7500 to 8000 exists,
    // so 500 frames are replaced: 8000 - 500 + 1000 = 8500. In the second nothing is replaced, and
    // the paste is appended at 8000 instead of leaving a gap up to 9000.
    const Case cases[] = {
        { "reaching past the end", { 7500, 9000 }, 8500, { 7500, 8500 } },
        { "wholly beyond the end", { 9000, 9500 }, 9000, { 8000, 9000 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The windows of earlier cases are not closed in this loop, so each case writes a file of
        // its own.
        const auto path = temp.file(std::string(c.name) + ".wav");
        writeTone(path, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 8000, 8000);
        SessionHandle* window = open(path); // the active window, which takes the selection
        ASSERT_NE(window, nullptr);
        const std::vector<float> original = samples(*window, 0, 8000);
        window->setSelection(FrameRange(100, 1100));
        ASSERT_TRUE(window->copyFromFile(false, 0, 0));
        const std::vector<float> copied = samples(*window, 100, 1000);

        window->setSelection(c.selection);
        window->pasteAudio();
        EXPECT_EQ(window->fileManager().getEndFrame(), c.length);
        EXPECT_EQ(samples(*window, c.pasted.start, c.pasted.length()), copied);
        EXPECT_EQ(window->selection(), c.pasted) << "the pasted audio is selected";

        window->undo();
        EXPECT_EQ(window->fileManager().getEndFrame(), 8000);
        EXPECT_EQ(samples(*window, 0, 8000), original);
    }
}
