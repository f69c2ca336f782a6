/*
 * Models one fundamental with its multiples and fractions, from frequency and counts to drawn
 * lines, hit tests and storage. Setters change the numbers and mark the lines dirty; buildLines
 * then makes the two Line vectors afresh, carrying selection and other line state over by harmonic
 * number. The slider's length exists twice, as begin and end in mapping units and as extentStart
 * and extentEnd in fractions of the axis, and the mapping converts between them. A draw needs
 * current lines, then measureLabels and layoutLinePositions, then drawLabels and layoutHandles.
 * Hit testing reads the pixels and rectangles which those steps stored for the same axis.
 */
#include "Guides/Sliders/Model/SliderLine.h"

#include "Analysis/Display/FrequencyConverter.h"
#include "Audio/Devices/DeviceContext.h"
#include "Core/Xml/LoadableFromXML.h"
#include "Core/Xml/XmlAttributes.h"
#include "Guides/Sliders/Geometry/SliderHitKind.h"
#include "Guides/Sliders/Geometry/SliderMetrics.h"
#include "Guides/Sliders/Model/SliderHarmonicRef.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Guides/AmbitusData.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool isPowerOfTwo(int d)
{
    // Clearing the lowest set bit leaves 0 only for a power of two: 8 & 7 is 0, while 12 & 11 is
    // 8. The d > 0 test is needed because 0 would pass the bit test too.
    return d > 0 && (d & (d - 1)) == 0;
}

float snapped(bool snap, float f)
{
    if (!snap)
        return f;
    return static_cast<float>(FrequencyConverter::getInstance().getNearestTemperedFrequency(f));
}

int clampCount(double n)
{
    // Written as a negated comparison so that NaN gives 0 as well as zero and negative values do.
    if (!(n > 0.0))
        return 0;
    // The limit is applied while the value is still a double, since converting a double too large
    // for an int is undefined.
    return static_cast<int>(std::min<double>(n, SliderLine::kMaxHarmonics));
}

void insertSorted(std::vector<int32_t>& list, int32_t n)
{
    // lower_bound gives the first element not below n, which is either n itself or the place where
    // it belongs. This keeps the list ascending and free of duplicates, provided it was so before.
    const auto at = std::lower_bound(list.begin(), list.end(), n);
    if (at == list.end() || *at != n)
        list.insert(at, n);
}

// A label box in slider-axis ("along", unreversed) and frequency-axis ("across") pixels.
struct LabelBox {
    int along = 0;
    int alongLength = 0;
    int across = 0;
    int acrossLength = 0;

    int alongEnd() const { return along + alongLength; }
    int acrossEnd() const { return across + acrossLength; }
    bool overlapsAcross(const LabelBox& other) const
    {
        // Ends are exclusive, so boxes that merely touch, such as 100 to 120 and 120 to 140, do
        // not overlap.
        return across < other.acrossEnd() && other.across < acrossEnd();
    }
    QRect toRect(const DeviceContext& dc) const
    {
        if (dc.vertical)
            return QRect(along, across, alongLength, acrossLength);
        // A reversed axis counts from the bottom, so the far end of the box becomes its top: with
        // height 600, along 10 and length 20, y is 570.
        const int y = dc.reversed ? dc.height - along - alongLength : along;
        return QRect(across, y, acrossLength, alongLength);
    }
};

} // namespace

SliderLine::SliderLine()
{
    SliderMetrics::ensure();
}

// Assigning a fresh record also empties the line vectors, the selection and the extent, so
// pointers to lines die here and the extent must be computed again from begin and end.
void SliderLine::reset()
{
    *this = SliderLine();
}

void SliderLine::setFrequency(bool snap, float f)
{
    frequency = snapped(snap, f);
    linesDirty = true;
}

void SliderLine::setFrequencyFromOvertone(int n, bool snap, float g)
{
    // The frequency g of overtone n is snapped before the division, so the overtone lands on the
    // tempered pitch and the fundamental may not. For n = 2 and g = 660 the fundamental becomes
    // 220. n must not be -1, which would divide by zero.
    frequency = snapped(snap, g) / static_cast<float>(n + 1);
    linesDirty = true;
}

void SliderLine::setFrequencyFromUndertone(int n, bool snap, float g)
{
    // Here n is the positive count of the undertone, not its negative harmonic number: n = 1 with
    // g = 110 gives 220.
    frequency = snapped(snap, g) * static_cast<float>(n + 1);
    linesDirty = true;
}

void SliderLine::setNumOvertones(int n)
{
    numOvertones = std::clamp(n, 0, kMaxHarmonics);
    linesDirty = true;
}

