/*
 * Measures what the frequency sliders cost per frame, per mouse move and per playback tick. The
 * first three benchmarks place the same 16 sliders in a fixed view and read a global allocation
 * counter, fed by the replaced operator new, just before and after the measured calls. The other
 * two fill the slider data with timeline notes and time the matching of lines and the playback
 * tick. Set-up is done before each loop, so neither its time nor its allocations enter the
 * results.
 */
#include "Analysis/Display/LinLogConverter.h"
#include "Audio/Devices/DeviceContext.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Guides/Sliders/Playback/SliderPlayback.h"
#include "Guides/Sliders/Playback/SliderToneTarget.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Counts heap allocations so that the per-move operations can show they make none.
namespace {
std::atomic<long> g_allocations { 0 };
}

// Replaces the allocator for the whole program, so allocations made inside the slider code and the
// libraries it calls through operator new are counted too. A size of zero becomes one because
// malloc(0) may return null, which operator new must not.
void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

// The compiler may call the sized or the unsized form, and both must pair with the malloc above.
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

// A view as the spectrum shows it: frequency axis vertical, 1600 x 900 pixels, 50 Hz .. 5 kHz.
struct View {
    View()
        : axis(1.0)
        , dc(axis)
    {
        axis.setInverted(true);
        axis.setPixelSize(900);
        axis.setRange(false, 50.0, 5000.0);
        // The first context was made from an axis that had no size or range yet, so it is made
        // again once the axis is set up. The width and height go in afterwards, as the assignment
        // replaces the whole context.
        dc = DeviceContext(axis);
        dc.width = 1600;
        dc.height = 900;
    }
    LinLogConverter axis;
    DeviceContext dc;
};

// 16 pinned sliders with 19 overtones each (20 lines), drawn once so that lines are placed.
void pinnedSliders(SliderData& data, View& view)
{
    data.setNumSliders(16, false);
    for (int i = 0; i < 16; ++i) {
        // Frequencies run from 80 to 245 Hz in steps of 11. The 20th line of the highest slider is
        // at 4900 Hz, so the lines stay within the view's 50 to 5000 Hz.
        data.sliders[size_t(i)].frequency = 80.0f + 11.0f * float(i);
        data.sliders[size_t(i)].setNumOvertones(19);
    }
    data.invalidateAll();
    data.draw(view.dc, false);
    data.drawBoundaries(view.dc);
}

void drawSixteenSliders(benchmark::State& state)
{
    View view;
    SliderData data;
    pinnedSliders(data, view);
    // With 0 the lines placed by pinnedSliders are drawn again as they are; with 1 they are
    // invalidated first, so each frame also pays for placing them.
    const bool rebuild = state.range(0) != 0;
    long allocations = 0;
    for (auto _ : state) {
        const long before = g_allocations.load(std::memory_order_relaxed);
        if (rebuild)
            data.invalidateAll();
        data.draw(view.dc, false);
        data.drawBoundaries(view.dc);
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 16 * 20);
    state.counters["allocs/frame"] = benchmark::Counter(double(allocations) / double(state.iterations()));
}

void hitTestPerMouseMove(benchmark::State& state)
{
    View view;
    SliderData data;
    pinnedSliders(data, view);
    long allocations = 0;
    int x = 0;
    for (auto _ : state) {
        // 37 and 1600 share no factor, so x visits all 1600 columns before it repeats. The row
        // follows from it: x = 37 gives 259 and x = 148 gives 1036 % 900 = 136.
        x = (x + 37) % 1600;
        const long before = g_allocations.load(std::memory_order_relaxed);
        SliderHarmonicRef hit = data.hitTest(QPoint(x, (x * 7) % 900), view.dc);
        data.hitEdges(QPoint(x, 450), view.dc);
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["allocs/move"] = benchmark::Counter(double(allocations) / double(state.iterations()));
}

void snapPerMouseMove(benchmark::State& state)
{
    View view;
    SliderData data;
    pinnedSliders(data, view);
    // Holds a pointer into the slider container, so the container must not be resized while the
    // loop runs.
    SliderHarmonicRef ref(3, &data.sliders[3], 0);
    long allocations = 0;
    float centre = 0.0f;
    for (auto _ : state) {
        // Climbs in steps of 0.003 and returns to 0.05 once past 0.95, so the slider sweeps most
        // of the view and each move has a new target.
        centre = centre > 0.95f ? 0.05f : centre + 0.003f;
        const long before = g_allocations.load(std::memory_order_relaxed);
        data.moveSlider(ref, true, view.dc, centre);
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs/move"] = benchmark::Counter(double(allocations) / double(state.iterations()));
}

// 10k timeline notes (as from a MIDI import) with 2 overtones each.
void manyNotes(SliderData& data, int count)
{
    data.setNoteSliderMode(true);
    data.sliders.clear();
    for (int i = 0; i < count; ++i) {
        SliderLine slider;
        // Notes follow one another without gaps: note i runs from 0.25 * i to 0.25 * (i + 1). The
        // pitch repeats after 48 notes, from 100 up to 429 Hz, so many notes share a frequency.
        slider.begin = 0.25f * float(i);
        slider.end = slider.begin + 0.25f;
        slider.frequency = 100.0f + float(i % 48) * 7.0f;
        slider.setNumOvertones(2);
        data.rebuildLines(slider);
        data.sliders.push_back(std::move(slider));
    }
    // The container is filled directly and not through setNumSliders, so the count has to be set
    // to match.
    data.numSliders = count;
}

void matchingLinesOfTenThousandLines(benchmark::State& state)
{
    SliderData data;
    manyNotes(data, 3334);
    // Makes the visible range cover all the notes. 3334 notes of three lines each give 10,002
    // lines.
    data.firstVisible = 0;
    data.endVisible = data.numSliders;
    for (auto _ : state)
        data.updateMatchingLines();
    state.SetItemsProcessed(state.iterations() * 3334 * 3);
}

// Ignores each tone request, so the tick benchmark times the playback logic alone and no sound
// generation.
class SilentTones : public SliderToneTarget {
public:
    void setTone(int, const ToneSelection&, bool) override { }
    void removeTone(int, const ToneSelection&, bool) override { }
    void clearChannel(int, bool) override { }
};

void playbackTickOverTenThousandNotes(benchmark::State& state)
{
    SliderData data;
    manyNotes(data, 10000);
    SilentTones tones;
    SliderPlayback playback(tones, data);
    double t = 0.0;
    for (auto _ : state) {
        t += 0.01;
        // 10,000 notes of 0.25 end at 2500, where the time goes back to the start. At 0.01 a tick,
        // 25 ticks fall within each note, so most ticks stay inside a note and some cross into the
        // next.
        if (t > 2500.0)
            t = 0.0;
        playback.tick(t);
    }
}

} // namespace

BENCHMARK(drawSixteenSliders)->Arg(0)->Arg(1)->ArgNames({ "rebuild" });
BENCHMARK(hitTestPerMouseMove);
BENCHMARK(snapPerMouseMove);
BENCHMARK(matchingLinesOfTenThousandLines);
BENCHMARK(playbackTickOverTenThousandNotes);
