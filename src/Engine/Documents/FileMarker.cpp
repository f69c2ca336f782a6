/*
 * Keeps a marker's range, text, packed colour and optional peak together while it is built,
 * edited, merged, compared and stored as XML. The title and number text are derived in setText,
 * which also looks at the colour and the range, so both have to be in place before it runs. The
 * peak's five fields describe one peak and are cleared or replaced as a group. Comparisons use the
 * decoded colour and kind, not the packed value.
 */
#include "Engine/Documents/FileMarker.h"

#include "Core/Xml/XmlAttributes.h"
#include "Engine/Documents/FileMarkerRecord.h"
#include "Engine/Documents/MarkerColor.h"

#include <algorithm>
#include <utility>

FileMarker::FileMarker(const FrameRange& markerRange)
    : range(markerRange)
{
}

FileMarker::FileMarker(int64_t markerId, const FrameRange& markerRange, uint32_t storedColor, bool selected)
    : id(markerId)
    , range(markerRange)
    , color(storedColor)
    , state(selected ? 1 : 0)
{
}

FileMarker::FileMarker(int64_t owningFileId, int64_t markerId, const FrameRange& markerRange,
    const std::string& markerText, uint32_t storedColor, bool selected)
    : id(markerId)
    , fileId(owningFileId)
    , range(markerRange)
    , color(storedColor)
    , state(selected ? 1 : 0)
{
    setText(markerText);
}

FileMarker::FileMarker(int64_t owningFileId, int64_t markerId, const FrameRange& markerRange,
    const std::string& markerText, uint32_t rgbColor, int markerKind, bool selected)
    : id(markerId)
    , fileId(owningFileId)
    , range(markerRange)
    , state(selected ? 1 : 0)
{
    setColor(rgbColor, markerKind);
    setText(markerText);
}

FileMarker::FileMarker(const FileMarkerRecord& record)
{
    record.toMarker(*this);
}

FileMarker::FileMarker(const FileMarker& other, int64_t newFileId)
    : FileMarker(other)
{
    fileId = newFileId;
}

FileMarker& FileMarker::operator=(const FileMarkerRecord& record)
{
    record.toMarker(*this);
    return *this;
}

void FileMarker::setText(const std::string& newText)
{
    text = newText;
    // Without a break the search gives npos, and substr then takes the whole text.
    title = text.substr(0, text.find_first_of("\t\n\r"));
    numberText.clear();
    // Only a colour with top byte 1 on a range that is not empty gets a number. The first run of
    // digits in the title counts: "Take 12b 7" gives "12".
    if ((color >> 24) != 1 || range.isEmpty())
        return;
    const size_t first = title.find_first_of("0123456789");
    if (first == std::string::npos)
        return;
    const size_t last = title.find_first_not_of("0123456789", first);
    numberText = title.substr(first, last == std::string::npos ? std::string::npos : last - first);
}

void FileMarker::clearPeak()
{
    traceIndex = -1;
    peakPosition = -1;
    peakDistance = -1.0f;
    peakFrequency = 0.0f;
    peakIntensity = 0.0f;
}

void FileMarker::setRange(const FrameRange& newRange)
{
    range = newRange;
    // The end is exclusive: with a range of 100 to 200 a peak at 199 stays and one at 200 is
    // cleared.
    if (hasPeak() && (peakPosition < range.start || peakPosition >= range.end))
        clearPeak();
}

// Goes through setRange, so a peak left outside is cleared here too. Without putInOrder a reversed
// range is stored as it is, and no peak survives it, since no position lies inside.
int64_t FileMarker::setMarkerRange(const FrameRange& newRange, bool putInOrder)
{
    FrameRange ordered = newRange;
    if (putInOrder && ordered.start > ordered.end)
        std::swap(ordered.start, ordered.end);
    setRange(ordered);
    return 0;
}

void FileMarker::setColor(uint32_t rgbColor, int markerKind)
{
    // The order of the tests matters: kind 2 wins over whatever colour is given, and a value with
    // its top bit set ignores the kind. Otherwise the two are packed: colour 0x0000FF with kind 1
    // becomes 0x010000FF.
    if (markerKind == 2)
        color = DescriptionColor;
    else if (static_cast<int32_t>(rgbColor) < 0)
        color = rgbColor;
    else
        color = (rgbColor & 0xFFFFFFu) | (static_cast<uint32_t>(markerKind) << 24);
}

