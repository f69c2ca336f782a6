/*
 * Keeps a colour gradient as a list of control points, reads and writes it as XML and turns it
 * into a colour table. A table is filled either from the points, by way of segments built between
 * neighbours, or from a generator; gamma and the alpha ramp follow. The segments are a by-product
 * of the last fill, and colorAt, which also colours newly added points, reads them. The editor's
 * selection is a raw pointer into the list: it survives sorting and insertion, but code that
 * replaces or erases points has to reset it.
 */
#include "Settings/Colors/ColorGradientModel.h"

#include "Core/Math/RainbowColors.h"
#include "Settings/Colors/ColorGradientTable.h"
#include "Settings/Colors/ColorWords.h"

#include <algorithm>
#include <cmath>

namespace {

// Colour words hold red in the lowest byte, so 16711680 is blue and 255 is red. The points run
// from black through blue, green, yellow and orange to red, and from the second one on each
// position is twice the one before.
const char* const kBuiltInDefault = R"(<ColorGradient readOnly="true" isDefault="true">
  <Sliders>
    <Slider pos="0.0" color="0"/>
    <Slider pos="0.03125" color="0"/>
    <Slider pos="0.0625" color="16711680"/>
    <Slider pos="0.125" color="65280"/>
    <Slider pos="0.25" color="65535"/>
    <Slider pos="0.5" color="33023"/>
    <Slider pos="1.0" color="255"/>
  </Sliders>
</ColorGradient>
)";

bool lessByPosition(const ColorGradientModel::Slider& a, const ColorGradientModel::Slider& b)
{
    return a.position < b.position;
}

// Exact comparison works because end points are stored as exactly 0 or 1, by clamping or from
// literals.
bool isEndPosition(float position)
{
    return position == 0.0f || position == 1.0f;
}

// Linear blend of one channel given as bytes / 255 and floats.
uint32_t blendChannel(double from, double to, double t)
{
    return channelToByte(from + (to - from) * t);
}

uint32_t byteAt(uint32_t word, int shift)
{
    return (word >> shift) & 255;
}

// A table constructed with sizes out of range is corrected (and logged)
// before it is sized.
void resizeEntries(ColorGradientTable& table)
{
    table.setNumEntries(table.numTableEntries, table.numFadeoutEntries);
    table.entries.resize(size_t(table.numTableEntries));
}

} // namespace

// Red is the lowest byte, then green, then blue; the top byte is ignored. 33023 gives red 1, green
// 128 / 255 and blue 0.
ColorGradientModel::Slider::Slider(float position_, uint32_t colorWord)
    : position(position_)
    , red(float(colorWord & 255) / 255.0f)
    , green(float((colorWord >> 8) & 255) / 255.0f)
    , blue(float((colorWord >> 16) & 255) / 255.0f)
{
}

ColorGradientModel::Slider::Slider(float position_, float r, float g, float b)
    : position(position_)
    , red(r)
    , green(g)
    , blue(b)
{
}

ColorGradientModel::ColorGradientModel(bool loadDefault)
{
    if (loadDefault)
        loadBuiltInDefault();
}

ColorGradientModel::ColorGradientModel(const ColorGradientModel& other)
    : LoadableFromXML(other)
{
    copyFrom(other);
}

ColorGradientModel& ColorGradientModel::operator=(const ColorGradientModel& other)
{
    // Assigning to itself must be skipped, as copyFrom would drop the current selection.
    if (this != &other)
        copyFrom(other);
    return *this;
}

ColorGradientModel::~ColorGradientModel() = default;

void ColorGradientModel::copyFrom(const ColorGradientModel& other)
{
    m_sliders = other.m_sliders;
    segments = other.segments;
    readOnly = other.readOnly;
    isDefault = other.isDefault;
    interpolateColors = other.interpolateColors;
    linkedColors = other.linkedColors;
    useGenerator = other.useGenerator;
    generator = other.generator;
    gamma = other.gamma;
    offset = other.offset;
    range = other.range;
    // The other model's selection points into its own list, and the old one here may no longer
    // match the replaced points, so neither is kept.
    clearEditorState();
}

void ColorGradientModel::clearEditorState()
{
    m_selected = nullptr;
    forgetRememberedColor();
}

