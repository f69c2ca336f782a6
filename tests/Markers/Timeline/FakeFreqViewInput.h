/*
 * Stands in for a frequency view by keeping what it is told in public fields, which a test sets
 * beforehand and reads afterwards. Frame ranges become column ranges by integer division with fpc,
 * so remainders are lost: with fpc 10, frames 105 to 209 become columns 10 to 20.
 */
#pragma once

#include "Markers/Timeline/FreqViewTimeLineInput.h"

#include <algorithm>
#include <vector>

// A frequency view input with fixed frames per column: fitting a range shows exactly its columns.
class FakeFreqViewInput : public FreqViewTimeLineInput {
public:
    int32_t columnCount() const override { return columns; }
    int32_t framesPerColumn() const override { return fpc; }
    FrameRange shownColumns() const override { return shown; }
    FrameRange requestedColumns() const override { return requested; }
    int updateLevel() const override { return level; }
    // The smaller level wins, so a request can lower the level but not raise it: 4 followed by 5
    // stays 4. A test writes the field directly to start afresh.
    void requestUpdate(int newLevel) override { level = std::min(level, newLevel); }
    void setSecondsPerFrame(double s) override { secondsPerFrame = s; }
    void setSelection(const FrameRange& range) override { selection = range; }
    int64_t fitFrameRange(const FrameRange& frames) override
    {
        fitted.push_back(frames);
        // A fit takes effect at once, so shown and requested columns agree afterwards.
        shown = requested = FrameRange(frames.start / fpc, frames.end / fpc);
        return frames.length();
    }
    void setFrameRange(const FrameRange& frames) override
    {
        // The shown columns stay as they were, which lets a test see a range change that is still
        // under way.
        requested = FrameRange(frames.start / fpc, frames.end / fpc);
    }
    void zoomAt(int32_t, int32_t) override { }
    int32_t setBlockTable(const DataManager::BlockIndexTable*) override { return blockCursor; }
    bool setDisplayMode(int newMode, int32_t) override
    {
        // Compared before the new mode is stored, so repeating a mode reports no change.
        const bool changed = newMode != mode;
        mode = newMode;
        return changed;
    }
    void recomputeLayout(const FrameRange& frames) override { layout = frames; }
    void setReticuleSyncMode(int newMode) override { reticuleMode = newMode; }
    // Mode 1 alone counts as unsynchronised; the starting value -1 counts as synchronised.
    bool reticuleSynchronized() const override { return reticuleMode != 1; }
    void setScrollFrame(int32_t frame) override { scrollFrame = frame; }
    int32_t liveFrame() const override { return scrollFrame; }
    void reticuleCursorMoved(int32_t frame) override { reticuleFrame = frame; }

    void setShownFrames(const FrameRange& frames)
    {
        shown = requested = FrameRange(frames.start / fpc, frames.end / fpc);
    }

    int32_t columns = 100;
    int32_t fpc = 1;
    FrameRange shown;
    FrameRange requested;
    int level = kNothingPending;
    double secondsPerFrame = 0.0;
    FrameRange selection;
    std::vector<FrameRange> fitted;
    int32_t blockCursor = 0;
    int mode = 0;
    FrameRange layout;
    int reticuleMode = -1;
    int32_t scrollFrame = 0;
    int32_t reticuleFrame = -1;
};
