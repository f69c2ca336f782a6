// While the engine records into a document of the program's window, every engine step brings the
// window's views to the take: the spectrogram's range and columns, the wave view and the time
// ruler reach the recorded end, and the visible range widens ahead of it now and then, not on
// every step. A view the user moves away from the take stays there until Go to End. Every
// spectrogram column drawn while the take records is the column of the whole take.
#include "Analysis/Spectrum/FrequencyAnalyzer.h"
#include "App/Views/Analysis/WindowAnalysisModels.h"
#include "App/Views/Session/WindowViewSession.h"
#include "App/Views/Session/WindowWaveSession.h"
#include "Audio/Devices/DeviceOptionsManager.h"
#include "AudioFiles/Formats/AudioFormatCodes.h"
#include "EngineDoubles.h"
#include "MainWindow/Documents/GraphDocumentView.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Frequency/Model/SpectrogramColumnModel.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"
#include "Views/Frequency/View/FrequencyView.h"
#include "Views/Graph/Container/TrevalonGraphView.h"
#include "Window/ProgramWindowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>
#include <tuple>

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

    // Hands the recorder the next ms milliseconds of the tone in device buffers of 10 ms and runs
    // one engine step as late as a step after that much audio comes.
    void feed(int ms)
    {
        if (tone.empty())
            tone = deviceToneBytes(Bits16, 1, 20 * kRate, kRate);
        const size_t bytes = size_t(kRate) * size_t(ms) / 1000 * 2;
        ASSERT_LE(toneAt + bytes, tone.size());
        audio->recorder->pushFromAudioThread(std::vector<char>(tone.begin() + std::ptrdiff_t(toneAt),
                                                 tone.begin() + std::ptrdiff_t(toneAt + bytes)),
            960);
        toneAt += bytes;
        timeNs += int64_t(ms) * 1'000'000;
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
        if (!session->columnsDrawn())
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
        { "zoomed in at the start with the wheel", [&] { session->zoomTime(20 * 120, 0.0, false, 0.0); } },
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

// The painter's side of a column model: the columns of each record it takes, with the request
// the model computed them for.
struct DrawnColumn {
    size_t request;
    int32_t column;
    std::vector<float> values;
};

void takeDrawn(SpectrogramColumnModel& model, size_t request, std::vector<DrawnColumn>& drawn)
{
    SpectrogramResultSlot& slot = model.exchange().acquireForDisplay();
    for (int32_t b = 0; b < slot.usedBlocks; ++b) {
        SpectrogramColumnBlock& block = slot.blocks[size_t(b)];
        for (int32_t c = block.first; c < block.end; ++c) {
            const float* data = block.mainColumn(c);
            drawn.push_back({ request, c, std::vector<float>(data, data + slot.rowsPerColumn()) });
        }
    }
    model.exchange().consumeDisplay();
}

TEST_F(RecordingViews, EveryColumnDrawnWhileTheTakeRecordsIsTheColumnOfTheWholeTake)
{
    ASSERT_NO_FATAL_FAILURE(startTake());
    const int windowFunction = engine.getOptions().analyzerData.windowFunction2;
    // A column model of the test's own takes each record the window's views hand their column
    // thread, over the document's analysis source, and the test takes its columns as the painter
    // does.
    FrequencyAnalyzer analyzer;
    SpectrogramColumnModel live(analyzer);
    live.setSource(session->analysis().source());
    live.configure(windowFunction, true);
    std::vector<FreqViewRequestRecord> requests;
    std::vector<DrawnColumn> drawn;
    auto draw = [&] {
        requests.push_back(session->freqViewModelInput());
        live.step(requests.back());
        takeDrawn(live, requests.size() - 1, drawn);
    };
    // A steady tone in blocks of uneven length, some shorter than a column and some of seconds,
    // through the widenings of the view.
    for (int ms : { 3, 170, 41, 1200, 9, 600, 77, 2000, 13, 333, 1, 950, 250, 21, 480, 2000, 700 }) {
        ASSERT_NO_FATAL_FAILURE(feed(ms));
        draw();
    }
    engine.stopRecordingAndPlayback(true);
    ASSERT_FALSE(engine.isRecording());
    draw();
    const FreqViewRequestRecord& last = requests.back();
    ASSERT_GT(last.dataColumns.end, 0);
    EXPECT_EQ(live.frameRangeOfValidColumns().start, 0);
    EXPECT_GE(live.frameRangeOfValidColumns().end, handle->endFrame() - last.framesPerColumn)
        << "after Stop the columns reach the end of the take";
    EXPECT_TRUE(waitFor([&] {
        return session->columnsDrawn()
            && session->analysis().columns().frameRangeOfValidColumns().end
            >= handle->endFrame() - session->freqViewModelInput().framesPerColumn;
    })) << "the window's own columns end at "
        << session->analysis().columns().frameRangeOfValidColumns().end << " of " << handle->endFrame();

    // The same columns of the whole take, computed at once for each layout the views had.
    const WaveViewModelDataSource* whole = session->analysis().source();
    ASSERT_NE(whole, nullptr);
    const int32_t length = whole->getLength();
    ASSERT_EQ(length, handle->endFrame());
    using Layout = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>;
    std::map<Layout, std::map<int32_t, std::vector<float>>> wholeColumns;
    for (const DrawnColumn& column : drawn) {
        const FreqViewRequestRecord& request = requests[column.request];
        const Layout layout { request.framesPerColumn, request.windowLength, request.binCount,
            request.requestedColumns.start, request.requestedColumns.end };
        if (wholeColumns.count(layout))
            continue;
        FreqViewRequestRecord all = request;
        all.setDataEndOpen(false);
        all.dataFrames = length;
        all.dataColumns = FrameRange(0, length / request.framesPerColumn);
        FrequencyAnalyzer once;
        SpectrogramColumnModel model(once);
        model.setSource(whole);
        model.configure(windowFunction, true);
        model.step(all);
        std::vector<DrawnColumn> columns;
        takeDrawn(model, 0, columns);
        for (DrawnColumn& c : columns)
            wholeColumns[layout][c.column] = std::move(c.values);
    }

    int differing = 0;
    std::ostringstream first;
    for (const DrawnColumn& column : drawn) {
        const FreqViewRequestRecord& request = requests[column.request];
        const Layout layout { request.framesPerColumn, request.windowLength, request.binCount,
            request.requestedColumns.start, request.requestedColumns.end };
        const auto found = wholeColumns[layout].find(column.column);
        const double at = double(column.column) * request.framesPerColumn / kRate;
        if (found == wholeColumns[layout].end()) {
            if (differing++ < 5)
                first << " column " << column.column << " (" << at << " s): not in the whole take;";
            continue;
        }
        ASSERT_EQ(found->second.size(), column.values.size());
        double worst = 0.0;
        for (size_t r = 0; r < column.values.size(); ++r)
            worst = std::max(worst, double(std::fabs(found->second[r] - column.values[r])));
        if (worst > 1e-4 && differing++ < 5)
            first << " column " << column.column << " of " << request.framesPerColumn << " frames (" << at
                  << " s, step " << column.request << "): differs by " << worst << ";";
    }
    EXPECT_GT(drawn.size(), 1000u);
    EXPECT_EQ(differing, 0) << "of " << drawn.size() << " columns drawn," << first.str();
}

} // namespace