void ColorGradientModel::readFromElement(const XmlElement& element)
{
    // A null element leaves the whole model as it was.
    if (element.isNull())
        return;
    m_sliders.clear();
    interpolateColors = ColorSegment::Linear;
    segments.clear();
    clearEditorState();

    for (const XmlElement& child : element.firstChild("Sliders").children()) {
        if (child.name() != "Slider")
            continue;
        Slider slider;
        getAttributeFloat(slider.position, child.attribute("pos"));
        // A point outside 0 to 1 would stay behind the end points and gain a new end point at every
        // read; it is taken to the nearer end. Colour values outside 0 to 1 are taken to the nearer
        // end as well.
        slider.position = std::clamp(slider.position, 0.0f, 1.0f);
        const XmlAttribute color = child.attribute("color");
        uint32_t word = 0;
        // A readable colour word takes precedence over separate r, g and b attributes.
        if (!color.isEmpty() && getAttributeUInt(word, color)) {
            const float position = slider.position;
            // The whole slider is replaced, so the position already read is passed on.
            slider = Slider(position, word);
        } else {
            getAttributeFloat(slider.red, child.attribute("r"));
            getAttributeFloat(slider.green, child.attribute("g"));
            getAttributeFloat(slider.blue, child.attribute("b"));
            for (float* channel : { &slider.red, &slider.green, &slider.blue })
                *channel = std::clamp(*channel, 0.0f, 1.0f);
        }
        m_sliders.push_back(slider);
    }

    getAttributeBool(readOnly, element.attribute("readOnly"));
    getAttributeBool(isDefault, element.attribute("isDefault"));
    const XmlAttribute interpolation = element.attribute("interpolateColors");
    std::string interpolationText;
    if (getAttributeString(interpolationText, interpolation)) {
        // The text "true" counts as 1; numbers other than 0, 1 and 2 fall back to Linear.
        int value = 1;
        if (interpolationText != "true")
            getAttributeInt(value, interpolation);
        interpolateColors = value >= 0 && value <= 2 ? uint32_t(value) : ColorSegment::Linear;
    }
    getAttributeBool(useGenerator, element.attribute("useGenerator"));
    const XmlAttribute generatorAttribute = element.attribute("generator");
    int generatorValue = 0;
    // An unknown generator number becomes Sinebow. A missing one does too, except while merging,
    // when the current generator is kept.
    if (getAttributeInt(generatorValue, generatorAttribute))
        generator = generatorValue == 0 || generatorValue == 1 ? uint32_t(generatorValue) : Sinebow;
    else if (!LoadableFromXML::s_mergeFlag)
        generator = Sinebow;
    getAttributeDouble(gamma, element.attribute("gamma"));
    getAttributeDouble(offset, element.attribute("offset"));
    getAttributeDouble(range, element.attribute("range"));

    // Sorting comes first because ensureEndPoints looks only at the first and last point.
    sortSliders();
    ensureEndPoints();
    linkedColors.readFromElement(element.firstChild("LinkedColors"));
}

void ColorGradientModel::ensureEndPoints()
{
    // An empty list gets black at 0; that point is then also the last one and not at 1, so white
    // is added and the result is a ramp from black to white.
    if (m_sliders.empty() || m_sliders.front().position != 0.0f)
        m_sliders.push_front(Slider(0.0f, 0.0f, 0.0f, 0.0f));
    if (m_sliders.back().position != 1.0f)
        m_sliders.push_back(Slider(1.0f, 1.0f, 1.0f, 1.0f));
}

void ColorGradientModel::writeToElement(XmlElement& element) const
{
    if (!m_sliders.empty()) {
        XmlElement list = element.appendChild("Sliders");
        for (const Slider& slider : m_sliders) {
            XmlElement child = list.appendChild("Slider");
            // Channels are written as separate floats, which keeps more precision than a byte per
            // channel in a colour word.
            setAttributeFloat(child.getOrCreateAttribute("pos"), slider.position);
            setAttributeFloat(child.getOrCreateAttribute("r"), slider.red);
            setAttributeFloat(child.getOrCreateAttribute("g"), slider.green);
            setAttributeFloat(child.getOrCreateAttribute("b"), slider.blue);
        }
    }
    setAttributeBool(element.getOrCreateAttribute("readOnly"), readOnly);
    setAttributeBool(element.getOrCreateAttribute("isDefault"), isDefault);
    setAttributeUInt(element.getOrCreateAttribute("interpolateColors"), interpolateColors);
    XmlElement linked = element.appendChild("LinkedColors");
    linkedColors.writeToElement(linked);
    if (gamma != 1.0)
        setAttributeDouble(element.getOrCreateAttribute("gamma"), gamma);
    // The generator's settings are written only while it is in use, so they are not saved for a
    // gradient made of points.
    if (useGenerator) {
        setAttributeBool(element.getOrCreateAttribute("useGenerator"), true);
        setAttributeUInt(element.getOrCreateAttribute("generator"), generator);
        setAttributeDouble(element.getOrCreateAttribute("offset"), offset);
        setAttributeDouble(element.getOrCreateAttribute("range"), range);
    }
}