void SliderLine::setNumUndertones(int n)
{
    numUndertones = std::clamp(n, 0, kMaxHarmonics);
    linesDirty = true;
}

void SliderLine::setOvertonesUpTo(float fmax)
{
    // Multiples k x f for k >= 2 not above fmax.
    numOvertones = frequency > 0.0f ? clampCount(std::floor(double(fmax) / frequency) - 1.0) : 0;
    // With f = 220 and fmax = 1000 the quotient 4.54 floors to 4, and taking off the fundamental
    // leaves 3 overtones: 440, 660 and 880. An fmax below the fundamental gives a count of 0.
    linesDirty = true;
}

void SliderLine::setUndertonesDownTo(float fmin)
{
    // Fractions f / k for k >= 2 not below fmin.
    numUndertones = fmin > 0.0f ? clampCount(std::floor(double(frequency) / fmin) - 1.0) : 0;
    // With f = 220 and fmin = 50 the quotient 4.4 gives 3 undertones: 110, 73.3 and 55. The test
    // of fmin keeps the division from meeting zero.
    linesDirty = true;
}

void SliderLine::invertSeries()
{
    const float old = frequency;
    // With 220 and 3 undertones the new fundamental is 55, and round(220 / 55) - 1 gives 3
    // overtones, the top one being the old 220. The frequency is taken from the last built line,
    // not from the count, because octave-only drawing can leave out the deepest fractions.
    // Rounding absorbs the float error of the earlier division.
    if (numUndertones > 0 && !undertoneLines.empty()) {
        frequency = undertoneLines.back().frequency;
        numOvertones = clampCount(std::round(double(old) / frequency) - 1.0);
        numUndertones = 0;
        linesDirty = true;
    } else if (numUndertones == 0 && numOvertones >= 2 && !overtoneLines.empty()) {
        // The mirror case: 220 with 3 overtones becomes 880 with 3 undertones, whose deepest is
        // 220 again. A single overtone without undertones meets neither condition, so nothing
        // changes.
        frequency = overtoneLines.back().frequency;
        numUndertones = clampCount(std::round(double(frequency) / old) - 1.0);
        numOvertones = 0;
        linesDirty = true;
    }
}

float SliderLine::lowestFrequency() const
{
    // Gives the deepest undertone actually built, which can lie above lowestUndertoneFrequency():
    // with 4 undertones drawn as octaves only, this is f / 4 and not f / 5.
    if (numUndertones >= 1 && !undertoneLines.empty())
        return undertoneLines.back().frequency;
    return frequency;
}

Line* SliderLine::lineForHarmonic(int n)
{
    // Casting const away is allowed here because this overload runs only on a non-const slider,
    // whose lines are not const either.
    return const_cast<Line*>(std::as_const(*this).lineForHarmonic(n));
}

const Line* SliderLine::lineForHarmonic(int n) const
{
    // Overtone lines have no gaps, so the harmonic number is the index, with the fundamental at 0.
    // Numbers past the end give null.
    if (n >= 0)
        return n < static_cast<int>(overtoneLines.size()) ? &overtoneLines[size_t(n)] : nullptr;
    // Undertones are searched by their stored number because octave-only drawing leaves gaps, so
    // the index cannot be worked out from n.
    for (auto it = undertoneLines.rbegin(); it != undertoneLines.rend(); ++it) {
        if (it->harmonicIndex == n)
            return &*it;
    }
    return nullptr;
}

void SliderLine::setLabelOverrides(bool o0, bool o1, bool o2, bool o3, bool o4, bool o5)
{
    const bool values[6] = { o0, o1, o2, o3, o4, o5 };
    // 0x555 sets bits 0, 2, 4, 6, 8 and 10, so all six options are overridden, even those whose
    // value is false. Bit 6, the override bit of option 3, is also kOwnFormatBit, so this call
    // gives the slider its own format.
    uint32_t mask = 0x555;
    for (int k = 0; k < 6; ++k) {
        if (values[k])
            mask |= 1u << (2 * k + 1);
    }
    labelOverrides = mask;
}

bool SliderLine::resolveOption(int k, bool documentValue) const
{
    // Option 3, for example, is overridden when 0x40 is set and then takes its value from 0x80.
    // Otherwise the document's value applies.
    if (labelOverrides & (1u << (2 * k)))
        return (labelOverrides & (1u << (2 * k + 1))) != 0;
    return documentValue;
}

void SliderLine::setHarmonicSelected(Line& line, bool on)
{
    // The flag on the line and the list must change together: drawing and saving use the list, but
    // buildLines restores the selection from the flags.
    line.setSelected(on);
    if (on)
        insertSorted(selectedHarmonics, line.harmonicIndex);
    else
        std::erase(selectedHarmonics, line.harmonicIndex);
}

