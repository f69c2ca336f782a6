/*
 * Keeps markers in one vector and does the editing, selection, hit testing and record conversion
 * on it. Sorting leaves the first element in place, the position meant for the file's description,
 * and orders the rest behind it. Edits of the list end in changed(), which drops the unchanged
 * flag and the cached selection answer, while selection changes drop the cache alone. The pointers
 * handed out by the search and hit functions point into the vector, so adding, removing or sorting
 * markers invalidates them; keep the id instead.
 */
#include "Markers/Lists/FileMarkerData.h"

#include "AudioFiles/Formats/FrameNumberFormatter.h"
#include "Engine/Documents/MarkerColor.h"
#include "Engine/Documents/TempIdProvider.h"
#include "Markers/Colors/MarkerColors.h"
#include "Markers/Lists/FileMarkerDBXMLContent.h"
#include "Settings/Colors/ColorTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

int FileMarkerData::s_pickTolerance = 4;

namespace {

constexpr uint32_t DescriptionColor = FileMarker::DescriptionColor;

bool isDescription(const FileMarker& marker)
{
    return marker.color == DescriptionColor;
}

// Rounds to the nearest frame: 0.0126 s at 0.001 s per frame is 12.6 and gives 13. The caller must
// rule out a zero frame duration, and the result must fit 32 bits.
int32_t roundedFrame(double seconds, double secondsPerFrame)
{
    return static_cast<int32_t>(std::lround(seconds / secondsPerFrame));
}

} // namespace

// offset is the pixel of the frame origin and scale the pixels per frame. With offset 10, origin
// 1000 and scale 0.5, frame 1100 lies at 10 + 50 = 60.
int FileMarkerData::PixelMapping::pixelOf(int64_t frame) const
{
    return static_cast<int>(std::lround(offset + scale * static_cast<double>(frame - origin)));
}

FileMarkerData::FileMarkerData(TempIdProvider* provider)
    : idProvider(provider ? provider : &TempIdProvider::shared())
{
}

// A copy is bound to no header: the header belongs to its own list.
FileMarkerData::FileMarkerData(const FileMarkerData& other)
    : LoadableFromXML(other)
    , markers(other.markers)
    , idProvider(other.idProvider)
    , unchanged(other.unchanged)
    , idMap(other.idMap)
    , fileInfos(other.fileInfos)
    , currentMarkerId(other.currentMarkerId)
    , kindFilterEnabled(other.kindFilterEnabled)
    , kindFilter(other.kindFilter)
{
    // The cached answer isn't copied; the next hasSelection() works it out from the copied states.
    selectionCacheValid = false;
}

FileMarkerData& FileMarkerData::operator=(const FileMarkerData& other)
{
    if (this == &other)
        return *this;
    // dbContent is left alone: this list keeps the header that is bound to it.
    markers = other.markers;
    idProvider = other.idProvider;
    unchanged = other.unchanged;
    idMap = other.idMap;
    fileInfos = other.fileInfos;
    currentMarkerId = other.currentMarkerId;
    kindFilterEnabled = other.kindFilterEnabled;
    kindFilter = other.kindFilter;
    selectionCacheValid = false;
    return *this;
}

FileMarkerData::~FileMarkerData() = default;

void FileMarkerData::changed()
{
    unchanged = false;
    selectionCacheValid = false;
}

// Markers that compare equal keep their order. The size check also keeps begin() + 1 valid for an
// empty list.
void FileMarkerData::sortAfterFirst()
{
    if (markers.size() > 1)
        std::stable_sort(markers.begin() + 1, markers.end());
}

// Replaces the markers in the order of the XML, without sorting, and leaves the list marked as
// changed.
void FileMarkerData::readFromElement(const XmlElement& element)
{
    if (dbContent)
        dbContent->readAttributes(element);
    markers.clear();
    for (const XmlElement& child : element.children("Marker")) {
        FileMarker marker;
        marker.readFromElement(child);
        markers.push_back(std::move(marker));
    }
    changed();
}

void FileMarkerData::writeToElement(XmlElement& element) const
{
    if (dbContent)
        dbContent->writeAttributes(element);
    for (const FileMarker& marker : markers) {
        XmlElement child = element.appendChild("Marker");
        marker.writeToElement(child);
    }
}

