#include "App/Views/Session/WindowNoteSliderSource.h"

#include "App/Views/Sliders/SliderLabelFonts.h"
#include "Audio/Devices/DeviceContext.h"
#include "Guides/Sliders/Data/SliderData.h"
#include "Session/Document/FileSessionImplementation.h"
#include "Session/Document/SessionHandle.h"
#include "Settings/Colors/ColorTable.h"
#include "Views/Frequency/Atlas/HandleAtlas.h"
#include "Views/Frequency/View/FrequencyViewRenderer.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The sliders' drawing in one view: lines and labels go to the painter of the view's slider
// bitmap, the handles are squares of the atlas cell size beyond the slider's outermost lines.
class SliderPaintContext : public DeviceContext {
public:
    SliderPaintContext(const FrequencyViewRenderer& view, QPainter& painter)
        : DeviceContext(view.frequencyAxis())
        , m_painter(painter)
        , m_cell(std::max(HandleAtlas::instance().cellSize(), 1))
    {
        width = view.viewWidth();
        height = view.viewHeight();
        vertical = view.isFrequencyVertical();
        // The spectrum counts the slider axis from the bottom while it runs vertically.
        reversed = !vertical && view.drawsSpectrum();
        m_painter.setFont(m_fonts.font(false));
    }

    QSize textExtent(const QString& text, bool bold) override { return m_fonts.textExtent(text, bold); }

    void drawLabel(const QRect& rect, QSize& drawn, const QString& text, uint32_t colour, bool emphasis,
        bool /*fundamental*/) override
    {
        if (rect.isEmpty())
            return;
        m_painter.fillRect(rect, ColorTable::toQColor(colour));
        m_painter.setFont(m_fonts.font(emphasis));
        // The label's own colour is its background.
        m_painter.setBackgroundMode(Qt::TransparentMode);
        m_painter.drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, text);
        m_painter.setBackgroundMode(Qt::OpaqueMode);
        drawn = QFontMetrics(m_painter.font()).size(Qt::TextSingleLine, text).boundedTo(rect.size());
    }

    void drawLineSegment(uint32_t colour, double start, double length, double value) override
    {
        const QPoint a = mapPoint(start, value);
        const QPoint b = mapPoint(start + length, value);
        const int before = lineExtentBefore;
        const int thickness = std::max(lineExtentBefore + lineExtentAfter - 1, 1);
        const QRect line = vertical
            ? QRect(std::min(a.x(), b.x()), a.y() - before, std::abs(b.x() - a.x()), thickness)
            : QRect(a.x() - before, std::min(a.y(), b.y()), thickness, std::abs(b.y() - a.y()));
        m_painter.fillRect(line, ColorTable::toQColor(colour));
    }

    void drawBoundary(uint32_t colour, double position) override
    {
        const QPoint p = mapPoint(position, 0.0);
        const QColor c = ColorTable::toQColor(colour);
        if (vertical)
            m_painter.fillRect(QRect(p.x(), 0, 1, height), c);
        else
            m_painter.fillRect(QRect(0, p.y(), width, 1), c);
    }

    // Side 0 beyond the highest line (towards higher frequencies), side 1 beyond the lowest.
    QRect handleRect(int offset, int side, double position, double value) override
    {
        return cellAround(mapPoint(position, value), side == 0 ? offset : -offset);
    }

    // The sizer sits below the lowest line; the overlay draws it, nothing is painted here.
    QRect drawSizerHandle(int offset, int /*style*/, uint32_t /*fill*/, uint32_t /*frame*/, double position,
        double value) override
    {
        return cellAround(mapPoint(position, value), -offset);
    }

private:
    // The atlas cell centred offset pixels from p towards higher frequencies.
    QRect cellAround(QPoint p, int offset) const
    {
        const QPoint centre = vertical ? QPoint(p.x(), p.y() - offset) : QPoint(p.x() + offset, p.y());
        return QRect(centre.x() - m_cell / 2, centre.y() - m_cell / 2, m_cell, m_cell);
    }

    QPainter& m_painter;
    SliderLabelFonts m_fonts;
    int m_cell;
};

// The slider's strip across the slider axis, its whole length along the frequency axis.
QRect extentStrip(const SliderLine& slider, const DeviceContext& dc)
{
    const int from = std::min(slider.pixelStart, slider.pixelEnd);
    const int span = std::abs(slider.pixelEnd - slider.pixelStart) + 1;
    if (dc.vertical)
        return QRect(from, 0, span, dc.height);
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
    const FrequencyViewRenderer& view, QPainter& painter, std::vector<HandleOverlayPainter::Slider>& out)
{
    out.clear();
    SliderData* data = sliders();
    if (!data || view.viewWidth() <= 0 || view.viewHeight() <= 0)
        return;
    SliderPaintContext dc(view, painter);
    // Changed sliders, and all of them when the view's frequency axis changed, are built and
    // measured again; the hit tests measure in the same fonts.
    data->rebuildDirtyLines(dc);
    data->draw(dc, false);
    data->drawBoundaries(dc);

    const int first = std::max(data->firstVisible, 0);
    const int end = std::min<int>(data->endVisible, data->lineCount());

    out.resize(size_t(data->lineCount()));
    const size_t ai = size_t(dc.axisIndex());
    const QRect viewRect(0, 0, dc.width, dc.height);
    const double ratio = view.devicePixelRatio();
    for (int i = first; i < end; ++i) {
        const SliderLine& line = data->sliders[size_t(i)];
        HandleOverlayPainter::Slider& slider = out[size_t(i)];
        const QRect strip = extentStrip(line, dc).intersected(viewRect);
        if (!strip.isEmpty()) {
            const QRect source(
                QPoint(int(std::lround(strip.left() * ratio)), int(std::lround(strip.top() * ratio))),
                QPoint(int(std::lround((strip.right() + 1) * ratio)) - 1,
                    int(std::lround((strip.bottom() + 1) * ratio)) - 1));
            slider.pieces.push_back({ strip.topLeft(), source });
        }
        const std::array<QRect, 3> knobs { line.topHandleRect[ai], line.bottomHandleRect[ai],
            line.sizerRect[ai] };
        for (size_t k = 0; k < 3; ++k) {
            slider.knobs[k] = QPointF(knobs[k].topLeft());
            // The drag highlights (top, bottom, sizer: bits 3 to 5) show the knob being dragged.
            if (!slider.active && (line.handleFlags >> (3 + k)) & 1u) {
                slider.active = true;
                slider.activeHandle = int(k);
            }
        }
        slider.selected = line.isSelected;
    }
}
