/*
 * Carries markers to and from the plain value form and gives them their permanent ids. The two
 * copy functions list the same fields, so a field added to one belongs in the other as well.
 * Title, number text and visibility are not carried.
 */
#include "Engine/Documents/FileMarkerRecord.h"

#include "Engine/Documents/FileMarker.h"
#include "Engine/Documents/MarkerColor.h"

FileMarkerRecord FileMarkerRecord::fromMarker(const FileMarker& marker)
{
    FileMarkerRecord record;
    record.id = marker.id;
    record.fileId = marker.fileId;
    record.text = marker.text;
    record.range = marker.range;
    record.color = marker.color;
    record.state = marker.state;
    record.compareFlag = marker.compareFlag;
    record.traceIndex = marker.traceIndex;
    record.peakPosition = marker.peakPosition;
    record.peakDistance = marker.peakDistance;
    record.peakFrequency = marker.peakFrequency;
    record.peakIntensity = marker.peakIntensity;
    return record;
}

void FileMarkerRecord::toMarker(FileMarker& marker) const
{
    marker.id = id;
    marker.fileId = fileId;
    marker.range = range;
    marker.color = color;
    marker.state = state;
    marker.compareFlag = compareFlag;
    marker.traceIndex = traceIndex;
    marker.peakPosition = peakPosition;
    marker.peakDistance = peakDistance;
    marker.peakFrequency = peakFrequency;
    marker.peakIntensity = peakIntensity;
    // Must follow the colour and range assignments, because setText reads both when it derives the
    // number text.
    marker.setText(text);
}

void FileMarkerRecord::remapId(const Command::MarkerIdMap& ids, int64_t newFileId)
{
    fileId = newFileId;
    // Ids from 0 up are already permanent. With -3 mapped to 41, id -3 becomes 41; a negative id
    // without an entry stays temporary.
    if (id >= 0)
        return;
    const auto found = ids.find(id);
    if (found != ids.end())
        id = found->second;
}

bool FileMarkerRecord::matches(const std::string& otherText, uint32_t rgb, int kind) const
{
    uint32_t ownRgb = 0;
    const int ownKind = decodeMarkerColor(color, ownRgb, range.isEmpty());
    return ownRgb == rgb && ownKind == kind && text == otherText;
}
