#include "Views/Frequency/Model/SpectrogramColumnModel.h"

#include "Analysis/Spectrum/FrequencyAnalyzer.h"
#include "Core/Frames/WaveViewModelDataSource.h"
#include "Settings/Analyzer/AnalyzerData.h"
#include "Views/Frequency/Request/FreqViewRequestRecord.h"
#include "TestSupport/SignalGenerators.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <vector>

namespace {

constexpr int kRate = 16000;

class ArraySource : public WaveViewModelDataSource {
public:
    explicit ArraySource(std::vector<float> samples)
        : m_samples(std::move(samples))
    {
    }
    int32_t getLength() const override { return static_cast<int32_t>(m_samples.size()); }
    void read(float* destination, int32_t start, int32_t count, bool, bool) const override
    {
        ++reads;
        for (int32_t i = 0; i < count; ++i) {
            const int64_t f = static_cast<int64_t>(start) + i;
            destination[i] = f >= 0 && f < getLength() ? m_samples[static_cast<std::size_t>(f)] : 0.0f;
        }
    }
    int getSampleRate() const override { return kRate; }
    mutable int reads = 0;

private:
    std::vector<float> m_samples;
};

std::vector<float> toneAndSweep(std::size_t frames)
{
    std::vector<float> tone = TestSupport::sine(1000.0, kRate, frames, 0.4);
    const std::vector<float> sweep = TestSupport::sweep(100.0, 4000.0, kRate, frames, 0.2);
    for (std::size_t i = 0; i < frames; ++i)
        tone[i] += sweep[i];
    return tone;
}

FreqViewRequestRecord request(int32_t columns, int32_t first, int32_t window, int32_t hop, int32_t totalColumns)
{
    FreqViewRequestRecord r;
    r.columnCount = columns;
    r.windowLength = window;
    r.framesPerColumn = hop;
    r.binCount = window / 2;
    r.requestedColumns = FrameRange(first, first + columns);
    r.dataColumns = FrameRange(0, totalColumns);
    r.colorMapTop = 0.0;
    r.colorMapRange = 120.0;
    r.updateLevel = FreqViewRequestRecord::kByRanges;
    // A working copy after its first step: nothing else changed.
    r.settingsChanged = false;
    r.geometryChanged = false;
    return r;
}

// The painter's side: every published column, by column index.
class Collector {
public:
    explicit Collector(SpectrogramColumnModel& model)
        : m_model(model)
    {
    }
    // Columns received from the newest published record.
    int take()
    {
        SpectrogramResultSlot& slot = m_model.exchange().acquireForDisplay();
        int received = 0;
        lastInvalidate = slot.invalidate;
        if (slot.invalidate) {
            columns.clear();
            peaks.clear();
        }
        for (int32_t b = 0; b < slot.usedBlocks; ++b) {
            SpectrogramColumnBlock& block = slot.blocks[static_cast<std::size_t>(b)];
            for (int32_t c = block.first; c < block.end; ++c) {
                const float* data = block.mainColumn(c);
                columns[c].assign(data, data + slot.rowsPerColumn());
                if (slot.secondaryRows > 0 && block.rowsB == slot.secondaryRows)
                    peaks[c].assign(block.secondaryColumn(c), block.secondaryColumn(c) + block.rowsB);
                ++received;
            }
        }
        m_model.exchange().consumeDisplay();
        return received;
    }
    std::map<int32_t, std::vector<float>> columns;
    // The peak pairs (Hz, dB) of each received column that carries them.
    std::map<int32_t, std::vector<float>> peaks;
    bool lastInvalidate = false;

private:
    SpectrogramColumnModel& m_model;
};

double peakHz(const std::vector<float>& column, double binHz, double excludeHz = -1.0)
{
    int best = 1;
    for (int r = 1; r < static_cast<int>(column.size()); ++r) {
        if (excludeHz > 0.0 && std::abs(r * binHz - excludeHz) < 150.0)
            continue;
        if (column[static_cast<std::size_t>(r)] > column[static_cast<std::size_t>(best)])
            best = r;
    }
    return best * binHz;
}

struct SpectrogramColumnModelTest : ::testing::Test {
    SpectrogramColumnModelTest()
        : source(toneAndSweep(kRate * 4))
        , model(analyzer)
        , collector(model)
    {
        model.setSource(&source);
        model.configure(2, true);
    }
    FrequencyAnalyzer analyzer;
    ArraySource source;
    SpectrogramColumnModel model;
    Collector collector;
};

} // namespace

