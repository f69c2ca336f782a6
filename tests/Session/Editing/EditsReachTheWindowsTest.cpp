// Every kind of edit takes the same road to the windows of its document: the document turns
// modified (its windows' views hear it once, their titles gain " *"), every window hears that its
// data changed, its analysis stops and starts again and its wave views compute their columns
// again, and the document's wave summary is the summary of the edited audio; undo and redo alike.
#include "EventManagerDoubles.h"
#include "SessionFixture.h"

#include "App/Views/Session/StoreWaveSummary.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "AudioFiles/Store/FileManager.h"
#include "Engine/Commands/CommandProcessor.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/FileSessionViewData.h"
#include "Session/Document/SessionFactory.h"

#include <sndfile.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {

// What the document asked of a window's views and of its event manager.
struct WindowHooks {
    EventManagerDoubles::StopCountingManager manager;
    int recomputes = 0;
    int waveRefreshes = 0;

    int stops() const { return manager.stops; }
    void install(SessionHandle& window)
    {
        window.viewData().setUpdateManagers(&manager);
        window.viewData().recomputeAnalysis = [this] { ++recomputes; };
        window.viewData().refreshWaves = [this] { ++waveRefreshes; };
    }
    void uninstall(SessionHandle& window)
    {
        window.viewData().setUpdateManagers(nullptr);
        window.viewData().recomputeAnalysis = {};
        window.viewData().refreshWaves = {};
    }
    void reset()
    {
        manager.stops = 0;
        recomputes = 0;
        waveRefreshes = 0;
    }
};

class EditsReachTheWindows : public SessionTest {
protected:
    // The documents keep the program's wave summary, those the engine makes too.
    EditsReachTheWindows()
    {
        environment.makeWaveSummary = &StoreWaveSummary::make;
        auto devices = std::make_unique<FakeAudioFactory>(false);
        audio = devices.get();
        engine.createImplementation(std::make_unique<SessionFactory>(engine, environment), std::move(devices));
    }

    // A window on a 1 s stereo tone at 8 kHz (half scale), its view and hooks counting.
    std::unique_ptr<SessionHandle> openTone()
    {
        const auto path = temp.file("tone.wav");
        writeTone(path, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 8000, 8000);
        auto window = std::make_unique<SessionHandle>(engine, environment, nullptr);
        EXPECT_TRUE(window->openFile(path.string(), nullptr));
        window->setViewListener(&views[0]);
        hooks.install(*window);
        return window;
    }

    // The document's summary against one built afresh from its store: the frame count and every
    // level of every channel (the sums of squares to the rounding of their order of addition).
    static void expectSummaryOfTheStore(SessionHandle& window, const std::string& when)
    {
        SCOPED_TRACE(when);
        auto* shared = dynamic_cast<StoreWaveSummary*>(window.document().waveSummary());
        ASSERT_NE(shared, nullptr);
        const WaveViewData& summary = shared->data();
        FileManager& store = window.fileManager();
        StoreWaveSummary fresh(store);
        fresh.reset(store.getChannelCount());
        ASSERT_TRUE(fresh.initialize(nullptr));
        const WaveViewData& expected = fresh.data();
        ASSERT_EQ(summary.frameCount(), uint32_t(store.getEndFrame()));
        ASSERT_EQ(summary.channelCount(), expected.channelCount());
        for (int c = 0; c < expected.channelCount(); ++c)
            for (int k = 0; k < 5; ++k) {
                const WaveSummaryBlock& a = summary.channel(c).levels[size_t(k)];
                const WaveSummaryBlock& e = expected.channel(c).levels[size_t(k)];
                ASSERT_EQ(a.size(), e.size()) << "channel " << c << " level " << k;
                EXPECT_EQ(a.maximum, e.maximum) << "channel " << c << " level " << k;
                EXPECT_EQ(a.minimum, e.minimum) << "channel " << c << " level " << k;
                for (unsigned i = 0; i < e.size(); ++i)
                    ASSERT_NEAR(a.energy[i], e.energy[i], 1e-4f * std::max(1.0f, e.energy[i]))
                        << "channel " << c << " level " << k << " entry " << i;
            }
    }

    // Counts what one change told the window's views, then sets the counts back.
    void expectWindowsTold(const std::string& when)
    {
        SCOPED_TRACE(when);
        EXPECT_GE(views[0].dataChanges, 1);
        EXPECT_GE(hooks.stops(), 1);
        EXPECT_GE(hooks.recomputes, 1);
        EXPECT_GE(hooks.waveRefreshes, 1);
        views[0].dataChanges = 0;
        hooks.reset();
    }

    WindowHooks hooks;
};

} // namespace

