// Frame time of the spectrogram painter showing 3,840 columns x 1,025 bins and
// scrolling one column per frame, and the bytes it uploads per frame (goal:
// one column, 1,025 x 4 bytes). The window is 1920 x 1080; the painter's ring
// holds all 3,840 columns. Runs on the backend QSG_RHI_BACKEND chooses.
#include "Views/Frequency/Painters/SpectrogramPainter.h"

#include "Analysis/Spectrum/SpectrogramResultSlot.h"
#include "Rhi/Base/RhiRenderContext.h"

#include "Support/RhiBenchWindow.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {
constexpr int kColumns = 3840;
constexpr int kBins = 1025;

using BenchSupport::app;
using BenchWindow = BenchSupport::RhiBenchWindow;

float level(int column, int bin)
{
    return float(0.5 + 0.5 * std::sin(column * 0.01 + bin * 0.05));
}

// The display record after the view moved to first: the whole window when reset, else the entering column.
void publish(SpectrogramResultSlot& slot, int first, bool reset)
{
    slot.clearCounts();
    slot.rowsOverride = kBins;
    slot.blockCapacity = kColumns;
    slot.columnCount = kColumns;
    slot.framesPerColumn = 256;
    slot.columnWindow = { first, first + kColumns };
    slot.ringPosition = { kColumns, first % kColumns };
    slot.invalidate = reset;
    slot.updated = true;
    const FrameRange columns = reset ? FrameRange(first, first + kColumns) : FrameRange(first + kColumns - 1, first + kColumns);
    slot.reserveColumns(columns, true);
    for (int c = columns.start; c < columns.end; ++c) {
        float* data = slot.column(c);
        for (int b = 0; b < kBins; ++b)
            data[b] = level(c, b);
    }
}
}

static void BM_SpectrogramScrollOneColumnPerFrame(benchmark::State& state)
{
    app();
    SpectrogramPainter painter(true);
    SpectrogramResultSlot slot;
    int first = 0;
    bool reset = true;
    quint64 bytes = 0;
    quint64 frames = 0;
    int fullRecomputes = 0;
    painter.setFullRecomputeRequest([&] { ++fullRecomputes; });
    BenchWindow window(1920, 1080);
    window.fill = [&](RhiRenderContext& ctx) {
        if (reset)
            painter.onResize(kColumns, kBins, 1.0);
        publish(slot, first, reset);
        painter.prepare(slot, ctx);
        if (!reset) {
            bytes += painter.lastUploadBytes();
            ++frames;
        }
        reset = false;
        ++first;
    };
    window.frame();
    for (auto _ : state)
        window.frame();
    state.counters["bytes_per_frame"] = frames ? double(bytes) / double(frames) : 0.0;
    state.counters["full_recomputes"] = fullRecomputes;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SpectrogramScrollOneColumnPerFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same window without the painter: what the frame costs without the spectrogram.
static void BM_EmptyWindowFrame(benchmark::State& state)
{
    app();
    BenchWindow window(1920, 1080);
    window.frame();
    for (auto _ : state)
        window.frame();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EmptyWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
