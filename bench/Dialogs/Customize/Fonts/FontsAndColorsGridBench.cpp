// The fonts-and-colours grid: a full fill (every font and colour row with its
// components), writing another scheme into the rows (a scheme switch), and
// reading the rows back (every edit).
#include "Dialogs/Customize/Fonts/CustomizeFontsAndColorsCtrl.h"
#include "Widgets/Texts/StringTableQt.h"

#include "../CustomizeBenchApplication.h"

#include <QApplication>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

namespace {

QApplication& application()
{
    return customizeBenchApplication();
}

// Builds a full set of colours that depends only on salt. The unsigned product wraps by definition
// and the mask keeps 24 bits. Two small salts that differ give a different colour for each id,
// since the sums differ by less than 2^24: id 0 is 0x000003 for salt 3 and 0x000004 for salt 4.
FontAndColorSchema scheme(uint32_t salt)
{
    FontAndColorSchema schema;
    for (int id = 0; id < ColorTable::numEntries; ++id)
        schema.colors.setColor(id, (uint32_t(id) * 2654435761u + salt) & 0xFFFFFF);
    return schema;
}

struct Grid {
    Grid()
    {
        control.resize(500, 700);
        control.show();
        control.populate(scheme(1));
        // Handles the events left by showing and filling the control, so they are not charged to
        // the first timed iteration.
        QApplication::processEvents();
    }
    // Members are initialised in declaration order, and the control is a widget, so the
    // application must stay first. The strings are also ready before the control is built.
    QApplication& app = application();
    StringTableQt strings;
    CustomizeFontsAndColorsCtrl control;
};

void BM_FontsAndColorsPopulate(benchmark::State& state)
{
    Grid grid;
    const FontAndColorSchema shown = scheme(2);
    for (auto _ : state) {
        grid.control.populate(shown);
        QApplication::processEvents();
    }
    state.counters["properties"] = double(grid.control.manager()->properties().size());
}
BENCHMARK(BM_FontsAndColorsPopulate)->Unit(benchmark::kMillisecond);

void BM_FontsAndColorsSchemeSwitch(benchmark::State& state)
{
    Grid grid;
    const FontAndColorSchema first = scheme(3);
    const FontAndColorSchema second = scheme(4);
    bool flip = false;
    for (auto _ : state) {
        // The first pass writes second, the next first, and so on. Each update therefore changes
        // every colour, and none is a rewrite of values already shown.
        grid.control.updateValues(flip ? first : second);
        QApplication::processEvents();
        flip = !flip;
    }
}
BENCHMARK(BM_FontsAndColorsSchemeSwitch)->Unit(benchmark::kMillisecond);

void BM_FontsAndColorsReadValues(benchmark::State& state)
{
    Grid grid;
    FontAndColorSchema target = scheme(5);
    for (auto _ : state) {
        grid.control.readValues(target);
        benchmark::DoNotOptimize(target);
    }
}
BENCHMARK(BM_FontsAndColorsReadValues)->Unit(benchmark::kMicrosecond);

} // namespace
