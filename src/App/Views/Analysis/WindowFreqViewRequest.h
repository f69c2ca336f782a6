#pragma once

#include "Analysis/Spectrum/FreqViewRequest.h"

class WindowViewSession;

// A document window's frequency-view request record as its time-line event manager reads it: the
// record's layout, cursor and update level, the analysis cursor that the wave view, the time ruler
// and the time scales place, and the document's length as the newest frame.
// Threads: main thread only. The session is not owned and outlives this object.
class WindowFreqViewRequest : public FreqViewRequest {
public:
    explicit WindowFreqViewRequest(WindowViewSession& session)
        : m_session(session)
    {
    }

    const FreqViewModelInput& modelInput() const override;
    int32_t framesPerColumn() const override;
    FrameRange visibleColumns() const override;
    int32_t scrollFrame() const override;
    double secondsPerFrame() const override;
    int32_t cursorFrame() const override;
    bool cursorEnabled() const override;
    int32_t analysisCursorFrame() const override;
    int updateLevel() const override;
    // The window moves its visible range after the playback cursor itself (followCursor) before it
    // asks for an update.
    bool reticuleRangeChangePending() const override { return false; }
    bool showsSpectrogram() const override;
    void computeLayout() override;
    void resetUpdateLevel() override;
    void reticuleRangeChanged(int32_t frame) override;

private:
    WindowViewSession& m_session;
};
