#pragma once

#include "Core/Frames/FrameRange.h"

#include <cstdint>
#include <vector>

// The segment start frames of a document, for silencing the part of an analysis window that
// belongs to a neighbouring segment. Filled on the main thread (clear, addStartPoint per boundary,
// rebuildAllBoundaries); analysis threads only call findRangeToDelete, which does not change it.
class FileSegmentBoundaries {
public:
    void clear();
    void addStartPoint(int32_t frame);
    // The sorted copy of the start points that findRangeToDelete searches.
    void rebuildAllBoundaries();

    // For a window [start, end): when a boundary lies strictly inside it, result holds the offsets
    // (from the window's start) before which and from which samples belong to other segments,
    // -1 meaning none, and the answer is true. Otherwise result is left untouched.
    bool findRangeToDelete(const FrameRange& window, FrameRange& result) const;

    const std::vector<int32_t>& allBoundaries() const { return m_allBoundaries; }

private:
    std::vector<int32_t> m_startPoints;
    std::vector<int32_t> m_allBoundaries;
};