// Only isDefault counts here; readOnly has no influence.
bool ColorGradientModel::isWritable() const
{
    return !isDefault;
}

std::string ColorGradientModel::elementName() const
{
    return "ColorGradient";
}

void ColorGradientModel::loadBuiltInDefault()
{
    loadFromText(kBuiltInDefault);
}

void ColorGradientModel::clearSliders()
{
    m_sliders.clear();
    segments.clear();
    clearEditorState();
    interpolateColors = ColorSegment::Linear;
}

void ColorGradientModel::sortSliders()
{
    // Stability keeps points at the same position in order, so a hard colour step is not reversed.
    // The list relinks its nodes, so m_selected stays valid.
    m_sliders.sort(lessByPosition); // std::list::sort is stable
}

void ColorGradientModel::setInterpolation(uint32_t value)
{
    if (value < 3)
        interpolateColors = value;
}

// Looks the position up in the segments of the last slider fill. On a shared border the earlier
// segment wins: with segments starting at 0 and 0.25, position 0.25 belongs to the first. The last
// segment also takes everything beyond its start, and without a matching segment the result is 0.
uint32_t ColorGradientModel::colorAt(double position) const
{
    for (size_t i = 0; i < segments.size(); ++i) {
        if (segments[i].x0 <= position && (i + 1 == segments.size() || segments[i + 1].x0 >= position))
            return segments[i].evaluate(position, interpolateColors);
    }
    return 0;
}

void ColorGradientModel::fillTable(ColorGradientTable& table, uint32_t background, float fadeAlphaFraction)
{
    if (useGenerator) {
        fillFromGenerator(table, background);
    } else {
        segments.clear();
        // Segments are built from neighbours in list order, and points added or dragged in the
        // editor may be out of order.
        sortSliders();
        fillFromSliders(table, background);
    }
    if (gamma != 1.0)
        table.applyGamma(gamma);
    // A fraction above 1 ramps no further than the table's end.
    const long count = std::lround(fadeAlphaFraction * float(table.entries.size()));
    // With 256 entries and a fraction of 0.25 the count is 64, and entry 32 gets alpha 128. A
    // count of 0 or less skips the loop, so there is no division by zero.
    const long ramped = std::min(count, long(table.entries.size()));
    for (long i = 0; i < ramped; ++i) {
        // Dividing by the uncut count keeps the slope: a fraction of 2 on 256 entries ends at
        // alpha 127, not 255.
        const uint32_t alpha = uint32_t(std::lround(255.0f * float(i) / float(count)));
        table.entries[i] = (table.entries[i] & 0x00FFFFFFu) | alpha << 24;
    }
}

void ColorGradientModel::fillFromSliders(ColorGradientTable& table, uint32_t background)
{
    segments.clear();
    // Each pair of neighbours gives one segment, so fewer than two points give none. The test for
    // an empty list must come first, as std::next may not step past the end.
    for (auto it = m_sliders.begin(); it != m_sliders.end() && std::next(it) != m_sliders.end(); ++it) {
        const auto next = std::next(it);
        const float start[3] = { it->red, it->green, it->blue };
        const float end[3] = { next->red, next->green, next->blue };
        segments.emplace_back(it->position, next->position, start, end);
    }

    resizeEntries(table);
    const int fade = table.numFadeoutEntries;
    // The fade-out entries come first in the table and the gradient fills the n entries after
    // them.
    const int n = table.numTableEntries - fade;
    for (int i = 0; i < n; ++i)
        table.entries[fade + i] = colorAt(double(i) / n) | 0xFF000000u;

    // With interpolation the fade-out entries are plain opaque background; the ramp below is for
    // the mode without it.
    if (interpolateColors != ColorSegment::None) {
        for (int i = 0; i < fade; ++i)
            table.entries[i] = (background & 0x00FFFFFFu) | 0xFF000000u;
        return;
    }
    // Without control points the ramp runs towards black, as colorAt gives.
    const Slider first = m_sliders.empty() ? Slider(0.0f, 0u) : m_sliders.front();
    const float target[3] = { first.red, first.green, first.blue };
    for (int i = 0; i < fade; ++i) {
        // Alpha rises from 0 while the colour moves from the background to the first point. The
        // ramp stops one step before its target: four entries use 0, 0.25, 0.5 and 0.75.
        const double t = double(i) / fade;
        uint32_t word = channelToByte(t) << 24;
        for (int c = 0; c < 3; ++c)
            word |= blendChannel(byteAt(background, 8 * c) / 255.0, target[c], t) << (8 * c);
        table.entries[i] = word;
    }
}

