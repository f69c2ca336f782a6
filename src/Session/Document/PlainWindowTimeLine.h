#pragma once

#include "Session/Document/WindowTimeLine.h"

// The time line of a window whose views drive nothing: the values alone. Documents use it when
// the program installed no time-line maker. Main thread only.
class PlainWindowTimeLine final : public WindowTimeLine {
public:
    FrameRange viewRange() const override { return m_viewRange; }
    FrameRange selection() const override { return m_selection; }
    int32_t playbackCursorFrame() const override { return m_playbackCursor; }
    double secondsPerFrame() const override { return m_secondsPerFrame; }

    bool setViewRange(const FrameRange& range) override;
    void setSelection(const FrameRange& range, int, int32_t) override { m_selection = range; }
    void setPlaybackCursor(int32_t frame, bool) override { m_playbackCursor = frame; }
    // The visible range reaches to the end once the end passes it.
    void setDocumentEnd(int32_t end, bool moveCursor, bool follow, int32_t cursor) override;
    // No rate: 0 seconds per frame.
    void setSampleRate(int rate) override { m_secondsPerFrame = rate > 0 ? 1.0 / rate : 0.0; }

private:
    FrameRange m_viewRange;
    FrameRange m_selection;
    int32_t m_playbackCursor = 0;
    double m_secondsPerFrame = 0.0;
};