TEST_F(EditsReachTheWindows, EveryEditUndoAndRedo)
{
    struct Case {
        const char* name;
        // Selection or cursor first (-1 frames: none), then the edit.
        FrameRange selection;
        int32_t cursor;
        std::function<void(SessionHandle&)> edit;
    };
    const Case cases[] = {
        { "reverse", { 1000, 3000 }, -1, [](SessionHandle& w) { w.reverseSelection(); } },
        { "silence", { 1000, 3000 }, -1, [](SessionHandle& w) { w.silenceSelection(); } },
        { "fade in", { 1000, 3000 }, -1, [](SessionHandle& w) { w.fadeSelection(true); } },
        { "fade out", { 1000, 3000 }, -1, [](SessionHandle& w) { w.fadeSelection(false); } },
        { "normalise", { 1000, 3000 }, -1, [](SessionHandle& w) { w.normalizeSelection(false, 0.0f); } },
        { "filter", { 1000, 3000 }, -1, [](SessionHandle& w) { w.filterSelection(); } },
        { "delete", { 1000, 3000 }, -1, [](SessionHandle& w) { w.deleteSelection(); } },
        { "delete unaligned", { 1001, 2999 }, -1, [](SessionHandle& w) { w.deleteSelection(); } },
        { "cut", { 1000, 3000 }, -1, [](SessionHandle& w) { w.cutSelection(); } },
        { "crop", { 1001, 3000 }, -1, [](SessionHandle& w) { w.cropToSelection(); } },
        { "insert silence", {}, 2000, [](SessionHandle& w) { w.insertSilence(0.1); } },
        { "paste at the cursor", {}, 5000, [](SessionHandle& w) {
             w.setSelection(FrameRange(100, 1100));
             ASSERT_TRUE(w.copyFromFile(false, 0, 0));
             w.setSelection(FrameRange());
             w.setPlaybackCursor(5000, false);
             w.pasteAudio();
         } },
        { "paste over a longer selection", {}, 0, [](SessionHandle& w) {
             w.setSelection(FrameRange(100, 1100));
             ASSERT_TRUE(w.copyFromFile(false, 0, 0));
             w.setSelection(FrameRange(4000, 7000));
             w.pasteAudio();
         } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto window = openTone();
        ASSERT_FALSE(window->isModified());
        views[0] = ViewDouble();
        if (!c.selection.isEmpty())
            window->setSelection(c.selection);
        if (c.cursor >= 0)
            window->setPlaybackCursor(c.cursor, false);
        ASSERT_NO_FATAL_FAILURE(c.edit(*window));
        ASSERT_EQ(window->document().history().size(), 1) << "the edit is one undoable command";

        EXPECT_TRUE(window->isModified());
        EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" *"))) << window->windowTitle().toStdString();
        EXPECT_EQ(views[0].modifiedChanges, 1);
        expectWindowsTold("edit");
        expectSummaryOfTheStore(*window, "edit");

        window->undo();
        expectWindowsTold("undo");
        expectSummaryOfTheStore(*window, "undo");
        EXPECT_TRUE(window->isModified()) << "only saving makes the document clean again";
        window->redo();
        expectWindowsTold("redo");
        expectSummaryOfTheStore(*window, "redo");
        EXPECT_EQ(views[0].modifiedChanges, 1);
    }
}

// Recorded audio reaches the summary as it arrives, and the take's undo and redo take the road of
// every other edit.
TEST_F(EditsReachTheWindows, RecordedAudioGrowsTheSummary)
{
    constexpr int rate = 48000;
    SessionHandle* window = startStereoRecording(rate);
    ASSERT_NE(window, nullptr);
    hooks.install(*window);

    const std::vector<char> take = deviceToneBytes(Bits16, 2, 3 * rate, rate);
    const size_t part = take.size() / 3;
    for (int i = 0; i < 3; ++i) {
        audio->recorder->pushFromAudioThread(
            std::vector<char>(take.begin() + std::ptrdiff_t(i * part), take.begin() + std::ptrdiff_t((i + 1) * part)), 1920);
        engine.tick((i + 1) * 1'000'000'000LL);
        expectSummaryOfTheStore(*window, "tick " + std::to_string(i));
    }
    engine.onRecordCommand();
    ASSERT_EQ(window->endFrame(), 3 * rate);
    EXPECT_EQ(views[0].modifiedChanges, 1);
    expectSummaryOfTheStore(*window, "take");

    views[0].dataChanges = 0;
    hooks.reset();
    window->undo();
    expectWindowsTold("undo");
    expectSummaryOfTheStore(*window, "undo");
    window->redo();
    expectWindowsTold("redo");
    expectSummaryOfTheStore(*window, "redo");
    hooks.uninstall(*window);
}