void FileMarkerData::clear()
{
    currentMarkerId = 0;
    fileInfos.clear();
    markers.clear();
    // Doesn't go through changed(): an empty list counts as unchanged, and its selection answer is
    // already known to be no.
    unchanged = true;
    selectionCacheValid = true;
    hasSelectionCached = false;
}

// Returns the id of an existing marker with the same range if there is one, and then leaves its
// text, its colour and the selection as they are. The colours -1 and -5 ask for an automatic
// colour, and -5 also gives the marker kind 1.
int64_t FileMarkerData::addMarker(double startSeconds, double endSeconds, double secondsPerFrame,
    const std::string& text, int32_t color, int64_t fileId)
{
    FrameRange range;
    if (secondsPerFrame > 0)
        range = FrameRange(roundedFrame(startSeconds, secondsPerFrame), roundedFrame(endSeconds, secondsPerFrame));
    // The search skips the first marker, so a new marker over the whole file isn't mistaken for
    // the description.
    if (markers.size() >= 2) {
        const auto same = std::find_if(markers.begin() + 1, markers.end(),
            [&](const FileMarker& marker) { return marker.range == range; });
        if (same != markers.end())
            return same->id;
    }
    clearSelection();
    const int64_t id = idProvider->nextTempId();
    const int kind = color == -5 ? 1 : 0;
    uint32_t rgb = static_cast<uint32_t>(color);
    if (color == -1 || color == -5) {
        if (ColorTable::isSwitchOn(ColorTable::AutomaticMarkerColors)) {
            // Works for ids of either sign: 3 and -3 both give index 2.
            rgb = MarkerColors::goldenRatioRgb(static_cast<int>(std::llabs(id) - 1), kind);
        } else {
            // An end at or before the start counts as a point here.
            const int entry = color == -5           ? ColorTable::AutoMarker
                : range.start >= range.end ? ColorTable::PointMarker
                                           : ColorTable::RangeMarker;
            rgb = ColorTable::getColorRgb(entry) & 0xFFFFFFu;
        }
    }
    markers.emplace_back(fileId, id, range, text, rgb, kind, false);
    // Sorting may move the new marker, which is why its id is returned and not a pointer.
    sortAfterFirst();
    changed();
    return id;
}

// A record whose id is already in the list adds nothing and leaves the stored marker untouched,
// but still becomes the current one.
void FileMarkerData::addRecord(const FileMarkerRecord& record)
{
    if (!findMarker(record.id)) {
        markers.emplace_back(record);
        sortAfterFirst();
        changed();
    }
    currentMarkerId = record.id;
}

// Appends in the order of the calls and doesn't sort. Markers that the kind filter rejects never
// enter the list.
void FileMarkerData::addFromDatabase(int64_t fileId, int64_t markerId, const FrameRange& range,
    const std::string& text, uint32_t storedColor)
{
    uint32_t rgb = 0;
    int kind = decodeMarkerColor(storedColor, rgb, range.start == range.end);
    // rfind with position 0 tests the beginning of the text only. Case counts: "take 2" raises
    // kind 0 to 1, "Take 2" doesn't.
    if (kind == 0 && (text.rfind("take", 0) == 0 || text.rfind("Aufnahme", 0) == 0))
        kind = 1;
    if (!passesFilter(kind))
        return;
    // The kind goes above the 24 colour bits: colour 0x112233 with kind 1 becomes 0x01112233. Kind
    // 2 keeps its stored value whole.
    const uint32_t color = kind == 2 ? storedColor : ((rgb & 0xFFFFFFu) | (static_cast<uint32_t>(kind) << 24));
    markers.emplace_back(fileId, markerId, range, text, color, false);
    changed();
}

// Appends unsorted what passes the filter. other must be a different list, because growing the
// vector would break the loop over it.
void FileMarkerData::appendAllWithFileId(const FileMarkerData& other, int64_t fileId)
{
    for (const FileMarker& marker : other.markers) {
        if (passesFilter(marker.kind()))
            markers.emplace_back(marker, fileId);
    }
    changed();
}

// With append, other's first marker is left out, since this list has its own; without it the whole
// list is replaced, first marker included.
void FileMarkerData::appendList(const FileMarkerData& other, bool append)
{
    size_t first = 0;
    if (append) {
        first = markers.size();
        if (other.markers.size() > 1)
            markers.insert(markers.end(), other.markers.begin() + 1, other.markers.end());
    } else {
        markers = other.markers;
    }
    // Just the markers taken over get new ids and lose their selection, so they can't clash with
    // those already here. With 3 markers present and 4 in other, these are the indexes 3 to 5.
    for (size_t i = first; i < markers.size(); ++i) {
        markers[i].id = idProvider->nextTempId();
        markers[i].state = 0;
    }
    sortAfterFirst();
    changed();
}