TEST_F(SpectrogramColumnModelTest, ToneGivesAFlatLineAndSweepARisingCurve)
{
    const int32_t hop = 256;
    const int32_t total = kRate * 4 / hop;
    model.step(request(total, 0, 1024, hop, total));
    ASSERT_EQ(collector.take(), total);
    const double binHz = double(kRate) / 1024;
    std::vector<double> sweepPeaks;
    for (int32_t c = 4; c < total - 4; c += 10) {
        // Where the sweep passes the tone the two beat and the peak may move by a bin or two.
        EXPECT_NEAR(peakHz(collector.columns[c], binHz), 1000.0, 2 * binHz) << "column " << c;
        sweepPeaks.push_back(peakHz(collector.columns[c], binHz, 1000.0));
    }
    int rising = 0;
    for (std::size_t i = 1; i < sweepPeaks.size(); ++i)
        rising += sweepPeaks[i] >= sweepPeaks[i - 1] ? 1 : 0;
    EXPECT_GE(rising, static_cast<int>(sweepPeaks.size()) - 3);
    EXPECT_LT(sweepPeaks.front(), 200.0);
    EXPECT_GT(sweepPeaks.back(), 3500.0);
}

// Each column carries its strongest peaks while they are shown: the tone's and the sweep's, in
// Hz and at their levels; hiding them recomputes the columns without.
TEST_F(SpectrogramColumnModelTest, ShownPeaksTravelWithTheirColumns)
{
    const int32_t hop = 256;
    const int32_t total = kRate * 4 / hop;
    Options::AnalyzerData settings;
    settings.numSpectrogramPeaks = 2;
    settings.minPeakFrequency = 50.0;
    settings.maxPeakFrequency = 5000.0;
    settings.minPeakIntensity = -60.0;
    model.setPeakSearch(settings, true);
    model.step(request(total, 0, 1024, hop, total));
    ASSERT_EQ(collector.take(), total);
    ASSERT_EQ(collector.peaks.size(), size_t(total));
    for (int32_t c = 8; c < total - 8; c += 25) {
        const std::vector<float>& pairs = collector.peaks[c];
        ASSERT_EQ(pairs.size(), 4u);
        // The tone is the stronger: 0.4 against the sweep's 0.2, about 6 dB apart.
        EXPECT_NEAR(pairs[0], 1000.0, 16.0) << "column " << c;
        EXPECT_NEAR(pairs[1], 20.0 * std::log10(0.4), 2.0) << "column " << c;
        const double sweepHz = 100.0 * std::pow(40.0, (c * hop + 512.0) / (kRate * 4.0));
        if (std::abs(sweepHz - 1000.0) > 200.0) {
            EXPECT_NEAR(pairs[2], sweepHz, sweepHz * 0.05) << "column " << c;
            EXPECT_LT(pairs[3], pairs[1]);
        }
    }

    model.setPeakSearch(settings, false);
    model.step(request(total, 0, 1024, hop, total));
    EXPECT_TRUE(collector.take() == total && collector.lastInvalidate);
    EXPECT_TRUE(collector.peaks.empty());
}

TEST_F(SpectrogramColumnModelTest, ScrollingComputesOnlyEnteringColumns)
{
    const int32_t total = 200;
    model.step(request(100, 0, 1024, 256, total));
    EXPECT_EQ(collector.take(), 100);
    const std::vector<float> kept = collector.columns[50];

    model.step(request(100, 10, 1024, 256, total));
    EXPECT_EQ(model.computedColumnCount(), 10);
    EXPECT_EQ(collector.take(), 10);
    EXPECT_FALSE(collector.lastInvalidate);
    EXPECT_EQ(collector.columns[50], kept);
    EXPECT_EQ(collector.columns.count(109), 1u);
    // Column 10 stays in the ring slot it had, which is now the ring start.
    EXPECT_EQ(model.ringOffset(), 10);

    // Back to earlier columns: the entering ones are computed again.
    model.step(request(100, 5, 1024, 256, total));
    EXPECT_EQ(model.computedColumnCount(), 5);
    EXPECT_EQ(collector.take(), 5);
    EXPECT_EQ(model.ringOffset(), 5);

    // A full level recomputes everything and restarts the ring.
    FreqViewRequestRecord full = request(100, 5, 1024, 256, total);
    full.updateLevel = FreqViewRequestRecord::kFullRecompute;
    model.step(full);
    EXPECT_EQ(model.computedColumnCount(), 100);
    EXPECT_EQ(model.ringOffset(), 0);
    EXPECT_TRUE(collector.take() == 100 && collector.lastInvalidate);
}