void ColorGradientModel::fillFromGenerator(ColorGradientTable& table, uint32_t background)
{
    resizeEntries(table);
    const int fade = table.numFadeoutEntries;
    const int n = table.numTableEntries - fade;
    if (generator == Sinebow) {
        // Both ends are included, hence n - 1; a single entry would divide by zero and takes the
        // middle of the range instead.
        const double step = n > 1 ? range / (n - 1) : 0.0;
        for (int i = 0; i < n; ++i) {
            // Runs evenly from offset to offset + range: offset 0.25, range 0.5 and five entries
            // give 0.25, 0.375, 0.5, 0.625 and 0.75.
            const double v = (offset + range / 2) + (i - (n - 1) / 2.0) * step;
            // Wraps around the colour circle: -0.25 becomes 0.75 and 1.25 becomes 0.25.
            double h = v < 0.0 ? v + 1.0 : v;
            h = h - std::trunc(h);
            const QColor color = sinebowColor(h);
            table.entries[fade + i] = channelToByte(color.redF()) | channelToByte(color.greenF()) << 8
                | channelToByte(color.blueF()) << 16;
        }
    }
    // Without a gradient entry the ramp runs towards black.
    const uint32_t target = n > 0 ? table.entries[fade] : 0u;
    // The same ramp as for sliders without interpolation, but aimed at the first gradient entry
    // and used whatever the interpolation mode is.
    for (int i = 0; i < fade; ++i) {
        const double t = double(i) / fade;
        uint32_t word = channelToByte(t) << 24;
        for (int c = 0; c < 3; ++c)
            word |= blendChannel(byteAt(background, 8 * c) / 255.0, byteAt(target, 8 * c) / 255.0, t)
                << (8 * c);
        table.entries[i] = word;
    }
}

// Finds the point whose rectangle, edges included, holds the pixel. Where rectangles overlap, the
// one with its centre nearest in y wins, and the first in the list wins a tie.
ColorGradientModel::Slider* ColorGradientModel::hitTestSlider(int x, int y)
{
    if (useGenerator)
        return nullptr;
    Slider* best = nullptr;
    int bestDistance = 1000;
    for (Slider& slider : m_sliders) {
        if (x < slider.left || x > slider.right || y < slider.top || y > slider.bottom)
            continue;
        const int distance = std::abs(slider.center - y);
        if (distance < bestDistance) {
            best = &slider;
            bestDistance = distance;
        }
    }
    return best;
}

ColorGradientModel::Slider* ColorGradientModel::findOrAddSlider(int x, int y, double position)
{
    if (useGenerator)
        return nullptr;
    // An existing point is returned without being selected; only a new one changes m_selected
    // here.
    if (Slider* hit = hitTestSlider(x, y))
        return hit;
    // The new point takes the colour the gradient had there at its last fill, so adding it does
    // not visibly change the gradient. It is appended unsorted until the next sort.
    m_sliders.push_back(Slider(float(position), colorAt(position)));
    m_selected = &m_sliders.back();
    return m_selected;
}