void FileMarkerData::sort()
{
    sortAfterFirst();
    changed();
}

FileMarker* FileMarkerData::findMarker(int64_t markerId)
{
    const auto found
        = std::find_if(markers.begin(), markers.end(), [&](const FileMarker& marker) { return marker.id == markerId; });
    return found == markers.end() ? nullptr : &*found;
}

const FileMarker* FileMarkerData::findMarker(int64_t markerId) const
{
    return const_cast<FileMarkerData*>(this)->findMarker(markerId);
}

// currentMarkerId may go on naming the removed marker; selectNext() and selectPrevious() then find
// no current marker.
bool FileMarkerData::removeMarker(int64_t markerId)
{
    const auto found
        = std::find_if(markers.begin(), markers.end(), [&](const FileMarker& marker) { return marker.id == markerId; });
    if (found == markers.end())
        return false;
    markers.erase(found);
    changed();
    return true;
}

bool FileMarkerData::removeSelected()
{
    const size_t before = markers.size();
    std::erase_if(markers, [](const FileMarker& marker) { return marker.state != 0; });
    if (markers.size() == before)
        return false;
    changed();
    return true;
}

// The first selected marker in list order takes in the others: with 4, 7 and 9 selected, 4 stays
// and becomes current. With fewer than two selected, nothing changes.
bool FileMarkerData::mergeSelected()
{
    FileMarker* first = nullptr;
    std::vector<int64_t> merged;
    for (FileMarker& marker : markers) {
        if (marker.state == 0)
            continue;
        if (!first) {
            first = &marker;
            continue;
        }
        first->mergeFrom(marker);
        merged.push_back(marker.id);
    }
    if (merged.empty())
        return false;
    // The id is read before erasing, which moves elements and may leave the pointer on another
    // marker.
    const int64_t keptId = first->id;
    std::erase_if(markers, [&](const FileMarker& marker) {
        return marker.id != keptId && std::find(merged.begin(), merged.end(), marker.id) != merged.end();
    });
    currentMarkerId = keptId;
    changed();
    return true;
}

void FileMarkerData::refreshVisibility()
{
    if (!kindFilterEnabled)
        return;
    for (FileMarker& marker : markers)
        marker.visible = kindFilter.isKindShown(marker.kind());
}

// An id that isn't in the list clears the selection and is still stored as the current one.
void FileMarkerData::selectOnly(int64_t markerId)
{
    for (FileMarker& marker : markers)
        marker.state = marker.id == markerId ? 1 : 0;
    currentMarkerId = markerId;
    selectionCacheValid = false;
}

// The description can't be selected this way. The current marker stays as it was.
void FileMarkerData::setSelected(int64_t markerId, bool selected)
{
    FileMarker* marker = findMarker(markerId);
    if (!marker || isDescription(*marker))
        return;
    marker->state = selected ? 1 : 0;
    selectionCacheValid = false;
}

void FileMarkerData::clearSelection()
{
    for (FileMarker& marker : markers)
        marker.state = 0;
    selectionCacheValid = false;
}

// The ids must be in ascending order, as the binary search would miss some otherwise. Markers not
// named lose their selection.
void FileMarkerData::selectIds(const std::vector<int64_t>& ascendingIds)
{
    for (FileMarker& marker : markers)
        marker.state = std::binary_search(ascendingIds.begin(), ascendingIds.end(), marker.id) ? 1 : 0;
    selectionCacheValid = false;
}

void FileMarkerData::setCompare(int64_t markerId, bool compare)
{
    if (FileMarker* marker = findMarker(markerId))
        marker->compareFlag = compare ? 1 : 0;
}

// Asking for multiple counts afresh and needs at least two. The plain question is answered from a
// cache, so code that writes marker states directly must also reset selectionCacheValid.
bool FileMarkerData::hasSelection(bool multiple)
{
    if (multiple) {
        return std::count_if(markers.begin(), markers.end(), [](const FileMarker& marker) { return marker.state != 0; })
            >= 2;
    }
    if (!selectionCacheValid) {
        hasSelectionCached
            = std::any_of(markers.begin(), markers.end(), [](const FileMarker& marker) { return marker.state != 0; });
        selectionCacheValid = true;
    }
    return hasSelectionCached;
}