void SliderLine::clearSelection()
{
    // The pending numbers go as well, along with both forms of the current selection.
    pendingHarmonics.clear();
    selectedHarmonics.clear();
    for (Line& line : overtoneLines)
        line.setSelected(false);
    for (Line& line : undertoneLines)
        line.setSelected(false);
}

void SliderLine::clearMatching()
{
    for (Line& line : overtoneLines)
        line.matching = false;
    for (Line& line : undertoneLines)
        line.matching = false;
}

void SliderLine::clearSoundingStamps()
{
    for (Line& line : overtoneLines)
        line.playMark = 0;
    for (Line& line : undertoneLines)
        line.playMark = 0;
}

void SliderLine::collectMatchingLines(std::vector<Line*>& out)
{
    // Undertones come first, from -1 downwards, then the fundamental and the overtones upwards.
    // Results are appended without clearing out, and the pointers hold only until the next
    // rebuild.
    for (Line& line : undertoneLines) {
        if (line.matching)
            out.push_back(&line);
    }
    for (Line& line : overtoneLines) {
        if (line.matching)
            out.push_back(&line);
    }
}

uint32_t SliderLine::lineColors(
    int& rangeIndex, float& rangeCents, uint32_t& labelBackground, bool fundamental, float f) const
{
    labelBackground = ColorTable::getColorRgb(
        fundamental ? ColorTable::FundamentalLabelBackground : ColorTable::LabelBackground);
    // -1 means no range; it stays so when the display mode is 0, and drawLabels tests for it when
    // it sizes a label.
    rangeIndex = -1;
    rangeCents = 0.0f;
    const Options::AmbitusData& ambitus = Options::AmbitusData::active();
    if (ambitus.displayMode != 0) {
        QColor colour;
        labelBackground = ambitus.lookupFrequency(f, rangeIndex, rangeCents, colour);
    }
    return ColorTable::getColorRgb(ColorTable::NormalLine);
}

int SliderLine::toneSide() const
{
    // An extent from 0.2 to 0.6 has its centre at 0.4 and gives side 1; a centre of exactly 0.5
    // gives side 2.
    return extentStart + (extentEnd - extentStart) * 0.5f < 0.5f ? 1 : 2;
}

void SliderLine::collectSelectedTones(int sliderIndex, std::vector<ToneSelection>& out) const
{
    for (int32_t n : selectedHarmonics) {
        // A snapshot's list is taken over unchecked, so it can name a harmonic that has no line;
        // such numbers are skipped.
        const Line* line = lineForHarmonic(n);
        if (!line)
            continue;
        ToneSelection tone;
        // Harmonic -3 of slider 2 gets the id 1000 + 2000 - 3 = 2997.
        tone.id = 1000 + 1000 * sliderIndex + n;
        tone.frequency = line->frequency;
        tone.channel = -1;
        tone.side = toneSide();
        tone.kind = 0;
        out.push_back(tone);
    }
}

void SliderLine::appendLine(std::vector<Line>& list, int harmonic, float f, bool octave, bool middle,
    const std::array<bool, 6>& o, uint32_t octaveColor, uint32_t normalColor)
{
    int rangeIndex = -1;
    float rangeCents = 0.0f;
    uint32_t background = 0;
    // Only the background and the range data are used from this call; the line's colour depends on
    // whether the harmonic is an octave.
    lineColors(rangeIndex, rangeCents, background, harmonic == 0, f);
    const uint32_t colour = octave ? octaveColor : normalColor;
    if (middle) {
        // A middle line loses its note name and frequency but keeps its harmonic number whatever
        // the options say. Clearing fullLabel makes drawLabels use the smaller measured size.
        list.emplace_back(harmonic, o[LabelsOn], false, false, colour, background, rangeIndex, true, f, rangeCents);
        list.back().fullLabel = false;
    } else {
        list.emplace_back(harmonic, o[LabelsOn], o[ShowNoteName], o[ShowFrequency], colour, background, rangeIndex,
            o[ShowHarmonicNumber], f, rangeCents);
    }
}

