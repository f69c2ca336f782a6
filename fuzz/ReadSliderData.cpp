// Reads arbitrary bytes as a document's note sliders, then lays them out, draws them into a context
// that paints nothing, hit-tests them and takes and restores a snapshot. After the read every
// slider must span a non-empty range (timeline notes in order), with a fundamental of at least 1 Hz and bounded
// harmonic counts.
#include "Analysis/Display/LinLogConverter.h"
#include "Audio/Devices/DeviceContext.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Guides/Sliders/Snapshots/SliderDataSnapshot.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

// Pinned sliders need no order: a larger count appends records at their column.
void checkList(const std::vector<SliderLine>& list, bool ordered)
{
    for (size_t i = 0; i < list.size(); ++i) {
        const SliderLine& s = list[i];
        if (!(s.begin < s.end) || (ordered && i > 0 && list[i - 1].begin > s.begin))
            std::abort();
        if (!(s.frequency >= 1.0f) || !std::isfinite(s.frequency))
            std::abort();
        if (s.numOvertones < 0 || s.numOvertones > SliderLine::kMaxHarmonics || s.numUndertones < 0
            || s.numUndertones > SliderLine::kMaxHarmonics)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    SliderData sliders;
    try {
        if (!sliders.loadFromText(text.c_str(), nullptr, text.size()))
            return 0;
    } catch (const std::exception&) {
        return 0;
    }
    checkList(sliders.sliders, sliders.temporal);
    checkList(sliders.parkedSliders, true);

    LinLogConverter axis(1.0);
    axis.setInverted(true);
    axis.setPixelSize(300);
    DeviceContext dc(axis);
    dc.width = 400;
    dc.height = 300;
    sliders.setDisplayRange(0.0, 10.0, nullptr, false);
    sliders.draw(dc, false);
    sliders.drawBoundaries(dc);
    sliders.hitTest(QPoint(200, 150), dc);

    SliderDataSnapshot snapshot;
    sliders.takeSnapshot(snapshot);
    sliders.restoreSnapshot(snapshot);
    std::string written;
    sliders.saveToText(written);
    return 0;
}
