#pragma once

#include "Core/Xml/LoadableFromXML.h"

#include <cstdint>
#include <string>
#include <vector>

class SessionHandle;

// The remembered view of one document (element "FileView"): the spectrogram and time-line
// ranges, the playback cursor and the selection in seconds, the video framing and orientation,
// the document's length, one entry per further window and the pane split. A plain value whose
// copies are deep. Main thread only.
class FileViewState : public LoadableFromXML {
public:
    enum ApplyFlags : int { ApplyTimes = 1, ApplyVideo = 2 };

    void captureFromWindow(const SessionHandle& window);
    void applyToWindow(SessionHandle& window, int flags) const;
    // The seven time values and nothing else.
    void copyTimes(const FileViewState& other);
    // The entry that stands for a further window.
    FileViewState asChildView() const;
    // Equal apart from capturedAt.
    bool sameView(const FileViewState& other) const;
    // True when the length is unknown or within a millisecond of lengthSeconds.
    bool matchesLength(double lengthSeconds) const;
    static double fileLengthSec(const SessionHandle& window);
    bool isCaptured() const { return capturedAt >= 1; }

    void readFromElement(const XmlElement& element) override;
    void writeToElement(XmlElement& element) const override;
    std::string elementName() const override { return "FileView"; }

    // Milliseconds since the epoch; below 1: nothing was captured.
    int64_t capturedAt = 0;
    double spectrogramStartSec = 0.0;
    double spectrogramEndSec = 0.0;
    double timelineStartSec = 0.0;
    double timelineEndSec = 0.0;
    double playbackSec = 0.0;
    double selectionStartSec = 0.0;
    double selectionEndSec = 0.0;
    double videoZoom = 1.0;
    double videoCenterX = 0.5;
    double videoCenterY = 0.5;
    bool hasRotation = false;
    double rotation = 0.0;
    bool hasMirror = false;
    bool mirror = false;
    double lengthSec = 0.0;
    std::vector<FileViewState> views;
    // 0 none, 1 horizontal, 2 vertical; only with views.
    uint32_t tiling = 0;
    int32_t pane = -1;

private:
    void readTimes(const XmlElement& element);
    void writeTimes(XmlElement& element) const;
};