// Slider overrides are resolved first, then the old lines are set aside, the new ones built and
// the state copied across. Every Line pointer obtained before the call is invalid afterwards.
void SliderLine::buildLines(bool o0, bool o1, bool o2, bool o3, bool o4, bool o5)
{
    const std::array<bool, 6> o = { resolveOption(0, o0), resolveOption(1, o1), resolveOption(2, o2),
        resolveOption(3, o3), resolveOption(4, o4), resolveOption(5, o5) };
    const uint32_t octaveColor = ColorTable::getColorRgb(ColorTable::OctaveLine);
    const uint32_t normalColor = ColorTable::getColorRgb(ColorTable::NormalLine);

    previousLines.clear();
    previousLines.reserve(size_t(numOvertones) + size_t(numUndertones) + 1);
    // Walking the undertones backwards puts the old lines in ascending harmonic order, so
    // rebuilding the sorted selection below only has to append.
    previousLines.insert(previousLines.end(), undertoneLines.rbegin(), undertoneLines.rend());
    previousLines.insert(previousLines.end(), overtoneLines.begin(), overtoneLines.end());
    overtoneLines.clear();
    undertoneLines.clear();

    const bool hideMiddle = o[HideMiddleLabels];
    const bool octavesOnly = o[DrawOnlyUndertoneOctaves];
    for (int k = 0; k < numUndertones; ++k) {
        const int divisor = k + 2;
        const bool octave = isPowerOfTwo(divisor);
        // Skipped fractions keep their numbers: 6 undertones cover the divisors 2 to 7, and
        // octave-only drawing builds just harmonics -1 (f / 2) and -3 (f / 4).
        if (octavesOnly && !octave)
            continue;
        const bool middle = hideMiddle && (octavesOnly ? 2 * k < numUndertones - 1 : k != numUndertones - 1);
        appendLine(undertoneLines, -(k + 1), frequency / static_cast<float>(divisor), octave, middle, o,
            octaveColor, normalColor);
    }
    // The fundamental is built whatever the counts are, with the octave colour and a full label.
    // It must be appended before the overtones, because lineForHarmonic uses the harmonic number
    // as index.
    appendLine(overtoneLines, 0, frequency, true, false, o, octaveColor, normalColor);
    for (int k = 0; k < numOvertones; ++k) {
        // Only the topmost overtone keeps its full label when middle labels are hidden.
        const bool middle = hideMiddle && k + 1 != numOvertones;
        appendLine(overtoneLines, k + 1, frequency * static_cast<float>(k + 2), isPowerOfTwo(k + 2), middle, o,
            octaveColor, normalColor);
    }

    // The selection is built again from the flags of the old lines. A harmonic that no longer has
    // a line drops out, for example overtone 5 after the count falls to 3.
    selectedHarmonics.clear();
    for (const Line& old : previousLines) {
        Line* line = lineForHarmonic(old.harmonicIndex);
        if (!line)
            continue;
        line->copyStateFrom(old);
        if (old.selected)
            insertSorted(selectedHarmonics, old.harmonicIndex);
    }
    linesDirty = false;
}

void SliderLine::buildPlainLines()
{
    // Only the harmonic number option is on, but overrides of the slider still apply, because
    // buildLines resolves them.
    buildLines(false, false, false, false, true, false);
}

void SliderLine::readElement(const Xml::Element& element)
{
    reset();
    // Files up to release 2 use the long attribute names. For them begin, end and the overrides
    // are not read, so both positions stay at -1.
    const bool newNames = LoadableFromXML::s_fileReleaseVersion > 2;
    begin = -1.0f;
    end = -1.0f;
    float f = frequency;
    int overtones = numOvertones;
    int undertones = numUndertones;
    std::string selection;
    getAttributeFloat(f, element.attribute(newNames ? "f" : "fundamental"));
    getAttributeInt(overtones, element.attribute(newNames ? "o" : "numOvertones"));
    getAttributeInt(undertones, element.attribute(newNames ? "u" : "numUndertones"));
    if (newNames) {
        getAttributeFloat(begin, element.attribute("b"));
        getAttributeFloat(end, element.attribute("e"));
        getAttributeUInt(labelOverrides, element.attribute("r"));
    }
    getAttributeString(selection, element.attribute(newNames ? "l" : "selection"));
    // Negative ones stand for none given (the list's reader fills them in).
    begin = std::min(begin, kMaxPosition);
    end = std::min(end, kMaxPosition);
    // Non-finite values are refused by the reader; a fundamental below 1 Hz would give
    // endless harmonic series downstream.
    frequency = std::max(f, 1.0f);
    // The setters clamp the counts, so a huge or negative number in the file cannot size the line
    // vectors.
    setNumOvertones(overtones);
    setNumUndertones(undertones);

    // The lines must exist before the selection is parsed, since each number is looked up among
    // them, and the overrides must be read by now because they decide which undertones are built.
    buildPlainLines();
    size_t from = 0;
    // The list "1,-2," splits into "1", "-2" and an empty part, which is skipped. Without a
    // further comma the part runs to the end of the string, and from then moves past the size and
    // ends the loop.
    while (from <= selection.size()) {
        const size_t comma = std::min(selection.find(',', from), selection.size());
        const std::string part = selection.substr(from, comma - from);
        from = comma + 1;
        if (part.empty())
            continue;
        const long n = std::strtol(part.c_str(), nullptr, 10);
        // long can be wider than 32 bits, so the range is checked before the value is narrowed.
        if (n < INT32_MIN || n > INT32_MAX)
            continue;
        if (Line* line = lineForHarmonic(static_cast<int>(n))) {
            line->setSelected(true);
            insertSorted(selectedHarmonics, static_cast<int32_t>(n));
        }
    }
    // Marked dirty again so that the next build uses the document's label options. The selection
    // survives that build through the flags set on the lines above.
    linesDirty = true;
}