// Moves the selected point, with special handling at the ends. An inner point dragged to 0 or 1
// merges into the end point there, and dragging an end point inwards splits a new point off, so
// the end itself stays in place. For example, a red point dragged onto a white end turns that end
// red and disappears; dragged back in, it is a red inner point again and the end returns to white.
void ColorGradientModel::dragSelectedSlider(double position)
{
    if (!m_selected)
        return;
    const bool toEnd = position <= 0.0 || position >= 1.0;
    if (!isEndPosition(m_selected->position)) {
        if (!toEnd) {
            m_selected->position = float(position);
            return;
        }
        // Only a sorted list has its end points at front and back; the selected pointer stays
        // valid through the sort.
        sortSliders();
        Slider& end = position <= 0.0 ? m_sliders.front() : m_sliders.back();
        if (&end == m_selected) {
            // The dragged point is the only one on that side: it becomes the end.
            end.position = position <= 0.0 ? 0.0f : 1.0f;
            return;
        }
        // Only the first colour covered is remembered; a later merge does not overwrite it.
        if (!m_hasRememberedColor) {
            m_rememberedColor = end;
            m_hasRememberedColor = true;
        }
        end.red = m_selected->red;
        end.green = m_selected->green;
        end.blue = m_selected->blue;
        Slider* dragged = m_selected;
        // The selection moves to the end point before the dragged node is destroyed, so it does
        // not dangle.
        m_selected = &end;
        // Compared by address, since another point may have the same position and colour.
        m_sliders.remove_if([dragged](const Slider& s) { return &s == dragged; });
        return;
    }
    if (toEnd)
        return;
    Slider& end = *m_selected;
    // Copied before the end gets its remembered colour back, so the moving point keeps the colour
    // it was dragged with.
    Slider copy = end;
    copy.position = float(position);
    if (m_hasRememberedColor) {
        end.red = m_rememberedColor.red;
        end.green = m_rememberedColor.green;
        end.blue = m_rememberedColor.blue;
        m_hasRememberedColor = false;
    }
    m_sliders.push_back(copy);
    m_selected = &m_sliders.back();
}

void ColorGradientModel::forgetRememberedColor()
{
    m_hasRememberedColor = false;
    m_rememberedColor = Slider();
}

void ColorGradientModel::deleteSelectedSlider()
{
    // End points cannot be deleted, which keeps the gradient covering 0 to 1.
    if (!m_selected || isEndPosition(m_selected->position))
        return;
    for (auto it = m_sliders.begin(); it != m_sliders.end(); ++it) {
        if (&*it != m_selected)
            continue;
        const auto next = m_sliders.erase(it);
        // The selection passes to the following point in the list, or to none after the last.
        m_selected = next == m_sliders.end() ? nullptr : &*next;
        return;
    }
}

void ColorGradientModel::spaceSlidersEvenly()
{
    const size_t n = m_sliders.size();
    // Also keeps n - 1 below from being zero or wrapping around.
    if (n < 2)
        return;
    sortSliders();
    size_t k = 0;
    for (Slider& slider : m_sliders) {
        // End points stay but still count in k: of five points with one at each end, the inner
        // three go to 0.25, 0.5 and 0.75.
        if (!isEndPosition(slider.position))
            slider.position = float(double(k) / double(n - 1));
        ++k;
    }
}

void ColorGradientModel::reverseSliderColors()
{
    // Reads from a copy, because the second half would otherwise receive colours already
    // overwritten. Positions stay: black, red, white at 0, 0.2, 1 becomes white, red, black at
    // those positions.
    std::vector<Slider> colors(m_sliders.begin(), m_sliders.end());
    auto source = colors.rbegin();
    for (Slider& slider : m_sliders) {
        slider.red = source->red;
        slider.green = source->green;
        slider.blue = source->blue;
        ++source;
    }
}

void ColorGradientModel::setSlidersFromTable(const ColorGradientTable& table, int n)
{
    m_sliders.clear();
    // Clearing the list has destroyed the selected point.
    m_selected = nullptr;
    const int fade = std::max(table.numFadeoutEntries, 0);
    // Counts only gradient entries after the fade-out part, limited to those the table really
    // holds; with none left the points become black.
    const int m = std::min(table.numTableEntries, int(table.entries.size())) - fade;
    for (int i = 0; i < n; ++i) {
        uint32_t word = 0;
        if (m > 0) {
            // For 256 entries and four points the indices are 0, 64, 128 and 192. The clamp
            // matters when points outnumber entries: with m = 2 and n = 8 the last index rounds to
            // 2 and is taken back to 1.
            const long index = std::clamp<long>(std::lround(double(i) * m / n), 0, m - 1);
            word = table.entries[size_t(fade + index)];
        }
        // Spreads the points from exactly 0 to exactly 1; a single point sits at 0.
        const float position = n > 1 ? float(double(i) / (n - 1)) : 0.0f;
        m_sliders.push_back(Slider(position, word & 0x00FFFFFFu));
    }
}
