#pragma once

#include "Core/Frames/FrameRange.h"
#include "Core/Ui/SearchHistoryData.h"
#include "Core/Xml/LoadableFromXML.h"
#include "Engine/Documents/FileMarker.h"
#include "Engine/Documents/FileMarkerRecord.h"
#include "Markers/Lists/MarkerFileInfo.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class FileMarkerDBXMLContent;
class TempIdProvider;

// A list of markers with the XML element "FileMarkers": the markers of one file (the
// first entry is then the file's description marker, which keeps its place), or the
// result of a marker search across files with their file infos. Main thread only.
class FileMarkerData : public LoadableFromXML {
public:
    // Pixel of a frame: round(offset + scale × (frame - origin)).
    struct PixelMapping {
        double offset = 0.0;
        double scale = 1.0;
        int64_t origin = 0;
        int pixelOf(int64_t frame) const;
    };
    // What hitTest finds under a pixel.
    enum Hit { HitNone = 0, HitInside = 1, HitStart = 2, HitEnd = 3, HitPoint = 5, HitTake = 6 };
    // Pick tolerance of hitTest in pixels, shared with the views.
    static int s_pickTolerance;

    // Without a provider the process-wide one hands out temporary ids.
    explicit FileMarkerData(TempIdProvider* provider = nullptr);
    FileMarkerData(const FileMarkerData& other);
    FileMarkerData& operator=(const FileMarkerData& other);
    ~FileMarkerData() override;

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "FileMarkers"; }

    void clear();
    // Returns the id of the new marker, or of the entry after the first with this range.
    // A colour of -1 (or -5 for an auto marker) is chosen automatically.
    int64_t addMarker(double startSeconds, double endSeconds, double secondsPerFrame, const std::string& text,
        int32_t color, int64_t fileId);
    void addRecord(const FileMarkerRecord& record);
    void addFromDatabase(int64_t fileId, int64_t markerId, const FrameRange& range, const std::string& text,
        uint32_t storedColor);
    void appendAllWithFileId(const FileMarkerData& other, int64_t fileId);
    void appendList(const FileMarkerData& other, bool append);
    void sort();

    FileMarker* findMarker(int64_t markerId);
    const FileMarker* findMarker(int64_t markerId) const;
    bool removeMarker(int64_t markerId);
    bool removeSelected();
    bool mergeSelected();
    void refreshVisibility();

    void selectOnly(int64_t markerId);
    void setSelected(int64_t markerId, bool selected);
    void clearSelection();
    void selectIds(const std::vector<int64_t>& ascendingIds);
    void setCompare(int64_t markerId, bool compare);
    bool hasSelection(bool multiple = false);
    bool singleSelection(FrameRange& range, QColor& color, QColor& lightColor) const;
    // A negative frame moves from the current marker; the chosen marker, or nullptr.
    FileMarker* selectPrevious(int64_t frame);
    FileMarker* selectNext(int64_t frame);

    const MarkerFileInfo& fileInfo(int64_t fileId) const;
    void setRealId(int64_t tempId, int64_t realId) { idMap[tempId] = realId; }
    void setMarkerIds(FileMarker& marker, int64_t markerId, int64_t fileId);
    void toRecords(std::vector<FileMarkerRecord>& records) const;
    void assignRecords(const std::vector<FileMarkerRecord>& records, int64_t fileId);

    // The marker's time (a point) or "start - end" in its file's time format.
    QString rangeText(const FileMarker& marker, int decimals) const;
    // "%1 - %2" with both times trimmed and handed out; a point gives its time and
    // leaves both parts empty.
    QString rangeDisplayText(const FileMarker& marker, int decimals, QString& start, QString& end) const;
    Hit hitTest(const FrameRange& visible, const PixelMapping& mapping, int& x, FileMarker*& hit);
    void takeBoundaries(std::vector<int32_t>& frames) const;

    bool operator==(const FileMarkerData& other) const;

    std::vector<FileMarker> markers;
    TempIdProvider* idProvider;
    FileMarkerDBXMLContent* dbContent = nullptr;
    bool unchanged = true;
    bool selectionCacheValid = true;
    bool hasSelectionCached = false;
    std::map<int64_t, int64_t> idMap;
    std::map<int64_t, MarkerFileInfo> fileInfos;
    int64_t currentMarkerId = 0;
    bool kindFilterEnabled = false;
    SearchHistoryData kindFilter;

private:
    void sortAfterFirst();
    void changed();
    bool passesFilter(int kind) const { return !kindFilterEnabled || kindFilter.isKindShown(kind); }
};