void SliderLine::writeElement(Xml::Element& element, bool omitEnd) const
{
    setAttributeFloat(element.getOrCreateAttribute("f"), frequency);
    // Zero counts are left out, as are empty overrides and an empty selection further down, which
    // matches the state after reset().
    if (numOvertones != 0)
        setAttributeInt(element.getOrCreateAttribute("o"), numOvertones);
    if (numUndertones != 0)
        setAttributeInt(element.getOrCreateAttribute("u"), numUndertones);
    setAttributeFloat(element.getOrCreateAttribute("b"), begin);
    if (!omitEnd)
        setAttributeFloat(element.getOrCreateAttribute("e"), end);
    if (labelOverrides != 0)
        setAttributeUInt(element.getOrCreateAttribute("r"), labelOverrides);
    if (!selectedHarmonics.empty()) {
        std::string list;
        // Each number is followed by a comma, the last one too; the reader skips the empty part
        // this leaves.
        for (int32_t n : selectedHarmonics)
            list += std::to_string(n) + ",";
        element.setAttribute("l", list);
    }
}

void SliderLine::toSnapshotEntry(SliderSnapshotEntry& entry) const
{
    entry.frequency = frequency;
    entry.begin = begin;
    entry.end = end;
    entry.labelOverrides = labelOverrides;
    // The counts fit into 16 bits because the setters keep them at 999 or less.
    entry.numOvertones = static_cast<int16_t>(numOvertones);
    entry.numUndertones = static_cast<int16_t>(numUndertones);
    entry.selectedHarmonics = selectedHarmonics;
}

void SliderLine::fromSnapshotEntry(const SliderSnapshotEntry& entry)
{
    reset();
    frequency = entry.frequency;
    begin = entry.begin;
    end = entry.end;
    // Must be set before buildPlainLines, which resolves the label options from it. The extent
    // fractions are not part of the entry and remain 0 until updateExtent.
    labelOverrides = entry.labelOverrides;
    setNumOvertones(entry.numOvertones);
    setNumUndertones(entry.numUndertones);
    buildPlainLines();
    selectedHarmonics = entry.selectedHarmonics;
    // The list alone would be lost at the next build, which reads the flags, so each listed line
    // is flagged as well. Numbers without a line stay in the list only until then.
    for (int32_t n : selectedHarmonics) {
        if (Line* line = lineForHarmonic(n))
            line->setSelected(true);
    }
    linesDirty = true;
}

void SliderLine::updateMetrics()
{
    SliderMetrics::compute(CDPI::uiScaleFactor);
}

void SliderLine::updateExtent(const SliderDisplayMapping& mapping)
{
    // Turns begin and end into fractions of the axis; extentToRange goes the other way after the
    // fractions were moved. Neither runs by itself when the other pair changes.
    extentStart = static_cast<float>(mapping.fractionOf(begin));
    extentEnd = static_cast<float>(mapping.fractionOf(end));
}

void SliderLine::extentToRange(const SliderDisplayMapping& mapping)
{
    begin = static_cast<float>(mapping.valueAt(extentStart));
    end = static_cast<float>(mapping.valueAt(extentEnd));
}

void SliderLine::centerExtentAt(float x)
{
    const float width = extentEnd - extentStart;
    // The width is kept: an extent of 0.2 to 0.4 centred at 0.5 becomes 0.4 to 0.6. begin and end
    // keep their old values until extentToRange.
    extentStart = x - width * 0.5f;
    extentEnd = extentStart + width;
}

void SliderLine::moveExtentTo(float x)
{
    const float width = extentEnd - extentStart;
    extentStart = x;
    extentEnd = x + width;
}

int SliderLine::extentPixel(const DeviceContext& dc, double x)
{
    if (dc.vertical)
        return DeviceContext::toPixel(x * dc.width);
    // A reversed axis is flipped before scaling, so the fraction 0.25 at height 400 lies at pixel
    // 300.
    return DeviceContext::toPixel((dc.reversed ? 1.0 - x : x) * dc.height);
}

