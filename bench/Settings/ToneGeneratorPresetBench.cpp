// Reading generator presets: one table of 1,000 presets with resonances and modifiers, and
// applying a preset of 50 nodes with 12 rows each.
#include "Settings/Options/ToneGeneratorOptions.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Builds a preset whose cost grows with nodes times rows. The default node gets its filter rows
// first, then the nodes are set up from their times, and syncNodeFilters() comes last, when both
// exist.
Options::ToneGeneratorOptions richPreset(int nodes, int rows)
{
    Options::ToneGeneratorOptions preset;
    preset.applyFormantFilter = true;
    for (int r = 0; r < rows; ++r) {
        Options::FilterParam filter;
        // The last three rows stay disabled: of 12 rows, 0 to 8 are enabled. The frequencies run
        // from 800 to 9600.
        filter.enabled = r < rows - 3;
        filter.setFrequency(800.0 + 800.0 * r);
        preset.defaultNode.filters.push_back(filter);
    }
    std::vector<double> times;
    // Spreads the times evenly from 0 to 1. The lower bound of 1 avoids dividing by zero for a
    // single node, which gets time 0.
    for (int n = 0; n < nodes; ++n)
        times.push_back(double(n) / std::max(nodes - 1, 1));
    preset.setNodeTimes(times, 20.0, 0.0);
    preset.syncNodeFilters();
    preset.noiseParams[0].enabled = true;
    preset.sineWaveParams[0].enabled = true;
    preset.gradientParams[1].enabled = true;
    return preset;
}

void BM_ReadPresetTable(benchmark::State& state)
{
    const Options::ToneGeneratorOptions preset = richPreset(2, 12);
    XmlDocument doc("ToneGeneratorOptionsTable");
    XmlElement root = doc.root();
    for (int i = 0; i < state.range(0); ++i) {
        XmlElement entry = root.appendChild("ToneGeneratorOptions");
        entry.setAttribute("name", "Preset " + std::to_string(i));
        preset.writeToElement(entry);
    }
    // The text is made once before the loop, so writing is not timed.
    const std::string text = doc.toText();
    for (auto _ : state) {
        const XmlDocument parsed = XmlDocument::parse(text.data(), text.size());
        for (const XmlElement& entry : parsed.root().children("ToneGeneratorOptions")) {
            // A fresh record per entry, so no value carries over from the preset before.
            Options::ToneGeneratorOptions record;
            record.readFromElement(entry);
            benchmark::DoNotOptimize(record.numVisibleFilterParams);
        }
    }
    state.SetBytesProcessed(state.iterations() * int64_t(text.size()));
}
BENCHMARK(BM_ReadPresetTable)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ApplyPreset(benchmark::State& state)
{
    const Options::ToneGeneratorOptions preset = richPreset(50, 12);
    // Starts with the same 50 nodes and 12 rows as the preset, so the first application meets the
    // same sizes as the later ones.
    Options::ToneGeneratorOptions current = richPreset(50, 12);
    for (auto _ : state) {
        current.applyPreset(preset, true, true);
        benchmark::DoNotOptimize(current.nodes.data());
    }
}
BENCHMARK(BM_ApplyPreset);

} // namespace
