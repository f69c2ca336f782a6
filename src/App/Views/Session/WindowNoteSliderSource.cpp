/*
 * Turns the document's slider data into the pieces and knobs that a frequency view's overlay
 * draws. For each view the data first rebuilds its changed lines and paints into the view's
 * drawing context; only then are the extents and handle rectangles read, since the rebuild may
 * change them. The result has one entry for each slider line, and entries outside the visible
 * range stay at their defaults.
 */
#include "App/Views/Session/WindowNoteSliderSource.h"

#include "Audio/Devices/DeviceContext.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Views/Frequency/Atlas/HandleAtlas.h"
#include "Views/Frequency/View/FrequencyViewRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The slider's strip across the slider axis, its whole length along the frequency axis.
QRect extentStrip(const SliderLine& slider, const DeviceContext& dc)
{
    const int from = std::min(slider.pixelStart, slider.pixelEnd);
    // The two ends may come in either order and both end pixels belong to the slider: ends 40 and
    // 10 give from 10 and a span of 31.
    const int span = std::abs(slider.pixelEnd - slider.pixelStart) + 1;
    if (dc.vertical)
        return QRect(from, 0, span, dc.height);
    // A reversed axis counts pixels from the bottom: with a height of 100, from 10 and span 31
    // start at row 59 and end at row 89.
    const int y = dc.reversed ? dc.height - from - span : from;
    return QRect(0, y, dc.width, span);
}

}

WindowNoteSliderSource::WindowNoteSliderSource(SessionHandle& handle)
    : m_handle(handle)
{
}

SliderData* WindowNoteSliderSource::sliders() const
{
    return dynamic_cast<SliderData*>(m_handle.document().sliders());
}

bool WindowNoteSliderSource::showsSliders(const FrequencyViewRenderer& view)
{
    const SliderData* data = sliders();
    // Sliders marked temporal are left out of views that draw the spectrum.
    return data && data->options.showSliders && data->lineCount() > 0
        && !(view.drawsSpectrum() && data->temporal);
}

void WindowNoteSliderSource::setDisplayRange(double fromSeconds, double toSeconds, const FrameRange& frames)
{
    if (SliderData* data = sliders()) {
        const std::pair<int, int> pixels(frames.start, frames.end);
        data->setDisplayRange(fromSeconds, toSeconds, &pixels, false);
    }
}

void WindowNoteSliderSource::paintSliders(
    const FrequencyViewRenderer& view, DeviceContext& dc, std::vector<HandleOverlayPainter::Slider>& out)
{
    out.clear();
    SliderData* data = sliders();
    if (!data || dc.width <= 0 || dc.height <= 0)
        return;
    // Changed sliders, and all of them when the view's frequency axis changed, are built and
    // measured again; the hit tests measure in the same fonts.
    data->rebuildDirtyLines(dc);
    data->draw(dc, false);
    data->drawBoundaries(dc);

    const int first = std::max(data->firstVisible, 0);
    const int end = std::min<int>(data->endVisible, data->lineCount());

    // Sized for all lines, not just the visible ones, so that an index in the result is also the
    // index in the slider data.
    out.resize(size_t(data->lineCount()));
    const size_t ai = size_t(dc.axisIndex());
    const QRect viewRect(0, 0, dc.width, dc.height);
    const double ratio = view.devicePixelRatio();
    // The overlay draws each knob's atlas cell in the middle of its handle square.
    const int cell = std::max(HandleAtlas::instance().cellSize(), 1);
    for (int i = first; i < end; ++i) {
        const SliderLine& line = data->sliders[size_t(i)];
        HandleOverlayPainter::Slider& slider = out[size_t(i)];
        const QRect strip = extentStrip(line, dc).intersected(viewRect);
        if (!strip.isEmpty()) {
            // The edges are rounded, not the width, so neighbouring strips meet without a gap. At
            // a ratio of 1.5 a strip over pixels 10 to 14 covers bitmap pixels 15 to 22, and one
            // starting at 15 begins at 23.
            const QRect source(
                QPoint(int(std::lround(strip.left() * ratio)), int(std::lround(strip.top() * ratio))),
                QPoint(int(std::lround((strip.right() + 1) * ratio)) - 1,
                    int(std::lround((strip.bottom() + 1) * ratio)) - 1));
            slider.pieces.push_back({ strip.topLeft(), source });
        }
        const std::array<QRect, 3> knobs { line.topHandleRect[ai], line.bottomHandleRect[ai],
            line.sizerRect[ai] };
        for (size_t k = 0; k < 3; ++k) {
            // The position is the top left corner of the atlas cell, hence half a cell back from
            // the middle of the handle.
            slider.knobs[k] = QPointF(knobs[k].center() - QPoint(cell / 2, cell / 2));
            // The drag highlights (top, bottom, sizer: bits 3 to 5) show the knob being dragged.
            if (!slider.active && (line.handleFlags >> (3 + k)) & 1u) {
                // The first highlighted knob wins; later ones still get their positions but do not
                // replace it.
                slider.active = true;
                slider.activeHandle = int(k);
            }
        }
        slider.selected = line.isSelected;
    }
}