void SliderLine::hitEdge(const DeviceContext& dc, int coordinate)
{
    const double tolerance = SliderMetrics::hitTolerance;
    // The start edge is tested first and wins when a short slider has both edges within the
    // tolerance.
    if (std::abs(coordinate - extentPixel(dc, extentStart)) <= tolerance)
        dragEdge = SliderHitKind::StartEdge;
    else if (std::abs(coordinate - extentPixel(dc, extentEnd)) <= tolerance)
        dragEdge = SliderHitKind::EndEdge;
    else
        dragEdge = 0;
}

void SliderLine::dragEdgeTo(const SliderDisplayMapping& mapping, float x)
{
    if (dragEdge == SliderHitKind::EndEdge) {
        extentEnd = x;
        // Dragging one edge past the other swaps their roles. With an extent of 0.2 to 0.4,
        // pulling the end to 0.1 gives 0.1 to 0.2 and the start edge is dragged from then on, so
        // the start never exceeds the end.
        if (extentStart > x) {
            std::swap(extentStart, extentEnd);
            dragEdge = SliderHitKind::StartEdge;
        }
    } else if (dragEdge == SliderHitKind::StartEdge) {
        extentStart = x;
        if (x > extentEnd) {
            std::swap(extentStart, extentEnd);
            dragEdge = SliderHitKind::EndEdge;
        }
    } else {
        // Without a grabbed edge begin and end must stay as they are.
        return;
    }
    begin = static_cast<float>(mapping.valueAt(std::min(extentStart, extentEnd)));
    end = static_cast<float>(mapping.valueAt(std::max(extentStart, extentEnd)));
}

SliderHarmonicRef SliderLine::nearestLine(const DeviceContext& dc, int coordinate, int sliderIndex)
{
    const int ai = dc.axisIndex();
    auto distance = [&](const Line& line) { return std::abs(line.pixel[size_t(ai)] - coordinate); };
    Line* best = nullptr;
    int bestDistance = 10000;
    if (!overtoneLines.empty() && distance(overtoneLines[0]) < 10001) {
        size_t i = 0;
        // Pixels run in one direction along a series, so the distance falls and then rises, and
        // the walk can stop at the first rise. With lines at 100, 140 and 165 and the pointer at
        // 150 the distances are 50, 10 and 15, so the second line is taken. Equal distances move
        // on to the farther harmonic.
        while (i + 1 < overtoneLines.size() && distance(overtoneLines[i + 1]) <= distance(overtoneLines[i]))
            ++i;
        best = &overtoneLines[i];
        bestDistance = distance(*best);
    }
    // An undertone as near as the best overtone replaces it.
    if (!undertoneLines.empty() && distance(undertoneLines[0]) <= bestDistance) {
        size_t i = 0;
        while (i + 1 < undertoneLines.size() && distance(undertoneLines[i + 1]) <= distance(undertoneLines[i]))
            ++i;
        best = &undertoneLines[i];
        bestDistance = distance(*best);
    }
    SliderHarmonicRef ref(sliderIndex, this, best ? best->harmonicIndex : 0, best);
    // No candidate names no line (the constructor would look up the fundamental).
    ref.line = best;
    ref.distance = best ? bestDistance : 10000;
    return ref;
}

SliderHarmonicRef SliderLine::hitTest(const DeviceContext& dc, double fraction, const QPoint& point, int sliderIndex)
{
    SliderHarmonicRef none;
    // Tested first, so an edge can be grabbed only from inside the extent, even if a point just
    // outside is within the tolerance.
    if (fraction < extentStart || fraction > extentEnd) {
        none.sliderIndex = sliderIndex;
        none.kind = SliderHitKind::OutsideExtent;
        return none;
    }
    const double tolerance = SliderMetrics::hitTolerance;
    const int along = dc.vertical ? point.x() : point.y();
    const int toStart = std::abs(along - extentPixel(dc, extentStart));
    const int toEnd = std::abs(along - extentPixel(dc, extentEnd));
    SliderHarmonicRef hit(sliderIndex, this, 0, nullptr);
    // Edges and handles belong to the slider and name no line. They are tested before labels and
    // lines, so they win where these overlap.
    hit.line = nullptr;
    if (toStart <= tolerance) {
        hit.kind = SliderHitKind::StartEdge;
        hit.distance = toStart;
        return hit;
    }
    if (toEnd <= tolerance) {
        hit.kind = SliderHitKind::EndEdge;
        hit.distance = toEnd;
        return hit;
    }
    const size_t ai = size_t(dc.axisIndex());
    if (sizerRect[ai].contains(point)) {
        hit.kind = SliderHitKind::SizerHandle;
        // The sizer stands for the deepest undertone, or for the fundamental when there are none.
        hit.harmonic = -numUndertones;
        return hit;
    }
    if (topHandleRect[ai].contains(point)) {
        hit.kind = SliderHitKind::TopHandle;
        return hit;
    }
    if (bottomHandleRect[ai].contains(point)) {
        hit.kind = SliderHitKind::BottomHandle;
        return hit;
    }
    SliderHarmonicRef nearest = nearestLine(dc, dc.vertical ? point.y() : point.x(), sliderIndex);
    if (nearest.line) {
        // Only the label of the line nearest to the pointer is tested, and a hit there counts as
        // distance 0.
        if (nearest.line->labelRect[ai].contains(point)) {
            nearest.kind = SliderHitKind::Label;
            nearest.distance = 0;
            return nearest;
        }
        if (nearest.distance <= tolerance) {
            nearest.kind = SliderHitKind::Line;
            return nearest;
        }
    }
    none.sliderIndex = sliderIndex;
    return none;
}

