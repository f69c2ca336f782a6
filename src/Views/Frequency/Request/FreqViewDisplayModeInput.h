#pragma once

#include "Settings/Analyzer/AnalyzerModelInput.h"

#include <cstdint>

class FreqViewRequestRecord;

// Lends a request record to its display-mode strategy for one call. The strategies work on the
// fields of AnalyzerModelInput: they are copied from the record when this object is made and after
// each call back into the record, and copied back before each such call and when it goes, so that
// the record and the strategy never see stale values of each other's changes (a call back may run
// a nested strategy call on the same record). A mode change hands the playback cursor of the last
// follow step (lastCursorFrame) to the reticule sync state; a view that glides is a small view.
// Threads: main thread, or the thread that owns the record; lives on the stack of one call.
class FreqViewDisplayModeInput final : public AnalyzerModelInput {
public:
    explicit FreqViewDisplayModeInput(FreqViewRequestRecord& record);
    ~FreqViewDisplayModeInput() override;
    FreqViewDisplayModeInput(const FreqViewDisplayModeInput&) = delete;
    FreqViewDisplayModeInput& operator=(const FreqViewDisplayModeInput&) = delete;

    void setFramesPerColumn(int frames) override;
    bool setRequestedColumns(int first, int last) override;
    void setFrameRange(int start, int end) override;
    void recomputeLayout(const FrameRange& frames) override;
    void moveToPage(const FrameRange& page) override;
    void followRange(int frame) override;
    void reticuleRangeChanged(double value) override;

private:
    void load();
    void store() const;

    FreqViewRequestRecord& m_record;
};
