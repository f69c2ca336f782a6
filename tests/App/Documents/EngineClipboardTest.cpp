// The engine's copy, cut and paste of audio over real documents opened from WAV files, with the
// display's real clipboard and the real player on the test daemon: paste between documents, the
// choice between the copy source and other audio on the clipboard, what can be pasted, and the
// playback that runs again after an edit.
#include "AudioFiles/Cache/AudioCacheFolder.h"
#include "AudioFiles/Store/ClipboardManager.h"
#include "AudioFiles/Store/FileManager.h"
#include "Engine/Facade/AppEngine.h"
#include "Engine/Facade/AppEngineImplementation.h"
#include "EngineDoubles.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionEnvironment.h"
#include "Session/Document/SessionHandle.h"
#include "TestSupport/ClipboardLock.h"
#include "TestSupport/Documents/DocumentEngineSetup.h"
#include "TestSupport/SignalGenerators.h"
#include "TestSupport/TempDir.h"
#include "TestSupport/WavFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kRate = 48000;

class EngineClipboard : public ::testing::Test {
protected:
    EngineClipboard()
    {
        auto audio = std::make_unique<FakeAudioFactory>(true);
        TestSupport::createDocumentEngine(engine, environment, cacheFolder, temp, std::move(audio));
        engine.getOptions().loopSelection = false;
    }
    ~EngineClipboard() override
    {
        engine.stopRecordingAndPlayback(false);
        engine.shutdown();
    }

    // A document window on a WAV file of noise (each channel its own), active afterwards.
    SessionHandle* openNoise(const char* name, int channels, int frames, uint32_t seed)
    {
        std::vector<std::vector<float>> planes;
        for (int c = 0; c < channels; ++c)
            planes.push_back(TestSupport::whiteNoise(static_cast<size_t>(frames), 0.5, seed + c));
        const auto path = temp.file(name);
        TestSupport::writeWav(path, TestSupport::interleave(planes), channels, kRate, TestSupport::SampleFormat::Float32);
        auto* window = dynamic_cast<SessionHandle*>(engine.createSession(false, nullptr, nullptr));
        if (!window || !window->openFile(path.string(), nullptr))
            return nullptr;
        engine.activateSession(window, false);
        return window;
    }

    // A window on a new, empty document, active afterwards.
    SessionHandle* openEmpty() { return dynamic_cast<SessionHandle*>(engine.createSession(true, nullptr, nullptr)); }

    static std::vector<float> frames(SessionHandle& window, int32_t start, int32_t count)
    {
        std::vector<float> out(static_cast<size_t>(count) * static_cast<size_t>(window.fileManager().getChannelCount()));
        window.fileManager().readFrames(out.data(), start, count, false, false);
        return out;
    }

    // Copies the range of the window's selection through the engine, as the Copy command does.
    void copy(SessionHandle& window, const FrameRange& range, uint32_t toClipboard = 1)
    {
        engine.activateSession(&window, false);
        window.setSelection(range);
        engine.copySelection(false, toClipboard, 7);
    }

    // Pastes into the window at the frame, nothing selected.
    void pasteAt(SessionHandle& window, int32_t frame)
    {
        engine.activateSession(&window, false);
        window.setSelection(FrameRange());
        window.setPlaybackCursor(frame, false);
        engine.paste();
    }

    bool isPlaying() { return engine.getCurrentState() == engine.implementation()->state(2); }

    // Test processes share the display's clipboard.
    TestSupport::ClipboardLock clipboardLock;
    TestSupport::TempDir temp;
    AudioCacheFolder cacheFolder { nullptr, nullptr };
    SessionEnvironment environment;
    AppEngine engine { false, true };
};