void SliderLine::measureLabels(DeviceContext& dc, bool showNoteName, bool showFrequency)
{
    // One size serves all labels, so the longest number is measured. With undertones a minus sign
    // is included: 12 overtones and 3 undertones are measured as -12.
    const int harmonic = numUndertones == 0 ? numOvertones : -std::max(numOvertones, numUndertones);
    const float top = overtoneLines.empty() ? frequency : overtoneLines.back().frequency;
    char buffer[Line::kLabelBufferSize] = {};
    Line::formatLabel(true, showNoteName, showFrequency, harmonic, buffer, true, -1, top, 0.0f);
    // The size must be taken before the next call writes the shorter text into the same buffer.
    fullLabelSize = dc.textExtent(QString::fromUtf8(buffer), true);
    Line::formatLabel(true, false, false, harmonic, buffer, true, -1, top, 0.0f);
    middleLabelSize = dc.textExtent(QString::fromUtf8(buffer), false);
}

void SliderLine::layoutLinePositions(DeviceContext& dc)
{
    const size_t ai = size_t(dc.axisIndex());
    // Stored per axis index, so this must run for the current axis before drawLabels or
    // nearestLine reads the pixels.
    for (Line& line : undertoneLines)
        line.pixel[ai] = dc.mapValue(line.frequency);
    for (Line& line : overtoneLines)
        line.pixel[ai] = dc.mapValue(line.frequency);
}

