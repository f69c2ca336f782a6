/*
 * Spreads a slot's columns over blocks that are reused from one fill to the next. resetFrom fits
 * the bin mapping and the blocks to a header, reserveColumns then makes room for a range, and
 * column finds the storage to fill or read. restrictTo trims what lies outside a window, and
 * blocks emptied by it are taken again before new ones are added.
 */
#include "Analysis/Spectrum/SpectrogramResultSlot.h"

#include "Analysis/Spectrum/SpectrogramPoolHeader.h"

#include <cmath>

SpectrogramResultSlot::SpectrogramResultSlot(int32_t slotId)
    : id(slotId)
{
}

void SpectrogramResultSlot::resetFrom(const SpectrogramPoolHeader& header)
{
    clearCounts();
    columnCount = header.columns;
    const double hzPerBin = header.fftPoints > 0 ? header.sampleRate / header.fftPoints : 0.0;
    // The mapping must be set up before the blocks, since rowsPerColumn takes its row count from
    // it unless rowsOverride is set.
    binMapping.setUp(header.fftPoints / 2, header.rows, hzPerBin, header.axis);
    builtGeneration = wantedGeneration;
    for (SpectrogramColumnBlock& block : blocks)
        block.setRows(rowsPerColumn(), secondaryRows);
}

void SpectrogramResultSlot::clearCounts()
{
    // Only the count drops; the blocks and their arrays remain for addBlock to configure again.
    usedBlocks = 0;
    ringPosition.second = 0;
    invalidate = false;
    updated = false;
}

int32_t SpectrogramResultSlot::addBlock(bool allocate)
{
    // emplace_back may relocate the blocks, so callers get an index and must not hold a block
    // reference across this call.
    if (usedBlocks == static_cast<int32_t>(blocks.size()))
        blocks.emplace_back(rowsPerColumn(), secondaryRows, allocate, blockCapacity);
    else
        blocks[static_cast<std::size_t>(usedBlocks)].configure(
            rowsPerColumn(), secondaryRows, allocate, blockCapacity);
    return usedBlocks++;
}

int32_t SpectrogramResultSlot::emptyUsedBlock() const
{
    for (int32_t i = 0; i < usedBlocks; ++i) {
        if (blocks[static_cast<std::size_t>(i)].isEmpty())
            return i;
    }
    return -1;
}

int32_t SpectrogramResultSlot::reserveColumns(const FrameRange& range, bool append)
{
    // Appending first extends the block that ends where the range starts, then takes an emptied
    // one, then adds one. With [0, 10) held, [10, 14) makes that block [0, 14), whatever its
    // capacity.
    if (append) {
        int32_t target = -1;
        for (int32_t i = 0; i < usedBlocks && target < 0; ++i) {
            const SpectrogramColumnBlock& block = blocks[static_cast<std::size_t>(i)];
            if (!block.isEmpty() && block.end == range.start)
                target = i;
        }
        if (target < 0)
            target = emptyUsedBlock();
        if (target < 0)
            target = addBlock(false);
        blocks[static_cast<std::size_t>(target)].append(range);
        return target;
    }
    int32_t target = -1;
    for (int32_t i = 0; i < usedBlocks && target < 0; ++i) {
        const SpectrogramColumnBlock& block = blocks[static_cast<std::size_t>(i)];
        if (!block.isEmpty() && block.first == range.end)
            target = i;
    }
    if (target < 0)
        target = emptyUsedBlock();
    if (target < 0)
        target = addBlock(false);
    // A range larger than the room is split from its end. With capacity 8 and no blocks, [0, 20)
    // becomes [12, 20), [4, 12) and [0, 4), and the index returned is that of the block with [12,
    // 20).
    FrameRange rest = blocks[static_cast<std::size_t>(target)].prepend(range);
    while (!rest.isEmpty()) {
        int32_t next = emptyUsedBlock();
        if (next < 0)
            next = addBlock(false);
        const FrameRange before = rest;
        rest = blocks[static_cast<std::size_t>(next)].prepend(rest);
        if (rest == before)
            break; // blocks without capacity cannot take anything
    }
    return target;
}

float* SpectrogramResultSlot::column(int32_t columnIndex, float** secondaryValues)
{
    for (int32_t i = 0; i < usedBlocks; ++i) {
        SpectrogramColumnBlock& block = blocks[static_cast<std::size_t>(i)];
        if (block.holds(columnIndex)) {
            if (secondaryValues && secondaryRows >= 1)
                *secondaryValues = block.secondaryColumn(columnIndex);
            // The pointer holds only until the block's arrays are resized, as a later append may
            // do.
            return block.mainColumn(columnIndex);
        }
    }
    return nullptr;
}

void SpectrogramResultSlot::restrictTo(const std::pair<int32_t, int32_t>& window)
{
    columnWindow = window;
    for (int32_t i = 0; i < usedBlocks; ++i)
        blocks[static_cast<std::size_t>(i)].restrictTo(FrameRange(window.first, window.second));
}

std::pair<int32_t, int32_t> SpectrogramResultSlot::framesToColumns(const FrameRange& frames) const
{
    // Held as a double so that the divisions keep their fraction; framesPerColumn must not be 0.
    // With 512 frames per column and origin 10, frames 5300 to 10400 lie at 10.35 and 20.31, which
    // gives columns 0 to 10.
    const double perColumn = framesPerColumn;
    return { static_cast<int32_t>(std::lround(frames.start / perColumn)) - columnOrigin,
        static_cast<int32_t>(std::lround(frames.end / perColumn)) - columnOrigin };
}

std::pair<double, double> SpectrogramResultSlot::framesToColumnsExact(const FrameRange& frames) const
{
    const double perColumn = framesPerColumn;
    // Unrounded, the same frames give about 0.35 to 10.31, which keeps positions within a column.
    return { frames.start / perColumn - columnOrigin, frames.end / perColumn - columnOrigin };
}
