#pragma once

#include "Dialogs/Export/Base/ExportTarget.h"
#include "Dialogs/Export/Video/VideoExportTarget.h"

class SessionHandle;
class TimeRulerEventManager;

// The export view of one document window and its video track. The visible range is the
// window's view range in frames (one frame per column). Range notifications come from the
// window's analysis manager when one is given. Main thread only; the window and the manager
// must outlive this object.
class SessionExportTarget : public ExportTarget, public VideoExportTarget {
public:
    explicit SessionExportTarget(SessionHandle& window, TimeRulerEventManager* rangeEvents = nullptr);
    virtual ~SessionExportTarget() = default;

    SessionHandle& window() const { return m_window; }

    std::string filePath() const override;
    std::string displayName() const override;
    std::string defaultRecordingFolder() const override;
    FrameRange timeSelection() const override;
    // The visible range is the window's frame range: one frame per column.
    int framesPerColumn() const override { return 1; }
    int firstVisibleColumn() const override;
    int endVisibleColumn() const override;
    int32_t audioLength() const override;
    double secondsPerFrame() const override;
    const FrameNumberFormatter& frameNumberFormatter() const override;
    // Save-like: the edit list of the document (SessionHandle::saveFileAs).
    bool exportEdited(const std::string& path, MediaProgressListener* listener,
        const Options::AudioExportOptions& options, FrameRange range) override;
    // The audible mix (SessionHandle::exportAudio).
    bool exportAsHeard(const std::string& path, MediaProgressListener* listener,
        const Options::AudioExportOptions& options, FrameRange range) override;
    void addRangeListener(FreqViewRangeListener* listener) override;
    void removeRangeListener(FreqViewRangeListener* listener) override;

    // The video track (SessionHandle::exportVideo).
    bool hasVideo() const override;
    // The rate of the file the video track starts with.
    double videoFrameRate() const override;
    bool exportVideo(const std::string& path, MediaProgressListener* listener,
        const Options::VideoExportOptions& options, FrameRange range) override;

    // Frames per second of the file at the start of the document's video track; 0 without one.
    static double documentVideoFrameRate(SessionHandle& window);

private:
    SessionHandle& m_window;
    TimeRulerEventManager* m_rangeEvents;
};