TEST_F(SpectrogramColumnModelTest, GrowingDataComputesOnlyNewColumns)
{
    FreqViewRequestRecord r = request(100, 0, 1024, 256, 100);
    r.growingSource = true;
    r.pendingDataColumns = FrameRange(0, 40);
    model.step(r);
    EXPECT_EQ(model.computedColumnCount(), 40);
    collector.take();
    r.pendingDataColumns = FrameRange(0, 55);
    model.step(r);
    EXPECT_EQ(model.computedColumnCount(), 15);
    EXPECT_EQ(collector.take(), 15);
}

// Two invalid ranges (the view scrolls while the data grows) read their frames one after the other;
// with W > 2H or W < H their total exceeds one range's buffer size, and the buffer must hold both.
TEST_F(SpectrogramColumnModelTest, FrameBufferHoldsBothInvalidRanges)
{
    struct Case {
        int32_t window, hop;
    };
    for (const Case& c : { Case { 4096, 256 }, Case { 512, 2048 }, Case { 1024, 256 }, Case { 256, 256 } }) {
        SCOPED_TRACE(c.window);
        FrequencyAnalyzer localAnalyzer;
        SpectrogramColumnModel m(localAnalyzer);
        m.setSource(&source);
        m.configure(2, true);
        FreqViewRequestRecord r = request(20, 0, c.window, c.hop, 40);
        r.growingSource = true;
        r.pendingDataColumns = FrameRange(0, 12);
        m.step(r);
        // The view moves by 10 columns while 6 more columns arrive: [12, 18) and [20, 30).
        r.requestedColumns = FrameRange(10, 30);
        r.pendingDataColumns = FrameRange(0, 18);
        {
            QMutexLocker lock(&localAnalyzer.mutex());
            m.update(r, false);
        }
        EXPECT_EQ(m.invalidRange(0), FrameRange(12, 18));
        EXPECT_EQ(m.invalidRange(1), FrameRange(20, 30));
        EXPECT_EQ(m.computedColumnCount(), 16);
        const int32_t perColumn = c.window >= c.hop ? c.hop : c.window;
        EXPECT_GE(m.frameBufferFrames(), m.computedColumnCount() * perColumn);
    }
}

TEST_F(SpectrogramColumnModelTest, DisabledStepComputesNothingButKeepsBookkeeping)
{
    model.configure(2, false);
    FreqViewRequestRecord r = request(50, 0, 1024, 256, 100);
    r.selection = FrameRange(10 * 256, 20 * 256);
    model.update(r, false);
    EXPECT_EQ(model.computedColumnCount(), 0);
    EXPECT_EQ(model.frameColumns(), FrameRange(10, 20));
    EXPECT_TRUE(model.exchange().writeTarget().updated);
}

TEST_F(SpectrogramColumnModelTest, PainterRequestAndNewSetUpForceFullRecompute)
{
    model.step(request(60, 0, 1024, 256, 100));
    collector.take();
    model.step(request(60, 0, 1024, 256, 100));
    EXPECT_EQ(model.computedColumnCount(), 0);
    collector.take();

    model.requestFullRecompute(); // e.g. the painter's prepare failed
    model.step(request(60, 0, 1024, 256, 100));
    EXPECT_EQ(model.computedColumnCount(), 60);
    EXPECT_EQ(collector.take(), 60);
    EXPECT_TRUE(collector.lastInvalidate);

    model.configure(3, true); // a new set-up: a new exchange generation
    model.step(request(60, 0, 1024, 256, 100));
    EXPECT_EQ(model.computedColumnCount(), 60);
    EXPECT_TRUE(collector.take() == 60 && collector.lastInvalidate);
}

TEST_F(SpectrogramColumnModelTest, SetSourceAndConfigureWaitForARunningStep)
{
    std::atomic<bool> configured { false };
    analyzer.mutex().lock(); // as the update thread holds it during a step
    QThread* thread = QThread::create([&] {
        model.configure(2, true);
        model.setSource(&source);
        configured = true;
    });
    thread->start();
    QThread::msleep(50);
    EXPECT_FALSE(configured.load());
    analyzer.mutex().unlock();
    thread->wait();
    EXPECT_TRUE(configured.load());
    delete thread;
}

