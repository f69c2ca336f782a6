#pragma once

#include "AudioFiles/Store/DataManager.h"
#include "Core/Frames/FrameRange.h"

#include <cstdint>

// What a window's time-line state drives of its frequency views' request record (the frequency
// view implements it). Update levels: lower means more work, 8 nothing pending.
// Threads: main thread only.
class FreqViewTimeLineInput {
public:
    static constexpr int kNothingPending = 8;

    virtual ~FreqViewTimeLineInput() = default;

    virtual int32_t columnCount() const = 0;
    virtual int32_t framesPerColumn() const = 0;
    // The columns shown now and the columns last asked for.
    virtual FrameRange shownColumns() const = 0;
    virtual FrameRange requestedColumns() const = 0;
    virtual int updateLevel() const = 0;
    // Lowers the update level to level, never raises it.
    virtual void requestUpdate(int level) = 0;
    virtual void setSecondsPerFrame(double seconds) = 0;
    // The selection copy the views draw.
    virtual void setSelection(const FrameRange& selection) = 0;

    // Sets the visible time range from the frames and lets the owner choose columns and frames
    // per column; returns the resulting frame count.
    virtual int64_t fitFrameRange(const FrameRange& frames) = 0;
    // Sets the requested columns keeping the zoom.
    virtual void setFrameRange(const FrameRange& frames) = 0;
    // Shows width frames around frame, the owner choosing the frames per column that fit them.
    virtual void zoomAt(int32_t frame, int32_t width) = 0;
    // Stores the table (or none); returns the cursor frame it implies.
    virtual int32_t setBlockTable(const DataManager::BlockIndexTable* table) = 0;
    // Switches to the display strategy of the mode; true when the strategy changed.
    virtual bool setDisplayMode(int mode, int32_t cursorFrame) = 0;
    // Lays out the columns for exactly the frames' time span.
    virtual void recomputeLayout(const FrameRange& frames) = 0;
    // 0 synchronise the reticule, 1 freeze the frequency view range.
    virtual void setReticuleSyncMode(int mode) = 0;
    // Whether cursor moves may move the visible range (the synchronise state).
    virtual bool reticuleSynchronized() const = 0;
    virtual void setScrollFrame(int32_t frame) = 0;
    virtual int32_t liveFrame() const = 0;
    virtual void reticuleCursorMoved(int32_t frame) = 0;
};