void SliderLine::drawLabels(DeviceContext& dc)
{
    const size_t ai = size_t(dc.axisIndex());
    const int length = dc.sliderAxisLength();
    // At least 1, because label pixels are divided by it to get fractions.
    const double axisLength = std::max(length, 1);
    pixelStart = DeviceContext::toPixel(extentStart * double(length));
    pixelEnd = DeviceContext::toPixel(extentEnd * double(length));
    const int bandStart = pixelStart + SliderMetrics::labelInset;
    const int bandEnd = pixelEnd - SliderMetrics::labelInset;
    const bool clip = (labelOverrides & kOwnFormatBit) == 0;
    focusedLabelHarmonic = kNoFocus;
    Line* focused = nullptr;
    LabelBox focusedBox;

    // Reused across sliders and frames (main thread only): drawing allocates nothing once grown.
    static std::vector<LabelBox> placed;
    placed.clear();
    auto placeSeries = [&](std::vector<Line>& lines, bool reverse, bool stackOnFundamental) {
        // The overtones start with no boxes. The undertones keep the first box placed, which is
        // the fundamental's if it has a label, so they stack against it and not against the
        // overtones.
        placed.resize(stackOnFundamental && !placed.empty() ? 1 : 0);
        const size_t count = lines.size();
        for (size_t i = 0; i < count; ++i) {
            Line& line = lines[reverse ? count - 1 - i : i];
            if (line.label.isEmpty())
                continue;
            const QSize size = line.fullLabel ? fullLabelSize : middleLabelSize;
            LabelBox box;
            box.acrossLength = dc.vertical ? size.height() : size.width();
            box.alongLength = dc.vertical ? size.width() : size.height();
            if (line.fullLabel && dc.vertical)
                box.alongLength = std::min(box.alongLength, std::max(bandEnd - bandStart, 0));
            // A label with a voice range may need more room than the common size, so its own width
            // counts when it is larger.
            if (line.rangeIndex >= 0)
                box.alongLength = std::max(box.alongLength, dc.labelWidth(line.label, line.harmonicIndex == 0));
            box.across = line.pixel[ai] - box.acrossLength / 2;
            box.along = bandStart;
            if (!placed.empty() && box.overlapsAcross(placed.back())) {
                const int next = placed.back().alongEnd() + 1;
                // An overlapping label moves one pixel past the previous one if it still fits,
                // otherwise it returns to the start of the band. After a box from 10 to 40 the
                // next starts at 41, and with length 30 it needs a band end above 72.
                if (next + box.alongLength + 1 < bandEnd)
                    box.along = next;
            }
            if (clip) {
                for (auto earlier = placed.rbegin(); earlier != placed.rend(); ++earlier) {
                    if (!box.overlapsAcross(*earlier))
                        break;
                    // An earlier box that covers this one's whole length along the slider hides
                    // part of it, so only the visible strip is kept. Against 100 to 120 across, a
                    // box from 110 to 130 shrinks to 120 to 130, and one from 90 to 110 to 90 to
                    // 100. The same position leaves a size of 0.
                    if (earlier->along <= box.along && earlier->alongEnd() >= box.alongEnd()) {
                        if (box.across < earlier->across)
                            box.acrossLength = earlier->across - box.across;
                        else {
                            const int cut = earlier->acrossEnd() - box.across;
                            box.across += cut;
                            box.acrossLength = std::max(box.acrossLength - cut, 0);
                        }
                        break;
                    }
                }
            }
            const QRect rect = box.toRect(dc);
            // The marked label is held back and drawn after both series, so that no other label
            // covers it.
            if (line.marked) {
                focused = &line;
                focusedBox = box;
            } else {
                dc.drawLabel(rect, line.drawnTextSize, line.label, line.labelColor(), false, line.harmonicIndex == 0);
            }
            // Kept for hitTest, and thus the trimmed rectangle when the label was cut.
            line.labelRect[ai] = rect;
            placed.push_back(box);
            const uint32_t colour = line.lineColor();
            const double labelStart = box.along / axisLength;
            const double labelEnd = box.alongEnd() / axisLength;
            // The line is drawn in two pieces, before and after its label, and a piece without
            // length is left out.
            if (labelStart > extentStart)
                dc.drawLineSegment(colour, extentStart, labelStart - extentStart, line.frequency);
            if (extentEnd > labelEnd)
                dc.drawLineSegment(colour, labelEnd, extentEnd - labelEnd, line.frequency);
        }
    };
    // Overtones go first because the undertones stack on the fundamental's box placed here.
    placeSeries(overtoneLines, false, false);
    placeSeries(undertoneLines, false, true);

    if (focused) {
        dc.drawLabel(focusedBox.toRect(dc), focused->drawnTextSize, focused->label, focused->labelColor(), true,
            focused->harmonicIndex == 0);
        focusedLabelHarmonic = focused->harmonicIndex;
        lastFocusedLabelHarmonic = focused->harmonicIndex;
    } else {
        // With no marked line the harmonic focused last is kept.
        focusedLabelHarmonic = lastFocusedLabelHarmonic;
    }
    drawnSelection = selectedHarmonics;
    dc.endSlider();
}

void SliderLine::layoutHandles(DeviceContext& dc, float limitFrequency)
{
    float top = overtoneLines.empty() ? frequency : overtoneLines.back().frequency;
    float bottom = undertoneLines.empty() ? frequency : undertoneLines.back().frequency;
    // A positive limit replaces only the end on its side of the fundamental; 0 or less leaves both
    // ends at the outermost lines.
    if (limitFrequency > 0.0f) {
        if (limitFrequency > frequency)
            top = limitFrequency;
        else
            bottom = limitFrequency;
    }
    const double centre = (double(extentStart) + extentEnd) / 2.0;
    const size_t ai = size_t(dc.axisIndex());
    // Half the label height is added so that the handles clear the label centred on the outermost
    // line. measureLabels must therefore have run before.
    const int offset = SliderMetrics::handleGap + fullLabelSize.height() / 2;
    topHandleRect[ai] = dc.handleRect(offset, 0, centre, top);
    bottomHandleRect[ai] = dc.handleRect(offset, 1, centre, bottom);
    const bool active = dragEdge != 0 || (handleFlags & 4u) != 0;
    // The colour of an edge drag takes precedence over that of a selected slider.
    const int fill = dragEdge != 0 ? ColorTable::ActiveHandleFill
        : isSelected               ? ColorTable::Selected
                                   : ColorTable::SizerHandleFill;
    const QRect sizer = dc.drawSizerHandle(SliderMetrics::sizerOffset, active ? 2 : 1, ColorTable::getColorRgb(fill),
        ColorTable::getColorRgb(ColorTable::SizerHandleFrame), centre, bottom);
    sizerRect[ai] = sizer;
    sizerSpan[ai] = dc.vertical ? QPoint(sizer.left(), sizer.right()) : QPoint(sizer.top(), sizer.bottom());
}