TEST_F(SpectrogramColumnModelTest, OverlappingWindowsReadOnceAndPlaceColumnsByHop)
{
    const int32_t before = source.reads;
    model.step(request(100, 0, 1024, 256, 200));
    EXPECT_EQ(source.reads - before, 1);
    EXPECT_EQ(model.frameRangeOfValidColumns(), FrameRange(0, 100 * 256 + 768));

    FrequencyAnalyzer apartAnalyzer;
    SpectrogramColumnModel apart(apartAnalyzer);
    apart.setSource(&source);
    apart.configure(2, true);
    const int32_t start = source.reads;
    apart.step(request(10, 0, 512, 2048, 20));
    EXPECT_EQ(source.reads - start, 10);
    EXPECT_EQ(apart.frameBufferFrames(), 10 * 512);
}

TEST_F(SpectrogramColumnModelTest, NewDimensionsRecomputeAndOddWindowsComputeNothing)
{
    model.step(request(50, 0, 1024, 256, 100));
    collector.take();
    model.step(request(50, 0, 2048, 256, 100)); // level 3, but every column has another size
    EXPECT_EQ(model.computedColumnCount(), 50);
    EXPECT_EQ(collector.take(), 50);
    EXPECT_EQ(collector.columns[0].size(), 1024u);

    model.step(request(50, 0, 1000, 256, 100));
    EXPECT_EQ(model.computedColumnCount(), 0);
    model.step(request(50, 0, 1024, 256, 100));
    EXPECT_EQ(model.computedColumnCount(), 50);
}

// The request record as the main thread keeps it: a recording grows past the committed data extent.
TEST_F(SpectrogramColumnModelTest, RecordingGrowthFromTheRequestRecordIsComputed)
{
    FreqViewRequestRecord live;
    live.setColumnCount(100);
    live.setWindowLength(1024, 512);
    live.setFramesPerColumn(256);
    live.setColorMapRange(0.0, 120.0);
    live.setDataLength(40 * 256);
    live.setColumnRange(FrameRange(0, 100));
    live.commit();
    model.step(live);
    EXPECT_EQ(model.computedColumnCount(), 40);
    collector.take();

    live.markClean();
    live.extendData(60 * 256);
    const FreqViewRequestRecord working = live; // handed to the update thread; the next commit ends growing
    live.commit();
    model.step(working);
    EXPECT_EQ(model.computedColumnCount(), 20);
    EXPECT_EQ(collector.take(), 20);
    EXPECT_EQ(collector.columns.count(59), 1u);
}

// While a take records, a column whose window reaches past the recorded frames waits: it is
// computed once they have arrived, or when the take ends, and never twice.
TEST_F(SpectrogramColumnModelTest, AnOpenEndHoldsBackColumnsUntilTheirWindowHasArrived)
{
    struct Case {
        const char* name;
        int32_t window;
        int32_t hop;
        int32_t frames;
        int32_t whileOpen; // columns computed while the end is open
        int32_t closed; // columns once it closes
    };
    const Case cases[] = {
        // Column c analyses [c hop - window / 2, c hop + window / 2).
        { "overlapping windows, the last whole one ending at the end", 1024, 256, 40 * 256, 39, 40 },
        { "overlapping windows, a column short of the next", 1024, 256, 40 * 256 + 255, 39, 40 },
        { "less than half a window recorded", 1024, 256, 300, 0, 1 },
        { "windows apart, each inside its column", 256, 1024, 10 * 1024, 10, 10 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrequencyAnalyzer caseAnalyzer;
        SpectrogramColumnModel growing(caseAnalyzer);
        growing.setSource(&source);
        growing.configure(2, true);
        Collector drawn(growing);
        FreqViewRequestRecord r = request(100, 0, c.window, c.hop, c.frames / c.hop);
        r.dataFrames = c.frames;
        r.dataEndOpen = true;
        growing.step(r);
        EXPECT_EQ(drawn.take(), c.whileOpen);
        EXPECT_EQ(drawn.columns.count(c.whileOpen), 0u);

        r.dataEndOpen = false;
        growing.step(r);
        EXPECT_EQ(drawn.take(), c.closed - c.whileOpen) << "only the columns held back";
        EXPECT_EQ(int32_t(drawn.columns.size()), c.closed);
    }

    // A take that grows by a column's frames brings the column that was waiting for them.
    FreqViewRequestRecord r = request(100, 0, 1024, 256, 40);
    r.dataFrames = 40 * 256;
    r.dataEndOpen = true;
    model.step(r);
    EXPECT_EQ(collector.take(), 39);
    r.dataFrames = 41 * 256;
    r.dataColumns = FrameRange(0, 41);
    model.step(r);
    EXPECT_EQ(collector.take(), 1);
    EXPECT_EQ(collector.columns.count(39), 1u);
}