// The outputs are written only when the result is true. A second selected marker ends the search
// with false, even if it is hidden.
bool FileMarkerData::singleSelection(FrameRange& range, QColor& color, QColor& lightColor) const
{
    const FileMarker* single = nullptr;
    for (const FileMarker& marker : markers) {
        if (marker.state == 0)
            continue;
        if (single)
            return false;
        single = &marker;
    }
    if (!single || !single->visible || isDescription(*single))
        return false;
    range = single->range;
    color = MarkerColors::fromMarkerRgb(single->rgb());
    lightColor = MarkerColors::adjustMarkerColor(color, true, 2.5, 1.0);
    color.setAlpha(255);
    lightColor.setAlpha(255);
    return true;
}

// A negative frame steps back from the current marker by list position; otherwise the last marker
// starting before the frame is taken. The old current marker is deselected even when nothing is
// found, while other selected markers stay selected.
FileMarker* FileMarkerData::selectPrevious(int64_t frame)
{
    FileMarker* current = findMarker(currentMarkerId);
    if (current)
        current->state = 0;
    selectionCacheValid = false;
    FileMarker* chosen = nullptr;
    if (frame < 0) {
        if (!current)
            return nullptr;
        const size_t index = static_cast<size_t>(current - markers.data());
        // At the first marker it stays there and selects it again.
        chosen = index == 0 ? current : &markers[index - 1];
    } else {
        // Runs to the end, so the last match wins: with starts 0, 100 and 250, frame 200 gives the
        // marker at 100.
        for (FileMarker& marker : markers) {
            if (marker.range.start < frame)
                chosen = &marker;
        }
    }
    if (chosen) {
        chosen->state = 1;
        currentMarkerId = chosen->id;
    }
    return chosen;
}

// Steps forward like selectPrevious() steps back, but without a current marker it begins at the
// front of the list, and at the last marker it stays.
FileMarker* FileMarkerData::selectNext(int64_t frame)
{
    FileMarker* current = findMarker(currentMarkerId);
    if (current)
        current->state = 0;
    selectionCacheValid = false;
    FileMarker* chosen = nullptr;
    if (frame < 0) {
        if (!current) {
            chosen = markers.empty() ? nullptr : &markers.front();
        } else {
            const size_t index = static_cast<size_t>(current - markers.data());
            chosen = index + 1 >= markers.size() ? current : &markers[index + 1];
        }
    } else {
        for (FileMarker& marker : markers) {
            // The first match wins, and the comparison is strict: with starts 0, 100 and 250,
            // frame 100 gives the marker at 250, so repeated calls move on.
            if (marker.range.start > frame) {
                chosen = &marker;
                break;
            }
        }
    }
    if (chosen) {
        chosen->state = 1;
        currentMarkerId = chosen->id;
    }
    return chosen;
}

const MarkerFileInfo& FileMarkerData::fileInfo(int64_t fileId) const
{
    // An unknown file gives this shared empty record, so callers need no null check.
    static const MarkerFileInfo empty;
    const auto found = fileInfos.find(fileId);
    return found == fileInfos.end() ? empty : found->second;
}

void FileMarkerData::setMarkerIds(FileMarker& marker, int64_t markerId, int64_t fileId)
{
    marker.id = markerId;
    marker.fileId = fileId;
}

void FileMarkerData::toRecords(std::vector<FileMarkerRecord>& records) const
{
    records.clear();
    records.reserve(markers.size());
    for (const FileMarker& marker : markers)
        records.push_back(FileMarkerRecord::fromMarker(marker));
}

// Keeps the order of the records, so the first one becomes the marker that sorting leaves in
// place. The given fileId replaces whatever the records carry.
void FileMarkerData::assignRecords(const std::vector<FileMarkerRecord>& records, int64_t fileId)
{
    markers.resize(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        markers[i] = records[i];
        markers[i].fileId = fileId;
    }
    changed();
}

QString FileMarkerData::rangeText(const FileMarker& marker, int decimals) const
{
    const MarkerFileInfo& info = fileInfo(marker.fileId);
    // The formatter is given the file's whole length in seconds.
    FrameNumberFormatter formatter(false, false, info.secondsPerFrame * info.numFrames);
    formatter.setType(info.timeFormatType);
    const QString start = formatter.formatText(decimals, false, marker.range.start * info.secondsPerFrame);
    if (marker.range.start == marker.range.end)
        return start;
    return start + QStringLiteral(" - ")
        + formatter.formatText(decimals, false, marker.range.end * info.secondsPerFrame);
}

