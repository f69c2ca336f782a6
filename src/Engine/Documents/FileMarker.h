#pragma once

#include "Core/Frames/FrameRange.h"
#include "Core/Xml/XmlElement.h"
#include "Engine/Documents/TimeRulerMarker.h"

#include <QMetaType>

#include <cstdint>
#include <string>

struct FileMarkerRecord;

// A marker of a document's audio: a point or a range with a text and a packed colour
// (colour in the low 24 bits, red lowest, kind in the top byte; -2, -3 and -4 are the
// description, thumbs-up and thumbs-down kinds). Main thread only; copies travel in
// queued signals.
class FileMarker : public TimeRulerMarker {
public:
    // Stored values of the three fixed kinds.
    static constexpr uint32_t DescriptionColor = 0xFFFFFFFEu; // -2
    static constexpr uint32_t ThumbsUpColor = 0xFFFFFFFDu; // -3
    static constexpr uint32_t ThumbsDownColor = 0xFFFFFFFCu; // -4

    FileMarker() = default;
    explicit FileMarker(const FrameRange& markerRange);
    FileMarker(int64_t markerId, const FrameRange& markerRange, uint32_t storedColor, bool selected);
    // Keeps the stored value as it is.
    FileMarker(int64_t owningFileId, int64_t markerId, const FrameRange& markerRange, const std::string& markerText,
        uint32_t storedColor, bool selected);
    // Packs colour and kind as setColor does.
    FileMarker(int64_t owningFileId, int64_t markerId, const FrameRange& markerRange, const std::string& markerText,
        uint32_t rgbColor, int markerKind, bool selected);
    explicit FileMarker(const FileMarkerRecord& record);
    FileMarker(const FileMarker& other, int64_t newFileId);
    FileMarker(const FileMarker&) = default;
    FileMarker& operator=(const FileMarker&) = default;
    FileMarker& operator=(const FileMarkerRecord& record);

    // Sets the text and derives the title and number text from it.
    void setText(const std::string& newText);
    // Stores the range; a peak outside it is cleared.
    void setRange(const FrameRange& newRange);
    // Kind 2 stores -2; a negative colour is stored as it is; otherwise its low 24 bits
    // with the kind in the top byte.
    void setColor(uint32_t rgbColor, int markerKind);
    void setRawColor(uint32_t storedColor) { color = storedColor; }
    uint32_t rgb() const;
    int kind() const;
    bool hasPeak() const { return peakPosition >= 0; }
    void clearPeak();
    bool isEmptyNote() const { return color == DescriptionColor && text.empty(); }

    // Unites the ranges, appends the other's text on a new line and keeps the stronger peak.
    void mergeFrom(const FileMarker& other);

    // The element "Marker" with the text as its content.
    void readFromElement(const XmlElement& element);
    void writeToElement(XmlElement& element) const;

    // Range, text, peak and decoded colour and kind; not ids, title or flags.
    bool operator==(const FileMarker& other) const;
    // By start; at equal starts the longer range first; at equal ranges the larger kind first.
    bool operator<(const FileMarker& other) const;

    int64_t setMarkerRange(const FrameRange& newRange, bool putInOrder) override;
    // A file marker is only a stored range: a finished change and a zoom need nothing of it, and
    // it has no requested range of its own.
    void finishRangeChange() override { }
    FrameRange markerRange() const override { return range; }
    FrameRange requestedRange() const override { return FrameRange(); }
    void zoom(int32_t, int32_t) override { }

    int64_t id = 0; // negative while temporary
    int64_t fileId = 0;
    std::string text;
    // The text up to its first tab or line break.
    std::string title;
    // The digits of a numbered take's title.
    std::string numberText;
    FrameRange range;
    uint32_t color = 0;
    uint8_t state = 0; // selected in a marker list when not 0
    uint8_t compareFlag = 0;
    bool visible = true;
    int32_t traceIndex = -1;
    int32_t peakPosition = -1;
    float peakDistance = -1.0f;
    float peakFrequency = 0.0f;
    float peakIntensity = 0.0f;
};

Q_DECLARE_METATYPE(FileMarker)
