// While the engine records into a document of the program's window, every engine step brings the
// window's views to the take: the spectrogram's range and columns, the wave view and the time
// ruler reach the recorded end, and the visible range widens ahead of it now and then, not on
// every step. A view the user moves away from the take stays there until Go to End.
#include "App/Views/Analysis/WindowAnalysis.h"
#include "App/Views/Session/WindowViewSession.h"
#include "App/Views/Session/WindowWaveSession.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "EngineDoubles.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "Session/Document/SessionHandle.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Window/ProgramWindowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using ProgramWindowTest::waitFor;

constexpr int kRate = 48000;

class RecordingViews : public ProgramWindowFixture {
protected:
    // Starts a take into a new document window and waits for its spectrogram to have a size.
    void startTake()
    {
        start();
        DeviceOptionsManager& devices = engine.getDeviceOptions();
        devices.inputSamplingRate2 = kRate;
        devices.inputBitDepthType = static_cast<int>(Bits16);
        devices.inputChannelFormat3 = Mono;
        engine.startRecording();
        ASSERT_TRUE(engine.isRecording());
        auto* document = dynamic_cast<GraphDocumentView*>(window->activeView());
        ASSERT_NE(document, nullptr);
        TrevalonGraphView& container = document->container();
        ASSERT_TRUE(waitFor([&] { return container.view(TrevalonGraphView::PrimaryFrequencyItem) != nullptr; }));
        auto* view = dynamic_cast<FrequencyView*>(container.view(TrevalonGraphView::PrimaryFrequencyItem));
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(waitFor([&] { return view->viewWidth() > 100 && view->viewHeight() > 100; }));
        session = dynamic_cast<WindowViewSession*>(view->frequencySession());
        ASSERT_NE(session, nullptr);
        handle = &document->session();
    }

    // Hands the recorder a tenth of a second of the tone and runs one engine step.
    void step()
    {
        if (tone.empty())
            tone = deviceToneBytes(Bits16, 1, 20 * kRate, kRate);
        const size_t bytes = kRate / 10 * 2;
        ASSERT_LE(toneAt + bytes, tone.size());
        audio->recorder->pushFromAudioThread(std::vector<char>(tone.begin() + std::ptrdiff_t(toneAt),
                                                 tone.begin() + std::ptrdiff_t(toneAt + bytes)),
            960);
        toneAt += bytes;
        timeNs += 100'000'000;
        ASSERT_TRUE(engine.tick(timeNs));
    }

    WindowViewSession* session = nullptr;
    SessionHandle* handle = nullptr;
    std::vector<char> tone;
    size_t toneAt = 0;
    int64_t timeNs = 0;
};

TEST_F(RecordingViews, EveryEngineStepShowsTheTakeRecordedSoFar)
{
    ASSERT_NO_FATAL_FAILURE(startTake());
    const std::vector<char> tone = deviceToneBytes(Bits16, 1, 4 * kRate, kRate);
    // A tenth of a second of the tone per engine step, in device buffers of 10 ms.
    const size_t step = tone.size() / 40;
    int64_t timeNs = 0;
    int widenings = 0;
    FrameRange lastRange = handle->viewRange();
    for (size_t at = 0; at < tone.size(); at += step) {
        audio->recorder->pushFromAudioThread(
            std::vector<char>(tone.begin() + std::ptrdiff_t(at), tone.begin() + std::ptrdiff_t(at + step)), 960);
        timeNs += 100'000'000;
        ASSERT_TRUE(engine.tick(timeNs));
        const int32_t end = handle->endFrame();
        ASSERT_EQ(end, int32_t((at + step) / 2));
        const FrameRange range = handle->viewRange();
        EXPECT_EQ(range.start, 0);
        EXPECT_GE(range.end, end) << "the visible range holds the whole take";
        widenings += range != lastRange ? 1 : 0;
        lastRange = range;

        // The spectrogram's columns hold whole frames each: fewer than one a column stay out at
        // the right of the range.
        const FreqViewRequestRecord& record = session->freqViewModelInput();
        const FrameRange shown = record.visibleFrames();
        EXPECT_EQ(shown.start, 0);
        EXPECT_GE(shown.end, std::min(end, range.end - record.columnCount))
            << "the spectrogram shows the frames recorded so far";
        EXPECT_LE(shown.end, range.end);
        EXPECT_EQ(session->waveSession().waveViewModelInput().frameRange(), range) << "the wave view follows";
        EXPECT_EQ(session->waveSession().timeRulerViewRange(), FrameRange(0, end)) << "the time ruler follows";
    }
    EXPECT_GE(widenings, 2);
    EXPECT_LE(widenings, 12) << "the range widens ahead of the end, not on every step";

    // The spectrogram's columns reach the recorded end once its thread has computed them.
    const int32_t end = handle->endFrame();
    EXPECT_TRUE(waitFor([&] {
        if (!session->analysis().columnsDrawn())
            return false;
        const FrameRange analysed = session->analysis().columns().frameRangeOfValidColumns();
        return analysed.start == 0 && analysed.end >= end - session->freqViewModelInput().framesPerColumn;
    })) << "the columns end at " << session->analysis().columns().frameRangeOfValidColumns().end << " of " << end;
    engine.stopRecordingAndPlayback(true);
}

TEST_F(RecordingViews, AViewMovedAwayFromTheTakeStaysUntilGoToEnd)
{
    ASSERT_NO_FATAL_FAILURE(startTake());
    for (int i = 0; i < 10; ++i)
        ASSERT_NO_FATAL_FAILURE(step());

    struct Move {
        const char* name;
        std::function<void()> apply;
    };
    const Move moves[] = {
        { "zoomed in at the start", [&] { session->setVisibleFrames(FrameRange(0, kRate / 4)); } },
        { "zoomed in at the start with the wheel", [&] { session->zoomTime(0.0, 360, false); } },
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        move.apply();
        const FrameRange chosen = handle->viewRange();
        ASSERT_LT(chosen.end, handle->endFrame()) << "the view left the recorded end";
        for (int i = 0; i < 15; ++i) {
            ASSERT_NO_FATAL_FAILURE(step());
            EXPECT_EQ(handle->viewRange(), chosen)
                << "step " << i << ": the view stays where the user put it";
        }
        EXPECT_GT(handle->endFrame(), chosen.end + kRate) << "the take went on beyond the view";
        EXPECT_LE(session->freqViewModelInput().visibleFrames().end, chosen.end)
            << "the spectrogram stays too";

        engine.goToEnd(false);
        for (int i = 0; i < 5; ++i) {
            ASSERT_NO_FATAL_FAILURE(step());
            const FrameRange range = handle->viewRange();
            EXPECT_EQ(range.start, 0);
            EXPECT_GE(range.end, handle->endFrame()) << "step " << i << ": the views follow the take again";
        }
    }
    engine.stopRecordingAndPlayback(true);
}

} // namespace
