/*
 * Maps frequencies to pixels through an axis unit, Hz in linear mode or octaves above the
 * reference frequency in logarithmic mode. setRange derives the axis from the requested ends, the
 * pixel setters keep the drawing side, and updateRatios joins the two, so it has to follow a
 * change to either. Scrolling, zooming and loading work out new ends and pass them to setRange,
 * which also marks the axis as changed. The requested ends are kept apart from the shown ones,
 * which may be moved to piano-key edges taken from the installed NoteScale.
 */
#include "Analysis/Display/LinLogConverter.h"

#include "Analysis/Display/NoteScale.h"
#include "Core/Text/UiTextProvider.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kLogLimit = 200000.0;
constexpr double kLinearLimit = 20000.0;
constexpr double kPianoKeyLow = 16.0;
constexpr double kPianoKeyHigh = 18000.0;
// 1200 / ln 2, so the natural logarithm of a frequency ratio times this is the interval in cents.
constexpr double kCentsPerLn2 = 1731.2340490667561;
constexpr double kSmallestZoomCents = 300.0;
constexpr double kWheelStep = 120.0;
constexpr double kWheelFactor = 1.1;
constexpr double kGestureTolerance = 1e-9;
constexpr int kSummaryTextId = 74;
constexpr const char* kSummaryFallback = "%s-%s / %i-%i Hz; %s";

double roundHalfAway(double value)
{
    return std::round(value);
}

// The tolerance is relative for large values and absolute below 1, so values near zero can still
// match.
bool nearlyEqual(double a, double b)
{
    return std::fabs(a - b) <= kGestureTolerance * std::max({ std::fabs(a), std::fabs(b), 1.0 });
}

