/*
 * Times how fast a colour gradient is turned into a lookup table, once from slider points and once
 * from the generator. Both benchmarks build model and table before the loop and refill the same
 * table in it, so allocation and XML parsing stay out of the time. Items are table entries, which
 * makes the rates comparable.
 */
#include "Settings/Colors/ColorGradientModel.h"
#include "Settings/Colors/ColorGradientTable.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The spectrogram's table: 4096 entries, 96 of them fading out, alpha ramp 0.42.
constexpr int kEntries = 4096;
constexpr int kFadeout = 96;

// A 26-point gradient, as large as the built-in ones get.
ColorGradientModel manyPointGradient()
{
    std::string text = "<ColorGradient interpolateColors=\"2\"><Sliders>";
    // Positions run evenly from 0 to 1, and the remainders give each channel its own period. Point
    // 9 has r = 4/4, g = 0/2 and b = 2/6.
    for (int i = 0; i <= 25; ++i)
        text += "<Slider pos=\"" + std::to_string(i / 25.0) + "\" r=\"" + std::to_string((i % 5) / 4.0)
            + "\" g=\"" + std::to_string((i % 3) / 2.0) + "\" b=\"" + std::to_string((i % 7) / 6.0) + "\"/>";
    text += "</Sliders></ColorGradient>";
    ColorGradientModel model(false);
    model.loadFromText(text.c_str());
    return model;
}

void fillFromSliders(benchmark::State& state)
{
    ColorGradientModel model = manyPointGradient();
    // Argument 0 keeps gamma at the neutral 1.0, while 1 selects 0.8.
    model.gamma = state.range(0) ? 0.8 : 1.0;
    ColorGradientTable table(kEntries, kFadeout);
    for (auto _ : state) {
        model.fillTable(table, 0x060606, 0.42f);
        benchmark::DoNotOptimize(table.entries.data());
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}

void fillFromGenerator(benchmark::State& state)
{
    ColorGradientModel model(false);
    model.useGenerator = true;
    ColorGradientTable table(kEntries, kFadeout);
    for (auto _ : state) {
        model.fillTable(table, 0x060606, 0.42f);
        benchmark::DoNotOptimize(table.entries.data());
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}

} // namespace

BENCHMARK(fillFromSliders)->Arg(0)->Arg(1)->ArgName("gamma");
BENCHMARK(fillFromGenerator);