TEST_F(EngineClipboard, ACopyPastesIntoAnotherDocumentAndGivesAnEmptyOneItsFormat)
{
    SessionHandle* a = openNoise("a.wav", 2, kRate, 1);
    SessionHandle* b = openNoise("b.wav", 2, kRate / 2, 7);
    ASSERT_TRUE(a && b);
    const std::vector<float> before = frames(*b, 0, kRate / 2);
    copy(*a, FrameRange(1000, 3000));

    pasteAt(*b, 500);
    ASSERT_EQ(b->endFrame(), kRate / 2 + 2000);
    EXPECT_EQ(frames(*b, 500, 2000), frames(*a, 1000, 2000));
    EXPECT_EQ(frames(*b, 0, 500), std::vector<float>(before.begin(), before.begin() + 1000));
    EXPECT_EQ(frames(*b, 2500, kRate / 2 - 500), std::vector<float>(before.begin() + 1000, before.end()));
    EXPECT_EQ(a->endFrame(), kRate) << "the source keeps its audio";

    // An empty document takes the copy's rate and channels with its frames.
    SessionHandle* empty = openEmpty();
    ASSERT_NE(empty, nullptr);
    ASSERT_EQ(engine.getActiveSession(), empty);
    ASSERT_TRUE(empty->isEmpty());
    engine.paste();
    EXPECT_EQ(empty->fileManager().getSampleRate(), uint32_t(kRate));
    EXPECT_EQ(empty->fileManager().getChannelCount(), 2);
    ASSERT_EQ(empty->endFrame(), 2000);
    EXPECT_EQ(frames(*empty, 0, 2000), frames(*a, 1000, 2000));

    // The paste is one undoable command of the target.
    b->undo();
    EXPECT_EQ(frames(*b, 0, kRate / 2), before);
}

TEST_F(EngineClipboard, CutRemovesTheSelectionAsOneUndoStepAndTheCutAudioPastes)
{
    SessionHandle* a = openNoise("a.wav", 1, kRate, 3);
    SessionHandle* b = openNoise("b.wav", 1, kRate, 5);
    ASSERT_TRUE(a && b);
    const std::vector<float> whole = frames(*a, 0, kRate);
    engine.activateSession(a, false);
    a->setSelection(FrameRange(1000, 5000));
    engine.cutSelection();

    ASSERT_EQ(a->endFrame(), kRate - 4000);
    EXPECT_EQ(frames(*a, 1000, 100), std::vector<float>(whole.begin() + 5000, whole.begin() + 5100));
    EXPECT_EQ(a->document().history().size(), 1);
    // The undo step is a cut, not a delete.
    std::vector<std::string> names;
    a->document().history().undoNames(names);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names.front().starts_with("Cut ")) << names.front();

    pasteAt(*b, 0);
    ASSERT_EQ(b->endFrame(), kRate + 4000);
    EXPECT_EQ(frames(*b, 0, 4000), std::vector<float>(whole.begin() + 1000, whole.begin() + 5000));

    a->undo();
    EXPECT_EQ(frames(*a, 0, kRate), whole);
}

TEST_F(EngineClipboard, CutWithoutASelectionLeavesEveryDocumentAsItIs)
{
    SessionHandle* a = openNoise("a.wav", 1, kRate, 3);
    SessionHandle* b = openNoise("b.wav", 1, kRate, 5);
    ASSERT_TRUE(a && b);
    // b is the copy source and keeps its selection; a, active, has none.
    copy(*b, FrameRange(0, 2000));
    engine.activateSession(a, false);
    a->setSelection(FrameRange());
    engine.cutSelection();
    EXPECT_EQ(a->endFrame(), kRate);
    EXPECT_EQ(b->endFrame(), kRate);
    EXPECT_EQ(b->document().history().size(), 0);
}

TEST_F(EngineClipboard, OtherAudioOnTheClipboardIsPastedInsteadOfTheCopySource)
{
    SessionHandle* a = openNoise("a.wav", 1, kRate, 1);
    SessionHandle* other = openNoise("other.wav", 1, kRate, 11);
    SessionHandle* b = openNoise("b.wav", 1, kRate, 7);
    ASSERT_TRUE(a && other && b);
    copy(*a, FrameRange(0, 1000));
    // Audio that another copy (another program's, say) put on the clipboard afterwards.
    uint64_t stamp = 0;
    ASSERT_TRUE(ClipboardManager::copyToClipboard(other->fileManager(), FrameRange(2000, 2300), &stamp, ""));

    pasteAt(*b, 0);
    ASSERT_EQ(b->endFrame(), kRate + 300);
    const std::vector<float> pasted = frames(*b, 0, 300);
    const std::vector<float> expected = frames(*other, 2000, 300);
    for (size_t i = 0; i < pasted.size(); ++i)
        ASSERT_NEAR(pasted[i], expected[i], 1e-6f) << i;
    EXPECT_EQ(engine.implementation()->copySource(), b) << "the target holds the clipboard's copy now";
}

