/*
 * Builds the fixtures that the slider tests share. Axis supplies a configured frequency converter,
 * and RecordingContext takes it in place of a real drawing surface and stores each request for
 * later checks. pinSliders and placeNotes fill a SliderData in its two modes, writing records
 * directly and then bringing the derived lines and counts up to date.
 */
#pragma once

#include "Analysis/Display/LinLogConverter.h"
#include "Audio/Devices/DeviceContext.h"
#include "Core/Xml/XmlElement.h"
#include "Guides/Sliders/Data/SliderData.h"

#include <string>
#include <vector>

namespace SliderTests {

inline XmlDocument parse(const std::string& text)
{
    // The length is passed explicitly, so the text is not cut at an embedded null character.
    return XmlDocument::parse(text.c_str(), text.size());
}

// A frequency axis over a view of the given size: vertical (frequency upwards, slider axis
// along x) or horizontal.
struct Axis {
    explicit Axis(bool vertical, int length = 400)
        : converter(1.0)
    {
        converter.setInverted(vertical);
        converter.setPixelSize(length);
        converter.setRange(false, 50.0, 5000.0);
    }
    LinLogConverter converter;
};

// Records what the slider drawing asks of its context.
class RecordingContext : public DeviceContext {
public:
    RecordingContext(const LinLogConverter& axis, int w, int h)
        : DeviceContext(axis)
    {
        width = w;
        height = h;
    }
    struct Label {
        QRect rect;
        QString text;
        bool emphasis = false;
    };
    struct Segment {
        double start = 0.0;
        double length = 0.0;
        double value = 0.0;
    };
    // Each text gets the same extent, so label layout does not depend on installed fonts. Change
    // labelSize before drawing to test other sizes.
    QSize textExtent(const QString& /*text*/, bool /*bold*/) override { return labelSize; }
    void drawLabel(const QRect& rect, QSize& drawn, const QString& text, uint32_t /*colour*/, bool emphasis,
        bool /*fundamental*/) override
    {
        // The caller reads the drawn size back through this reference, so it has to be filled even
        // though nothing is painted.
        drawn = rect.size();
        labels.push_back({ rect, text, emphasis });
    }
    void drawLineSegment(uint32_t /*colour*/, double start, double length, double value) override
    {
        segments.push_back({ start, length, value });
    }
    void drawBoundary(uint32_t /*colour*/, double position) override { boundaries.push_back(position); }
    QRect handleRect(int offset, int side, double position, double value) override
    {
        const QPoint p = mapPoint(position, value);
        handleValues.push_back(value);
        // Side 0 moves the handle up, any other side down. A mapped point (50, 100) with offset 8
        // on side 0 gives centre (50, 92) and a rectangle covering x 45 to 55 and y 87 to 97.
        const int y = side == 0 ? p.y() - offset : p.y() + offset;
        return QRect(p.x() - 5, y - 5, 11, 11);
    }
    QRect drawSizerHandle(int offset, int style, uint32_t fill, uint32_t frame, double position, double value) override
    {
        ++sizerCount;
        // The base class still does the work, so the returned rectangle is the real one and the
        // count is a side record.
        return DeviceContext::drawSizerHandle(offset, style, fill, frame, position, value);
    }
    int mapValue(double value) override { return DeviceContext::mapValue(value); }

    QSize labelSize { 40, 10 };
    std::vector<Label> labels;
    std::vector<Segment> segments;
    std::vector<double> boundaries;
    std::vector<double> handleValues;
    int sizerCount = 0;
};

// Pinned sliders at the given frequencies, columns 0..n, mapped onto the whole view.
inline void pinSliders(SliderData& data, const std::vector<float>& frequencies)
{
    data.setNumSliders(static_cast<int>(frequencies.size()), true);
    for (size_t i = 0; i < frequencies.size(); ++i) {
        data.sliders[i].frequency = frequencies[i];
        // Lines derive from the frequency, so they are rebuilt after it is set. Matching is
        // updated once, when the last slider has its final lines.
        data.rebuildLines(data.sliders[i]);
    }
    data.updateMatchingLines();
}

// Timeline sliders spanning the given (begin, end, frequency) triples; displayed 0..10 s.
struct Note {
    float begin;
    float end;
    float frequency;
};

inline void placeNotes(SliderData& data, const std::vector<Note>& notes, double from = 0.0, double to = 10.0)
{
    data.setNoteSliderMode(true);
    // Switching modes can place notes of its own, so the list is emptied after the switch, not
    // before.
    data.sliders.clear();
    for (const Note& note : notes) {
        SliderLine slider;
        slider.begin = note.begin;
        slider.end = note.end;
        slider.frequency = note.frequency;
        // The lines are built before push_back copies the record into the vector.
        data.rebuildLines(slider);
        data.sliders.push_back(slider);
    }
    // Filling the vector directly bypasses setNumSliders, so the count is set by hand before the
    // display range is applied.
    data.numSliders = static_cast<int32_t>(data.sliders.size());
    data.setDisplayRange(from, to, nullptr, true);
}

} // namespace SliderTests