uint32_t FileMarker::rgb() const
{
    uint32_t value = 0;
    decodeMarkerColor(color, value, range.start == range.end);
    return value;
}

int FileMarker::kind() const
{
    uint32_t value = 0;
    return decodeMarkerColor(color, value, range.start == range.end);
}

void FileMarker::mergeFrom(const FileMarker& other)
{
    range = FrameRange(std::min(range.start, other.range.start), std::max(range.end, other.range.end));
    // The text grows only behind a line break, so the title derived from its first line stays the
    // same.
    text += '\n';
    text += other.text;
    // On equal intensity the marker keeps its own peak.
    if (other.hasPeak() && (!hasPeak() || other.peakIntensity > peakIntensity)) {
        traceIndex = other.traceIndex;
        peakPosition = other.peakPosition;
        peakDistance = other.peakDistance;
        peakFrequency = other.peakFrequency;
        peakIntensity = other.peakIntensity;
    }
    // An ordinary colour loses its kind: the top byte becomes 5 when the united range is a point,
    // else 0, so 0x01336699 on a range turns into 0x00336699. Values with the top bit set, the
    // three fixed kinds among them, stay.
    if (static_cast<int32_t>(color) >= 0)
        color = (color & 0xFFFFFFu) | (range.start == range.end ? 0x05000000u : 0u);
}

bool FileMarker::operator==(const FileMarker& other) const
{
    uint32_t ownRgb = 0;
    uint32_t otherRgb = 0;
    const int ownKind = decodeMarkerColor(color, ownRgb, range.start == range.end);
    const int otherKind = decodeMarkerColor(other.color, otherRgb, other.range.start == other.range.end);
    return range == other.range && text == other.text && traceIndex == other.traceIndex
        && peakPosition == other.peakPosition && peakDistance == other.peakDistance
        && peakFrequency == other.peakFrequency && peakIntensity == other.peakIntensity && ownRgb == otherRgb
        && ownKind == otherKind;
}

// A marker over 10 to 50 sorts before one over 10 to 20. Markers that differ only in text or peak
// tie here although operator== tells them apart.
bool FileMarker::operator<(const FileMarker& other) const
{
    if (range.start != other.range.start)
        return range.start < other.range.start;
    if (range.end != other.range.end)
        return range.end > other.range.end;
    return kind() > other.kind();
}

void FileMarker::readFromElement(const XmlElement& element)
{
    state = 0;
    fileId = 0;
    id = 0;
    // writeToElement leaves out peak values that are at their defaults, so a reused marker has to
    // start from those defaults.
    clearPeak();
    int value = 0;
    // The colour keeps its former value when the attribute cannot be read.
    if (getAttributeInt(value, element.attribute("color")))
        color = static_cast<uint32_t>(value);
    bool compare = compareFlag != 0;
    getAttributeBool(compare, element.attribute("compare"));
    compareFlag = compare ? 1 : 0;
    getAttributeInt(traceIndex, element.attribute("traceIndex"));
    getAttributeInt(peakPosition, element.attribute("peakPos"));
    getAttributeFloat(peakDistance, element.attribute("peakDistance"));
    getAttributeFloat(peakFrequency, element.attribute("peakFreq"));
    getAttributeFloat(peakIntensity, element.attribute("peakInt"));
    range.readFromElement(element);
    // Comes last because the number text depends on the colour and range read above.
    setText(element.text());
}

void FileMarker::writeToElement(XmlElement& element) const
{
    // Written as a signed number, so 0xFFFFFFFE is stored as -2; the cast in readFromElement
    // restores the same bits.
    setAttributeInt(element.getOrCreateAttribute("color"), static_cast<int>(color));
    if (compareFlag)
        setAttributeBool(element.getOrCreateAttribute("compare"), true);
    if (traceIndex >= 0)
        setAttributeInt(element.getOrCreateAttribute("traceIndex"), traceIndex);
    if (peakPosition >= 0)
        setAttributeInt(element.getOrCreateAttribute("peakPos"), peakPosition);
    if (peakDistance >= 0.0f)
        setAttributeFloat(element.getOrCreateAttribute("peakDistance"), peakDistance);
    if (peakFrequency != 0.0f)
        setAttributeFloat(element.getOrCreateAttribute("peakFreq"), peakFrequency);
    if (peakIntensity != 0.0f)
        setAttributeFloat(element.getOrCreateAttribute("peakInt"), peakIntensity);
    range.writeToElement(element);
    element.setText(text);
}
