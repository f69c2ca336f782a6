#pragma once

#include "Analysis/Spectrum/FrequencyBinMapping.h"
#include "Analysis/Spectrum/SpectrogramColumnBlock.h"
#include "Core/Frames/FrameRange.h"

#include <cstdint>
#include <utility>
#include <vector>

struct SpectrogramPoolHeader;

// One published set of spectrogram columns, stored in column blocks. Blocks beyond usedBlocks stay
// allocated for reuse, so clearing keeps the memory of steady scrolling.
//
// Threads: a slot belongs to one thread at a time, as its pool hands it over: the update thread
// while it is the write slot, the render thread while it is the display slot. Its column data is
// read and written without a lock.
class SpectrogramResultSlot {
public:
    explicit SpectrogramResultSlot(int32_t slotId = 0);

    void resetFrom(const SpectrogramPoolHeader& header);
    void clearCounts();
    // Makes room for the columns of range, before the columns held (append false) or after them;
    // returns the index of the block holding (the first part of) the range.
    int32_t reserveColumns(const FrameRange& range, bool append);
    // The storage of a column, or null when no used block holds it; secondaryValues is set only
    // when there are secondary rows.
    float* column(int32_t columnIndex, float** secondaryValues = nullptr);
    void restrictTo(const std::pair<int32_t, int32_t>& window);
    std::pair<int32_t, int32_t> framesToColumns(const FrameRange& frames) const;
    std::pair<double, double> framesToColumnsExact(const FrameRange& frames) const;
    void setExtraPair(uint64_t a, uint64_t b) { extraPair = { a, b }; }
    void setWantedGeneration(int32_t generation) { wantedGeneration = generation; }

    bool holdsBlocks() const { return usedBlocks > 0; }
    bool isStale() const { return wantedGeneration != builtGeneration; }
    int32_t rowsPerColumn() const { return rowsOverride != 0 ? rowsOverride : binMapping.displayRowCount(); }

    int32_t id;
    int32_t blockCapacity = 0;
    std::pair<int32_t, int32_t> columnWindow { 0, 0 };
    int32_t framesPerColumn = 1;
    int32_t columnOrigin = 0;
    int32_t usedBlocks = 0;
    std::vector<SpectrogramColumnBlock> blocks;
    std::pair<int32_t, int32_t> ringPosition { 0, 0 };
    bool updated = false;
    bool invalidate = false;
    int32_t wantedGeneration = 0;
    int32_t builtGeneration = 0;
    int32_t columnCount = 0;
    FrequencyBinMapping binMapping;
    int32_t rowsOverride = 0;
    int32_t secondaryRows = 0;
    std::pair<uint64_t, uint64_t> extraPair { 0, 0 };

private:
    int32_t addBlock(bool allocate);
    // A used block without columns, or -1.
    int32_t emptyUsedBlock() const;
};
