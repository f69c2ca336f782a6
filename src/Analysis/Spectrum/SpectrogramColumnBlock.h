#pragma once

#include "Core/Frames/FrameRange.h"

#include <cstdint>
#include <vector>

// A contiguous run of spectrogram columns [first, end) that grows at either end. Column c lives
// at main[(offset + c - first) * rowsA] and secondary[(offset + c - first) * rowsB]; prepending
// fills the arrays from the back, so columns computed backwards in time need no moves.
//
// Threads: owned by a result slot and used by whichever thread owns that slot at the time.
class SpectrogramColumnBlock {
public:
    SpectrogramColumnBlock(int32_t rowsA, int32_t rowsB, bool allocate, int32_t capacity);

    void configure(int32_t rowsA, int32_t rowsB, bool allocate, int32_t capacity);
    void setRows(int32_t rowsA, int32_t rowsB);
    void clear();
    // range.start must be end, or the block empty.
    void append(const FrameRange& range);
    // range.end must be first, or the block empty. Takes as many columns from the back of the
    // range as there is room for before offset and returns the rest.
    FrameRange prepend(const FrameRange& range);
    void restrictTo(const FrameRange& columnWindow);

    bool isEmpty() const { return first >= end; }
    bool holds(int32_t column) const { return column >= first && column < end; }
    float* mainColumn(int32_t column) { return main.data() + index(column) * rowsA; }
    float* secondaryColumn(int32_t column) { return secondary.data() + index(column) * rowsB; }
    const float* secondaryColumn(int32_t column) const { return secondary.data() + index(column) * rowsB; }

    int32_t first = 0;
    int32_t end = 0;
    int32_t offset = 0;
    int32_t capacity = 0;
    int32_t rowsA = 0;
    int32_t rowsB = 0;
    std::vector<float> main;
    std::vector<float> secondary;

private:
    std::ptrdiff_t index(int32_t column) const
    {
        return static_cast<std::ptrdiff_t>(offset) + column - first;
    }
    void resizeTo(int32_t columns);
};
