/*
 * Stores columns in two parallel arrays with offset unused columns in front of first. Appending
 * lengthens the arrays, while prepending uses up the room before offset, so neither moves stored
 * columns within the arrays.
 */
#include "Analysis/Spectrum/SpectrogramColumnBlock.h"

#include <algorithm>

SpectrogramColumnBlock::SpectrogramColumnBlock(int32_t rowsA, int32_t rowsB, bool allocate, int32_t capacity)
{
    configure(rowsA, rowsB, allocate, capacity);
}

void SpectrogramColumnBlock::configure(
    int32_t mainRows, int32_t secondaryRows, bool allocate, int32_t blockCapacity)
{
    rowsA = mainRows;
    rowsB = secondaryRows;
    capacity = blockCapacity;
    first = end = 0;
    offset = 0;
    main.clear();
    secondary.clear();
    if (allocate) {
        resizeTo(capacity);
        // All the capacity lies before first, although the block still counts as empty.
        offset = capacity;
    }
}

void SpectrogramColumnBlock::setRows(int32_t mainRows, int32_t secondaryRows)
{
    rowsA = mainRows;
    rowsB = secondaryRows;
    clear();
}

void SpectrogramColumnBlock::clear()
{
    first = end = 0;
    offset = 0;
    main.clear();
    secondary.clear();
}

void SpectrogramColumnBlock::resizeTo(int32_t columns)
{
    const auto n = static_cast<std::size_t>(std::max(0, columns));
    main.resize(n * static_cast<std::size_t>(rowsA));
    secondary.resize(n * static_cast<std::size_t>(rowsB));
}

void SpectrogramColumnBlock::append(const FrameRange& range)
{
    if (isEmpty()) {
        first = range.start;
        offset = 0;
    }
    end = range.end;
    resizeTo(offset + end - first);
}

FrameRange SpectrogramColumnBlock::prepend(const FrameRange& range)
{
    if (isEmpty()) {
        resizeTo(capacity);
        end = range.end;
        first = range.end;
        offset = capacity;
    }
    // An empty block of capacity 8 given [0, 10) takes [2, 10), ends with offset 0 and returns [0,
    // 2) for another block.
    const int32_t n = std::min(range.length(), offset);
    offset -= n;
    first = range.end - n;
    return FrameRange(range.start, range.end - n);
}

void SpectrogramColumnBlock::restrictTo(const FrameRange& columnWindow)
{
    const FrameRange kept = FrameRange(first, end).intersection(columnWindow);
    if (kept.isEmpty()) {
        first = end = 0;
        offset = 0;
        return;
    }
    // Dropping front columns only advances offset: cutting [10, 20) at offset 0 to [13, 20) gives
    // offset 3, so column 13 stays at index 3 and the freed room can serve a later prepend.
    if (kept.start > first) {
        offset += kept.start - first;
        first = kept.start;
        end = kept.end;
        return;
    }
    end = kept.end;
    resizeTo(offset + end - first);
}
