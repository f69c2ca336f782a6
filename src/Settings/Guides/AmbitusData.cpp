/*
 * Keeps a set of frequency ranges, moves it to and from XML, and finds the range nearest to a
 * frequency. Reading translates the stored names into display texts and ends with update, which in
 * display modes 1 and 2 derives the edges, and in mode 2 also the centres and colours. Code that
 * later changes the mode, the radius, a centre, a period or an octave has to call update itself
 * before the ranges agree again. lookupFrequency measures against the centres, so it relies on
 * them being current.
 */
#include "Settings/Guides/AmbitusData.h"

#include "Core/Text/UiTextProvider.h"
#include "Settings/Colors/ColorTable.h"
#include "Settings/Colors/ColorWords.h"
#include "Settings/Options/EnumAttribute.h"
#include "Settings/Analyzer/SpectralColorSource.h"

#include <algorithm>
#include <cmath>

namespace Options {

namespace {

// One cent as a natural logarithm, ln 2 / 1200. The next constant is its reciprocal, so one turns
// cents into a frequency ratio through exp and the other turns a ratio back into cents through
// log.
constexpr double kLn2Over1200 = 0.0005776226504666211;
constexpr double kCentsPerLn = 1731.2340490667561;
// Transposed frequencies are raised by octaves up to the frequencies of visible light.
constexpr double kLightFrequency = 3.8e14;

// Undoes writeColorWord, which stores the 32 bits as a signed number: 0xFFFFFFFF is written as -1,
// and the cast brings back the same bits. An empty or unreadable attribute leaves the word as it
// was.
void readColorWord(uint32_t& word, const XmlAttribute& attribute)
{
    long value = 0;
    if (getAttributeLong(value, attribute) && !attribute.isEmpty())
        word = static_cast<uint32_t>(value);
}

void writeColorWord(XmlElement& element, const char* name, uint32_t word)
{
    setAttributeInt(element.getOrCreateAttribute(name), static_cast<int>(word));
}

AmbitusData::Range readRange(const XmlElement& e)
{
    AmbitusData::Range range("", 0, -1, 0.0, 0.1, 0.9, 1.0);
    getAttributeString(range.name, e.attribute("name"));
    getAttributeDouble(range.center, e.attribute("center"));
    getAttributeDouble(range.period, e.attribute("period"));
    getAttributeInt(range.octave, e.attribute("octave"));
    readColorWord(range.customColor, e.attribute("customColor"));
    readColorWord(range.endColor, e.attribute("endColor"));
    getAttributeDouble(range.outerStart, e.attribute("outerStart"));
    getAttributeDouble(range.innerStart, e.attribute("innerStart"));
    getAttributeDouble(range.innerEnd, e.attribute("innerEnd"));
    getAttributeDouble(range.outerEnd, e.attribute("outerEnd"));
    // The attribute "color" holds the kind; the colour words themselves are in customColor and
    // endColor.
    readEnumAttribute(range.colorKind, e.attribute("color"), 0, 4, 0);
    getAttributeInt(range.track, e.attribute("track"));
    // Both shown texts derive from the stored name, so this has to follow the reading of name.
    range.displayName = UiTextProvider::translateContent(range.name);
    range.label = QString::fromStdString(range.displayName);
    return range;
}

void writeRange(XmlElement& parent, const AmbitusData::Range& range)
{
    XmlElement e = parent.appendChild("Range");
    e.setAttribute("name", range.name);
    setAttributeDouble(e.getOrCreateAttribute("center"), range.center);
    setAttributeDouble(e.getOrCreateAttribute("period"), range.period);
    setAttributeInt(e.getOrCreateAttribute("octave"), range.octave);
    writeColorWord(e, "customColor", range.customColor);
    writeColorWord(e, "endColor", range.endColor);
    setAttributeDouble(e.getOrCreateAttribute("outerStart"), range.outerStart);
    setAttributeDouble(e.getOrCreateAttribute("innerStart"), range.innerStart);
    setAttributeDouble(e.getOrCreateAttribute("innerEnd"), range.innerEnd);
    setAttributeDouble(e.getOrCreateAttribute("outerEnd"), range.outerEnd);
    setAttributeInt(e.getOrCreateAttribute("color"), range.colorKind);
    setAttributeInt(e.getOrCreateAttribute("track"), range.track);
}

} // namespace

AmbitusData::Range::Range(const std::string& rangeName, uint32_t color, int column, double outerLow,
    double innerLow, double innerHigh, double outerHigh)
    : name(rangeName)
    , displayName(rangeName)
    , label(QString::fromStdString(rangeName))
    , outerStart(outerLow)
    , innerStart(innerLow)
    , innerEnd(innerHigh)
    , outerEnd(outerHigh)
    , colorKind(2)
    , customColor(color)
    , track(column)
{
}

// Kinds 3 and 4 get the voice colour here as well; endColor plays no part.
uint32_t AmbitusData::Range::color() const
{
    if (colorKind == 2)
        return customColor;
    return ColorTable::getColorRgb(colorKind != 0 ? ColorTable::RangeVoice : ColorTable::RangeOvertone);
}

// The inner edges meet at the centre and only the outer ones spread. A centre of 440 Hz with a
// radius of 20 cents gives about 434.9 and 445.1 Hz; a centre of 0 puts all four edges at 0.
void AmbitusData::Range::setCenterRadius(double radius)
{
    innerStart = center;
    innerEnd = center;
    outerStart = center * std::exp(-radius * kLn2Over1200);
    outerEnd = center * std::exp(radius * kLn2Over1200);
}

void AmbitusData::Range::computeFromPeriod(double radius)
{
    // Also a NaN period counts as none.
    if (!(period > 0.0)) {
        center = 0.0;
        transposedFrequency = 0.0;
    } else {
        // Below octave 1 the period is a frequency to be shifted: 440 with octave -1 gives 220 Hz.
        // From octave 1 on it is a duration whose frequency is raised: 86400 s with octave 24
        // gives 16777216 / 86400, about 194.2 Hz.
        const double factor = std::ldexp(1.0, octave);
        center = octave < 1 ? factor * period : factor / period;
        transposedFrequency = center;
        // The 194.2 Hz of a day take 41 doublings to reach about 4.27e14 Hz. The test against 0
        // matters because doubling 0 would never end the loop.
        while (transposedFrequency > 0.0 && transposedFrequency < kLightFrequency)
            transposedFrequency *= 2.0;
    }
    customColor = colorToBgr(SpectralColorSource::color(transposedFrequency));
    // Has to come after center is set, since the edges are computed from it.
    setCenterRadius(radius);
}

AmbitusData::AmbitusData()
{
    resetToBuiltIn();
}

AmbitusData::~AmbitusData() = default;

void AmbitusData::resetToBuiltIn()
{
    readOnly = true;
    isDefault = true;
    isVisible = true;
    displayVoiceRanges = true;
    displayNoteLines = true;
    showCentDistOnLabels = true;
    repeatAllOctaves = false;
    displayMode = 0;
    centRadius = 20.0;
    numTracks = -1;
    const uint32_t voice = 0xFF968C;
    // These ranges have edges but no centre, which fits display mode 0 set above. Under mode 1
    // update would move all their edges to 0.
    ranges = {
        Range("Bass", voice, -1, 73.4, 87.3, 294.0, 330.0),
        Range("Tenor", voice, -1, 124.0, 131.0, 494.0, 587.0),
        Range("Alto", voice, -1, 147.0, 165.0, 784.0, 880.0),
        Range("Soprano", voice, -1, 220.0, 260.0, 1047.0, 1319.0),
        Range("Overtones", 0x0080FF, -1, 330.0, 392.0, 2349.0, 3520.0),
    };
}

void AmbitusData::readFromElement(const XmlElement& element)
{
    // The stored list replaces the current one, so the built-in ranges from the constructor do not
    // mix with it.
    ranges.clear();
    for (const XmlElement& child : element.children("Range"))
        ranges.push_back(readRange(child));

    category = element.attribute("category").value();
    description = element.attribute("description").value();
    displayCategory = translatedText(category);
    displayDescription = translatedText(description);

    getAttributeInt(rangeBorder, element.attribute("rangeBorder"));
    getAttributeBool(readOnly, element.attribute("readOnly"));
    getAttributeBool(isDefault, element.attribute("isDefault"));
    getAttributeBool(isVisible, element.attribute("isVisible"));
    getAttributeBool(displayVoiceRanges, element.attribute("displayVoiceRanges"));
    getAttributeBool(displayNoteLines, element.attribute("displayNoteLines"));
    getAttributeBool(showCentDistOnLabels, element.attribute("showCentDistOnLabels"));
    readEnumAttribute(displayMode, element.attribute("displayMode"), 0, 2, 0);
    getAttributeDouble(centRadius, element.attribute("centRadius"));
    getAttributeBool(repeatAllOctaves, element.attribute("repeatAllOctaves"));
    getAttributeInt(numTracks, element.attribute("numTracks"));
    // Has to come last, because it uses the ranges, displayMode and centRadius read above. In mode
    // 2 it replaces the stored centres and may reorder the list. Passing false keeps the stored
    // names from being overwritten by their translations.
    update(false);
}

void AmbitusData::writeToElement(XmlElement& element) const
{
    for (const Range& range : ranges)
        writeRange(element, range);
    // The shown texts are what is stored, so a later read takes them as category and description.
    element.setAttribute("category", displayCategory);
    element.setAttribute("description", displayDescription);
    setAttributeInt(element.getOrCreateAttribute("rangeBorder"), rangeBorder);
    setAttributeBool(element.getOrCreateAttribute("readOnly"), readOnly);
    setAttributeBool(element.getOrCreateAttribute("isDefault"), isDefault);
    setAttributeBool(element.getOrCreateAttribute("isVisible"), isVisible);
    setAttributeBool(element.getOrCreateAttribute("displayVoiceRanges"), displayVoiceRanges);
    setAttributeBool(element.getOrCreateAttribute("displayNoteLines"), displayNoteLines);
    setAttributeBool(element.getOrCreateAttribute("showCentDistOnLabels"), showCentDistOnLabels);
    setAttributeInt(element.getOrCreateAttribute("displayMode"), displayMode);
    setAttributeDouble(element.getOrCreateAttribute("centRadius"), centRadius);
    setAttributeBool(element.getOrCreateAttribute("repeatAllOctaves"), repeatAllOctaves);
    setAttributeInt(element.getOrCreateAttribute("numTracks"), numTracks);
}

// Mode 0 leaves the edges as they were read or set.
void AmbitusData::update(bool adoptDisplayNames)
{
    if (displayMode == 2) {
        for (Range& range : ranges)
            range.computeFromPeriod(centRadius);
        // Ranges without a period have the transposed frequency 0 and come first, and equal ones
        // keep their order. Positions change here, so an index from an earlier lookupFrequency may
        // mean another range afterwards.
        std::stable_sort(ranges.begin(), ranges.end(),
            [](const Range& a, const Range& b) { return a.transposedFrequency < b.transposedFrequency; });
    } else if (displayMode == 1) {
        for (Range& range : ranges)
            range.setCenterRadius(centRadius);
    }
    if (adoptDisplayNames) {
        for (Range& range : ranges)
            range.name = range.displayName;
    }
}

// Starts from the stored name, so an edited display name is lost here unless update(true) has
// adopted it first.
void AmbitusData::translateRangeNames()
{
    for (Range& range : ranges) {
        range.displayName = translatedText(range.name);
        range.label = QString::fromStdString(range.displayName);
    }
}

void AmbitusData::translateTexts()
{
    translateRangeNames();
    // An empty source text leaves the shown text alone instead of blanking it.
    if (!description.empty())
        displayDescription = translatedText(description);
    if (!category.empty())
        displayCategory = translatedText(category);
}

uint32_t AmbitusData::lookupFrequency(float frequency, int& index, float& cents, QColor& colour) const
{
    colour = SpectralColorSource::color(frequency);
    const uint32_t word = colorToBgr(colour);
    if (displayMode == 0)
        return word;

    double best = 1e9;
    double bestSigned = 0.0;
    int bestIndex = -1;
    // The comparison is strict, so of two equally near ranges the earlier one wins. A frequency of
    // 0 or below matches nothing, as its logarithm is not finite.
    for (size_t i = 0; i < ranges.size(); ++i) {
        // Positive when the frequency lies above the centre: 445 Hz against 440 Hz is about 19.6
        // cents.
        const double signedCents = std::log(frequency / ranges[i].center) * kCentsPerLn;
        double distance = std::fabs(signedCents);
        // Folds the distance into 0 to 600 cents, so that a tone just short of an octave away
        // counts as near: 1190 becomes 10.
        if (repeatAllOctaves) {
            distance = std::fmod(distance, 1200.0);
            if (distance >= 600.0)
                distance = 1200.0 - distance;
        }
        // A range without a centre gives NaN or infinity and never wins.
        if (distance < best) {
            best = distance;
            bestSigned = signedCents;
            bestIndex = static_cast<int>(i);
        }
    }
    index = -1;
    // A distance of exactly centRadius still counts. On this return cents keeps the caller's
    // value, so it means something only when index is not -1.
    if (bestIndex < 0 || best > centRadius || !showCentDistOnLabels)
        return word;
    index = bestIndex;
    // bestSigned is still unfolded. With repeated octaves, 437 Hz against a centre of 220 Hz is
    // about 1188.2 cents, which becomes -11.8, slightly below the octave.
    double s = std::fmod(bestSigned, 1200.0);
    if (s >= 600.0)
        s -= 1200.0;
    else if (s <= -600.0)
        s += 1200.0;
    cents = static_cast<float>(s);
    return word;
}

std::string AmbitusData::translatedText(const std::string& text)
{
    return UiTextProvider::translateContent(text);
}

AmbitusData& AmbitusData::active()
{
    // Created with the built-in set on the first call. Callers get a reference to the one object,
    // so a change made through it shows in later calls.
    static AmbitusData set;
    return set;
}

} // namespace Options