// For a point marker start and end stay empty, and the single time is the result.
QString FileMarkerData::rangeDisplayText(const FileMarker& marker, int decimals, QString& start, QString& end) const
{
    start.clear();
    end.clear();
    const QString text = rangeText(marker, decimals);
    if (marker.range.start == marker.range.end)
        return text;
    // Splits at the separator that rangeText() put in, 3 characters long: in "1.5 - 2.0" it is at
    // 3, so the end begins at 6.
    const qsizetype dash = text.indexOf(QStringLiteral(" - "));
    start = text.left(dash).trimmed();
    end = text.mid(dash + 3).trimmed();
    return QStringLiteral("%1 - %2").arg(start, end);
}

// x is both input and output: a hit on a point, a take's middle or an edge moves it to that exact
// pixel, while HitInside and HitNone leave it alone. Points are tried before ranges, so a point
// inside a range can still be picked. Among equals the first in list order wins.
FileMarkerData::Hit FileMarkerData::hitTest(const FrameRange& visible, const PixelMapping& mapping, int& x,
    FileMarker*& hit)
{
    hit = nullptr;
    if (markers.size() < 2)
        return HitNone;
    // Compared strictly, so a tolerance of 4 accepts distances up to 3 pixels.
    const int t = s_pickTolerance;
    const auto takesPart = [](const FileMarker& marker) { return marker.visible && !isDescription(marker); };
    for (FileMarker& marker : markers) {
        if (!takesPart(marker) || marker.range.start != marker.range.end)
            continue;
        // The visible range excludes its end: a point exactly at visible.end is not hit.
        if (marker.range.start < visible.start || marker.range.start >= visible.end)
            continue;
        const int pixel = mapping.pixelOf(marker.range.start);
        if (std::abs(x - pixel) < t) {
            x = pixel;
            hit = &marker;
            return HitPoint;
        }
    }
    for (FileMarker& marker : markers) {
        if (!takesPart(marker) || marker.range.start == marker.range.end)
            continue;
        // Partly visible ranges take part; one that merely touches the visible range at either end
        // doesn't.
        if (marker.range.end <= visible.start || marker.range.start >= visible.end)
            continue;
        if (marker.kind() == 1) {
            // Ranges of kind 1 are picked at their middle alone, with twice the tolerance. The sum
            // is taken in 64 bits, as two large 32-bit frame numbers could overflow.
            const int middle = mapping.pixelOf((static_cast<int64_t>(marker.range.start) + marker.range.end) / 2);
            if (std::abs(x - middle) < 2 * t) {
                x = middle;
                hit = &marker;
                return HitTake;
            }
            continue;
        }
        const int startPixel = mapping.pixelOf(marker.range.start);
        const int endPixel = mapping.pixelOf(marker.range.end);
        // The start is tested first and wins in a narrow range: with edges at pixels 100 and 104,
        // x = 102 hits the start.
        if (std::abs(x - startPixel) < t) {
            x = startPixel;
            hit = &marker;
            return HitStart;
        }
        if (std::abs(x - endPixel) < t) {
            x = endPixel;
            hit = &marker;
            return HitEnd;
        }
        if (x > startPixel && x < endPixel) {
            hit = &marker;
            return HitInside;
        }
    }
    return HitNone;
}

// Collects the start of each kind 1 marker and the end of the last one in list order: 0 to 100 and
// 100 to 250 give 0, 100, 250. Ends of earlier takes are left out, so a gap between takes doesn't
// show.
void FileMarkerData::takeBoundaries(std::vector<int32_t>& frames) const
{
    frames.clear();
    const FileMarker* last = nullptr;
    for (const FileMarker& marker : markers) {
        if (marker.kind() != 1)
            continue;
        frames.push_back(marker.range.start);
        last = &marker;
    }
    if (last && last->range.end > 0)
        frames.push_back(last->range.end);
    // The list need not be sorted, and its first marker isn't moved by sorting, so the frames are
    // ordered here. Equal frames stay in twice.
    std::sort(frames.begin(), frames.end());
}

// Compares the markers and their order; the current marker, the filter, the file infos and the
// unchanged flag don't count.
bool FileMarkerData::operator==(const FileMarkerData& other) const
{
    return markers == other.markers;
}