// Fills the %s and %i conversions of a table text in order, without handing
// the text to printf; anything else stays as written.
std::string fillSummary(const std::string& format, const std::string (&texts)[3], const int (&numbers)[2])
{
    // Conversions beyond the supplied three texts and two numbers stay in the output as written.
    // With empty note names the fallback format gives "- / 16-4186 Hz; log".
    std::string out;
    int textIndex = 0;
    int numberIndex = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            const char kind = format[i + 1];
            if (kind == 's' && textIndex < 3) {
                out += texts[textIndex++];
                ++i;
                continue;
            }
            if ((kind == 'i' || kind == 'd') && numberIndex < 2) {
                out += std::to_string(numbers[numberIndex++]);
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

} // namespace

LinLogConverter::LinLogConverter(double lowestFrequency)
    : m_lowestFrequency(lowestFrequency)
{
    // The initialisers leave the span and both ratios at 0; this call makes them usable.
    setRange(false, 16.0, 4186.0);
}

// Pixel size, scale mode and the inverted and swap flags also return to their defaults.
void LinLogConverter::reset()
{
    *this = LinLogConverter(m_lowestFrequency);
}

void LinLogConverter::updateRatios()
{
    m_unitsPerPixel = m_axisSpan / m_pixelLength;
    m_pixelsPerUnit = m_pixelLength / m_axisSpan;
}

void LinLogConverter::setPixelSize(int pixels)
{
    // At least one pixel, so that the units per pixel stay finite.
    m_pixelLength = std::max(pixels, 1);
    m_endPixel = m_pixelLength;
    m_firstPixel = 0.0;
    m_centrePixel = m_pixelLength / 2.0;
    if (m_axisSpan <= 0.0)
        m_axisSpan = 1.0;
    updateRatios();
}

void LinLogConverter::setPixelRange(double first, double end)
{
    if (m_axisSpan <= 0.0)
        m_axisSpan = 1.0;
    // With swapping off, a reversed range is kept: the length turns negative and frequencies run
    // from the higher pixel down to the lower one.
    if (first > end && m_swapAllowed)
        std::swap(first, end);
    m_firstPixel = first;
    m_endPixel = end;
    m_pixelLength = end - first;
    m_centrePixel = first + m_pixelLength / 2.0;
    updateRatios();
}

void LinLogConverter::setRange(bool adjust, double minimum, double maximum)
{
    // An end that is not finite becomes 0, which logarithmic mode then raises to the lowest
    // frequency.
    if (!std::isfinite(minimum))
        minimum = 0.0;
    if (!std::isfinite(maximum))
        maximum = 0.0;
    if (isLogarithmic()) {
        minimum = std::max(minimum, m_lowestFrequency);
        maximum = std::max(maximum, m_lowestFrequency);
    }
    if (maximum < minimum && m_swapAllowed)
        std::swap(minimum, maximum);
    // Keeps the requested ends at least 1 Hz apart, so the span that updateRatios divides by does
    // not start from equal ends.
    if (std::fabs(maximum - minimum) < 1.0)
        maximum = minimum + 1.0;
    // Stored before the piano-key adjustment, so applying the range again starts from the request
    // and does not widen it step by step.
    m_requiredMin = minimum;
    m_requiredMax = maximum;
    m_adjustPianoKeys = adjust;

    double low = minimum;
    double high = maximum;
    const NoteScale* scale = NoteScale::installed();
    if (adjust && scale) {
        const int size = scale->gridSize();
        if (low >= kPianoKeyLow && low <= kPianoKeyHigh) {
            // The low end moves to a grid edge near its nearest note; an entry outside the table
            // leaves it as requested.
            const int entry = scale->keyPosition(scale->noteIndex(low)) + 1;
            if (entry >= 0 && entry < size)
                low = scale->gridFrequency(entry);
        }
        if (high >= kPianoKeyLow && high <= kPianoKeyHigh) {
            const int position = scale->keyPosition(scale->noteIndex(high));
            if (position >= -1 && position < size - 4)
                high = scale->gridFrequency(position + 5);
        }
    }

    // The reference is the shown low end, so a logarithmic axis starts at about 0 and ends at its
    // width in octaves: 16 to 4186 Hz gives about 8.03.
    m_referenceFrequency = low;
    m_inverseReference = 1.0 / low;
    if (isLogarithmic()) {
        m_axisStart = low > 0.0 ? std::log2(low * m_inverseReference) : 0.0;
        m_axisEnd = high > 0.0 ? std::log2(m_inverseReference * high) : 0.0;
    } else {
        m_axisStart = low;
        m_axisEnd = high;
    }
    m_axisSpan = m_axisEnd - m_axisStart;
    m_axisCentre = (m_axisStart + m_axisEnd) / 2.0;
    updateRatios();
    m_changed = true;
}

// Without reapply the axis bounds stay in the old mode's unit until the next setRange. Reapplying
// turns piano-key adjustment on, whatever it was before.
void LinLogConverter::setScaleMode(int mode, bool reapply)
{
    if (mode == m_scaleMode)
        return;
    m_scaleMode = mode;
    m_changed = true;
    if (reapply)
        setRange(true, m_requiredMin, m_requiredMax);
}

void LinLogConverter::assignKeepingPixels(const LinLogConverter& other)
{
    const double pixelLength = m_pixelLength;
    const bool inverted = m_inverted;
    *this = other;
    // The copied ratios belong to the other's pixel length, so setPixelSize computes them again.
    // It also puts the first pixel back to 0.
    if (pixelLength != other.m_pixelLength || inverted != other.m_inverted) {
        setPixelSize(static_cast<int>(pixelLength));
        m_inverted = inverted;
    }
}

// In logarithmic mode a frequency of 0 or less gives 0, the unit of the reference frequency, since
// it has no logarithm.
double LinLogConverter::unit(double frequency) const
{
    if (!isLogarithmic())
        return frequency;
    return frequency > 0.0 ? std::log2(frequency * m_inverseReference) : 0.0;
}

// Measured from the centre of the axis. With 16 to 4186 Hz on 100 pixels, 64 Hz is 2 octaves up
// and lands at about pixel 24.9.
double LinLogConverter::frequencyToPixel(double frequency) const
{
    return (unit(frequency) - m_axisCentre) * m_pixelsPerUnit + m_centrePixel;
}

double LinLogConverter::pixelToFrequency(double pixel) const
{
    const double u = m_axisCentre + (pixel - m_centrePixel) * m_unitsPerPixel;
    return isLogarithmic() ? m_referenceFrequency * std::exp2(u) : u;
}

// A positive delta moves the view towards lower frequencies. At a limit the view stops with its
// span kept: a linear view of 100 to 1100 Hz pushed below a lowest frequency of 20 Hz becomes 20
// to 1020 Hz.
bool LinLogConverter::scrollByPixels(double delta)
{
    const double span = m_axisSpan;
    double low = pixelToFrequency(-delta);
    double high = 0.0;
    if (isLogarithmic()) {
        if (low < m_lowestFrequency) {
            low = m_lowestFrequency;
            // The span is in octaves here, so keeping it means keeping the ratio of the ends, not
            // their difference in Hz.
            high = m_lowestFrequency * std::exp2(span);
        } else {
            high = pixelToFrequency(m_pixelLength - delta);
            if (high > kLogLimit) {
                low = kLogLimit * std::exp2(-span);
                high = kLogLimit;
            }
        }
    } else {
        if (low < m_lowestFrequency) {
            low = m_lowestFrequency;
            high = std::min(m_lowestFrequency + span, kLinearLimit);
        } else {
            high = pixelToFrequency(m_pixelLength - delta);
            if (high > kLinearLimit) {
                low = std::max(kLinearLimit - span, m_lowestFrequency);
                high = kLinearLimit;
            }
        }
    }
    // The scrolled ends become the requested ones, and piano-key adjustment goes off so that they
    // are not moved to key edges.
    setRange(false, low, high);
    return true;
}

// A factor above 1 zooms in, and the frequency at pivot keeps its pixel unless a limit intervenes.
// On 100 pixels with pivot 25 and factor 2, pixels 12.5 to 62.5 fill the axis. A refused zoom
// returns false before anything is changed.
bool LinLogConverter::zoomAroundPixel(bool allowLimit, double pivot, double anchor, double factor)
{
    if (!(factor > 0.0) || !std::isfinite(factor))
        return false;
    const double length = m_pixelLength;
    double low = pixelToFrequency(pivot - pivot / factor);
    double high = pixelToFrequency(pivot + (length - pivot) / factor);
    // Shifts the range up in Hz instead of cutting it at the lowest frequency.
    if (low < m_lowestFrequency) {
        high += m_lowestFrequency - low;
        low = m_lowestFrequency;
    }
    if (high > kLogLimit) {
        if (!allowLimit)
            return false;
        high = kLogLimit;
    }
    if (!(high > low))
        return false;
    // Refuses to zoom in to 300 cents or less, such as 1000 to 1180 Hz at about 287 cents. Factors
    // below 1 skip the test, so a narrow view can still be widened.
    if (factor >= 1.0 && low > 0.0 && high > 0.0 && std::log(high / low) * kCentsPerLn2 <= kSmallestZoomCents)
        return false;
    setRange(false, low, high);
    // An anchor of 0 means none; otherwise the centre pixel shifts by whole pixels to bring that
    // frequency to the pivot.
    if (anchor != 0.0) {
        const double anchorPixel = roundHalfAway(frequencyToPixel(anchor));
        const double d = std::trunc(anchorPixel - pivot);
        if (d != 0.0)
            m_centrePixel -= d;
    }
    return true;
}

bool LinLogConverter::zoomByWheel(LinLogWheelZoomState& state, double pivot, double key, double delta)
{
    const double currentMin = pixelToFrequency(m_firstPixel);
    const double currentMax = pixelToFrequency(m_endPixel);
    // A gesture goes on only while the key, the pixel length and the visible ends match what the
    // last event left, so a scroll or resize in between starts a new one.
    const bool continues = state.active && nearlyEqual(state.key, key)
        && nearlyEqual(state.pixelLength, m_pixelLength) && nearlyEqual(state.currentMinimum, currentMin)
        && nearlyEqual(state.currentMaximum, currentMax);
    if (!continues) {
        state.startMinimum = state.currentMinimum = currentMin;
        state.startMaximum = state.currentMaximum = currentMax;
        state.pivot = pivot;
        state.key = key;
        state.pixelLength = m_pixelLength;
        state.accumulatedDelta = 0.0;
        state.active = true;
    }
    const double previousDelta = state.accumulatedDelta;
    state.accumulatedDelta += delta;
    // Each event zooms a copy from the gesture's start range by the total wheel movement, around
    // the first pivot, so rounding does not build up. Three steps of 120 give 1.1^3 = 1.331.
    LinLogConverter zoomed(*this);
    zoomed.setRange(false, state.startMinimum, state.startMaximum);
    if (!zoomed.zoomAroundPixel(true, state.pivot, 0.0, std::pow(kWheelFactor, state.accumulatedDelta / kWheelStep))) {
        // Drops the refused movement, so wheeling back responds at once instead of first undoing
        // it.
        state.accumulatedDelta = previousDelta;
        return false;
    }
    *this = zoomed;
    state.currentMinimum = pixelToFrequency(m_firstPixel);
    state.currentMaximum = pixelToFrequency(m_endPixel);
    return true;
}

bool LinLogConverter::centreOnFrequency(double frequency)
{
    const double pixel = roundHalfAway(frequencyToPixel(frequency));
    // Scrolling moves what is at pixel -delta to the start, so the frequency
    // comes to the centre by the distance from its pixel to the centre.
    if (m_inverted)
        return scrollByPixels(m_firstPixel + (m_endPixel - 1.0 - pixel) - m_centrePixel);
    // On 100 pixels a frequency at pixel 30 gives a delta of 20 and moves to pixel 50. Near a
    // limit scrollByPixels stops earlier.
    return scrollByPixels(m_centrePixel - pixel);
}

// Looks up the requested end, not the one moved to a key edge; -1 without an installed scale.
int LinLogConverter::lowestNoteIndex() const
{
    const NoteScale* scale = NoteScale::installed();
    return scale ? scale->scaleNoteIndex(m_requiredMin) : -1;
}

int LinLogConverter::highestNoteIndex() const
{
    const NoteScale* scale = NoteScale::installed();
    return scale ? scale->scaleNoteIndex(m_requiredMax) : -1;
}

void LinLogConverter::readFromElement(const XmlElement& element)
{
    int mode = 0;
    getAttributeInt(mode, element.attribute("scaleMode"));
    // The mode is set before setRange runs, because it decides the clamping and the axis unit.
    m_scaleMode = mode != 0 ? kLogarithmic : kLinear;
    getAttributeDouble(m_requiredMin, element.attribute("requiredMin"));
    getAttributeDouble(m_requiredMax, element.attribute("requiredMax"));
    getAttributeBool(m_adjustPianoKeys, element.attribute("adjustPianoKeys"));
    setRange(m_adjustPianoKeys, m_requiredMin, m_requiredMax);
}

void LinLogConverter::writeToElement(XmlElement& element) const
{
    setAttributeInt(element.getOrCreateAttribute("scaleMode"), m_scaleMode);
    // The requested ends are written, so that loading can repeat the adjustment from the same
    // values.
    setAttributeDouble(element.getOrCreateAttribute("requiredMin"), m_requiredMin);
    setAttributeDouble(element.getOrCreateAttribute("requiredMax"), m_requiredMax);
    setAttributeBool(element.getOrCreateAttribute("adjustPianoKeys"), m_adjustPianoKeys);
}

std::string LinLogConverter::valueSummary() const
{
    std::string format = UiTextProvider::text(kSummaryTextId).toStdString();
    if (format.empty())
        format = kSummaryFallback;
    const NoteScale* scale = NoteScale::installed();
    const std::string lowName = scale ? scale->noteName(scale->noteIndex(m_requiredMin)) : std::string();
    const std::string highName = scale ? scale->noteName(scale->noteIndex(m_requiredMax)) : std::string();
    const std::string texts[3] = { lowName, highName, isLogarithmic() ? "log" : "lin" };
    // Adding 0.5 before the cut to int rounds these ends to whole Hz.
    const int numbers[2] = { static_cast<int>(m_requiredMin + 0.5), static_cast<int>(m_requiredMax + 0.5) };
    return fillSummary(format, texts, numbers);
}