TEST_F(EngineClipboard, PasteNeedsAnOpenCopySourceWithACopyOrAudioOnTheClipboard)
{
    ClipboardManager::clearClipboard();
    EXPECT_FALSE(engine.canPaste()) << "no document";
    SessionHandle* a = openNoise("a.wav", 1, kRate, 1);
    SessionHandle* b = openNoise("b.wav", 1, kRate, 2);
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(engine.canPaste()) << "nothing copied";

    // A copy kept only by the document, not on the clipboard.
    copy(*a, FrameRange(0, 1000), 0);
    EXPECT_FALSE(ClipboardManager::hasClipboardAudio(nullptr));
    EXPECT_TRUE(engine.canPaste());

    // A copy made with no selection copies nothing and leaves the earlier one.
    copy(*b, FrameRange());
    EXPECT_EQ(engine.implementation()->copySource(), a);

    engine.closeSession(a);
    EXPECT_FALSE(engine.canPaste()) << "the copy source closed";
    EXPECT_EQ(engine.implementation()->copySource(), nullptr);
    pasteAt(*b, 0);
    EXPECT_EQ(b->endFrame(), kRate);

    // Audio on the clipboard from anywhere can be pasted.
    uint64_t stamp = 0;
    ASSERT_TRUE(ClipboardManager::copyToClipboard(b->fileManager(), FrameRange(0, 100), &stamp, ""));
    EXPECT_TRUE(engine.canPaste());
}

TEST_F(EngineClipboard, ACopySourceWithAnotherWindowHandsItsCopyToThatWindow)
{
    ClipboardManager::clearClipboard();
    SessionHandle* a = openNoise("a.wav", 1, kRate, 1);
    ASSERT_NE(a, nullptr);
    auto* second = dynamic_cast<SessionHandle*>(engine.createSession(false, a, nullptr));
    ASSERT_NE(second, nullptr);
    copy(*a, FrameRange(0, 1000), 0);
    engine.closeSession(a);
    EXPECT_EQ(engine.implementation()->copySource(), second);
    EXPECT_TRUE(engine.canPaste());

    // Within one document the copy pastes directly.
    pasteAt(*second, 0);
    EXPECT_EQ(second->endFrame(), kRate + 1000);
}

TEST_F(EngineClipboard, APlaybackThatRanStartsAgainAfterAPasteOrACut)
{
    ASSERT_TRUE(selectPulseOutput(engine.getDeviceOptions(), kRate)) << "no PortAudio device named pulse";
    SessionHandle* a = openNoise("a.wav", 1, kRate, 1);
    SessionHandle* b = openNoise("b.wav", 1, 4 * kRate, 2);
    ASSERT_TRUE(a && b);
    copy(*a, FrameRange(0, 1000));
    engine.activateSession(b, false);
    b->setSelection(FrameRange());
    b->setPlaybackCursor(kRate, false);

    engine.startPlayback(false);
    ASSERT_TRUE(isPlaying()) << "playback did not start";
    engine.paste();
    EXPECT_EQ(b->endFrame(), 4 * kRate + 1000);
    EXPECT_TRUE(isPlaying());

    b->setSelection(FrameRange(2 * kRate, 3 * kRate));
    engine.cutSelection();
    EXPECT_EQ(b->endFrame(), 3 * kRate + 1000);
    EXPECT_TRUE(isPlaying());

    // Nothing ran: nothing starts.
    engine.stopRecordingAndPlayback(false);
    ASSERT_TRUE(engine.isIdle());
    engine.paste();
    EXPECT_TRUE(engine.isIdle());
}

} // namespace
