// Time of one pane layout pass over its 95 items, of the window-size solver
// that runs many passes per resize, and of one repaint of an amplitude scale
// bitmap (linear and in dB).
#include "Analysis/Display/LinLogConverter.h"
#include "Settings/Options/KalventGraphOptions.h"
#include "Views/Time/Layout/PaneLayoutBuilder.h"
#include "Views/Time/Layout/WindowLayoutManager.h"
#include "Views/Time/Scales/AmplitudeScale.h"
#include "Views/Time/Scales/ScaleWindowSizeCalculator.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

// Times pane layout passes and the repaint of an amplitude scale. The fixture keeps the options,
// visibility bits and size calculators, and each build runs a new builder that writes into the
// caller's layout manager. One benchmark times that pass alone, and another hands it to the
// outer-size solver as a callback and counts the calls. The scale benchmark does not use the
// fixture, so it calls application() itself before it makes the scale.
QGuiApplication& application()
{
    static int argc = 1;
    static char name[] = "bench_ViewsTime";
    static char* argv[] = { name, nullptr };
    static QGuiApplication app(argc, argv);
    return app;
}

struct LayoutFixture {
    LayoutFixture()
    {
        // The list is filled by position with pointers to this fixture's own members, so a copied
        // fixture would still point into the original.
        calculators = { &time, &intensity, &frequency, &spectrumFrequency, &waveAmplitude, &rulerAmplitude };
        time.setHorizontal(true);
    }

    void build(WindowLayoutManager& manager, int width, int height)
    {
        PaneLayoutBuilder builder(options, QRect(0, 0, width, height), options.windowLayout, manager,
            visibility, false, 1.0, 0, 4, nullptr, nullptr, calculators);
        builder.build();
    }

    // Fonts need the application before the calculators measure.
    QGuiApplication& app = application();
    Options::KalventGraphOptions options { true };
    // Adds three panes to the default set; a bit that is already set there stays as it is.
    uint32_t visibility = Options::WindowLayout::defaultVisibility | Options::WindowLayout::TimeRulerBit
        | Options::WindowLayout::WaveViewBit | Options::WindowLayout::IntensityScaleBit;
    ScaleWindowSizeCalculator time { 0 };
    ScaleWindowSizeCalculator intensity { 4 };
    ScaleWindowSizeCalculator frequency { 3 };
    ScaleWindowSizeCalculator spectrumFrequency { 3 };
    AmplitudeScaleWindowSizeCalculator waveAmplitude;
    AmplitudeScaleWindowSizeCalculator rulerAmplitude;
    PaneLayoutBuilder::Calculators calculators;
};

// Mode 2 spectrogram only, 3 both panes side by side, 3 with a horizontal spectrum the mixed layout.
void PaneLayoutBuild(benchmark::State& state)
{
    LayoutFixture fixture;
    fixture.options.setAnalyzerDisplayMode(unsigned(state.range(0)));
    fixture.options.windowLayout.setSpectrumFrequencyVertical(state.range(1) != 0);
    // One manager serves the whole run, so after the first iteration each pass builds over an
    // existing layout.
    WindowLayoutManager manager(0);
    for (auto _ : state) {
        fixture.build(manager, 1600, 1000);
        benchmark::DoNotOptimize(manager.itemAtConst(2).rect);
    }
}
BENCHMARK(PaneLayoutBuild)->Args({ 2, 1 })->Args({ 3, 1 })->Args({ 3, 0 })->Unit(benchmark::kMicrosecond);

void SolveOuterSizeForTheSpectrogram(benchmark::State& state)
{
    LayoutFixture fixture;
    fixture.options.setAnalyzerDisplayMode(3);
    // Counts over all iterations and is divided at the end: 300 calls in 100 iterations are
    // reported as 3 passes per solve.
    int passes = 0;
    const auto build = [&](WindowLayoutManager& manager, int width, int height) {
        ++passes;
        fixture.build(manager, width, height);
    };
    for (auto _ : state) {
        // Reset for each solve, so none starts from the size the last one found.
        int width = 0;
        int height = 0;
        WindowLayoutManager::solveOuterSize(build, { 2 }, 1280, 720, width, height);
        benchmark::DoNotOptimize(width + height);
    }
    state.counters["passes"] = benchmark::Counter(double(passes) / double(state.iterations()));
}
BENCHMARK(SolveOuterSizeForTheSpectrogram)->Unit(benchmark::kMicrosecond);

void AmplitudeScaleRepaint(benchmark::State& state)
{
    application();
    Options::KalventGraphOptions options { true };
    // Argument 0 selects the linear scale, 1 the one in dB.
    options.windowLayout.waveformUseDB = state.range(0) != 0;
    AmplitudeScale scale(nullptr, nullptr, 48);
    scale.setGeometry(QRect(0, 0, scale.requiredThickness(false), 400));
    // Must agree with the height of 400 given in the geometry above.
    scale.axisLength = 400;
    scale.amplitudeChanged();
    for (auto _ : state) {
        scale.update();
        benchmark::DoNotOptimize(scale.paintBitmap());
    }
}
BENCHMARK(AmplitudeScaleRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
