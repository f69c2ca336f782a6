#pragma once

#include "Markers/Timeline/FreqViewTimeLineInput.h"

class FreqViewRequestRecord;

// The window's time-line state drives its frequency views through this: each operation maps onto
// the request record's own. The record keeps no scroll position and no block table; both are kept
// here.
// Threads: main thread only, like the live record. Neither the record nor the table is owned;
// the record outlives this object.
class FreqViewRequestTimeLine final : public FreqViewTimeLineInput {
public:
    explicit FreqViewRequestTimeLine(FreqViewRequestRecord& record)
        : m_record(record)
    {
    }

    FreqViewRequestRecord& record() const { return m_record; }
    int32_t scrollFrame() const { return m_scrollFrame; }
    const DataManager::BlockIndexTable* blockTable() const { return m_blockTable; }

    int32_t columnCount() const override;
    int32_t framesPerColumn() const override;
    FrameRange shownColumns() const override;
    FrameRange requestedColumns() const override;
    int updateLevel() const override;
    void requestUpdate(int level) override;
    void setSecondsPerFrame(double seconds) override;
    void setSelection(const FrameRange& selection) override;
    // The frames of the requested columns after fitting.
    int64_t fitFrameRange(const FrameRange& frames) override;
    void setFrameRange(const FrameRange& frames) override;
    // Shows width frames centred on frame at the zoom that fits them in the view; a width below
    // 1 changes nothing.
    void zoomAt(int32_t frame, int32_t width) override;
    // The cursor stays at the scroll frame, kept inside the table's frames (not below 0).
    int32_t setBlockTable(const DataManager::BlockIndexTable* table) override;
    bool setDisplayMode(int mode, int32_t cursorFrame) override;
    void recomputeLayout(const FrameRange& frames) override;
    void setReticuleSyncMode(int mode) override;
    bool reticuleSynchronized() const override;
    // Asks for the columns in range (update level 3 at most).
    void setScrollFrame(int32_t frame) override;
    // The scroll frame moved as the record moves its data end when columns are centred.
    int32_t liveFrame() const override;
    void reticuleCursorMoved(int32_t frame) override;

private:
    FreqViewRequestRecord& m_record;
    int32_t m_scrollFrame = 0;
    const DataManager::BlockIndexTable* m_blockTable = nullptr;
};
